/*
 * Checks that Day names each weekday of a week starting on a Monday, names a leap day, and returns
 * an empty string for an invalid date.
 */
#include "app/Day.h"

#include <gtest/gtest.h>

namespace {

TEST(Day, NamesEveryWeekdayInRussian)
{
    // 14.12.2026 is a Monday.
    const QStringList names{"Понедельник", "Вторник", "Среда",      "Четверг",
                            "Пятница",     "Суббота", "Воскресенье"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Day(QDate(2026, 12, 14).addDays(i)), names.at(i));
    EXPECT_EQ(Day(QDate(2024, 2, 29)), "Четверг");
    EXPECT_EQ(Day(QDate()), "");
}

} // namespace
