/*
 * Tests of the main window's tabs. The top tabs Rct_Tab_1 and Rct_Tab_5 switch between the canteen
 * page and the settings page, and the canteen page's sub-tabs Rectangle9 and Rectangle10 switch
 * between its two areas. Kinds and sections are written into the WorkFolder before the form is
 * built. The checks read tab activity and colours, page visibility, and the kind held in state().
 */
#include "AppTestSupport.h"
#include "app/TForm1.h"
#include "app/canteen/CanteenPage.h"
#include "app/canteen/DishBaseArea.h"
#include "app/canteen/RequisitionArea.h"
#include "app/settings/SettingsPage.h"
#include "app/tabs/TabButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

TEST(TForm1Tabs, StartsOnTheCanteenRequisitionWithTheKindsListed)
{
    WorkFolder work;
    work.addKinds({"Завтрак", "Обед"});
    work.addSection("Завтрак", "Каши");
    TForm1 form(testDeployment(), work.path());
    form.show();
    CanteenPage* page = form.Rct_stolovaya;
    EXPECT_TRUE(form.Rct_Tab_1->isActive());
    EXPECT_FALSE(form.Rct_Tab_5->isActive());
    EXPECT_EQ(form.Rct_Tab_1->fillColour(), QColor("#0061B0"));
    EXPECT_EQ(form.Rct_Tab_5->fillColour(), QColor("#E0E0E0"));
    EXPECT_TRUE(page->Rectangle9->isActive());
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(form.Rct_Nastrojki->isVisible());
    EXPECT_TRUE(page->Rct_Treb_nakl->isVisible());
    EXPECT_FALSE(page->Rct_Basa_blud->isVisible());
    // Each grid is looked up by object name anywhere under the form, so renaming one fails here.
    for (const char* grid : {"SGNakl", "SGBludSpis", "SGGramBlud"})
        EXPECT_NE(form.findChild<QTableView*>(grid), nullptr) << grid;

    ASSERT_EQ(page->ComboBoxRazdel->count(), 2);
    EXPECT_EQ(page->ComboBoxRazdel->currentText(), "Завтрак");
    EXPECT_EQ(form.state().razd, "Завтрак");
    // id_rzd holds the kind's id as text; kinds get ids 1 and 2 in the order they were added.
    EXPECT_EQ(form.state().id_rzd, "1");
    // Changing the combo index updates razd and id_rzd at once, with no further call.
    page->ComboBoxRazdel->setCurrentIndex(1);
    EXPECT_EQ(form.state().razd, "Обед");
    EXPECT_EQ(form.state().id_rzd, "2");
}

TEST(TForm1Tabs, WithoutKindsOnlyTheSettingsPageIsOfUse)
{
    WorkFolder work;
    TForm1 form(testDeployment(), work.path());
    form.show();
    // With no kinds the canteen page stays hidden, even on its active tab.
    EXPECT_EQ(form.Rct_stolovaya->ComboBoxRazdel->count(), 0);
    EXPECT_FALSE(form.Rct_stolovaya->isVisible());
    form.Rct_Tab_5->button()->click();
    EXPECT_TRUE(form.Rct_Nastrojki->isVisible());

    // A kind added meanwhile shows the canteen page again on return.
    work.addKinds({"Полдник"});
    // izmenSet is set by hand to mark the settings as changed. Returning to the canteen tab
    // reloads the kinds, chooses the new one and clears the flag.
    form.state().izmenSet = true;
    form.Rct_Tab_1->button()->click();
    EXPECT_TRUE(form.Rct_stolovaya->isVisible());
    EXPECT_EQ(form.state().razd, "Полдник");
    EXPECT_FALSE(form.state().izmenSet);
}

TEST(TForm1Tabs, TabsSwitchPagesAndAnActiveTabDoesNothing)
{
    WorkFolder work;
    work.addKinds({"Завтрак"});
    TForm1 form(testDeployment(), work.path());
    form.show();

    form.state().izmenSet = true;
    form.Rct_Tab_5->button()->click();
    EXPECT_TRUE(form.Rct_Tab_5->isActive());
    EXPECT_FALSE(form.Rct_Tab_1->isActive());
    EXPECT_FALSE(form.Rct_stolovaya->isVisible());
    EXPECT_TRUE(form.Rct_Nastrojki->isVisible());
    EXPECT_FALSE(form.state().izmenSet);

    form.state().izmenSet = true;
    // A second click on the already active tab must leave the flag as it is.
    form.Rct_Tab_5->button()->click();
    EXPECT_TRUE(form.state().izmenSet) << "the active tab reacts to nothing";

    form.Rct_Tab_1->button()->click();
    EXPECT_TRUE(form.Rct_Tab_1->isActive());
    EXPECT_TRUE(form.Rct_stolovaya->isVisible());
    EXPECT_FALSE(form.Rct_Nastrojki->isVisible());
    EXPECT_FALSE(form.state().izmenSet);
}

TEST(TForm1Tabs, SubTabsShowTheirArea)
{
    WorkFolder work;
    work.addKinds({"Завтрак"});
    TForm1 form(testDeployment(), work.path());
    form.show();
    CanteenPage* page = form.Rct_stolovaya;
    // Each sub-tab click shows its own area and hides the other.
    page->Rectangle10->button()->click();
    EXPECT_TRUE(page->Rectangle10->isActive());
    EXPECT_FALSE(page->Rectangle9->isActive());
    EXPECT_TRUE(page->Rct_Basa_blud->isVisible());
    EXPECT_FALSE(page->Rct_Treb_nakl->isVisible());
    page->Rectangle9->button()->click();
    EXPECT_TRUE(page->Rct_Treb_nakl->isVisible());
    EXPECT_FALSE(page->Rct_Basa_blud->isVisible());
}

TEST(TForm1Tabs, SortListsHoldTheirItems)
{
    WorkFolder work;
    TForm1 form(testDeployment(), work.path());
    // Reads every item text in order, so a change in order fails as well as a change in text.
    const auto items = [](const QComboBox* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    EXPECT_EQ(items(form.Rct_stolovaya->ComboBSortNakl),
              QStringList({"Нет", "Материальные ценности", "Затребовано", "Цена", "Сумма"}));
    EXPECT_EQ(items(form.Rct_stolovaya->ComboBSortGram),
              QStringList({"Нет", "Продукт", "Цена", "Вес 1 порции", "Вес нескольких порций",
                           "Кол-во продуктов", "Сумма"}));
}

} // namespace
