/*
 * Tests adding and deleting products across every product table: the requisition Nakladnaya, the
 * GB_obr template and each section's weight table. A product must get the requisition's id in all
 * of them, with zeros in its numeric cells and its name in Продукт, and a delete must remove it
 * everywhere and, when asked, recompute dish prices. footprint, the row counts and id sequences of
 * those tables, is compared before and after a failing call to show that the whole operation was
 * undone. The fixture has lunch with two sections and breakfast with one, and a dish in two of the
 * sections.
 */
#include "DishFixture.h"
#include "dishes/Products.h"
#include "menu/Kinds.h"
#include "menu/MenuStructure.h"
#include "menu/Sections.h"
#include "store/Error.h"

using namespace dishes;

namespace {

const QString lunch = QStringLiteral("Обед");
const QString breakfast = QStringLiteral("Завтрак");
const QString requisition = QStringLiteral("Nakladnaya");
const QString productTemplate = QStringLiteral("GB_obr");

class Products : public DishFixture
{
protected:
    void SetUp() override
    {
        m_kinds << addKind(lunch) << addKind(breakfast);
        addSection(lunch, QStringLiteral("Первое"));
        addSection(lunch, QStringLiteral("Второе"));
        addSection(breakfast, QStringLiteral("Каши"));
        m_soup = addDish(lunch, QStringLiteral("Первое"), QStringLiteral("Борщ"));
        m_porridge = addDish(breakfast, QStringLiteral("Каши"), QStringLiteral("Овсянка"));
    }
    QStringList weightTables() const
    {
        return {store::weightTable(lunch, QStringLiteral("Первое")),
                store::weightTable(lunch, QStringLiteral("Второе")),
                store::weightTable(breakfast, QStringLiteral("Каши"))};
    }
    // The order is requisition, template, then the three weight tables.
    QStringList productTables() const { return QStringList{requisition, productTemplate} + weightTables(); }
    QStringList ids(const QString& table) { return store::SpisRecord(base(), QStringLiteral("id"), table); }
    // Row counts and id sequences of every product table: what a failed operation must keep.
    QList<qint64> footprint()
    {
        QList<qint64> values;
        for (const QString& table : productTables())
            values << store::KolStrokTabl(base(), table) << store::idSequence(base(), table);
        return values;
    }

    QStringList m_kinds;
    QString m_soup, m_porridge;
};

TEST_F(Products, ANewProductIsEverywhereWithTheSameIdAndZeros)
{
    const QString flour = addProduct(QStringLiteral("Мука"));
    // The name carries quotes and angle brackets, which must be stored as given.
    const QString salt = addProduct(QStringLiteral("Соль \"Экстра\" 'йод' <1кг>"));

    for (const QString& table : productTables())
        EXPECT_EQ(ids(table), QStringList({flour, salt})) << table.toStdString();
    EXPECT_EQ(cell(requisition, QStringLiteral("Материальные ценности"), salt),
              QStringLiteral("Соль \"Экстра\" 'йод' <1кг>"));
    EXPECT_EQ(cell(requisition, QStringLiteral("№"), salt), QString());
    EXPECT_EQ(cell(requisition, QStringLiteral("Единицы измерения"), salt), QString());
    // Доп and Доп2 start at "0", as does every kind column, including the one addKind added with
    // no default.
    for (const QString& column : {QStringLiteral("Доп"), QStringLiteral("Доп2")})
        EXPECT_EQ(cell(requisition, column, salt), "0");
    for (const QString& k : m_kinds) {
        for (const QString& prefix : store::kindColumnPrefixes())
            EXPECT_EQ(cell(requisition, prefix + k, salt), "0") << (prefix + k).toStdString();
    }
    // Every column except id in the template and the weight tables is "0", dish weight columns
    // included, except Продукт.
    for (const QString& table : QStringList{productTemplate} + weightTables()) {
        for (const QString& column : store::columnNames(base(), table).mid(1)) {
            const QString expected = column == QStringLiteral("Продукт")
                                         ? QStringLiteral("Соль \"Экстра\" 'йод' <1кг>")
                                         : QStringLiteral("0");
            EXPECT_EQ(cell(table, column, salt), expected)
                << table.toStdString() << " " << column.toStdString();
        }
    }
    expectSound();
}

// Kind numbers are never reused, so a long-lived base sees many more kinds than it holds.
TEST_F(Products, ABaseThatOutlivedAThousandKindsStillTakesKindsAndProducts)
{
    addProduct(QStringLiteral("Мука"));
    // Each round adds a kind and deletes it, so the next kind number keeps rising past a thousand.
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(menu::addKind(base(), QStringLiteral("Вид %1").arg(i)), QString()) << i;
        menu::deleteKind(base(), menu::listKinds(base()).constLast().id);
    }
    ASSERT_EQ(menu::addKind(base(), QStringLiteral("Полдник")), QString());
    ASSERT_EQ(menu::addSection(base(), menu::listKinds(base()).constLast().id, QStringLiteral("Выпечка")), QString());
    const QString sugar = addProduct(QStringLiteral("Сахар"));
    ASSERT_FALSE(sugar.isEmpty());
    EXPECT_TRUE(ids(store::weightTable(QStringLiteral("Полдник"), QStringLiteral("Выпечка"))).contains(sugar));
    // Three kinds remain, Обед, Завтрак and Полдник, giving 6 + 6 × 3 = 24 columns, so the deleted
    // kinds left no columns behind.
    EXPECT_EQ(store::columnNames(base(), requisition).size(), 6 + 6 * 3);
    expectSound();
}

TEST_F(Products, ANameMustNotBeEmptyButMayRepeat)
{
    EXPECT_EQ(DobPoduct(base(), QString()),
              QStringLiteral("Поле материальные ценности не может быть пустым"));
    EXPECT_EQ(DobPoduct(base(), QStringLiteral("   ")),
              QStringLiteral("Поле материальные ценности не может быть пустым"));
    // The refused names inserted nothing.
    EXPECT_EQ(store::KolStrokTabl(base(), requisition), 0);
    // Outer spaces are trimmed before the name is stored.
    EXPECT_EQ(DobPoduct(base(), QStringLiteral(" Масло ")), QString());
    EXPECT_EQ(store::SpisRecord(base(), QStringLiteral("Материальные ценности"), requisition),
              QStringList({"Масло"}));
    EXPECT_EQ(DobPoduct(base(), QStringLiteral("Масло")), QString());
    // A repeated name makes a second row.
    EXPECT_EQ(store::KolStrokTabl(base(), requisition), 2);
    expectSound();
}

TEST_F(Products, ASectionMadeLaterHoldsTheProductsWithTheirIds)
{
    const QString flour = addProduct(QStringLiteral("Мука"));
    const QString sugar = addProduct(QStringLiteral("Сахар"));
    // The second argument is false here; with true, DelProd also recomputes dish prices, as a
    // later test shows.
    DelProd(base(), flour, false);
    // The new section's weight table is copied from GB_obr after flour was deleted and must hold
    // sugar, and later tea, with their requisition ids.
    addSection(breakfast, QStringLiteral("Напитки"));
    const QString tea = addProduct(QStringLiteral("Чай"));

    EXPECT_EQ(ids(store::weightTable(breakfast, QStringLiteral("Напитки"))), QStringList({sugar, tea}));
    EXPECT_GT(tea.toLongLong(), sugar.toLongLong());
    expectSound();
}

TEST_F(Products, TheIdOfTheRequisitionIsWrittenIntoEveryTable)
{
    const QString flour = addProduct(QStringLiteral("Мука"));
    DelProd(base(), flour, false);
    // A weight table whose own numbering fell behind the requisition's.
    store::setIdSequence(base(), weightTables()[1], 0);
    store::setIdSequence(base(), productTemplate, 0);

    const QString sugar = addProduct(QStringLiteral("Сахар"));
    // Sugar's id is above the deleted flour's, so flour's id is not reused.
    EXPECT_GT(sugar.toLongLong(), flour.toLongLong());
    for (const QString& table : productTables())
        EXPECT_EQ(ids(table), QStringList({sugar})) << table.toStdString();
    expectSound();
}

TEST_F(Products, DeletingRemovesTheProductFromEveryTable)
{
    const QString flour = addProduct(QStringLiteral("Мука"));
    const QString sugar = addProduct(QStringLiteral("Сахар"));
    const QString milk = addProduct(QStringLiteral("Молоко"));

    DelProd(base(), sugar, false);
    for (const QString& table : productTables())
        EXPECT_EQ(ids(table), QStringList({flour, milk})) << table.toStdString();

    deleteProducts(base(), {flour, milk});
    for (const QString& table : productTables())
        EXPECT_TRUE(ids(table).isEmpty()) << table.toStdString();
    expectSound();
}

TEST_F(Products, DeletingFromTheRequisitionRecomputesEveryDishPrice)
{
    const QString meat = addProduct(QStringLiteral("Мясо"));
    const QString oats = addProduct(QStringLiteral("Овсянка"));
    const QString soups = store::weightTable(lunch, QStringLiteral("Первое"));
    const QString porridges = store::weightTable(breakfast, QStringLiteral("Каши"));
    // Soup: 300 × 0,1 = 30; porridge: 60 × 0,05 = 3. These match the per-portion prices stored
    // below.
    setCell(soups, QStringLiteral("Цена с наценкой"), meat, "300");
    setCell(soups, m_soup + "_num_1", meat, "0,1");
    setCell(porridges, QStringLiteral("Цена с наценкой"), oats, "60");
    setCell(porridges, m_porridge + "_num_1", oats, "0,05");
    setCell(store::dishTable(lunch, QStringLiteral("Первое")), QStringLiteral("Цена 1 п"), m_soup, "30");
    setCell(store::dishTable(breakfast, QStringLiteral("Каши")), QStringLiteral("Цена 1 п"), m_porridge, "3");

    // Deleting meat with true recomputes every dish price: the soup drops to 0 and the porridge
    // keeps 3.
    DelProd(base(), meat, true);

    EXPECT_EQ(cell(store::dishTable(lunch, QStringLiteral("Первое")), QStringLiteral("Цена 1 п"), m_soup),
              "0");
    EXPECT_EQ(
        cell(store::dishTable(breakfast, QStringLiteral("Каши")), QStringLiteral("Цена 1 п"), m_porridge),
        "3");
    expectSound();
}

TEST_F(Products, AFailureInOneWeightTableLeavesTheBaseAsItWas)
{
    addProduct(QStringLiteral("Мука"));
    const QString sugar = addProduct(QStringLiteral("Сахар"));
    const QList<qint64> before = footprint();
    // The last weight table of the cascade refuses every change.
    for (const char* event : {"INSERT", "DELETE"}) {
        // SQLite's RAISE(ABORT) makes every INSERT or DELETE on that table fail with an error.
        base().exec(QStringLiteral(
                        "CREATE TRIGGER [broken_%1] BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'сбой'); END")
                        .arg(QLatin1String(event), store::quoteIdent(weightTables().last())));
    }

    EXPECT_THROW(DobPoduct(base(), QStringLiteral("Соль")), EngineError);
    // This table comes last, so equal row counts and id sequences mean that the changes to the
    // earlier tables were rolled back.
    EXPECT_EQ(footprint(), before);
    // Both delete forms fail the same way, and sugar stays in every table.
    EXPECT_THROW(DelProd(base(), sugar, true), EngineError);
    EXPECT_THROW(deleteProducts(base(), {sugar}), EngineError);
    EXPECT_EQ(footprint(), before);
    expectSound();
}

TEST_F(Products, IdsThatAreNotNumbersAreRefused)
{
    addProduct(QStringLiteral("Мука"));
    // A non-numeric id throws instead of deleting, and the one product remains.
    EXPECT_THROW(DelProd(base(), QStringLiteral("1 OR 1=1"), false), EngineError);
    EXPECT_THROW(deleteProducts(base(), {QStringLiteral("x")}), EngineError);
    EXPECT_EQ(store::KolStrokTabl(base(), requisition), 1);
}

} // namespace
