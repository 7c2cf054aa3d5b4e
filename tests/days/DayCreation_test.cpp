/*
 * Checks that createDay copies the common base as it stands into a day folder of its own, asks
 * first only when that day's base already exists, and on recreation replaces the base while
 * keeping the folder's other documents.
 */
#include "days/DayCreation.h"
#include "days/DayFixture.h"
#include "store/Invariants.h"

#include <gtest/gtest.h>

using namespace days;

namespace {

class DayCreation : public ::testing::Test, protected DayFixture
{
protected:
    const QDate date{2024, 9, 2};
};

TEST_F(DayCreation, CopiesTheCommonBaseAsItIsNow)
{
    setMark(base(), QStringLiteral("общая"));
    // No day exists yet, so no question is asked.
    EXPECT_EQ(createQuestion(work(), date), QString());

    EXPECT_EQ(createDay(base(), work(), date), QStringLiteral("Готово"));
    EXPECT_EQ(store::SusFil(work(), "base/02.09.2024/data.bcs"), 1);
    // The open connection's committed work is in the file, which the copy equals.
    EXPECT_EQ(bytes(dayBase(date)), bytes(m_temp.path()));
    EXPECT_EQ(markOf(dayBase(date)), QStringLiteral("общая"));
    EXPECT_EQ(entries(dayFolder(date)), QStringList{"data.bcs"});

    // The connection goes on with the common base; the day is independent of it.
    setMark(base(), QStringLiteral("после"));
    // A later change to the common base does not reach the day's copy, whose invariants hold on
    // their own.
    EXPECT_EQ(markOf(dayBase(date)), QStringLiteral("общая"));
    store::Base day(QStringLiteral("test-secret"));
    day.pointAt(dayBase(date));
    EXPECT_TRUE(store::checkInvariants(day).isEmpty());
}

TEST_F(DayCreation, RecreatingAsksThenReplacesOnlyTheBase)
{
    setMark(base(), QStringLiteral("первая"));
    createDay(base(), work(), date);
    // A document beside the first base must survive the second creation.
    write(dayFolder(date) + "/menu/Завтрак/Меню.html", "<html></html>");

    EXPECT_EQ(createQuestion(work(), date),
              QStringLiteral("Меню на 02.09.2024 уже существует.\nУдалить существующее и создать новое?"));
    setMark(base(), QStringLiteral("вторая"));
    EXPECT_EQ(createDay(base(), work(), date), QStringLiteral("Готово"));

    EXPECT_EQ(markOf(dayBase(date)), QStringLiteral("вторая"));
    EXPECT_EQ(bytes(dayFolder(date) + "/menu/Завтрак/Меню.html"), QByteArray("<html></html>"));
    EXPECT_EQ(entries(dayFolder(date)), (QStringList{"data.bcs", "menu"}));
}

TEST_F(DayCreation, AFolderWithoutItsBaseIsCreatedAgain)
{
    // The folder exists but holds no base, so no question is asked and the base is created in it.
    write(dayFolder(date) + "/excel/old.xlsx", "x");
    EXPECT_EQ(createQuestion(work(), date), QString());
    createDay(base(), work(), date);
    EXPECT_EQ(store::SusFil(work(), "base/02.09.2024/data.bcs"), 1);
}

} // namespace
