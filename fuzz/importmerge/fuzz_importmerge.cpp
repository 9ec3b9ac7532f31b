// The import merge: a stored series and a series text merged into it
// (QuoteImporter::mergeData), alone and on the import menu's road, a file
// in the store's own format merged into the stored series of its name
// (DataUpdater::mergeOrvantaFile).
//
// The input is the stored file, a record separator (0x1E) and the text to
// merge; without a separator it is the text alone, merged into the series
// every import target starts from.
//
// Must hold on any input: the merge is the header and rows only, newest
// first; every row of the stored text is among them byte for byte
// (Reader::storedRow says what a row is), and each other row is a row of the
// merged text on a date the stored text lacks, a bar the chart shows; the
// chart loads every bar it loaded before. On the file road an import that
// is refused leaves the stored file byte-identical, and one that is taken
// stores what the merge of the two files gives. The merge writes exactly
// what the merge first built, with every row in a map by date, wrote
// (tests/data/MapMerge.h).
#include "common/FuzzSupport.h"

#include "data/DataUpdater.h"
#include "data/QuoteImports.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"

#include "tests/data/MapMerge.h"

#include <QHash>
#include <QSet>

using QVBexorData::Quote;
using QVBexorData::QuoteImporter;
using QVBexorData::Reader;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

// The bars a chart loads from `bytes` as a stored file, counted.
QHash<QString, int> loadedBars(const QByteArray &bytes)
{
    Fuzz::writeFile(QVBexorData::SymbolCheck::storageFile(Fuzz::storageFolder(), QStringLiteral("LOADED")), bytes);
    return Fuzz::loadedBars(QStringLiteral("LOADED"));
}

void checkMerge(const QByteArray &stored, const QString &added, const QString &merged)
{
    const QVector<QStringRef> lines = Reader::storedLines(merged);
    QStringRef header = lines.first();
    if (header.endsWith(QLatin1Char('\r')))
        header.chop(1);
    FUZZ_CHECK(header == QLatin1String(QVBexorData::Quotes::header()),
               QStringLiteral("the header is %1").arg(lines.first().toString()));
    QDate previous;
    for (int i = 1; i < lines.size(); ++i) {
        if (i + 1 == lines.size() && lines.at(i).isEmpty())
            break;
        const Quote bar = Reader::storedRow(lines.at(i));
        FUZZ_CHECK(bar.datetime().isValid(),
                   QStringLiteral("line %1 is no row: %2").arg(i + 1).arg(lines.at(i).toString()));
        const QDate date = bar.datetime().date();
        FUZZ_CHECK(!previous.isValid() || date <= previous,
                   QStringLiteral("line %1 is dated after the line above it").arg(i + 1));
        previous = date;
    }

    const Fuzz::StoredRows before = Fuzz::storedRows(Reader::wholeLatin1(stored));
    Fuzz::StoredRows after = Fuzz::storedRows(merged);
    for (auto it = before.count.cbegin(); it != before.count.cend(); ++it) {
        FUZZ_CHECK(after.count.value(it.key()) >= it.value(),
                   QStringLiteral("the stored row \"%1\" was lost").arg(it.key()));
        after.count[it.key()] -= it.value();
    }
    QHash<QString, int> offered;
    for (const QStringRef &line : Reader::storedLines(added)) {
        QString row = line.toString();
        if (row.endsWith(QLatin1Char('\r')))
            row.chop(1);
        ++offered[row];
    }
    for (auto it = after.count.cbegin(); it != after.count.cend(); ++it) {
        if (it.value() == 0)
            continue;
        const QString &row = it.key();
        const Quote bar = Reader::storedRow(QStringRef(&row));
        FUZZ_CHECK(offered.value(row) >= it.value(),
                   QStringLiteral("\"%1\" is neither a stored row nor one merged in").arg(row));
        FUZZ_CHECK(!before.dates.contains(bar.datetime().date()),
                   QStringLiteral("\"%1\" was added on a date the stored series has").arg(row));
        FUZZ_CHECK(Reader::mayJoinStore(bar),
                   QStringLiteral("\"%1\" was added, a bar the chart does not show").arg(row));
    }

    Fuzz::checkNoBarLost(loadedBars(stored), loadedBars(merged.toLatin1()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const Fuzz::MergeInput input = Fuzz::mergeInput(Fuzz::bytes(data, size));
    const QByteArray &stored = input.stored;
    const QByteArray &source = input.merged;

    const QString merged = QuoteImporter::mergeData(Reader::wholeLatin1(stored), Reader::wholeLatin1(source));
    checkMerge(stored, Reader::wholeLatin1(source), merged);
    FUZZ_CHECK(merged == MapMerge::merge(Reader::wholeLatin1(stored), Reader::wholeLatin1(source)),
               QStringLiteral("the merge differs from the map merge's:\n%1").arg(merged.left(400)));

    // The import menu's road: the file FUZZ.csv merged into the series FUZZ.
    Fuzz::Snapshot start;
    start.insert(QStringLiteral("FUZZ.csv"), stored);
    Fuzz::restore(Fuzz::storageFolder(), start);
    const QString path = Fuzz::sourceFolder() + QStringLiteral("FUZZ.csv");
    Fuzz::writeFile(path, source);
    QVBexorData::DataUpdater updater;
    const bool taken = updater.mergeOrvantaFile(path);
    const Fuzz::Snapshot after = Fuzz::snapshot(Fuzz::storageFolder());
    if (!taken) {
        FUZZ_CHECK(after == start, QStringLiteral("a refused import (%1) changed the store: %2")
                                       .arg(updater.importError(), Fuzz::difference(start, after)));
        return 0;
    }
    FUZZ_CHECK(after.keys() == start.keys(),
               QStringLiteral("the import wrote %1").arg(after.keys().join(QLatin1Char(' '))));
    FUZZ_CHECK(after.value(QStringLiteral("FUZZ.csv")) == merged.toLatin1(),
               QStringLiteral("the stored file is not the merge of the two:\n%1")
                   .arg(Reader::wholeLatin1(after.value(QStringLiteral("FUZZ.csv")).left(400))));
    return 0;
}
