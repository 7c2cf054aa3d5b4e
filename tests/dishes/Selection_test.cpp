/*
 * Tests that choosing dishes in a section sets their choice flag in the dish table and recounts
 * the potato totals in that section's weight table. It also tests that unchoosing a whole kind
 * clears every one of its sections and its requested column in Nakladnaya. The fixture builds two
 * kinds, three sections, one product and four dishes. Each dish needs a different amount of potato
 * at a price of 10, so any expected total shows which dishes were counted.
 */
#include "DishFixture.h"
#include "dishes/Selection.h"

using namespace dishes;

namespace {

const QString lunch = QStringLiteral("Обед");
const QString breakfast = QStringLiteral("Завтрак");
const QString soups = QStringLiteral("Первое");
const QString mains = QStringLiteral("Второе");

// SetUp seeds lunch with soups and mains, and breakfast with soups. Borsch and shchi share one
// section, so choosing them one at a time and all at once can be compared.
class Selection : public DishFixture
{
protected:
    void SetUp() override
    {
        // The kind id is kept because the requested column in Nakladnaya is named from the id, not
        // from the kind's name.
        m_lunchId = addKind(lunch);
        addKind(breakfast);
        addSection(lunch, soups);
        addSection(lunch, mains);
        addSection(breakfast, soups);
        m_potato = addProduct(QStringLiteral("Картофель"));
        // In lunch soups the amounts 2 and 3 are distinct, so a total of 2 means only borsch was
        // chosen and 5 means both were.
        m_borsch = recipe(lunch, soups, QStringLiteral("Борщ"), "2");
        m_shchi = recipe(lunch, soups, QStringLiteral("Щи"), "3");
        m_puree = recipe(lunch, mains, QStringLiteral("Пюре"), "5");
        m_milkSoup = recipe(breakfast, soups, QStringLiteral("Суп молочный"), "7");
    }

    // A dish whose portions need `amount` of potatoes at 10 a unit.
    QString recipe(const QString& kind, const QString& section, const QString& name, const QString& amount)
    {
        const QString id = addDish(kind, section, name);
        // The dish's weight goes in its own id + "_num_2" column of the potato row, and that
        // column is what the totals add up.
        setCell(store::weightTable(kind, section), id + "_num_2", m_potato, amount);
        // Every dish of a section writes the same price cell, so writing it again with the same
        // value changes nothing.
        setCell(store::weightTable(kind, section), QStringLiteral("Цена с наценкой"), m_potato, "10");
        return id;
    }
    // Reads the choice column of the dish's row, where "1" is chosen and "0" is not.
    QString choice(const QString& kind, const QString& section, const QString& id)
    {
        return cell(store::dishTable(kind, section), QStringLiteral("Выбор"), id);
    }
    // Reads the potato row of the weight table. By default it reads the quantity total; pass
    // "Сумма" to read the cost total.
    QString total(const QString& kind, const QString& section, const QString& column = "Кол-во продуктов")
    {
        return cell(store::weightTable(kind, section), column, m_potato);
    }

    QString m_lunchId, m_potato, m_borsch, m_shchi, m_puree, m_milkSoup;
};

TEST_F(Selection, ChoosingOneDishStoresTheFlagAndTheTotals)
{
    // After choosing borsch, the quantity is its amount 2 and the sum is 2 × 10 = 20.
    Mas_chbx_Change(base(), lunch, soups, m_borsch, true);
    EXPECT_EQ(choice(lunch, soups, m_borsch), "1");
    EXPECT_EQ(total(lunch, soups), "2");
    EXPECT_EQ(total(lunch, soups, "Сумма"), "20");

    // Shchi is added to the earlier choice rather than replacing it, so the quantity is 2 + 3 = 5.
    Mas_chbx_Change(base(), lunch, soups, m_shchi, true);
    EXPECT_EQ(total(lunch, soups), "5");

    // When both are unchosen, the flag and the totals become "0", not an empty cell.
    Mas_chbx_Change(base(), lunch, soups, m_borsch, false);
    Mas_chbx_Change(base(), lunch, soups, m_shchi, false);
    EXPECT_EQ(choice(lunch, soups, m_borsch), "0");
    EXPECT_EQ(total(lunch, soups), "0");
    EXPECT_EQ(total(lunch, soups, "Сумма"), "0");
    // Other sections are not recalculated by a choice here.
    EXPECT_EQ(total(lunch, mains), "0");
}

TEST_F(Selection, ChoosingAllAndNone)
{
    // ViborBlud chooses every dish of the named section only, so the total is 2 + 3 = 5 and puree
    // in mains stays unchosen.
    ViborBlud(base(), lunch, soups, true);
    EXPECT_EQ(choice(lunch, soups, m_borsch), "1");
    EXPECT_EQ(choice(lunch, soups, m_shchi), "1");
    EXPECT_EQ(total(lunch, soups), "5");
    EXPECT_EQ(choice(lunch, mains, m_puree), "0");

    ViborBlud(base(), lunch, soups, false);
    EXPECT_EQ(choice(lunch, soups, m_borsch), "0");
    EXPECT_EQ(choice(lunch, soups, m_shchi), "0");
    EXPECT_EQ(total(lunch, soups), "0");
}

TEST_F(Selection, ChoosingAllInAnEmptySectionChangesNothing)
{
    // The section has no dishes. The hand-set quantity of 4 shows that its totals are not
    // rewritten.
    const QString empty = QStringLiteral("Напитки");
    addSection(lunch, empty);
    setCell(store::weightTable(lunch, empty), QStringLiteral("Кол-во продуктов"), m_potato, "4");
    ViborBlud(base(), lunch, empty, true);
    EXPECT_EQ(total(lunch, empty), "4");
}

TEST_F(Selection, UnchoosingTheKindCoversAllItsSectionsAndNoOtherKind)
{
    // Every section of both kinds is chosen, and the lunch requested cell is set to 10, so each
    // reset below can be seen.
    ViborBlud(base(), lunch, soups, true);
    ViborBlud(base(), lunch, mains, true);
    ViborBlud(base(), breakfast, soups, true);
    setCell(QStringLiteral("Nakladnaya"), store::requestedColumn(m_lunchId), m_potato, "10");

    // Lunch's flags, totals and requested cell all drop to "0". Breakfast keeps milk soup chosen
    // with its total of 7.
    unchooseKindDishes(base(), lunch);

    for (const QString& id : {m_borsch, m_shchi})
        EXPECT_EQ(choice(lunch, soups, id), "0");
    EXPECT_EQ(choice(lunch, mains, m_puree), "0");
    EXPECT_EQ(total(lunch, soups), "0");
    EXPECT_EQ(total(lunch, mains), "0");
    EXPECT_EQ(cell(QStringLiteral("Nakladnaya"), store::requestedColumn(m_lunchId), m_potato), "0");
    EXPECT_EQ(choice(breakfast, soups, m_milkSoup), "1");
    EXPECT_EQ(total(breakfast, soups), "7");
    expectSound();
}

} // namespace
