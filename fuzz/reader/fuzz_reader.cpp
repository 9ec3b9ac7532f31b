// A stored series file: the bytes are a symbol's file in Storage/, read the
// way a chart reads it (Reader::load).
//
// Must hold on any input: a load that fails leaves the reader empty; every
// bar a load keeps has a valid date and prices that obey the price rule;
// the bars written back (Reader::exportToFile) read back equal; and reading
// the same text from a string (Reader::loadFromString, up to its first
// blank line) gives the same bars as reading the file.
#include "common/FuzzSupport.h"

#include "data/Reader.h"

using QVBexorData::Reader;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

void checkSameBars(const Reader &expected, const Reader &got, const char *what)
{
    FUZZ_CHECK(got.numberOfQuotes() == expected.numberOfQuotes(),
               QStringLiteral("%1: %2 bars instead of %3")
                   .arg(QLatin1String(what))
                   .arg(got.numberOfQuotes())
                   .arg(expected.numberOfQuotes()));
    for (int i = 0; i < expected.numberOfQuotes(); ++i)
        FUZZ_CHECK(Fuzz::sameBar(expected.quote(i), got.quote(i)),
                   QStringLiteral("%1: bar %2 is %3 instead of %4")
                       .arg(QLatin1String(what))
                       .arg(i)
                       .arg(Fuzz::describe(got.quote(i)), Fuzz::describe(expected.quote(i))));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = Fuzz::bytes(data, size);
    Fuzz::writeFile(Fuzz::storageFolder() + QStringLiteral("FUZZ.csv"), input);

    Reader reader;
    const bool loaded = reader.load(QStringLiteral("FUZZ"));
    if (!loaded) {
        FUZZ_CHECK(reader.isEmpty() && reader.symbol().isEmpty(),
                   QStringLiteral("a failed load left %1 bars").arg(reader.numberOfQuotes()));
        return 0;
    }
    FUZZ_CHECK(!reader.isEmpty() && reader.symbol() == QLatin1String("FUZZ"),
               QStringLiteral("a load that succeeded holds no bars"));
    for (int i = 0; i < reader.numberOfQuotes(); ++i) {
        const QString broken = Fuzz::brokenBar(reader.quote(i));
        FUZZ_CHECK(broken.isEmpty(), QStringLiteral("bar %1 loaded: %2").arg(i).arg(broken));
    }

    // What is written reads back equal.
    const QString copy = Fuzz::storageFolder() + QStringLiteral("COPY.csv");
    FUZZ_CHECK(reader.exportToFile(copy), QStringLiteral("the bars could not be written"));
    Reader again;
    FUZZ_CHECK(again.load(QStringLiteral("COPY")), QStringLiteral("the written bars do not load"));
    checkSameBars(reader, again, "written and read back");

    // The string road reads up to the first blank line; compare where that
    // is the whole text (and where a NUL does not end the text early).
    if (!input.startsWith('\n') && !input.contains("\n\n") && !input.contains('\0')) {
        Reader fromString;
        FUZZ_CHECK(fromString.loadFromString(QString::fromLatin1(input)),
                   QStringLiteral("the file loads but the same text as a string does not"));
        checkSameBars(reader, fromString, "the same text as a string");
    }
    return 0;
}
