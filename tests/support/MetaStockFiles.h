// MetaStock files made for a test, where a committed fixture would not show
// the case as plainly.
#pragma once

#include "data/MetaStock.h"

#include <QByteArray>
#include <QPair>
#include <QVector>
#include <QtEndian>

namespace TestSupport {

// A MASTER file listing `entries` (price file number, symbol) in order; the
// symbol is the security name as well.
inline QByteArray masterFile(const QVector<QPair<int, QByteArray>> &entries)
{
    QByteArray bytes(QVBexorData::MasterExpert::recordSize, '\0');
    qToLittleEndian<quint16>(quint16(entries.size()), bytes.data());
    for (const auto &entry : entries) {
        QByteArray record(QVBexorData::MasterExpert::recordSize, '\0');
        record[0] = char(entry.first);
        record.replace(7, entry.second.size(), entry.second);
        record.replace(36, entry.second.size(), entry.second);
        bytes += record;
    }
    return bytes;
}

} // namespace TestSupport
