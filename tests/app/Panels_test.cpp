/*
 * Tests Panels on a bare window with three working areas, plus InfoPanel's captions and the
 * questions of a closing TForm1. Each shown message, question or wait panel disables the areas.
 * Closing it re-enables them unless a floating panel with certain object names is still visible.
 * Dial waits for a button while events keep running, so each test clicks through a
 * QTimer::singleShot that fires during the wait. An Answers object takes over the questions while
 * it lives. guarded, BusyScope and runWithProgress restore the areas and hide the wait panel on
 * every way out, including exceptions.
 */
#include "AppTestSupport.h"
#include "QuestionAnswer.h"
#include "app/TForm1.h"
#include "app/panels/BusyScope.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/NameDialog.h"
#include "app/panels/Panels.h"
#include "app/panels/WaitPanel.h"
#include "store/Error.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A window of three working areas with the panels over it.
class PanelsTest : public ::testing::Test
{
protected:
    PanelsTest()
    {
        // A QApplication has to exist before any QWidget is built.
        ensureApplication();
        window.resize(1150, 753);
        for (int i = 0; i < 3; ++i)
            areas << new QWidget(&window);
        // Panels gets the window to centre its panels in and the areas it enables and disables.
        panels = new Panels(&window, areas);
        window.show();
    }

    // Centred to the pixel: odd differences of size round either way.
    bool centred(const QWidget* panel) const
    {
        // For example, the 148-pixel-high Rct_soob in the 753-pixel window leaves 605 pixels
        // spare, which cannot split evenly. Its centre therefore sits one pixel off the window's
        // centre, and the tolerance of 1 allows for that.
        return (panel->geometry().center() - window.rect().center()).manhattanLength() <= 1;
    }

    bool workingAreasEnabled() const
    {
        // True only when all three areas are enabled.
        return std::all_of(areas.begin(), areas.end(), [](const QWidget* area) { return area->isEnabled(); });
    }

    // A stand-in for a floating panel another part owns.
    QWidget* floatingPanel(const QString& name)
    {
        // Only its object name and visibility matter to the tests that follow, which expect Panels
        // to keep the areas disabled while a widget with such a name is shown.
        auto* panel = new QWidget(&window);
        panel->setObjectName(name);
        panel->show();
        return panel;
    }

    QWidget window;
    QList<QWidget*> areas;
    Panels* panels = nullptr;
};

// Twenty showings on two fresh panels must give the same caption list, every caption must come
// from InfoPanel::captions(), and more than two distinct captions must appear.
TEST(InfoPanel, CaptionSequenceIsTheSameForEveryFreshPanel)
{
    ensureApplication();
    QWidget parent;
    InfoPanel first(&parent);
    InfoPanel second(&parent);
    QStringList a, b;
    for (int i = 0; i < 20; ++i) {
        first.showMessage("x");
        second.showMessage("x");
        a << first.ButtonSoob->text();
        b << second.ButtonSoob->text();
    }
    EXPECT_EQ(a, b);
    for (const QString& caption : a)
        EXPECT_TRUE(InfoPanel::captions().contains(caption)) << caption.toStdString();
    // The draw is not stuck on one caption.
    EXPECT_GT(QSet<QString>(a.begin(), a.end()).size(), 2);
}

TEST_F(PanelsTest, PanelsHaveTheirSizesAndTitles)
{
    // Exact sizes in pixels, taken directly from the panels' fixed geometry.
    EXPECT_EQ(panels->Rct_soob->size(), QSize(260, 148));
    EXPECT_EQ(panels->Rct_soob->titleLabel()->text(), "Информация");
    EXPECT_EQ(panels->Rct_soobDlg->size(), QSize(297, 148));
    EXPECT_EQ(panels->Rct_soobDlg->titleLabel()->text(), "Внимание!");
    EXPECT_EQ(panels->Rct_inf->size(), QSize(280, 119));
    EXPECT_EQ(panels->Rct_soobDlg->ButtonSoob1->text(), "Да");
    EXPECT_EQ(panels->Rct_soobDlg->ButtonSoob2->text(), "Нет");
}

TEST_F(PanelsTest, MessageShowsCentredDisablesAndIsDismissed)
{
    panels->Rct_SoobPokaz("первая строка\nвторая строка");
    EXPECT_TRUE(panels->Rct_soob->isVisible());
    EXPECT_EQ(panels->Rct_soob->LabelSoob->text(), "первая строка\nвторая строка");
    EXPECT_TRUE(centred(panels->Rct_soob));
    EXPECT_FALSE(workingAreasEnabled());
    // Resizing the window moves the shown message so it stays centred.
    window.resize(1300, 900);
    EXPECT_TRUE(centred(panels->Rct_soob));

    panels->Rct_soob->ButtonSoob->click();
    EXPECT_FALSE(panels->Rct_soob->isVisible());
    EXPECT_TRUE(workingAreasEnabled());
}

// Each label is checked for Qt::PlainText, so that text containing tags is displayed literally.
TEST_F(PanelsTest, TypedNamesAndServerTextsShowAsTheyAreNotAsMarkup)
{
    // A dish named "<b>Суп</b>" must read as typed in every panel, not turn bold.
    for (const QLabel* label :
         {panels->Rct_soob->LabelSoob, panels->Rct_soobDlg->LabelSoob1, panels->Rct_inf->Lab_inf})
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(PanelsTest, DismissedMessageKeepsTheAreasDisabledUnderAnOpenPanel)
{
    // For each name, dismissing a message while that panel is shown leaves the areas disabled.
    // Once the panel is hidden, the next dismissed message enables them.
    for (const char* name : {"Rct_Copy_Menu", "Rct_DobBludo", "Rct_NeispolzProd"}) {
        QWidget* panel = floatingPanel(name);
        panels->Rct_SoobPokaz("Такое название уже есть");
        panels->Rct_soob->ButtonSoob->click();
        EXPECT_FALSE(workingAreasEnabled()) << name;
        panel->hide();
        panels->Rct_SoobPokaz("Такое название уже есть");
        panels->Rct_soob->ButtonSoob->click();
        EXPECT_TRUE(workingAreasEnabled()) << name;
        delete panel;
    }
}

TEST_F(PanelsTest, DialAnswersWithThePressedButton)
{
    struct Case
    {
        QPushButton* button;
        QString answer;
    };
    for (const Case& c :
         {Case{panels->Rct_soobDlg->ButtonSoob1, "Да"}, Case{panels->Rct_soobDlg->ButtonSoob2, "Нет"}}) {
        bool disabledWhileAsking = false;
        // This runs inside Dial's wait. It records whether the areas were disabled and the
        // question panel was shown, and only then presses the button.
        QTimer::singleShot(50, &window, [&] {
            disabledWhileAsking = !workingAreasEnabled() && panels->Rct_soobDlg->isVisible();
            c.button->click();
        });
        // Dial returns the caption of the pressed button.
        EXPECT_EQ(panels->Dial("Удалить?"), c.answer);
        EXPECT_TRUE(disabledWhileAsking);
        EXPECT_EQ(panels->Rct_soobDlg->LabelSoob1->text(), "Удалить?");
        EXPECT_FALSE(panels->Rct_soobDlg->isVisible());
        EXPECT_TRUE(workingAreasEnabled());
    }
}

TEST_F(PanelsTest, DialKeepsTheAreasDisabledUnderAnOpenPanel)
{
    for (const char* name : {"Rct_NeispolzProd", "Rct_Copy_Menu"}) {
        std::unique_ptr<QWidget> panel(floatingPanel(name));
        // The answer still arrives, but the open panel keeps the areas disabled. FormEnable(true)
        // resets them before the next name.
        QTimer::singleShot(20, &window, [this] { panels->Rct_soobDlg->ButtonSoob1->click(); });
        EXPECT_EQ(panels->Dial("Продолжить?"), "Да");
        EXPECT_FALSE(workingAreasEnabled()) << name;
        panels->FormEnable(true);
    }
}

TEST(TForm1Closing, ClosingTheWindowAnswersAWaitingQuestionNo)
{
    WorkFolder work;
    TForm1 form(testDeployment(), work.path());
    form.show();
    // Closing the window while Dial is waiting ends the wait with "Нет". A later Dial returns
    // "Нет" with no button pressed.
    QTimer::singleShot(20, &form, [&form] { form.close(); });
    EXPECT_EQ(form.panels().Dial("Выйти?"), "Нет");
    EXPECT_FALSE(form.isVisible());
    // A question asked afterwards does not wait on a closed window.
    EXPECT_EQ(form.panels().Dial("Ещё?"), "Нет");
}

TEST_F(PanelsTest, QuestionsGoToWhoeverAnswersThem)
{
    {
        // While answers lives it receives each question and the panel stays hidden. Its destructor
        // hands the questions back to the panel.
        Answers answers(*panels);
        answers.next(true);
        answers.next(false);
        EXPECT_EQ(panels->Dial("Первый?"), "Да");
        EXPECT_EQ(panels->Dial("Второй?"), "Нет");
        EXPECT_EQ(answers.asked, (QStringList{"Первый?", "Второй?"}));
        EXPECT_FALSE(panels->Rct_soobDlg->isVisible());
    }
    // Afterwards the panel asks again.
    QTimer::singleShot(20, &window, [this] { panels->Rct_soobDlg->ButtonSoob1->click(); });
    EXPECT_EQ(panels->Dial("Третий?"), "Да");
    EXPECT_EQ(panels->Rct_soobDlg->LabelSoob1->text(), "Третий?");
}

TEST_F(PanelsTest, WaitPanelShowsAndHides)
{
    // Showing the wait panel resets its label to "Подождите" and overwrites the text set here.
    panels->Rct_inf->Lab_inf->setText("Расчёт 1");
    panels->Rct_inf_Pokaz(true);
    EXPECT_TRUE(panels->Rct_inf->isVisible());
    EXPECT_EQ(panels->Rct_inf->Lab_inf->text(), "Подождите");
    panels->Rct_inf_Pokaz(false);
    EXPECT_FALSE(panels->Rct_inf->isVisible());
}

TEST_F(PanelsTest, AnUnexpectedErrorIsShownAndTheWindowRestored)
{
    // guarded catches the EngineError, hides the wait panel, re-enables the areas and shows a
    // critical errorBox with the exception's text. The box is closed so that the second part
    // starts without it.
    panels->guarded([this] {
        panels->FormEnable(false);
        panels->Rct_inf_Pokaz(true);
        throw EngineError("no such table: Razdel");
    });
    EXPECT_TRUE(workingAreasEnabled());
    EXPECT_FALSE(panels->Rct_inf->isVisible());
    auto* box = window.findChild<QMessageBox*>("errorBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "no such table: Razdel");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->close();

    // Under an open copy panel the areas stay disabled until the panel closes.
    std::unique_ptr<QWidget> panel(floatingPanel("Rct_Copy_Menu"));
    // Even after an error, an open Rct_Copy_Menu keeps the areas disabled. Every errorBox is
    // closed afterwards, because more than one may now exist.
    panels->guarded([this] {
        panels->FormEnable(false);
        throw EngineError("disk I/O error");
    });
    EXPECT_FALSE(workingAreasEnabled());
    for (auto* errorBox : window.findChildren<QMessageBox*>("errorBox"))
        errorBox->close();
}

TEST_F(PanelsTest, ABusyScopeUndoesItselfEvenOnAnError)
{
    {
        // While the scope lives, the areas are disabled and the wait panel is shown. Its
        // destructor reverses both, including while an exception propagates.
        const BusyScope busy(*panels);
        EXPECT_FALSE(workingAreasEnabled());
        EXPECT_TRUE(panels->Rct_inf->isVisible());
    }
    EXPECT_TRUE(workingAreasEnabled());
    EXPECT_FALSE(panels->Rct_inf->isVisible());

    EXPECT_THROW(
        {
            const BusyScope busy(*panels);
            throw EngineError("database is locked");
        },
        EngineError);
    EXPECT_TRUE(workingAreasEnabled());
    EXPECT_FALSE(panels->Rct_inf->isVisible());

    // Without the wait panel only the areas are disabled.
    {
        const BusyScope busy(*panels, BusyScope::Wait::None);
        EXPECT_FALSE(workingAreasEnabled());
        EXPECT_FALSE(panels->Rct_inf->isVisible());
    }
    EXPECT_TRUE(workingAreasEnabled());
}

TEST_F(PanelsTest, ABusyScopeLeavesTheAreasToAPanelOpenedMeanwhile)
{
    // If a panel or message is opened inside the scope, the areas stay disabled when the scope
    // ends. They come back only through releaseAreas once that panel has closed.
    for (const char* name : {"Rct_soob", "Rct_NeispolzProd"}) {
        std::unique_ptr<QWidget> panel;
        {
            const BusyScope busy(*panels, BusyScope::Wait::None);
            if (QString(name) == "Rct_soob")
                panels->Rct_SoobPokaz("Количество продуктов и так целое число");
            else
                panel.reset(floatingPanel(name));
        }
        EXPECT_FALSE(workingAreasEnabled()) << name;
        if (panel)
            panel->hide();
        else
            panels->Rct_soob->ButtonSoob->click();
        panels->releaseAreas();
        EXPECT_TRUE(workingAreasEnabled()) << name;
    }
}

TEST_F(PanelsTest, WorkRunsUnderTheWaitPanelShowingItsProgress)
{
    QStringList seen;
    // The work runs with the areas disabled and the label reading "Подождите". Each progress call
    // replaces the label text.
    panels->runWithProgress([&](const calc::RecalculationProgress& progress) {
        EXPECT_FALSE(workingAreasEnabled());
        seen << panels->Rct_inf->Lab_inf->text();
        progress("Завтрак: Каши");
        seen << panels->Rct_inf->Lab_inf->text();
    });
    EXPECT_EQ(seen, (QStringList{"Подождите", "Завтрак: Каши"}));
    EXPECT_FALSE(panels->Rct_inf->isVisible());
    EXPECT_TRUE(workingAreasEnabled());

    // runWithProgress lets the exception propagate, unlike guarded, but still hides the wait panel
    // and re-enables the areas.
    EXPECT_THROW(panels->runWithProgress([](const calc::RecalculationProgress&) { throw EngineError("disk full"); }),
                 EngineError);
    EXPECT_FALSE(panels->Rct_inf->isVisible());
    EXPECT_TRUE(workingAreasEnabled());
}

} // namespace
