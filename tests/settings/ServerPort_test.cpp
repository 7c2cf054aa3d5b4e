/*
 * Tests for how the server port is checked and stored. checkPort turns typed text into a refusal
 * text and a port number. storePort and storeTextField write the setting only when that check does
 * not refuse, and readSetting shows what was kept. Text that does not read as a number at all is
 * not refused and gives port 0.
 */
#include "settings/ServerPort.h"
#include "settings/SettingRows.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

// The exact refusal text every refused case must carry; an accepted case carries an empty string
// instead.
const QString refusal = QStringLiteral("Порт сервера должен быть целым числом от 0 до 65535");

TEST(ServerPort, CheckFollowsTheNormalisedNumber)
{
    // Each case pairs typed text with whether it is refused and the port it yields; every refused
    // case expects port 0.
    struct Case
    {
        QString text;
        bool refused;
        int port;
    } cases[] = {
        {"8080", false, 8080}, {" 21 ", false, 21}, {"0", false, 0},       {"65535", false, 65535},
        {"+443", false, 443},  {"80,0", false, 80}, // the normalised form is whole
        {"80.000", false, 80},                      // a point is a decimal comma
        {"1e3", false, 1000},  {"-0", false, 0},    {"65536", true, 0},    {"-1", true, 0},
        {"80,5", true, 0},     {"8.5", true, 0},    {"1E15", true, 0},     {"0,00001", true, 0},
        {"", false, 0}, // not a number: port 0, kept as typed
        {"порт", false, 0},    {"80 80", false, 0}, {"1.000,5", false, 0}, // two separators do not read as a
                                                                           // number
    };
    for (const Case& c : cases) {
        const PortCheck check = checkPort(c.text);
        // Streaming the typed text after the check names the failing case in the test output.
        EXPECT_EQ(check.refusal, c.refused ? refusal : QString()) << c.text.toStdString();
        EXPECT_EQ(check.port, c.port) << c.text.toStdString();
    }
}

TEST(ServerPort, StoresWhatIsAcceptedAsTypedAndNothingElse)
{
    TempBase temp;
    storePort(temp.base(), QStringLiteral("80.0"));
    EXPECT_EQ(readSetting(temp.base(), set1::serverPort), QStringLiteral("80.0"));

    // 70000 is above 65535, so it is refused, and the earlier "80.0" is still the stored value,
    // showing that a refusal writes nothing.
    const PortCheck refused = storePort(temp.base(), QStringLiteral("70000"));
    EXPECT_EQ(refused.refusal, refusal);
    EXPECT_EQ(readSetting(temp.base(), set1::serverPort), QStringLiteral("80.0"));

    // storeTextField sends the port row through the same check: "80,25" is not whole and is
    // refused, while a word is accepted and stored as typed.
    EXPECT_EQ(storeTextField(temp.base(), set1::serverPort, QStringLiteral("80,25")), refusal);
    EXPECT_EQ(storeTextField(temp.base(), set1::serverPort, QStringLiteral("сервер")), QString());
    EXPECT_EQ(readSetting(temp.base(), set1::serverPort), QStringLiteral("сервер"));
}

} // namespace
