// Single-cell reads and writes on a 500-row table: the cost of one call, no reopening.
#include "store/Base.h"
#include "store/Files.h"
#include "store/Schema.h"
#include "store/TableOps.h"
#include "store/Transaction.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Each benchmark gets its own folder and base holding 500 Nakladnaya rows named "Продукт
// 1".."Продукт 500", each with [Доп] '0,5'. The rows are inserted in one transaction from one
// reused statement.
struct Fixture
{
    QTemporaryDir dir;
    store::Base base{QStringLiteral("bench-secret")};

    Fixture()
    {
        // The folder "base" is made before createFile, as createCommonBaseIfMissing also does for
        // a file at basePath.
        QDir(dir.path()).mkpath(QStringLiteral("base"));
        base.createFile(store::basePath(dir.path()));
        store::createSchema(base);
        store::Transaction transaction(base);
        store::Statement insert = base.prepare(
            QStringLiteral("INSERT INTO [Nakladnaya] ([Материальные ценности], [Доп]) VALUES (?, '0,5')"));
        for (int i = 1; i <= 500; ++i) {
            insert.bind(1, QStringLiteral("Продукт %1").arg(i));
            insert.run();
        }
        transaction.commit();
    }
};

void BM_SchitDan(benchmark::State& state)
{
    Fixture fixture;
    int id = 0;
    for (auto _ : state) {
        // Ids cycle through 1..500, e.g. the 501st iteration reads id 1 again; range(0) is the 0
        // or 1 given by Arg.
        const QString value = store::SchitDan(fixture.base, QStringLiteral("Доп"), QStringLiteral("Nakladnaya"),
                                              QString::number(id++ % 500 + 1), state.range(0));
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_SchitDan)->Arg(0)->Arg(1);

void BM_ZapisDan(benchmark::State& state)
{
    Fixture fixture;
    int id = 0;
    for (auto _ : state) {
        // Each write is a single call with no surrounding transaction, cycling over the same ids.
        store::ZapisDan(fixture.base, QStringLiteral("Nakladnaya"), QStringLiteral("Доп"), QStringLiteral("1,25"),
                        QString::number(id++ % 500 + 1));
    }
}
BENCHMARK(BM_ZapisDan);

} // namespace
