// The day's documents of one kind of the large base (10 sections × 120 dishes × 500
// products, 10 dishes chosen per section): the requisition form, ten menu-requisitions, the
// menu document and the menu spreadsheet, with and without the recalculation before them.
#include "LargeBase.h"
#include "calc/Recalculation.h"
#include "documents/DayDocuments.h"
#include "documents/DaySet.h"
#include "store/Base.h"
#include "store/GridQuery.h"
#include "store/Naming.h"
#include "store/Transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

const bench::LargeBaseShape shape;
constexpr int chosenPerSection = 10;

// A private copy of the generated base with ten dishes chosen per section of every kind,
// every derived column current.
struct DayBase
{
    QTemporaryDir dir;
    store::Base base{bench::largeBasePassword()};
    documents::DayDocuments day;
    QStringList productIds;

    DayBase()
    {
        const QString path = dir.filePath(QStringLiteral("data.bcs"));
        QFile::copy(bench::cachedLargeBase(shape), path);
        base.pointAt(path);
        const QString kind = bench::kindName(1);
        {
            store::Transaction transaction(base);
            for (int k = 1; k <= shape.kinds; ++k)
                for (int s = 1; s <= shape.sections; ++s)
                    base.exec(QStringLiteral("UPDATE %1 SET [Выбор] = CASE WHEN [id] <= %2 THEN '1' ELSE '0' END")
                                  .arg(store::quoteIdent(store::dishTable(bench::kindName(k), bench::sectionName(s))))
                                  .arg(chosenPerSection));
            transaction.commit();
        }
        calc::PereschetBas(base, QStringLiteral("111101"), QString(), kind);
        day = documents::readDayDocuments(base, dir.path(), QStringLiteral("01.09.2026"), kind, QStringLiteral("1"));
        for (const QStringList& row : store::selectRows(base, QStringLiteral("Nakladnaya"), {QStringLiteral("id")}).rows)
            productIds << row[0];
    }
};

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void run(benchmark::State& state, bool recalculate)
{
    DayBase copy;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (recalculate)
            calc::PereschetBas(copy.base, QStringLiteral("010101"), copy.day.kind, copy.day.kind);
        documents::writeDaySet(copy.base, copy.day, copy.productIds);
        const double elapsed = seconds(start);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    state.counters["ms"] = total / double(state.iterations()) * 1000;
}

void BM_DayDocuments(benchmark::State& state)
{
    run(state, false);
}
BENCHMARK(BM_DayDocuments)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_DayDocumentsWithRecalculation(benchmark::State& state)
{
    run(state, true);
}
BENCHMARK(BM_DayDocumentsWithRecalculation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
