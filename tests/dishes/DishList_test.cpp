/*
 * Covers adding, renaming and deleting dishes in one section: the default row and zero weights of
 * a new dish, which names are refused, the 120-dish limit, and how a delete removes the row, its
 * two weight columns and its share of the totals. Each test starts from one kind and one section
 * holding two products, flour and milk, and most end by checking the base's invariants. Refusals
 * are compared by their exact message text, since addDish and renameDish return it rather than
 * throw.
 */
#include "DishFixture.h"
#include "dishes/DishList.h"
#include "store/Error.h"

using namespace dishes;

namespace {

const QString kind = QStringLiteral("Завтрак");
const QString section = QStringLiteral("Горячее");

class DishList : public DishFixture
{
protected:
    void SetUp() override
    {
        addKind(kind);
        addSection(kind, section);
        m_flour = addProduct(QStringLiteral("Мука"));
        m_milk = addProduct(QStringLiteral("Молоко"));
    }
    QString dishes() const { return store::dishTable(kind, section); }
    QString weights() const { return store::weightTable(kind, section); }
    // The weight table's first six columns are fixed; the rest are dish columns, two per dish, in
    // the order the dishes were added.
    QStringList weightColumns() { return store::columnNames(base(), weights()).mid(6); }

    QString m_flour;
    QString m_milk;
};

TEST_F(DishList, NewDishHasTheDefaultsAndZeroWeightsAndStandsLast)
{
    const QString first = addDish(kind, section, QStringLiteral("Каша"));
    const QString second = addDish(kind, section, QStringLiteral("Омлет"));

    const store::TMasRecord2 rows = store::SpisBlud(base(), dishes());
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.last()[0], second);
    // Twelve cells: the id, "0", the name, then the defaults, where some text columns hold a
    // single space.
    const store::DishRow expected{second, "0", "Омлет", "0", "0", " ", "0", " ", " ", "0", "0", "0"};
    EXPECT_EQ(rows.last(), expected);
    // Adding a dish appends its _num_1 and _num_2 columns after those of the earlier dish.
    EXPECT_EQ(weightColumns(),
              QStringList({first + "_num_1", first + "_num_2", second + "_num_1", second + "_num_2"}));
    for (const QString& product : {m_flour, m_milk}) {
        EXPECT_EQ(cell(weights(), second + "_num_1", product), "0");
        EXPECT_EQ(cell(weights(), second + "_num_2", product), "0");
    }
    expectSound();
}

TEST_F(DishList, NamesAreRefusedWhenEmptyOrTaken)
{
    const QString id = addDish(kind, section, QStringLiteral("Каша"));
    addDish(kind, section, QStringLiteral("Омлет"));
    const QString empty = QStringLiteral("Название не может быть пустым");
    const QString taken = QStringLiteral("Такое название уже есть");

    EXPECT_EQ(dishes::addDish(base(), kind, section, QString()), empty);
    EXPECT_EQ(dishes::addDish(base(), kind, section, QStringLiteral("Омлет")), taken);
    EXPECT_EQ(renameDish(base(), kind, section, id, QString()), empty);
    EXPECT_EQ(renameDish(base(), kind, section, id, QStringLiteral("Омлет")), taken);
    // A rename to the dish's current name is refused as taken too.
    EXPECT_EQ(renameDish(base(), kind, section, id, QStringLiteral("Каша")), taken); // its own name
    // Spaces around a name do not count.
    EXPECT_EQ(dishes::addDish(base(), kind, section, QStringLiteral("   ")), empty);
    EXPECT_EQ(dishes::addDish(base(), kind, section, QStringLiteral("Омлет ")), taken);
    EXPECT_EQ(renameDish(base(), kind, section, id, QStringLiteral(" Омлет")), taken);
    // Letter case makes another name.
    EXPECT_EQ(dishes::addDish(base(), kind, section, QStringLiteral("каша")), QString());

    EXPECT_EQ(store::SpisRecord(base(), QStringLiteral("Название"), dishes()),
              QStringList({"Каша", "Омлет", "каша"}));
    expectSound();
}

TEST_F(DishList, AnyCharactersOfANameAreStoredAsTypedButForSpacesAroundIt)
{
    // Quotes, markup, SQL text and emoji must reach the base unchanged.
    QStringList names{QStringLiteral("Чай \"Бодрость\""), QStringLiteral("Суп д'Артаньяна"),
                      QStringLiteral("<b>Каша</b> & 'сыр'; DROP TABLE [Razdel]; --"),
                      QStringLiteral("Торт 🎂 с ягодами 🍓"), QStringLiteral("  пробелы  внутри  ")};
    for (const QString& name : names)
        addDish(kind, section, name);
    // Only the outer spaces are trimmed; the double spaces inside stay.
    names.last() = QStringLiteral("пробелы  внутри");
    EXPECT_EQ(store::SpisRecord(base(), QStringLiteral("Название"), dishes()), names);

    const QString id = store::ShitId(base(), dishes(), QStringLiteral("Название"), names[0]);
    EXPECT_EQ(renameDish(base(), kind, section, id, QStringLiteral("Кофе ☕ 'крепкий'")), QString());
    EXPECT_EQ(cell(dishes(), QStringLiteral("Название"), id), QStringLiteral("Кофе ☕ 'крепкий'"));
    expectSound();
}

TEST_F(DishList, ASectionHoldsAtMost120Dishes)
{
    // Each of the maxDishesPerSection (120) adds must succeed; the streamed i names the one that
    // failed.
    for (int i = 1; i <= maxDishesPerSection; ++i)
        ASSERT_EQ(dishes::addDish(base(), kind, section, QStringLiteral("Блюдо %1").arg(i)), QString()) << i;
    EXPECT_EQ(dishes::addDish(base(), kind, section, QStringLiteral("Лишнее")),
              QStringLiteral("Количество блюд не может быть больше 120"));
    // The refused add left no row and no columns: 120 rows and 2 × 120 = 240 weight columns.
    EXPECT_EQ(store::KolStrokTabl(base(), dishes()), 120);
    EXPECT_EQ(weightColumns().size(), 240);
    // Renaming is still possible in a full section.
    EXPECT_EQ(
        renameDish(base(), kind, section, store::ShitId(base(), dishes(), "Название", "Блюдо 1"), "Первое"),
        QString());
    expectSound();
}

TEST_F(DishList, RenameKeepsIdWeightsAndAttributes)
{
    const QString id = addDish(kind, section, QStringLiteral("Каша"));
    setCell(weights(), id + "_num_1", m_milk, QStringLiteral("0,2"));
    setCell(dishes(), QStringLiteral("Выход"), id, QStringLiteral("200"));
    // Full row before the rename; afterwards only column 2, the name, may differ.
    const store::DishRow before = *readDish(base(), kind, section, id);

    EXPECT_EQ(renameDish(base(), kind, section, id, QStringLiteral("Каша манная")), QString());

    store::DishRow expected = before;
    expected[2] = QStringLiteral("Каша манная");
    EXPECT_EQ(*readDish(base(), kind, section, id), expected);
    EXPECT_EQ(cell(weights(), id + "_num_1", m_milk), "0,2");
}

TEST_F(DishList, DeleteRemovesTheRowAndExactlyItsTwoColumns)
{
    const QString a = addDish(kind, section, QStringLiteral("Каша"));
    const QString b = addDish(kind, section, QStringLiteral("Омлет"));
    const QString c = addDish(kind, section, QStringLiteral("Сырники"));
    setCell(weights(), a + "_num_1", m_flour, QStringLiteral("0,05"));
    setCell(weights(), c + "_num_2", m_milk, QStringLiteral("1,5"));
    // The weight table's id sequence is read before the delete; dropping b's columns must not
    // change it.
    const qint64 productSequence = store::idSequence(base(), weights());

    deleteDish(base(), kind, section, b);

    EXPECT_FALSE(readDish(base(), kind, section, b).has_value());
    EXPECT_EQ(store::SpisRecord(base(), QStringLiteral("id"), dishes()), QStringList({a, c}));
    EXPECT_EQ(weightColumns(), QStringList({a + "_num_1", a + "_num_2", c + "_num_1", c + "_num_2"}));
    EXPECT_EQ(cell(weights(), a + "_num_1", m_flour), "0,05");
    EXPECT_EQ(cell(weights(), c + "_num_2", m_milk), "1,5");
    // Product rows stay; only the dish's columns go.
    EXPECT_EQ(store::SpisRecord(base(), QStringLiteral("id"), weights()), QStringList({m_flour, m_milk}));
    EXPECT_EQ(store::idSequence(base(), weights()), productSequence);
    expectSound();

    // Ids are never reused: not the dish's, not the product's.
    deleteDish(base(), kind, section, c);
    // After c, the highest dish id, is deleted, the next dish still gets a larger id than c.
    EXPECT_GT(addDish(kind, section, QStringLiteral("Запеканка")).toLongLong(), c.toLongLong());
    const QString product = addProduct(QStringLiteral("Творог"));
    EXPECT_GT(product.toLongLong(), m_milk.toLongLong());
    // The new product's row reaches the weight table with its name in Продукт.
    EXPECT_EQ(cell(weights(), QStringLiteral("Продукт"), product), QStringLiteral("Творог"));
    expectSound();
}

TEST_F(DishList, DeletingAChosenDishTakesItsPortionsOutOfTheTotals)
{
    const QString a = addDish(kind, section, QStringLiteral("Каша"));
    const QString b = addDish(kind, section, QStringLiteral("Омлет"));
    // Only the second dish is chosen: after the delete the first one is shown, unchosen.
    setCell(dishes(), QStringLiteral("Выбор"), b, QStringLiteral("1"));
    setCell(weights(), b + "_num_2", m_milk, QStringLiteral("3"));
    setCell(weights(), QStringLiteral("Кол-во продуктов"), m_milk, QStringLiteral("3"));
    setCell(weights(), QStringLiteral("Цена с наценкой"), m_milk, QStringLiteral("50"));
    setCell(weights(), QStringLiteral("Сумма"), m_milk, QStringLiteral("150"));

    deleteDish(base(), kind, section, b);

    // With b gone, no chosen dish uses milk, so the quantity and the sum fall to 0.
    EXPECT_EQ(cell(weights(), QStringLiteral("Кол-во продуктов"), m_milk), "0");
    EXPECT_EQ(cell(weights(), QStringLiteral("Сумма"), m_milk), "0");
    // Deleting the last dish leaves an empty dish table.
    deleteDish(base(), kind, section, a);
    EXPECT_EQ(store::KolStrokTabl(base(), dishes()), 0);
    expectSound();
}

TEST_F(DishList, IdsThatAreNotNumbersReachNoColumnName)
{
    addDish(kind, section, QStringLiteral("Каша"));
    // An injection text, an empty id and a negative number must each throw EngineError and leave
    // the base sound.
    for (const QString& id :
         {QStringLiteral("1]; DROP TABLE [Razdel"), QStringLiteral(""), QStringLiteral("-1")})
        EXPECT_THROW(deleteDish(base(), kind, section, id), EngineError) << id.toStdString();
    expectSound();
}

} // namespace
