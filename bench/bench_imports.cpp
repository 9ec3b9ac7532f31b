// The quote imports on large files: the time each takes and the most memory
// it holds, against the size of its file and of the stored file it meets.
//
// The goal is an import whose peak stays within 3 times its file's size,
// and a merge whose peak stays within 3 times its file and the stored file
// together: a stored series needs its bars, but never the whole text, its
// split lines and the bars at once. Each import runs in a child process of
// its own, so that its peak is its own: the child's high-water mark of
// resident memory (VmHWM) less what it held when it began. The counters
// "file_MB", "stored_MB", "peak_MB" and "peak_per_file" (the peak over the
// file and the stored file) show it; the time is the child's own, and
// "ms_per_MB" is that time over the file's size.
//
// The multi-symbol import's goal is a time per byte within twice the
// MetaTrader import's. Run it with TZ unset, as a desktop runs: a road that
// builds a local time for each line then pays for a read of the system's
// time-zone file each time, which TZ=UTC hides.
//
// The program writes its three source files (a MetaTrader export, a file in
// the store's own format, a multi-symbol export) of about 200 MB each into a
// temporary folder, and imports them into a temporary support folder;
// nothing of the user's is read or written. ORVANTA_BENCH_IMPORT_MB sets
// another size. The plain imports start from an empty store. The merges
// ("Import (Merge)") meet a stored series of the file's symbol: a small one
// (the newest 1,000 rows of the file's own plain import) or the whole of
// that import, a stored copy of the same size.
//
// The prices come from the test support's walk between 20 and 80
// (tests/support/PriceWalk.h), so the conversions timed are of prices a
// user imports: a walk left to multiply freely sinks within a few hundred
// thousand rows to prices far below a cent.

#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/Quote.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"

#include "support/ChildPeak.h"
#include "support/PriceWalk.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <memory>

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

// Bars of the test support's walk, one after the other from `start`, over
// and over: 200 MB of rows go round its million bars a few times. The walk
// is held only while the files are written.
class Walk
{
public:
    explicit Walk(const QVBexorData::Reader &bars, int start = 0)
        : m_bars(bars)
        , m_next(start % bars.numberOfQuotes())
    {
    }
    // Open, high, low and close of the next bar, and its volume.
    void next(float *prices, qint64 *volume)
    {
        const QVBexorData::Quote &bar = m_bars.quote(m_next);
        m_next = (m_next + 1) % m_bars.numberOfQuotes();
        prices[0] = bar.open();
        prices[1] = bar.high();
        prices[2] = bar.low();
        prices[3] = bar.close();
        *volume = bar.volume();
    }

private:
    const QVBexorData::Reader &m_bars;
    int m_next;
};

constexpr int WalkBars = 1 << 20;

std::unique_ptr<QVBexorData::Reader> walkBars(quint32 seed)
{
    return std::unique_ptr<QVBexorData::Reader>(TestSupport::priceWalk(WalkBars, seed, QDate(1900, 1, 1)));
}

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
    const auto bars = walkBars(1);
    Walk walk(*bars);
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
// in the thousands and volumes in the hundreds of millions make rows long
// enough for the file to fit into the calendar of four-digit years.
bool writeOwnFormat(const QString &path)
{
    const auto bars = walkBars(2);
    Walk walk(*bars);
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
    // Each ticker walks its own stretch of one walk.
    const auto bars = walkBars(100);
    std::vector<Walk> walks;
    for (int t = 0; t < tickers; ++t)
        walks.emplace_back(*bars, t * (WalkBars / tickers));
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

// What the store holds of the file's symbol before an import.
struct Stored
{
    QString symbol; // empty: nothing
    QString copyOf; // the prepared stored file in the source folder
};

void measure(benchmark::State &state, const QString &fileName, const Stored &stored,
             const std::function<bool(DataUpdater &, const QString &)> &import)
{
    const QString path = g_sourceFolder + QLatin1Char('/') + fileName;
    const QString storedPath = stored.symbol.isEmpty()
                                   ? QString()
                                   : QVBexorData::SymbolCheck::storageFile(QVBexorData::Informator::storagePath(),
                                                                           stored.symbol);
    const double fileMb = double(QFile(path).size()) / (1024 * 1024);
    const double storedMb = stored.symbol.isEmpty() ? 0.0 : double(QFile(stored.copyOf).size()) / (1024 * 1024);
    TestSupport::ChildRun last;
    for (auto _ : state) {
        // Every run starts from the same store: empty, or the stored series
        // the merge meets.
        clearStore();
        if (!storedPath.isEmpty() && !QFile::copy(stored.copyOf, storedPath)) {
            state.SkipWithError("the stored series could not be set up");
            break;
        }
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
    state.counters["stored_MB"] = storedMb;
    state.counters["peak_MB"] = peakMb;
    state.counters["peak_per_file"] = fileMb + storedMb > 0 ? peakMb / (fileMb + storedMb) : 0;
    state.counters["ms_per_MB"] = fileMb > 0 ? double(last.elapsedNs) / 1e6 / fileMb : 0;
}

bool importMetaTrader(DataUpdater &updater, const QString &path)
{
    return updater.importMetaTraderFile(path);
}
bool importOwnFormat(DataUpdater &updater, const QString &path)
{
    return updater.importOrvantaFile(path);
}
bool mergeMetaTrader(DataUpdater &updater, const QString &path)
{
    return updater.mergeMetaTraderFile(path);
}
bool mergeOwnFormat(DataUpdater &updater, const QString &path)
{
    return updater.mergeOrvantaFile(path);
}

const QString MetaTraderFile = QStringLiteral("BENCH.M1.csv");
const QString OwnFormatFile = QStringLiteral("BENCH.csv");
// The stored series of the two files' symbols, made before the runs.
const Stored MetaTraderSmall{QStringLiteral("BENCH.IMP"), QStringLiteral("stored-metatrader-small.csv")};
const Stored MetaTraderCopy{QStringLiteral("BENCH.IMP"), QStringLiteral("stored-metatrader.csv")};
const Stored OwnFormatSmall{QStringLiteral("BENCH"), QStringLiteral("stored-own-small.csv")};
const Stored OwnFormatCopy{QStringLiteral("BENCH"), QStringLiteral("stored-own.csv")};

Stored inSources(const Stored &stored)
{
    return {stored.symbol, g_sourceFolder + QLatin1Char('/') + stored.copyOf};
}

void BM_ImportMetaTrader(benchmark::State &state)
{
    measure(state, MetaTraderFile, Stored(), importMetaTrader);
}
BENCHMARK(BM_ImportMetaTrader)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportOwnFormat(benchmark::State &state)
{
    measure(state, OwnFormatFile, Stored(), importOwnFormat);
}
BENCHMARK(BM_ImportOwnFormat)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImportMultiSymbol(benchmark::State &state)
{
    measure(state, QStringLiteral("export.txt"), Stored(),
            [](DataUpdater &updater, const QString &path) { return updater.importRBKFile(path); });
}
BENCHMARK(BM_ImportMultiSymbol)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MergeMetaTraderIntoSmall(benchmark::State &state)
{
    measure(state, MetaTraderFile, inSources(MetaTraderSmall), mergeMetaTrader);
}
BENCHMARK(BM_MergeMetaTraderIntoSmall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MergeMetaTraderIntoCopy(benchmark::State &state)
{
    measure(state, MetaTraderFile, inSources(MetaTraderCopy), mergeMetaTrader);
}
BENCHMARK(BM_MergeMetaTraderIntoCopy)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MergeOwnFormatIntoSmall(benchmark::State &state)
{
    measure(state, OwnFormatFile, inSources(OwnFormatSmall), mergeOwnFormat);
}
BENCHMARK(BM_MergeOwnFormatIntoSmall)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MergeOwnFormatIntoCopy(benchmark::State &state)
{
    measure(state, OwnFormatFile, inSources(OwnFormatCopy), mergeOwnFormat);
}
BENCHMARK(BM_MergeOwnFormatIntoCopy)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps the first line and `rows` rows of the file at `from` as `to`.
bool copyRows(const QString &from, const QString &to, int rows)
{
    QFile source(from);
    QFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    for (int i = 0; i <= rows && !source.atEnd(); ++i) {
        const QByteArray line = source.readLine();
        if (target.write(line) != line.size())
            return false;
    }
    return true;
}

// The stored series the merges meet, in the source folder: the plain
// import of each file (made in a child process, so that this one does not
// grow), whole and cut to its newest 1,000 rows.
bool writeStoredSeries()
{
    clearStore();
    const auto plainImport = [](const QString &fileName, const QString &symbol, const QString &copy) {
        const QString path = g_sourceFolder + QLatin1Char('/') + fileName;
        const TestSupport::ChildRun run = TestSupport::runInChild([&] {
            DataUpdater updater;
            return fileName == MetaTraderFile ? updater.importMetaTraderFile(path) : updater.importOrvantaFile(path);
        });
        const QString stored =
            QVBexorData::SymbolCheck::storageFile(QVBexorData::Informator::storagePath(), symbol);
        return run.done && QFile::rename(stored, copy);
    };
    const Stored metaTrader = inSources(MetaTraderCopy);
    const Stored own = inSources(OwnFormatCopy);
    return plainImport(MetaTraderFile, metaTrader.symbol, metaTrader.copyOf)
           && plainImport(OwnFormatFile, own.symbol, own.copyOf)
           && copyRows(metaTrader.copyOf, inSources(MetaTraderSmall).copyOf, 1000)
           && copyRows(own.copyOf, inSources(OwnFormatSmall).copyOf, 1000);
}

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
    if (!writeMetaTrader(g_sourceFolder + QLatin1Char('/') + MetaTraderFile)
        || !writeOwnFormat(g_sourceFolder + QLatin1Char('/') + OwnFormatFile)
        || !writeMultiSymbol(g_sourceFolder + "/export.txt")) {
        std::fprintf(stderr, "The source files could not be written.\n");
        return 1;
    }
    if (!writeStoredSeries()) {
        std::fprintf(stderr, "The stored series for the merges could not be made.\n");
        return 1;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    clearStore();
    return 0;
}
