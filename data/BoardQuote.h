// QVBexorData::BoardQuote: what a ticker item shows of one symbol, read from
// the quotes service's reply to the fields "ncl1" (name, change with percent
// change, last trade price).
//
// The reply is one CSV line such as
//     "Apple Inc.","+1.23 - +0.52%",241.20
// Fields are split as CSV: a comma inside double quotes belongs to its field,
// so a name like "Foo, Inc." stays one caption. The change is the percent
// part of the second field: the number after the first "- " and before the
// next "%" ("+1.23 - +0.52%" gives 0.52); text that is no number there
// ("N/A") gives 0. The last price is not read.
//
// A reply with fewer than two fields (an empty or failed reply) is not
// usable, nor is one that the fundamentals record would refuse as a row
// (MetaData::isSymbolRow: an error message or page, a price row, control
// bytes): the caller keeps what it showed before.
#pragma once

#include <QString>
#include <QStringList>

namespace QVBexorData {

struct BoardQuote
{
    bool usable = false;
    QString caption;
    float change = 0.0f;

    // Reads the first line of `reply`; never fails, whatever the bytes.
    static BoardQuote fromReply(const QString &reply);
    // The percent change of a change field; 0 when it holds no number.
    static float percentChange(const QString &field);
    // One CSV line split into fields, double quotes removed ("" inside a
    // quoted field is one quote).
    static QStringList csvFields(const QString &line);
};

} // namespace QVBexorData
