// The rolling median of Intrinsic over 1,048,576 closes (the longest series
// a script may hand over) with the widest window a script may ask for
// without bars, 65,536, and with the built-in Median's default of 32,
// beside sorting each window afresh, the way the median was once taken.
// That way costs minutes per thousand windows at the wide period, so
// "SortedWindows" sorts only a few of them; its counter "series_s" is the
// time it would take over the whole series, in seconds.
//
// Each benchmark runs seven times and the best run counts. Run it on one
// core (taskset -c N) on a quiet machine; the closing line gives the load
// average seen at the end.

#include "BenchSupport.h"

#include "indicators/Intrinsic.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

const int Values = 1 << 20;

const QVector<float> &closes()
{
    static const QVector<float> values = [] {
        const std::unique_ptr<QVBexorData::Reader> bars(BenchSupport::priceWalk(Values, 1985, QDate(1900, 1, 1)));
        return bars->column(QVBexorData::Reader::Column::Close);
    }();
    return values;
}

void Median(benchmark::State &state)
{
    const int period = int(state.range(0));
    const QVector<float> &series = closes();
    for (auto _ : state)
        benchmark::DoNotOptimize(QVBexorView::Intrinsic::median(period, series));
    state.counters["per_value"] = benchmark::Counter(double(state.iterations()) * Values,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A copy of each of the first `windows` windows sorted on its own.
void SortedWindows(benchmark::State &state)
{
    const int period = int(state.range(0));
    const int windows = int(state.range(1));
    const QVector<float> &series = closes();
    std::vector<float> window(static_cast<size_t>(period));
    float last = 0.0f;
    for (auto _ : state) {
        for (int i = period - 1; i < period - 1 + windows; ++i) {
            std::copy(series.constBegin() + (i - period + 1), series.constBegin() + i + 1, window.begin());
            std::sort(window.begin(), window.end());
            last = (window[size_t(period / 2 - 1)] + window[size_t(period / 2)]) * 0.5f;
        }
        benchmark::DoNotOptimize(last);
    }
    const double windowsInSeries = double(Values - period + 1);
    state.counters["series_s"] = benchmark::Counter(double(state.iterations()) * windows / windowsInSeries,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    closes();
    BenchSupport::bestOf(benchmark::RegisterBenchmark("Median", Median)->Arg(65536)->Arg(32))
        ->Unit(benchmark::kMillisecond);
    BenchSupport::bestOf(benchmark::RegisterBenchmark("SortedWindows", SortedWindows)->Args({65536, 64})->Args({32, Values - 31}))
        ->Unit(benchmark::kMillisecond);
    BenchSupport::BestReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nBest of %d runs (load average %s)\n", BenchSupport::Repetitions,
                qPrintable(BenchSupport::loadAverage()));
    return 0;
}
