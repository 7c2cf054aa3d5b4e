/*
 * Tests for createBase and moveAside. Creation must yield a usable base and leave no temporary
 * file, even when a crash left one behind. Killing the creating process at any moment must leave
 * either no base or a usable one. A file lacking the tables must count as noSchema. Moving a file
 * aside must keep both it and its -wal log under a name stamped with the time.
 */
#include "store/BaseCheck.h"
#include "store/BaseCreation.h"
#include "store/Error.h"
#include "store/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace store;

namespace {

const QString password = QStringLiteral("test-secret");

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(BaseCreation, MakesAUsableBaseAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bcs");
    // A leftover path + ".new" from an earlier crash must not block creation and is gone
    // afterwards, so the folder holds only data.bcs.
    writeFile(path + ".new", "left by a crash");
    createBase(path, password);
    EXPECT_EQ(checkBase(path, password).condition, BaseCondition::usable);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"data.bcs"});
    // Creating over an existing base throws.
    EXPECT_THROW(createBase(path, password), EngineError);
}

// A first start killed at any moment leaves either no base at all or a whole one.
TEST(BaseCreation, AKilledCreationNeverLeavesAHalfMadeBase)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bcs");
    // Each of 15 rounds forks a child that creates the base and is killed after a random wait of 1
    // to 120 ms; the check must then find missing or usable, and the file is removed before the
    // next round.
    for (int round = 0; round < 15; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            try {
                createBase(path, password);
            } catch (...) {
            }
            _exit(0);
        }
        usleep(QRandomGenerator::global()->bounded(1000, 120000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const BaseCondition found = checkBase(path, password).condition;
        EXPECT_TRUE(found == BaseCondition::missing || found == BaseCondition::usable) << int(found);
        QFile::remove(path);
    }
}

TEST(BaseCreation, AFileWithoutTheTablesIsNoBase)
{
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.bcs");
    writeFile(empty, QByteArray());
    // An empty file counts as noSchema rather than missing; only a path with no file at all is
    // missing.
    EXPECT_EQ(checkBase(empty, password).condition, BaseCondition::noSchema);
    EXPECT_EQ(checkBase(dir.filePath("none.bcs"), password).condition, BaseCondition::missing);
}

TEST(BaseCreation, MovingAsideKeepsTheFileAndItsLog)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("data.bcs");
    writeFile(path, "old");
    writeFile(path + "-wal", "log");
    const QDateTime when(QDate(2026, 12, 15), QTime(21, 5, 7));
    const QString aside = moveAside(path, when);
    // The name aside is the file name, then ".broken-", then the time as
    // year-month-day-hour-minute-second, with every part after the year written as two digits.
    EXPECT_EQ(QFileInfo(aside).fileName(), "data.bcs.broken-2026-12-15-21-05-07");
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + "-wal"));
    EXPECT_TRUE(QFileInfo::exists(aside + "-wal"));
    writeFile(path, "again");
    // When that name is already taken, "-2" is appended.
    EXPECT_EQ(QFileInfo(moveAside(path, when)).fileName(), "data.bcs.broken-2026-12-15-21-05-07-2");
    // A new base under the old name does not take the old log for its own.
    createBase(path, password);
    EXPECT_EQ(checkBase(path, password).condition, BaseCondition::usable);
}

} // namespace
