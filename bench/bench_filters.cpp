// The Trend and RSI level filter pages scanning a large store, beside a
// plain load of the same files in the same run.
//
// The program writes 5,000 stored series of 2,500 day bars each into a
// temporary support folder and runs with the marker "noyahoo" in a
// temporary current folder, so no history is downloaded and nothing of the
// user's is read. Every site setting points at a closed port: the browser's
// list asks for the fundamentals of symbols it has no record of when it is
// filled, outside the timed loops, and those requests are refused at once
// instead of reaching whatever listens on the default port.
//
// The goal: a scan in at most twice the time of loading every file once for
// each page, and a peak resident size under 200 MB (printed at the end with
// the ratio of the two times).

#include "browser/StorageBrowser.h"
#include "browser/filters/RSIFilter.h"
#include "browser/filters/Trend.h"

#include "data/Informator.h"
#include "data/Reader.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int kSymbols = 5000;
constexpr int kBars = 2500;

QStringList g_symbols;
double g_loadSeconds = 0;
double g_scanSeconds = 0;
double g_rsiSeconds = 0;

// A random walk of weekday bars, newest first as the store keeps them.
QByteArray storedText(QRandomGenerator &random)
{
    QVector<QDate> days;
    for (QDate day(2010, 1, 4); days.size() < kBars; day = day.addDays(1)) {
        if (day.dayOfWeek() <= 5)
            days << day;
    }
    QVector<QByteArray> rows(kBars);
    double price = 20.0 + random.bounded(80.0);
    for (int i = 0; i < kBars; ++i) {
        const double open = price;
        price *= 1.0 + (random.generateDouble() - 0.5) * 0.04;
        const double high = std::max(open, price) * 1.005;
        const double low = std::min(open, price) * 0.995;
        const auto number = [](double value) { return QByteArray::number(float(value), 'g', 7); };
        rows[i] = days.at(i).toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ',' + number(open) + ','
                  + number(high) + ',' + number(low) + ',' + number(price) + ','
                  + QByteArray::number(100000 + random.bounded(5000000)) + ',' + number(price) + '\n';
    }
    QByteArray text = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    text.reserve(kBars * 64);
    for (int i = kBars - 1; i >= 0; --i)
        text += rows.at(i);
    return text;
}

bool writeStore()
{
    const QString folder = QVBexorData::Informator::storagePath();
    QDir().mkpath(folder);
    QRandomGenerator random(2500);
    for (int i = 0; i < kSymbols; ++i) {
        const QString symbol = QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0'));
        QFile file(folder + symbol + QStringLiteral(".csv"));
        if (!file.open(QIODevice::WriteOnly) || file.write(storedText(random)) < 0)
            return false;
        g_symbols << symbol;
    }
    return true;
}

void BM_LoadEveryFile(benchmark::State &state)
{
    QVBexorData::Reader reader;
    for (auto _ : state) {
        qint64 bars = 0;
        for (const QString &symbol : qAsConst(g_symbols)) {
            reader.load(symbol);
            bars += reader.numberOfQuotes();
        }
        benchmark::DoNotOptimize(bars);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_LoadEveryFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// What the scan asks of the data layer for every symbol: the update check
// (no download here) and the load.
void BM_FetchEveryFile(benchmark::State &state)
{
    QVBexorData::Reader reader;
    for (auto _ : state) {
        qint64 bars = 0;
        for (const QString &symbol : qAsConst(g_symbols)) {
            reader.fetchChartData(symbol);
            bars += reader.numberOfQuotes();
        }
        benchmark::DoNotOptimize(bars);
    }
    state.SetItemsProcessed(state.iterations() * kSymbols);
}
BENCHMARK(BM_FetchEveryFile)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// One page's scan over every stored symbol, as the filter window runs it.
template <typename Page>
void scanEverySymbol(benchmark::State &state)
{
    QPushButton stop;
    stop.setCheckable(true);
    QVBexorBrowser::StorageBrowser browser;
    browser.slotSetSymbols(g_symbols);
    auto *page = new Page(&stop, &browser);
    int rows = 0;
    for (auto _ : state) {
        page->slotFind();
        rows = page->resultTree()->topLevelItemCount();
    }
    state.counters["rows"] = rows;
    state.SetItemsProcessed(state.iterations() * kSymbols);
}

void BM_TrendScan(benchmark::State &state)
{
    scanEverySymbol<QVBexorBrowser::Trend>(state);
}
BENCHMARK(BM_TrendScan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The RSI level page with its defaults (period 7, "Lower" 30, day bars):
// one indicator run over every symbol's bars.
void BM_RSILevelScan(benchmark::State &state)
{
    scanEverySymbol<QVBexorBrowser::RSIFilter>(state);
}
BENCHMARK(BM_RSILevelScan)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Keeps the mean real time of each run for the ratio printed at the end.
class Reporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            const double seconds = run.GetAdjustedRealTime() / 1000.0;
            if (run.benchmark_name().find("BM_LoadEveryFile") == 0)
                g_loadSeconds = seconds;
            else if (run.benchmark_name().find("BM_TrendScan") == 0)
                g_scanSeconds = seconds;
            else if (run.benchmark_name().find("BM_RSILevelScan") == 0)
                g_rsiSeconds = seconds;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    QTemporaryDir current;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    // After the names: the settings file lies in the support folder.
    BenchSupport::workOffline(current.path());
    if (!QFile::exists(QStringLiteral("noyahoo")) || !writeStore())
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    if (g_loadSeconds > 0 && g_scanSeconds > 0)
        std::printf("Trend scan / plain load: %.2f (goal: at most 2)\n", g_scanSeconds / g_loadSeconds);
    if (g_loadSeconds > 0 && g_rsiSeconds > 0)
        std::printf("RSI level scan / plain load: %.2f (goal: at most 2)\n", g_rsiSeconds / g_loadSeconds);
    std::printf("Peak resident size: %.1f MB (goal: under 200)\n", usage.ru_maxrss / 1024.0);
    return 0;
}
