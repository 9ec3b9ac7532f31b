/*
 * Writes each code unit of a string as two bytes and reads such pairs back into code units.
 */
#include "VTools/QByteArrayExtensions.h"

namespace VTools {

QByteArray QByteArrayExtensions::convertFromQString(QString s)
{
    QByteArray bytes;
    bytes.reserve(s.size() * 2);
    for (const QChar c : qAsConst(s)) {
        bytes.append(char(c.row()));
        bytes.append(char(c.cell()));
    }
    return bytes;
}

QString QByteArrayExtensions::convertToQString(const QByteArray &b)
{
    QString text;
    // Rounding up leaves room for an odd final byte: 5 bytes make 3 code units.
    text.reserve((b.size() + 1) / 2);
    for (int i = 0; i < b.size(); i += 2) {
        const uchar high = uchar(b.at(i));
        const uchar low = i + 1 < b.size() ? uchar(b.at(i + 1)) : 0;
        // QChar takes the low byte (cell) first, then the high byte (row).
        text.append(QChar(low, high));
    }
    return text;
}

} // namespace VTools
