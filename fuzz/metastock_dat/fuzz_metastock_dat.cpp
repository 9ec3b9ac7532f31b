// A MetaStock price file: the bytes are the file "F1.DAT", imported as the
// import menu does (DataUpdater::importMetaStockFile) into the series
// FUZZ.IMP, which the store already holds.
//
// Must hold on any file: reading any record or byte position stays inside
// the file; a refused import leaves the store byte-identical; an accepted
// one is a file that DatMwdExpert::check passes, and it stores a series
// that loads with one bar per record, each with the record's date, prices
// and volume (what is written reads back equal) and each a bar the program
// may keep.
#include "common/FuzzSupport.h"

#include "data/DataUpdater.h"
#include "data/MetaStock.h"
#include "data/Reader.h"

#include <cmath>

using QVBexorData::DataUpdater;
using QVBexorData::DatMwdExpert;
using QVBexorData::Quote;
using QVBexorData::Reader;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const Fuzz::ImportResult result =
        Fuzz::runImport(QStringLiteral("F1.DAT"), input, [](DataUpdater &updater, const QString &path) {
            return updater.importMetaStockFile(path, QStringLiteral("FUZZ"));
        });

    const DatMwdExpert prices(Fuzz::sourceFolder() + QStringLiteral("F1.DAT"));
    const int count = prices.count();
    FUZZ_CHECK(count == int(size) / DatMwdExpert::recordSize - 1,
               QStringLiteral("%1 records in %2 bytes").arg(count).arg(size));
    // Reads anywhere, the header and the bytes past the last record included.
    for (int k : {-1, 0, count - 1, count, count + 1}) {
        prices.date(k);
        prices.openInterest(k);
    }
    for (int pos : {-4, -1, 0, int(size) - 5, int(size) - 4, int(size) - 3, int(size)})
        prices.value(pos);
    FUZZ_CHECK(prices.check() == result.stored,
               QStringLiteral("the check says %1, the import %2 (%3)")
                   .arg(prices.check())
                   .arg(result.stored)
                   .arg(result.error));
    if (!result.stored)
        return 0;

    Reader stored;
    Fuzz::loadStored(QStringLiteral("FUZZ.IMP"), &stored);
    FUZZ_CHECK(stored.numberOfQuotes() == count,
               QStringLiteral("%1 records stored as %2 bars").arg(count).arg(stored.numberOfQuotes()));
    for (int k = 0; k < count; ++k) {
        // The store keeps whole shares: the volume may be rounded either way.
        const Quote &bar = stored.quote(k);
        const Quote record(QDateTime(prices.date(k), QTime(0, 0)), prices.open(k), prices.high(k),
                           prices.low(k), prices.close(k), bar.volume());
        FUZZ_CHECK(Fuzz::sameBar(record, bar)
                       && std::fabs(double(bar.volume()) - double(prices.volume(k))) <= 0.5,
                   QStringLiteral("record %1 is %2 with the volume %3, stored %4")
                       .arg(k)
                       .arg(Fuzz::describe(record))
                       .arg(double(prices.volume(k)), 0, 'f', 1)
                       .arg(Fuzz::describe(bar)));
    }
    return 0;
}
