// The storage text of a series: written on every update of a symbol.

#include "data/Quote.h"

#include <benchmark/benchmark.h>

using QVBexorData::Quote;
using QVBexorData::Quotes;

// One bar per calendar day from 1990-01-01. Four of each seven bars rise 0.4% and three fall 0.5%:
// 20 becomes 20.08 on the first bar. Volume grows by one per bar.
static Quotes makeSeries(int bars)
{
    Quotes quotes;
    quotes.reserve(bars);
    QDate date(1990, 1, 1);
    float price = 20.0f;
    for (int i = 0; i < bars; ++i) {
        price *= (i % 7 < 4) ? 1.004f : 0.995f;
        quotes << Quote(QDateTime(date.addDays(i), QTime(0, 0)), price, price * 1.01f,
                        price * 0.99f, price * 1.002f, 1000000 + i);
    }
    return quotes;
}

static void BM_QuotesToString(benchmark::State &state)
{
    // Built before the timed loop, so only toString() is measured.
    const Quotes quotes = makeSeries(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(quotes.toString());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QuotesToString)->Arg(2520)->Arg(10000);

static void BM_DateToPosition(benchmark::State &state)
{
    const Quotes quotes = makeSeries(10000);
    // Bars fall on consecutive days, so this date is that of the bar at index 100.
    const QDate probe = quotes.first().datetime().date().addDays(100);
    for (auto _ : state)
        benchmark::DoNotOptimize(quotes.dateToPosition(probe));
}
BENCHMARK(BM_DateToPosition);

BENCHMARK_MAIN();
