// A quote reply on the running board: the bytes are the quotes service's
// answer to the ticker's query (name, change, last price), read as Latin-1
// the way the query hands it over (BoardQuote::fromReply).
//
// Must hold on any reply: the change is a finite number; a reply whose
// first line has fewer than two CSV fields is not usable; a usable one is
// a row of text (no control character but a tab, no markup in any field,
// no page or JSON start) whose first field, the caption, holds a letter;
// the caption holds no line end; and the fields of a line, written back as
// CSV (each in double quotes, inner quotes doubled), read back to the same
// fields.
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
    if (fields.size() < 2)
        FUZZ_CHECK(!quote.usable, QStringLiteral("usable with %1 fields").arg(fields.size()));
    if (quote.usable) {
        const QString line = firstLine(reply);
        for (const QChar c : line)
            FUZZ_CHECK(c.unicode() >= 0x20 || c == QLatin1Char('\t'),
                       QStringLiteral("a usable line with the control character %1").arg(c.unicode()));
        const QString start = line.trimmed();
        FUZZ_CHECK(!start.startsWith(QLatin1Char('<')) && !start.startsWith(QLatin1Char('{'))
                       && !start.startsWith(QLatin1Char('[')),
                   QStringLiteral("a usable line that starts a page: ") + start.left(40));
        for (const QString &field : fields)
            for (const QChar c : field)
                FUZZ_CHECK(!QStringLiteral("<>{}").contains(c),
                           QStringLiteral("a usable field with markup: ") + field.left(40));
        bool letter = false;
        for (const QChar c : quote.caption)
            letter = letter || c.isLetter();
        FUZZ_CHECK(letter, QStringLiteral("a caption without a letter: ") + quote.caption);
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
