/*
 * Checks that deleteOldDays removes every day folder dated before the limit, leaves entries whose
 * names are not dates or that are not folders, and keeps and reports a day whose base the
 * connection has open.
 */
#include "days/DayCreation.h"
#include "days/DayFixture.h"
#include "days/OldDays.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace days;

namespace {

class OldDays : public ::testing::Test, protected DayFixture
{
protected:
    void SetUp() override
    {
        // Four days around the limit, a document in the oldest, a name not in the dd.MM.yyyy form,
        // a folder named by a word, and a plain file named like an earlier day.
        for (const QDate& date :
             {QDate(2023, 12, 31), QDate(2024, 3, 15), QDate(2024, 3, 16), QDate(2024, 4, 1)})
            createDay(base(), work(), date);
        write(dayFolder(QDate(2023, 12, 31)) + "/menu/Обед/Меню.html", "<html></html>");
        write(work() + "/base/1.1.2020/data.bcs", "not a day folder name");
        write(work() + "/base/архив/data.bcs", "kept");
        write(work() + "/base/01.01.2020", "a file named like a day");
    }
    const QDate limit{2024, 3, 16};
};

TEST_F(OldDays, QuestionNamesTheDate)
{
    EXPECT_EQ(deleteQuestion(limit), QStringLiteral("Удалить старое меню до даты \n16.03.2024?"));
}

TEST_F(OldDays, DeletesEarlierDaysAndSkipsOtherNames)
{
    QTemporaryDir elsewhere;
    write(elsewhere.filePath("keep.txt"), "x");
    // A link named like an earlier day leads to a folder outside the work folder; the link goes
    // but the file behind it stays.
    ASSERT_TRUE(QFile::link(elsewhere.path(), work() + "/base/02.01.2024"));

    EXPECT_EQ(deleteOldDays(base(), work(), limit), QString());
    // The open common base keeps its log files beside it.
    const QStringList left = entries(work() + "/base").filter(QRegularExpression("^(?!data\\.bcs-)"));
    // The limit day and the later one stay, as do the plain file and both folders not named as
    // dates.
    EXPECT_EQ(left, (QStringList{"01.01.2020", "01.04.2024", "1.1.2020", "16.03.2024", "data.bcs", "архив"}));
    EXPECT_EQ(bytes(work() + "/base/архив/data.bcs"), QByteArray("kept"));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("keep.txt")));
    EXPECT_EQ(markOf(m_temp.path()), markOf(dayBase(limit)));
}

TEST_F(OldDays, TheOpenDayIsKept)
{
    store::Base day(QStringLiteral("test-secret"));
    day.pointAt(dayBase(QDate(2024, 3, 15)));
    // The open day is kept and reported, while the other earlier day is still deleted.
    EXPECT_EQ(deleteOldDays(day, work(), limit),
              QStringLiteral("Меню на 15.03.2024 сейчас редактируется и не удалено"));
    EXPECT_TRUE(QFileInfo::exists(dayBase(QDate(2024, 3, 15))));
    EXPECT_FALSE(QFileInfo::exists(dayFolder(QDate(2023, 12, 31))));
}

} // namespace
