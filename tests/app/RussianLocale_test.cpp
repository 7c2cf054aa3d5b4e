/*
 * Checks that installRussian gives Qt's standard texts, month names, number format and calendar
 * Russian even when the default locale is English.
 */
#include "AppTestSupport.h"
#include "app/RussianLocale.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

// Under an English system locale the standard dialogs and the calendar still speak Russian.
TEST(RussianLocale, StandardTextsAndDatesAreRussianUnderAnEnglishSystem)
{
    // The English default is set first, so every Russian result below has to come from
    // installRussian.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ensureApplication();
    ASSERT_TRUE(installRussian(*QCoreApplication::instance()))
        << "qtbase_ru.qm was not found: install qt6-translations-l10n";

    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Перейти к:");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Отмена");
    EXPECT_EQ(QLocale().standaloneMonthName(3), "март");
    // The expected text uses a non-breaking space to group thousands and a comma as the decimal
    // mark.
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 1), QStringLiteral("1\u00A0234,5"));

    QCalendarWidget calendar;
    EXPECT_EQ(calendar.locale().language(), QLocale::Russian);
}
