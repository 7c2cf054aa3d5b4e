// The two cascades of the dish base that touch the most tables: a product added to every
// weight table of a 10 × 10-section base, and a dish deleted from a full 500-product section.
#include "LargeBase.h"
#include "dishes/DishList.h"
#include "dishes/Products.h"
#include "store/Base.h"
#include "store/Naming.h"
#include "store/TableOps.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A private copy of the shared large base: the benchmarks change it.
struct LargeBaseCopy
{
    QTemporaryDir dir;
    store::Base base{bench::largeBasePassword()};

    LargeBaseCopy()
    {
        const QString copy = QDir(dir.path()).filePath(QStringLiteral("data.bcs"));
        QFile::copy(bench::cachedLargeBase(bench::LargeBaseShape{}), copy);
        base.pointAt(copy);
    }
};

void BM_AddProductToAllWeightTables(benchmark::State& state)
{
    LargeBaseCopy large;
    int n = 0;
    for (auto _ : state) {
        const QString message = dishes::DobPoduct(large.base, QStringLiteral("Новый продукт %1").arg(++n));
        benchmark::DoNotOptimize(message);
    }
}
BENCHMARK(BM_AddProductToAllWeightTables)->Unit(benchmark::kMillisecond);

void BM_DeleteDishFromFullSection(benchmark::State& state)
{
    LargeBaseCopy large;
    const QString kind = bench::kindName(1);
    const QString section = bench::sectionName(1);
    const QString dishes = store::dishTable(kind, section);
    int n = 0;
    for (auto _ : state) {
        const QString victim = store::SpisRecord(large.base, QStringLiteral("id"), dishes).first();
        dishes::deleteDish(large.base, kind, section, victim);
        // Back to 120 dishes for the next round, off the clock.
        state.PauseTiming();
        dishes::addDish(large.base, kind, section, QStringLiteral("Новое блюдо %1").arg(++n));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteDishFromFullSection)->Unit(benchmark::kMillisecond);

} // namespace
