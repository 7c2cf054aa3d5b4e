/*
 * Tests the kinds-and-sections part of the settings page. Each test first writes two kinds and
 * three sections straight into the common base. It then opens the main window on the settings tab
 * and drives the page's grids, edit fields, buttons and menu actions as a user would. Results are
 * checked three ways: the names the two grid models show, the information-panel text that
 * takeMessage reads and dismisses, and the base itself through table existence and
 * store::checkInvariants. form->state().izmenSet marks that the menu structure changed, and every
 * refusal leaves it false. For a delete question, the yes/no reply is queued on Answers before the
 * action that asks it.
 */
#include "AppTestSupport.h"
#include "QuestionAnswer.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/grids/GridModel.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/NameDialog.h"
#include "app/settings/SettingsPage.h"
#include "app/tabs/TabButton.h"
#include "menu/Kinds.h"
#include "menu/MenuStructure.h"
#include "menu/Sections.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "store/Schema.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A common base with two kinds, "Завтрак" (sections "Каши", "Напитки") and "Обед" ("Супы"),
// and the window on its settings page.
class SettingsMenu : public ::testing::Test
{
protected:
    // The inner scope destroys the fixture's own Base before TForm1 opens the same work folder.
    // Section owners are given as kind numbers in the order of addKind: 1 is "Завтрак", 2 is
    // "Обед".
    SettingsMenu()
    {
        {
            store::Base base(testDeployment().password);
            base.pointAt(work.commonBase());
            menu::addKind(base, "Завтрак");
            menu::addKind(base, "Обед");
            menu::addSection(base, 1, "Каши");
            menu::addSection(base, 1, "Напитки");
            menu::addSection(base, 2, "Супы");
            // settleStructure runs after all the additions, so the window opens on a finished
            // structure.
            settleStructure(base);
        }
        form = std::make_unique<TForm1>(testDeployment(), work.path());
        form->show();
        // Clicking the fifth tab's button shows the settings page, which page then points at.
        form->Rct_Tab_5->button()->click();
        page = form->Rct_Nastrojki;
        // Answers is built on the window's panels, so it can answer the question that the delete
        // actions open.
        answers = std::make_unique<Answers>(form->panels());
    }

    QStringList kinds() const { return column(page->razdModel); }
    QStringList sections() const { return column(page->podRazdModel); }
    // Collects column 1 of every row, where the grids keep the names; column 0 is the hidden id
    // column checked below.
    static QStringList column(const GridModel* model)
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names << model->raw(row, 1);
        return names;
    }

    // Both helpers find the row by its name in column 1 and make it the grid's selected row, which
    // the page's menu actions act on.
    void selectKind(const QString& name) { page->SGRazd->selectRow(page->razdModel->findRow(1, name)); }
    void selectSection(const QString& name) { page->SGPodRazd->selectRow(page->podRazdModel->findRow(1, name)); }

    // The message of the information panel, confirmed; "" when none is shown.
    QString takeMessage()
    {
        // Without a visible panel the result is empty. Otherwise its text is read and ButtonSoob
        // is clicked, so the next action starts with no message open.
        if (!form->panels().panelVisible("Rct_soob"))
            return QString();
        const QString text = form->panels().Rct_soob->LabelSoob->text();
        form->panels().Rct_soob->ButtonSoob->click();
        return text;
    }

    // Returns one text for each broken rule of the base; an empty list means every check passed.
    // The tests join it with "; " only for the failure output, which gtest evaluates only when the
    // expectation fails.
    QStringList brokenRules() { return store::checkInvariants(form->base()); }

    WorkFolder work;
    std::unique_ptr<TForm1> form;
    SettingsPage* page = nullptr;
    std::unique_ptr<Answers> answers;
};

TEST_F(SettingsMenu, OpeningThePageShowsTheKindsAndTheFirstKindsSections)
{
    // On opening, the first kind is current, so its two sections fill the second grid.
    EXPECT_EQ(kinds(), (QStringList{"Завтрак", "Обед"}));
    EXPECT_EQ(sections(), (QStringList{"Каши", "Напитки"}));
    EXPECT_TRUE(page->SGRazd->isColumnHidden(0));
    // The name column is widened to at least 210 pixels.
    EXPECT_GE(page->SGRazd->columnWidth(1), 210);
    // Selecting another kind reloads the sections grid with that kind's single section.
    selectKind("Обед");
    EXPECT_EQ(sections(), QStringList{"Супы"});
}

TEST_F(SettingsMenu, AddingAKindRefusesBadNamesAndKeepsTheText)
{
    // Each refused name is paired with the exact message expected. The cases are empty,
    // punctuation, the letter "Ё", 31 letters against a 30-letter limit, an exact duplicate, and a
    // duplicate that differs only in letter case.
    const struct
    {
        QString name;
        QString message;
    } refusals[] = {
        {"", "Название не может быть пустым"},
        {"Обед!", "Имя раздела может содержать только буквы, цифры, знак пробела и тере"},
        {"Ёлка", "Имя раздела может содержать только буквы, цифры, знак пробела и тере"},
        {QString(31, QChar(u'я')), "Длина имени раздела не может бльше 30 символов"},
        {"Обед", "Такое название уже есть"},
        {"обед", "Такое название уже есть"},
    };
    for (const auto& refusal : refusals) {
        page->EditRazdDob->setText(refusal.name);
        page->Button8->click();
        // The name is streamed so a failure shows which case broke.
        EXPECT_EQ(takeMessage(), refusal.message) << refusal.name.toStdString();
        // A refused name stays in the field for the user to correct.
        EXPECT_EQ(page->EditRazdDob->text(), refusal.name);
    }
    EXPECT_EQ(kinds(), (QStringList{"Завтрак", "Обед"}));
    // None of the six refusals marks the structure as changed.
    EXPECT_FALSE(form->state().izmenSet);

    // Digits, a space and a hyphen are accepted in a kind name.
    page->EditRazdDob->setText("Полдник 1-4");
    page->Button8->click();
    EXPECT_EQ(takeMessage(), "");
    EXPECT_EQ(kinds(), (QStringList{"Завтрак", "Обед", "Полдник 1-4"}));
    // Only an accepted name clears the field.
    EXPECT_TRUE(page->EditRazdDob->text().isEmpty());
    EXPECT_TRUE(form->state().izmenSet);
    // The signatures combo box gains an entry for the new kind: 2 + 1 = 3.
    EXPECT_EQ(page->ComboBoxPodpisi->count(), 3);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, RenamingAKindGoesThroughTheNameDialog)
{
    selectKind("Обед");
    // MenuItem8 opens the shared name dialog, prefilled with the selected kind's name.
    page->MenuItem8->trigger();
    NameDialog* dialog = form->panels().Rct_DobBludo;
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Label6->text(), "Новое название раздела");
    EXPECT_EQ(dialog->EditDobBlud->text(), "Обед");

    // The own name is taken too; the dialog stays open with the text.
    dialog->Button3->click();
    // Unlike the grid's own refusals, a refusal here keeps the name dialog open.
    EXPECT_EQ(takeMessage(), "Такое название уже есть");
    EXPECT_TRUE(dialog->isVisible());

    dialog->EditDobBlud->setText("Обед школьный");
    dialog->Button3->click();
    EXPECT_EQ(takeMessage(), "");
    // An accepted name closes the dialog and renames the row in place, keeping its position.
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(kinds(), (QStringList{"Завтрак", "Обед школьный"}));
    EXPECT_TRUE(form->state().izmenSet);
    // The kind's section table is named from the kind name, so renaming moves it: the table under
    // the new name exists and the old one is gone.
    EXPECT_TRUE(store::tableExists(form->base(), store::sectionTable("Обед школьный")));
    EXPECT_FALSE(store::tableExists(form->base(), store::sectionTable("Обед")));
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, CopyingAKindCopiesItsSections)
{
    selectKind("Завтрак");
    // MenuItem10 copies the selected kind under the name typed into the same dialog.
    page->MenuItem10->trigger();
    NameDialog* dialog = form->panels().Rct_DobBludo;
    EXPECT_EQ(dialog->Label6->text(), "Копировать раздел под именем ...");
    dialog->EditDobBlud->setText("Завтрак 2");
    dialog->Button3->click();
    EXPECT_FALSE(dialog->isVisible());
    // The copy is appended after the existing kinds.
    EXPECT_EQ(kinds(), (QStringList{"Завтрак", "Обед", "Завтрак 2"}));
    selectKind("Завтрак 2");
    // The copy carries the same section names as its source.
    EXPECT_EQ(sections(), (QStringList{"Каши", "Напитки"}));
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, DeletingAKindAsksFirst)
{
    selectKind("Обед");
    // The first question is answered "No".
    answers->next(false);
    page->MenuItem1->trigger();
    // last() gives the text of the question asked, with the kind name after a line break.
    EXPECT_EQ(answers->last(), "Удалить вид меню \nОбед?");
    EXPECT_EQ(kinds(), (QStringList{"Завтрак", "Обед"}));
    // A declined delete leaves both the list and the change flag untouched.
    EXPECT_FALSE(form->state().izmenSet);

    // The kind is selected again before the second attempt, which is answered "Yes".
    selectKind("Обед");
    answers->next(true);
    page->MenuItem1->trigger();
    EXPECT_EQ(kinds(), QStringList{"Завтрак"});
    // After the delete, the sections grid shows the remaining kind's sections.
    EXPECT_EQ(sections(), (QStringList{"Каши", "Напитки"}));
    EXPECT_TRUE(form->state().izmenSet);
    // The deleted kind's section table is dropped from the base.
    EXPECT_FALSE(store::tableExists(form->base(), store::sectionTable("Обед")));
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, DeletingTheLastKindHidesTheSignaturesAndEmptiesTheSections)
{
    // Deletes both kinds in turn, answering yes to each.
    for (const QString& name : {QStringLiteral("Завтрак"), QStringLiteral("Обед")}) {
        selectKind(name);
        answers->next(true);
        page->MenuItem1->trigger();
    }
    EXPECT_TRUE(kinds().isEmpty());
    EXPECT_TRUE(sections().isEmpty());
    // With no kinds left, the signatures group is hidden.
    EXPECT_FALSE(page->GroupBoxPodpisi->isVisible());

    page->EditPodRazdDob->setText("Каши");
    // Button7 adds a section. With no kind to hold it, the page refuses and keeps the typed name.
    page->Button7->click();
    EXPECT_EQ(takeMessage(), "Добавьте хотя бы один вид меню");
    EXPECT_EQ(page->EditPodRazdDob->text(), "Каши");

    page->EditRazdDob->setText("Ужин");
    // Adding a kind again brings the signatures group back.
    page->Button8->click();
    EXPECT_TRUE(page->GroupBoxPodpisi->isVisible());
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, AddingASectionToTheSelectedKind)
{
    selectKind("Обед");
    // The same refusal table is used for sections. Here an underscore is refused, 31 Latin letters
    // exceed the limit, and the duplicate is checked within the selected kind only.
    const struct
    {
        QString name;
        QString message;
    } refusals[] = {
        {"", "Название не может быть пустым"},
        {"Супы", "Такое название уже есть"},
        {"Супы_2", "Имя подраздела может содержать только буквы, цифры, знак пробела и тере"},
        {QString(31, QChar(u'a')), "Длина имени подраздела не может бльше 30 символов"},
    };
    for (const auto& refusal : refusals) {
        page->EditPodRazdDob->setText(refusal.name);
        page->Button7->click();
        EXPECT_EQ(takeMessage(), refusal.message) << refusal.name.toStdString();
        EXPECT_EQ(page->EditPodRazdDob->text(), refusal.name);
    }
    EXPECT_FALSE(form->state().izmenSet);

    // A name another kind uses is free here.
    page->EditPodRazdDob->setText("Каши");
    page->Button7->click();
    EXPECT_EQ(takeMessage(), "");
    // New sections are appended after the kind's existing ones.
    EXPECT_EQ(sections(), (QStringList{"Супы", "Каши"}));
    EXPECT_TRUE(page->EditPodRazdDob->text().isEmpty());
    EXPECT_TRUE(form->state().izmenSet);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, RenamingASection)
{
    selectSection("Напитки");
    // MenuItem9 renames the selected section through the name dialog, prefilled with its current
    // name.
    page->MenuItem9->trigger();
    NameDialog* dialog = form->panels().Rct_DobBludo;
    EXPECT_EQ(dialog->Label6->text(), "Новое название подраздела");
    EXPECT_EQ(dialog->EditDobBlud->text(), "Напитки");
    // "Каши" already belongs to the same kind, so it is refused.
    dialog->EditDobBlud->setText("Каши");
    dialog->Button3->click();
    EXPECT_EQ(takeMessage(), "Такое название уже есть");
    dialog->EditDobBlud->setText("Горячие напитки");
    dialog->Button3->click();
    EXPECT_FALSE(dialog->isVisible());
    // The renamed section keeps its position as the second row.
    EXPECT_EQ(sections(), (QStringList{"Каши", "Горячие напитки"}));
    EXPECT_TRUE(form->state().izmenSet);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, CopyingASectionIntoAnotherKind)
{
    selectSection("Каши");
    // MenuItem11 copies the selected section. The dialog's combo box lists both kinds and starts
    // on the section's own kind.
    page->MenuItem11->trigger();
    NameDialog* dialog = form->panels().Rct_DobBludo;
    EXPECT_EQ(dialog->Label6->text(), "Копировать подраздел в раздел ...");
    ASSERT_EQ(dialog->ComboBoxCopyPodR->count(), 2);
    EXPECT_EQ(dialog->ComboBoxCopyPodR->currentText(), "Завтрак");

    // Its own kind already has it.
    dialog->Button3->click();
    // Copying into its own kind is refused as a duplicate, and the dialog stays open.
    EXPECT_EQ(takeMessage(), "Такое название уже есть");
    EXPECT_TRUE(dialog->isVisible());

    // Choosing the other kind as target makes the copy succeed.
    dialog->ComboBoxCopyPodR->setCurrentText("Обед");
    dialog->Button3->click();
    EXPECT_FALSE(dialog->isVisible());
    // The list now shows the target kind.
    EXPECT_EQ(page->razdModel->raw(page->SGRazd->currentIndex().row(), 1), "Обед");
    EXPECT_EQ(sections(), (QStringList{"Супы", "Каши"}));
    selectKind("Завтрак");
    // The source kind still holds its sections, so the section was copied, not moved.
    EXPECT_EQ(sections(), (QStringList{"Каши", "Напитки"}));
    EXPECT_TRUE(form->state().izmenSet);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, DeletingASection)
{
    selectSection("Каши");
    answers->next(true);
    // MenuItem2 deletes the selected section after a question answered yes.
    page->MenuItem2->trigger();
    EXPECT_EQ(answers->last(), "Удалить раздел меню \nКаши?");
    EXPECT_EQ(sections(), QStringList{"Напитки"});
    EXPECT_TRUE(form->state().izmenSet);
    // The dish table named by the kind and section is dropped with the section.
    EXPECT_FALSE(store::tableExists(form->base(), store::dishTable("Завтрак", "Каши")));
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

TEST_F(SettingsMenu, TheMenusDoNothingWithoutASelectedRow)
{
    // Clears the sections grid's selection, then triggers rename, copy and delete with no row
    // selected.
    page->SGPodRazd->clearSelection();
    page->MenuItem9->trigger();
    page->MenuItem11->trigger();
    page->MenuItem2->trigger();
    EXPECT_FALSE(form->panels().Rct_DobBludo->isVisible());
    // Neither the name dialog nor the question panel "Rct_soobDlg" opens, and the sections stay as
    // they were.
    EXPECT_FALSE(form->panels().panelVisible("Rct_soobDlg"));
    EXPECT_EQ(sections(), (QStringList{"Каши", "Напитки"}));
}

TEST_F(SettingsMenu, ReturningToTheCanteenAfterAChangeShowsTheNewKind)
{
    // Adding a kind and a section sets the change flag.
    page->EditRazdDob->setText("Ужин");
    page->Button8->click();
    selectKind("Ужин");
    page->EditPodRazdDob->setText("Горячее");
    page->Button7->click();
    // Going back to the canteen tab clears the flag.
    form->Rct_Tab_1->button()->click();
    EXPECT_FALSE(form->state().izmenSet);
    // After returning, the canteen page's kind selector offers the new kind; findText gives -1 for
    // a missing entry.
    EXPECT_GE(form->Rct_stolovaya->ComboBoxRazdel->findText("Ужин"), 0);
    EXPECT_TRUE(brokenRules().isEmpty()) << brokenRules().join("; ").toStdString();
}

} // namespace
