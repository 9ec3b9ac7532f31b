#include "vcard/vCardText.h"

#include "VTools/HexDigit.h"

#include <algorithm>

namespace vCardText {

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// One 3.0 value: backslash, ";", "," and line breaks escaped.
QString escaped30(const QString &value)
{
    QString text;
    text.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char(';') || c == QLatin1Char(',')) {
            text += QLatin1Char('\\');
            text += c;
        } else if (isLineBreak(c)) {
            // CR LF is one line break.
            if (c == QLatin1Char('\r') && i + 1 < value.size()
                && value.at(i + 1) == QLatin1Char('\n'))
                ++i;
            text += QLatin1String("\\n");
        } else {
            text += c;
        }
    }
    return text;
}

// One 2.1 value: only ";" escaped, and in quoted-printable also "=", line
// breaks and a final backslash (isLast false: a ";" follows it).
QString escaped21(const QString &value, bool quotedPrintable, bool isLast)
{
    QString text;
    text.reserve(value.size());
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == QLatin1Char(';')) {
            text += QLatin1String("\\;");
        } else if (quotedPrintable && c == QLatin1Char('=')) {
            text += QLatin1String("=3D");
        } else if (quotedPrintable && isLineBreak(c)) {
            if (c == QLatin1Char('\r') && i + 1 < value.size()
                && value.at(i + 1) == QLatin1Char('\n'))
                ++i;
            text += QLatin1String("=0D=0A");
        } else if (quotedPrintable && c == QLatin1Char('\\') && !isLast
                   && i + 1 == value.size()) {
            text += QLatin1String("=5C");
        } else {
            text += c;
        }
    }
    return text;
}

// =XX becomes the byte XX; an "=" without two hex digits after it stays.
QString decodedQuotedPrintable(const QString &value)
{
    const QByteArray in = value.toUtf8();
    QByteArray out;
    out.reserve(in.size());
    for (int i = 0; i < in.size(); ++i) {
        const int high = in.at(i) == '=' && i + 2 < in.size() ? VTools::hexDigit(in.at(i + 1)) : -1;
        const int low = high >= 0 ? VTools::hexDigit(in.at(i + 2)) : -1;
        if (low >= 0) {
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += in.at(i);
        }
    }
    // A lone CR is a line break too, as the writers write it.
    out.replace("\r\n", "\n");
    out.replace('\r', '\n');
    // Blanks as in any content line, whose blanks the card reader
    // simplifies: a tab is a blank, and a run of blanks one blank.
    QByteArray text;
    text.reserve(out.size());
    for (const char c : qAsConst(out)) {
        const bool blank = c == ' ' || c == '\t' || c == '\v' || c == '\f';
        if (!blank)
            text += c;
        else if (!text.endsWith(' '))
            text += ' ';
    }
    // Up to a decoded zero byte, as any line.
    return QString::fromUtf8(text);
}

} // namespace

QByteArray upperUtf8(const QString &text)
{
    QByteArray bytes = text.toUpper().toUtf8();
    bytes.replace('\r', '?');
    bytes.replace('\n', '?');
    return bytes;
}

bool isQuotedPrintable(const QList<vCardParam> &params)
{
    return std::any_of(params.cbegin(), params.cend(), [](const vCardParam &param) {
        return (param.group() == vCardParam::EncodingGroup || param.group() == vCardParam::NoGroup)
            // Compared as the writer writes it, in upper case: a value that
            // is written QUOTED-PRINTABLE must read back as that.
            && param.value().toUpper() == QLatin1String("QUOTED-PRINTABLE");
    });
}

bool needsQuotedPrintable(const QStringList &values)
{
    for (int i = 0; i < values.size(); ++i) {
        const QString &value = values.at(i);
        if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
            return true;
        if (i + 1 < values.size() && value.endsWith(QLatin1Char('\\')))
            return true;
    }
    return false;
}

QByteArray escapedValues(const QStringList &values, vCardVersion version, bool quotedPrintable)
{
    QStringList escaped;
    escaped.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        if (version == Version21)
            escaped << escaped21(values.at(i), quotedPrintable, i + 1 == values.size());
        else
            escaped << escaped30(values.at(i));
    }
    return escaped.join(QLatin1Char(';')).toUtf8();
}

QStringList unescapedValues(const QString &text, vCardVersion version, bool quotedPrintable)
{
    QStringList values;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';')) {
            values << current;
            current.clear();
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(i + 1);
            if (next == QLatin1Char(';')) {
                current += next;
                ++i;
            } else if (version == Version21) {
                // Plain text in 2.1; what follows is read on its own.
                current += c;
            } else if (next == QLatin1Char('n') || next == QLatin1Char('N')) {
                current += QLatin1Char('\n');
                ++i;
            } else if (next == QLatin1Char('\\') || next == QLatin1Char(',')) {
                current += next;
                ++i;
            } else {
                // Not an escape 3.0 knows: kept.
                current += c;
                current += next;
                ++i;
            }
        } else {
            current += c;
        }
    }
    values << current;
    if (quotedPrintable && version == Version21) {
        for (QString &value : values)
            value = decodedQuotedPrintable(value);
        // The last value ends the line, where the reader drops blanks.
        QString &last = values.last();
        while (last.endsWith(QLatin1Char(' ')))
            last.chop(1);
    }
    return values;
}

} // namespace vCardText
