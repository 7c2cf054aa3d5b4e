/*
 * Tests of the dish-base menu action MenuItem26, which turns a product's quantity for all portions
 * of the chosen dish into a whole number. The fixture opens a form over the demo folder and shows
 * the dish base. adjust selects the product's row in the weight grid, triggers the action, and
 * returns and dismisses any message it raised. stored reads the value written to the base for
 * breakfast's "Каши" section.
 */
#include "CanteenFixture.h"
#include "app/canteen/WeightMenu.h"
#include "app/panels/InfoPanel.h"
#include "numbers/NumberText.h"
#include "store/Naming.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// "Каша манная молочная", 120 portions, chosen: the first dish of breakfast's "Каши".
class WeightMenuTest : public ::testing::Test
{
protected:
    WeightMenuTest() : form(openForm(work)) { showDishBase(*form); }

    QString adjust(const QString& product)
    {
        GridModel* gram = form->canteenController().gramModel();
        // Column 1 holds the product name; a negative row means the product is not listed.
        const int row = gram->findRow(1, product);
        EXPECT_GE(row, 0) << product.toStdString();
        form->Rct_stolovaya->Rct_Basa_blud->SGGramBlud->setCurrentIndex(gram->index(row, 1));
        form->canteenController().PMGramBlud->MenuItem26->trigger();
        // Read before the click, because dismissing hides the panel. An empty string means the
        // action raised no message.
        const QString message = form->panels().Rct_soob->isVisible() ? form->panels().Rct_soob->LabelSoob->text() : QString();
        if (form->panels().Rct_soob->isVisible())
            form->panels().Rct_soob->ButtonSoob->click();
        return message;
    }

    QString stored(const QString& product, const QString& column)
    {
        const QString table = store::weightTable("Завтрак", "Каши");
        // Finds the product's row id by its name in the weight table, then reads the column from
        // that row.
        const QString id = store::ShitId(form->base(), table, "Продукт", product);
        return store::SchitDan(form->base(), column, table, id, 0);
    }

    DemoFolder work;
    std::unique_ptr<TForm1> form;
};

TEST_F(WeightMenuTest, RefusalsStoreNothing)
{
    ASSERT_EQ(form->Rct_stolovaya->Rct_Basa_blud->LabelBludNam->text(), "Каша манная молочная");
    const QString dish = form->canteenController().currentDishId();
    struct Case
    {
        const char* product;
        const char* message;
    };
    for (const Case& c : {Case{"Молоко 3,2%", "Количество продуктов и так целое число"},
                          Case{"Сахар", "Вы хотите получить НОЛЬ целых?\nЯ не буду это делать"},
                          Case{"Фасоль", "Не указан примерная граммовка"}}) {
        // Each refusal must name its reason and leave the product's one-portion value unchanged.
        const QString before = stored(c.product, dish + "_num_1");
        EXPECT_EQ(adjust(c.product), c.message) << c.product;
        EXPECT_EQ(stored(c.product, dish + "_num_1"), before) << c.product;
    }
    // With the portions field empty the action refuses, so the stored "3,6" for all portions stays
    // as it was.
    form->Rct_stolovaya->Rct_Basa_blud->Edit2->setText("");
    EXPECT_EQ(adjust("Крупа манная"), "Не указано количество порций");
    EXPECT_EQ(stored("Крупа манная", dish + "_num_2"), "3,6");
}

TEST_F(WeightMenuTest, TheQuantityForAllPortionsBecomesWholeAndIsShown)
{
    const QString dish = form->canteenController().currentDishId();
    GridModel* gram = form->canteenController().gramModel();
    const int row = gram->findRow(1, "Крупа манная");
    const QString priceBefore = form->Rct_stolovaya->Rct_Basa_blud->Label31->text();

    // "3,6" for 120 portions becomes "3,000", and one portion is recomputed as 3 / 120 = 0.025.
    EXPECT_EQ(adjust("Крупа манная"), "");
    EXPECT_EQ(stored("Крупа манная", dish + "_num_2"), "3,000");
    const double onePortion = numbers::numberValue(stored("Крупа манная", dish + "_num_1"));
    EXPECT_NEAR(onePortion, 0.025, 0.00001);
    // Grid column 4 shows the all-portions value, column 3 the one-portion value, and column 5 the
    // product's total.
    EXPECT_EQ(gram->raw(row, 4), "3,000");
    EXPECT_EQ(gram->raw(row, 3), stored("Крупа манная", dish + "_num_1"));
    // The dish is chosen: the product's total includes the new whole value.
    EXPECT_EQ(gram->raw(row, 5), stored("Крупа манная", "Кол-во продуктов"));
    // The price label must change, since the quantity behind it changed.
    EXPECT_NE(form->Rct_stolovaya->Rct_Basa_blud->Label31->text(), priceBefore);
    EXPECT_TRUE(form->Rct_stolovaya->isEnabled());
}

} // namespace
