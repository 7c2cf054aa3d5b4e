/*
 * Tests for the rows of the Setting table: text fields, on/off switches, precision numbers, and
 * loading all of them into LoadedSettings. Each test writes through the settings functions, then
 * checks both the raw cell, read directly with SchitDan, and the value the reading function gives.
 * The fixture points the configuration folder at a temporary one, so no test uses the user's own
 * configuration.
 */
#include "settings/LoadedSettings.h"
#include "settings/Organisation.h"
#include "settings/SettingRows.h"
#include "settings/TempConfig.h"
#include "store/Error.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace settings;

namespace {

class SettingRows : public ::testing::Test
{
protected:
    // The folder must be redirected before the settings are first used; calling the helper in
    // every SetUp is harmless because its statics do the work once per process.
    void SetUp() override { useTemporaryConfigFolder(); }
    // Reads the set_1 or set_2 cell of a row id directly, bypassing the settings functions; the
    // final 0 asks for the text as stored rather than as a number.
    QString raw(const QString& column, int row)
    {
        return store::SchitDan(base(), column, "Setting", QString::number(row), 0);
    }
    store::Base& base() { return m_temp.base(); }
    TempBase m_temp;
};

TEST_F(SettingRows, TextFieldsAreStoredAsTypedInTheirRow)
{
    for (int row :
         {set1::serverAddress, set1::serverLogin, set1::okudRequisition, set1::okudCard, set1::okpo}) {
        const QString text = QStringLiteral(" значение %1 ").arg(row);
        // An empty return means accepted; the text comes back with its spaces, both from the raw
        // cell and from readSetting.
        EXPECT_EQ(storeTextField(base(), row, text), QString());
        EXPECT_EQ(raw("set_1", row), text);
        EXPECT_EQ(readSetting(base(), row), text);
    }
    EXPECT_EQ(raw("set_2", set1::serverAddress), QStringLiteral("Нет")); // the other column is untouched
    // storeTextField throws EngineError for these row ids, so it writes only to rows it treats as
    // text fields.
    for (int row : {1, 2, 7, 11})
        EXPECT_THROW(storeTextField(base(), row, QStringLiteral("1")), EngineError) << row;
}

TEST_F(SettingRows, SwitchesAreOnOnlyForOne)
{
    setSwitch(base(), set1::useServer, true);
    EXPECT_EQ(raw("set_1", set1::useServer), QStringLiteral("1"));
    EXPECT_TRUE(isOn(base(), set1::useServer));
    setSwitch(base(), set1::useServer, false);
    EXPECT_EQ(raw("set_1", set1::useServer), QStringLiteral("0"));
    // Only the exact text "1" counts as on; a word, a leading space, "1,0" and empty text all read
    // as off.
    for (const QString& value :
         {QStringLiteral("да"), QStringLiteral(" 1"), QStringLiteral("1,0"), QString()}) {
        writeSetting(base(), set1::insertLogo, value);
        EXPECT_FALSE(isOn(base(), set1::insertLogo)) << value.toStdString();
    }
}

TEST_F(SettingRows, PrecisionReadsAsANumberWithinItsList)
{
    // Each case stores text in set_2 of a precision row and expects the decimals read back.
    // tochDeng tops out at 2 ("5" gives 2), the weight rows top out at 8 ("9" gives 8), fractions
    // are cut ("3.7" gives 3), and negative, word or empty text gives 0.
    struct Case
    {
        int row;
        QString stored;
        int decimals;
    } cases[] = {
        {set2::tochDeng, "2", 2},    {set2::tochDeng, "1,0", 1},   {set2::tochDeng, "5", 2},
        {set2::tochDeng, "-1", 0},   {set2::tochDeng, "много", 0}, {set2::tochVes1p, "8", 8},
        {set2::tochVes1p, "3.7", 3}, {set2::tochVesNp, "9", 8},    {set2::tochVesNp, "", 0},
    };
    for (const Case& c : cases) {
        writeSetting(base(), c.row, c.stored, SettingColumn::Set2);
        EXPECT_EQ(readPrecision(base(), c.row), c.decimals) << c.row << " " << c.stored.toStdString();
    }
    // writePrecision stores the number as plain text in set_2.
    writePrecision(base(), set2::tochVesNp, 4);
    EXPECT_EQ(raw("set_2", set2::tochVesNp), QStringLiteral("4"));
    // 3 is above what tochDeng allows, and row 5 is not a precision row, so both writes throw.
    EXPECT_THROW(writePrecision(base(), set2::tochDeng, 3), EngineError);
    EXPECT_THROW(writePrecision(base(), 5, 1), EngineError);
}

TEST_F(SettingRows, LoadGivesEveryRowOfANewBaseAndWhatWasStored)
{
    // A new base loads with defaults: no recalculation pending, server off, port 0, no
    // organisation, and precisions 2, 3 and 3.
    const LoadedSettings fresh = loadSettings(base());
    EXPECT_FALSE(fresh.recalculationPending);
    EXPECT_FALSE(fresh.useServer);
    EXPECT_EQ(fresh.serverPort, 0);
    EXPECT_EQ(fresh.organisation, QString());
    EXPECT_EQ(fresh.sortNaklColumn, QStringLiteral("Нет"));
    EXPECT_EQ(fresh.sortNaklDirection, QStringLiteral("1"));
    EXPECT_EQ(fresh.tochDeng, 2);
    EXPECT_EQ(fresh.tochVes1p, 3);
    EXPECT_EQ(fresh.tochVesNp, 3);

    setSwitch(base(), set1::useServer, true);
    storeTextField(base(), set1::serverAddress, QStringLiteral("menu.school.local"));
    storeTextField(base(), set1::serverPort, QStringLiteral("8080"));
    storeTextField(base(), set1::serverLogin, QStringLiteral("повар"));
    storeTextField(base(), set1::serverPassword, QStringLiteral("тайна"));
    setSwitch(base(), set1::insertLogo, true);
    storeTextField(base(), set1::okpo, QStringLiteral("12345678"));
    setOrganisationName(base(), QStringLiteral("МБОУ СОШ № 1"));
    writePrecision(base(), set2::tochDeng, 0);

    // After each setter has run once, a single load reads every changed field back, giving the
    // port both as its text and as a number.
    const LoadedSettings loaded = loadSettings(base());
    EXPECT_TRUE(loaded.useServer);
    EXPECT_EQ(loaded.serverAddress, QStringLiteral("menu.school.local"));
    EXPECT_EQ(loaded.serverPortText, QStringLiteral("8080"));
    EXPECT_EQ(loaded.serverPort, 8080);
    EXPECT_EQ(loaded.serverLogin, QStringLiteral("повар"));
    EXPECT_EQ(loaded.serverPassword, QStringLiteral("тайна"));
    EXPECT_TRUE(loaded.insertLogo);
    EXPECT_EQ(loaded.okpo, QStringLiteral("12345678"));
    EXPECT_EQ(loaded.organisation, QStringLiteral("МБОУ СОШ № 1"));
    EXPECT_EQ(loaded.tochDeng, 0);
}

} // namespace
