// A multi-symbol export: the bytes are the file "export.txt", imported as
// the import menu does (DataUpdater::importRBKFile); each ticker's bars are
// merged into its series "<ticker>.IMP". The store already holds AAA.IMP.
//
// Must hold on any file: a refused import leaves the store byte-identical.
// After an accepted one, every series it names loads and gives only bars
// the program may keep; every bar the store held before is still there,
// unchanged (stored history is never shortened or overwritten by an
// import); every date of a ticker's rows is stored, with the row's prices
// and volume where the store had no bar that day. A UTF-8 byte-order mark
// before the file changes nothing.
#include "common/FuzzSupport.h"

#include "data/DataUpdater.h"
#include "data/Reader.h"

#include <QMap>
#include <QSet>

using QVBexorData::DataUpdater;
using QVBexorData::Quote;
using QVBexorData::Reader;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

Fuzz::ImportResult import(const QByteArray &bytes)
{
    return Fuzz::runImport(QStringLiteral("export.txt"), bytes,
                           [](DataUpdater &updater, const QString &path) {
                               return updater.importRBKFile(path);
                           });
}

using BarsByDate = QMap<QDate, Quote>;

BarsByDate barsOf(const Reader &reader)
{
    BarsByDate bars;
    for (int i = 0; i < reader.numberOfQuotes(); ++i)
        bars.insert(reader.quote(i).datetime().date(), reader.quote(i));
    return bars;
}

struct Column
{
    int ticker = 0, date = 1, open = 2, high = 3, low = 4, close = 5, volume = 6;
};

// The rows of the file by ticker, read straight from its text: a header
// line names the columns, every other line is one bar (the importer refuses
// a file with any other line, so an accepted file has only these).
QMap<QString, BarsByDate> rowsOf(const QByteArray &input)
{
    QMap<QString, BarsByDate> rows;
    Column column;
    // Byte-order marks, however many an editor put there, are no part of
    // the first line (see the check below).
    const QByteArray text = Reader::withoutByteOrderMark(input);
    for (QString line : QString::fromLatin1(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        QStringList fields = line.split(QLatin1Char(','));
        for (QString &field : fields)
            field = field.trimmed();
        if (fields.first() == QLatin1String("TICKER") || fields.first() == QLatin1String("<TICKER>")) {
            Column named;
            int *columns[] = {&named.ticker, &named.date, &named.open, &named.high,
                            &named.low,    &named.close, &named.volume};
            for (int *slot : columns)
                *slot = -1;
            for (int i = 0; i < fields.size(); ++i) {
                QString name = fields.at(i).toUpper();
                if (name.startsWith(QLatin1Char('<')) && name.endsWith(QLatin1Char('>')))
                    name = name.mid(1, name.size() - 2);
                const QStringList names = {QStringLiteral("TICKER"), QStringLiteral("DATE"),
                                           QStringLiteral("OPEN"),   QStringLiteral("HIGH"),
                                           QStringLiteral("LOW"),    QStringLiteral("CLOSE"),
                                           QStringLiteral("VOL")};
                int k = names.indexOf(name == QLatin1String("VOLUME") ? QStringLiteral("VOL") : name);
                if (k >= 0 && *columns[k] < 0)
                    *columns[k] = i;
            }
            column = named;
            continue;
        }
        QDate date;
        for (const char *format : {"yyyy-MM-dd", "yyyyMMdd", "yyyy.MM.dd"}) {
            if (!date.isValid())
                date = QDate::fromString(fields.value(column.date), QLatin1String(format));
        }
        const Quote bar(QDateTime(date, QTime(0, 0)), fields.value(column.open).toFloat(),
                        fields.value(column.high).toFloat(), fields.value(column.low).toFloat(),
                        fields.value(column.close).toFloat(),
                        fields.value(column.volume).toLongLong());
        rows[fields.value(column.ticker)].insert(date, bar);
    }
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const Fuzz::ImportResult result = import(input);
    if (result.stored) {
        Reader before;
        FUZZ_CHECK(before.loadFromString(QString::fromLatin1(
                       Fuzz::startingStore().value(QStringLiteral("AAA.IMP.csv")))),
                   QStringLiteral("the starting series does not load"));
        const BarsByDate held = barsOf(before);
        const QMap<QString, BarsByDate> rows = rowsOf(input);
        // Tickers that differ only in letter case share one stored file.
        QMap<QString, int> spellings;
        for (const QString &ticker : rows.keys())
            ++spellings[ticker.toUpper()];
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            const QString symbol = it.key() + DataUpdater::importExtension();
            Reader stored;
            Fuzz::loadStored(symbol, &stored);
            const BarsByDate bars = barsOf(stored);
            const bool wasStored = it.key().toUpper() == QLatin1String("AAA");
            if (wasStored) {
                for (const Quote &bar : held)
                    FUZZ_CHECK(Fuzz::sameBar(bars.value(bar.datetime().date()), bar),
                               QStringLiteral("the stored bar %1 of %2 was lost or changed")
                                   .arg(Fuzz::describe(bar), symbol));
            }
            for (const Quote &row : it.value()) {
                const QDate date = row.datetime().date();
                FUZZ_CHECK(bars.contains(date),
                           QStringLiteral("the row %1 of %2 was not stored")
                               .arg(Fuzz::describe(row), it.key()));
                if (!(wasStored && held.contains(date)) && spellings.value(it.key().toUpper()) == 1)
                    FUZZ_CHECK(Fuzz::sameBar(bars.value(date), row),
                               QStringLiteral("the row %1 of %2 was stored as %3")
                                   .arg(Fuzz::describe(row), it.key(),
                                        Fuzz::describe(bars.value(date))));
            }
        }
    }

    // A byte-order mark added or taken away changes nothing.
    const Fuzz::ImportResult marked = import(Fuzz::toggledBom(input));
    FUZZ_CHECK(marked.stored == result.stored && marked.store == result.store,
               QStringLiteral("with the byte-order mark added or taken away, the import gives %1 (%2) instead of %3; %4")
                   .arg(marked.stored)
                   .arg(marked.error)
                   .arg(result.stored)
                   .arg(Fuzz::difference(result.store, marked.store)));
    return 0;
}
