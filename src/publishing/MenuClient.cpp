/*
 * Drives one TCP connection to the menu server. SoobsenPubl either sends at once on an open
 * connection, or it queues the request and starts a connect guarded by m_connectTimer. onConnected
 * then sends the queue and starts the Timer3 poll, whose data reaches the signals through
 * handleReply. TCPDis is the one teardown: it stops both timers, drops the queue and aborts the
 * socket.
 */
#include "publishing/MenuClient.h"

#include "publishing/Reply.h"
#include "publishing/WireText.h"

#include <QTcpSocket>
#include <utility>

namespace publishing {

MenuClient::MenuClient(QObject* parent) : QObject(parent), m_socket(new QTcpSocket(this))
{
    // One byte past the limit is enough to know a reply is too long; the socket stops
    // reading from the network there, so junk never piles up in memory.
    m_socket->setReadBufferSize(replyLimit + 1);
    m_connectTimer.setSingleShot(true);
    m_connectTimer.setTimerType(Qt::PreciseTimer);
    m_connectTimer.setInterval(connectTimeoutMs);
    // Timer3 is not single-shot, so it repeats every poll interval until TCPDis stops it.
    Timer3.setInterval(pollIntervalMs);
    connect(&m_connectTimer, &QTimer::timeout, this, &MenuClient::onConnectFailed);
    connect(&Timer3, &QTimer::timeout, this, &MenuClient::Timer3Timer);
    connect(m_socket, &QTcpSocket::connected, this, &MenuClient::onConnected);
    connect(m_socket, &QTcpSocket::disconnected, this, &MenuClient::onConnectionEnded);
    connect(m_socket, &QTcpSocket::readyRead, this, &MenuClient::onDataArrived);
    // While the connect timer runs, an error counts as a failed connect and reports the server as
    // unavailable. Later, an error is treated as the connection ending.
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_connectTimer.isActive())
            onConnectFailed();
        else if (m_socket->state() != QAbstractSocket::ConnectedState)
            onConnectionEnded();
    });
}

void MenuClient::SoobsenPubl(const ServerSettings& settings, const QString& request)
{
    const QString refusal = settingsRefusal(settings);
    if (!refusal.isEmpty()) {
        emit message(refusal);
        return;
    }
    if (m_socket->state() == QAbstractSocket::ConnectedState) {
        if (!Timer3.isActive())
            Timer3.start();
        soobsen(request);
        return;
    }
    m_waiting.append(request);
    // A connect already under way will send this queued request as well.
    if (m_connectTimer.isActive())
        return;
    // abort resets a socket that may still be closing, so the new connect begins from the
    // unconnected state.
    m_socket->abort();
    m_connectTimer.start();
    m_socket->connectToHost(settings.address, serverPort(settings));
}

void MenuClient::soobsen(const QString& request)
{
    // A failed write tears the whole connection down, and any queued requests go with it.
    if (m_socket->state() != QAbstractSocket::ConnectedState || m_socket->write(wireLine(request)) < 0)
        TCPDis();
}

void MenuClient::TCPDis()
{
    Timer3.stop();
    m_connectTimer.stop();
    m_waiting.clear();
    // Whatever the server sent and was not taken is dropped with the connection.
    m_socket->abort();
}

void MenuClient::Timer3Timer()
{
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        TCPDis();
        return;
    }
    const QByteArray data = m_socket->readAll();
    if (!data.isEmpty())
        handleReply(QString::fromUtf8(data));
}

bool MenuClient::busy() const
{
    return m_connectTimer.isActive() || Timer3.isActive() ||
           m_socket->state() != QAbstractSocket::UnconnectedState;
}

void MenuClient::onConnected()
{
    m_connectTimer.stop();
    Timer3.start();
    // The queue is taken out before sending. A failed send whose TCPDis clears m_waiting then
    // never touches the list being walked.
    const QStringList waiting = std::exchange(m_waiting, {});
    for (const QString& request : waiting)
        soobsen(request);
}

void MenuClient::onConnectFailed()
{
    TCPDis();
    emit message(QStringLiteral("Сервер временно недоступен"));
}

void MenuClient::onConnectionEnded()
{
    // TCPDis stops Timer3 before it aborts, so a disconnect that follows TCPDis ends here.
    if (!Timer3.isActive())
        return;
    // A server may answer and close at once: what it sent before closing still counts.
    const QByteArray last = m_socket->readAll();
    TCPDis();
    if (!last.isEmpty())
        handleReply(QString::fromUtf8(last));
}

void MenuClient::onDataArrived()
{
    // The read buffer holds at most replyLimit + 1 bytes, so reaching that size is how an
    // oversized reply shows.
    if (m_socket->bytesAvailable() > replyLimit)
        TCPDis();
}

void MenuClient::handleReply(const QString& text)
{
    const Reply reply = readReply(text);
    // Message and Refused end the connection, while LoginAccepted leaves it open for the publish
    // request.
    switch (reply.kind) {
    case ReplyKind::Message:
        TCPDis();
        emit message(reply.message);
        break;
    case ReplyKind::LoginAccepted:
        emit loginAccepted();
        break;
    case ReplyKind::Refused:
        TCPDis();
        emit message(QStringLiteral("У вас нет прав доступа к серверу"));
        break;
    case ReplyKind::Ignored:
        break;
    }
}

} // namespace publishing
