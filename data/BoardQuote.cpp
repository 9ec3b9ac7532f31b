#include "data/BoardQuote.h"

#include "data/MetaData.h"

#include <cmath>

namespace QVBexorData {

QStringList BoardQuote::csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"')) {
            if (quoted && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

float BoardQuote::percentChange(const QString &field)
{
    const int dash = field.indexOf(QLatin1String("- "));
    const int start = dash < 0 ? 1 : dash + 2;
    if (start >= field.size())
        return 0.0f;
    int end = field.indexOf(QLatin1Char('%'), start);
    if (end < 0)
        end = field.size();
    bool ok = false;
    const float value = field.mid(start, end - start).trimmed().toFloat(&ok);
    // A change the item could not draw sensibly ("inf", "nan") is no change.
    return ok && std::isfinite(value) ? value : 0.0f;
}

BoardQuote BoardQuote::fromReply(const QString &reply)
{
    BoardQuote quote;
    QString line = reply;
    const int end = line.indexOf(QLatin1Char('\n'));
    if (end >= 0)
        line.truncate(end);
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    const QStringList fields = csvFields(line);
    // An error reply or a page would otherwise travel the board as a
    // company name: the item refuses what the fundamentals record refuses.
    if (fields.size() < 2 || !MetaData::isSymbolRow(line, fields))
        return quote;
    quote.usable = true;
    quote.caption = fields.at(0);
    quote.change = percentChange(fields.at(1));
    return quote;
}

} // namespace QVBexorData
