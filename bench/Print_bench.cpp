// From MenuPrint to a ready print preview for the largest menu-requisition of the large base
// (10 sections × 120 dishes × 500 products, 10 dishes chosen per section): the browser loads
// the document and renders it to PDF, the preview shows the PDF. The first document also
// starts the browser's processes, so it is reported apart.
#include "ChosenDayBase.h"
#include "app/print/PrintPreview.h"
#include "app/print/PrintWindow.h"
#include "app/print/WebEngineSetup.h"
#include "documents/DaySet.h"
#include "documents/Paths.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QPdfDocument>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// The largest menu-requisition the day set of the first kind writes.
QString largestMenuRequisition(bench::ChosenDayBase& day)
{
    documents::writeDaySet(day.base, day.day, day.productIds);
    const QDir folder(documents::menuFolder(day.day.workFolder, day.day.date, day.day.kind));
    QString largest;
    for (const QString& section : day.day.sections) {
        const QString path = folder.filePath(section + QStringLiteral(".html"));
        if (largest.isEmpty() || QFileInfo(path).size() > QFileInfo(largest).size())
            largest = path;
    }
    return largest;
}

// Seconds from the request to the preview showing the document.
double showOnce(PrintPreview& preview, const QString& path)
{
    QEventLoop loop;
    const QMetaObject::Connection done = QObject::connect(&preview, &PrintPreview::ready, &loop, &QEventLoop::quit);
    const auto start = Clock::now();
    preview.showDocument(path, QFileInfo(path).completeBaseName());
    loop.exec();
    QObject::disconnect(done);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void BM_MenuPrintToPreview(benchmark::State& state)
{
    bench::ChosenDayBase day;
    const QString path = largestMenuRequisition(day);
    PrintWindow form;
    PrintPreview preview(&form);
    state.counters["first_ms"] = showOnce(preview, path) * 1000;
    if (!preview.message().isEmpty())
        state.SkipWithError(preview.message().toStdString().c_str());
    state.counters["pages"] = preview.document()->pageCount();
    state.counters["kb"] = QFileInfo(path).size() / 1024.0;
    for (auto _ : state)
        state.SetIterationTime(showOnce(preview, path));
}
BENCHMARK(BM_MenuPrintToPreview)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    prepareWebEngine();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
