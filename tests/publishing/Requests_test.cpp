/*
 * Checks the pure request and reply helpers and the settings read back from a temporary base.
 * Requests are fixed prefixes followed by fields laid out without escaping. On the wire they pass
 * a Windows-1251 filter, then go out as UTF-8 ended by CRLF. Replies are classified by strict
 * prefix or exact match, and settings are validated before use. The last two tests read server
 * settings and the menu-of-day kind position from a base.
 */
#include "menu/Kinds.h"
#include "menu/MenuStructure.h"
#include "publishing/Reply.h"
#include "publishing/Requests.h"
#include "publishing/ServerSettings.h"
#include "publishing/WireText.h"
#include "settings/Organisation.h"
#include "settings/SettingRows.h"
#include "settings/TempConfig.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace publishing;

namespace {

// Both credentials hold ";" and the vertical tab, so the layout tests show that neither is
// escaped.
const Credentials credentials{QStringLiteral("повар;1\x0B"), QStringLiteral("п;а\x0Bроль")};
const MenuOfDay menu{QStringLiteral("Школа № 5 «Ёлочка»"), 2, QStringLiteral("16.12.2026")};

TEST(Requests, AreLaidOutFieldByFieldWithoutEscaping)
{
    // The login text is followed by ";" and then the password, so "повар;1\x0B" and "п;а\x0Bроль"
    // give "повар;1\x0B;п;а\x0Bроль".
    EXPECT_EQ(loginRequest(credentials), QStringLiteral("conecStolповар;1\x0B;п;а\x0Bроль"));
    // Withdraw is "pubdeStol" plus login, separator, password, separator, then organisation, kind
    // position and date joined by ";".
    EXPECT_EQ(withdrawRequest(credentials, menu),
              QStringLiteral("pubdeStolповар;1\x0B\x0Bп;а\x0Bроль\x0BШкола № 5 «Ёлочка»;2;16.12.2026"));
    // Publish is laid out like withdraw, with one more ";" and the menu text after the date.
    EXPECT_EQ(
        publishRequest(credentials, menu, QStringLiteral("<table  class=\"cwdtable\"></table><br><br>")),
        QStringLiteral("publlStolповар;1\x0B\x0Bп;а\x0Bроль\x0BШкола № 5 «Ёлочка»;2;16.12.2026;"
                       "<table  class=\"cwdtable\"></table><br><br>"));
}

// Every character the code page lacks becomes one "?". A surrogate pair outside the basic plane
// counts as one character, and a lone surrogate also gives "?".
TEST(Requests, KeepOnlyWhatWindows1251HoldsOneQuestionMarkPerMissingCharacter)
{
    struct Case
    {
        QString text;
        QString sent;
    } cases[] = {
        {"Щи ёЁ № € — «»", "Щи ёЁ № € — «»"}, // all in the code page
        {"\x0B;\t", "\x0B;\t"},
        {"ǅ", "?"},
        {"Ω и ∑", "? и ?"},
        {"Суп 🍲", "Суп ?"},                   // outside the basic plane: one character, one "?"
        {QString(QChar(0xD800)) + "x", "?x"}, // a lone surrogate
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(throughWindows1251(c.text), c.sent) << c.text.toStdString();
}

// The request is filtered first, so "ǅ" and the emoji each become one ASCII "?" before the UTF-8
// encoding.
TEST(Requests, TravelAsUtf8LinesEndedByCrLf)
{
    const QString menuText = QStringLiteral("<tr><td>Суп ǅ 🍲</td><td>250</td><td>45,50</td></tr>");
    const QByteArray expected = "publlStol"
                                "\xD0\xBF\xD0\xBE\xD0\xB2\xD0\xB0\xD1\x80;1\x0B"        // повар;1 VT
                                "\x0B"                                                  // separator
                                "\xD0\xBF;\xD0\xB0\x0B\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C" // п;а VT роль
                                "\x0B"
                                "\xD0\xA8\xD0\xBA\xD0\xBE\xD0\xBB\xD0\xB0 \xE2\x84\x96 5 " // Школа № 5
                                "\xC2\xAB\xD0\x81\xD0\xBB\xD0\xBE\xD1\x87\xD0\xBA\xD0\xB0\xC2\xBB" // «Ёлочка»
                                ";2;16.12.2026;"
                                "<tr><td>\xD0\xA1\xD1\x83\xD0\xBF ? ?</td><td>250</td><td>45,50</td></tr>"
                                "\r\n";
    EXPECT_EQ(wireLine(publishRequest(credentials, menu, menuText)), expected);
}

// "soobs" is a prefix, and its message is everything after it, CRLF included. "conec" is a prefix
// with the rest dropped. "error" counts only as the whole reply. Case, leading space and a short
// prefix all give Ignored, with an empty message.
TEST(Requests, RepliesAreTestedInTheirOrder)
{
    struct Case
    {
        QString reply;
        ReplyKind kind;
        QString message;
    } cases[] = {
        {"soobsМеню опубликовано", ReplyKind::Message, "Меню опубликовано"},
        {"soobs", ReplyKind::Message, ""},
        {"soobsconec", ReplyKind::Message, "conec"},
        {"soobserror", ReplyKind::Message, "error"},
        {"soobs\r\n", ReplyKind::Message, "\r\n"},
        {"conec", ReplyKind::LoginAccepted, ""},
        {"conecsoobs", ReplyKind::LoginAccepted, ""},
        {"error", ReplyKind::Refused, ""},
        {"error\r\n", ReplyKind::Ignored, ""},
        {"error\n", ReplyKind::Ignored, ""},
        {"errors", ReplyKind::Ignored, ""},
        {"ERROR", ReplyKind::Ignored, ""},
        {" soobs", ReplyKind::Ignored, ""},
        {"soob", ReplyKind::Ignored, ""},
        {"Soobs", ReplyKind::Ignored, ""},
    };
    for (const Case& c : cases) {
        const Reply reply = readReply(c.reply);
        EXPECT_EQ(reply.kind, c.kind) << c.reply.toStdString();
        EXPECT_EQ(reply.message, c.message) << c.reply.toStdString();
    }
}

// An empty address, port, login or password gives the "missing" text. The port must parse as a
// whole number from 0 to 65535, so "-1", "80,5" and "70000" fail and "65535" passes. An empty
// refusal means the settings are usable.
TEST(Requests, SettingsThatCannotBeUsedAreRefused)
{
    const ServerSettings good{true, "127.0.0.1", "8080", {"повар", "пароль"}};
    const QString missing = QStringLiteral("Вы не указали настройки сервера");
    const QString badPort = QStringLiteral("Порт сервера должен быть целым числом от 0 до 65535");
    struct Case
    {
        std::function<void(ServerSettings&)> change;
        QString refusal;
    } cases[] = {
        {[](ServerSettings&) {}, ""},
        {[](ServerSettings& s) { s.address.clear(); }, missing},
        {[](ServerSettings& s) { s.portText.clear(); }, missing},
        {[](ServerSettings& s) { s.credentials.login.clear(); }, missing},
        {[](ServerSettings& s) { s.credentials.password.clear(); }, missing},
        {[](ServerSettings& s) { s.portText = "70000"; }, badPort},
        {[](ServerSettings& s) { s.portText = "-1"; }, badPort},
        {[](ServerSettings& s) { s.portText = "80,5"; }, badPort},
        {[](ServerSettings& s) { s.portText = "65535"; }, ""},
        {[](ServerSettings& s) { s.useServer = false; }, ""}, // the buttons ask about this one
    };
    for (const Case& c : cases) {
        ServerSettings settings = good;
        c.change(settings);
        EXPECT_EQ(settingsRefusal(settings), c.refusal) << settings.portText.toStdString();
    }
    EXPECT_EQ(serverPort(good), 8080);
}

class RequestsFromBase : public ::testing::Test
{
protected:
    void SetUp() override { useTemporaryConfigFolder(); }
    store::Base& base() { return m_temp.base(); }
    // Returns 0 when no kind has the name, which the ASSERT_GT guards against before the id is
    // used.
    qint64 kindId(const QString& name)
    {
        for (const menu::Kind& kind : menu::listKinds(base()))
            if (kind.name == name)
                return kind.id;
        return 0;
    }
    TempBase m_temp;
};

TEST_F(RequestsFromBase, ServerSettingsComeFromTheBaseWithTheClearPassword)
{
    using namespace settings;
    setSwitch(base(), set1::useServer, true);
    EXPECT_EQ(storeTextField(base(), set1::serverAddress, "menu.school.local"), "");
    EXPECT_EQ(storeTextField(base(), set1::serverPort, "5000"), "");
    EXPECT_EQ(storeTextField(base(), set1::serverLogin, "повар"), "");
    EXPECT_EQ(storeTextField(base(), set1::serverPassword, "сек;рет"), "");
    // Column set_1 of Setting row "6" holds the password in a protected form, yet
    // readServerSettings returns it in clear.
    ASSERT_NE(store::SchitDan(base(), "set_1", "Setting", "6", 0), "сек;рет"); // kept protected

    const ServerSettings server = readServerSettings(base());
    EXPECT_TRUE(server.useServer);
    EXPECT_EQ(server.address, "menu.school.local");
    EXPECT_EQ(server.portText, "5000");
    EXPECT_EQ(server.credentials.login, "повар");
    EXPECT_EQ(server.credentials.password, "сек;рет");
    EXPECT_EQ(loginRequest(server.credentials), "conecStolповар;сек;рет");
}

TEST_F(RequestsFromBase, KindIsSentByItsPlaceInTheListNotItsId)
{
    for (const QString name : {"Завтрак", "Обед", "Полдник"})
        ASSERT_EQ(menu::addKind(base(), name), "");
    settings::setOrganisationName(base(), QStringLiteral("МБОУ СОШ № 5"));
    ASSERT_GT(kindId("Полдник"), 0);
    // The position counts from 1 in list order: Завтрак, Обед, Полдник gives 3.
    EXPECT_EQ(menuOfDay(base(), "Полдник", "16.12.2026").kindPosition, 3);

    menu::deleteKind(base(), kindId("Завтрак"));
    ASSERT_EQ(menu::RenameRazd(base(), kindId("Обед"), "Ужин", menu::NameMode::Copy), ""); // stands last
    const MenuOfDay afternoon = menuOfDay(base(), "Полдник", "16.12.2026");
    // After the delete and the rename, Полдник's position drops from 3 to 2 and Ужин stands third.
    // The kind's id plays no part.
    EXPECT_EQ(afternoon.kindPosition, 2);
    EXPECT_EQ(menuOfDay(base(), "Ужин", "16.12.2026").kindPosition, 3);
    EXPECT_EQ(withdrawRequest({"повар", "пароль"}, afternoon),
              "pubdeStolповар\x0Bпароль\x0BМБОУ СОШ № 5;2;16.12.2026");
}

} // namespace
