// Updating stored series that are already current.
//
// When the newest stored bar is the newest that can exist, an update needs
// no request: the decision should cost no more than reading each file's
// first data line, which BM_FirstDataLine measures (open, read two lines,
// nothing parsed). The
// updater's whole road (decision, check of the file, report) and the data
// manager's decision alone are measured over the same 1,000 symbols; the
// series' fetch adds the reload of the whole file, shown for comparison.
// Items are symbols, so the per-item time is the cost per symbol.
//
// The clock is pinned to a Monday and every file ends on the Friday before;
// the quotes service points at a closed port, so a wrong decision would show
// as failed requests rather than reach anything. Files are written into a
// temporary support folder.

#include "data/DataManager.h"
#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/Quote.h"
#include "data/Reader.h"

#include "VTools/Clock.h"
#include "VTools/SettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using QVBexorData::Quote;
using QVBexorData::Quotes;

namespace {

constexpr int kSymbols = 1000;
constexpr int kBars = 2500; // ten years of trading days
const QDate kToday(2014, 2, 3);    // a Monday
const QDate kNewest(2014, 1, 31);  // the Friday before

QStringList g_symbols;

QString symbolName(int i)
{
    return QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
}

bool writeStore()
{
    Quotes quotes;
    quotes.reserve(kBars);
    QDate date = kNewest;
    while (quotes.size() < kBars) {
        if (date.dayOfWeek() <= 5) {
            const float price = 20.0f + float(quotes.size() % 50) * 0.25f;
            quotes.prepend(Quote(QDateTime(date, QTime(0, 0)), price, price + 1, price - 1,
                                 price + 0.5f, 100000 + quotes.size()));
        }
        date = date.addDays(-1);
    }
    const QString folder = QVBexorData::Informator::storagePath();
    for (int i = 0; i < kSymbols; ++i) {
        g_symbols << symbolName(i);
        if (!quotes.exportToFile(folder + g_symbols.last() + QStringLiteral(".csv")))
            return false;
    }
    return true;
}

void perSymbol(benchmark::State &state)
{
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_FirstDataLine(benchmark::State &state)
{
    const QString folder = QVBexorData::Informator::storagePath();
    for (auto _ : state) {
        for (const QString &symbol : g_symbols) {
            QFile file(folder + symbol + QStringLiteral(".csv"));
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("no stored file");
            file.readLine();
            benchmark::DoNotOptimize(file.readLine());
        }
    }
    perSymbol(state);
}
BENCHMARK(BM_FirstDataLine)->Unit(benchmark::kMillisecond);

void BM_DataManagerDecision(benchmark::State &state)
{
    QVBexorData::DataManager manager;
    for (auto _ : state) {
        for (const QString &symbol : g_symbols)
            manager.update(symbol, true);
    }
    if (manager.saveIsNeeded())
        state.SkipWithError("a current series was downloaded");
    perSymbol(state);
}
BENCHMARK(BM_DataManagerDecision)->Unit(benchmark::kMillisecond);

void BM_UpdaterRoad(benchmark::State &state)
{
    QVBexorData::DataUpdater updater;
    int failures = 0;
    QObject::connect(&updater, &QVBexorData::DataUpdater::done,
                     [&failures](const QString &symbol) { failures += symbol.isEmpty(); });
    for (auto _ : state) {
        for (const QString &symbol : g_symbols)
            updater.fetchChartData(symbol);
        // The workers delete themselves when the event loop next runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (failures > 0)
        state.SkipWithError("a stored file was reported unusable");
    perSymbol(state);
}
BENCHMARK(BM_UpdaterRoad)->Unit(benchmark::kMillisecond);

void BM_SeriesFetchWithReload(benchmark::State &state)
{
    QVBexorData::Reader reader;
    for (auto _ : state) {
        for (const QString &symbol : g_symbols)
            reader.fetchChartData(symbol);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (reader.numberOfQuotes() != kBars)
        state.SkipWithError("the series did not reload");
    perSymbol(state);
}
BENCHMARK(BM_SeriesFetchWithReload)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    VTools::Clock::setFixed(QDateTime(kToday, QTime(12, 0)));
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"),
                                    QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort()));
    probe.close();
    QDir().mkpath(QVBexorData::Informator::storagePath());
    if (!writeStore())
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
