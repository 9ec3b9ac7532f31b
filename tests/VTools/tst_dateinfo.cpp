// Calendar names, age, zodiac signs, the moon, durations as clock times and
// the two ways of waiting.

#include "support/TestMain.h"

#include "VTools/DateInfo.h"
#include "VTools/Delay.h"
#include "VTools/TimeInfo.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QTranslator>

using VTools::DateInfo;
using VTools::TimeInfo;

namespace {

// Marks every text with the context it was asked for, so a test sees both
// that a text is translated and under which context.
class MarkingTranslator : public QTranslator
{
public:
    // Answers every lookup with "[context] source", ignoring the disambiguation and the count.
    QString translate(const char *context, const char *sourceText, const char * = nullptr,
                      int = -1) const override
    {
        return QString("[%1] %2").arg(QLatin1String(context), QLatin1String(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class TestDateInfo : public QObject
{
    Q_OBJECT

private slots:
    void namesAreTranslatedInTheQObjectContext()
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        // Day 0 is Monday and day 6 is Sunday, each looked up under the QObject context.
        QCOMPARE(DateInfo::weekName(0), QString("[QObject] Monday"));
        QCOMPARE(DateInfo::weekName(6), QString("[QObject] Sunday"));
        // Out-of-range days and months give "Unknown" without a context mark, so that text does
        // not go through the translator.
        QCOMPARE(DateInfo::weekName(7), QString("Unknown"));
        QCOMPARE(DateInfo::weekName(-1), QString("Unknown"));
        QCOMPARE(DateInfo::monthName(1), QString("[QObject] January"));
        QCOMPARE(DateInfo::monthName(12), QString("[QObject] December"));
        QCOMPARE(DateInfo::monthName(0), QString("Unknown"));
        QCOMPARE(DateInfo::monthName(13), QString("Unknown"));
        QCOMPARE(DateInfo::monthName(-3), QString("Unknown"));
        // Sign keys map to longer descriptive names; the key "Capricom" is used as it stands.
        QCOMPARE(DateInfo::translatedZodiacName("Leo"), QString("[QObject] The Lion"));
        QCOMPARE(DateInfo::translatedZodiacName("Capricom"), QString("[QObject] The Sea-Goat"));
        // Lookup matches the key exactly: lower case or an empty key gives a null string.
        QVERIFY(DateInfo::translatedZodiacName("leo").isNull());
        QVERIFY(DateInfo::translatedZodiacName("").isNull());
        QCoreApplication::removeTranslator(&translator);
        // Once the translator is removed, texts come back in their source form.
        QCOMPARE(DateInfo::weekName(2), QString("Wednesday"));
        QCOMPARE(DateInfo::translatedZodiacName("Aquarius"), QString("The Water-Bearer"));
    }

    void ageCountsFromTheBirthday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("age");
        // The birth date is 15 June 2000, so the age rises on 15 June and not at the start of June
        // or July.
        QTest::newRow("day before") << QDate(2010, 6, 14) << 9;
        QTest::newRow("birthday") << QDate(2010, 6, 15) << 10;
        QTest::newRow("month before") << QDate(2010, 5, 30) << 9;
        QTest::newRow("month after") << QDate(2010, 7, 1) << 10;
    }

    void ageCountsFromTheBirthday()
    {
        QFETCH(QDate, today);
        QFETCH(int, age);
        // ageInYears takes today from the program clock, so pinning the clock fixes the result for
        // each row.
        TestSupport::FixedClock clock(QDateTime(today, QTime(12, 0)));
        QCOMPARE(DateInfo::ageInYears(QDate(2000, 6, 15)), age);
    }

    void zodiacBoundaries_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("currentYear");
        QTest::addColumn<QString>("sign");

        // Each pair of rows ends one sign and starts the next, so both sides of every boundary are
        // checked, with year ends at both ends of the table.
        const struct
        {
            int month;
            int day;
            const char *sign;
        } boundaries[] = {
            {1, 1, "Capricom"},    {1, 20, "Capricom"},   {1, 23, "Capricom"},
            {1, 24, "Aquarius"},   {2, 19, "Aquarius"},   {2, 20, "Pisces"},
            {3, 20, "Pisces"},     {3, 21, "Aries"},      {4, 20, "Aries"},
            {4, 21, "Taurus"},     {5, 21, "Taurus"},     {5, 22, "Gemini"},
            {6, 21, "Gemini"},     {6, 22, "Cancer"},     {7, 22, "Cancer"},
            {7, 23, "Leo"},        {8, 23, "Leo"},        {8, 24, "Virgo"},
            {9, 23, "Virgo"},      {9, 24, "Libra"},      {10, 23, "Libra"},
            {10, 24, "Scorpio"},   {11, 22, "Scorpio"},   {11, 23, "Sagittarius"},
            {12, 21, "Sagittarius"}, {12, 22, "Capricom"}, {12, 31, "Capricom"},
        };
        for (const auto &b : boundaries)
            QTest::addRow("%02d-%02d", b.month, b.day) << QDate(2021, b.month, b.day) << 2021
                                                       << QString(b.sign);
        // Only the pinned current year differs between these two rows: with 2024 a 29 February
        // birth date gives Pisces, with 2023 an empty name.
        QTest::newRow("29 Feb in a leap year") << QDate(2020, 2, 29) << 2024 << "Pisces";
        QTest::newRow("29 Feb in a common year") << QDate(2020, 2, 29) << 2023 << "";
    }

    void zodiacBoundaries()
    {
        QFETCH(QDate, date);
        QFETCH(int, currentYear);
        QFETCH(QString, sign);
        // Only the year of the pinned clock matters to zodiacName, as the 29 February rows show.
        TestSupport::FixedClock clock(QDateTime(QDate(currentYear, 5, 5), QTime(8, 0)));
        const QString name = DateInfo::zodiacName(date);
        QCOMPARE(name, sign);
        // The empty result for 29 February must be empty but not null.
        QVERIFY(!name.isNull());
    }

    // Real new moons (6 Jan 2000, 11 Jan 2024) and full moons (21 Jan 2000,
    // 25 Jan 2024).
    void moonDayAndPhase_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("phase");
        QTest::newRow("new moon 2000-01-06") << QDate(2000, 1, 6) << 0 << 0;
        QTest::newRow("new moon 2024-01-11") << QDate(2024, 1, 11) << 0 << 0;
        // Full moons fall on day 15 or 14 of the cycle, and the phase differs with the day: 5 for
        // day 15, 4 for day 14.
        QTest::newRow("full moon 2000-01-21") << QDate(2000, 1, 21) << 15 << 5;
        QTest::newRow("full moon 2024-01-25") << QDate(2024, 1, 25) << 14 << 4;
        // Day 29, the last of the cycle, already gives phase 0, the same as the new moon.
        QTest::newRow("day before new moon 2024-01-10") << QDate(2024, 1, 10) << 29 << 0;
        QTest::newRow("a week after 2024-01-18") << QDate(2024, 1, 18) << 7 << 2;
        QTest::newRow("three weeks after 2024-02-01") << QDate(2024, 2, 1) << 21 << 7;
        QTest::newRow("2024-02-02") << QDate(2024, 2, 2) << 22 << 6;
    }

    void moonDayAndPhase()
    {
        QFETCH(QDate, date);
        QFETCH(int, day);
        QFETCH(int, phase);
        QCOMPARE(DateInfo::moonDay(date), day);
        QCOMPARE(DateInfo::moonPhase(date), phase);
    }

    // Across many years the moon day steps by one a day and wraps to 0 after
    // 28 or 29.
    void moonDayStepsThroughTheCycle()
    {
        // Walks forty years a day at a step: each day is the previous one plus one, or 0 after day
        // 28 or 29. A failure names the date.
        int previous = DateInfo::moonDay(QDate(1990, 1, 1));
        for (QDate date(1990, 1, 2); date < QDate(2030, 1, 1); date = date.addDays(1)) {
            const int day = DateInfo::moonDay(date);
            QVERIFY2(day == previous + 1 || (day == 0 && previous >= 28),
                     qPrintable(date.toString(Qt::ISODate)));
            previous = day;
        }
    }

    void durationsAsClockTimes_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QTime>("expected");
        // 3723000 ms is 3600 s + 120 s + 3 s, that is 01:02:03.
        QTest::newRow("msecs 3723000") << TimeInfo::msecsToTime(3723000) << QTime(1, 2, 3);
        // The 999 ms remainder is dropped, not rounded up.
        QTest::newRow("msecs drop the milliseconds") << TimeInfo::msecsToTime(3723999) << QTime(1, 2, 3);
        QTest::newRow("usecs 3723000000") << TimeInfo::usecsToTime(3723000000LL) << QTime(1, 2, 3);
        // 86399999999 us is 23:59:59 plus 999999 us, which are dropped.
        QTest::newRow("usecs just under a day") << TimeInfo::usecsToTime(86399999999LL)
                                                << QTime(23, 59, 59);
        // A whole day or more, a huge value or a negative one gives an invalid QTime.
        QTest::newRow("msecs of a day") << TimeInfo::msecsToTime(86400000) << QTime();
        QTest::newRow("msecs far beyond int hours") << TimeInfo::msecsToTime(Q_INT64_C(1) << 62)
                                                    << QTime();
        QTest::newRow("negative msecs") << TimeInfo::msecsToTime(-5000) << QTime();
    }

    void durationsAsClockTimes()
    {
        QFETCH(QTime, time);
        QFETCH(QTime, expected);
        // Validity is compared first, because invalid times are only checked for being invalid.
        QCOMPARE(time.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(time, expected);
    }

    void delayObjectWaitsWhileTimersRun()
    {
        int ticks = 0;
        QTimer ticker;
        // A 10 ms PreciseTimer that can only fire while events are processed, so its count shows
        // that the wait runs the event loop.
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(10);

        VTools::Delay delay;
        QElapsedTimer clock;
        clock.start();
        // The wait must last at least the full 100 ms.
        delay.wait(100);
        QVERIFY2(clock.elapsed() >= 100, qPrintable(QString::number(clock.elapsed())));
        // The ticker falls due long before the wait ends, so it has fired at
        // least once whatever the load; how often depends on the machine.
        QVERIFY2(ticks >= 1, qPrintable(QString::number(ticks)));

        // The same object waits again; a negative time returns at once.
        const int before = ticks;
        clock.restart();
        delay.wait(30);
        QVERIFY(clock.elapsed() >= 30);
        // The second wait on the same object still lets the timer fire.
        QVERIFY(ticks > before);
        // A negative time only has to return; nothing else is checked.
        delay.wait(-5);
    }

    void delayFunctionWaitsAndDeliversPendingEvents()
    {
        bool delivered = false;
        // A queued call runs only when events are processed, so delay(0) must deliver it before
        // returning.
        QMetaObject::invokeMethod(this, [&delivered] { delivered = true; }, Qt::QueuedConnection);
        VTools::delay(0);
        QVERIFY(delivered);

        QElapsedTimer clock;
        clock.start();
        // delay(50) must last at least 50 ms.
        VTools::delay(50);
        QVERIFY(clock.elapsed() >= 50);
    }
};

ORVANTA_TEST_MAIN(TestDateInfo)
#include "tst_dateinfo.moc"
