// How long the event loop is held while the menu client connects to a server that never
// answers: the longest gap between two ticks of a 10 ms timer during the whole attempt,
// up to the "unavailable" message after the 1000 ms time-out.
#include "publishing/MenuClient.h"
#include "publishing/Requests.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
}

void BM_LongestTickGapDuringAConnectThatNeverCompletes(benchmark::State& state)
{
    ensureApplication();
    // A listening queue of one, filled and never emptied: further connects hang unanswered.
    QTcpServer silent;
    silent.setListenBacklogSize(0);
    silent.listen(QHostAddress::LocalHost);
    silent.pauseAccepting();
    QTcpSocket filler;
    filler.connectToHost(QHostAddress::LocalHost, silent.serverPort());
    filler.waitForConnected(1000);
    const publishing::ServerSettings settings{
        true, QStringLiteral("127.0.0.1"), QString::number(silent.serverPort()), {"login", "password"}};

    double longestMs = 0;
    for (auto _ : state) {
        publishing::MenuClient client;
        QEventLoop loop;
        QObject::connect(&client, &publishing::MenuClient::message, &loop, &QEventLoop::quit);
        QElapsedTimer sinceTick;
        qint64 longestNs = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        ticker.start(10);
        sinceTick.start();
        client.SoobsenPubl(settings, publishing::loginRequest(settings.credentials));
        loop.exec();
        longestNs = std::max(longestNs, sinceTick.nsecsElapsed());
        longestMs = std::max(longestMs, longestNs / 1e6);
    }
    state.counters["longest_tick_gap_ms"] = longestMs;
}
BENCHMARK(BM_LongestTickGapDuringAConnectThatNeverCompletes)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
