/*
 * Checks setDishAttribute and setOnePortionWeight: each typed value is turned into the form its
 * column stores, and portion counts and one-portion weights recompute the weight table's portion
 * weights, the dish's per-portion price and, for a dish whose Выбор is 1, the product totals.
 * Refused or failing edits store nothing. SetUp puts two dishes in one section and gives the two
 * products marked-up prices of 400 and 40.
 */
#include "DishFixture.h"
#include "dishes/DishAttributes.h"
#include "store/Error.h"

using namespace dishes;

namespace {

const QString kind = QStringLiteral("Обед");
const QString section = QStringLiteral("Первое");

class DishAttributes : public DishFixture
{
protected:
    void SetUp() override
    {
        addKind(kind);
        addSection(kind, section);
        m_meat = addProduct(QStringLiteral("Говядина"));
        m_beet = addProduct(QStringLiteral("Свёкла"));
        m_soup = addDish(kind, section, QStringLiteral("Борщ"));
        m_other = addDish(kind, section, QStringLiteral("Щи"));
        setCell(weights(), QStringLiteral("Цена с наценкой"), m_meat, QStringLiteral("400"));
        setCell(weights(), QStringLiteral("Цена с наценкой"), m_beet, QStringLiteral("40"));
    }
    QString dishes() const { return store::dishTable(kind, section); }
    QString weights() const { return store::weightTable(kind, section); }
    QString weight(const QString& column, const QString& product) { return cell(weights(), column, product); }

    QString m_meat, m_beet, m_soup, m_other;
};

TEST_F(DishAttributes, EachFieldIsStoredInItsForm)
{
    struct Case
    {
        int column;
        QString typed;
        QString stored;
    } cases[] = {
        {4, "24", "24"},   {4, "12,6", "13"},       {4, "2.4", "2"}, {4, "", "0"},
        {4, "много", "0"}, {5, "200/10", "200/10"}, {5, "", " "},    {6, "95.5", "95,5"},
        {6, "", "0"},      {7, "Супы", "Супы"},     {7, "", " "},    {8, "№ 12 'ТТК'", "№ 12 'ТТК'"},
        {8, "", " "},      {9, "2,50", "2,5"},      {10, "x", "0"},  {11, "1e2", "100"},
    };
    // Column 4 rounds to a whole number; text columns 5, 7 and 8 store a space when empty; columns
    // 6, 9, 10 and 11 store a number with a comma, no trailing zero and 0 for text, and read
    // exponent forms, so 1e2 gives 100.
    for (const Case& c : cases) {
        EXPECT_EQ(setDishAttribute(base(), kind, section, m_soup, c.column, c.typed), c.stored)
            << c.column << " " << c.typed.toStdString();
        EXPECT_EQ(cell(dishes(), store::dishColumns()[c.column], m_soup), c.stored)
            << c.column << " " << c.typed.toStdString();
    }
    // The other dish is untouched.
    const store::DishRow other{m_other, "0", "Щи", "0", "0", " ", "0", " ", " ", "0", "0", "0"};
    EXPECT_EQ(*readDish(base(), kind, section, m_other), other);
}

TEST_F(DishAttributes, OnlyTheAttributeFieldsAreEditableAndOnlyOfAnExistingDish)
{
    // Columns 0 to 3 and 12 are refused; a dish id that does not exist gets an empty answer and no
    // row is added.
    for (int column : {0, 1, 2, 3, 12})
        EXPECT_THROW(setDishAttribute(base(), kind, section, m_soup, column, "1"), EngineError) << column;
    EXPECT_EQ(setDishAttribute(base(), kind, section, QStringLiteral("999"), 6, "100"), QString());
    EXPECT_EQ(store::KolStrokTabl(base(), dishes()), 2);
}

TEST_F(DishAttributes, PortionsRecomputeWeightsAndTheTotalsOfAChosenDish)
{
    setCell(weights(), m_soup + "_num_1", m_meat, QStringLiteral("0,125"));
    setCell(weights(), m_soup + "_num_1", m_beet, QStringLiteral("0,2"));

    // With 24 portions the second weights are 0,125 × 24 = 3 and 0,2 × 24 = 4,8.
    setDishAttribute(base(), kind, section, m_soup, 4, "24");
    EXPECT_EQ(weight(m_soup + "_num_2", m_meat), "3");
    EXPECT_EQ(weight(m_soup + "_num_2", m_beet), "4,8");
    // Not chosen: the totals stay.
    EXPECT_EQ(weight(QStringLiteral("Кол-во продуктов"), m_meat), "0");

    setCell(dishes(), QStringLiteral("Выбор"), m_soup, QStringLiteral("1"));
    // Once chosen, 10 portions give 1,25 and 2; the totals take those quantities, and the sums are
    // 1,25 × 400 = 500 and 2 × 40 = 80.
    setDishAttribute(base(), kind, section, m_soup, 4, "10");
    EXPECT_EQ(weight(m_soup + "_num_2", m_meat), "1,25");
    EXPECT_EQ(weight(QStringLiteral("Кол-во продуктов"), m_meat), "1,25");
    EXPECT_EQ(weight(QStringLiteral("Сумма"), m_meat), "500");
    EXPECT_EQ(weight(QStringLiteral("Кол-во продуктов"), m_beet), "2");
    EXPECT_EQ(weight(QStringLiteral("Сумма"), m_beet), "80");
}

TEST_F(DishAttributes, AOnePortionWeightUpdatesItsProductThePriceAndTheTotals)
{
    setDishAttribute(base(), kind, section, m_soup, 4, "10");
    setCell(weights(), m_soup + "_num_1", m_beet, QStringLiteral("0,5"));

    EXPECT_EQ(setOnePortionWeight(base(), kind, section, m_soup, m_meat, "0.1"), "0,1");
    EXPECT_EQ(weight(m_soup + "_num_1", m_meat), "0,1");
    EXPECT_EQ(weight(m_soup + "_num_2", m_meat), "1");
    // Only the edited product's portions are recomputed.
    EXPECT_EQ(weight(m_soup + "_num_2", m_beet), "0");
    EXPECT_EQ(cell(dishes(), QStringLiteral("Цена 1 п"), m_soup), "60"); // 400 × 0,1 + 40 × 0,5
    EXPECT_EQ(weight(QStringLiteral("Кол-во продуктов"), m_meat), "0");

    setCell(dishes(), QStringLiteral("Выбор"), m_soup, QStringLiteral("1"));
    // With the dish chosen, 0,15 gives a price of 400 × 0,15 + 20 = 80 and a meat total of 0,15 ×
    // 10 = 1,5 costing 600.
    EXPECT_EQ(setOnePortionWeight(base(), kind, section, m_soup, m_meat, "0,15"), "0,15");
    EXPECT_EQ(cell(dishes(), QStringLiteral("Цена 1 п"), m_soup), "80");
    EXPECT_EQ(weight(QStringLiteral("Кол-во продуктов"), m_meat), "1,5");
    EXPECT_EQ(weight(QStringLiteral("Сумма"), m_meat), "600");
    // The other dish keeps its price.
    EXPECT_EQ(cell(dishes(), QStringLiteral("Цена 1 п"), m_other), "0");

    // Text reads as 0, which leaves only the beet's 40 × 0,5 = 20 in the price.
    EXPECT_EQ(setOnePortionWeight(base(), kind, section, m_soup, m_meat, "abc"), "0");
    EXPECT_EQ(cell(dishes(), QStringLiteral("Цена 1 п"), m_soup), "20");
}

TEST_F(DishAttributes, NegativeOrHugePortionsAndWeightsAreRefusedAndStoreNothing)
{
    setDishAttribute(base(), kind, section, m_soup, 4, "10");
    setOnePortionWeight(base(), kind, section, m_soup, m_meat, "0,1");
    // A negative count, a thousand million and a value near the double limit are refused by both
    // calls, and the earlier values remain.
    for (const char* typed : {"-2", "1000000000", "1e308"}) {
        EXPECT_THROW(setDishAttribute(base(), kind, section, m_soup, 4, typed), EngineError) << typed;
        EXPECT_THROW(setOnePortionWeight(base(), kind, section, m_soup, m_meat, typed), EngineError) << typed;
    }
    EXPECT_EQ(cell(dishes(), QStringLiteral("Порций"), m_soup), "10");
    EXPECT_EQ(weight(m_soup + "_num_1", m_meat), "0,1");
    EXPECT_EQ(weight(m_soup + "_num_2", m_meat), "1");
}

TEST_F(DishAttributes, AFailingRecalculationStoresNothing)
{
    // A weight table that lost a dish's column: the recalculation fails after the write.
    store::dropColumns(base(), weights(), {m_soup + "_num_2"});
    EXPECT_THROW(setDishAttribute(base(), kind, section, m_soup, 4, "5"), EngineError);
    // The portion count written before the recalculation failed is gone too, so the edit is undone
    // as a whole.
    EXPECT_EQ(cell(dishes(), QStringLiteral("Порций"), m_soup), "0");
}

} // namespace
