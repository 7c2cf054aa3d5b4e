/*
 * Tests the requisition calculations for a kind. RaschetZatrebovanoSumm sets each product's
 * requested and issued quantities from the quantity columns of the kind's sections, then its sum
 * from the kind's price. RaschetSumNakl recomputes the sum alone, for one product or for every
 * product. The fixture's second kind has no sections, and such a kind must leave the base
 * untouched.
 */
#include "calc/RequisitionCalc.h"

#include "CalcSeed.h"
#include "store/Naming.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>

using namespace calcseed;

namespace {

const QString kindName = QStringLiteral("Обед");
const QString hot = QStringLiteral("Горячее");
const QString salads = QStringLiteral("Салаты");
const QString requisition = QStringLiteral("Nakladnaya");
const QString quantity = QStringLiteral("Кол-во продуктов");

std::string str(const QString& s)
{
    return s.toStdString();
}

// A kind with two sections and two products, and a second kind without sections.
class RequisitionCalc : public ::testing::Test
{
protected:
    // kindId has the hot and salads sections and emptyKindId has none. Potato and butter each have
    // a row in both sections' weight tables.
    RequisitionCalc()
        : base(temp.base()), kindId(kind(base, kindName)), emptyKindId(kind(base, QStringLiteral("Полдник"))),
          potato(product(base, QStringLiteral("Картофель"))), butter(product(base, QStringLiteral("Масло")))
    {
        section(base, kindName, hot);
        section(base, kindName, salads);
    }

    QString value(const QString& column, const QString& productId)
    {
        return cell(base, requisition, column, productId);
    }

    TempBase temp;
    store::Base& base;
    QString kindId;
    QString emptyKindId;
    QString potato;
    QString butter;
};

TEST_F(RequisitionCalc, requestedQuantityIsTheSumOverTheKindsSections)
{
    // Potato is requested and issued 1,5 + 2 = 3,5, with sum 3,5 × 40 = 140. Butter starts with
    // requested and issued 9 and price 10, but its quantity is zero in both sections, so all three
    // become 0.
    put(base, store::weightTable(kindName, hot), quantity, potato, QStringLiteral("1,5"));
    put(base, store::weightTable(kindName, salads), quantity, potato, QStringLiteral("2"));
    put(base, requisition, store::priceColumn(kindId), potato, QStringLiteral("40"));
    put(base, requisition, store::requestedColumn(kindId), butter, QStringLiteral("9"));
    put(base, requisition, store::issuedColumn(kindId), butter, QStringLiteral("9"));
    put(base, requisition, store::priceColumn(kindId), butter, QStringLiteral("10"));

    calc::RaschetZatrebovanoSumm(base, kindName, kindId);
    EXPECT_EQ(str(value(store::requestedColumn(kindId), potato)), "3,5");
    EXPECT_EQ(str(value(store::issuedColumn(kindId), potato)), "3,5");
    EXPECT_EQ(str(value(store::sumColumn(kindId), potato)), "140");
    // No chosen dish in either section: the product is requested in quantity 0.
    EXPECT_EQ(str(value(store::requestedColumn(kindId), butter)), "0");
    EXPECT_EQ(str(value(store::issuedColumn(kindId), butter)), "0");
    EXPECT_EQ(str(value(store::sumColumn(kindId), butter)), "0");
}

TEST_F(RequisitionCalc, aProductMissingFromASectionKeepsItsRequestedQuantity)
{
    // Butter's row is removed from salads only. With a section lacking the row, requested keeps
    // its text "1,50" instead of taking hot's 4, and the sum still uses it: 1,5 × 2 = 3.
    store::DelStrokTable(base, store::weightTable(kindName, salads), butter);
    put(base, store::weightTable(kindName, hot), quantity, butter, QStringLiteral("4"));
    put(base, requisition, store::requestedColumn(kindId), butter, QStringLiteral("1,50"));
    put(base, requisition, store::priceColumn(kindId), butter, QStringLiteral("2"));
    calc::RaschetZatrebovanoSumm(base, kindName, kindId);
    EXPECT_EQ(str(value(store::requestedColumn(kindId), butter)), "1,50");
    EXPECT_EQ(str(value(store::issuedColumn(kindId), butter)), "1,50") << "issued copies requested as it stands";
    EXPECT_EQ(str(value(store::sumColumn(kindId), butter)), "3");
}

TEST_F(RequisitionCalc, aKindWithoutSectionsIsLeftAsItWas)
{
    put(base, requisition, store::requestedColumn(emptyKindId), potato, QStringLiteral("5"));
    put(base, requisition, store::priceColumn(emptyKindId), potato, QStringLiteral("2"));
    const QStringList before = dump(base);
    // With no sections even the sum, which would otherwise be 5 × 2 = 10, stays unwritten.
    calc::RaschetZatrebovanoSumm(base, QStringLiteral("Полдник"), emptyKindId);
    EXPECT_EQ(dump(base), before);
}

TEST_F(RequisitionCalc, sumOfOneRowOrOfEveryRow)
{
    for (const QString& id : {potato, butter}) {
        put(base, requisition, store::requestedColumn(kindId), id, QStringLiteral("1,5"));
        put(base, requisition, store::priceColumn(kindId), id, QStringLiteral("3"));
    }
    // Given a product id, only that row's sum is written: 1,5 × 3 = 4,5, while butter's stays 0.
    // Without an id, every row gets its sum.
    calc::RaschetSumNakl(base, kindId, potato);
    EXPECT_EQ(str(value(store::sumColumn(kindId), potato)), "4,5");
    EXPECT_EQ(str(value(store::sumColumn(kindId), butter)), "0");
    // A price edit does not recompute the requested quantity.
    EXPECT_EQ(str(value(store::requestedColumn(kindId), potato)), "1,5");

    calc::RaschetSumNakl(base, kindId);
    EXPECT_EQ(str(value(store::sumColumn(kindId), butter)), "4,5");
}

} // namespace
