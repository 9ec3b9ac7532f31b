#include "VTools/Clock.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace VTools {

namespace {
constexpr qint64 kNotFixed = std::numeric_limits<qint64>::min();
std::atomic<qint64> fixedMSecs{kNotFixed};
// The local date of the pinned moment, worked out once when it is pinned.
std::atomic<qint64> fixedJulianDay{0};
} // namespace

QDateTime Clock::now()
{
    const qint64 msecs = fixedMSecs.load();
    return msecs == kNotFixed ? QDateTime::currentDateTime()
                              : QDateTime::fromMSecsSinceEpoch(msecs);
}

QDate Clock::today()
{
    if (fixedMSecs.load() != kNotFixed)
        return QDate::fromJulianDay(fixedJulianDay.load());

    // Working out the local date goes through the C library's time-zone
    // code, which rereads the zone file when TZ is unset: several
    // microseconds, paid once per symbol by a bulk update. The date only
    // changes at local midnight, so each thread keeps the span of its last
    // answer and looks again when the clock leaves it, or after an hour in
    // case the system's time zone was changed.
    struct Day
    {
        QDate date;
        qint64 start = 1;
        qint64 end = 0;
    };
    thread_local Day day;
    const qint64 nowMSecs = QDateTime::currentMSecsSinceEpoch();
    if (nowMSecs < day.start || nowMSecs >= day.end) {
        day.date = QDateTime::fromMSecsSinceEpoch(nowMSecs).date();
        day.start = nowMSecs;
        day.end = std::min(QDateTime(day.date.addDays(1), QTime(0, 0)).toMSecsSinceEpoch(),
                           nowMSecs + 3600 * 1000);
    }
    return day.date;
}

void Clock::setFixed(const QDateTime &moment)
{
    if (moment.isValid())
        fixedJulianDay = moment.toLocalTime().date().toJulianDay();
    fixedMSecs = moment.isValid() ? moment.toMSecsSinceEpoch() : kNotFixed;
}

bool Clock::isFixed()
{
    return fixedMSecs.load() != kNotFixed;
}

} // namespace VTools
