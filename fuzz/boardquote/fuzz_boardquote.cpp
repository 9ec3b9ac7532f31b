// A quote reply on the running board: the bytes are the quotes service's
// answer to the ticker's query (name, change, last price), read as Latin-1
// the way the query hands it over (BoardQuote::fromReply).
//
// Must hold on any reply: the change is a finite number; the reply is usable
// exactly when its first line has two CSV fields or more, and then the
// caption is that line's first field; the caption holds no line end; and
// the fields of a line, written back as CSV (each in double quotes, inner
// quotes doubled), read back to the same fields.
#include "common/FuzzSupport.h"

#include "data/BoardQuote.h"

#include <cmath>

using QVBexorData::BoardQuote;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

QString firstLine(const QString &reply)
{
    QString line = reply.left(reply.indexOf(QLatin1Char('\n')));
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

QString asCsv(const QStringList &fields)
{
    QStringList quoted;
    for (QString field : fields)
        quoted << QLatin1Char('"') + field.replace(QLatin1Char('"'), QLatin1String("\"\""))
                      + QLatin1Char('"');
    return quoted.join(QLatin1Char(','));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromLatin1(Fuzz::bytes(data, size));
    const BoardQuote quote = BoardQuote::fromReply(reply);

    FUZZ_CHECK(std::isfinite(quote.change),
               QStringLiteral("the change %1 is not finite").arg(double(quote.change)));
    const QStringList fields = BoardQuote::csvFields(firstLine(reply));
    FUZZ_CHECK(quote.usable == (fields.size() >= 2),
               QStringLiteral("usable is %1 with %2 fields").arg(quote.usable).arg(fields.size()));
    if (quote.usable) {
        FUZZ_CHECK(quote.caption == fields.first(),
                   QStringLiteral("the caption \"%1\" is not the first field \"%2\"")
                       .arg(quote.caption, fields.first()));
        FUZZ_CHECK(!quote.caption.contains(QLatin1Char('\n')),
                   QStringLiteral("the caption holds a line end"));
        FUZZ_CHECK(quote.change == BoardQuote::percentChange(fields.at(1)),
                   QStringLiteral("the change is not the second field's"));
    } else {
        FUZZ_CHECK(quote.caption.isEmpty() && quote.change == 0.0f,
                   QStringLiteral("an unusable reply gave a caption or a change"));
    }

    const QStringList again = BoardQuote::csvFields(asCsv(fields));
    FUZZ_CHECK(again == fields, QStringLiteral("the fields written as CSV read back as %1 instead of %2")
                                    .arg(again.join(QLatin1Char('|')), fields.join(QLatin1Char('|'))));
    return 0;
}
