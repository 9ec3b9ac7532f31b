// VTools::Clock: the one place the program asks for the current date and time.
//
// Everything that depends on today (which bars can exist yet, the bar of the
// current day, reminders) reads it here, so that tests can pin the clock to a
// chosen moment. Safe to call from any thread.
#pragma once

#include <QDate>
#include <QDateTime>

namespace VTools {

class Clock
{
public:
    // The current local date and time, or the pinned moment.
    static QDateTime now();
    static QDate today();

    // Pins the clock to `moment`; a null date and time unpins it.
    static void setFixed(const QDateTime &moment);
    static bool isFixed();
};

} // namespace VTools
