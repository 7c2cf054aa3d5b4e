/*
 * Tests the whole-unit adjustment, which lowers a product's one-portion weight until the weight
 * for all portions shows as a whole number at three decimals. findWholeUnitWeight does the search
 * alone and takes an optional step budget. adjustToWholeUnits reads the cells and refuses with a
 * message when there is nothing to do. Otherwise it stores the new weights and recomputes the dish
 * price and section totals. Refusals and errors are checked by comparing full dumps of the base.
 */
#include "calc/WholeUnits.h"

#include "CalcSeed.h"
#include "numbers/NumberText.h"
#include "store/Error.h"
#include "store/Naming.h"
#include "support/TempBase.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace calcseed;

namespace {

const QString kindName = QStringLiteral("Обед");
const QString hot = QStringLiteral("Горячее");

std::string str(const QString& s)
{
    return s.toStdString();
}

TEST(WholeUnitSearch, findsTheSmallestWeightOnTheStepGrid)
{
    struct Case
    {
        double w1;
        long long n;
        const char* target;
        double expected;
    };
    // 0,25 × 25 = 6,25 should show as 6,000. 0,23998 × 25 = 5,9995 rounds to 6,000 at three
    // decimals, while 0,23997 × 25 = 5,99925 would show as 5,999. Likewise 1,69995 × 10 = 16,9995
    // shows as 17,000.
    const std::vector<Case> cases = {
        {0.25, 25, "6,000", 0.23998},
        {1.75, 10, "17,000", 1.69995},
    };
    for (const Case& c : cases) {
        const calc::WholeUnitSearch search = calc::findWholeUnitWeight(c.w1, c.n, QString::fromUtf8(c.target));
        ASSERT_TRUE(search.found) << c.w1 << " x " << c.n;
        EXPECT_NEAR(search.onePortion, c.expected, 1e-9);
        // The product goes through formatNumber and then VivodDan with 3 decimals, the display the
        // search aims at.
        EXPECT_EQ(str(numbers::VivodDan(numbers::formatNumber(search.onePortion * double(c.n)), 3, 0)), c.target);
    }
}

TEST(WholeUnitSearch, givesUpWhenTheStepBudgetRunsOut)
{
    // A budget of 1000 steps is too small for the first case, and steps reports that the whole
    // budget was used.
    const calc::WholeUnitSearch search = calc::findWholeUnitWeight(0.25, 25, QStringLiteral("6,000"), 1000);
    EXPECT_FALSE(search.found);
    EXPECT_EQ(search.steps, 1000);
}

// One chosen dish of 25 portions and one product with a price, in one section.
class WholeUnits : public ::testing::Test
{
protected:
    // Flour gets a price with markup of 10, and bun is chosen with 25 portions.
    WholeUnits()
        : base(temp.base()), kindId(kind(base, kindName)), flour(product(base, QStringLiteral("Мука")))
    {
        section(base, kindName, hot);
        bun = dish(base, kindName, hot, QStringLiteral("Булочка"), QStringLiteral("25"), true);
        put(base, weights(), QStringLiteral("Цена с наценкой"), flour, QStringLiteral("10"));
    }

    QString weights() const { return store::weightTable(kindName, hot); }
    void setWeights(const QString& onePortion, const QString& allPortions)
    {
        put(base, weights(), store::onePortionColumn(bun), flour, onePortion);
        put(base, weights(), store::allPortionsColumn(bun), flour, allPortions);
    }
    QString weight(const QString& column) { return cell(base, weights(), column, flour); }

    TempBase temp;
    store::Base& base;
    QString kindId;
    QString flour;
    QString bun;
};

TEST_F(WholeUnits, storesTheAdjustedWeightsAndRecomputesPriceAndTotals)
{
    // Afterwards the quantity is 6 and the sum 6 × 10 = 60. The dish price is 10 × 0,23998 =
    // 2,3998 at four decimals. The stored one-portion text must equal the outcome's text exactly.
    setWeights(QStringLiteral("0,25"), QStringLiteral("6,25"));
    const calc::WholeUnitOutcome outcome = calc::adjustToWholeUnits(base, kindName, hot, bun, flour, QStringLiteral("25"));
    ASSERT_TRUE(outcome.message.isEmpty()) << str(outcome.message);
    EXPECT_NEAR(numbers::numberValue(outcome.onePortion), 0.23998, 1e-9);
    EXPECT_EQ(str(outcome.allPortions), "6,000");
    EXPECT_EQ(weight(store::onePortionColumn(bun)), outcome.onePortion);
    EXPECT_EQ(str(weight(store::allPortionsColumn(bun))), "6,000");
    EXPECT_EQ(str(weight(QStringLiteral("Кол-во продуктов"))), "6");
    EXPECT_EQ(str(weight(QStringLiteral("Сумма"))), "60");
    EXPECT_EQ(str(numbers::VivodDan(cell(base, store::dishTable(kindName, hot), QStringLiteral("Цена 1 п"), bun), 4, 0)),
              "2,3998");
}

TEST_F(WholeUnits, aDishNotChosenKeepsTheSectionTotals)
{
    put(base, store::dishTable(kindName, hot), QStringLiteral("Выбор"), bun, QStringLiteral("0"));
    setWeights(QStringLiteral("1,75"), QStringLiteral("17,5"));
    // The call passes 10 portions although the dish has 25, and 1,75 × 10 = 17,5 becoming 17,000
    // shows the passed count is used. The dish is not chosen, so the quantity remains 0.
    const calc::WholeUnitOutcome outcome = calc::adjustToWholeUnits(base, kindName, hot, bun, flour, QStringLiteral("10"));
    ASSERT_TRUE(outcome.message.isEmpty());
    EXPECT_EQ(str(weight(store::allPortionsColumn(bun))), "17,000");
    EXPECT_EQ(str(weight(QStringLiteral("Кол-во продуктов"))), "0");
}

TEST_F(WholeUnits, refusalsStoreNothing)
{
    struct Case
    {
        const char* onePortion;
        const char* allPortions;
        const char* portions;
        const char* message;
    };
    // The reasons in order: 0,2 × 30 = 6 and 1,7 × 10 = 17 are already whole, and 0,03 × 20 = 0,6
    // would round to zero units. Then come a zero one-portion weight, an empty or zero portion
    // count, and a search that finds no weight.
    const std::vector<Case> cases = {
        {"0,2", "6", "30", "Количество продуктов и так целое число"},
        {"1,7", "17", "10", "Количество продуктов и так целое число"},
        {"0,03", "0,6", "20", "Вы хотите получить НОЛЬ целых?\nЯ не буду это делать"},
        {"0", "0", "20", "Не указан примерная граммовка"},
        {"0,25", "6,25", "", "Не указано количество порций"},
        {"0,25", "6,25", "0", "Не указано количество порций"},
        // Every pass overshoots at its first step: the weight cannot be lowered towards -15.
        {"-1,55", "0", "10", "Не удалось подобрать"},
    };
    for (const Case& c : cases) {
        setWeights(QString::fromUtf8(c.onePortion), QString::fromUtf8(c.allPortions));
        // The dump is taken after the weights are set, so only writes made by the adjustment would
        // show.
        const QStringList before = dump(base);
        const calc::WholeUnitOutcome outcome =
            calc::adjustToWholeUnits(base, kindName, hot, bun, flour, QString::fromUtf8(c.portions));
        EXPECT_EQ(str(outcome.message), c.message) << c.onePortion << " x " << c.portions;
        EXPECT_EQ(dump(base), before) << c.onePortion << " x " << c.portions;
    }
}

TEST_F(WholeUnits, portionsThatAreNotWholeAreAnError)
{
    setWeights(QStringLiteral("0,25"), QStringLiteral("6,25"));
    const QStringList before = dump(base);
    // A portion count of 0,4 is not refused with a message. It throws EngineError, and still
    // nothing is written.
    EXPECT_THROW(calc::adjustToWholeUnits(base, kindName, hot, bun, flour, QStringLiteral("0,4")), EngineError);
    EXPECT_EQ(dump(base), before);
}

} // namespace
