// A quote reply on the running board: the bytes are the quotes service's
// answer to the ticker's query (name, change, last price), read as Latin-1
// the way the query hands it over (BoardQuote::fromReply).
//
// Must hold on any reply: the change is a finite number; a reply whose
// first line has fewer than two CSV fields is not usable; a usable one is
// a row of text (no control character but a tab, no markup in any field,
// no page or JSON start) whose first field, the caption, holds a letter;
// and the fields of a line, written back as CSV (each in double quotes,
// inner quotes doubled), read back to the same fields.
//
// The caption and the change are also read here another way, from the raw
// line: a comma parts two fields when an even number of double quotes
// stands before it (a doubled quote inside a quoted field counts twice),
// so the caption, its quotes left out, is the line before its first such
// comma, quotes left out. A change field in the service's form, "+1.23 -
// +0.52%", gives the number before the "%" (to a float's precision); a
// change field without a digit ("N/A", "inf") gives 0.
#include "common/FuzzSupport.h"

#include "data/BoardQuote.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <cstdlib>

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

// The line before its first comma outside double quotes, by counting the
// quotes before each comma.
QString rawFirstField(const QString &line)
{
    int quotes = 0;
    for (int i = 0; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('"'))
            ++quotes;
        else if (line.at(i) == QLatin1Char(',') && quotes % 2 == 0)
            return line.left(i);
    }
    return line;
}

QString withoutQuotes(QString text)
{
    return text.remove(QLatin1Char('"'));
}

bool holdsDigit(const QString &text)
{
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            return true;
    return false;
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
        const QString raw = rawFirstField(line);
        FUZZ_CHECK(withoutQuotes(quote.caption) == withoutQuotes(raw),
                   QStringLiteral("the caption \"%1\" is not the line's first field %2")
                       .arg(quote.caption, raw));
        static const QRegularExpression serviceForm(
            QStringLiteral("^[+-]?\\d{1,12}(\\.\\d{1,12})? - ([+-]?\\d{1,12}(\\.\\d{1,12})?)%$"));
        const QRegularExpressionMatch form = serviceForm.match(fields.at(1));
        if (form.hasMatch()) {
            const QByteArray number = form.captured(2).toLatin1();
            const double expected = std::strtod(number.constData(), nullptr);
            FUZZ_CHECK(std::fabs(double(quote.change) - expected)
                           <= 1e-6 * std::max(1.0, std::fabs(expected)),
                       QStringLiteral("the change of \"%1\" is %2")
                           .arg(fields.at(1))
                           .arg(double(quote.change)));
        }
        if (!holdsDigit(fields.at(1)))
            FUZZ_CHECK(quote.change == 0.0f, QStringLiteral("the change of \"%1\" is %2")
                                                 .arg(fields.at(1))
                                                 .arg(double(quote.change)));
    } else {
        FUZZ_CHECK(quote.caption.isEmpty() && quote.change == 0.0f,
                   QStringLiteral("an unusable reply gave a caption or a change"));
    }

    const QStringList again = BoardQuote::csvFields(asCsv(fields));
    FUZZ_CHECK(again == fields, QStringLiteral("the fields written as CSV read back as %1 instead of %2")
                                    .arg(again.join(QLatin1Char('|')), fields.join(QLatin1Char('|'))));
    return 0;
}
