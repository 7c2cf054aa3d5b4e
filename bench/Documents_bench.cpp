// The day's documents of one kind of the large base (10 sections × 120 dishes × 500
// products, 10 dishes chosen per section): the requisition form, ten menu-requisitions, the
// menu document and the menu spreadsheet, with and without the recalculation before them.
#include "ChosenDayBase.h"
#include "calc/Recalculation.h"
#include "documents/DaySet.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void run(benchmark::State& state, bool recalculate)
{
    bench::ChosenDayBase copy;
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
