/*
 * Tests the dish-base area of the canteen page on the demo breakfast porridges: four dishes in
 * "Завтрак"/"Каши". The fixture opens the window and shows the dish base. dishes is the dish list
 * model, with the id in column 0, the choice tick in column 1 and the name in column 2. The gram
 * model lists products by name in column 1, one portion of the current dish in column 3, and the
 * amounts for the portions in columns 4 and 5. Two standalone tests cover list sizing across
 * sections and a recalculation left pending in the base.
 */
#include "CanteenFixture.h"
#include "QuestionAnswer.h"
#include "app/panels/DialogPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/NameDialog.h"
#include "app/panels/WaitPanel.h"
#include "calc/DishCalc.h"
#include "dishes/DishList.h"
#include "dishes/Selection.h"
#include "settings/SettingRows.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "store/Schema.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kind = QStringLiteral("Завтрак");
const QString section = QStringLiteral("Каши");

// The breakfast porridges of the demo canteen on the dish-base tab.
class TForm1Dishes : public ::testing::Test
{
protected:
    // Members start in declaration order, so the demo folder exists before the window opens on it.
    // area and dishes point into that window.
    TForm1Dishes() : form(openForm(work)), area(form->Rct_stolovaya->Rct_Basa_blud), dishes(form->canteenController().bludModel())
    {
        showDishBase(*form);
    }

    // The weight grid's row of a product.
    int productRow(const QString& product) const { return form->canteenController().gramModel()->findRow(1, product); }

    DemoFolder work;
    std::unique_ptr<TForm1> form;
    DishBaseArea* area;
    GridModel* dishes;
};

TEST_F(TForm1Dishes, ShowsTheFirstDishOfTheSection)
{
    // The first of the four dishes becomes current. Its portions ("120") and other attributes fill
    // the edit fields.
    ASSERT_EQ(dishes->rowCount(), 4);
    EXPECT_EQ(area->LabelBludNam->text(), "Каша манная молочная");
    EXPECT_EQ(form->canteenController().currentDishId(), dishes->raw(0, 0));
    EXPECT_EQ(area->Edit2->text(), "120");
    EXPECT_EQ(area->Edit6->text(), "6,10");
    EXPECT_EQ(area->Edit1->text(), "235");
    EXPECT_TRUE(area->Rct_Gram->isVisible());
    // The one-portion column is named after the current dish's id, so it changes with the shown
    // dish.
    EXPECT_EQ(form->canteenController().gramModel()->rows().columns.at(3), store::onePortionColumn(form->canteenController().currentDishId()));
    EXPECT_EQ(form->canteenController().gramModel()->raw(productRow("Крупа манная"), 3), "0,03");
    EXPECT_FALSE(area->SGBludSpis->isColumnHidden(1)) << "the check-box cell";
    // Column 6 of the dish list stays hidden.
    EXPECT_TRUE(area->SGBludSpis->isColumnHidden(6));
}

TEST_F(TForm1Dishes, TickingADishUpdatesTheWeightTotalsAndTheDaysCost)
{
    const QString costBefore = area->Label79->text();
    ASSERT_EQ(dishes->raw(1, 2), "Каша овсяная молочная");
    // Ticking the second dish through the check-state role is the same path the check-box cell
    // takes.
    dishes->setData(dishes->index(1, 1), Qt::Checked, Qt::CheckStateRole);

    const auto base = work.open();
    // The tick is stored as "1" in the dish table's "Выбор" column.
    EXPECT_EQ(store::SchitDan(*base, "Выбор", store::dishTable(kind, section), dishes->raw(1, 0), 0), "1");
    // The day's cost label is calc::Itogo over the price column with " руб." appended.
    EXPECT_EQ(area->Label79->text(),
              calc::Itogo(*base, store::dishTable(kind, section), "Цена 1 п", 1, 2) + " руб.");
    EXPECT_NE(area->Label79->text(), costBefore);
    // The ticked dish becomes the current one.
    EXPECT_EQ(form->canteenController().currentDishId(), dishes->raw(1, 0));
    // 120 portions of 0,035 of oat flakes are now needed.
    EXPECT_EQ(form->canteenController().gramModel()->raw(productRow("Крупа овсяная (хлопья)"), 5), "4,2");

    // Unticking returns the product total to "0" and the cost to its earlier text.
    dishes->setData(dishes->index(1, 1), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_EQ(form->canteenController().gramModel()->raw(productRow("Крупа овсяная (хлопья)"), 5), "0");
    EXPECT_EQ(area->Label79->text(), costBefore);
}

TEST_F(TForm1Dishes, ChoosingAndUnchoosingAllDishes)
{
    // MenuItem16 ticks all four dishes and MenuItem15 clears them. With none chosen, the cost is
    // "0,00 руб." and semolina's total is 0.
    area->MenuItem16->trigger();
    EXPECT_EQ(columnTexts(dishes, 1), QStringList(4, "1"));
    area->MenuItem15->trigger();
    EXPECT_EQ(columnTexts(dishes, 1), QStringList(4, "0"));
    EXPECT_EQ(area->Label79->text(), "0,00 руб.");
    EXPECT_EQ(form->canteenController().gramModel()->raw(productRow("Крупа манная"), 5), "0");
}

TEST_F(TForm1Dishes, SearchMarksRegardlessOfLetterCase)
{
    // Upper-case search text still marks "манная", and a marked row also gets a background colour.
    area->EditPoisk->setText("МАННАЯ");
    EXPECT_TRUE(dishes->isMarked(0));
    EXPECT_TRUE(dishes->data(dishes->index(0, 2), Qt::BackgroundRole).isValid());
    for (int row = 1; row < dishes->rowCount(); ++row)
        EXPECT_FALSE(dishes->isMarked(row)) << row;
    // "каша" occurs in all four names, so every row is marked. Clearing the search removes the
    // marks.
    area->EditPoisk->setText("каша");
    for (int row = 0; row < dishes->rowCount(); ++row)
        EXPECT_TRUE(dishes->isMarked(row)) << row;
    area->EditPoisk->clear();
    EXPECT_FALSE(dishes->isMarked(0));
}

TEST_F(TForm1Dishes, AttributeFieldsStoreWhatIsTyped)
{
    const QString id = form->canteenController().currentDishId();
    area->Edit2->setText("60");
    // setText does not emit textEdited, so the test emits it to run the handler a user's typing
    // would run.
    emit area->Edit2->textEdited("60");
    area->Edit3->clear();
    emit area->Edit3->textEdited("");
    const auto base = work.open();
    const QString table = store::dishTable(kind, section);
    EXPECT_EQ(store::SchitDan(*base, "Порций", table, id, 0), "60");
    // An emptied field is stored as a single space.
    EXPECT_EQ(store::SchitDan(*base, "Выход", table, id, 0), " ");
    // The first porridge is chosen: its semolina for 60 portions is the section's total.
    EXPECT_EQ(form->canteenController().gramModel()->raw(productRow("Крупа манная"), 4), "1,8");
    EXPECT_EQ(form->canteenController().gramModel()->raw(productRow("Крупа манная"), 5), "1,8");
}

TEST_F(TForm1Dishes, AddRenameAndDeleteThroughTheNameDialogAndTheQuestion)
{
    NameDialog* dialog = form->panels().Rct_DobBludo;
    // MenuItem6 opens the name dialog to add a dish. The new dish is appended as row 4.
    area->MenuItem6->trigger();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Label6->text(), "Добавить блюдо");
    dialog->EditDobBlud->setText("Каша кукурузная");
    dialog->Button3->click();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_EQ(dishes->rowCount(), 5);
    EXPECT_EQ(dishes->raw(4, 2), "Каша кукурузная");
    const QString id = dishes->raw(4, 0);

    area->MenuItem6->trigger();
    dialog->EditDobBlud->setText("Каша кукурузная");
    // A duplicate name keeps the dialog open and shows a message. The message is confirmed and
    // Button2 closes the dialog.
    dialog->Button3->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(form->panels().Rct_soob->LabelSoob->text(), "Такое название уже есть");
    form->panels().Rct_soob->ButtonSoob->click();
    dialog->Button2->click();

    // A cell click on row 4 makes the new dish current, so MenuItem4 renames it. The dialog comes
    // prefilled, and both the row and the title label change.
    form->canteenController().SGBludSpisCellClick(4);
    area->MenuItem4->trigger();
    EXPECT_EQ(dialog->Label6->text(), "Новое название блюда");
    EXPECT_EQ(dialog->EditDobBlud->text(), "Каша кукурузная");
    dialog->EditDobBlud->setText("Каша кукурузная с тыквой");
    dialog->Button3->click();
    EXPECT_EQ(dishes->raw(4, 2), "Каша кукурузная с тыквой");
    EXPECT_EQ(area->LabelBludNam->text(), "Каша кукурузная с тыквой");

    Answers answers(form->panels());
    answers.next(true);
    // MenuItem5 asks once and, when answered yes, deletes the dish. The first dish becomes
    // current.
    area->MenuItem5->trigger();
    EXPECT_EQ(answers.asked, QStringList{"Удалить блюдо \nКаша кукурузная с тыквой?"});
    EXPECT_EQ(dishes->rowCount(), 4);
    EXPECT_EQ(form->canteenController().currentDishId(), dishes->raw(0, 0));
    const auto base = work.open();
    // The deleted dish's one-portion column is removed from the weight table, and the base passes
    // every invariant check.
    EXPECT_FALSE(store::columnNames(*base, store::weightTable(kind, section)).contains(store::onePortionColumn(id)));
    EXPECT_TRUE(store::checkInvariants(*base).isEmpty());
}

TEST_F(TForm1Dishes, DraggingRowZeroOntoRowThreeExchangesThoseTwo)
{
    const QStringList names = columnTexts(dishes, 2);
    const QStringList ids = columnTexts(dishes, 0);
    const QStringList choices = columnTexts(dishes, 1);
    // Positions are in pixels with 23-pixel rows. y = 5 falls in row 0 and 3 × 23 + 5 = 74 in row
    // 3.
    form->canteenController().SGBludSpisMouseDown(5, Qt::LeftButton);
    form->canteenController().SGBludSpisMouseMove(3 * 23 + 5);
    // While dragging, a hint panel shows the dragged dish's name.
    EXPECT_TRUE(area->Rct_podsk_blud->isVisible());
    EXPECT_EQ(area->Label35->text(), names[0]);
    form->canteenController().SGBludSpisMouseUp(3 * 23 + 5);

    EXPECT_FALSE(area->Rct_podsk_blud->isVisible());
    // The release swaps the names and ticks of rows 0 and 3, while the ids stay in row order.
    EXPECT_EQ(columnTexts(dishes, 0), ids) << "ids keep their rows";
    EXPECT_EQ(columnTexts(dishes, 2), (QStringList{names[3], names[1], names[2], names[0]}));
    EXPECT_EQ(columnTexts(dishes, 1), (QStringList{choices[3], choices[1], choices[2], choices[0]}));
    // The dragged semolina porridge is shown at its new row with its weights.
    EXPECT_EQ(form->canteenController().currentDishId(), ids[3]);
    EXPECT_EQ(form->canteenController().gramModel()->raw(productRow("Крупа манная"), 3), "0,03");

    // A release on the starting row or below the rows changes nothing.
    for (double release : {3 * 23 + 5.0, 40 * 23.0}) {
        form->canteenController().SGBludSpisMouseDown(3 * 23 + 5, Qt::LeftButton);
        form->canteenController().SGBludSpisMouseUp(release);
        EXPECT_EQ(columnTexts(dishes, 2), (QStringList{names[3], names[1], names[2], names[0]}));
        EXPECT_FALSE(form->state().mov);
    }
}

TEST(TForm1DishList, TenThenThreeDishesShowExactlyThreeBoxes)
{
    WorkFolder work;
    work.addKinds({"Обед"});
    work.addSection("Обед", "Большой");
    work.addSection("Обед", "Малый");
    {
        store::Base base(testDeployment().password);
        base.pointAt(work.commonBase());
        // The first section gets ten dishes and the second three, with only "Малое 2" ticked.
        for (int n = 1; n <= 10; ++n)
            dishes::addDish(base, "Обед", "Большой", QStringLiteral("Блюдо %1").arg(n));
        for (int n = 1; n <= 3; ++n)
            dishes::addDish(base, "Обед", "Малый", QStringLiteral("Малое %1").arg(n));
        const QString second = store::ShitId(base, store::dishTable("Обед", "Малый"), "Название", "Малое 2");
        dishes::Mas_chbx_Change(base, "Обед", "Малый", second, true);
    }
    auto form = openForm(work);
    showDishBase(*form);
    GridModel* model = form->canteenController().bludModel();
    EXPECT_EQ(model->rowCount(), 10);
    // Switching to the smaller section leaves exactly three rows, with the tick on the second.
    form->Rct_stolovaya->ComboBoxPodRazdel->setCurrentText("Малый");
    ASSERT_EQ(model->rowCount(), 3);
    QList<int> states;
    for (int row = 0; row < model->rowCount(); ++row)
        states << model->data(model->index(row, 1), Qt::CheckStateRole).toInt();
    EXPECT_EQ(states, (QList<int>{Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    // Label78 shows the row count of the shown section.
    EXPECT_EQ(form->Rct_stolovaya->Rct_Basa_blud->Label78->text(), "3");
}

TEST(TForm1Pending, APendingBaseIsRecalculatedOnceAfterOpening)
{
    DemoFolder work;
    const QString table = store::dishTable(kind, section);
    QString id;
    {
        const auto base = work.open();
        id = store::ShitId(*base, table, "Название", "Каша манная молочная");
        store::ZapisDan(*base, table, "Цена 1 п", "999", id);
        // The base is left with a 999 price and the pending-recalculation flag set before the
        // window opens.
        settings::writeSetting(*base, settings::set1::recalculationPending, "1");
    }
    auto form = openForm(work);
    // The page is disabled while the pending recalculation runs.
    EXPECT_FALSE(form->Rct_stolovaya->isEnabled());
    // Polls set_1 row 1, where the pending flag was written, for up to 40 × 100 ms until it reads
    // "0".
    for (int i = 0; i < 40 && work.setting(1, "set_1") != "0"; ++i)
        QTest::qWait(100);
    EXPECT_EQ(work.setting(1, "set_1"), "0");
    // When done, the page is enabled again, the information panel is hidden, and the price is
    // recalculated.
    EXPECT_TRUE(form->Rct_stolovaya->isEnabled());
    EXPECT_FALSE(form->panels().Rct_inf->isVisible());
    const auto base = work.open();
    EXPECT_NE(store::SchitDan(*base, "Цена 1 п", table, id, 0), "999");
}

} // namespace
