#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <sys/socket.h>

// Runs the event loop until the condition holds; false when it did not within the time.
inline bool waitUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

// Lets the event loop run for a while, for checks that something does not happen.
inline void settle(int ms = 300)
{
    QElapsedTimer clock;
    clock.start();
    waitUntil([&clock, ms] { return clock.elapsed() >= ms; }, ms + 1000);
}

// A menu server on the loopback interface that plays one case: it records every byte it
// receives and hands each complete request line to `onLine`.
class LoopbackServer
{
public:
    std::function<void(QTcpSocket& peer, const QByteArray& line)> onLine;

    LoopbackServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* peer = m_server.nextPendingConnection()) {
                m_peers.append(peer);
                QObject::connect(peer, &QTcpSocket::readyRead, [this, peer] { take(*peer); });
                QObject::connect(peer, &QTcpSocket::disconnected, [this, peer] {
                    m_unsentWhenEnded = peer->bytesToWrite();
                    ++m_ended;
                });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QString portText() const { return QString::number(port()); }
    int connections() const { return int(m_peers.size()); }
    int endedConnections() const { return m_ended; }
    qint64 unsentWhenEnded() const { return m_unsentWhenEnded; }
    const QByteArray& received() const { return m_received; }
    int lines() const { return int(m_received.count("\r\n")); }
    QTcpSocket& peer() { return *m_peers.last(); }

    // Closes the connection with a reset instead of the orderly end.
    static void reset(QTcpSocket& peer)
    {
        const linger abortive{1, 0};
        setsockopt(int(peer.socketDescriptor()), SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        peer.abort();
    }

private:
    void take(QTcpSocket& peer)
    {
        const QByteArray data = peer.readAll();
        m_received += data;
        m_partial += data;
        qsizetype end;
        while ((end = m_partial.indexOf("\r\n")) >= 0) {
            const QByteArray line = m_partial.left(end);
            m_partial.remove(0, end + 2);
            if (onLine)
                onLine(peer, line);
        }
    }

    QTcpServer m_server;
    QList<QTcpSocket*> m_peers;
    QByteArray m_received;
    QByteArray m_partial;
    int m_ended = 0;
    qint64 m_unsentWhenEnded = 0;
};

// A port on the loopback interface where a connect never completes: the listening
// socket's queue holds one connection, is full with it and is never emptied, so the
// system drops every further connection attempt unanswered.
class NeverAcceptingServer
{
public:
    NeverAcceptingServer()
    {
        m_server.setListenBacklogSize(0);
        m_server.listen(QHostAddress::LocalHost);
        m_server.pauseAccepting();
        m_filler.connectToHost(QHostAddress::LocalHost, m_server.serverPort());
        waitUntil([this] { return m_filler.state() == QAbstractSocket::ConnectedState; });
    }
    QString portText() const { return QString::number(m_server.serverPort()); }

private:
    QTcpServer m_server;
    QTcpSocket m_filler;
};
