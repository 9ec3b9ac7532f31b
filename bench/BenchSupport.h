// What the benchmarks share: bars that look like a real stock's
// (tests/support/PriceWalk.h: on a walk that sank into the subnormal floats
// the figures would measure the processor's slow path, not our code), and a
// report that keeps the best of several repetitions and sets figures side
// by side at the end.
#pragma once

#include "data/Quote.h"
#include "data/Reader.h"

#include "VTools/SettingsStore.h"

#include "tests/support/PriceWalk.h"
#include "tests/support/SiteSettings.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace BenchSupport {

// Makes `folder` the current one, where the indicators make their
// "Calibrator" folder, and keeps every request on this machine: the marker
// there keeps day bars from being fetched, and every site setting points at
// a port nothing answers.
inline void workOffline(const QString &folder)
{
    QDir::setCurrent(folder);
    QFile marker(QStringLiteral("noyahoo"));
    marker.open(QIODevice::WriteOnly);
    marker.close();
    TestSupport::pointSitesAt(TestSupport::closedPortUrl());
}

// Repetitions of each timed benchmark; the report keeps the fastest.
const int Repetitions = 7;

using TestSupport::priceWalk;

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
