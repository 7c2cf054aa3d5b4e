/*
 * Tests NeispolsProd, which returns the products that no dish uses, and deleteProducts, which
 * removes the given ids from Nakladnaya. The fixture makes two kinds, three sections and five
 * products with no dishes. The test then puts weights into cells of different columns to find
 * which ones make a product count as used. The results are compared in product order.
 */
#include "DishFixture.h"
#include "dishes/UnusedProducts.h"

using namespace dishes;

namespace {

const QString lunch = QStringLiteral("Обед");
const QString breakfast = QStringLiteral("Завтрак");

class UnusedProducts : public DishFixture
{
protected:
    void SetUp() override
    {
        addKind(lunch);
        addKind(breakfast);
        addSection(lunch, QStringLiteral("Первое"));
        addSection(breakfast, QStringLiteral("Каши"));
        addSection(breakfast, QStringLiteral("Напитки"));
        // Products are added in this order, so m_products[0] to m_products[4] are flour, sugar,
        // tea, salt and pepper.
        for (const char* name : {"Мука", "Сахар", "Чай", "Соль", "Перец"})
            m_products << addProduct(QString::fromUtf8(name));
    }
    // Keeps only the ids, in the order NeispolsProd returns them, so whole lists can be compared.
    QStringList unusedIds()
    {
        QStringList ids;
        for (const UnusedProduct& product : NeispolsProd(base()))
            ids << product.id;
        return ids;
    }
    QStringList m_products;
};

TEST_F(UnusedProducts, WithNoDishesEveryProductIsUnused)
{
    // With no dishes all five products are listed. Index 1 checks that id and name come from the
    // same row and keep insertion order.
    const QList<UnusedProduct> unused = NeispolsProd(base());
    ASSERT_EQ(unused.size(), 5);
    EXPECT_EQ(unused[1].id, m_products[1]);
    EXPECT_EQ(unused[1].name, QStringLiteral("Сахар"));
}

TEST_F(UnusedProducts, AOnePortionWeightInAnyKindMakesAProductUsed)
{
    const QString soup = addDish(lunch, QStringLiteral("Первое"), QStringLiteral("Суп"));
    const QString porridge = addDish(breakfast, QStringLiteral("Каши"), QStringLiteral("Манная"));
    const QString tea = addDish(breakfast, QStringLiteral("Напитки"), QStringLiteral("Чай с сахаром"));
    const QString lunchWeights = store::weightTable(lunch, QStringLiteral("Первое"));
    const QString porridgeWeights = store::weightTable(breakfast, QStringLiteral("Каши"));
    const QString drinkWeights = store::weightTable(breakfast, QStringLiteral("Напитки"));

    // A weight in a one-portion "_num_1" column counts even when written with a decimal comma.
    // Sugar's exponent form "1,5E-3" also counts, and so does any kind's table, not only the first
    // one.
    setCell(lunchWeights, soup + "_num_1", m_products[0], "0,02");       // flour in the lunch kind only
    setCell(drinkWeights, tea + "_num_1", m_products[1], "1,5E-3");      // sugar in another kind
    setCell(porridgeWeights, porridge + "_num_2", m_products[3], "5");   // salt: only all-portion weights
    setCell(porridgeWeights, porridge + "_num_1", m_products[2], "0");   // tea: zero
    setCell(porridgeWeights, QStringLiteral("Доп"), m_products[4], "7"); // pepper: scratch only

    // Only nonzero one-portion weights mark a product used, so tea (zero), salt ("_num_2" only)
    // and pepper ("Доп" only) are left, in product order.
    EXPECT_EQ(unusedIds(), QStringList({m_products[2], m_products[3], m_products[4]}));
    // The search reads only.
    EXPECT_EQ(cell(porridgeWeights, QStringLiteral("Доп"), m_products[4]), "7");

    // Once the three unused products are deleted, Nakladnaya keeps flour and sugar in order, and a
    // new search finds nothing.
    deleteProducts(base(), unusedIds());
    EXPECT_EQ(store::SpisRecord(base(), QStringLiteral("id"), QStringLiteral("Nakladnaya")),
              QStringList({m_products[0], m_products[1]}));
    EXPECT_TRUE(unusedIds().isEmpty());
    expectSound();
}

} // namespace
