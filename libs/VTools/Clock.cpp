#include "VTools/Clock.h"

#include <atomic>
#include <limits>

namespace VTools {

namespace {
constexpr qint64 kNotFixed = std::numeric_limits<qint64>::min();
std::atomic<qint64> fixedMSecs{kNotFixed};
} // namespace

QDateTime Clock::now()
{
    const qint64 msecs = fixedMSecs.load();
    return msecs == kNotFixed ? QDateTime::currentDateTime()
                              : QDateTime::fromMSecsSinceEpoch(msecs);
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setFixed(const QDateTime &moment)
{
    fixedMSecs = moment.isValid() ? moment.toMSecsSinceEpoch() : kNotFixed;
}

bool Clock::isFixed()
{
    return fixedMSecs.load() != kNotFixed;
}

} // namespace VTools
