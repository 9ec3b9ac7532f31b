#include "data/TimeFrames.h"

namespace QVBexorData {
namespace TimeFrames {

qint64 period(const QDate &date, Reader::TimeFrameMode mode)
{
    // year * 100 + key keeps the order of time: keys run from 1 to 53 at most.
    switch (mode) {
    case Reader::Week: {
        int weekYear = 0;
        const int week = date.weekNumber(&weekYear);
        return qint64(weekYear) * 100 + week;
    }
    case Reader::Month:
        return qint64(date.year()) * 100 + date.month();
    case Reader::Quarter:
        return qint64(date.year()) * 100 + Reader::quartalNumber(date);
    case Reader::Year:
        return qint64(date.year()) * 100;
    case Reader::Day:
        break;
    }
    return date.toJulianDay();
}

Quotes aggregate(const Quotes &days, Reader::TimeFrameMode mode)
{
    Quotes result;
    if (days.isEmpty())
        return result;
    result.reserve(mode == Reader::Week ? days.size() / 4 + 2 : days.size() / 15 + 2);

    Quote run = days.first();
    qint64 runPeriod = period(run.datetime().date(), mode);
    for (int i = 1; i < days.size(); ++i) {
        const Quote &day = days.at(i);
        const qint64 dayPeriod = period(day.datetime().date(), mode);
        if (dayPeriod != runPeriod) {
            result.append(run);
            run = day;
            runPeriod = dayPeriod;
            continue;
        }
        run.setDateTime(day.datetime());
        run.setClose(day.close());
        if (day.high() > run.high())
            run.setHigh(day.high());
        if (day.low() < run.low())
            run.setLow(day.low());
        run.setVolume(run.volume() + day.volume());
    }
    result.append(run);
    return result;
}

} // namespace TimeFrames
} // namespace QVBexorData
