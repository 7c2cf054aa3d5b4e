/*
 * Tests creating and copying day menus from the canteen page. SB(1) makes a day base for the
 * page's date, and SB(2) opens the copy panel with a source and a target date. The mark helpers
 * write setting 10 into a day base, so a test can tell whether an existing day was kept or
 * overwritten. Answers supplies the replies to the overwrite questions. While a dialog or the copy
 * panel is up, both main areas are disabled, which areasEnabled checks.
 */
#include "AppTestSupport.h"
#include "QuestionAnswer.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/days/CopyMenuPanel.h"
#include "app/days/DaysController.h"
#include "app/panels/InfoPanel.h"

#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A work folder with one kind and section, so the canteen page and its action buttons show.
class KindFolder : public WorkFolder
{
public:
    // Without a kind and a section the canteen page and its action buttons would not show.
    KindFolder()
    {
        addKinds({"Завтрак"});
        addSection("Завтрак", "Каши");
    }
};

class DayMenus : public ::testing::Test
{
protected:
    // The form is shown in the constructor; answers is built after it, following declaration
    // order, because it needs the form's panels.
    DayMenus() : form(testDeployment(), work.path()) { form.show(); }

    // Empty while the message panel is hidden, so an absent message compares equal to "".
    QString message() { return form.panels().Rct_soob->isVisible() ? form.panels().Rct_soob->LabelSoob->text() : QString(); }
    void dismiss() { form.panels().Rct_soob->ButtonSoob->click(); }
    bool areasEnabled() const { return form.Rct_stolovaya->isEnabled() && form.Rct_Osn_menu->isEnabled(); }
    bool dayExists(const QDate& date) const { return QFile::exists(work.dayBase(date)); }
    // A mark in a day base, to tell an old copy from a new one.
    void mark(const QDate& date, const QString& text) { work.setSetting(10, "set_1", text, work.dayBase(date)); }
    QString markOf(const QDate& date) const { return work.setting(10, "set_1", work.dayBase(date)); }

    KindFolder work;
    TForm1 form;
    Answers answers{form.panels()};
};

// The first press makes the day and shows its mark image; a second press asks about overwriting,
// where no keeps the mark and yes replaces the day.
TEST_F(DayMenus, CreatingADayCopiesTheCommonBaseAndOffersItsEditing)
{
    const QDate tomorrow = form.Rct_stolovaya->DateEdit1->date();
    ASSERT_FALSE(form.Rct_stolovaya->Img(3)->isVisible());
    form.Rct_stolovaya->SB(1)->click();
    EXPECT_EQ(message(), "Готово");
    EXPECT_TRUE(dayExists(tomorrow));
    EXPECT_TRUE(form.Rct_stolovaya->Img(3)->isVisible());
    dismiss();

    mark(tomorrow, "старое");
    answers.next(false);
    form.Rct_stolovaya->SB(1)->click();
    EXPECT_EQ(answers.last(), "Меню на " + tomorrow.toString("dd.MM.yyyy") +
                            " уже существует.\nУдалить существующее и создать новое?");
    EXPECT_EQ(markOf(tomorrow), "старое");
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(areasEnabled());

    answers.next(true);
    form.Rct_stolovaya->SB(1)->click();
    EXPECT_EQ(message(), "Готово");
    EXPECT_NE(markOf(tomorrow), "старое");
    EXPECT_TRUE(form.Rct_stolovaya->Img(3)->isVisible());
}

// The panel opens at 183 × 188 with both dates today. It refuses a missing source and a copy onto
// itself, copies to a new date, asks before overwriting an existing one, and Image2 closes it with
// the areas enabled again.
TEST_F(DayMenus, TheCopyPanelRefusesAsksAndCopies)
{
    CopyMenuPanel* panel = form.daysController().Rct_Copy_Menu;
    const QDate today = QDate::currentDate();
    form.Rct_stolovaya->SB(2)->click();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(183, 188));
    EXPECT_EQ(panel->titleLabel()->text(), "Копировать меню ...");
    EXPECT_EQ(panel->DateEdit2->date(), today);
    EXPECT_EQ(panel->DateEdit3->date(), today);
    EXPECT_FALSE(areasEnabled());

    panel->Button9->click();
    EXPECT_EQ(message(), "Меню на " + today.toString("dd.MM.yyyy") + " не существует");
    dismiss();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(areasEnabled());

    work.makeDayBase(today);
    panel->Button9->click();
    EXPECT_EQ(message(), "Нельзя копировать меню само в себя");
    dismiss();

    const QDate target = today.addDays(3);
    panel->DateEdit3->setDate(target);
    panel->Button9->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(message(), "Готово");
    EXPECT_TRUE(dayExists(target));
    dismiss();
    EXPECT_TRUE(areasEnabled());

    mark(target, "своё");
    form.Rct_stolovaya->SB(2)->click();
    panel->DateEdit3->setDate(target);
    answers.next(false);
    panel->Button9->click();
    EXPECT_EQ(answers.last(), "Меню на " + target.toString("dd.MM.yyyy") +
                            " уже существует.\nУдалить существующее и скопировать новое?");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(areasEnabled());
    EXPECT_EQ(markOf(target), "своё");

    answers.next(true);
    panel->Button9->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_NE(markOf(target), "своё");
    dismiss();

    form.Rct_stolovaya->SB(2)->click();
    panel->Image2->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(areasEnabled());
}

TEST_F(DayMenus, TheCopyPanelsDatesShareTheDateHandler)
{
    form.Rct_stolovaya->DateEdit1->setDate(QDate::currentDate().addDays(10));
    form.Rct_stolovaya->Label4->clear();
    form.daysController().Rct_Copy_Menu->DateEdit2->setDate(QDate::currentDate().addDays(20));
    // Label4 was cleared, so text appearing after a change to the copy panel's date shows that
    // this date edit runs the same handler as DateEdit1.
    EXPECT_FALSE(form.Rct_stolovaya->Label4->text().isEmpty());
}

} // namespace
