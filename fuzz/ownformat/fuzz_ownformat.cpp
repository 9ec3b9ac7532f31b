// A file in the store's own format: the bytes are the file "FUZZ.csv",
// imported as the import menu does (DataUpdater::importOrvantaFile) into the
// series FUZZ, which the store already holds.
//
// Must hold on any file: a refused import leaves the store byte-identical;
// an accepted one stores the file's bytes unchanged (byte-order marks
// before the text may go), the stored series
// loads, and every bar it gives is one the program may keep; and a UTF-8
// byte-order mark before the file does not change the verdict or the bars.
#include "common/FuzzSupport.h"

#include "data/DataUpdater.h"
#include "data/Reader.h"

using QVBexorData::DataUpdater;
using QVBexorData::Reader;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

Fuzz::ImportResult import(const QByteArray &bytes)
{
    return Fuzz::runImport(QStringLiteral("FUZZ.csv"), bytes,
                           [](DataUpdater &updater, const QString &path) {
                               return updater.importOrvantaFile(path);
                           });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    const Fuzz::ImportResult result = import(input);
    Reader stored;
    if (result.stored) {
        const QByteArray kept = result.store.value(QStringLiteral("FUZZ.csv"));
        // Marks are no part of the data: the ones before the text may go.
        QByteArray unmarked = input;
        while (unmarked.startsWith(Fuzz::utf8Bom()) && unmarked != kept)
            unmarked.remove(0, Fuzz::utf8Bom().size());
        FUZZ_CHECK(kept == unmarked,
                   QStringLiteral("the file was not stored unchanged"));
        Fuzz::loadStored(QStringLiteral("FUZZ"), &stored);
    }

    // A byte-order mark added or taken away changes nothing.
    const Fuzz::ImportResult marked = import(Fuzz::toggledBom(input));
    FUZZ_CHECK(marked.stored == result.stored,
               QStringLiteral("with the byte-order mark added or taken away, the import %1 (%2)")
                   .arg(marked.stored ? QStringLiteral("stores") : QStringLiteral("is refused"),
                        marked.error));
    if (marked.stored) {
        Reader markedBars;
        Fuzz::loadStored(QStringLiteral("FUZZ"), &markedBars);
        FUZZ_CHECK(markedBars.numberOfQuotes() == stored.numberOfQuotes(),
                   QStringLiteral("the byte-order mark changed the bars stored"));
        for (int i = 0; i < stored.numberOfQuotes(); ++i)
            FUZZ_CHECK(Fuzz::sameBar(stored.quote(i), markedBars.quote(i)),
                       QStringLiteral("the byte-order mark changed bar %1").arg(i));
    }
    return 0;
}
