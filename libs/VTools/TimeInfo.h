// VTools::TimeInfo: a duration shown as a clock time.
//
// Hours, minutes and seconds by integer division; the milliseconds are
// dropped. A duration of 24 hours or more (or a negative one) gives an hour
// outside the clock and therefore an invalid QTime.
#pragma once

#include <QTime>

namespace VTools {

class TimeInfo
{
public:
    static QTime msecsToTime(qint64 ms);
    static QTime usecsToTime(qint64 us);
};

} // namespace VTools
