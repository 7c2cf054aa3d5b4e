/*
 * Builds a benchmark fixture: it copies the cached large base into its own temporary folder and
 * marks the first ten dishes of every section of every kind as chosen. It then recalculates the
 * base and reads the day's documents for the first kind. Last, it collects every product id from
 * Nakladnaya. Each step reads what the step before it wrote, so their order matters.
 */
#include "ChosenDayBase.h"

#include "LargeBase.h"
#include "calc/Recalculation.h"
#include "store/GridQuery.h"
#include "store/Naming.h"
#include "store/Transaction.h"

#include <QFile>

namespace bench {

namespace {

// Dishes with ids 1..10 get [Выбор] '1' and every other dish gets '0'.
constexpr int chosenPerSection = 10;

} // namespace

ChosenDayBase::ChosenDayBase() : base(largeBasePassword())
{
    const LargeBaseShape shape;
    const QString path = dir.filePath(QStringLiteral("data.bcs"));
    QFile::copy(cachedLargeBase(shape), path);
    base.pointAt(path);
    const QString kind = kindName(1);
    {
        // One transaction covers all the updates (10 × 10 = 100 for the default shape), so they
        // commit together.
        store::Transaction transaction(base);
        for (int k = 1; k <= shape.kinds; ++k)
            for (int s = 1; s <= shape.sections; ++s)
                base.exec(QStringLiteral("UPDATE %1 SET [Выбор] = CASE WHEN [id] <= %2 THEN '1' ELSE '0' END")
                              .arg(store::quoteIdent(store::dishTable(kindName(k), sectionName(s))))
                              .arg(chosenPerSection));
        transaction.commit();
    }
    calc::PereschetBas(base, QStringLiteral("111101"), QString(), kind);
    day = documents::readDayDocuments(base, dir.path(), QStringLiteral("01.09.2026"), kind, QStringLiteral("1"));
    // Product ids are collected as text from the one selected column.
    for (const QStringList& row : store::selectRows(base, QStringLiteral("Nakladnaya"), {QStringLiteral("id")}).rows)
        productIds << row[0];
}

} // namespace bench
