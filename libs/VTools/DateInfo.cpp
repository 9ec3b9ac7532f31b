/*
 * Answers calendar questions from tables and arithmetic: names come from tables of untranslated
 * texts translated at each call, the zodiac sign from day ranges placed in the current year, and
 * the moon's day from a day count reduced by the synodic month, which moonPhase() maps to a phase
 * number. Age and zodiac read today from Clock.
 */
#include "VTools/DateInfo.h"

#include "VTools/Clock.h"

#include <QCoreApplication>

#include <cmath>

namespace VTools {

namespace {

// QT_TRANSLATE_NOOP only marks the texts for the translation tools; translated() looks them up
// when a name is asked for.
const char *const weekNames[] = {
    QT_TRANSLATE_NOOP("QObject", "Monday"),   QT_TRANSLATE_NOOP("QObject", "Tuesday"),
    QT_TRANSLATE_NOOP("QObject", "Wednesday"), QT_TRANSLATE_NOOP("QObject", "Thursday"),
    QT_TRANSLATE_NOOP("QObject", "Friday"),   QT_TRANSLATE_NOOP("QObject", "Saturday"),
    QT_TRANSLATE_NOOP("QObject", "Sunday"),
};

const char *const monthNames[] = {
    QT_TRANSLATE_NOOP("QObject", "January"),   QT_TRANSLATE_NOOP("QObject", "February"),
    QT_TRANSLATE_NOOP("QObject", "March"),     QT_TRANSLATE_NOOP("QObject", "April"),
    QT_TRANSLATE_NOOP("QObject", "May"),       QT_TRANSLATE_NOOP("QObject", "June"),
    QT_TRANSLATE_NOOP("QObject", "July"),      QT_TRANSLATE_NOOP("QObject", "August"),
    QT_TRANSLATE_NOOP("QObject", "September"), QT_TRANSLATE_NOOP("QObject", "October"),
    QT_TRANSLATE_NOOP("QObject", "November"),  QT_TRANSLATE_NOOP("QObject", "December"),
};

// A closed span of month and day, with the sign's untranslated name and a translatable
// description.
struct ZodiacRange
{
    int fromMonth;
    int fromDay;
    int toMonth;
    int toDay;
    const char *name;
    const char *description;
};

// Both ends included; the first range that holds the date wins. "Capricom"
// is the sign's name as the program has always spelled it.
const ZodiacRange zodiacRanges[] = {
    {3, 21, 4, 20, "Aries", QT_TRANSLATE_NOOP("QObject", "The Ram")},
    {4, 21, 5, 21, "Taurus", QT_TRANSLATE_NOOP("QObject", "The Bull")},
    {5, 22, 6, 21, "Gemini", QT_TRANSLATE_NOOP("QObject", "The Twins")},
    {6, 22, 7, 22, "Cancer", QT_TRANSLATE_NOOP("QObject", "The Crab")},
    {7, 23, 8, 23, "Leo", QT_TRANSLATE_NOOP("QObject", "The Lion")},
    {8, 24, 9, 23, "Virgo", QT_TRANSLATE_NOOP("QObject", "The Maiden")},
    {9, 24, 10, 23, "Libra", QT_TRANSLATE_NOOP("QObject", "The Scales")},
    {10, 24, 11, 22, "Scorpio", QT_TRANSLATE_NOOP("QObject", "The Scorpion")},
    {11, 23, 12, 21, "Sagittarius", QT_TRANSLATE_NOOP("QObject", "The Archer")},
    {12, 22, 12, 31, "Capricom", QT_TRANSLATE_NOOP("QObject", "The Sea-Goat")},
    {1, 1, 1, 23, "Capricom", QT_TRANSLATE_NOOP("QObject", "The Sea-Goat")},
    {1, 24, 2, 19, "Aquarius", QT_TRANSLATE_NOOP("QObject", "The Water-Bearer")},
    {2, 20, 3, 20, "Pisces", QT_TRANSLATE_NOOP("QObject", "The Fishes")},
};

// Looks the text up at call time, so a translator installed later takes effect on the next call.
QString translated(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

QString DateInfo::weekName(int d)
{
    if (d < 0 || d > 6)
        return QStringLiteral("Unknown");
    return translated(weekNames[d]);
}

QString DateInfo::monthName(int m)
{
    if (m < 1 || m > 12)
        return QStringLiteral("Unknown");
    return translated(monthNames[m - 1]);
}

int DateInfo::ageInYears(const QDate &birth)
{
    const QDate today = Clock::today();
    // Example: years differ by 24, birthday 10 May, today 9 May: same month, earlier day, so the
    // age is 23.
    int age = today.year() - birth.year();
    if (today.month() < birth.month()
        || (today.month() == birth.month() && today.day() < birth.day()))
        --age;
    return age;
}

QString DateInfo::zodiacName(const QDate &date)
{
    const int year = Clock::today().year();
    // The year comes from today only, so 29 February is valid in leap years; the date's own year
    // is ignored.
    const QDate day(year, date.month(), date.day());
    // An empty but non-null string, unlike translatedZodiacName()'s answer for an unknown name.
    if (!day.isValid())
        return QString("");
    // Capricorn has two ranges because its span crosses the year's end. Example: 23 August lies in
    // Leo's range and matches before Virgo is tried.
    for (const ZodiacRange &range : zodiacRanges) {
        if (day >= QDate(year, range.fromMonth, range.fromDay)
            && day <= QDate(year, range.toMonth, range.toDay))
            return QString::fromLatin1(range.name);
    }
    return QString("");
}

QString DateInfo::translatedZodiacName(const QString &name)
{
    for (const ZodiacRange &range : zodiacRanges) {
        if (name == QLatin1String(range.name))
            return translated(range.description);
    }
    return QString();
}

// A day count X, 0 on 2 January 1965, reduced modulo the synodic month of
// 29.530588 days. The arithmetic is single precision, with 0.001 added before
// each floor so that whole quotients do not fall just short; the final
// reduction is done in double precision.
int DateInfo::moonDay(const QDate &date)
{
    const float eps = 0.001f;
    const float y = float(date.year());
    const float m = float(date.month());
    const float d = float(date.day());
    // a is 1 for January and February (13/12 and 12/12 floor to 1) and 0 from March on (11/12 and
    // less).
    const float a = std::floor((14 - m) / 12 + eps);
    const float t1 = std::floor((m - 2 + 12 * a) * 367 / 12 + eps);
    const float t2 = std::floor((4900 + y - a) * 3 / 400 + eps);
    const float t3 = std::floor((y + 4800 - a) * 1461 * 0.25f + eps);
    const float x = d - 2447095 + t3 + t1 - t2 - 23743;
    const float synodic = 29.530588f;
    // Floor rather than truncation keeps the remainder non-negative when x is negative, for dates
    // before the reference day.
    const float cycles = std::floor(x / synodic);
    return int(std::floor(double(x) - double(synodic) * double(cycles)));
}

int DateInfo::moonPhase(const QDate &date)
{
    const int day = moonDay(date);
    // Example: day 14 gives 4, full; day 21 gives 7 while days 22 to 27 fall to the final 6.
    if (day == 0 || day >= 28)
        return 0;
    if (day <= 6)
        return 1;
    if (day == 7)
        return 2;
    if (day <= 13)
        return 3;
    if (day == 14)
        return 4;
    if (day <= 20)
        return 5;
    if (day == 21)
        return 7;
    return 6;
}

} // namespace VTools
