// The bulk updater over 1,000 stored symbols that each lack one bar.
//
// Every stored series ends on a Thursday; the loopback quotes service (the
// project's quotes-server, started on a free 127.0.0.1 port) holds each
// symbol's history up to the Friday after, and the clock is pinned to the
// Monday after that, so each symbol costs one history download with one new
// bar, the rewrite of its file, and the fundamentals update. Each iteration
// writes the 1,000 files anew with the clock paused.
//
// Reported per run: symbols per second (items_per_second) and the share of
// the run's wall time that this process spent on the processor
// (outside_wait_share): the rest is spent waiting for the service, which
// runs in its own process. The first iteration also makes each symbol's
// fundamentals row (one more download each); later ones only update it.
//
//   cmake -S . -B build -DORVANTA_BUILD_BENCH=ON
//   cmake --build build --target bench_browserupdater quotes-server
//   QT_QPA_PLATFORM=offscreen build/bench/bench_browserupdater

#include "support/LoopbackService.h"

#include "browser/BrowserUpdater.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/Quote.h"
#include "data/Reader.h"

#include "VTools/Clock.h"
#include "VTools/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

using QVBexorData::Quote;
using QVBexorData::Quotes;

namespace {

constexpr int kSymbols = 1000;
constexpr int kStoredBars = 300;
const QDate kToday(2014, 2, 3);   // a Monday
const QDate kNewest(2014, 1, 31); // the Friday before: the new bar
const QDate kStored(2014, 1, 30); // the newest stored bar

QStringList g_symbols;
QString g_serviceData;

QString symbolName(int i)
{
    return QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
}

Quotes series(const QDate &newest, int bars)
{
    Quotes quotes;
    quotes.reserve(bars);
    QDate date = newest;
    while (quotes.size() < bars) {
        if (date.dayOfWeek() <= 5) {
            const float price = 20.0f + float(quotes.size() % 50) * 0.25f;
            quotes.prepend(Quote(QDateTime(date, QTime(0, 0)), price, price + 1, price - 1, price + 0.5f,
                                 100000 + quotes.size()));
        }
        date = date.addDays(-1);
    }
    return quotes;
}

bool writeService()
{
    QDir(g_serviceData).mkpath(QStringLiteral("history"));
    const Quotes history = series(kNewest, 10);
    QFile fundamentals(g_serviceData + QStringLiteral("/fundamentals.csv"));
    if (!fundamentals.open(QIODevice::WriteOnly))
        return false;
    fundamentals.write("s,n,x,e7,e8,e9,j1,j4,r,r5,y,b4,d,e,p5,p6,q,r1,r6,s7,c4\n");
    for (const QString &symbol : qAsConst(g_symbols)) {
        if (!history.exportToFile(g_serviceData + QStringLiteral("/history/") + symbol + QStringLiteral(".csv")))
            return false;
        fundamentals.write(symbol.toLatin1()
                           + ",\"Bench Co.\",NasdaqNM,1.00,1.10,1.20,1.0B,1.0B,10.0,1.0,1.0,10.0,"
                             "1.0,1.0,1.0,1.0,\"Nov 10\",\"Nov 16\",10.0,1.0,USD\n");
    }
    return true;
}

bool writeStore()
{
    const Quotes stored = series(kStored, kStoredBars);
    const QString folder = QVBexorData::Informator::storagePath();
    for (const QString &symbol : qAsConst(g_symbols)) {
        if (!stored.exportToFile(folder + symbol + QStringLiteral(".csv")))
            return false;
    }
    return true;
}

void BM_BulkUpdaterOneNewBar(benchmark::State &state)
{
    QVBexorBrowser::BrowserUpdater updater;
    updater.setUpdateAll(true);
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!writeStore()) {
            state.SkipWithError("the store could not be written");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        const std::clock_t cpuStart = std::clock();
        updater.doUpdate();
        cpu += double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        wall += clock.nsecsElapsed() / 1e9;
    }
    QVBexorData::Reader check;
    if (!check.load(g_symbols.last()) || check.numberOfQuotes() != kStoredBars + 1)
        state.SkipWithError("the series did not gain its bar");
    state.SetItemsProcessed(state.iterations() * kSymbols);
    state.counters["outside_wait_share"] = wall > 0 ? cpu / wall : 0;
    state.counters["symbols_per_second"] = wall > 0 ? state.iterations() * kSymbols / wall : 0;
}
BENCHMARK(BM_BulkUpdaterOneNewBar)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    VTools::Clock::setFixed(QDateTime(kToday, QTime(12, 0)));

    for (int i = 0; i < kSymbols; ++i)
        g_symbols << symbolName(i);
    QTemporaryDir serviceData;
    g_serviceData = serviceData.path();
    if (!writeService())
        return 1;
    TestSupport::LoopbackService service(g_serviceData);
    if (!service.start()) {
        fprintf(stderr, "quotes-server: %s\n", qPrintable(service.errorString()));
        return 1;
    }
    service.useAsService();
    QDir().mkpath(QVBexorData::Informator::storagePath());
    QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
