/*
 * Checks that copying a base file into a day folder, by createDay and copyDay, either finishes or
 * leaves every earlier file as it was: when the folder cannot be made, the disk fills, the source
 * is missing, the common base has an open transaction, or the target is the connection's own base.
 * Two cases cover write-ahead logs: one left beside the source has its committed work carried into
 * the copy, and one beside a replaced base is removed with it. Each test starts with the common
 * base marked, so copies can be told apart by their mark.
 */
#include "days/BaseFileCopy.h"
#include "days/DayCopy.h"
#include "days/DayCreation.h"
#include "days/DayFixture.h"
#include "store/Error.h"
#include "store/Transaction.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

using namespace days;

namespace {

class BaseFileCopy : public ::testing::Test, protected DayFixture
{
protected:
    void SetUp() override
    {
        setMark(base(), QStringLiteral("общая"));
        base().checkpoint();
    }
    // A bigger common base, so a copy of it needs many writes.
    void fillCommonBase()
    {
        store::Transaction transaction(base());
        // Two thousand long product names make the common base file more than twice the size of an
        // earlier day base, which the full-disk test asserts before it limits the size.
        for (int i = 0; i < 2000; ++i) {
            store::Statement insert = base().prepare(
                QStringLiteral("INSERT INTO \"Nakladnaya\" (\"Материальные ценности\") VALUES (?)"));
            insert.bind(1, QStringLiteral("Продукт номер %1 с длинным названием").arg(i));
            insert.run();
        }
        transaction.commit();
        base().checkpoint();
    }
    const QDate date{2024, 9, 2};
    const QDate other{2024, 9, 3};
};

TEST_F(BaseFileCopy, FolderThatCannotBeMadeLeavesNothingBehind)
{
    // A plain file takes the day folder's path, so the folder cannot be made; afterwards the file
    // keeps its content and the base folder lists the same entries as before.
    write(dayFolder(date), "a file where the day folder should be");
    const QStringList before = entries(work() + "/base");
    EXPECT_THROW(createDay(base(), work(), date), EngineError);
    EXPECT_EQ(entries(work() + "/base"), before);
    EXPECT_EQ(bytes(dayFolder(date)), QByteArray("a file where the day folder should be"));
}

TEST_F(BaseFileCopy, FullDiskKeepsTheOldDayBase)
{
    createDay(base(), work(), date);
    const QByteArray old = bytes(dayBase(date));
    setMark(base(), QStringLiteral("новая"));
    fillCommonBase();
    // The limit below is the old day base's size, so writing the larger copy must run out partway.
    ASSERT_GT(QFileInfo(m_temp.path()).size(), 2 * old.size());
    try {
        FileSizeLimit full(old.size());
        createDay(base(), work(), date);
        ADD_FAILURE() << "the copy did not fail";
    } catch (const EngineError& error) {
        EXPECT_TRUE(error.text().startsWith(QStringLiteral("Не удалось скопировать базу"))) << error.what();
    }
    // The failed copy left the old base byte for byte, with no partial or temporary file beside
    // it.
    EXPECT_EQ(bytes(dayBase(date)), old);
    EXPECT_EQ(entries(dayFolder(date)), QStringList{"data.bcs"});

    // A day that had no base yet gets none.
    {
        // Half the old size leaves even less room; entries gives an empty list whether the other
        // day's folder is empty or absent.
        FileSizeLimit full(old.size() / 2);
        EXPECT_THROW(copyDay(base(), work(), date, other), EngineError);
    }
    EXPECT_EQ(store::SusFil(work(), "base/03.09.2024/data.bcs"), 0);
    EXPECT_EQ(entries(dayFolder(other)), QStringList());
}

TEST_F(BaseFileCopy, MissingSourceLeavesNoDayFolder)
{
    base().close();
    QFile::remove(m_temp.path());
    EXPECT_THROW(createDay(base(), work(), date), EngineError);
    EXPECT_FALSE(QFileInfo::exists(dayFolder(date)));
}

TEST_F(BaseFileCopy, WorkInProgressOnTheCommonBaseIsNotCopied)
{
    // The transaction stays open through the copy, so the mark is uncommitted work and the copy is
    // refused before any folder is made.
    store::Transaction transaction(base());
    setMark(base(), QStringLiteral("не закончено"));
    EXPECT_THROW(createDay(base(), work(), date), EngineError);
    EXPECT_FALSE(QFileInfo::exists(dayFolder(date)));
}

TEST_F(BaseFileCopy, TheConnectionsOwnBaseIsNeverReplaced)
{
    createDay(base(), work(), date);
    createDay(base(), work(), other);
    store::Base day(QStringLiteral("test-secret"));
    // The connection is pointed at the very base the copy would replace.
    day.pointAt(dayBase(other));
    EXPECT_THROW(copyDay(day, work(), date, other), EngineError);
}

// A day left with its write-ahead log (the program stopped while the day was open): the
// log holds committed work that the copy must carry.
TEST_F(BaseFileCopy, LogLeftBesideTheSourceIsWrittenIntoItFirst)
{
    createDay(base(), work(), date);
    const QByteArray fileBefore = bytes(dayBase(date));
    QByteArray log;
    {
        store::Base day(QStringLiteral("test-secret"));
        day.pointAt(dayBase(date));
        setMark(day, QStringLiteral("правка дня"));
        log = bytes(dayBase(date) + "-wal");
    }
    ASSERT_FALSE(log.isEmpty());
    // Restores the file to its bytes from before the edit and puts the log back beside it, as if
    // the program had stopped with the day open.
    write(dayBase(date), fileBefore);
    write(dayBase(date) + "-wal", log);

    copyDay(base(), work(), date, other);
    EXPECT_EQ(markOf(dayBase(other)), QStringLiteral("правка дня"));
    EXPECT_EQ(markOf(dayBase(date)), QStringLiteral("правка дня"));
    EXPECT_EQ(markOf(m_temp.path()), QStringLiteral("общая"));
}

// The log of the replaced day would otherwise be replayed onto the fresh copy.
TEST_F(BaseFileCopy, LogOfAReplacedBaseGoesWithIt)
{
    createDay(base(), work(), date);
    QByteArray log;
    {
        store::Base day(QStringLiteral("test-secret"));
        day.pointAt(dayBase(date));
        setMark(day, QStringLiteral("правка дня"));
        log = bytes(dayBase(date) + "-wal");
    }
    ASSERT_FALSE(log.isEmpty());
    // The replaced day's log is left beside it before createDay runs again; afterwards only
    // data.bcs remains and it holds the common mark.
    write(dayBase(date) + "-wal", log);

    createDay(base(), work(), date);
    EXPECT_EQ(entries(dayFolder(date)), QStringList{"data.bcs"});
    EXPECT_EQ(markOf(dayBase(date)), QStringLiteral("общая"));
}

} // namespace
