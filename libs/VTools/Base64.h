// VTools::Base64: standard Base64 (RFC 4648 alphabet, '=' padding, no line
// breaks) of bytes and of strings. A string travels as its UTF-16 big-endian
// bytes. Decoding takes whatever the decoder makes of text that is not
// Base64 and reports nothing.
#pragma once

#include <QByteArray>
#include <QString>

namespace VTools {

class Base64
{
public:
    static QString codeQByteArray(const QByteArray &b);
    static QByteArray decodeQByteArray(const QString &t);
    static QString codeQString(const QString &s);
    static QString decodeQString(const QString &t);
};

} // namespace VTools
