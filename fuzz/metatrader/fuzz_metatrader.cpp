// A MetaTrader export: the bytes are the file "FUZZ.H1.csv", imported as the
// import menu does (DataUpdater::importMetaTraderFile) into the series
// FUZZ.IMP.
//
// Must hold on any file: a refused import leaves the store byte-identical;
// an accepted one stores a series that loads, whose bars are those of the
// file's rows (a first line that is no bar aside) with the same dates and
// the same prices and volumes, each a bar the program may keep; and a UTF-8
// byte-order mark before the file changes nothing (the marks at its start,
// however many, are passed over).
#include "common/FuzzSupport.h"

#include "data/DataUpdater.h"
#include "data/Reader.h"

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
    return Fuzz::runImport(QStringLiteral("FUZZ.H1.csv"), bytes,
                           [](DataUpdater &updater, const QString &path) {
                               return updater.importMetaTraderFile(path);
                           });
}

// The bar a row "yyyy.MM.dd,hh:mm,open,high,low,close,volume" names, read
// straight from its text; the empty bar for any other line.
Quote rowBar(const QString &line)
{
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != 7)
        return Quote();
    // Points or dashes between the parts, as the importer takes them.
    QString day = fields.at(0);
    day.replace(QLatin1Char('.'), QLatin1Char('-'));
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    bool ok[5];
    float prices[4];
    for (int k = 0; k < 4; ++k)
        prices[k] = fields.at(2 + k).trimmed().toFloat(&ok[k]);
    const qint64 volume = fields.at(6).trimmed().toLongLong(&ok[4]);
    if (!date.isValid() || !ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4])
        return Quote();
    return Quote(QDateTime(date, QTime(0, 0)), prices[0], prices[1], prices[2], prices[3], volume);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const Fuzz::ImportResult result = import(input);
    if (result.stored) {
        Reader stored;
        Fuzz::loadStored(QStringLiteral("FUZZ.IMP"), &stored);
        // The rows that are bars, oldest first as in the file.
        QList<Quote> rows;
        bool first = true;
        // Byte-order marks before the text, however many, are no part of the
        // first line (see the check below).
        QByteArray text = input;
        while (text.startsWith(Fuzz::utf8Bom()))
            text.remove(0, Fuzz::utf8Bom().size());
        for (QString line : QString::fromLatin1(text).split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            if (line.trimmed().isEmpty())
                continue;
            const Quote bar = rowBar(line);
            FUZZ_CHECK(bar.datetime().isValid() || first,
                       QStringLiteral("an accepted file holds the line \"%1\"").arg(line));
            if (bar.datetime().isValid())
                rows << bar;
            first = false;
        }
        FUZZ_CHECK(rows.size() == stored.numberOfQuotes(),
                   QStringLiteral("%1 rows stored as %2 bars").arg(rows.size()).arg(stored.numberOfQuotes()));
        for (int i = 0; i < rows.size(); ++i) {
            FUZZ_CHECK(Fuzz::sameBar(rows.at(i), stored.quote(i)),
                       QStringLiteral("row %1 is %2, stored %3")
                           .arg(i)
                           .arg(Fuzz::describe(rows.at(i)), Fuzz::describe(stored.quote(i))));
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
