/*
 * Checks that exchanging two dishes of one section swaps every stored attribute and both weight
 * columns while each dish keeps its own id, that repeating the exchange undoes it, and that a
 * self-exchange, an unknown id or a failure midway leave the rows unchanged. The fixture builds
 * one kind and section with two products and four dishes whose cells all differ by row, so any
 * misplaced value shows in a comparison. Rows are read whole through readDish and weights through
 * weightsOf, both captured before the call and compared after it.
 */
#include "DishFixture.h"
#include "dishes/DishExchange.h"
#include "store/Error.h"

using namespace dishes;

namespace {

const QString kind = QStringLiteral("Завтрак");
const QString section = QStringLiteral("Горячее");

class DishExchange : public DishFixture
{
protected:
    // Row r gets distinct values in every column; row 1, for example, holds "1", "Блюдо 1",
    // "11,5", "11", "100/5", "50", and its weights for the second product are "0,12" and 12.
    void SetUp() override
    {
        addKind(kind);
        addSection(kind, section);
        m_products = {addProduct(QStringLiteral("Крупа")), addProduct(QStringLiteral("Молоко"))};
        for (int row = 0; row < 4; ++row) {
            const QString id = addDish(kind, section, QStringLiteral("Блюдо %1").arg(row));
            const store::DishRow fields{id,
                                        row % 2 ? "1" : "0",
                                        QStringLiteral("Блюдо %1").arg(row),
                                        QStringLiteral("1%1,5").arg(row),
                                        QString::number(row + 10),
                                        QStringLiteral("%1/5").arg(row * 100),
                                        QString::number(row * 50),
                                        QStringLiteral("Группа %1").arg(row),
                                        QStringLiteral("№ %1").arg(row),
                                        QString::number(row),
                                        QString::number(row + 1),
                                        QString::number(row + 2)};
            // Column 0 is the id, so the loop starts at 1 and keeps the id that addDish gave.
            for (int column = 1; column < 12; ++column)
                setCell(dishes(), store::dishColumns()[column], id, fields[column]);
            for (int p = 0; p < 2; ++p) {
                // Each dish owns two weight columns, <id>_num_1 and <id>_num_2, holding one value
                // per product row.
                setCell(weights(), id + "_num_1", m_products[p],
                        QStringLiteral("0,%1%2").arg(row).arg(p + 1));
                setCell(weights(), id + "_num_2", m_products[p], QString::number(row * 10 + p + 1));
            }
            m_ids << id;
        }
    }
    QString dishes() const { return store::dishTable(kind, section); }
    QString weights() const { return store::weightTable(kind, section); }
    // Dereferences the optional from readDish, so it is only called for ids known to exist.
    store::DishRow row(int i) { return *readDish(base(), kind, section, m_ids[i]); }
    // Collects the four weight cells of a dish in a fixed product-then-column order, so the lists
    // of two dishes compare position by position.
    QStringList weightsOf(const QString& id)
    {
        QStringList values;
        for (const QString& product : m_products)
            values << cell(weights(), id + "_num_1", product) << cell(weights(), id + "_num_2", product);
        return values;
    }

    QStringList m_products;
    QStringList m_ids;
};

TEST_F(DishExchange, RowsZeroAndThreeTradeEverythingButTheirIds)
{
    QList<store::DishRow> before;
    QList<QStringList> weightsBefore;
    for (int i = 0; i < 4; ++i) {
        before << row(i);
        weightsBefore << weightsOf(m_ids[i]);
    }

    // After this call each of dish 0 and dish 3 keeps its id in column 0, but all its other cells
    // and its weights come from the other dish.
    exchangeDishes(base(), kind, section, m_ids[0], m_ids[3]);

    store::DishRow expected0 = before[3];
    expected0[0] = m_ids[0];
    store::DishRow expected3 = before[0];
    expected3[0] = m_ids[3];
    EXPECT_EQ(row(0), expected0);
    EXPECT_EQ(row(3), expected3);
    // Dishes not named in the call must stay untouched.
    EXPECT_EQ(row(1), before[1]);
    EXPECT_EQ(row(2), before[2]);
    EXPECT_EQ(weightsOf(m_ids[0]), weightsBefore[3]);
    EXPECT_EQ(weightsOf(m_ids[3]), weightsBefore[0]);
    EXPECT_EQ(weightsOf(m_ids[1]), weightsBefore[1]);
    EXPECT_EQ(weightsOf(m_ids[2]), weightsBefore[2]);
    // The list order by id now shows the dragged dish in the target's place.
    EXPECT_EQ(store::SpisRecord(base(), QStringLiteral("Название"), dishes()),
              QStringList({"Блюдо 3", "Блюдо 1", "Блюдо 2", "Блюдо 0"}));
    expectSound();

    // The same exchange with the arguments reversed must restore every row and weight exactly.
    exchangeDishes(base(), kind, section, m_ids[3], m_ids[0]);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(row(i), before[i]);
        EXPECT_EQ(weightsOf(m_ids[i]), weightsBefore[i]);
    }
}

TEST_F(DishExchange, NumbersComeBackNormalisedAndTextsAsStored)
{
    // Б comes back normalised as a number while Выход keeps its typed text: "2.50" becomes "2,5"
    // in one and stays "2.50" in the other, and the weight "0.125" becomes "0,125".
    setCell(dishes(), QStringLiteral("Б"), m_ids[1], QStringLiteral("2.50"));
    setCell(dishes(), QStringLiteral("Выход"), m_ids[1], QStringLiteral("2.50"));
    setCell(weights(), m_ids[1] + "_num_1", m_products[0], QStringLiteral("0.125"));

    exchangeDishes(base(), kind, section, m_ids[1], m_ids[2]);

    EXPECT_EQ(cell(dishes(), QStringLiteral("Б"), m_ids[2]), "2,5");
    EXPECT_EQ(cell(dishes(), QStringLiteral("Выход"), m_ids[2]), "2.50");
    EXPECT_EQ(cell(weights(), m_ids[2] + "_num_1", m_products[0]), "0,125");
}

TEST_F(DishExchange, ADishWithItselfOrAMissingDishChangesNothing)
{
    const store::DishRow first = row(0);
    exchangeDishes(base(), kind, section, m_ids[0], m_ids[0]);
    EXPECT_EQ(row(0), first);
    // An id with no row throws EngineError, and row 0 must still be as it was afterwards.
    EXPECT_THROW(exchangeDishes(base(), kind, section, m_ids[0], QStringLiteral("999")), EngineError);
    EXPECT_EQ(row(0), first);
}

TEST_F(DishExchange, AFailureHalfwayLeavesBothDishesAsTheyWere)
{
    const store::DishRow first = row(0);
    const store::DishRow last = row(3);
    // The weight table lost a column of the second dish: the weights cannot be exchanged.
    store::dropColumns(base(), weights(), {m_ids[3] + "_num_2"});
    // The row cells could be swapped but the weights cannot, so for both rows to compare equal the
    // throw must also undo the row swap.
    EXPECT_THROW(exchangeDishes(base(), kind, section, m_ids[0], m_ids[3]), EngineError);
    EXPECT_EQ(row(0), first);
    EXPECT_EQ(row(3), last);
}

} // namespace
