// The calculations on a large base: 10 kinds × 10 sections × 120 dishes × 500 products.
// Reported against one SELECT * of every weight table (counter "x_select") and in ms.
#include "LargeBase.h"
#include "calc/DishCalc.h"
#include "calc/Recalculation.h"
#include "store/Base.h"
#include "store/Naming.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlcipher/sqlite3.h>

namespace {

using Clock = std::chrono::steady_clock;

const bench::LargeBaseShape shape;

// A private copy of the generated base, so runs never change the cached one.
struct BaseCopy
{
    QTemporaryDir dir;
    store::Base base{bench::largeBasePassword()};

    BaseCopy()
    {
        const QString path = dir.filePath(QStringLiteral("data.bcs"));
        QFile::copy(bench::cachedLargeBase(shape), path);
        base.pointAt(path);
    }
};

// Steps through every row of every weight table reading every column's text.
void selectEveryWeightTable(store::Base& base)
{
    sqlite3* db = base.handle();
    for (int k = 1; k <= shape.kinds; ++k) {
        for (int s = 1; s <= shape.sections; ++s) {
            const QByteArray sql = QStringLiteral("SELECT * FROM %1")
                                       .arg(store::quoteIdent(store::weightTable(bench::kindName(k), bench::sectionName(s))))
                                       .toUtf8();
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr);
            const int columns = sqlite3_column_count(stmt);
            while (sqlite3_step(stmt) == SQLITE_ROW) {
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
            }
            sqlite3_finalize(stmt);
        }
    }
}

double seconds(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The best of three full reads, on a freshly opened connection each time.
double selectSeconds()
{
    static const double best = [] {
        BaseCopy copy;
        double result = 1e9;
        for (int i = 0; i < 3; ++i) {
            copy.base.close();
            const auto start = Clock::now();
            selectEveryWeightTable(copy.base);
            result = std::min(result, seconds(start));
        }
        return result;
    }();
    return best;
}

void report(benchmark::State& state, double totalSeconds)
{
    const double perIteration = totalSeconds / double(state.iterations());
    state.counters["ms"] = perIteration * 1000;
    state.counters["x_select"] = perIteration / selectSeconds();
}

void BM_SelectEveryWeightTable(benchmark::State& state)
{
    BaseCopy copy;
    double total = 0;
    for (auto _ : state) {
        copy.base.close();
        const auto start = Clock::now();
        selectEveryWeightTable(copy.base);
        const double elapsed = seconds(start);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    report(state, total);
}
BENCHMARK(BM_SelectEveryWeightTable)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Every derived column stale: the first recalculation of a base writes nearly every row.
void BM_FullRecalculationStale(benchmark::State& state)
{
    double total = 0;
    for (auto _ : state) {
        BaseCopy copy;
        copy.base.handle();
        const auto start = Clock::now();
        calc::PereschetBas(copy.base, QStringLiteral("111101"), QString(), bench::kindName(1));
        const double elapsed = seconds(start);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    report(state, total);
}
BENCHMARK(BM_FullRecalculationStale)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A base already up to date: the recalculation reads everything and writes nothing.
void BM_FullRecalculationCurrent(benchmark::State& state)
{
    BaseCopy copy;
    calc::PereschetBas(copy.base, QStringLiteral("111101"), QString(), bench::kindName(1));
    double total = 0;
    for (auto _ : state) {
        copy.base.close();
        const auto start = Clock::now();
        calc::PereschetBas(copy.base, QStringLiteral("111101"), QString(), bench::kindName(1));
        const double elapsed = seconds(start);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    report(state, total);
}
BENCHMARK(BM_FullRecalculationCurrent)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One weight of one portion typed in the weight grid of a chosen dish, with what follows
// it: weight for all portions, the dish's price, the section's totals and the day's cost.
void BM_WeightEdit(benchmark::State& state)
{
    BaseCopy copy;
    store::Base& base = copy.base;
    const QString kind = bench::kindName(1);
    const QString section = bench::sectionName(1);
    calc::PereschetBas(base, QStringLiteral("111101"), QString(), kind);
    const QString dishes = store::dishTable(kind, section);
    const QString dish = store::ShitId(base, dishes, QStringLiteral("Выбор"), QStringLiteral("1"));
    const QString weights = store::weightTable(kind, section);
    int edit = 0;
    double total = 0;
    for (auto _ : state) {
        const QString product = QString::number(edit % shape.products + 1);
        const QString value = (edit++ % 2) ? QStringLiteral("0,125") : QStringLiteral("0,25");
        const auto start = Clock::now();
        store::Transaction transaction(base);
        store::ZapisDan(base, weights, store::onePortionColumn(dish), value, product);
        calc::RaschetKolGram(base, kind, section, dish, product);
        calc::RaschetCenBlud(base, kind, section, dish);
        calc::RaschetGramSumObs(base, kind, section);
        benchmark::DoNotOptimize(calc::Itogo(base, dishes, QStringLiteral("Цена 1 п"), 1, 2));
        transaction.commit();
        const double elapsed = seconds(start);
        state.SetIterationTime(elapsed);
        total += elapsed;
    }
    report(state, total);
}
BENCHMARK(BM_WeightEdit)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
