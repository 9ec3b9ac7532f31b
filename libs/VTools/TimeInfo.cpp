#include "VTools/TimeInfo.h"

namespace VTools {

namespace {
QTime clockTime(qint64 hours, qint64 minutes, qint64 seconds)
{
    // QTime keeps int fields; an hour beyond int is as invalid as 24.
    if (hours < 0 || hours > 24)
        hours = 24;
    return QTime(int(hours), int(minutes), int(seconds));
}
} // namespace

QTime TimeInfo::msecsToTime(qint64 ms)
{
    return clockTime(ms / 3600000, ms % 3600000 / 60000, ms % 60000 / 1000);
}

QTime TimeInfo::usecsToTime(qint64 us)
{
    return clockTime(us / 3600000000LL, us % 3600000000LL / 60000000, us % 60000000 / 1000000);
}

} // namespace VTools
