// QVBexorView::ScriptBounds: how far a native call goes on a number that a
// script gave it.
//
// A script passes any number it likes, and to a native call a count of
// places, a period or a size is a promise of memory and time: shift() by
// forty million places builds forty million values, and then the engine
// builds an array of them, while no clock can stop a native call. So every
// call that builds something from such a number first checks it against a
// bound, and past the bound the call is the script's error, naming the
// argument, before anything is built.
//
// A count is checked as the number the script gave, not as the int the
// engine would make of it: the engine cuts NaN, the infinities and 1e300
// to 0 and 2^32 + 5 to 5, and the call would then quietly compute from a
// count the script never asked for. So the check reads the script's own
// number (UserIndicator::count()); one that is no finite number or is
// below 0 is refused as well, and past the checks it is cut to an int the
// way the engine cut a fraction (14.5 counts 14). A count of 0 stays
// sound: it gives the warm-up zeros, as a parameter read before the script
// made it (0) always did.
//
// For series the bound is the chart's: its bar count, or the length of the
// longest series the script handed to the call (its own arrays, up to
// SeriesBridge::MaxSeriesLength), and never less than MinimumRoom, so that
// a script without bars, or with few, still works its own small arrays as
// before. Where no series is at hand (the Painter's sizes) a fixed cap
// stands instead.
#pragma once

#include "scripting/ScriptRun.h"

#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <cmath>

namespace QVBexorView {

class ScriptBounds
{
    Q_DECLARE_TR_FUNCTIONS(QVBexorView::ScriptBounds)

public:
    ScriptBounds() = delete;

    // The least room a count of bars or values has, whatever the chart.
    static constexpr int MinimumRoom = 1 << 16;

    // The bound of a count over series: `bars` the chart's bar count (0
    // without bars), `given` the longest series the call was given.
    static int countLimit(int bars, int given) { return std::max({MinimumRoom, bars, given}); }

    // Throws ScriptRefusal naming `argument` when `value` is not a finite
    // number.
    static void requireFinite(const char *argument, double value)
    {
        if (!std::isfinite(value))
            throw ScriptRefusal(tr("The argument %1 is %2; here it must be a finite number")
                                    .arg(QLatin1String(argument), text(value)));
    }
    // Throws ScriptRefusal naming `argument` when `value` is below 0 (-0 is
    // not: it is 0 to anyone who counts).
    static void requireNotNegative(const char *argument, double value)
    {
        if (value < 0.0)
            throw ScriptRefusal(tr("The argument %1 is %2; here it may not be below 0")
                                    .arg(QLatin1String(argument), text(value)));
    }
    // The count `value` a script gave for `argument` (a period, a number of
    // places), its fraction cut off as before, so that 14.5 counts 14 and
    // 0.5 counts 0. Throws ScriptRefusal naming the argument when `value`
    // is not finite, below 0 or above `limit`.
    static int requireCount(const char *argument, double value, qint64 limit)
    {
        requireFinite(argument, value);
        requireNotNegative(argument, value);
        if (value > double(limit))
            throw ScriptRefusal(tr("The argument %1 is %2; here it may be at most %3")
                                    .arg(QLatin1String(argument), text(value))
                                    .arg(limit));
        return int(value);
    }
    // Throws ScriptRefusal naming `argument` when `value` is not finite or
    // its magnitude is above `limit`.
    static void requireWithin(const char *argument, double value, double limit)
    {
        requireFinite(argument, value);
        if (std::fabs(value) > limit)
            throw ScriptRefusal(tr("The argument %1 is %2; here it may be at most %3 either side of 0")
                                    .arg(QLatin1String(argument), text(value), text(limit)));
    }

    // The longest text a script may hand to the program: a label, a name,
    // a colour, a path, a line to draw or to write in the output pane. A
    // text of some tens of millions of characters takes longer to draw than
    // the script's time, and the output pane lays out a line without break
    // opportunities in time that grows with the square of its length (a
    // few hundred thousand characters take as long), so the length is
    // bounded as a count is; a report of a thousand lines still goes in
    // one call.
    static constexpr int MaxTextLength = 1 << 16;

    // Throws ScriptRefusal naming `argument` when `text` is longer than
    // MaxTextLength.
    static void requireText(const char *argument, const QString &text)
    {
        if (text.size() > MaxTextLength)
            throw ScriptRefusal(tr("The argument %1 is %2 characters long; here it may be at most %3")
                                    .arg(QLatin1String(argument))
                                    .arg(text.size())
                                    .arg(MaxTextLength));
    }

    // Throws ScriptRefusal naming `argument` when a series the script gave
    // holds `length` values, more than `limit`.
    static void requireSeriesLength(const char *argument, qint64 length, qint64 limit)
    {
        if (length > limit)
            throw ScriptRefusal(tr("The argument %1 is %2 values long; here it may be at most %3")
                                    .arg(QLatin1String(argument))
                                    .arg(length)
                                    .arg(limit));
    }

private:
    // A number as a refusal shows it: whole numbers in full, NaN as "nan".
    static QString text(double value) { return QString::number(value, 'g', 15); }
};

} // namespace QVBexorView
