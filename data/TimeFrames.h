// QVBexorData::TimeFrames: the calendar periods of the coarse time frames and
// the aggregation of day bars into week, month, quarter and year bars.
//
//   week     ISO 8601 week (Monday to Sunday) with its week-numbering year
//   month    month of the calendar year
//   quarter  months 1-3, 4-6, 7-9, 10-12 of the calendar year
//   year     the calendar year
//
// A period is always its key together with its year: two bars a whole number
// of years apart never share one, even when nothing lies between them.
#pragma once

#include "data/Quote.h"
#include "data/Reader.h"

namespace QVBexorData {
namespace TimeFrames {

// The period of `date` in `mode`, as a number that grows with time: equal
// numbers are one period, a larger number is a later one. In the day frame
// every date is its own period.
qint64 period(const QDate &date, Reader::TimeFrameMode mode);

// One bar per run of consecutive bars in one period: dated as the newest day
// of the run, the open of its oldest day, the highest high, the lowest low,
// the close of its newest day and the summed volume. Linear in the bars.
Quotes aggregate(const Quotes &days, Reader::TimeFrameMode mode);

// The columns of a chart right of its newest bar stand for the bars still to
// come: the trading days (Monday to Friday) after the newest bar's date in
// the day frame, the weeks, months, quarters or years after its period in
// the coarse ones. columnDate gives the date that the column `columns`
// places right of the newest bar (dated `newest`) stands for: in the day
// frame that weekday, in a coarse frame the date as many periods later (the
// day of the month cut to the month's length). columnsAfter is its inverse:
// how many columns right of the newest bar `date` lies, 0 for a date of the
// newest bar's period or before it.
QDate columnDate(const QDate &newest, int columns, Reader::TimeFrameMode mode);
int columnsAfter(const QDate &newest, const QDate &date, Reader::TimeFrameMode mode);

} // namespace TimeFrames
} // namespace QVBexorData
