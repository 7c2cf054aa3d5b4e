/*
 * Tests PereschetBas, which runs selected recalculation steps over the sections of one kind or of
 * every kind, driven by a code of '1' flags. The fixture seeds two kinds and three sections with
 * identical milk weights. markDerivedStale sets every derived cell to -1, so any cell a step
 * writes differs afterwards. The tests check which steps each code position runs, the values of a
 * full run, the pending flag in Setting, the kind limit and the progress texts. They also check
 * that a failure leaves the base, the flag and the connection's cache size as they were.
 */
#include "calc/Recalculation.h"

#include "CalcSeed.h"
#include "store/Error.h"
#include "store/Invariants.h"
#include "store/Naming.h"
#include "support/TempBase.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

using namespace calcseed;

namespace {

const QString breakfast = QStringLiteral("Завтрак");
const QString lunch = QStringLiteral("Обед");
const QString porridge = QStringLiteral("Каши");
const QString drinks = QStringLiteral("Напитки");
const QString hot = QStringLiteral("Горячее");
const QString requisition = QStringLiteral("Nakladnaya");
const QString price = QStringLiteral("Цена с наценкой");
const QString quantity = QStringLiteral("Кол-во продуктов");
const QString sum = QStringLiteral("Сумма");
const QString portionPrice = QStringLiteral("Цена 1 п");

std::string str(const QString& s)
{
    return s.toStdString();
}

// Two kinds: breakfast with two sections, lunch with one. Every section has two chosen
// dishes (20 and 10 portions) with 0,1 of milk per portion.
class Recalculation : public ::testing::Test
{
protected:
    // dishIds is keyed by section name alone, which works because the three section names differ.
    // Milk costs 50 with a 10% markup for breakfast and 40 with no markup for lunch; groats get no
    // price. The Setting cell set_1 of row 1 starts at "1".
    Recalculation()
        : base(temp.base()), breakfastId(kind(base, breakfast)), lunchId(kind(base, lunch)),
          milk(product(base, QStringLiteral("Молоко"))), groats(product(base, QStringLiteral("Крупа")))
    {
        for (const auto& [k, s] : sections()) {
            section(base, k, s);
            for (const char* portions : {"20", "10"}) {
                const QString d = dish(base, k, s, QStringLiteral("Блюдо ") + portions, QString::fromUtf8(portions), true);
                dishIds[s] << d;
                put(base, store::weightTable(k, s), store::onePortionColumn(d), milk, QStringLiteral("0,1"));
            }
        }
        put(base, requisition, store::priceColumn(breakfastId), milk, QStringLiteral("50"));
        put(base, requisition, store::markupColumn(breakfastId), milk, QStringLiteral("10"));
        put(base, requisition, store::priceColumn(lunchId), milk, QStringLiteral("40"));
        put(base, QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("1"), QStringLiteral("1"));
    }

    static std::vector<std::pair<QString, QString>> sections()
    {
        return {{breakfast, porridge}, {breakfast, drinks}, {lunch, hot}};
    }

    // Every derived value made "-1", so each step's writing shows.
    void markDerivedStale()
    {
        for (const auto& [k, s] : sections()) {
            // The last column is the scratch column. Groats rows are marked too, but only milk is
            // read back.
            QStringList columns{price, quantity, sum, QStringLiteral("Доп")};
            for (const QString& d : dishIds[s])
                columns << store::allPortionsColumn(d);
            for (const QString& column : columns) {
                for (const QString& p : {milk, groats})
                    put(base, store::weightTable(k, s), column, p, QStringLiteral("-1"));
            }
            for (const QString& d : dishIds[s])
                put(base, store::dishTable(k, s), portionPrice, d, QStringLiteral("-1"));
        }
        // Both kinds' requisition cells are marked, so a step that wrote the other kind would
        // show.
        for (const QString& id : {breakfastId, lunchId}) {
            for (const QString& column : {store::requestedColumn(id), store::issuedColumn(id), store::sumColumn(id)})
                put(base, requisition, column, milk, QStringLiteral("-1"));
        }
    }

    QString weight(const QString& k, const QString& s, const QString& column)
    {
        return cell(base, store::weightTable(k, s), column, milk);
    }

    // The derived values of milk that changed from "-1", by name.
    std::set<std::string> changed(const QString& k, const QString& s, const QString& kindId)
    {
        // Each value is one milk cell. The dish price and portions checks look at the section's
        // first dish, the one with 20 portions.
        const std::map<std::string, QString> values = {
            {"markup", weight(k, s, price)},
            {"dishPrice", cell(base, store::dishTable(k, s), portionPrice, dishIds[s][0])},
            {"portions", weight(k, s, store::allPortionsColumn(dishIds[s][0]))},
            {"quantity", weight(k, s, quantity)},
            {"sum", weight(k, s, sum)},
            {"requested", cell(base, requisition, store::requestedColumn(kindId), milk)},
        };
        std::set<std::string> names;
        for (const auto& [name, value] : values) {
            if (value != QStringLiteral("-1"))
                names.insert(name);
        }
        return names;
    }

    QString pendingFlag() { return cell(base, QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("1")); }

    TempBase temp;
    store::Base& base;
    QString breakfastId;
    QString lunchId;
    QString milk;
    QString groats;
    std::map<QString, QStringList> dishIds;
};

TEST_F(Recalculation, eachCodePositionRunsItsOwnStep)
{
    struct Case
    {
        const char* code;
        std::set<std::string> changed;
        const char* pending; // the flag afterwards: only a whole recalculation clears it
    };
    // The expected sets give each position's step: 1 price with markup, 2 dish price, 3
    // all-portion weights, 4 quantity with sum, 5 sum alone, 6 requested quantity. Any character
    // other than '1' switches a position off, as "x" shows, and a shorter code leaves the missing
    // positions off. Of these cases, only "1111" with no kind limit clears the flag.
    const std::vector<Case> cases = {
        {"100000", {"markup"}, "1"},
        {"010000", {"dishPrice"}, "1"},
        {"001000", {"portions"}, "1"},
        {"000100", {"quantity", "sum"}, "1"},
        {"000010", {"sum"}, "1"},
        {"000001", {"requested"}, "1"},
        {"000000", {}, "1"},
        {"0001x1", {"quantity", "sum", "requested"}, "1"},
        {"11", {"markup", "dishPrice"}, "1"},
        {"1111", {"markup", "dishPrice", "portions", "quantity", "sum"}, "0"},
    };
    for (const Case& c : cases) {
        markDerivedStale();
        // The flag is reset to "1" each round because the "1111" case clears it.
        put(base, QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("1"), QStringLiteral("1"));
        // An empty second argument means no kind limit. The fourth argument is the current kind,
        // whose requisition is updated.
        calc::PereschetBas(base, QString::fromUtf8(c.code), QString(), breakfast);
        EXPECT_EQ(changed(breakfast, drinks, breakfastId), c.changed) << "code " << c.code;
        EXPECT_EQ(str(pendingFlag()), c.pending) << "code " << c.code;
    }
    // One kind only is no whole recalculation either.
    put(base, QStringLiteral("Setting"), QStringLiteral("set_1"), QStringLiteral("1"), QStringLiteral("1"));
    calc::PereschetBas(base, QStringLiteral("111101"), breakfast, breakfast);
    EXPECT_EQ(str(pendingFlag()), "1");
}

TEST_F(Recalculation, fullRecalculationComputesEveryDerivedColumn)
{
    markDerivedStale();
    // Worked values: 50 + 10% = 55, and the dish price is 55 × 0,1 = 5,5. The 10-portion dish
    // needs 10 × 0,1 = 1, so the quantity is 2 + 1 = 3 and the sum 3 × 55 = 165. The requisition
    // adds breakfast's two sections, 3 + 3 = 6, and its sum uses the unmarked price: 6 × 50 = 300.
    calc::PereschetBas(base, QStringLiteral("111101"), QString(), breakfast);
    EXPECT_EQ(str(weight(breakfast, porridge, price)), "55");
    EXPECT_EQ(str(cell(base, store::dishTable(breakfast, porridge), portionPrice, dishIds[porridge][0])), "5,5");
    EXPECT_EQ(str(weight(breakfast, porridge, store::allPortionsColumn(dishIds[porridge][1]))), "1");
    EXPECT_EQ(str(weight(breakfast, porridge, quantity)), "3");
    EXPECT_EQ(str(weight(breakfast, porridge, sum)), "165");
    EXPECT_EQ(str(cell(base, requisition, store::requestedColumn(breakfastId), milk)), "6");
    EXPECT_EQ(str(cell(base, requisition, store::issuedColumn(breakfastId), milk)), "6");
    EXPECT_EQ(str(cell(base, requisition, store::sumColumn(breakfastId), milk)), "300");
    // Every kind's sections, but the requisition of the current kind only.
    EXPECT_EQ(str(weight(lunch, hot, sum)), "120");
    EXPECT_EQ(str(cell(base, requisition, store::requestedColumn(lunchId), milk)), "-1");
    EXPECT_EQ(str(pendingFlag()), "0");
    EXPECT_TRUE(store::checkInvariants(base).isEmpty());
}

TEST_F(Recalculation, theConnectionKeepsItsCacheSize)
{
    const auto cacheSize = [this] {
        store::Statement query = base.prepare(QStringLiteral("PRAGMA cache_size"));
        return query.next() ? query.integer(0) : 0;
    };
    const qint64 before = cacheSize();
    calc::PereschetBas(base, QStringLiteral("111101"), QString(), breakfast);
    EXPECT_EQ(cacheSize(), before);
    // With the column gone the same run throws, and the cache size must still be back at its
    // value.
    store::dropColumns(base, store::weightTable(lunch, hot), {store::onePortionColumn(dishIds[hot][1])});
    EXPECT_THROW(calc::PereschetBas(base, QStringLiteral("111101"), QString(), breakfast), EngineError);
    EXPECT_EQ(cacheSize(), before);
}

TEST_F(Recalculation, aGivenKindLimitsTheSectionSteps)
{
    markDerivedStale();
    // Limited to lunch, only lunch's hot section changes. A kind name that has no sections changes
    // nothing.
    calc::PereschetBas(base, QStringLiteral("010000"), lunch, lunch);
    EXPECT_EQ(changed(lunch, hot, lunchId), std::set<std::string>{"dishPrice"});
    EXPECT_TRUE(changed(breakfast, porridge, breakfastId).empty());
    EXPECT_TRUE(changed(breakfast, drinks, breakfastId).empty());

    calc::PereschetBas(base, QStringLiteral("010000"), QStringLiteral("Ужин"), lunch);
    EXPECT_TRUE(changed(breakfast, porridge, breakfastId).empty());
}

TEST_F(Recalculation, progressNamesKindSectionAndStep)
{
    QStringList texts;
    // For each breakfast section, porridge then drinks, one text is reported for the markup step
    // and one for the dish-price step. The requisition step is reported once, after the kind's
    // last section.
    calc::PereschetBas(base, QStringLiteral("110001"), breakfast, breakfast,
                       [&texts](const QString& text) { texts << text; });
    const auto text = [](const QString& s, const char* step) {
        return QStringLiteral("Пересчет базы данных\nРаздел: Завтрак\nПодраздел: ") + s + QStringLiteral("\n\n")
               + QString::fromUtf8(step);
    };
    const QStringList expected = {
        text(porridge, "Цена с наценкой"), text(porridge, "Цена блюда"), text(drinks, "Цена с наценкой"),
        text(drinks, "Цена блюда"),        text(drinks, "Затребовано и сумма в накладной"),
    };
    EXPECT_EQ(texts, expected);
}

TEST_F(Recalculation, aFailureLeavesTheBaseAndThePendingFlagAsTheyWere)
{
    markDerivedStale();
    // The last section processed lacks a dish's column: the earlier ones are already computed.
    store::dropColumns(base, store::weightTable(lunch, hot), {store::onePortionColumn(dishIds[hot][1])});
    const QStringList before = dump(base);
    // The run fails after breakfast's sections were already computed. Yet the dump and the flag
    // match the state before the call, so the whole run is undone.
    EXPECT_THROW(calc::PereschetBas(base, QStringLiteral("111101"), QString(), breakfast), EngineError);
    EXPECT_EQ(dump(base), before);
    EXPECT_EQ(str(pendingFlag()), "1");
}

} // namespace
