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

    // Throws ScriptRefusal naming `argument` when `value` is above `limit`.
    static void requireAtMost(const char *argument, qint64 value, qint64 limit)
    {
        if (value > limit)
            throw ScriptRefusal(tr("The argument %1 is %2; here it may be at most %3")
                                    .arg(QLatin1String(argument))
                                    .arg(value)
                                    .arg(limit));
    }
    // Throws ScriptRefusal naming `argument` when `value` is not finite or
    // its magnitude is above `limit`.
    static void requireWithin(const char *argument, double value, double limit)
    {
        if (!std::isfinite(value))
            throw ScriptRefusal(tr("The argument %1 is %2; here it must be a finite number")
                                    .arg(QLatin1String(argument), QString::number(value, 'g', 15)));
        if (std::fabs(value) > limit)
            throw ScriptRefusal(tr("The argument %1 is %2; here it may be at most %3 either side of 0")
                                    .arg(QLatin1String(argument), QString::number(value, 'g', 15),
                                         QString::number(limit, 'g', 15)));
    }
};

} // namespace QVBexorView
