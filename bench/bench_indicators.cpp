// The built-in indicators' start() over 1,000,000 daily bars at their
// default parameters, created by name as the chart creates them, beside a
// one-pass sum over the same closes in the same run. The bars stay between
// 20 and 80 (BenchSupport::priceWalk): on a walk that sinks into the
// subnormal floats the float code runs several times slower and the
// figures would show the processor's slow path, not ours.
//
// Each benchmark runs seven times and the best run counts; the closing
// table gives every indicator's time per bar and its multiple of the
// one-pass sum. The goal of each is a small multiple of the sum (SMA 2,
// EMA 3, MACD 3, BollingerBands 4, ATR 3, RSI 7, ADX 8, MFI 10, CCI 12,
// Stochastic 12). Names the factory does not know are skipped.
//
// The columns of the bars an indicator reads are taken out once per change
// of the bars and shared by every indicator of the chart, so start() finds
// them ready; "CloseColumn" shows what taking one out costs.
//
// RSI's two Wilder averages are each a serial chain of a multiply, an add
// and a divide per bar, in the formula's order, so its floor is the latency
// of that chain: "MulAddDivChain" runs one such chain over the closes, and
// the last line gives RSI as a multiple of it (the goal is at most 1.15: the
// two chains run side by side, and the rest of a bar's work hides under
// them).
//
// "TimeFrameSwitch" is the chart work area switching a stored series of
// 10,000 day bars to weeks and back, with five indicators on the chart (two
// on the prices, three in panes) recomputed at each step; the goal is under
// 50 ms for the pair. It runs in a temporary home, with history downloads
// switched off, so the day bars come from the stored file alone.
//
// The window sums under SMA, WMA, StdDev and the Bollinger bands run on the
// widest vector lanes the processor offers (WideLanes::width()); "SMA/8
// lanes" and the like run the same indicator on each narrower width the
// processor has, so that one run shows what the choice gains on it.
//
// Run it on one core (taskset -c N) on a quiet machine; the table gives the
// load average seen at the end.

#include "BenchSupport.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/WideLanes.h"

#include "chart/IndicatorLayer.h"
#include "chart/ViewsContainer.h"

#include "data/Informator.h"
#include "VTools/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

const int Bars = 1000000;

const QVBexorData::ReaderH &series()
{
    static const QVBexorData::ReaderH reader(BenchSupport::priceWalk(Bars, 1985, QDate(1900, 1, 1)));
    return reader;
}

QVector<float> closes()
{
    QVector<float> values;
    values.reserve(Bars);
    for (int i = 0; i < Bars; ++i)
        values.append(series()->quote(i).close());
    return values;
}

void perBar(benchmark::State &state)
{
    // Seconds per bar, printed with its SI prefix ("1.2n" is 1.2 ns).
    state.counters["per_bar"] = benchmark::Counter(double(state.iterations()) * Bars,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OnePassSum(benchmark::State &state)
{
    const QVector<float> values = closes();
    for (auto _ : state) {
        float sum = 0.0f;
        for (float c : values)
            sum += c;
        benchmark::DoNotOptimize(sum);
    }
    perBar(state);
}

// One Wilder step per bar, a = (c + a * keep) / divisor, each waiting for
// the one before: the latency of a multiply, an add and a divide in a row.
void MulAddDivChain(benchmark::State &state)
{
    const QVector<float> values = closes();
    // RSI(7)'s two constants, read through a volatile so that the compiler
    // knows nothing of them and the divide stays a divide. (DoNotOptimize on
    // the two locals does not do it: with this compiler the loop then reads
    // them from stack slots nothing has written and times a chain of
    // whatever lies there, NaNs or subnormal floats.)
    volatile float period = 7.0f;
    const float divisor = period;
    const float keep = divisor - 1.0f;
    float average = 0.0f;
    for (auto _ : state) {
        average = 0.0f;
        for (float c : values)
            average = (c + average * keep) / divisor;
        benchmark::DoNotOptimize(average);
    }
    // A weighted mean of positive closes is a positive number; anything else
    // means the loop did not compute the chain it stands for.
    if (!(std::isfinite(average) && average > 0.0f))
        state.SkipWithError("the chain gave no mean of the closes");
    perBar(state);
}

// What the indicators of a chart pay once after each change of the bars:
// the closes taken out of the bars. (Changing one bar makes the reader
// forget the columns it took out.)
void CloseColumn(benchmark::State &state)
{
    QVBexorData::Reader &reader = *series();
    const QVBexorData::Quote first = reader.quote(0);
    for (auto _ : state) {
        reader.setQuote(0, first);
        benchmark::DoNotOptimize(reader.column(QVBexorData::Reader::Column::Close));
    }
    perBar(state);
}

// `lanes` 0 lets the window sums take the widest lanes; 4 or 8 keeps them
// to that many.
void Indicator(benchmark::State &state, const QString &name, int lanes)
{
    std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
    if (!indicator) {
        state.SkipWithError("no such indicator");
        return;
    }
    indicator->setReader(series());
    indicator->init();
    const int widest = QVBexorView::WideLanes::limitWidth(lanes > 0 ? lanes : 16);
    for (auto _ : state) {
        indicator->start();
        benchmark::ClobberMemory();
    }
    QVBexorView::WideLanes::limitWidth(widest);
    perBar(state);
}

void TimeFrameSwitch(benchmark::State &state)
{
    const int days = 10000;
    const std::unique_ptr<QVBexorData::Reader> bars(BenchSupport::priceWalk(days, 2004, QDate(1985, 1, 1)));
    QDir().mkpath(QVBexorData::Informator::storagePath());
    if (!bars->exportToFile(QVBexorData::Informator::storagePath() + QStringLiteral("BENCH.csv"))) {
        state.SkipWithError("the series could not be stored");
        return;
    }
    QVBexorView::ViewsContainer area;
    area.resize(1280, 800);
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    if (!reader->load(QStringLiteral("BENCH")) || reader->numberOfQuotes() != days) {
        state.SkipWithError("the stored series did not load");
        return;
    }
    area.setReader(reader);
    area.slotTriggerChartIndicators({"EMA", "BollingerBands"});
    area.slotTriggerNewIndicatorView({"RSI", "MACD", "ADX"});
    area.slotSetWeekFrameMode();
    state.counters["week_bars"] = reader->numberOfQuotes();
    area.slotSetDayFrameMode();
    for (auto _ : state) {
        area.slotSetWeekFrameMode();
        area.slotSetDayFrameMode();
    }
    if (reader->numberOfQuotes() != days)
        state.SkipWithError("the day bars did not come back");
    state.counters["day_bars"] = reader->numberOfQuotes();
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    BenchSupport::workOffline(home.path());
    QVBexorView::IndicatorFactory::install();
    benchmark::Initialize(&argc, argv);
    BenchSupport::bestOf(benchmark::RegisterBenchmark("TimeFrameSwitch", TimeFrameSwitch))->Unit(benchmark::kMillisecond);
    BenchSupport::bestOf(benchmark::RegisterBenchmark("OnePassSum", OnePassSum))->Unit(benchmark::kMillisecond);
    BenchSupport::bestOf(benchmark::RegisterBenchmark("MulAddDivChain", MulAddDivChain))->Unit(benchmark::kMillisecond);
    BenchSupport::bestOf(benchmark::RegisterBenchmark("CloseColumn", CloseColumn))->Unit(benchmark::kMillisecond);
    const QStringList known = QVBexorView::IndicatorFactory::builtinNames();
    const QStringList indicators{"SMA", "EMA", "MACD", "BollingerBands", "ATR", "RSI", "ADX", "MFI", "CCI", "Stochastic"};
    for (const QString &name : indicators) {
        if (known.contains(name))
            BenchSupport::bestOf(benchmark::RegisterBenchmark(name.toLatin1().constData(), Indicator, name, 0))
                ->Unit(benchmark::kMillisecond);
    }
    QStringList narrower;
    for (const QString &name : {QStringLiteral("SMA"), QStringLiteral("BollingerBands")}) {
        for (int lanes : {8, 4}) {
            if (known.contains(name) && lanes < QVBexorView::WideLanes::width()) {
                const QString label = QStringLiteral("%1/%2 lanes").arg(name).arg(lanes);
                narrower.append(label);
                BenchSupport::bestOf(benchmark::RegisterBenchmark(label.toLatin1().constData(), Indicator, name, lanes))
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    BenchSupport::BestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The closing table: every figure per bar, and as a multiple of the sum.
    const double sum = reporter.best(QStringLiteral("OnePassSum")) / Bars;
    const double chain = reporter.best(QStringLiteral("MulAddDivChain")) / Bars;
    std::printf("\nBest of %d runs, per bar (load average %s):\n", BenchSupport::Repetitions,
                qPrintable(BenchSupport::loadAverage()));
    std::printf("Vector lanes of the window sums: %d\n", QVBexorView::WideLanes::width());
    std::printf("%-22s %10s %12s\n", "", "ns/bar", "x sum");
    for (const QString &name : QStringList{"OnePassSum", "MulAddDivChain", "CloseColumn"} + indicators + narrower) {
        const double perBar = reporter.best(name) / Bars;
        if (perBar <= 0.0)
            continue;
        std::printf("%-22s %10.3f %12.2f\n", qPrintable(name), perBar * 1e9, sum > 0.0 ? perBar / sum : 0.0);
    }
    const double rsi = reporter.best(QStringLiteral("RSI")) / Bars;
    if (rsi > 0.0 && chain > 0.0)
        std::printf("\nRSI %.3f ns per bar, the mul+add+div chain %.3f ns per step: RSI %.2f x the chain "
                    "(goal at most 1.15)\n",
                    rsi * 1e9, chain * 1e9, rsi / chain);
    return 0;
}
