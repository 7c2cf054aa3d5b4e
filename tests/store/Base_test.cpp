/*
 * Tests for Base, the handle to one password-protected base file, and for the table helpers that
 * read through it. A new base must have its fixed tables and ten Setting rows. pointAt must move
 * between files without writing to the ones only read. Files that cannot be opened are reported by
 * their path, while SchitDan keeps returning its default.
 */
#include "store/Base.h"
#include "store/Error.h"
#include "store/Files.h"
#include "store/Invariants.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace store;

namespace {

// SHA-256 of the whole file, compared before and after to show that the file was not written.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

TEST(Base, NewBaseHasItsFixedTablesAndSettings)
{
    TempBase temp;
    for (const char* table : {"Razdel", "Nakladnaya", "Podpisi", "Setting", "PodRazdel_obr", "BS_obr", "GB_obr"})
        EXPECT_TRUE(tableExists(temp.base(), table)) << table;
    // A new Setting table holds 10 rows; row 6 of set_2, read as a number, gives "2".
    EXPECT_EQ(KolStrokTabl(temp.base(), "Setting"), 10);
    EXPECT_EQ(SchitDan(temp.base(), "set_1", "Setting", "1", 0), "0");
    EXPECT_EQ(SchitDan(temp.base(), "set_2", "Setting", "1", 0), "Нет");
    EXPECT_EQ(SchitDan(temp.base(), "set_2", "Setting", "2", 0), "1");
    EXPECT_EQ(SchitDan(temp.base(), "set_2", "Setting", "6", 1), "2");
    EXPECT_TRUE(checkInvariants(temp.base()).isEmpty());
}

TEST(Base, RepointingBetweenBasesShowsEachAndWritesNothing)
{
    TempBase temp;
    ZapisDan(temp.base(), "Setting", "set_1", "общая", "5");
    // A day base lives in the work folder at base/<date text>/data.bcs and starts here as a byte
    // copy of the common base.
    const QString day = dateText(QDate(2026, 12, 16));
    QDir(temp.workFolder()).mkpath("base/" + day);
    const QString dayPath = basePath(temp.workFolder(), day);
    // The common base is closed before the copy so the copy holds the whole base.
    temp.base().close();
    ASSERT_TRUE(QFile::copy(temp.path(), dayPath));
    EXPECT_EQ(SusFil(temp.workFolder(), "base/" + day + "/data.bcs"), 1);
    EXPECT_EQ(SusFil(temp.workFolder(), "base/" + day), 0); // a folder is no file

    temp.base().pointAt(dayPath);
    ZapisDan(temp.base(), "Setting", "set_1", "день", "5");
    temp.base().close();
    // Both hashes are taken after the last writes; the pointAt round that follows only reads, so
    // both hashes must stay the same.
    const QByteArray commonHash = fileHash(temp.path());
    const QByteArray dayHash = fileHash(dayPath);

    temp.base().pointAt(temp.path());
    EXPECT_EQ(SchitDan(temp.base(), "set_1", "Setting", "5", 0), "общая");
    temp.base().pointAt(dayPath);
    EXPECT_EQ(SchitDan(temp.base(), "set_1", "Setting", "5", 0), "день");
    temp.base().pointAt(temp.path());
    EXPECT_EQ(SchitDan(temp.base(), "set_1", "Setting", "5", 0), "общая");
    temp.base().close();
    EXPECT_EQ(fileHash(temp.path()), commonHash);
    EXPECT_EQ(fileHash(dayPath), dayHash);
}

TEST(Base, UnopenableFilesAreReportedWithTheirName)
{
    TempBase temp;
    temp.base().close();
    const QString missing = temp.workFolder() + "/base/01.01.2027/data.bcs";
    const QString garbage = temp.workFolder() + "/garbage.bcs";
    QFile file(garbage);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray(4096, 'x'));
    file.close();

    struct Case
    {
        QString path, password, expected;
    } cases[] = {
        {missing, "test-secret", "Не найден файл базы данных " + missing},
        {temp.path(), "wrong", "Не удалось открыть базу данных " + temp.path() +
                                   ": неверный пароль базы или файл не является базой"},
        {garbage, "test-secret", "Не удалось открыть базу данных " + garbage +
                                     ": неверный пароль базы или файл не является базой"},
    };
    for (const Case& c : cases) {
        Base base(c.password);
        // pointAt itself does not throw for these paths; the open happens in handle(), which must
        // throw EngineError with the expected text.
        base.pointAt(c.path);
        try {
            base.handle();
            ADD_FAILURE() << c.path.toStdString();
        } catch (const EngineError& error) {
            EXPECT_EQ(error.text(), c.expected);
        }
        EXPECT_EQ(SchitDan(base, "set_1", "Setting", "1", 1), "0"); // still never fails
    }
}

} // namespace
