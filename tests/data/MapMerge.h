// The import merge as it was first built: both texts split into lines, each
// row kept in a map by date, the map written out newest first. It held the
// texts, their lines and the rows of both sides at once, so a large file
// cost many times its size; the importer now merges in a stream. This copy
// stays as the reference: the stream must write exactly the bytes it wrote.
// Header only, for the import tests and the import merge fuzz target.
#pragma once

#include "data/Quote.h"
#include "data/Reader.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace MapMerge {

using RowsByDate = QMap<QDate, QStringList>;

enum class Rows { Stored, Joining };

inline RowsByDate storageRows(const QString &text, Rows which)
{
    using QVBexorData::Reader;
    RowsByDate rows;
    for (const QStringRef &line : Reader::storedLines(text)) {
        const QVBexorData::Quote bar = Reader::storedRow(line);
        if (which == Rows::Stored ? bar.datetime().isValid() : Reader::mayJoinStore(bar))
            rows[bar.datetime().date()].append(line.toString());
    }
    return rows;
}

// `existing` and `added` merged as QuoteImporter::mergeData documents it.
inline QString merge(const QString &existing, const QString &added)
{
    using QVBexorData::Reader;
    RowsByDate rows = storageRows(existing, Rows::Stored);
    const RowsByDate more = storageRows(added, Rows::Joining);
    for (auto it = more.cbegin(); it != more.cend(); ++it) {
        if (rows.contains(it.key()))
            continue;
        QStringList fresh = it.value();
        for (QString &row : fresh)
            if (row.endsWith(QLatin1Char('\r')))
                row.chop(1);
        rows.insert(it.key(), fresh);
    }
    const QStringRef first = Reader::storedLines(existing).first();
    QStringRef header = first;
    if (header.endsWith(QLatin1Char('\r')))
        header.chop(1);
    QString text = header == QLatin1String(QVBexorData::Quotes::header())
                       ? first.toString()
                       : QLatin1String(QVBexorData::Quotes::header());
    for (auto it = rows.cend(); it != rows.cbegin();) {
        --it;
        for (const QString &row : it.value())
            text += QLatin1Char('\n') + row;
    }
    return text;
}

} // namespace MapMerge
