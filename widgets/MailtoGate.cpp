// The mail link gate: an address decoded as the laxest reader would, then
// judged for its keys and line breaks as every reader might split it.
#include "widgets/MailtoGate.h"

#include "VTools/HexDigit.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace QVWidgets {
namespace MailtoGate {

namespace {

// One round of undoing percent-encoding: "%XX" and the "%uXXXX" form some
// servers and mail programs still read, the latter written back as UTF-8.
QByteArray percentDecoded(const QByteArray &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == '%' && i + 5 < text.size() && (text.at(i + 1) == 'u' || text.at(i + 1) == 'U')) {
            const int a = VTools::hexDigit(text.at(i + 2)), b = VTools::hexDigit(text.at(i + 3)), c = VTools::hexDigit(text.at(i + 4)),
                      d = VTools::hexDigit(text.at(i + 5));
            if (a >= 0 && b >= 0 && c >= 0 && d >= 0) {
                out += QString(QChar(ushort((a << 12) | (b << 8) | (c << 4) | d))).toUtf8();
                i += 5;
                continue;
            }
        }
        if (text.at(i) == '%' && i + 2 < text.size()) {
            const int high = VTools::hexDigit(text.at(i + 1)), low = VTools::hexDigit(text.at(i + 2));
            if (high >= 0 && low >= 0) {
                out += char((high << 4) | low);
                i += 2;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// UTF-8 read as a lax reader would: an overlong form stands for the
// character it spells ("\xC0\xA6" for "&"), so no separator hides in one;
// any other byte that is no UTF-8 becomes U+FFFD.
QString laxUtf8(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (int i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes.at(i));
        const int length = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                       : lead >= 0xF0 && lead < 0xF8 ? 4 : 0;
        uint code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool whole = length > 0 && i + length <= bytes.size();
        for (int k = 1; whole && k < length; ++k) {
            const uchar next = uchar(bytes.at(i + k));
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!whole || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) {
            text += QChar(QChar::ReplacementCharacter);
            ++i;
            continue;
        }
        text += QString::fromUcs4(&code, 1);
        i += length;
    }
    return text;
}

// The text of `encoded` with every layer of encoding undone, folded to the
// compatibility forms ("＆" is "&", "ａ" is "a"); false when the chain of
// encodings is longer than any link a person or a page would write. The
// folding takes characters apart and never joins them: joined, the "D" of a
// still encoded "%0D" or the "B" of "%3B" and a combining mark after it
// would become one letter ("Ḋ"), and the next round would miss the line
// break or separator that a reader who does not join them still finds.
bool fullyDecoded(const QByteArray &encoded, QString *text)
{
    QByteArray bytes = encoded;
    for (int round = 0;; ++round) {
        // Held as text, not read back from bytes: a NUL stays in it.
        *text = laxUtf8(percentDecoded(bytes)).normalized(QString::NormalizationForm_KD);
        const QByteArray decoded = text->toUtf8();
        if (decoded == bytes)
            return true;
        if (round == 8)
            return false;
        bytes = decoded;
    }
}

bool isSeparator(QChar c)
{
    return c == QLatin1Char('?') || c == QLatin1Char('&') || c == QLatin1Char(';');
}

// A line break by any name: a mail program may start a new header line at
// any of them.
bool hasLineBreak(const QStringRef &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x0A && u <= 0x0D) || u == 0x85 || u == 0x2028 || u == 0x2029)
            return true;
    }
    return false;
}

// The key of the field that runs from `from` to `end`, as a lax reader
// takes it: from the first letter or digit to "=" or the end, in lower
// case; empty when the field holds no letter or digit.
QString keyOf(const QString &text, int from, int end)
{
    while (from < end && !text.at(from).isLetterOrNumber())
        ++from;
    int equals = text.indexOf(QLatin1Char('='), from);
    if (equals < 0 || equals > end)
        equals = end;
    return text.mid(from, equals - from).toLower();
}

// Whether the line breaks of `piece`, the decoded text after a written
// separator, all stand in the body fields the piece opens with: a reader
// may start the field that holds a line break at any separator before it
// in the piece, written or decoded, but always at the piece's own one.
bool breaksOnlyInBody(const QString &piece)
{
    for (int from = 0; from < piece.size();) {
        int end = from;
        while (end < piece.size() && !isSeparator(piece.at(end)))
            ++end;
        if (keyOf(piece, from, end) != QLatin1String("body"))
            return !hasLineBreak(piece.midRef(from));
        from = end + 1;
    }
    return true;
}

// Whether a mailto address carries only what a mail link needs: the header
// keys to, cc, bcc, subject and body, in any letter case. Mail programs act
// on other keys ("attach", "attachment" and the like take a file to send
// along, a local file included), and lax ones read keys out of values too,
// past an encoded separator and whatever stray signs, blanks or control
// characters stand before the key. So the whole address is judged with
// every encoding undone: after each "?", "&" or ";" the first letter or
// digit starts a key, which runs to "=" or the next separator and must be
// one of the five. The price is that a value holding a separator followed
// by any other word is refused as well, which no mail link of this program
// writes.
//
// The address and the recipients and the subject are header lines: a line
// break in them would add a header of the sender's choosing, so it refuses
// the address too. Only the body may hold line breaks, and only where
// every reader puts them in the body. A strict reader splits at nothing
// but the first "?" and each "&" as written, and keeps an encoded
// separator in the value: for it "subject=Hi%26body=%0D%0ABcc:..." is a
// subject with a line break. A lax one splits at every separator. So the
// address is cut into pieces at the written separators, each piece
// decoded on its own (no layer of encoding reaches past a written
// separator, so the pieces put together are the whole address decoded);
// the first piece, the address proper, holds no line break at all, nor
// does the second when an encoded "?" in the first already began the
// query for a reader who decodes first; in every other piece a line break
// stands only in the body fields the piece opens with.
bool hasOnlySafeKeys(const QUrl &url)
{
    const QByteArray encoded = url.toEncoded();
    const int question = encoded.indexOf('?');
    QList<QByteArray> parts = {question < 0 ? encoded : encoded.left(question)};
    if (question >= 0)
        parts += encoded.mid(question + 1).split('&');
    QStringList pieces;
    for (const QByteArray &part : parts) {
        QString piece;
        if (!fullyDecoded(part, &piece))
            return false;
        pieces.append(piece);
    }
    const QString whole =
        question < 0 ? pieces.first() : pieces.first() + QLatin1Char('?') + pieces.mid(1).join(QLatin1Char('&'));

    static const QStringList safe = {QStringLiteral("to"), QStringLiteral("cc"), QStringLiteral("bcc"),
                                     QStringLiteral("subject"), QStringLiteral("body")};
    int start = 0;
    while (start < whole.size() && !isSeparator(whole.at(start)))
        ++start;
    while (start < whole.size()) {
        int end = start + 1;
        while (end < whole.size() && !isSeparator(whole.at(end)))
            ++end;
        const QString key = keyOf(whole, start + 1, end);
        if (!key.isEmpty() && !safe.contains(key))
            return false;
        start = end;
    }

    int first = 1;
    QString address = pieces.first();
    if (address.contains(QLatin1Char('?')) && pieces.size() > 1)
        address += QLatin1Char('?') + pieces.at(first++);
    if (hasLineBreak(QStringRef(&address)))
        return false;
    for (int i = first; i < pieces.size(); ++i) {
        if (!breaksOnlyInBody(pieces.at(i)))
            return false;
    }
    return true;
}

} // namespace

bool isSafe(const QUrl &url)
{
    if (!url.isValid() || url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) != 0)
        return false;
    return hasOnlySafeKeys(url);
}

} // namespace MailtoGate
} // namespace QVWidgets
