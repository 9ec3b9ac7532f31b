// A script indicator's start() against the built-in EMA's on the same
// 10,000 daily closes. "ScriptEma" runs a script whose start() hands the
// closes to the script interface's ema() and stores the result in a buffer;
// "ScriptLoopEma" computes the same average in the script's own arithmetic,
// bar by bar; "BuiltinEma" is the compiled indicator. The goal: the script
// path through the interface stays within 50 times the built-in one.

#include "BenchSupport.h"

#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "indicators/IndicatorFactory.h"

#include "chart/IndicatorLayer.h"

#include <QApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const int Bars = 10000;

// Prices between 20 and 80 (see BenchSupport.h).
const QVBexorData::ReaderH &series()
{
    static const QVBexorData::ReaderH reader(BenchSupport::priceWalk(Bars, 2024, QDate(1980, 1, 1)));
    return reader;
}

void runScript(benchmark::State &state, const char *code)
{
    QVBexorView::UserIndicator layer;
    layer.setScriptName(QStringLiteral("Bench"));
    layer.setScriptCode(QString::fromLatin1(code));
    layer.setReader(series());
    layer.init();
    for (auto _ : state) {
        layer.start();
        benchmark::DoNotOptimize(layer.buffer(QStringLiteral("EMA")).data.constData());
    }
    if (layer.isFailed() || layer.buffer(QStringLiteral("EMA")).data.size() != Bars)
        state.SkipWithError("the script failed");
    state.counters["per_bar"] = benchmark::Counter(double(Bars), benchmark::Counter::kIsIterationInvariantRate
                                                                      | benchmark::Counter::kInvert);
}

void ScriptEma(benchmark::State &state)
{
    runScript(state, "function init() { Bench.createParameter('Period', 14); }\n"
                     "function start() { with (Bench) {\n"
                     "  setBufferData('EMA', ema(parameter('Period'), close()));\n"
                     "} }\n");
}

void ScriptLoopEma(benchmark::State &state)
{
    runScript(state, "function init() { Bench.createParameter('Period', 14); }\n"
                     "function start() { with (Bench) {\n"
                     "  var c = close(); var n = c.length; var out = new Array(n);\n"
                     "  var a = 2 / (parameter('Period') + 1); var b = 1 - a;\n"
                     "  out[0] = c[0];\n"
                     "  for (var i = 1; i < n; ++i) out[i] = c[i] * a + out[i - 1] * b;\n"
                     "  setBufferData('EMA', out);\n"
                     "} }\n");
}

void BuiltinEma(benchmark::State &state)
{
    std::unique_ptr<QVBexorView::IndicatorLayer> ema(QVBexorView::IndicatorFactory::create(QStringLiteral("EMA")));
    ema->setReader(series());
    ema->init();
    for (auto _ : state) {
        ema->start();
        benchmark::DoNotOptimize(ema->buffer(QStringLiteral("EMA")).data.constData());
    }
    state.counters["per_bar"] = benchmark::Counter(double(Bars), benchmark::Counter::kIsIterationInvariantRate
                                                                      | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(BuiltinEma)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptEma)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScriptLoopEma)->Unit(benchmark::kMicrosecond);

int main(int argc, char *argv[])
{
    // Settings, the store and the layers' "Calibrator" folder all go to a
    // throw-away home, never to the user's own.
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(home.path());
    // start() marks each run on the debug output; that is not what is measured.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    QVBexorView::Scripting::install();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
