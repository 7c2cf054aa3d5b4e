#pragma once

#include "publishing/ServerSettings.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

class QTcpSocket;

namespace publishing {

// The client side of the menu server protocol: one connection, requests sent as lines,
// replies taken by a poll every 200 ms, each poll's data being one reply. Nothing here
// waits: the connect runs in the background under its own 1000 ms time-out, so the
// window keeps working while the client connects and waits for the server.
class MenuClient : public QObject
{
    Q_OBJECT

public:
    // A reply past this size is junk: the connection is dropped with it.
    static constexpr qint64 replyLimit = 64 * 1024;
    static constexpr int connectTimeoutMs = 1000;
    static constexpr int pollIntervalMs = 200;

    explicit MenuClient(QObject* parent = nullptr);

    // Checks the settings, connects unless a connection is already open or being opened,
    // and sends the request once connected.
    void SoobsenPubl(const ServerSettings& settings, const QString& request);
    // Sends one request as a line on the open connection; drops the connection otherwise.
    void soobsen(const QString& request);
    // Stops polling and closes the connection.
    void TCPDis();
    // The reply poll.
    void Timer3Timer();

    // False when idle: no connection, none being opened, no polling.
    bool busy() const;

signals:
    // A text for the information panel.
    void message(const QString& text);
    // The server took the login: the publish request is due on the same connection.
    void loginAccepted();

private:
    void onConnected();
    void onConnectFailed();
    void onConnectionEnded();
    void onDataArrived();
    void handleReply(const QString& text);

    QTcpSocket* m_socket;
    QTimer m_connectTimer;
    QTimer Timer3;
    // Requests made while the connection was being opened, sent once it is.
    QStringList m_waiting;
};

} // namespace publishing
