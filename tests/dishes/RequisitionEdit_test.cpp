/*
 * Tests editing one requisition cell through setRequisitionCell, which returns the stored text and
 * spreads prices and markups into the kind's weight tables and sums; it also tests renaming,
 * numbering and removing markups. Numeric columns come back normalised with a comma and text
 * columns as typed, while computed columns and other kinds' columns are refused with EngineError.
 * A failing edit stores nothing. The fixture's values make the arithmetic visible: lunch requests
 * 4 of meat, and each lunch section uses 2.
 */
#include "DishFixture.h"
#include "dishes/ProductRename.h"
#include "dishes/RequisitionEdit.h"
#include "store/Error.h"

using namespace dishes;

namespace {

const QString lunch = QStringLiteral("Обед");
const QString breakfast = QStringLiteral("Завтрак");
const QString soups = QStringLiteral("Первое");
const QString mains = QStringLiteral("Второе");
const QString porridges = QStringLiteral("Каши");
const QString requisition = QStringLiteral("Nakladnaya");

// Two kinds; lunch has two sections with a chosen dish each, so prices reach the sums.
class RequisitionEdit : public DishFixture
{
protected:
    void SetUp() override
    {
        m_lunch = addKind(lunch);
        m_breakfast = addKind(breakfast);
        addSection(lunch, soups);
        addSection(lunch, mains);
        addSection(breakfast, porridges);
        m_meat = addProduct(QStringLiteral("Мясо"));
        m_milk = addProduct(QStringLiteral("Молоко"));
        for (const QString& section : {soups, mains}) {
            const QString dish = addDish(lunch, section, section + QStringLiteral(" блюдо"));
            setCell(store::dishTable(lunch, section), QStringLiteral("Выбор"), dish, "1");
            setCell(weights(section), QStringLiteral("Кол-во продуктов"), m_meat, "2");
        }
        setCell(requisition, store::requestedColumn(m_lunch), m_meat, "4");
    }

    // Weight table of a section of lunch, unless another kind is given.
    QString weights(const QString& section, const QString& kind = lunch)
    {
        return store::weightTable(kind, section);
    }

    // Edits as lunch, passing both its name and its id, and returns the text the cell holds
    // afterwards.
    QString set(const QString& column, const QString& id, const QString& typed)
    {
        return setRequisitionCell(base(), lunch, m_lunch, column, id, typed);
    }

    QString m_lunch, m_breakfast, m_meat, m_milk;
};

TEST_F(RequisitionEdit, APriceIsNormalisedAndRecomputesTheSumAndEverySectionOfTheKind)
{
    setCell(requisition, store::markupColumn(m_lunch), m_meat, "10");
    // 12.5 is stored as "12,5"; with markup 10 the sum is 12,5 × 4 = 50, and each lunch section
    // gets a price of 12,5 × 1,10 = 13,75 and a sum of 13,75 × 2 = 27,5.
    EXPECT_EQ(set(store::priceColumn(m_lunch), m_meat, "12.5"), "12,5");

    EXPECT_EQ(cell(requisition, store::priceColumn(m_lunch), m_meat), "12,5");
    EXPECT_EQ(cell(requisition, store::sumColumn(m_lunch), m_meat), "50");
    for (const QString& section : {soups, mains}) {
        EXPECT_EQ(cell(weights(section), QStringLiteral("Цена с наценкой"), m_meat), "13,75");
        EXPECT_EQ(cell(weights(section), QStringLiteral("Сумма"), m_meat), "27,5");
    }
    // Another kind's prices are its own.
    EXPECT_EQ(cell(weights(porridges, breakfast), QStringLiteral("Цена с наценкой"), m_meat), "0");
    expectSound();
}

TEST_F(RequisitionEdit, AMarkupIsNormalisedAndRecomputesThePricesWithMarkup)
{
    setCell(requisition, store::priceColumn(m_lunch), m_meat, "100");
    struct Case
    {
        const char* typed;
        const char* stored;
        const char* withMarkup;
    };
    // With price 100, a markup of 12,5 gives 112,5; text that is not a number, or no text, is
    // stored as 0 and leaves 100.
    for (const Case& c : {Case{"12,5", "12,5", "112,5"}, Case{"abc", "0", "100"}, Case{"", "0", "100"}}) {
        EXPECT_EQ(set(store::markupColumn(m_lunch), m_meat, c.typed), c.stored) << c.typed;
        EXPECT_EQ(cell(weights(mains), QStringLiteral("Цена с наценкой"), m_meat), c.withMarkup) << c.typed;
    }
}

TEST_F(RequisitionEdit, ACardNumberIsTheSameForEveryKind)
{
    // Leading zeros are dropped, and the number also reaches breakfast's card column, for this
    // product only.
    EXPECT_EQ(set(store::cardColumn(m_lunch), m_milk, "0017"), "17");
    EXPECT_EQ(cell(requisition, store::cardColumn(m_lunch), m_milk), "17");
    EXPECT_EQ(cell(requisition, store::cardColumn(m_breakfast), m_milk), "17");
    EXPECT_EQ(cell(requisition, store::cardColumn(m_breakfast), m_meat), "0");
}

TEST_F(RequisitionEdit, TextColumnsAreStoredAsTyped)
{
    for (const QString& column : {QStringLiteral("№"), QStringLiteral("Единицы измерения")}) {
        for (const QString& typed : {QStringLiteral("кг 'сух.'"), QString()}) {
            // Texts, even empty ones, are returned and stored unchanged.
            EXPECT_EQ(set(column, m_milk, typed), typed);
            EXPECT_EQ(cell(requisition, column, m_milk), typed);
        }
    }
}

TEST_F(RequisitionEdit, ARenamedProductCarriesItsNameEverywhere)
{
    const QString name = QStringLiteral("Молоко 3,2% \"Весёлое\"");
    // A name typed into Материальные ценности is copied to Продукт in the template and in every
    // weight table of every kind.
    EXPECT_EQ(set(QStringLiteral("Материальные ценности"), m_milk, name), name);
    EXPECT_EQ(cell(requisition, QStringLiteral("Материальные ценности"), m_milk), name);
    for (const QString& table : {QStringLiteral("GB_obr"), weights(soups), weights(mains), weights(porridges, breakfast)})
        EXPECT_EQ(cell(table, QStringLiteral("Продукт"), m_milk), name) << table.toStdString();
    EXPECT_EQ(cell(weights(mains), QStringLiteral("Продукт"), m_meat), QStringLiteral("Мясо"));
    expectSound();

    // An empty name is accepted and written everywhere as empty.
    renameProduct(base(), m_milk, QString());
    EXPECT_EQ(cell(weights(porridges, breakfast), QStringLiteral("Продукт"), m_milk), QString());
    expectSound();
}

TEST_F(RequisitionEdit, ARenameThatFailsSomewhereChangesNothing)
{
    // Only the breakfast weight table refuses updates; afterwards the requisition and a lunch
    // table must still hold Молоко, so the partial rename was undone.
    base().exec(QStringLiteral("CREATE TRIGGER [broken] BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'сбой'); END")
                    .arg(store::quoteIdent(weights(porridges, breakfast))));
    EXPECT_THROW(renameProduct(base(), m_milk, QStringLiteral("Кефир")), EngineError);
    EXPECT_EQ(cell(requisition, QStringLiteral("Материальные ценности"), m_milk), QStringLiteral("Молоко"));
    EXPECT_EQ(cell(weights(soups), QStringLiteral("Продукт"), m_milk), QStringLiteral("Молоко"));
}

TEST_F(RequisitionEdit, ComputedColumnsAndBadIdsAreRefused)
{
    // Requested, issued, sum, id and Доп cannot be edited here, and neither can breakfast's price
    // when editing as lunch.
    for (const QString& column : {store::requestedColumn(m_lunch), store::issuedColumn(m_lunch),
                                  store::sumColumn(m_lunch), QStringLiteral("id"), QStringLiteral("Доп"),
                                  store::priceColumn(m_breakfast)})
        EXPECT_THROW(set(column, m_meat, "1"), EngineError) << column.toStdString();
    EXPECT_THROW(set(store::priceColumn(m_lunch), QStringLiteral("1 OR 1=1"), "1"), EngineError);
    // None of the refused writes reached the requested amount.
    EXPECT_EQ(cell(requisition, store::requestedColumn(m_lunch), m_meat), "4");
}

TEST_F(RequisitionEdit, NegativeOrHugePricesAndMarkupsBelowMinus100AreRefusedAndStoreNothing)
{
    set(store::priceColumn(m_lunch), m_meat, "100");
    // Negative prices and very large ones throw, even though 1e308 is still a finite double.
    for (const char* typed : {"-1", "1e20", "1e308"})
        EXPECT_THROW(set(store::priceColumn(m_lunch), m_meat, typed), EngineError) << typed;
    EXPECT_THROW(set(store::markupColumn(m_lunch), m_meat, "-100,5"), EngineError);
    EXPECT_EQ(cell(requisition, store::priceColumn(m_lunch), m_meat), "100");
    // The sum still reflects the price of 100 × the requested 4.
    EXPECT_EQ(cell(requisition, store::sumColumn(m_lunch), m_meat), "400");
    // −100 is the lowest markup allowed, and it makes the price with markup 100 × 0 = 0.
    EXPECT_EQ(set(store::markupColumn(m_lunch), m_meat, "-100"), "-100");
    EXPECT_EQ(cell(weights(soups), QStringLiteral("Цена с наценкой"), m_meat), "0");
    expectSound();
}

TEST_F(RequisitionEdit, NumberingFollowsTheGivenOrder)
{
    // Numbers run from 1 in the order of the given list, not by id.
    numberProducts(base(), {m_milk, m_meat});
    EXPECT_EQ(cell(requisition, QStringLiteral("№"), m_milk), "1");
    EXPECT_EQ(cell(requisition, QStringLiteral("№"), m_meat), "2");
}

TEST_F(RequisitionEdit, RemovingTheMarkupRecomputesPricesOfTheKindOnly)
{
    setCell(requisition, store::priceColumn(m_lunch), m_meat, "100");
    setCell(requisition, store::markupColumn(m_lunch), m_meat, "20");
    setCell(requisition, store::markupColumn(m_breakfast), m_meat, "30");
    setCell(weights(soups), QStringLiteral("Цена с наценкой"), m_meat, "120");

    QStringList progress;
    // The callback collects progress texts, and at least one must arrive.
    removeMarkup(base(), lunch, m_lunch, [&](const QString& text) { progress << text; });

    EXPECT_EQ(cell(requisition, store::markupColumn(m_lunch), m_meat), "0");
    EXPECT_EQ(cell(requisition, store::markupColumn(m_lunch), m_milk), "0");
    EXPECT_EQ(cell(requisition, store::markupColumn(m_breakfast), m_meat), "30");
    // Only lunch markups are zeroed: the soups get back the bare price 100 and a sum of 100 × 2 =
    // 200, while breakfast keeps its 30.
    EXPECT_EQ(cell(weights(soups), QStringLiteral("Цена с наценкой"), m_meat), "100");
    EXPECT_EQ(cell(weights(soups), QStringLiteral("Сумма"), m_meat), "200");
    EXPECT_FALSE(progress.isEmpty());
    expectSound();
}

} // namespace
