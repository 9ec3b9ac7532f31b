// What the benchmarks share: bars that look like a real stock's, and a
// report that keeps the best of several repetitions and sets figures side
// by side at the end.
//
// The bars matter for more than realism. A multiplicative random walk
// drifts downwards (the mean of log(1 + r) is below zero), and over a
// million bars it sinks into the subnormal floats, where every operation
// of the float code is many times slower than on prices: its figures then
// measure the processor's slow path, not our code. So the walk here is
// reflected at 20 and 80 and never leaves that range.
#pragma once

#include "data/Quote.h"
#include "data/Reader.h"

#include "VTools/SettingsStore.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QString>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace BenchSupport {

// Makes `folder` the current one, where the indicators make their
// "Calibrator" folder, and keeps every request on this machine: the marker
// there keeps day bars from being fetched, and both service addresses point
// at a port nothing answers.
inline void workOffline(const QString &folder)
{
    QDir::setCurrent(folder);
    QFile marker(QStringLiteral("noyahoo"));
    marker.open(QIODevice::WriteOnly);
    marker.close();
    for (const char *key : {"QuotesServiceUrl", "MakerSiteUrl"})
        VTools::SettingsStore::setValue(QLatin1String(key), QStringLiteral("http://127.0.0.1:1"));
}

// Repetitions of each timed benchmark; the report keeps the fastest.
const int Repetitions = 7;

// `count` weekday bars from `first` on: the close moves up to 2 % a day
// from the open, the open up to 1 % from the last close, both reflected
// into [20, 80]; high and low lie up to 1 % outside the body.
inline QVBexorData::Reader *priceWalk(int count, quint32 seed, QDate first)
{
    QRandomGenerator random(seed);
    auto *bars = new QVBexorData::Reader;
    const auto reflect = [](float price) { return price > 80.0f ? 160.0f - price : price < 20.0f ? 40.0f - price : price; };
    QDate date = first;
    float close = 40.0f;
    for (int i = 0; i < count; ++i) {
        while (date.dayOfWeek() > 5)
            date = date.addDays(1);
        const float open = reflect(close * float(1.0 + (random.generateDouble() - 0.5) * 0.02));
        close = reflect(open * float(1.0 + (random.generateDouble() - 0.5) * 0.04));
        const float high = std::max(open, close) * float(1.0 + random.generateDouble() * 0.01);
        const float low = std::min(open, close) * float(1.0 - random.generateDouble() * 0.01);
        bars->appendQuote(QVBexorData::Quote(QDateTime(date, QTime(0, 0)), open, high, low, close,
                                             qint64(100000 + random.bounded(900000))));
        date = date.addDays(1);
    }
    return bars;
}

// Runs `bench` Repetitions times and reports only the fastest run (its
// counters too are each the best of the runs).
inline benchmark::internal::Benchmark *bestOf(benchmark::internal::Benchmark *bench)
{
    return bench->Repetitions(Repetitions)
        ->ComputeStatistics("best", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

// The console report of the best runs, which also keeps each benchmark's
// best processor time per iteration, in seconds, for the closing summary.
class BestReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        std::vector<Run> shown;
        for (const Run &run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "best")
                continue;
            shown.push_back(run);
            if (!run.error_occurred && run.iterations > 0) {
                // The name without the repetitions, "RSI" or "WorkArea/4".
                QString name = QString::fromStdString(run.run_name.function_name);
                if (!run.run_name.args.empty())
                    name += QLatin1Char('/') + QString::fromStdString(run.run_name.args);
                // Processor time: on a shared machine the wall clock also
                // counts the turns of other programs.
                const double seconds = run.cpu_accumulated_time / double(run.iterations);
                if (!m_best.contains(name) || seconds < m_best.value(name))
                    m_best.insert(name, seconds);
            }
        }
        if (!shown.empty())
            benchmark::ConsoleReporter::ReportRuns(shown);
    }

    // The best seconds per iteration of `name` (as the report names it), or
    // 0 when it did not run.
    double best(const QString &name) const { return m_best.value(name, 0.0); }

private:
    QMap<QString, double> m_best;
};

// How busy the machine was while we ran: the one-minute load average.
inline QString loadAverage()
{
    double load = 0.0;
    if (FILE *file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1)
            load = 0.0;
        std::fclose(file);
    }
    return QString::number(load, 'f', 2);
}

} // namespace BenchSupport
