// The quote imports on large files: the time each takes and the most memory
// it holds, against the size of its file.
//
// The goal is an import whose peak stays within 3 times its file's size: a
// stored series needs its bars, but never the whole text, its split lines
// and the bars at once. Each import runs in a child process of its own, so
// that its peak is its own: the child's high-water mark of resident memory
// (VmHWM) less what it held when it began. The counters "file_MB", "peak_MB"
// and "peak_per_file" show it; the time is the child's own.
//
// The program writes its three source files (a MetaTrader export, a file in
// the store's own format, a multi-symbol export) of about 200 MB each into a
// temporary folder, and imports them into a temporary support folder;
// nothing of the user's is read or written. ORVANTA_BENCH_IMPORT_MB sets
// another size.

#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/Quote.h"

#include "support/ChildPeak.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

using QVBexorData::DataUpdater;
using QVBexorData::Quote;

namespace {

QString g_sourceFolder;

qint64 targetBytes()
{
    bool ok = false;
    const qint64 mb = qEnvironmentVariableIntValue("ORVANTA_BENCH_IMPORT_MB", &ok);
    return (ok && mb > 0 ? mb : 200) * 1024 * 1024;
}

// A random walk of prices of the size real series hold.
class Walk
{
public:
    explicit Walk(quint32 seed)
        : m_random(seed)
    {
    }
    // Open, high, low and close of the next bar, and its volume.
    void next(float *prices, qint64 *volume)
    {
        const double open = m_price;
        m_price *= 1.0 + (m_random.generateDouble() - 0.5) * 0.02;
        prices[0] = float(open);
        prices[1] = float(std::max(open, m_price) * (1.0 + m_random.generateDouble() * 0.005));
        prices[2] = float(std::min(open, m_price) * (1.0 - m_random.generateDouble() * 0.005));
        prices[3] = float(m_price);
        *volume = 1000 + qint64(m_random.bounded(90000000));
    }

private:
    QRandomGenerator m_random;
    double m_price = 120.0;
};

QByteArray priceBytes(float value)
{
    return Quote::priceText(value).toLatin1();
}

// Writes rows from `row` until the file holds `bytes`; false on a write error.
bool writeRows(const QString &path, const QByteArray &head, qint64 bytes,
               const std::function<QByteArray(qint64 index)> &row)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk = head;
    qint64 written = 0;
    for (qint64 i = 0; written + chunk.size() < bytes; ++i) {
        chunk += row(i);
        if (chunk.size() > (1 << 20)) {
            if (file.write(chunk) != chunk.size())
                return false;
            written += chunk.size();
            chunk.clear();
        }
    }
    return file.write(chunk) == chunk.size();
}

// Minute bars, oldest first, as a MetaTrader export lists them.
bool writeMetaTrader(const QString &path)
{
    Walk walk(1);
    const QDateTime start(QDate(2005, 1, 3), QTime(0, 0), Qt::UTC);
    return writeRows(path, QByteArray(), targetBytes(), [&](qint64 i) {
        float p[4];
        qint64 volume;
        walk.next(p, &volume);
        const QDateTime at = start.addSecs(i * 60);
        return at.toString(QStringLiteral("yyyy.MM.dd,HH:mm")).toLatin1() + ',' + priceBytes(p[0])
               + ',' + priceBytes(p[1]) + ',' + priceBytes(p[2]) + ',' + priceBytes(p[3]) + ','
               + QByteArray::number(volume % 10000) + '\n';
    });
}

// Daily bars newest first, each date once, as the store keeps them. Prices
// in the ten thousands fit the file's rows into the calendar of four-digit
// years.
bool writeOwnFormat(const QString &path)
{
    Walk walk(2);
    const QDate newest(9999, 12, 31);
    return writeRows(path, QByteArray(QVBexorData::Quotes::header()) + '\n', targetBytes(), [&](qint64 i) {
        float p[4];
        qint64 volume;
        walk.next(p, &volume);
        for (float &price : p)
            price *= 100.0f;
        return newest.addDays(-i).toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + ','
               + priceBytes(p[0]) + ',' + priceBytes(p[1]) + ',' + priceBytes(p[2]) + ','
               + priceBytes(p[3]) + ',' + QByteArray::number(volume * 1000) + ','
               + priceBytes(p[3]) + '\n';
    });
}

// Five hundred tickers, day after day, all tickers of a day together.
bool writeMultiSymbol(const QString &path)
{
    constexpr int tickers = 500;
    QVector<Walk> walks;
    for (int t = 0; t < tickers; ++t)
        walks.append(Walk(quint32(100 + t)));
    const QDate first(1990, 1, 1);
    return writeRows(path, "TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\n", targetBytes(), [&](qint64 i) {
        const int t = int(i % tickers);
        float p[4];
        qint64 volume;
        walks[t].next(p, &volume);
        return "T" + QByteArray::number(t).rightJustified(4, '0') + ','
               + first.addDays(i / tickers).toString(QStringLiteral("yyyyMMdd")).toLatin1() + ','
               + priceBytes(p[0]) + ',' + priceBytes(p[1]) + ',' + priceBytes(p[2]) + ','
               + priceBytes(p[3]) + ',' + QByteArray::number(volume) + '\n';
    });
}

void clearStore()
{
    QDir storage(QVBexorData::Informator::storagePath());
    storage.removeRecursively();
    QDir().mkpath(storage.path());
}

void measure(benchmark::State &state, const QString &fileName,
             const std::function<bool(DataUpdater &, const QString &)> &import)
{
    const QString path = g_sourceFolder + QLatin1Char('/') + fileName;
    const double fileMb = double(QFile(path).size()) / (1024 * 1024);
    TestSupport::ChildRun last;
    for (auto _ : state) {
        // Every run imports into an empty store: a stored series would make
        // it a merge.
        clearStore();
        last = TestSupport::runInChild([&] {
            DataUpdater updater;
            return import(updater, path);
        });
        if (!last.done || last.peakKb < 0) {
            state.SkipWithError("the import failed");
            break;
        }
        state.SetIterationTime(double(last.elapsedNs) / 1e9);
    }
    const double peakMb = double(last.peakKb) / 1024;
    state.counters["file_MB"] = fileMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_per_file"] = fileMb > 0 ? peakMb / fileMb : 0;
}

void BM_ImportMetaTrader(benchmark::State &state)
{
    measure(state, QStringLiteral("BENCH.M1.csv"),
            [](DataUpdater &updater, const QString &path) { return updater.importMetaTraderFile(path); });
}
BENCHMARK(BM_ImportMetaTrader)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportOwnFormat(benchmark::State &state)
{
    measure(state, QStringLiteral("BENCH.csv"),
            [](DataUpdater &updater, const QString &path) { return updater.importOrvantaFile(path); });
}
BENCHMARK(BM_ImportOwnFormat)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportMultiSymbol(benchmark::State &state)
{
    measure(state, QStringLiteral("export.txt"),
            [](DataUpdater &updater, const QString &path) { return updater.importRBKFile(path); });
}
BENCHMARK(BM_ImportMultiSymbol)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    QTemporaryDir sources;
    if (!home.isValid() || !sources.isValid())
        return 1;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    g_sourceFolder = sources.path();
    if (!writeMetaTrader(g_sourceFolder + "/BENCH.M1.csv")
        || !writeOwnFormat(g_sourceFolder + "/BENCH.csv")
        || !writeMultiSymbol(g_sourceFolder + "/export.txt")) {
        std::fprintf(stderr, "The source files could not be written.\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    clearStore();
    return 0;
}
