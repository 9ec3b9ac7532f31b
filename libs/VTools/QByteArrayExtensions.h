// VTools::QByteArrayExtensions: a string as UTF-16 big-endian bytes and back.
#pragma once

#include <QByteArray>
#include <QString>

namespace VTools {

class QByteArrayExtensions
{
public:
    // Each UTF-16 code unit as two bytes, high byte first; no byte-order mark.
    static QByteArray convertFromQString(QString s);
    // Byte pairs (high, low) as code units; a final odd byte becomes the high
    // byte of a last code unit whose low byte is 0.
    static QString convertToQString(const QByteArray &b);
};

} // namespace VTools
