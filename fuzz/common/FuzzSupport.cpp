/*
 * Shared set-up and checks for the fuzz targets. initialize() builds a throwaway home folder,
 * points the environment at it and makes the application object; the folder helpers, snapshots and
 * import and merge helpers all work inside it. startingStore(), snapshot() and restore() let each
 * import run begin from identical files, and fail() reports a broken check by aborting. Nothing
 * here works before initialize() has run, since sourceFolder() dereferences the folder it creates.
 */
#include "common/FuzzSupport.h"

#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {

// Created once by initialize() and deleted only at exit; null until then.
QTemporaryDir *home = nullptr;

} // namespace

// Rows newest first, as stored.
const Snapshot &startingStore()
{
    // Built once, on first use; the four files hold the same three-row series.
    static const Snapshot files = [] {
        const QByteArray series = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                  "2012-09-26,12.5,12.75,12.25,12.625,2100,0.00\n"
                                  "2012-09-25,12,13,11.5,12.5,1800,0.00\n"
                                  "2012-09-24,11.875,12.125,11.75,12,900,0.00\n";
        Snapshot start;
        for (const char *name : {"FUZZ.csv", "FUZZ.IMP.csv", "AAA.IMP.csv", "MSFT.csv"})
            start.insert(QLatin1String(name), series);
        return start;
    }();
    return files;
}

void initialize(int *argc, char ***argv)
{
    // Both live as long as the process: libFuzzer never returns to us.
    // Stored files are written through QSaveFile, which syncs each to disk;
    // in memory that costs nothing, and the targets run ten times faster.
    const QString memory = QStringLiteral("/dev/shm");
    // Falls back to the system temporary folder when /dev/shm is missing or not writable.
    const QString base = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    home = new QTemporaryDir(base + QStringLiteral("/orvanta-fuzz-XXXXXX"));
    const QString path = home->path();
    // Set before the application object exists and before any folder is made, so every path the
    // program derives from them lands inside the temporary folder.
    qputenv("HOME", QFile::encodeName(path));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path + QStringLiteral("/.config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(path + QStringLiteral("/.cache")));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(path + QStringLiteral("/.runtime")));
    QDir().mkpath(path + QStringLiteral("/.runtime"));
    // Owner-only, as an XDG runtime folder must be.
    QFile::setPermissions(path + QStringLiteral("/.runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Never deleted; argc and argv come from libFuzzer and outlive it.
    new QCoreApplication(*argc, *argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvanta2"));
    // The names above are set first, so the folders made here are the program's own paths under
    // the temporary home.
    QDir().mkpath(storageFolder());
    QDir().mkpath(sourceFolder());
    // The temporary folder goes when libFuzzer ends the process normally.
    std::atexit([] { delete home; });
}

QString storageFolder()
{
    return QVBexorData::Informator::storagePath();
}

QString sourceFolder()
{
    // Ends with "/" so a file name can be appended directly, as runImport does.
    return home->path() + QStringLiteral("/source/");
}

void fail(const char *condition, const QString &detail, const char *file, int line)
{
    std::fprintf(stderr, "\n==== broken invariant at %s:%d: %s\n==== %s\n", file, line, condition,
                 qUtf8Printable(detail));
    std::fflush(stderr);
    // Aborting makes libFuzzer treat the run as a crash and keep the input.
    std::abort();
}

Snapshot snapshot(const QString &folder)
{
    Snapshot files;
    // Hidden and system files and subfolders are included, so a stray dotfile left by a run still
    // shows up as a difference.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    const QDir base(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(base.relativeFilePath(path), readFile(path));
    }
    return files;
}

void restore(const QString &folder, const Snapshot &files)
{
    // Skips the rewrite when nothing changed, which is the common case between runs.
    if (snapshot(folder) == files)
        return;
    // Emptying the folder first also removes files a run added.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        writeFile(QDir(folder).filePath(it.key()), it.value());
}

QString difference(const Snapshot &before, const Snapshot &after)
{
    // Stops at the first difference: removals and changes in key order, then additions; for
    // example, before {a} and after {a, b} give "b was added". Contents are cut to 400 bytes.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!after.contains(it.key()))
            return QStringLiteral("%1 was removed").arg(it.key());
        if (after.value(it.key()) != it.value())
            return QStringLiteral("%1 changed from\n%2\nto\n%3")
                .arg(it.key(), QString::fromLatin1(it.value().left(400)),
                     QString::fromLatin1(after.value(it.key()).left(400)));
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before.contains(it.key()))
            return QStringLiteral("%1 was added:\n%2")
                .arg(it.key(), QString::fromLatin1(it.value().left(400)));
    return QString();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed open or a short write aborts rather than letting a target go on with a file it did
    // not write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        fail("writeFile", QStringLiteral("cannot write %1").arg(path), __FILE__, __LINE__);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ImportResult runImport(const QString &sourceName, const QByteArray &bytes, const Import &import)
{
    // Resetting first makes each import independent of what earlier inputs left behind.
    restore(storageFolder(), startingStore());
    const QString source = sourceFolder() + sourceName;
    writeFile(source, bytes);
    QVBexorData::DataUpdater updater;
    ImportResult result;
    result.stored = import(updater, source);
    result.error = updater.importError();
    result.store = snapshot(storageFolder());
    // A refused import must leave the store exactly as it started; the report names the first file
    // that differs.
    if (!result.stored)
        FUZZ_CHECK(result.store == startingStore(),
                   QStringLiteral("a refused import (%1) changed the store: %2")
                       .arg(result.error, difference(startingStore(), result.store)));
    return result;
}

void loadStored(const QString &symbol, QVBexorData::Reader *reader)
{
    FUZZ_CHECK(reader->load(symbol),
               QStringLiteral("the stored series %1 does not load:\n%2")
                   .arg(symbol, QString::fromLatin1(readFile(
                                    QVBexorData::SymbolCheck::storageFile(storageFolder(), symbol)))));
    for (int i = 0; i < reader->numberOfQuotes(); ++i) {
        const QString broken = brokenBar(reader->quote(i));
        FUZZ_CHECK(broken.isEmpty(),
                   QStringLiteral("bar %1 of the stored %2: %3").arg(i).arg(symbol, broken));
    }
}

QString brokenBar(const QVBexorData::Quote &bar)
{
    using QVBexorData::Quote;
    // Only the date and the four prices are judged; the volume is not.
    if (!bar.datetime().isValid())
        return QStringLiteral("a bar with an invalid date: ") + describe(bar);
    for (const float price : {bar.open(), bar.high(), bar.low(), bar.close()})
        if (!Quote::isStorablePrice(double(price)))
            return QStringLiteral("a bar with the price %1: %2")
                .arg(double(price))
                .arg(describe(bar));
    return QString();
}

bool sameBar(const QVBexorData::Quote &a, const QVBexorData::Quote &b)
{
    return a.datetime() == b.datetime() && a.open() == b.open() && a.high() == b.high()
           && a.low() == b.low() && a.close() == b.close() && a.volume() == b.volume();
}

QString describe(const QVBexorData::Quote &bar)
{
    // Nine significant digits tell any two floats apart, so bars that differ in any price describe
    // differently, which loadedBars relies on.
    return QStringLiteral("%1 o=%2 h=%3 l=%4 c=%5 v=%6")
        .arg(bar.datetime().toString(Qt::ISODate))
        .arg(double(bar.open()), 0, 'g', 9)
        .arg(double(bar.high()), 0, 'g', 9)
        .arg(double(bar.low()), 0, 'g', 9)
        .arg(double(bar.close()), 0, 'g', 9)
        .arg(bar.volume());
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

MergeInput mergeInput(const QByteArray &input)
{
    // Splits at the first separator only: "A\x1eB\x1eC" gives stored "A" and merged "B\x1eC".
    const int separator = input.indexOf('\x1e');
    if (separator < 0)
        return {startingStore().value(QStringLiteral("FUZZ.csv")), input};
    return {input.left(separator), input.mid(separator + 1)};
}

StoredRows storedRows(const QString &text)
{
    using QVBexorData::Reader;
    StoredRows rows;
    for (const QStringRef &line : Reader::storedLines(text)) {
        const QVBexorData::Quote bar = Reader::storedRow(line);
        // The header and any other line that reads as no dated row are skipped.
        if (!bar.datetime().isValid())
            continue;
        // Counted by the full line text, so a row stored twice counts 2.
        ++rows.count[line.toString()];
        rows.dates.insert(bar.datetime().date());
    }
    return rows;
}

QHash<QString, int> loadedBars(const QString &symbol)
{
    QVBexorData::Reader reader;
    QHash<QString, int> bars;
    // A series that does not load gives no bars, so checkNoBarLost then has nothing to check.
    if (!reader.load(symbol))
        return bars;
    for (int i = 0; i < reader.numberOfQuotes(); ++i)
        ++bars[describe(reader.quote(i))];
    return bars;
}

void checkNoBarLost(const QHash<QString, int> &before, const QHash<QString, int> &after)
{
    // value() is 0 for a missing bar, so a bar loaded twice before must still load at least twice;
    // extra bars after are allowed.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        FUZZ_CHECK(after.value(it.key()) >= it.value(), QStringLiteral("the chart lost the bar %1").arg(it.key()));
}

} // namespace Fuzz
