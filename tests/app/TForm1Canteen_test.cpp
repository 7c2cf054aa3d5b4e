/*
 * Tests the canteen page of the main window on the demo canteen (DemoFolder) or on minimal
 * folders. It covers the requisition grid's columns and formats, sorting that persists across a
 * restart, hiding parts for kinds without sections, and recalculation when returning from
 * settings. values() turns cell texts into numbers with numberValue, so order checks compare
 * values such as "52,00" as numbers and not as strings.
 */
#include "CanteenFixture.h"
#include "calc/DishCalc.h"
#include "numbers/NumberText.h"
#include "store/TableOps.h"
#include "store/Naming.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QList<double> values(const QStringList& texts)
{
    QList<double> numbers;
    for (const QString& text : texts)
        numbers << numbers::numberValue(text);
    return numbers;
}

TEST(TForm1Canteen, RequisitionGridShowsTheKindsColumnsWithTheirFormats)
{
    DemoFolder work;
    auto form = openForm(work);
    GridModel* model = form->canteenController().naklModel();
    ASSERT_GT(model->rowCount(), 50);
    // Kind-specific columns carry the kind's number as a suffix: "_num_1" here for the first kind,
    // "_num_2" below after switching to "Обед".
    EXPECT_EQ(model->rows().columns,
              (QStringList{"id", "№", "Материальные ценности", "Единицы измерения", "Затребовано_num_1",
                           "Отпущено_num_1", "Цена_num_1", "Сумма_num_1", "НомерКарт_num_1", "Наценка_num_1"}));
    QTableView* view = form->Rct_stolovaya->Rct_Treb_nakl->SGNakl;
    EXPECT_TRUE(view->isColumnHidden(0));
    EXPECT_EQ(view->columnWidth(2), 200);
    // The grid hides the id column, gives the name and markup columns fixed widths and uses
    // 23-pixel rows.
    EXPECT_EQ(view->columnWidth(9), 90);
    EXPECT_EQ(view->verticalHeader()->defaultSectionSize(), 23);

    // A product breakfast does not use: requested "0" is stored and shown empty.
    const int unused = model->findRow(2, "Фасоль");
    ASSERT_GE(unused, 0);
    // The model keeps the raw "0"; only the displayed text is empty.
    EXPECT_EQ(model->raw(unused, 4), "0");
    EXPECT_EQ(model->data(model->index(unused, 4), Qt::DisplayRole).toString(), "");
    const int flour = model->findRow(2, "Мука пшеничная");
    // Prices show two decimals with a comma and are centred.
    EXPECT_EQ(model->data(model->index(flour, 6), Qt::DisplayRole).toString(), "52,00");
    EXPECT_EQ(model->data(model->index(flour, 6), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));

    const auto base = work.open();
    // LabVsego shows the row count. LabItogo matches calc::Itogo over the requisition's sum column
    // with the same arguments and is not zero.
    EXPECT_EQ(form->Rct_stolovaya->Rct_Treb_nakl->LabVsego->text(), QString::number(model->rowCount()));
    EXPECT_EQ(form->Rct_stolovaya->Rct_Treb_nakl->LabItogo->text(),
              calc::Itogo(*base, "Nakladnaya", "Сумма_num_1", 0, 2));
    EXPECT_NE(form->Rct_stolovaya->Rct_Treb_nakl->LabItogo->text(), "0");
}

TEST(TForm1Canteen, SortingByPriceFollowsTheKindAndSurvivesARestart)
{
    DemoFolder work;
    {
        auto form = openForm(work);
        CanteenPage* page = form->Rct_stolovaya;
        EXPECT_FALSE(page->RBSortNakl1->isEnabled()) << "\"Нет\" needs no direction";
        // Sorting by price in the second direction puts the most expensive rows first.
        page->ComboBSortNakl->setCurrentText("Цена");
        page->RBSortNakl2->click();
        QList<double> prices = values(columnTexts(form->canteenController().naklModel(), 6));
        EXPECT_TRUE(std::is_sorted(prices.rbegin(), prices.rend())) << "by value, most expensive first";

        // Switching kind swaps the columns to that kind's and keeps the sort.
        page->ComboBoxRazdel->setCurrentText("Обед");
        EXPECT_EQ(form->canteenController().naklModel()->rows().columns.at(6), "Цена_num_2");
        prices = values(columnTexts(form->canteenController().naklModel(), 6));
        EXPECT_TRUE(std::is_sorted(prices.rbegin(), prices.rend()));
    }
    EXPECT_EQ(work.setting(1, "set_2"), "Цена");
    EXPECT_EQ(work.setting(2, "set_2"), "2");

    // A new window restores both choices and sorts the grid the same way.
    auto form = openForm(work);
    CanteenPage* page = form->Rct_stolovaya;
    EXPECT_EQ(page->ComboBSortNakl->currentText(), "Цена");
    EXPECT_TRUE(page->RBSortNakl2->isChecked());
    EXPECT_TRUE(page->RBSortNakl2->isEnabled());
    const QList<double> prices = values(columnTexts(form->canteenController().naklModel(), 6));
    EXPECT_TRUE(std::is_sorted(prices.rbegin(), prices.rend()));

    // "Нет" disables the direction buttons and leaves rows in id order, compared as numbers.
    page->ComboBSortNakl->setCurrentText("Нет");
    EXPECT_FALSE(page->RBSortNakl2->isEnabled());
    const QList<double> ids = values(columnTexts(form->canteenController().naklModel(), 0));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

TEST(TForm1Canteen, SectionSelectorFollowsTheKind)
{
    WorkFolder work;
    work.addKinds({"Завтрак", "Обед", "Ужин"});
    work.addSection("Завтрак", "Каши");
    work.addSection("Завтрак", "Напитки");
    {
        // A kind whose section table is lost offers no sections (and raises no error).
        store::Base base(testDeployment().password);
        base.pointAt(work.commonBase());
        // Drops "Ужин"'s section table, so that kind has no sections at all; "Обед" simply has
        // none added.
        store::DelTbl(base, store::sectionTable("Ужин"));
    }
    auto form = openForm(work);
    CanteenPage* page = form->Rct_stolovaya;
    // With the breakfast kind current, the print list holds the requisition, each section and the
    // menu, and the first section becomes current.
    EXPECT_EQ(form->canteenController().printItems(), (QStringList{"Требование-накладная", "Каши", "Напитки", "Меню"}));
    EXPECT_EQ(form->state().podrazd, "Каши");
    EXPECT_TRUE(page->ComboBoxPodRazdel->isVisible());
    EXPECT_TRUE(page->Rct_Treb_nakl->isVisible());

    for (const char* kind : {"Обед", "Ужин"}) {
        page->ComboBoxRazdel->setCurrentText(kind);
        // For both kinds without sections, no section is current and every listed part of the page
        // is hidden.
        EXPECT_EQ(form->state().podrazd, "") << kind;
        for (QWidget* part : std::initializer_list<QWidget*>{page->ComboBoxPodRazdel, page->Rct_Treb_nakl,
                                                             page->Rct_Basa_blud, page->Rct_Dop_menu,
                                                             page->GroupBox1, page->GroupBox2, page->GroupBSortNakl})
            EXPECT_FALSE(part->isVisible()) << kind << " " << part->objectName().toStdString();
    }
    EXPECT_TRUE(form->canteenController().printItems().isEmpty());
    // No message box is left as a child of the window.
    EXPECT_EQ(form->findChild<QMessageBox*>(), nullptr);

    // Returning to the first kind shows the parts again.
    page->ComboBoxRazdel->setCurrentText("Завтрак");
    EXPECT_TRUE(page->Rct_Treb_nakl->isVisible());
    EXPECT_TRUE(page->GroupBox2->isVisible());
}

TEST(TForm1Canteen, ReturningFromSettingsAfterAStructureChangeRecalculatesOnce)
{
    DemoFolder work;
    auto form = openForm(work);
    const QString table = store::dishTable("Завтрак", "Каши");
    const auto base = work.open();
    const QString id = store::ShitId(*base, table, "Название", "Каша манная молочная");
    // A price of 999 is written behind the window's back, which recalculation would overwrite.
    store::ZapisDan(*base, table, "Цена 1 п", "999", id);
    form->Rct_Tab_5->button()->click();
    form->Rct_Tab_1->button()->click();
    // A round trip through settings with the change flag unset leaves the price alone.
    EXPECT_EQ(store::SchitDan(*base, "Цена 1 п", table, id, 0), "999") << "nothing changed: no recalculation";

    form->Rct_Tab_5->button()->click();
    // Setting the flag by hand stands for a structure change. The next return recalculates the
    // price, clears the flag, re-enables the page and refills the grid.
    form->state().izmenSet = true;
    form->Rct_Tab_1->button()->click();
    EXPECT_NE(store::SchitDan(*base, "Цена 1 п", table, id, 0), "999");
    EXPECT_FALSE(form->state().izmenSet);
    EXPECT_TRUE(form->Rct_stolovaya->isEnabled());
    EXPECT_GT(form->canteenController().naklModel()->rowCount(), 0);
}

} // namespace
