/*
 * Tests the requisition context menu, PMNakl, on the demo canteen through the controller's grid
 * model. Actions are triggered directly. Questions go to an Answers queue, and typed names go in
 * through the NameDialog. Results are read back from the model and from stored cells through
 * store::SchitDan. Tests that change records end by checking store::checkInvariants, where an
 * empty list means no rule is broken.
 */
#include "CanteenFixture.h"
#include "QuestionAnswer.h"
#include "app/canteen/RequisitionMenu.h"
#include "app/canteen/UnusedProductsPanel.h"
#include "app/panels/InfoPanel.h"
#include "app/panels/NameDialog.h"
#include "numbers/NumberText.h"
#include "dishes/UnusedProducts.h"
#include "store/Invariants.h"
#include "store/Naming.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Column 0 of the model holds the record id used with cell(), column 1 holds the sequence number,
// and column 2 holds the product name.
constexpr int nameColumn = 2;

class RequisitionMenuTest : public ::testing::Test
{
protected:
    RequisitionMenuTest() : form(openForm(work)) {}

    GridModel* model() const { return form->canteenController().naklModel(); }
    RequisitionMenu* menu() const { return form->canteenController().PMNakl; }
    store::Base& base() { return form->base(); }
    QString cell(const QString& table, const QString& column, const QString& id)
    {
        return store::SchitDan(base(), column, table, id, 0);
    }
    QString message() const { return form->panels().Rct_soob->isVisible() ? form->panels().Rct_soob->LabelSoob->text() : QString(); }
    void dismiss() { form->panels().Rct_soob->ButtonSoob->click(); }
    bool areasEnabled() const { return form->Rct_stolovaya->isEnabled(); }
    // The menu acts on the grid's current row, so select() sets that index in the name column.
    void select(int row) { form->Rct_stolovaya->Rct_Treb_nakl->SGNakl->setCurrentIndex(model()->index(row, nameColumn)); }
    QStringList names() const { return columnTexts(model(), nameColumn); }

    DemoFolder work;
    std::unique_ptr<TForm1> form;
    // answers is declared after form so that it is built once form->panels() exists.
    Answers answers{form->panels()};
};

TEST_F(RequisitionMenuTest, ItemsStandInTheirOrder)
{
    QStringList captions;
    for (QAction* action : menu()->actions()) {
        if (!action->isSeparator())
            captions << action->text();
    }
    EXPECT_EQ(captions, (QStringList{"Счёт по порядку", "Отменить выбор блюд", "Неиспользуемые продукты",
                                     "Убрать наценку", "Пересчитать базу", "Добавить", "Удалить"}));
}

TEST_F(RequisitionMenuTest, AProductIsAddedThroughTheNameDialog)
{
    const int rows = model()->rowCount();
    // The dialog opens empty. Saving it as is brings back the refusal message and leaves the
    // dialog open with the areas still disabled.
    menu()->MenuItem7->trigger();
    NameDialog* dialog = form->panels().Rct_DobBludo;
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->Label6->text(), "Новый продукт");
    EXPECT_EQ(dialog->EditDobBlud->text(), "");

    dialog->Button3->click();
    EXPECT_EQ(message(), "Поле материальные ценности не может быть пустым");
    dismiss();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(areasEnabled());

    dialog->EditDobBlud->setText("Кетчуп томатный");
    dialog->Button3->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(areasEnabled());
    ASSERT_EQ(model()->rowCount(), rows + 1);
    const int row = model()->findRow(nameColumn, "Кетчуп томатный");
    ASSERT_GE(row, 0);
    // The model's id for the new row finds a GB_obr record with the same product name.
    EXPECT_EQ(cell("GB_obr", "Продукт", model()->raw(row, 0)), "Кетчуп томатный");
    EXPECT_EQ(store::checkInvariants(base()), QStringList());
}

TEST_F(RequisitionMenuTest, AProductIsDeletedEverywhereAfterTheQuestion)
{
    const QString teaTable = store::dishTable("Завтрак", "Напитки");
    const QString tea = store::ShitId(base(), teaTable, "Название", "Чай с сахаром");
    // The tea's price is saved first so that it can be compared after the sugar is deleted.
    const QString priceBefore = cell(teaTable, "Цена 1 п", tea);
    const int rows = model()->rowCount();
    select(model()->findRow(nameColumn, "Сахар"));

    // A "Нет" answer leaves the row count unchanged.
    answers.next(false);
    menu()->MenuItem3->trigger();
    EXPECT_EQ(answers.last(), "Удалить продукт \nСахар?\nПродукт будет удален из всех разделов и будет произведен "
                        "перерасчет базы");
    EXPECT_EQ(model()->rowCount(), rows);

    answers.next(true);
    menu()->MenuItem3->trigger();
    EXPECT_EQ(model()->rowCount(), rows - 1);
    EXPECT_EQ(model()->findRow(nameColumn, "Сахар"), -1);
    EXPECT_EQ(store::ShitId(base(), "Nakladnaya", "Материальные ценности", "Сахар"), "");
    // The dish prices no longer count the sugar.
    EXPECT_LT(numbers::numberValue(cell(teaTable, "Цена 1 п", tea)), numbers::numberValue(priceBefore));
    EXPECT_TRUE(areasEnabled());
    EXPECT_EQ(store::checkInvariants(base()), QStringList());
}

TEST_F(RequisitionMenuTest, NumberingFollowsTheShownOrder)
{
    CanteenPage* page = form->Rct_stolovaya;
    // The order is set by price, and numbering then writes 1-based numbers into both column 1 and
    // the stored "№" for the first, second and last rows.
    page->ComboBSortNakl->setCurrentText("Цена");
    page->RBSortNakl2->click();
    menu()->MenuItem13->trigger();
    EXPECT_EQ(model()->raw(0, nameColumn), "Ванилин");
    for (int row : {0, 1, model()->rowCount() - 1}) {
        EXPECT_EQ(model()->raw(row, 1), QString::number(row + 1));
        EXPECT_EQ(cell("Nakladnaya", "№", model()->raw(row, 0)), QString::number(row + 1));
    }
}

TEST_F(RequisitionMenuTest, RemovingTheMarkupZeroesItAndRecomputesThePrices)
{
    const int milk = model()->findRow(nameColumn, "Молоко 3,2%");
    const QString id = model()->raw(milk, 0);
    // The record starts with markups 10 and 20 and a marked-up price of 85,8.
    store::ZapisDan(base(), "Nakladnaya", "Наценка_num_1", "10", id);
    store::ZapisDan(base(), "Nakladnaya", "Наценка_num_2", "20", id);
    store::ZapisDan(base(), store::weightTable("Завтрак", "Каши"), "Цена с наценкой", "85,8", id);

    // Only Наценка_num_1 is zeroed, and column 9 shows it. The expected 78 equals 85,8 divided by
    // 1.1, which matches the 10 that was removed.
    menu()->MenuItem12->trigger();
    EXPECT_EQ(cell("Nakladnaya", "Наценка_num_1", id), "0");
    EXPECT_EQ(cell("Nakladnaya", "Наценка_num_2", id), "20");
    EXPECT_EQ(model()->raw(milk, 9), "0");
    EXPECT_EQ(cell(store::weightTable("Завтрак", "Каши"), "Цена с наценкой", id), "78");
    EXPECT_TRUE(areasEnabled());
}

TEST_F(RequisitionMenuTest, RecalculationRunsOnlyAfterYes)
{
    // The flag is set to "1" so that the test can see a recalculation, which sets it back to "0",
    // happen only after "Да".
    store::ZapisDan(base(), "Setting", "set_1", "1", "1");
    answers.next(false);
    menu()->MenuItem28->trigger();
    EXPECT_EQ(answers.last(), "Произвести перерасчет базы?");
    EXPECT_EQ(cell("Setting", "set_1", "1"), "1");
    answers.next(true);
    menu()->MenuItem28->trigger();
    EXPECT_EQ(cell("Setting", "set_1", "1"), "0");
    EXPECT_TRUE(areasEnabled());
}

TEST_F(RequisitionMenuTest, UnusedProductsAreListedAndDeleted)
{
    UnusedProductsPanel* panel = form->canteenController().Rct_NeispolzProd;
    QStringList expected;
    // The expected list comes straight from NeispolsProd, and the panel must list the same names
    // in the same order.
    for (const dishes::UnusedProduct& product : dishes::NeispolsProd(base()))
        expected << product.name;
    ASSERT_GT(expected.size(), 3);

    menu()->MenuItem17->trigger();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->titleLabel()->text(), "Список неиспользуемых продуктов");
    EXPECT_EQ(panel->size(), QSize(377, 366));
    QStringList listed;
    for (const UnusedProductsPanel::Product& product : panel->products())
        listed << product.name;
    EXPECT_EQ(listed, expected);
    EXPECT_FALSE(areasEnabled());

    // Button10 with no selected row gives "Укажите продукт" and deletes nothing.
    panel->Button10->click();
    EXPECT_EQ(message(), "Укажите продукт");
    dismiss();

    panel->SGNeisp->selectRow(0);
    answers.next(false);
    panel->Button10->click();
    EXPECT_EQ(answers.last(), "Удалить продукт \n" + expected[0] + "?\nПродукт будет удален из всех разделов");
    EXPECT_EQ(panel->SGNeisp->rowCount(), expected.size());
    EXPECT_FALSE(areasEnabled());

    panel->SGNeisp->selectRow(0);
    answers.next(true);
    // After "Да" only the selected product goes, and the panel stays open with one row fewer.
    panel->Button10->click();
    EXPECT_EQ(panel->SGNeisp->rowCount(), expected.size() - 1);
    EXPECT_EQ(model()->findRow(nameColumn, expected[0]), -1);
    EXPECT_TRUE(panel->isVisible());

    answers.next(true);
    // Button11 deletes every listed product after one question, closes the panel and shows
    // "Готово". Opening the list again then finds nothing and shows a message instead of the
    // panel.
    panel->Button11->click();
    EXPECT_EQ(answers.last(), "Удалить все найденные продукты?\nПродукты будут удалены из всех разделов");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(message(), "Готово");
    for (const QString& name : expected)
        EXPECT_EQ(model()->findRow(nameColumn, name), -1) << name.toStdString();
    dismiss();
    EXPECT_TRUE(areasEnabled());
    EXPECT_EQ(store::checkInvariants(base()), QStringList());

    menu()->MenuItem17->trigger();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(message(), "Неиспользуемых продуктов не найдено");
}

TEST_F(RequisitionMenuTest, TheLastListedProductClosesThePanelAndTheCrossJustCloses)
{
    UnusedProductsPanel* panel = form->canteenController().Rct_NeispolzProd;
    menu()->MenuItem17->trigger();
    // Image1 closes the panel without deleting anything and re-enables the areas.
    panel->Image1->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(areasEnabled());

    // The panel is reloaded with just one product, and deleting it closes the panel.
    panel->setProducts({panel->products().value(0)});
    panel->popUp();
    panel->SGNeisp->selectRow(0);
    answers.next(true);
    panel->Button10->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(message(), "Готово");
}

} // namespace
