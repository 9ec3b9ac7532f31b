// VTools::DateInfo: calendar helpers: translated names of week days, months
// and zodiac signs, a person's age, and the day and phase of the moon.
//
// Today comes from VTools::Clock. Names pass through the translation context
// "QObject".
#pragma once

#include <QDate>
#include <QString>

namespace VTools {

class DateInfo
{
public:
    // 0 is Monday, 6 Sunday; anything else gives "Unknown", untranslated.
    static QString weekName(int d);
    // 1 is January, 12 December; anything else gives "Unknown", untranslated.
    static QString monthName(int m);
    // Whole years from `birth` to today.
    static int ageInYears(const QDate &birth);
    // The (untranslated) sign of the date's month and day, taken in the
    // current year; empty when that day does not exist this year (29 February
    // in a common year).
    static QString zodiacName(const QDate &date);
    // The translated description of a sign name ("Leo" gives "The Lion");
    // names are compared exactly, and any other text gives a null string.
    static QString translatedZodiacName(const QString &name);
    // The day of the lunar cycle, 0 (new moon) to 29.
    static int moonDay(const QDate &date);
    // 0 new, 1 waxing crescent, 2 first quarter, 3 waxing gibbous, 4 full,
    // 5 waning gibbous, 7 last quarter, 6 waning crescent.
    static int moonPhase(const QDate &date);
};

} // namespace VTools
