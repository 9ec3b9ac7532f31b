// Loading a stored series and converting it to coarse time frames.
//
// Loading is measured against the least any load must do: read the same
// file's bytes and split them into lines, with no parsing. The goal is a load
// at no less than half that speed. The conversions should grow linearly with
// the bar count (the Complexity line of their output).
//
// The program writes its own 10,000-bar stored file into a temporary support
// folder; nothing of the user's is read.

#include "data/Informator.h"
#include "data/Quote.h"
#include "data/Reader.h"
#include "data/TimeFrames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <thread>

using QVBexorData::Quote;
using QVBexorData::Quotes;
using QVBexorData::Reader;

namespace {

const char *const kSymbol = "BENCH";

// Weekday bars from 1985 on, a random walk with prices and volumes of the
// size real stored files hold.
Quotes daySeries(int bars)
{
    QRandomGenerator random(1985);
    Quotes quotes;
    quotes.reserve(bars);
    QDate date(1985, 1, 2);
    double price = 25.0;
    while (quotes.size() < bars) {
        if (date.dayOfWeek() <= 5) {
            const double open = price;
            price *= 1.0 + (random.generateDouble() - 0.5) * 0.04;
            const double high = std::max(open, price) * (1.0 + random.generateDouble() * 0.01);
            const double low = std::min(open, price) * (1.0 - random.generateDouble() * 0.01);
            quotes << Quote(QDateTime(date, QTime(0, 0)), float(open), float(high), float(low),
                            float(price), 100000 + qint64(random.bounded(50000000)));
        }
        date = date.addDays(1);
    }
    return quotes;
}

QString storedFile()
{
    return QVBexorData::Informator::storagePath() + kSymbol + QStringLiteral(".csv");
}

void BM_ReadAndSplitLines(benchmark::State &state)
{
    qint64 bytes = 0;
    for (auto _ : state) {
        QFile file(storedFile());
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("no stored file");
        const QByteArray text = file.readAll();
        bytes += text.size();
        benchmark::DoNotOptimize(text.split('\n'));
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_ReadAndSplitLines)->Unit(benchmark::kMicrosecond);

void BM_LoadStoredFile(benchmark::State &state)
{
    Reader reader;
    const qint64 size = QFile(storedFile()).size();
    for (auto _ : state) {
        if (!reader.load(QString::fromLatin1(kSymbol)))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(reader.numberOfQuotes());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.SetItemsProcessed(state.iterations() * reader.numberOfQuotes());
}
BENCHMARK(BM_LoadStoredFile)->Unit(benchmark::kMicrosecond);

// The first load on a thread builds every day's local midnight through the
// C library's time-zone code; later loads of any symbol reuse them.
void BM_LoadStoredFileFirstOnThread(benchmark::State &state)
{
    for (auto _ : state) {
        std::thread([] {
            Reader reader;
            benchmark::DoNotOptimize(reader.load(QString::fromLatin1(kSymbol)));
        }).join();
    }
}
BENCHMARK(BM_LoadStoredFileFirstOnThread)->Unit(benchmark::kMicrosecond);

void convert(benchmark::State &state, Reader::TimeFrameMode mode)
{
    const Quotes days = daySeries(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(QVBexorData::TimeFrames::aggregate(days, mode));
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ConvertToWeeks(benchmark::State &state)
{
    convert(state, Reader::Week);
}
BENCHMARK(BM_ConvertToWeeks)
    ->RangeMultiplier(2)
    ->Range(2500, 40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

void BM_ConvertToMonths(benchmark::State &state)
{
    convert(state, Reader::Month);
}
BENCHMARK(BM_ConvertToMonths)
    ->RangeMultiplier(2)
    ->Range(2500, 40000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    QDir().mkpath(QVBexorData::Informator::storagePath());
    if (!daySeries(10000).exportToFile(storedFile()))
        return 1;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
