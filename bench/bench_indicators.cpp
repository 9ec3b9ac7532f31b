// The built-in indicators' start() over 1,000,000 daily bars at their
// default parameters, created by name as the chart creates them, beside a
// one-pass sum over the same closes in the same run. The columns of the
// bars an indicator reads are taken out once per change of the bars and
// shared by every indicator of the chart, so start() finds them ready;
// "CloseColumn" shows what taking one out costs. The counter
// "per_bar" of each gives its time per bar; the goal of each indicator is
// a small multiple of the sum's (SMA 2, EMA 3, MACD 3, BollingerBands 3, ATR 3,
// RSI 7, ADX 8, MFI 10, CCI 12, Stochastic 12). Names the table does not
// know are skipped.
//
// "TimeFrameSwitch" is the chart work area switching a stored series of
// 10,000 day bars to weeks and back, with five indicators on the chart (two
// on the prices, three in panes) recomputed at each step; the goal is under
// 50 ms for the pair. It runs in a temporary home, with history downloads
// switched off, so the day bars come from the stored file alone.

#include "indicators/IndicatorFactory.h"

#include "chart/IndicatorLayer.h"
#include "chart/ViewsContainer.h"

#include "data/Informator.h"
#include "VTools/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int Bars = 1000000;

// A random walk of weekday bars.
const QVBexorData::ReaderH &series()
{
    static const QVBexorData::ReaderH reader = [] {
        QRandomGenerator random(1985);
        auto *bars = new QVBexorData::Reader;
        QDateTime date(QDate(1900, 1, 1), QTime(0, 0));
        float close = 40.0f;
        for (int i = 0; i < Bars; ++i) {
            const float open = close * float(1.0 + (random.generateDouble() - 0.5) * 0.02);
            close = open * float(1.0 + (random.generateDouble() - 0.5) * 0.04);
            const float high = qMax(open, close) * float(1.0 + random.generateDouble() * 0.01);
            const float low = qMin(open, close) * float(1.0 - random.generateDouble() * 0.01);
            bars->appendQuote(QVBexorData::Quote(date, open, high, low, close, qint64(100000 + random.bounded(900000))));
            date = date.addDays(1);
        }
        return QVBexorData::ReaderH(bars);
    }();
    return reader;
}

void perBar(benchmark::State &state)
{
    // Seconds per bar, printed with its SI prefix ("1.2n" is 1.2 ns).
    state.counters["per_bar"] = benchmark::Counter(double(state.iterations()) * Bars,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void OnePassSum(benchmark::State &state)
{
    QVector<float> closes;
    closes.reserve(Bars);
    for (int i = 0; i < Bars; ++i)
        closes.append(series()->quote(i).close());
    for (auto _ : state) {
        float sum = 0.0f;
        for (float c : qAsConst(closes))
            sum += c;
        benchmark::DoNotOptimize(sum);
    }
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

void Indicator(benchmark::State &state, const QString &name)
{
    std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
    if (!indicator) {
        state.SkipWithError("no such indicator");
        return;
    }
    indicator->setReader(series());
    indicator->init();
    for (auto _ : state) {
        indicator->start();
        benchmark::ClobberMemory();
    }
    perBar(state);
}

void TimeFrameSwitch(benchmark::State &state)
{
    const int days = 10000;
    QRandomGenerator random(2004);
    QVBexorData::Reader bars;
    QDateTime date(QDate(1985, 1, 1), QTime(0, 0));
    float close = 40.0f;
    for (int i = 0; i < days; ++i) {
        const float open = close * float(1.0 + (random.generateDouble() - 0.5) * 0.02);
        close = open * float(1.0 + (random.generateDouble() - 0.5) * 0.04);
        const float high = qMax(open, close) * float(1.0 + random.generateDouble() * 0.01);
        const float low = qMin(open, close) * float(1.0 - random.generateDouble() * 0.01);
        bars.appendQuote(QVBexorData::Quote(date, open, high, low, close, qint64(100000 + random.bounded(900000))));
        date = date.addDays(1);
    }
    QDir().mkpath(QVBexorData::Informator::storagePath());
    if (!bars.exportToFile(QVBexorData::Informator::storagePath() + QStringLiteral("BENCH.csv"))) {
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
    // The indicators make their "Calibrator" folder here, and the marker
    // keeps the day bars from being fetched.
    QDir::setCurrent(home.path());
    QFile marker(QStringLiteral("noyahoo"));
    marker.open(QIODevice::WriteOnly);
    marker.close();
    for (const char *key : {"QuotesServiceUrl", "MakerSiteUrl"})
        VTools::SettingsStore::setValue(QLatin1String(key), QStringLiteral("http://127.0.0.1:1"));
    QVBexorView::IndicatorFactory::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("TimeFrameSwitch", TimeFrameSwitch)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OnePassSum", OnePassSum)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("CloseColumn", CloseColumn)->Unit(benchmark::kMillisecond);
    const QStringList known = QVBexorView::IndicatorFactory::builtinNames();
    for (const char *name : {"SMA", "EMA", "MACD", "BollingerBands", "ATR", "RSI", "ADX", "MFI", "CCI", "Stochastic"}) {
        if (known.contains(QLatin1String(name)))
            benchmark::RegisterBenchmark(name, Indicator, QString::fromLatin1(name))->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
