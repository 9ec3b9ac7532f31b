/*
 * Maps dates to comparable period numbers per time frame, merges day bars into one bar per period,
 * and converts between chart columns right of the newest bar and the dates they stand for.
 * aggregate calls period on each bar to find where one period's run ends. columnDate and
 * columnsAfter are inverses and share isWeekday, so the day frame counts only Monday to Friday in
 * both directions. Periods are only compared within one mode: the day frame uses Julian day
 * numbers, while the coarse frames use year times 100 plus a key.
 */
#include "data/TimeFrames.h"

#include <algorithm>
#include <limits>

namespace QVBexorData {
namespace TimeFrames {

qint64 period(const QDate &date, Reader::TimeFrameMode mode)
{
    // year * 100 + key keeps the order of time: keys run from 1 to 53 at most.
    switch (mode) {
    case Reader::Week: {
        int weekYear = 0;
        // The ISO week year, not date.year(): 2021-01-01 lies in week 53 of 2020 and so gets
        // 202053, the same period as the last days of 2020.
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
    // Reader::Day and any mode not listed fall through to the Julian day.
    return date.toJulianDay();
}

Quotes aggregate(const Quotes &days, Reader::TimeFrameMode mode)
{
    Quotes result;
    if (days.isEmpty())
        return result;
    // A capacity guess only, about one bar per four days for weeks and per fifteen for the coarser
    // frames.
    result.reserve(mode == Reader::Week ? days.size() / 4 + 2 : days.size() / 15 + 2);

    // Expects the days oldest first: the copy keeps the first day's open, and later days of the
    // run only replace date, close, high, low and volume.
    Quote run = days.first();
    qint64 runPeriod = period(run.datetime().date(), mode);
    for (int i = 1; i < days.size(); ++i) {
        const Quote &day = days.at(i);
        const qint64 dayPeriod = period(day.datetime().date(), mode);
        // Only a change of period ends a run, so a period that turns up again after another one
        // starts a second bar.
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

namespace {

bool isWeekday(const QDate &date)
{
    // Qt numbers Monday 1 through Sunday 7, so this is Monday to Friday.
    return date.dayOfWeek() <= 5;
}

// Consecutive counts of months, quarters and years, for differences.
qint64 monthCount(const QDate &date)
{
    return qint64(date.year()) * 12 + date.month() - 1;
}

} // namespace

QDate columnDate(const QDate &newest, int columns, Reader::TimeFrameMode mode)
{
    if (!newest.isValid() || columns <= 0)
        return newest;
    // Far more columns than any screen holds; the bound keeps the months of
    // the quarters an int.
    columns = std::min(columns, std::numeric_limits<int>::max() / 3);
    switch (mode) {
    case Reader::Week:
        return newest.addDays(qint64(columns) * 7);
    case Reader::Month:
        return newest.addMonths(columns);
    case Reader::Quarter:
        return newest.addMonths(columns * 3);
    case Reader::Year:
        return newest.addYears(columns);
    case Reader::Day:
        break;
    }
    // Any seven days in a row hold five weekdays; the rest is walked.
    QDate date = newest.addDays(qint64(columns / 5) * 7);
    // Example: newest Friday and 3 columns: no whole weeks, then Saturday and Sunday are skipped
    // and Monday, Tuesday, Wednesday count, giving Wednesday.
    for (int left = columns % 5; left > 0;) {
        date = date.addDays(1);
        if (isWeekday(date))
            --left;
    }
    return date;
}

int columnsAfter(const QDate &newest, const QDate &date, Reader::TimeFrameMode mode)
{
    if (!newest.isValid() || !date.isValid() || date <= newest)
        return 0;
    qint64 columns = 0;
    switch (mode) {
    case Reader::Week: {
        // Weeks begin on Monday.
        const QDate from = newest.addDays(1 - newest.dayOfWeek());
        const QDate to = date.addDays(1 - date.dayOfWeek());
        // Both dates moved to their Monday, so any two days of one week give 0.
        columns = from.daysTo(to) / 7;
        break;
    }
    case Reader::Month:
        columns = monthCount(date) - monthCount(newest);
        break;
    case Reader::Quarter:
        // monthCount / 3 is year * 4 plus the quarter index: March to April gives 1, January to
        // March gives 0.
        columns = monthCount(date) / 3 - monthCount(newest) / 3;
        break;
    case Reader::Year:
        columns = date.year() - newest.year();
        break;
    case Reader::Day: {
        const qint64 days = newest.daysTo(date);
        // Each whole week holds five weekdays; the leftover days after them are walked. Newest
        // Friday, date Tuesday: 4 days, no whole week, Saturday to Tuesday adds 2.
        columns = days / 7 * 5;
        for (QDate day = newest.addDays(days / 7 * 7 + 1); day <= date; day = day.addDays(1))
            columns += isWeekday(day) ? 1 : 0;
        break;
    }
    }
    return int(qBound(qint64(0), columns, qint64(std::numeric_limits<int>::max())));
}

} // namespace TimeFrames
} // namespace QVBexorData
