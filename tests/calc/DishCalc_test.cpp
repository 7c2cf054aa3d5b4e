/*
 * Exercises the per-section dish calculations against a temporary base: price with markup from the
 * requisition table, dish price per portion, weights for all portions, quantity and sum totals,
 * the kind-wide price update and column totals. Each test seeds cells through put, runs one calc
 * function and reads cells back as text, so every expected result is the stored comma-decimal
 * string. Several tests compare a full dump of the base before and after a call to show that a
 * refused or failing call writes nothing. Some also finish by requiring checkInvariants to report
 * no problems.
 */
#include "calc/DishCalc.h"

#include "CalcSeed.h"
#include "store/Error.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>
#include <vector>

using namespace calcseed;

namespace {

// Kind, section and column names are passed to the store as they stand, so each must match the
// seeded schema exactly.
const QString kindName = QStringLiteral("Обед");
const QString hot = QStringLiteral("Горячее");
const QString price = QStringLiteral("Цена с наценкой");
const QString quantity = QStringLiteral("Кол-во продуктов");
const QString sum = QStringLiteral("Сумма");
const QString scratch = QStringLiteral("Доп");
const QString portionPrice = QStringLiteral("Цена 1 п");

// Converts to std::string so EXPECT_EQ can compare against plain literals and print readable
// values on failure.
std::string str(const QString& s)
{
    return s.toStdString();
}

// One kind with one section, three products and two dishes (the first one chosen).
class DishCalc : public ::testing::Test
{
protected:
    // temp is declared first so its base exists before the initialiser list seeds the kind and
    // three products through it. The section is created in the body, before the two dishes placed
    // in it: soup is chosen with 24 portions, puree is not chosen and has 10.
    DishCalc()
        : base(temp.base()), kindId(kind(base, kindName)), potato(product(base, QStringLiteral("Картофель"))),
          butter(product(base, QStringLiteral("Масло"))), salt(product(base, QStringLiteral("Соль")))
    {
        section(base, kindName, hot);
        soup = dish(base, kindName, hot, QStringLiteral("Суп"), QStringLiteral("24"), true);
        puree = dish(base, kindName, hot, QStringLiteral("Пюре"), QStringLiteral("10"), false);
    }

    // Rows of the weight table are addressed by product id, rows of the dish table by dish id.
    QString weights() const { return store::weightTable(kindName, hot); }
    QString dishes() const { return store::dishTable(kindName, hot); }
    QString weight(const QString& column, const QString& productId) { return cell(base, weights(), column, productId); }
    void setWeight(const QString& column, const QString& productId, const QString& value)
    {
        put(base, weights(), column, productId, value);
    }
    // The chosen flag is stored as the text "1" or "0".
    void choose(const QString& dishId, bool chosen)
    {
        put(base, dishes(), QStringLiteral("Выбор"), dishId, chosen ? QStringLiteral("1") : QStringLiteral("0"));
    }

    TempBase temp;
    store::Base& base;
    QString kindId;
    QString potato;
    QString butter;
    QString salt;
    QString soup;
    QString puree;
};

TEST_F(DishCalc, priceWithMarkupAddsThePercentageOfTheKind)
{
    struct Case
    {
        const char* price;
        const char* markup;
        const char* expected;
    };
    // Worked cases: 50 + 10% = 55 and 40 + 12,5% = 45. An empty price reads as 0. 0,1 × 3 is
    // 0,30000000000000004 in doubles, yet it is stored as "0,3".
    const std::vector<Case> cases = {
        {"50", "10", "55"}, {"50", "0", "50"}, {"40", "12,5", "45"}, {"", "10", "0"}, {"0,1", "200", "0,3"},
    };
    // Each case overwrites both inputs of the same potato row, so no result depends on an earlier
    // case.
    for (const Case& c : cases) {
        put(base, QStringLiteral("Nakladnaya"), store::priceColumn(kindId), potato, QString::fromUtf8(c.price));
        put(base, QStringLiteral("Nakladnaya"), store::markupColumn(kindId), potato, QString::fromUtf8(c.markup));
        calc::RaschetCenSNac(base, kindName, hot, kindId);
        EXPECT_EQ(str(weight(price, potato)), c.expected) << c.price << " + " << c.markup << "%";
    }
    EXPECT_TRUE(store::checkInvariants(base).isEmpty());
}

TEST_F(DishCalc, priceWithMarkupKeepsRowsWithoutRequisitionRow)
{
    // Salt loses its requisition row but keeps its weight-table row, and the recalculation must
    // leave its stored price of 7 rather than reset it. Butter has a price of 100 and no markup
    // set, so its price stays 100.
    store::DelStrokTable(base, QStringLiteral("Nakladnaya"), salt);
    setWeight(price, salt, QStringLiteral("7"));
    put(base, QStringLiteral("Nakladnaya"), store::priceColumn(kindId), butter, QStringLiteral("100"));
    calc::RaschetCenSNac(base, kindName, hot, kindId);
    EXPECT_EQ(str(weight(price, salt)), "7");
    EXPECT_EQ(str(weight(price, butter)), "100");
}

TEST_F(DishCalc, dishPriceIsTheUnroundedSumOverProducts)
{
    // The contributions are 30 × 0,2 = 6 and 123,456 × 0,0125 = 1,5432, summed without rounding to
    // 7,5432. Each product's contribution lands in the scratch column, and salt, with no weight,
    // gets 0 there.
    setWeight(price, potato, QStringLiteral("30"));
    setWeight(price, butter, QStringLiteral("123,456"));
    setWeight(store::onePortionColumn(soup), potato, QStringLiteral("0,2"));
    setWeight(store::onePortionColumn(soup), butter, QStringLiteral("0,0125"));
    calc::RaschetCenBlud(base, kindName, hot, soup);
    EXPECT_EQ(str(cell(base, dishes(), portionPrice, soup)), "7,5432");
    EXPECT_EQ(str(weight(scratch, potato)), "6");
    EXPECT_EQ(str(weight(scratch, butter)), "1,5432");
    EXPECT_EQ(str(weight(scratch, salt)), "0");
    // The other dish was not asked for.
    EXPECT_EQ(str(cell(base, dishes(), portionPrice, puree)), "0");

    // Every dish: the one without weights costs 0, and the scratch column holds the last dish's values.
    put(base, dishes(), portionPrice, puree, QStringLiteral("99"));
    // Without a dish id every dish is recomputed in turn. Puree's overwritten 99 becomes 0, and
    // the scratch column ends with puree's zero contributions, so soup was processed before puree.
    calc::RaschetCenBlud(base, kindName, hot);
    EXPECT_EQ(str(cell(base, dishes(), portionPrice, soup)), "7,5432");
    EXPECT_EQ(str(cell(base, dishes(), portionPrice, puree)), "0");
    EXPECT_EQ(str(weight(scratch, potato)), "0");
}

TEST_F(DishCalc, dishPriceOfAnUnknownDishChangesNothing)
{
    setWeight(scratch, potato, QStringLiteral("5"));
    const QStringList before = dump(base);
    // Dish id 999 does not exist, and even the scratch column keeps its 5.
    calc::RaschetCenBlud(base, kindName, hot, QStringLiteral("999"));
    EXPECT_EQ(dump(base), before);
}

TEST_F(DishCalc, weightsForAllPortionsFollowPortionsAndOnePortion)
{
    // Soup has 24 portions, so 0,125 × 24 = 3 and 1 × 24 = 24; puree has 10, so 0,5 × 10 = 5. Each
    // later call widens the scope: one product of one dish, then one dish, then every dish.
    setWeight(store::onePortionColumn(soup), potato, QStringLiteral("0,125"));
    setWeight(store::onePortionColumn(soup), butter, QStringLiteral("1"));
    setWeight(store::onePortionColumn(puree), potato, QStringLiteral("0,5"));

    calc::RaschetKolGram(base, kindName, hot, soup, potato);
    EXPECT_EQ(str(weight(store::allPortionsColumn(soup), potato)), "3");
    EXPECT_EQ(str(weight(store::allPortionsColumn(soup), butter)), "0") << "only the product asked for";
    EXPECT_EQ(str(weight(store::allPortionsColumn(puree), potato)), "0") << "only the dish asked for";

    calc::RaschetKolGram(base, kindName, hot, soup);
    EXPECT_EQ(str(weight(store::allPortionsColumn(soup), butter)), "24");

    calc::RaschetKolGram(base, kindName, hot);
    EXPECT_EQ(str(weight(store::allPortionsColumn(puree), potato)), "5");
    EXPECT_TRUE(store::checkInvariants(base).isEmpty());
}

TEST_F(DishCalc, totalsCountOnlyChosenDishes)
{
    // At first only soup is chosen, giving quantity 3 and sum 3 × 2,5 = 7,5. With puree also
    // chosen the totals are 3 + 5 = 8 and 8 × 2,5 = 20. With neither chosen both totals are
    // written as 0 rather than left as they were.
    setWeight(store::allPortionsColumn(soup), potato, QStringLiteral("3"));
    setWeight(store::allPortionsColumn(puree), potato, QStringLiteral("5"));
    setWeight(price, potato, QStringLiteral("2,5"));

    calc::RaschetGramSumObs(base, kindName, hot);
    EXPECT_EQ(str(weight(quantity, potato)), "3");
    EXPECT_EQ(str(weight(sum, potato)), "7,5");

    choose(puree, true);
    calc::RaschetGramSumObs(base, kindName, hot);
    EXPECT_EQ(str(weight(quantity, potato)), "8");
    EXPECT_EQ(str(weight(sum, potato)), "20");

    choose(soup, false);
    choose(puree, false);
    calc::RaschetGramSumObs(base, kindName, hot);
    EXPECT_EQ(str(weight(quantity, potato)), "0");
    EXPECT_EQ(str(weight(sum, potato)), "0");
}

TEST_F(DishCalc, totalsAreStoredInTheNormalisedForm)
{
    const QString third = dish(base, kindName, hot, QStringLiteral("Каша"), QStringLiteral("1"), true);
    choose(puree, true);
    // Three chosen dishes contribute 0,1 each. Their double sum, 0,30000000000000004, must be
    // stored as "0,3".
    for (const QString& d : {soup, puree, third})
        setWeight(store::allPortionsColumn(d), salt, QStringLiteral("0,1"));
    calc::RaschetGramSumObs(base, kindName, hot);
    EXPECT_EQ(str(weight(quantity, salt)), "0,3");
}

TEST_F(DishCalc, sumsOnlyLeaveQuantitiesAlone)
{
    setWeight(store::allPortionsColumn(soup), potato, QStringLiteral("3"));
    setWeight(quantity, potato, QStringLiteral("4"));
    setWeight(price, potato, QStringLiteral("2,5"));
    // The all-portions value of 3 is ignored, and the sum uses the stored quantity: 4 × 2,5 = 10.
    calc::RaschetSumObs_v_Gram(base, kindName, hot);
    EXPECT_EQ(str(weight(quantity, potato)), "4");
    EXPECT_EQ(str(weight(sum, potato)), "10");
}

TEST_F(DishCalc, emptyStoredValuesReadAsZeroAndAreReplaced)
{
    // Sets NULL rather than empty text in the price and sum columns of every row. A NULL price
    // reads as 0, so 4 × 0 = 0, and the count below checks that no row keeps a NULL sum.
    base.exec(QStringLiteral("UPDATE %1 SET [Цена с наценкой] = NULL, [Сумма] = NULL").arg(store::quoteIdent(weights())));
    setWeight(quantity, potato, QStringLiteral("4"));
    calc::RaschetSumObs_v_Gram(base, kindName, hot);
    EXPECT_EQ(str(weight(sum, potato)), "0");
    store::Statement nulls = base.prepare(
        QStringLiteral("SELECT count(*) FROM %1 WHERE [Сумма] IS NULL").arg(store::quoteIdent(weights())));
    ASSERT_TRUE(nulls.next());
    EXPECT_EQ(nulls.integer(0), 0);
}

TEST_F(DishCalc, kindPricesUpdateEverySectionOfTheKind)
{
    const QString salads = QStringLiteral("Салаты");
    section(base, kindName, salads);
    put(base, QStringLiteral("Nakladnaya"), store::priceColumn(kindId), potato, QStringLiteral("50"));
    put(base, QStringLiteral("Nakladnaya"), store::markupColumn(kindId), potato, QStringLiteral("10"));
    setWeight(quantity, potato, QStringLiteral("2"));
    put(base, store::weightTable(kindName, salads), quantity, potato, QStringLiteral("3"));
    // Price 50 with a 10% markup gives 55 in both sections. Each sum then uses its own section's
    // quantity: 2 × 55 = 110 and 3 × 55 = 165.
    calc::recalculateKindPrices(base, kindName, kindId);
    EXPECT_EQ(str(weight(sum, potato)), "110");
    EXPECT_EQ(str(cell(base, store::weightTable(kindName, salads), price, potato)), "55");
    EXPECT_EQ(str(cell(base, store::weightTable(kindName, salads), sum, potato)), "165");
}

TEST_F(DishCalc, totalOfAColumnIsRoundedAndOptionallyOverChosenRows)
{
    put(base, dishes(), portionPrice, soup, QStringLiteral("12,3456"));
    put(base, dishes(), portionPrice, puree, QStringLiteral("1,111"));
    const QString third = dish(base, kindName, hot, QStringLiteral("Каша"), QStringLiteral("1"), true);
    put(base, dishes(), portionPrice, third, QStringLiteral("5"));
    // After the column come a chosen-rows-only switch and then the number of decimals. Soup and
    // third are chosen: 12,3456 + 5 = 17,3456, shown as 17,35. All three rows give 18,4566, shown
    // as 18,46, or 18 with no decimals.
    EXPECT_EQ(str(calc::Itogo(base, dishes(), portionPrice, 1, 2)), "17,35");
    EXPECT_EQ(str(calc::Itogo(base, dishes(), portionPrice, 0, 2)), "18,46");
    EXPECT_EQ(str(calc::Itogo(base, dishes(), portionPrice, 0, 0)), "18");

    for (const QString& d : {soup, puree, third})
        choose(d, false);
    // With no row chosen, the chosen-only total is 0.
    EXPECT_EQ(str(calc::Itogo(base, dishes(), portionPrice, 1, 2)), "0");

    const QString sums = store::sumColumn(kindId);
    put(base, QStringLiteral("Nakladnaya"), sums, potato, QStringLiteral("1000"));
    put(base, QStringLiteral("Nakladnaya"), sums, butter, QStringLiteral("234,5"));
    // 1000 + 234,5 shows that the result is not padded out to the requested two decimals.
    EXPECT_EQ(str(calc::Itogo(base, QStringLiteral("Nakladnaya"), sums, 0, 2)), "1234,5");
}

TEST_F(DishCalc, aMissingDishColumnFailsWithoutWritingAnything)
{
    setWeight(price, potato, QStringLiteral("3"));
    setWeight(store::onePortionColumn(soup), potato, QStringLiteral("2"));
    // Dropping puree's one-portion column makes the whole-section dish price fail on puree. The
    // dump comparison shows that soup's price and scratch values, computed first, are not kept
    // either.
    store::dropColumns(base, weights(), {store::onePortionColumn(puree)});
    const QStringList before = dump(base);
    EXPECT_THROW(calc::RaschetCenBlud(base, kindName, hot), EngineError);
    EXPECT_EQ(dump(base), before);
}

} // namespace
