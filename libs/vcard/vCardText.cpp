#include "vcard/vCardText.h"

namespace vCardText {

QByteArray upperLatin1(const QString &text)
{
    QByteArray bytes = text.toLatin1().toUpper();
    bytes.replace('\r', '?');
    bytes.replace('\n', '?');
    return bytes;
}

QByteArray escapedValues(const QStringList &values, vCardVersion version)
{
    QStringList escaped;
    escaped.reserve(values.size());
    for (const QString &value : values) {
        QString text;
        text.reserve(value.size());
        for (int i = 0; i < value.size(); ++i) {
            const QChar c = value.at(i);
            if (c == QLatin1Char('\\') || c == QLatin1Char(';')
                || (c == QLatin1Char(',') && version == Version30)) {
                text += QLatin1Char('\\');
                text += c;
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // CR LF is one line break.
                if (c == QLatin1Char('\r') && i + 1 < value.size()
                    && value.at(i + 1) == QLatin1Char('\n'))
                    ++i;
                text += QLatin1String("\\n");
            } else {
                text += c;
            }
        }
        escaped << text;
    }
    return escaped.join(QLatin1Char(';')).toLatin1();
}

QStringList unescapedValues(const QString &text)
{
    QStringList values;
    QString current;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(';')) {
            values << current;
            current.clear();
        } else if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text.at(++i);
            if (next == QLatin1Char('n') || next == QLatin1Char('N'))
                current += QLatin1Char('\n');
            else if (next == QLatin1Char('\\') || next == QLatin1Char(';')
                     || next == QLatin1Char(','))
                current += next;
            else
                // Not an escape this format knows (a 2.1 path, say): kept.
                current += c, current += next;
        } else {
            current += c;
        }
    }
    values << current;
    return values;
}

} // namespace vCardText
