/*
 * Tests for the main window's panels: the information message, the yes/no question, the wait panel
 * and the error guard. A fixture builds and shows a TForm1 over a fresh WorkFolder, and its
 * helpers check centring and whether the three working areas are enabled. Each test calls the form
 * (Rct_SoobPokaz, Dial, Rct_inf_Pokaz, guarded) and then clicks the panel's buttons. It checks
 * that the areas are disabled while a panel is up and enabled again afterwards, unless a floating
 * panel with one of the watched object names is still visible.
 */
#include "AppTestSupport.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/WaitPanel.h"
#include "app/settings/SettingsPage.h"
#include "store/Error.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

class TForm1Panels : public ::testing::Test
{
protected:
    // work is declared before form, so it is constructed first and its path exists when the form
    // opens its base. The form is shown so that isVisible checks reflect real visibility.
    TForm1Panels() : form(testDeployment(), work.path()) { form.show(); }

    // Centred to the pixel: odd differences of size round either way.
    bool centred(const QWidget* panel) const
    {
        // geometry() is in parent coordinates and rect() starts at 0,0, so the two centres share a
        // frame when the panel's parent is the form.
        return (panel->geometry().center() - form.rect().center()).manhattanLength() <= 1;
    }

    bool workingAreasEnabled() const
    {
        // True only when all three areas are enabled; a single disabled area counts the form as
        // blocked.
        return form.Rct_Osn_menu->isEnabled() && form.Rct_stolovaya->isEnabled() &&
               form.Rct_Nastrojki->isEnabled();
    }

    // A stand-in for a floating panel another part owns.
    QWidget* floatingPanel(const QString& name)
    {
        // Parented to the form, so the form deletes it if the test does not. The tests rely on the
        // form reacting to a visible child with this object name.
        auto* panel = new QWidget(&form);
        panel->setObjectName(name);
        panel->show();
        return panel;
    }

    WorkFolder work;
    TForm1 form;
};

// Two panels built the same way must show the same 20 captions in the same order, so the draw has
// to be reproducible per panel, and every caption must come from InfoPanel::captions().
TEST(InfoPanel, CaptionSequenceIsTheSameForEveryFreshPanel)
{
    // The panels are widgets, so the application object has to exist before they are created.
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

// Fixes the pixel sizes and texts the panels are built with; a layout change that alters them
// fails here.
TEST_F(TForm1Panels, PanelsHaveTheirSizesAndTitles)
{
    EXPECT_EQ(form.Rct_soob->size(), QSize(260, 148));
    EXPECT_EQ(form.Rct_soob->titleLabel()->text(), "Информация");
    EXPECT_EQ(form.Rct_soobDlg->size(), QSize(297, 148));
    EXPECT_EQ(form.Rct_soobDlg->titleLabel()->text(), "Внимание!");
    EXPECT_EQ(form.Rct_inf->size(), QSize(280, 119));
    EXPECT_EQ(form.Rct_soobDlg->ButtonSoob1->text(), "Да");
    EXPECT_EQ(form.Rct_soobDlg->ButtonSoob2->text(), "Нет");
}

TEST_F(TForm1Panels, MessageShowsCentredDisablesAndIsDismissed)
{
    form.Rct_SoobPokaz("первая строка\nвторая строка");
    EXPECT_TRUE(form.Rct_soob->isVisible());
    EXPECT_EQ(form.Rct_soob->LabelSoob->text(), "первая строка\nвторая строка");
    EXPECT_TRUE(centred(form.Rct_soob));
    EXPECT_FALSE(workingAreasEnabled());
    // Resizing while the panel is up checks that it re-centres on resize, not only when it is
    // first shown.
    form.resize(1300, 900);
    EXPECT_TRUE(centred(form.Rct_soob));

    // One click both hides the panel and re-enables the areas, because no floating panel is open
    // here.
    form.Rct_soob->ButtonSoob->click();
    EXPECT_FALSE(form.Rct_soob->isVisible());
    EXPECT_TRUE(workingAreasEnabled());
}

TEST_F(TForm1Panels, DismissedMessageKeepsTheAreasDisabledUnderAnOpenPanel)
{
    // While a panel with one of these names is visible, dismissing the message must leave the
    // areas disabled. Hiding it and showing a second message shows that the check looks at
    // visibility, not at mere existence.
    for (const char* name : {"Rct_Copy_Menu", "Rct_DobBludo", "Rct_NeispolzProd"}) {
        QWidget* panel = floatingPanel(name);
        form.Rct_SoobPokaz("Такое название уже есть");
        form.Rct_soob->ButtonSoob->click();
        EXPECT_FALSE(workingAreasEnabled()) << name;
        panel->hide();
        form.Rct_SoobPokaz("Такое название уже есть");
        form.Rct_soob->ButtonSoob->click();
        EXPECT_TRUE(workingAreasEnabled()) << name;
        delete panel;
    }
}

TEST_F(TForm1Panels, DialAnswersWithThePressedButton)
{
    struct Case
    {
        QPushButton* button;
        QString answer;
    };
    for (const Case& c :
         {Case{form.Rct_soobDlg->ButtonSoob1, "Да"}, Case{form.Rct_soobDlg->ButtonSoob2, "Нет"}}) {
        bool disabledWhileAsking = false;
        // Dial does not return until it is answered, so the click is queued on the event loop
        // before the call. The lambda also records whether the areas were disabled and the dialog
        // visible at that moment.
        QTimer::singleShot(50, &form, [&] {
            disabledWhileAsking = !workingAreasEnabled() && form.Rct_soobDlg->isVisible();
            c.button->click();
        });
        EXPECT_EQ(form.Dial("Удалить?"), c.answer);
        EXPECT_TRUE(disabledWhileAsking);
        EXPECT_EQ(form.Rct_soobDlg->LabelSoob1->text(), "Удалить?");
        EXPECT_FALSE(form.Rct_soobDlg->isVisible());
        EXPECT_TRUE(workingAreasEnabled());
    }
}

TEST_F(TForm1Panels, DialKeepsTheAreasDisabledUnderAnOpenPanel)
{
    for (const char* name : {"Rct_NeispolzProd", "Rct_Copy_Menu"}) {
        std::unique_ptr<QWidget> panel(floatingPanel(name));
        // The click is queued because Dial waits. Afterwards the areas stay disabled under the
        // visible panel, and FormEnable(true) restores them so one case does not carry over into
        // the next.
        QTimer::singleShot(20, &form, [this] { form.Rct_soobDlg->ButtonSoob1->click(); });
        EXPECT_EQ(form.Dial("Продолжить?"), "Да");
        EXPECT_FALSE(workingAreasEnabled()) << name;
        form.FormEnable(true);
    }
}

TEST_F(TForm1Panels, ClosingTheWindowAnswersAWaitingQuestionNo)
{
    // Closing the window while Dial waits must end the wait with the answer "Нет".
    QTimer::singleShot(20, &form, [this] { form.close(); });
    EXPECT_EQ(form.Dial("Выйти?"), "Нет");
    EXPECT_FALSE(form.isVisible());
    // A question asked afterwards does not wait on a closed window.
    EXPECT_EQ(form.Dial("Ещё?"), "Нет");
}

TEST_F(TForm1Panels, WaitPanelShowsAndHides)
{
    // Preset to another text to show that Rct_inf_Pokaz(true) resets the label to "Подождите".
    form.Rct_inf->Lab_inf->setText("Расчёт 1");
    form.Rct_inf_Pokaz(true);
    EXPECT_TRUE(form.Rct_inf->isVisible());
    EXPECT_EQ(form.Rct_inf->Lab_inf->text(), "Подождите");
    form.Rct_inf_Pokaz(false);
    EXPECT_FALSE(form.Rct_inf->isVisible());
}

TEST_F(TForm1Panels, AnUnexpectedErrorIsShownAndTheWindowRestored)
{
    // guarded catches the EngineError thrown inside the lambda. It then re-enables the areas,
    // hides the wait panel and shows the error text in a critical QMessageBox named errorBox.
    form.guarded([this] {
        form.FormEnable(false);
        form.Rct_inf_Pokaz(true);
        throw EngineError("no such table: Razdel");
    });
    EXPECT_TRUE(workingAreasEnabled());
    EXPECT_FALSE(form.Rct_inf->isVisible());
    auto* box = form.findChild<QMessageBox*>("errorBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "no such table: Razdel");
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->close();

    // Under an open copy panel the areas stay disabled until the panel closes.
    std::unique_ptr<QWidget> panel(floatingPanel("Rct_Copy_Menu"));
    form.guarded([this] {
        form.FormEnable(false);
        throw EngineError("disk I/O error");
    });
    // With the copy panel visible, guarded leaves the areas disabled.
    EXPECT_FALSE(workingAreasEnabled());
    // More than one errorBox may exist by now, so every one found by that name is closed.
    for (auto* errorBox : form.findChildren<QMessageBox*>("errorBox"))
        errorBox->close();
}

} // namespace
