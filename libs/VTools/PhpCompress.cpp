#include "VTools/PhpCompress.h"

QByteArray phpCompress(const QByteArray &data)
{
    // qCompress starts with the input length as 4 big-endian bytes.
    const QByteArray compressed = qCompress(data, 9);
    if (compressed.size() <= 4)
        return QByteArray();
    return compressed.mid(4);
}
