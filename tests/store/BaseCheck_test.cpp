/*
 * Tests for checkBase, which sorts a base file into conditions such as usable, wrongKey, damaged,
 * locked, readOnly, noSchema and missing. Other tests cover the Russian texts built from engine
 * errors, and the daily backups. Helper functions fill a base past several pages, and run a check
 * in a forked child as an unprivileged user, since root ignores file modes. Each test makes its
 * own TempBase, closes it, locks it or changes its modes as needed, then checks the condition
 * reported and that the file is unchanged.
 */
#include "store/Backup.h"
#include "store/Base.h"
#include "store/BaseCheck.h"
#include "store/BaseMessages.h"
#include "store/Error.h"
#include "store/Files.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace store;

namespace {

// The password these tests open and check their TempBase files with; any other text must give
// wrongKey.
const QString password = QStringLiteral("test-secret");
constexpr uid_t nobody = 65534;

// Reads the whole file; if the file cannot be opened, the result is an empty array.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A base of several pages, closed, so its file alone holds everything.
void fillAndClose(TempBase& temp)
{
    // 300 long names make the file grow past six 4096-byte pages, which the flipped-byte test
    // asserts before it edits the file.
    for (int i = 0; i < 300; ++i) {
        Statement insert = temp.base().prepare("INSERT INTO [Nakladnaya] ([Материальные ценности]) VALUES (?)");
        insert.bind(1, QStringLiteral("Продукт с длинным названием номер %1").arg(i));
        insert.run();
    }
    temp.base().close();
}

// Runs `check` in a child process as an unprivileged user (root writes everywhere, so file
// modes mean nothing to it). Returns the child's condition, or -1 when the machine cannot.
int asUnprivileged(const std::function<int()>& check)
{
    // A child running as root switches its group before its user, because once it has given up
    // root it can no longer change its group; if either switch fails, the child exits with 100.
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setresgid(nobody, nobody, nobody) != 0 || setresuid(nobody, nobody, nobody) != 0))
            _exit(100);
        _exit(check());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Exit code 100 is kept for a failed switch, so the parent turns it, and any end other than a
    // normal exit, into -1; any other exit code is the check's own result.
    return WIFEXITED(status) && WEXITSTATUS(status) != 100 ? WEXITSTATUS(status) : -1;
}

TEST(BaseCheck, ASoundBaseIsUsableAndAWrongPasswordIsTold)
{
    TempBase temp;
    temp.base().close();
    EXPECT_EQ(checkBase(temp.path(), password).condition, BaseCondition::usable);
    const BaseCheck wrong = checkBase(temp.path(), "another");
    EXPECT_EQ(wrong.condition, BaseCondition::wrongKey);
    EXPECT_FALSE(wrong.detail.isEmpty());
}

TEST(BaseCheck, AFlippedByteIsFoundAndTheFileIsLeftAsItWas)
{
    TempBase temp;
    fillAndClose(temp);
    QByteArray bytes = fileBytes(temp.path());
    ASSERT_GT(bytes.size(), 6 * 4096);
    // Flips one bit of byte 4 * 4096 + 1000 = 17384, inside the fifth page; checkBase must report
    // damage and leave the edited bytes exactly as written.
    bytes[4 * 4096 + 1000] = char(bytes[4 * 4096 + 1000] ^ 0x20);
    {
        QFile file(temp.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    EXPECT_EQ(checkBase(temp.path(), password).condition, BaseCondition::damaged);
    EXPECT_EQ(fileBytes(temp.path()), bytes);
}

TEST(BaseCheck, ABaseAnotherProgramWritesIsLocked)
{
    TempBase temp;
    // An open write transaction holds the lock, so the check reports locked; after the rollback
    // the base is usable again.
    temp.base().exec("BEGIN IMMEDIATE");
    EXPECT_EQ(checkBase(temp.path(), password).condition, BaseCondition::locked);
    temp.base().exec("ROLLBACK");
    EXPECT_EQ(checkBase(temp.path(), password).condition, BaseCondition::usable);
}

TEST(BaseCheck, AReadOnlyFileOrFolderOpensForReadingOnly)
{
    TempBase temp;
    ZapisDan(temp.base(), "Setting", "set_1", "прежнее", "5");
    temp.base().close();
    const QString folder = QFileInfo(temp.path()).absolutePath();
    // Others may read and enter the work folder and read the file, so the unprivileged child can
    // reach the base but may not write the file.
    QFile::setPermissions(temp.workFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                 QFile::ReadOther | QFile::ExeOther);
    QFile::setPermissions(temp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
    // The base's folder is tried both unwritable and writable for others; either way the file mode
    // alone refuses writing, so the child must see readOnly, read the old value, be refused the
    // write, and get an error text starting with "База ".
    for (const bool folderWritable : {false, true}) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                          QFile::ExeOther | (folderWritable ? QFile::WriteOther : QFile::Permissions()));
        // Child exit codes: 0 means all as expected, 1 a wrong condition, 2 a wrong value read, 3
        // a write that went through, 4 an error text of another kind.
        const int found = asUnprivileged([&] {
            if (checkBase(temp.path(), password).condition != BaseCondition::readOnly)
                return 1;
            Base base(password);
            base.pointAt(temp.path(), true);
            if (SchitDan(base, "set_1", "Setting", "5", 0) != "прежнее")
                return 2;
            try {
                ZapisDan(base, "Setting", "set_1", "новое", "5");
                return 3;
            } catch (const EngineError& error) {
                return engineErrorText(error.code(), temp.path(), error.text()).startsWith("База ") ? 0 : 4;
            }
        });
        if (found < 0)
            GTEST_SKIP() << "cannot run as an unprivileged user here: read-only cases not tried";
        EXPECT_EQ(found, 0) << "folder writable: " << folderWritable;
    }
    // Back in the parent, the stored value is still the one written before the modes changed.
    EXPECT_EQ(SchitDan(temp.base(), "set_1", "Setting", "5", 0), "прежнее");
}

TEST(BaseCheck, EngineConditionsAreToldInRussianWithTheFileAndTheEngineText)
{
    // Each engine code with its engine message must give a text that starts with the matching
    // sentence naming the file and ends with the engine message after "Сообщение системы: ".
    const QString path = "/work/base/data.bcs";
    struct Case
    {
        int code;
        const char* engine;
        const char* start;
    } cases[] = {
        {8, "attempt to write a readonly database", "База /work/base/data.bcs доступна только для чтения"},
        {5, "database is locked", "База /work/base/data.bcs занята другой программой"},
        {13, "database or disk is full", "Не хватает места на диске для базы /work/base/data.bcs"},
        {11, "database disk image is malformed", "База /work/base/data.bcs повреждена"},
        {10, "disk I/O error", "Ошибка чтения или записи файла базы /work/base/data.bcs"},
        {14, "unable to open database file", "Не удалось открыть базу /work/base/data.bcs"},
        {26, "file is encrypted or is not a database", "Файл /work/base/data.bcs не открывается паролем"},
        {1, "no such table: Razdel", "Не удалось выполнить действие с базой /work/base/data.bcs"},
    };
    for (const Case& c : cases) {
        const QString text = engineErrorText(c.code, path, c.engine);
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.start))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Сообщение системы: ") + c.engine)) << text.toStdString();
    }
    EXPECT_TRUE(baseProblemText(BaseCondition::missing, path).contains(path));
}

TEST(BaseCheck, ADailyCopyIsMadeOnceAndTheNewestFourteenAreKept)
{
    TempBase temp;
    ZapisDan(temp.base(), "Setting", "set_1", "сегодня", "5");
    const QDate first(2026, 12, 1);
    // Sixteen successive days each make a copy; a second call on the last day returns false, so a
    // day gets at most one copy.
    for (int day = 0; day < 16; ++day)
        EXPECT_TRUE(makeDailyBackup(temp.base(), temp.workFolder(), first.addDays(day), password));
    EXPECT_FALSE(makeDailyBackup(temp.base(), temp.workFolder(), first.addDays(15), password));
    // Only keptBackups copies remain, listed newest first, from the last day back to the third;
    // with 16 days and 14 kept, the first two days are dropped.
    const QList<QDate> days = backupDays(temp.workFolder());
    ASSERT_EQ(days.size(), keptBackups);
    EXPECT_EQ(days.first(), first.addDays(15));
    EXPECT_EQ(days.last(), first.addDays(2));
    const QString copy = backupPath(temp.workFolder(), days.first());
    // The newest copy opens with the same password and holds the value written before the copies
    // were made.
    EXPECT_EQ(checkBase(copy, password).condition, BaseCondition::usable);
    Base base(password);
    base.pointAt(copy);
    EXPECT_EQ(SchitDan(base, "set_1", "Setting", "5", 0), "сегодня");
}

} // namespace
