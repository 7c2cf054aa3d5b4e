// The whole-unit scan at its bound: a target no weight reaches, so every pass runs to its
// end until the step budget is spent. This is the longest the window can be held.
#include "calc/WholeUnits.h"

#include <benchmark/benchmark.h>

namespace {

void BM_WholeUnitScanAtBudget(benchmark::State& state)
{
    for (auto _ : state) {
        const calc::WholeUnitSearch search = calc::findWholeUnitWeight(0.99999, 7, QStringLiteral("-1,000"));
        benchmark::DoNotOptimize(search);
        state.counters["steps"] = double(search.steps);
    }
}
BENCHMARK(BM_WholeUnitScanAtBudget)->Unit(benchmark::kMillisecond);

// The worked example: 0,25 × 25 portions, found in the first pass.
void BM_WholeUnitScanTypical(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::findWholeUnitWeight(0.25, 25, QStringLiteral("6,000")));
}
BENCHMARK(BM_WholeUnitScanTypical)->Unit(benchmark::kMicrosecond);

} // namespace
