/*
 * Converts between bytes or strings and Base64 text; Latin-1 bridges text and bytes, which loses
 * nothing for Base64's ASCII characters.
 */
#include "VTools/Base64.h"

#include "VTools/QByteArrayExtensions.h"

namespace VTools {

QString Base64::codeQByteArray(const QByteArray &b)
{
    return QString::fromLatin1(b.toBase64());
}

QByteArray Base64::decodeQByteArray(const QString &t)
{
    return QByteArray::fromBase64(t.toLatin1());
}

QString Base64::codeQString(const QString &s)
{
    // The string is first turned into bytes by the shared QByteArrayExtensions helper, then
    // encoded like any byte array.
    return codeQByteArray(QByteArrayExtensions::convertFromQString(s));
}

QString Base64::decodeQString(const QString &t)
{
    return QByteArrayExtensions::convertToQString(decodeQByteArray(t));
}

} // namespace VTools
