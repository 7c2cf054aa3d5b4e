/*
 * Runs MenuClient against loopback servers that play one case each. The cases cover login then
 * publish, a lone withdraw, how each reply is read, unreachable hosts, a connect that hangs,
 * broken connections, oversized junk, and settings refused before any connect. The fixture finds
 * the client's own QTcpSocket and counts its readyRead signals. A test can therefore wait until
 * the client has drained a reply in its own poll before checking what it did. Every text the
 * client emits through `message` is collected in order.
 */
#include "publishing/LoopbackServer.h"
#include "publishing/MenuClient.h"
#include "publishing/Requests.h"
#include "publishing/WireText.h"
#include "support/TempBase.h"

#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace publishing;

namespace {

// What the client shows when it cannot reach the server, and after a bare "error" reply.
const QString unavailable = QStringLiteral("Сервер временно недоступен");
const QString refused = QStringLiteral("У вас нет прав доступа к серверу");
const MenuOfDay menu{QStringLiteral("Школа № 5"), 2, QStringLiteral("16.12.2026")};
// "ǅ" is not in Windows-1251, so it reaches the server as "?", as the check of the received bytes
// shows.
const QString menuText = QStringLiteral("<table  class=\"cwdtable\"><tr><td>Суп ǅ</td></tr></table><br><br>");

class MenuClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // waitUntil spins QEventLoop, and the client's socket needs a core application to run at
        // all.
        ensureCoreApplication();
        m_client = std::make_unique<MenuClient>();
        QObject::connect(m_client.get(), &MenuClient::message,
                         [this](const QString& text) { m_messages << text; });
        // The readyRead count of this socket tells when bytes reached the client. An empty buffer
        // then means the client has read them itself.
        m_socket = m_client->findChild<QTcpSocket*>();
        ASSERT_NE(m_socket, nullptr);
        QObject::connect(m_socket, &QTcpSocket::readyRead, [this] { ++m_arrivals; });
    }

    // The port text is passed through unchecked, so cases can give a closed port, a non-number or
    // an out-of-range value.
    ServerSettings settingsFor(const QString& portText) const
    {
        // ";" and the separator itself in the credentials go out as they are.
        return {true,
                QStringLiteral("127.0.0.1"),
                portText,
                {QStringLiteral("повар;1"), QStringLiteral("па\x0Bроль")}};
    }

    // The client has taken, in a poll, everything that reached it so far.
    bool replyTaken() const { return m_arrivals > 0 && m_socket->bytesAvailable() == 0; }

    // Sends a reply and waits until the client has taken it in a poll of its own.
    void replyAndWait(QTcpSocket& peer, const QByteArray& reply)
    {
        // Cleared before writing, so an earlier arrival cannot pass for this reply.
        m_arrivals = 0;
        peer.write(reply);
        ASSERT_TRUE(waitUntil([this] { return replyTaken(); }));
    }

    void loginAndWait(LoopbackServer& server)
    {
        // Only the credentials matter to loginRequest, so the empty port text has no effect. One
        // full line at the server means the client connected and sent.
        m_client->SoobsenPubl(settingsFor(server.portText()), loginRequest(settingsFor("").credentials));
        ASSERT_TRUE(waitUntil([&server] { return server.lines() == 1; }));
    }

    std::unique_ptr<MenuClient> m_client;
    QTcpSocket* m_socket = nullptr;
    QStringList m_messages;
    int m_arrivals = 0;
};

TEST_F(MenuClientTest, PublishesAfterTheLoginIsAcceptedAndShowsTheServersMessage)
{
    LoopbackServer server;
    server.onLine = [](QTcpSocket& peer, const QByteArray& line) {
        // A "conec" reply makes the client emit loginAccepted, and the handler below then sends
        // the publish request over the same connection.
        if (line.startsWith("conecStol"))
            peer.write("conec");
        else if (line.startsWith("publlStol"))
            peer.write("soobsМеню на 16.12.2026 опубликовано");
    };
    const ServerSettings settings = settingsFor(server.portText());
    QObject::connect(m_client.get(), &MenuClient::loginAccepted, [&] {
        m_client->SoobsenPubl(settings, publishRequest(settings.credentials, menu, menuText));
    });

    // Nothing of the exchange, and above all not the password, reaches the log.
    static QStringList logged;
    logged.clear();
    // qInstallMessageHandler takes a plain function pointer. The lambda must therefore capture
    // nothing, which is why `logged` is static.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    m_client->SoobsenPubl(settings, loginRequest(settings.credentials));
    // The call returns at once; the exchange runs in the event loop.
    EXPECT_TRUE(m_client->busy());
    EXPECT_TRUE(m_messages.isEmpty());

    ASSERT_TRUE(waitUntil([this] { return !m_messages.isEmpty(); }));
    EXPECT_EQ(m_messages, QStringList{"Меню на 16.12.2026 опубликовано"});
    EXPECT_FALSE(m_client->busy());
    EXPECT_EQ(server.connections(), 1);
    // The login request joins login and password with ";", while the publish request uses the
    // vertical tab. Neither escapes the ";" or separator inside the credentials.
    EXPECT_EQ(server.received(), "conecStolповар;1;па\x0Bроль\r\n"
                                 "publlStolповар;1\x0Bпа\x0Bроль\x0BШкола № 5;2;16.12.2026;"
                                 "<table  class=\"cwdtable\"><tr><td>Суп ?</td></tr></table><br><br>\r\n");
    // The handler is restored only after the client has closed, so anything logged while closing
    // would still be caught.
    ASSERT_TRUE(waitUntil([&server] { return server.endedConnections() == 1; }));
    qInstallMessageHandler(previous);
    EXPECT_EQ(logged, QStringList());
}

TEST_F(MenuClientTest, WithdrawsWithOneRequestAndNoLogin)
{
    LoopbackServer server;
    // Any line gets the reply, so a second request would also be answered. The exact received
    // bytes below show there was no login before the withdraw.
    server.onLine = [](QTcpSocket& peer, const QByteArray&) { peer.write("soobsМеню снято с публикации"); };
    const ServerSettings settings = settingsFor(server.portText());
    m_client->SoobsenPubl(settings, withdrawRequest(settings.credentials, menu));
    ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
    EXPECT_EQ(m_messages, QStringList{"Меню снято с публикации"});
    EXPECT_EQ(server.received(), wireLine(withdrawRequest(settings.credentials, menu)));
}

// Only an exact "error" or a reply starting with "soobs" ends the exchange; "soobs" alone still
// shows an empty message. Unknown text, trailing CRLF and bytes that are not UTF-8 are ignored,
// and the client keeps waiting. A server disconnect then ends that wait with no further message.
TEST_F(MenuClientTest, EachReplyGetsItsReaction)
{
    struct Case
    {
        QByteArray reply;
        QStringList messages;
        bool over; // the client dropped the connection and is idle
    } cases[] = {
        {"error", {refused}, true},  {"error\r\n", {}, false},
        {"soobs", {""}, true},       {"soobsГотово", {"Готово"}, true},
        {"Сервер занят", {}, false}, {"\xFF\xFE", {}, false}, // not UTF-8 at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        LoopbackServer server;
        loginAndWait(server);
        m_messages.clear();
        replyAndWait(server.peer(), c.reply);
        // Only the ending replies are waited for. For ignored ones, busy must still hold right
        // after the reply was taken.
        if (c.over) {
            ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
        }
        EXPECT_EQ(m_messages, c.messages);
        EXPECT_EQ(m_client->busy(), !c.over);
        // A server that goes away ends the wait quietly.
        server.peer().disconnectFromHost();
        ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
        EXPECT_EQ(m_messages, c.messages);
    }
}

// replyAndWait lets each piece be taken in its own poll. "soo", "bsГотово", "err" and "or" are
// therefore judged one by one and each is ignored, because nothing is kept between polls.
TEST_F(MenuClientTest, AReplySplitOverTwoPollsIsTwoReplies)
{
    LoopbackServer server;
    loginAndWait(server);
    for (const char* part : {"soo", "bsГотово", "err", "or"})
        replyAndWait(server.peer(), part);
    EXPECT_TRUE(m_messages.isEmpty());
    EXPECT_TRUE(m_client->busy());

    replyAndWait(server.peer(), "soobsГотово");
    ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
    EXPECT_EQ(m_messages, QStringList{"Готово"});
}

// The reply and the close arrive together, and the client still reads the text before handling the
// end of the connection.
TEST_F(MenuClientTest, AServerThatAnswersAndClosesAtOnceIsStillHeard)
{
    LoopbackServer server;
    server.onLine = [](QTcpSocket& peer, const QByteArray&) {
        peer.write("soobsГотово");
        peer.disconnectFromHost();
    };
    loginAndWait(server);
    ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
    EXPECT_EQ(m_messages, QStringList{"Готово"});
}

// Both the second call, made while connecting, and the third, made while connected, go out on the
// first connection, in call order. With no reply the client stays busy until TCPDis. TCPDis leaves
// it idle at once, checked without waiting.
TEST_F(MenuClientTest, ARequestWhileOneIsUnderWayReusesTheConnection)
{
    LoopbackServer server; // never answers
    const ServerSettings settings = settingsFor(server.portText());
    const QString login = loginRequest(settings.credentials);
    const QString withdraw = withdrawRequest(settings.credentials, menu);
    m_client->SoobsenPubl(settings, login);
    m_client->SoobsenPubl(settings, withdraw); // still connecting
    ASSERT_TRUE(waitUntil([&server] { return server.lines() == 2; }));
    m_client->SoobsenPubl(settings, login); // connected and waiting
    ASSERT_TRUE(waitUntil([&server] { return server.lines() == 3; }));
    settle();
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.received(), wireLine(login) + wireLine(withdraw) + wireLine(login));
    EXPECT_TRUE(m_client->busy());
    EXPECT_TRUE(m_messages.isEmpty());

    m_client->TCPDis();
    EXPECT_FALSE(m_client->busy());
}

TEST_F(MenuClientTest, AServerThatCannotBeReachedIsUnavailable)
{
    QString closedPort;
    {
        // The server is destroyed at the end of this block, so its port is free by the time it is
        // dialled.
        LoopbackServer gone;
        closedPort = gone.portText();
    }
    struct Case
    {
        QString address;
        QString portText;
    } cases[] = {
        {"127.0.0.1", closedPort},              // nothing listens there
        {"127.0.0.1", "сервер"},                // not a number: port 0
        {"нет-такого-сервера.invalid", "5000"}, // no such host
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString() + ":" + c.portText.toStdString());
        m_messages.clear();
        ServerSettings settings = settingsFor(c.portText);
        settings.address = c.address;
        m_client->SoobsenPubl(settings, loginRequest(settings.credentials));
        ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
        EXPECT_EQ(m_messages, QStringList{unavailable});
    }
}

// The second call joins the pending attempt instead of starting another, so "unavailable" comes
// once. Its timeout must fire within waitUntil's default ten seconds.
TEST_F(MenuClientTest, AConnectThatNeverCompletesTimesOutWithoutBlocking)
{
    NeverAcceptingServer silent;
    const ServerSettings settings = settingsFor(silent.portText());
    m_client->SoobsenPubl(settings, loginRequest(settings.credentials));
    EXPECT_TRUE(m_client->busy());
    EXPECT_TRUE(m_messages.isEmpty());
    // A second click while connecting waits for the same attempt.
    m_client->SoobsenPubl(settings, loginRequest(settings.credentials));

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    // The ticker keeps counting only if nothing blocks the event loop while the connect is
    // pending.
    ticker.start(10);
    ASSERT_TRUE(waitUntil([this] { return !m_messages.isEmpty(); }));
    EXPECT_EQ(m_messages, QStringList{unavailable}); // once, for the one attempt
    EXPECT_FALSE(m_client->busy());
    EXPECT_GT(ticks, 1); // the event loop ran all along
}

TEST_F(MenuClientTest, ABrokenConnectionEndsTheWaitQuietly)
{
    struct Case
    {
        const char* name;
        std::function<void(QTcpSocket&)> serve;
    } cases[] = {
        {"reset", [](QTcpSocket& peer) { LoopbackServer::reset(peer); }},
        {"a byte at a time",
         [](QTcpSocket& peer) {
             // Parented to the peer, the timer goes away with the socket. The remaining bytes are
             // shared, so every call of the lambda consumes the same buffer.
             auto* dribble = new QTimer(&peer);
             auto rest = std::make_shared<QByteArray>(QByteArray("Сервер занят, ждите\r\n"));
             QObject::connect(dribble, &QTimer::timeout, [&peer, dribble, rest] {
                 if (rest->isEmpty()) {
                     dribble->stop();
                     peer.disconnectFromHost();
                     return;
                 }
                 // One byte per poll splits the Cyrillic characters, so no single chunk forms a
                 // known reply.
                 peer.write(rest->left(1));
                 rest->remove(0, 1);
             });
             dribble->start(15);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer server;
        server.onLine = [&c](QTcpSocket& peer, const QByteArray&) { c.serve(peer); };
        loginAndWait(server);
        ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
        EXPECT_TRUE(m_messages.isEmpty());
    }
}

TEST_F(MenuClientTest, MegabytesOfJunkAreDroppedWithTheConnection)
{
    LoopbackServer server;
    server.onLine = [](QTcpSocket& peer, const QByteArray&) {
        // The client drops the connection instead of reading all 32 MiB. The server's unsent count
        // at disconnect, checked below, proves it left early.
        peer.write(QByteArray(32 * 1024 * 1024, 'x'));
    };
    loginAndWait(server);
    ASSERT_TRUE(waitUntil([this] { return !m_client->busy(); }));
    EXPECT_TRUE(m_messages.isEmpty());
    // The client left long before the server was through: it never took the whole junk.
    ASSERT_TRUE(waitUntil([&server] { return server.endedConnections() == 1; }));
    EXPECT_GT(server.unsentWhenEnded(), 0);
}

TEST_F(MenuClientTest, SettingsThatCannotBeUsedNeverLeadToAConnectAttempt)
{
    LoopbackServer server;
    const QString missing = QStringLiteral("Вы не указали настройки сервера");
    const QString badPort = QStringLiteral("Порт сервера должен быть целым числом от 0 до 65535");
    struct Case
    {
        std::function<void(ServerSettings&)> change;
        QString message;
    } cases[] = {
        {[](ServerSettings& s) { s.address.clear(); }, missing},
        {[](ServerSettings& s) { s.portText.clear(); }, missing},
        {[](ServerSettings& s) { s.credentials.login.clear(); }, missing},
        {[](ServerSettings& s) { s.credentials.password.clear(); }, missing},
        {[](ServerSettings& s) { s.portText = "70000"; }, badPort},
    };
    for (const Case& c : cases) {
        ServerSettings settings = settingsFor(server.portText());
        c.change(settings);
        m_messages.clear();
        // Refusals are emitted before the call returns, which is why the message is checked with
        // no wait.
        m_client->SoobsenPubl(settings, loginRequest(settings.credentials));
        EXPECT_EQ(m_messages, QStringList{c.message});
        EXPECT_FALSE(m_client->busy());
    }
    settle();
    // After letting the loop run, the server still saw no connection from any of the refused
    // cases.
    EXPECT_EQ(server.connections(), 0);
}

} // namespace
