/*
 * Tests NameDialog as the form's own Rct_DobBludo panel, driven through its buttons and keys. Each
 * test opens it with a caption, a starting text and a callback that gets the chosen text and
 * returns an empty string to accept or a message to refuse. Accepting hides the dialog and
 * re-enables the window's areas. A refusal appears in Rct_soob while the dialog stays open. An
 * EngineError thrown by the callback closes the dialog and shows an error box. openWithTargets
 * swaps the name field for a combo box until the next plain open.
 */
#include "AppTestSupport.h"
#include "Typing.h"
#include "app/TForm1.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/NameDialog.h"
#include "app/settings/SettingsPage.h"
#include "store/Error.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class NameDialogTest : public ::testing::Test
{
protected:
    // The form is shown because a child widget reports isVisible() only when its parents are
    // shown, and the visibility checks below depend on that.
    NameDialogTest() : form(testDeployment(), work.path()), dialog(form.panels().Rct_DobBludo) { form.show(); }

    bool areasEnabled() const
    {
        // Both areas must be enabled for this to hold, so it turns false as soon as the dialog
        // disables either of them.
        return form.Rct_Osn_menu->isEnabled() && form.Rct_Nastrojki->isEnabled();
    }

    // work is declared before form so that it is constructed first, since the form's initializer
    // reads work.path().
    WorkFolder work;
    TForm1 form;
    NameDialog* dialog;
};

TEST_F(NameDialogTest, IsTheNamedPanelWithItsControls)
{
    EXPECT_EQ(form.findChild<NameDialog*>("Rct_DobBludo"), dialog);
    // Exact pixel size, so any change to the panel's layout dimensions fails here.
    EXPECT_EQ(dialog->size(), QSize(326, 120));
    EXPECT_EQ(dialog->Label6->objectName(), "Label6");
    EXPECT_EQ(dialog->EditDobBlud->objectName(), "EditDobBlud");
    EXPECT_EQ(dialog->EditDobBlud->maxLength(), 255);
    EXPECT_EQ(dialog->Button2->text(), "Отмена");
    EXPECT_EQ(dialog->Button3->text(), "Сохранить");
    EXPECT_TRUE(dialog->Label6->styleSheet().contains("#0061B0", Qt::CaseInsensitive));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(NameDialogTest, SavesTheTypedNameAndReEnablesTheWindow)
{
    QStringList saved;
    // saved collects every call, so comparing it with a one-item list proves the callback ran
    // exactly once.
    dialog->open("Новое название раздела", "Обед", [&](const QString& text) {
        saved << text;
        return QString();
    });
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Label6->text(), "Новое название раздела");
    EXPECT_EQ(dialog->EditDobBlud->text(), "Обед");
    EXPECT_TRUE(dialog->EditDobBlud->isVisible());
    EXPECT_FALSE(dialog->ComboBoxCopyPodR->isVisible());
    EXPECT_FALSE(areasEnabled());

    dialog->EditDobBlud->setText("Ужин");
    dialog->Button3->click();
    // The callback receives the edited text, not the "Обед" the dialog opened with.
    EXPECT_EQ(saved, QStringList{"Ужин"});
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(areasEnabled());
}

TEST_F(NameDialogTest, EnterInTheFieldSaves)
{
    QString saved;
    dialog->open("Добавить блюдо", QString(), [&](const QString& text) {
        saved = text;
        return QString();
    });
    typeText(dialog->EditDobBlud, "Каша");
    // Return in the line edit saves just as Button3 does.
    QTest::keyClick(dialog->EditDobBlud, Qt::Key_Return);
    EXPECT_EQ(saved, "Каша");
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(NameDialogTest, ARefusalIsShownAndTheDialogStaysOpenWithTheText)
{
    // A non-empty return is a refusal, and its text becomes the Rct_soob message.
    dialog->open("Новое название раздела", "Обед", [](const QString&) { return QStringLiteral("Такое название уже есть"); });
    dialog->Button3->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->EditDobBlud->text(), "Обед");
    EXPECT_TRUE(form.panels().panelVisible("Rct_soob"));
    EXPECT_EQ(form.panels().Rct_soob->LabelSoob->text(), "Такое название уже есть");
    // Confirming the message leaves the window disabled while the dialog is open.
    form.panels().Rct_soob->ButtonSoob->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(areasEnabled());
    // Cancel after a refusal closes the dialog and gives the areas back.
    dialog->Button2->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(areasEnabled());
}

TEST_F(NameDialogTest, CancelRunsNothing)
{
    bool ran = false;
    dialog->open("Новый продукт", QString(), [&](const QString&) {
        ran = true;
        return QString();
    });
    dialog->Button2->click();
    // Cancel never calls the callback.
    EXPECT_FALSE(ran);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(NameDialogTest, TargetsReplaceTheNameField)
{
    QString chosen;
    // The combo box starts on the first target, and Save passes its current text rather than the
    // line edit's.
    dialog->openWithTargets("Копировать подраздел в раздел ...", {"Завтрак", "Обед"}, [&](const QString& text) {
        chosen = text;
        return QString();
    });
    EXPECT_FALSE(dialog->EditDobBlud->isVisible());
    EXPECT_TRUE(dialog->ComboBoxCopyPodR->isVisible());
    ASSERT_EQ(dialog->ComboBoxCopyPodR->count(), 2);
    EXPECT_EQ(dialog->ComboBoxCopyPodR->currentText(), "Завтрак");
    dialog->ComboBoxCopyPodR->setCurrentIndex(1);
    dialog->Button3->click();
    EXPECT_EQ(chosen, "Обед");

    // The next plain opening shows the name field again.
    dialog->open("Новое название блюда", "Суп", [](const QString&) { return QString(); });
    EXPECT_TRUE(dialog->EditDobBlud->isVisible());
    EXPECT_FALSE(dialog->ComboBoxCopyPodR->isVisible());
    dialog->Button2->click();
}

TEST_F(NameDialogTest, AnUnexpectedFailureClosesTheDialogAndRestoresTheWindow)
{
    dialog->open("Новое название раздела", "Обед",
                 [](const QString&) -> QString { throw EngineError(QStringLiteral("нет такой таблицы")); });
    dialog->Button3->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(areasEnabled());
    auto* box = form.findChild<QMessageBox*>("errorBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), "нет такой таблицы");
}

} // namespace
