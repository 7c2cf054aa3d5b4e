/*
 * Fills a fresh temporary base with the demo canteen, checks that the base invariants hold and the
 * expected rows and menu kinds exist, then traces one dish through the computed columns.
 */
#include "demo/DemoBase.h"
#include "demo/DemoData.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "store/TableOps.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

namespace {

TEST(DemoBase, IsACompleteCanteenWithComputedNumbers)
{
    TempBase temp;
    demo::fillDemoBase(temp.base());
    store::Base& base = temp.base();
    EXPECT_EQ(store::checkInvariants(base), QStringList());
    // The demo should supply at least 100 product rows in the invoice table.
    EXPECT_GE(store::KolStrokTabl(base, "Nakladnaya"), 100);
    EXPECT_EQ(store::SpisRecord(base, "Вид меню", "Razdel"), QStringList({"Завтрак", "Обед", "Полдник"}));

    // Breakfast porridge: 120 portions of semolina at 0,03 kg and 68 roubles a kilogram.
    const QString table = store::weightTable("Завтрак", "Каши");
    const QString dishes = store::dishTable("Завтрак", "Каши");
    const QString dish = store::ShitId(base, dishes, "Название", "Каша манная молочная");
    const QString semolina = store::ShitId(base, "Nakladnaya", "Материальные ценности", "Крупа манная");
    // 120 portions times 0,03 kg gives 3,6 kg of semolina for all portions; number texts use a
    // comma as the decimal point.
    EXPECT_EQ(store::SchitDan(base, store::allPortionsColumn(dish), table, semolina, 1), "3,6");
    EXPECT_EQ(store::SchitDan(base, "Кол-во продуктов", table, semolina, 1), "3,6");
    // The test expects the porridge to be among the chosen dishes, and its recalculated portion
    // price to be filled in.
    EXPECT_EQ(store::SchitDan(base, "Выбор", dishes, dish, 1), "1");
    EXPECT_NE(store::SchitDan(base, "Цена 1 п", dishes, dish, 1), "0");
    // The requested quantity for kind id 1, the first kind added to a new base, must equal the
    // dish total.
    EXPECT_EQ(store::SchitDan(base, store::requestedColumn("1"), "Nakladnaya", semolina, 1), "3,6");
}

} // namespace
