// Time frames: week, month, quarter and year bars from day bars, switching
// frames on a reader, reloads in a coarse frame, and the live merge of
// today's quote.

#include "support/LateService.h"
#include "support/TestMain.h"

#include "data/Informator.h"
#include "data/Reader.h"
#include "data/TimeFrames.h"

#include <QScopeGuard>
#include <QTimer>

using QVBexorData::Quote;
using QVBexorData::Quotes;
using QVBexorData::Reader;
namespace TimeFrames = QVBexorData::TimeFrames;

Q_DECLARE_METATYPE(Quote)
Q_DECLARE_METATYPE(Quotes)
Q_DECLARE_METATYPE(Reader::TimeFrameMode)

namespace {

Quote bar(const char *iso, float o, float h, float l, float c, qint64 v)
{
    return Quote(QDateTime(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate), QTime(0, 0)),
                 o, h, l, c, v);
}

QByteArray describe(const Quotes &quotes)
{
    QByteArray text;
    for (const Quote &q : quotes)
        text += q.toString().toLatin1() + (q.datetime().time().isNull() ? "" : " at ")
                + q.datetime().time().toString().toLatin1() + "; ";
    return text;
}

bool same(const Quotes &a, const Quotes &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (a.at(i).datetime() != b.at(i).datetime() || a.at(i).open() != b.at(i).open()
            || a.at(i).high() != b.at(i).high() || a.at(i).low() != b.at(i).low()
            || a.at(i).close() != b.at(i).close() || a.at(i).volume() != b.at(i).volume())
            return false;
    return true;
}

Quotes barsOf(const Reader &reader)
{
    Quotes quotes;
    for (int i = 0; i < reader.numberOfQuotes(); ++i)
        quotes << reader.quote(i);
    return quotes;
}

// Mon 2013-12-30, Tue 2013-12-31, Thu 2014-01-02 and Fri 2014-01-03 are ISO
// week 1 of 2014; Mon 2014-01-06 begins week 2.
Quotes turnOfTheYear()
{
    return Quotes{bar("2013-12-30", 10, 12, 9, 11, 100), bar("2013-12-31", 11, 15, 10, 14, 200),
                  bar("2014-01-02", 14, 14.5f, 8, 9, 300), bar("2014-01-03", 9, 10, 8.5f, 9.5f, 400),
                  bar("2014-01-06", 9.5f, 11, 9, 10.5f, 500)};
}

void store(const QString &symbol, const Quotes &quotes)
{
    const QString folder = QVBexorData::Informator::storagePath();
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(quotes.exportToFile(folder + symbol + ".csv"));
}


// Days of 2017, each volume a power of ten, so that a day counted twice or
// left out shows in any sum of them. Fri 2017-06-30 is in quarter 2 and Fri
// 2017-09-29 in quarter 3; Mon 2017-10-02 opens quarter 4; Thu 2017-11-30 and
// Fri 2017-12-01 share ISO week 48; Tue 2017-12-26 to Thu 2017-12-28 are in
// week 52, which runs to Sun 2017-12-31 (Mon 2017-12-25 was a holiday).
Quotes daysOf2017()
{
    return Quotes{bar("2017-06-30", 20, 22, 19, 21, 1),
                  bar("2017-09-29", 21, 24, 20, 23, 10),
                  bar("2017-10-02", 23, 25, 22, 24, 100),
                  bar("2017-11-30", 24, 26, 21, 25, 1000),
                  bar("2017-12-01", 25, 27, 24, 26, 10000),
                  bar("2017-12-26", 26, 28, 25, 27, 100000),
                  bar("2017-12-27", 27, 29, 26, 28, 1000000),
                  bar("2017-12-28", 28, 30, 27, 29, 10000000)};
}

// A live quote: a time of day, as the quotes service gives it.
Quote live(const char *iso, float o, float h, float l, float c, qint64 v)
{
    return Quote(QDateTime(QDate::fromString(QString::fromLatin1(iso), Qt::ISODate), QTime(15, 30)),
                 o, h, l, c, v);
}

// The calendar period of `date`, read straight off the calendar.
QString calendarPeriod(const QDate &date, Reader::TimeFrameMode mode)
{
    int weekYear = 0;
    const int week = date.weekNumber(&weekYear);
    switch (mode) {
    case Reader::Week:
        return QStringLiteral("%1-W%2").arg(weekYear).arg(week);
    case Reader::Month:
        return QStringLiteral("%1-%2").arg(date.year()).arg(date.month());
    case Reader::Quarter:
        return QStringLiteral("%1-Q%2").arg(date.year()).arg((date.month() + 2) / 3);
    case Reader::Year:
        return QString::number(date.year());
    case Reader::Day:
        break;
    }
    return date.toString(Qt::ISODate);
}

// The newest bar of `mode` once `quotes` came in live after the stored
// `days`, worked out from the calendar rather than by merging. A quote
// dated before the newest day known when it came (a service behind the
// store) is no news and counts for nothing. Its volume sums the days of the
// newest period, each day's volume the last quote's of that day where one
// came, else the stored one. The open is the oldest stored day's of the
// period (the first quote's when none is stored), high and low take in
// every stored day and every quote, and date and close are the newest
// day's, a quote of that day standing in for its stored bar.
Quote newestBar(const Quotes &days, const Quotes &allQuotes, Reader::TimeFrameMode mode)
{
    QDate latest;
    for (const Quote &q : days)
        latest = std::max(latest, q.datetime().date());
    Quotes quotes;
    for (const Quote &q : allQuotes) {
        if (q.datetime().date() < latest)
            continue;
        quotes << q;
        latest = q.datetime().date();
    }
    const QString period = calendarPeriod(latest, mode);
    auto inPeriod = [&](const Quotes &bars) {
        Quotes result;
        for (const Quote &q : bars)
            if (calendarPeriod(q.datetime().date(), mode) == period)
                result << q;
        return result;
    };
    const Quotes stored = inPeriod(days);
    const Quotes arrived = inPeriod(quotes);

    QMap<QDate, qint64> volumes;
    Quote newest;
    float high = 0;
    float low = 1e9f;
    for (const Quotes *bars : {&stored, &arrived}) {
        for (const Quote &q : *bars) {
            volumes[q.datetime().date()] = q.volume();
            if (q.datetime().date() == latest)
                newest = q;
            high = std::max(high, q.high());
            low = std::min(low, q.low());
        }
    }
    qint64 volume = 0;
    for (const qint64 v : qAsConst(volumes))
        volume += v;
    const float open = stored.isEmpty() ? arrived.first().open() : stored.first().open();
    return Quote(newest.datetime(), open, high, low, newest.close(), volume);
}

// The bars of `days` in `mode`: one for each calendar period of the days,
// as the calendar groups them.
Quotes calendarBars(const Quotes &days, Reader::TimeFrameMode mode)
{
    Quotes bars;
    for (const Quote &day : days) {
        if (bars.isEmpty()
            || calendarPeriod(bars.last().datetime().date(), mode) != calendarPeriod(day.datetime().date(), mode)) {
            bars << day;
            continue;
        }
        Quote &run = bars.last();
        run.setDateTime(day.datetime());
        run.setHigh(std::max(run.high(), day.high()));
        run.setLow(std::min(run.low(), day.low()));
        run.setClose(day.close());
        run.setVolume(run.volume() + day.volume());
    }
    return bars;
}

// The frames that sum days into coarser bars, as the tables name them.
struct CoarseFrame
{
    const char *name;
    Reader::TimeFrameMode mode;
};
const CoarseFrame coarseFrames[] = {
    {"week", Reader::Week}, {"month", Reader::Month}, {"quarter", Reader::Quarter}, {"year", Reader::Year}};

} // namespace

class TestTimeFrames : public QObject
{
    Q_OBJECT

private slots:
    // These tests read stored files only: the marker file keeps the update
    // road of a fetch off the network.
    void initTestCase()
    {
        QVERIFY(TestSupport::writeFile(QDir::current().filePath("noyahoo"), QByteArray()));
    }

    void cleanup()
    {
        Quote::setCheckQuality(Quote::CheckPrices);
        QDir(QVBexorData::Informator::storagePath()).removeRecursively();
    }

    // Every day of the fixture, each a bar; the week bars must group exactly
    // the days that the independent calendar puts into one ISO week.
    void isoWeeksMatchTheCalendar()
    {
        const QByteArray fixture =
            TestSupport::readFile(TestSupport::sourcePath("tests/data/fixtures/iso-weeks.txt"));
        QVERIFY(!fixture.isEmpty());
        Quotes days;
        QStringList weeks;
        for (const QByteArray &line : fixture.split('\n')) {
            if (line.isEmpty() || line.startsWith('#'))
                continue;
            const QList<QByteArray> parts = line.split(' ');
            QCOMPARE(parts.size(), 2);
            const QDate date = QDate::fromString(QString::fromLatin1(parts.at(0)), Qt::ISODate);
            const QString week = QString::fromLatin1(parts.at(1));
            QCOMPARE(TimeFrames::period(date, Reader::Week),
                     qint64(week.left(4).toInt()) * 100 + week.mid(5).toInt());
            days << Quote(QDateTime(date, QTime(0, 0)), 100 + days.size(), 200 + days.size(),
                          50 - days.size() * 0.1f, 150 + days.size(), 1 + days.size());
            weeks << week;
        }

        Quotes expected;
        for (int i = 0; i < days.size(); ++i) {
            if (i > 0 && weeks.at(i) == weeks.at(i - 1)) {
                Quote &run = expected.last();
                run.setDateTime(days.at(i).datetime());
                run.setHigh(days.at(i).high());
                run.setLow(days.at(i).low());
                run.setClose(days.at(i).close());
                run.setVolume(run.volume() + days.at(i).volume());
            } else {
                expected << days.at(i);
            }
        }
        const Quotes result = TimeFrames::aggregate(days, Reader::Week);
        QVERIFY2(same(result, expected), describe(result));
        QVERIFY(expected.size() > 20);
    }

    void aggregate_data()
    {
        QTest::addColumn<Reader::TimeFrameMode>("mode");
        QTest::addColumn<Quotes>("days");
        QTest::addColumn<Quotes>("bars");

        const Quotes days = turnOfTheYear();
        const Quote lastOf2013 = bar("2013-12-31", 10, 15, 9, 14, 300);
        const Quote firstOf2014 = bar("2014-01-06", 14, 14.5f, 8, 10.5f, 1200);
        QTest::newRow("week across the new year")
            << Reader::Week << days
            << Quotes{bar("2014-01-03", 10, 15, 8, 9.5f, 1000), days.last()};
        QTest::newRow("month") << Reader::Month << days << Quotes{lastOf2013, firstOf2014};
        QTest::newRow("quarter") << Reader::Quarter << days << Quotes{lastOf2013, firstOf2014};
        QTest::newRow("year") << Reader::Year << days << Quotes{lastOf2013, firstOf2014};
        QTest::newRow("empty") << Reader::Month << Quotes() << Quotes();
        QTest::newRow("one bar") << Reader::Year << Quotes{days.first()} << Quotes{days.first()};
        // Quarter 2 and quarter 3 of one year, then quarter 3 of the next.
        QTest::newRow("quarters")
            << Reader::Quarter
            << Quotes{bar("2012-06-29", 1, 2, 1, 2, 1), bar("2012-07-02", 2, 3, 2, 3, 2),
                      bar("2012-09-28", 3, 4, 3, 4, 3), bar("2013-08-01", 4, 5, 4, 5, 4)}
            << Quotes{bar("2012-06-29", 1, 2, 1, 2, 1), bar("2012-09-28", 2, 4, 2, 4, 5),
                      bar("2013-08-01", 4, 5, 4, 5, 4)};

        // A gap of a whole year in the data must not glue two periods
        // of the same number together.
        const Quotes yearApart{bar("2012-03-05", 1, 2, 1, 2, 1), bar("2013-03-04", 2, 3, 2, 3, 2)};
        QTest::newRow("week 10 of two years") << Reader::Week << yearApart << yearApart;
        QTest::newRow("March of two years") << Reader::Month << yearApart << yearApart;
        QTest::newRow("quarter 1 of two years") << Reader::Quarter << yearApart << yearApart;
    }

    void aggregate()
    {
        QFETCH(Reader::TimeFrameMode, mode);
        QFETCH(Quotes, days);
        QFETCH(Quotes, bars);
        const Quotes result = TimeFrames::aggregate(days, mode);
        QVERIFY2(same(result, bars), describe(result));

        // The same through a reader in the day frame, which converts the
        // bars it holds.
        Reader reader;
        for (const Quote &day : days)
            reader.appendQuote(day);
        QSignalSpy changed(&reader, &Reader::dataChanged);
        reader.setTimeFrameMode(mode);
        QCOMPARE(reader.timeFrameMode(), mode);
        QCOMPARE(changed.count(), 1);
        QVERIFY2(same(barsOf(reader), bars), describe(barsOf(reader)));
    }

    void quartalNumber()
    {
        const int expected[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(Reader::quartalNumber(QDate(2013, month, 15)), expected[month - 1]);
        QCOMPARE(Reader::quartalNumber(QDate()), 4);
    }

    // Every switch but the one out of the day frame starts again from the
    // stored day bars; weeks that straddle a month end show it.
    void switchingBackAndForth()
    {
        store("AAPL", turnOfTheYear());
        Reader reader;
        QVERIFY(reader.load("AAPL"));
        QSignalSpy changed(&reader, &Reader::dataChanged);
        QSignalSpy done(&reader, &Reader::done);

        reader.setTimeFrameMode(Reader::Week);
        QCOMPARE(reader.numberOfQuotes(), 2);
        reader.setTimeFrameMode(Reader::Week);
        QCOMPARE(changed.count(), 1);

        reader.setTimeFrameMode(Reader::Month);
        QVERIFY2(same(barsOf(reader), Quotes{bar("2013-12-31", 10, 15, 9, 14, 300),
                                             bar("2014-01-06", 14, 14.5f, 8, 10.5f, 1200)}),
                 describe(barsOf(reader)));
        reader.setTimeFrameMode(Reader::Day);
        QVERIFY(same(barsOf(reader), turnOfTheYear()));
        QCOMPARE(reader.timeFrameMode(), Reader::Day);

        // A live bar merged in the day frame is carried into the coarse frame.
        reader.mergeQuote(bar("2014-01-07", 10, 20, 10, 19, 50));
        reader.setTimeFrameMode(Reader::Year);
        QCOMPARE(reader.quote(1).high(), 20.0f);
        QCOMPARE(reader.quote(1).volume(), qint64(1250));

        // A value outside the frames changes nothing but still says so.
        const Quotes before = barsOf(reader);
        changed.clear();
        reader.setTimeFrameMode(Reader::TimeFrameMode(7));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reader.timeFrameMode(), Reader::Year);
        QVERIFY(same(barsOf(reader), before));
        // Each reload went through the updater and reported: week to month
        // and month to day.
        QCOMPARE(done.count(), 2);
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("AAPL"));
    }

    // Without a stored file to go back to, a switch works on the bars held:
    // the two week bars, both dated in 2014, make one year bar.
    void switchingWithoutStoredBars()
    {
        Reader reader;
        QVERIFY(reader.loadFromString(turnOfTheYear().toString()));
        reader.setTimeFrameMode(Reader::Week);
        reader.setTimeFrameMode(Reader::Year);
        QVERIFY2(same(barsOf(reader), Quotes{bar("2014-01-06", 10, 15, 8, 10.5f, 1500)}),
                 describe(barsOf(reader)));
        reader.setTimeFrameMode(Reader::Day);
        QCOMPARE(reader.numberOfQuotes(), 1);
        QCOMPARE(reader.timeFrameMode(), Reader::Day);
    }

    // Every road that reloads the stored series while a coarse frame is
    // shown leaves the bars in that frame, the newest summing its days, so a
    // live quote of the newest day then stands for that day alone. The store
    // has gained a day, Fri 2017-12-29, since the frame was set.
    void reloadKeepsTheFrame_data()
    {
        QTest::addColumn<Reader::TimeFrameMode>("mode");
        QTest::addColumn<QString>("road");
        for (const CoarseFrame &frame : coarseFrames)
            for (const char *road : {"update", "fetch", "other symbol and back", "updater's report"})
                QTest::addRow("%s: %s", frame.name, road) << frame.mode << QString::fromLatin1(road);
    }

    void reloadKeepsTheFrame()
    {
        QFETCH(Reader::TimeFrameMode, mode);
        QFETCH(QString, road);
        store("TSLA", daysOf2017());
        store("OTHER", Quotes{bar("2017-12-27", 1, 2, 1, 2, 3)});
        Reader reader;
        QVERIFY(reader.load("TSLA"));
        reader.setTimeFrameMode(mode);
        Quotes days = daysOf2017();
        days << bar("2017-12-29", 29, 31, 28, 30, 100000000);
        store("TSLA", days);
        QSignalSpy done(&reader, &Reader::done);

        if (road == QLatin1String("update")) {
            QVERIFY(reader.updateChartData("TSLA"));
        } else if (road == QLatin1String("fetch")) {
            QVERIFY(reader.fetchChartData("TSLA"));
        } else if (road == QLatin1String("other symbol and back")) {
            QVERIFY(reader.fetchChartData("OTHER"));
            QCOMPARE(reader.numberOfQuotes(), 1);
            QVERIFY(reader.fetchChartData("TSLA"));
        } else {
            reader.slotDone("TSLA");
        }
        QCOMPARE(done.count(), road == QLatin1String("other symbol and back") ? 2 : 1);
        QCOMPARE(done.last().at(0).toString(), QStringLiteral("TSLA"));
        QCOMPARE(reader.timeFrameMode(), mode);

        QVERIFY2(same(barsOf(reader), calendarBars(days, mode)), describe(barsOf(reader)));

        const Quotes quotes{live("2017-12-29", 30, 32, 29, 31, 300000000)};
        reader.mergeQuote(quotes.first());
        const Quote newest = reader.quote(reader.numberOfQuotes() - 1);
        const Quote wanted = newestBar(days, quotes, mode);
        QVERIFY2(same(Quotes{newest}, Quotes{wanted}),
                 describe(Quotes{newest}) + " instead of " + describe(Quotes{wanted}));
    }

    // A conversion out of a coarse frame reloads the stored days first,
    // which waits for the quotes service. A frame chosen during that wait
    // is the last word: when the wait ends the series is in that frame and
    // holds its bars, built from the stored days, and the conversion that
    // waited changes nothing more.
    void frameChosenDuringAConversionHolds_data()
    {
        QTest::addColumn<Reader::TimeFrameMode>("shown");
        QTest::addColumn<Reader::TimeFrameMode>("converting");
        QTest::addColumn<Reader::TimeFrameMode>("chosen");
        QTest::newRow("week shown, year waits, month chosen") << Reader::Week << Reader::Year << Reader::Month;
        QTest::newRow("month shown, year waits, week chosen") << Reader::Month << Reader::Year << Reader::Week;
        QTest::newRow("week shown, month waits, day chosen") << Reader::Week << Reader::Month << Reader::Day;
        QTest::newRow("month shown, days wait, day chosen") << Reader::Month << Reader::Day << Reader::Day;
        QTest::newRow("month shown, days wait, year chosen") << Reader::Month << Reader::Day << Reader::Year;
    }

    void frameChosenDuringAConversionHolds()
    {
        QFETCH(Reader::TimeFrameMode, shown);
        QFETCH(Reader::TimeFrameMode, converting);
        QFETCH(Reader::TimeFrameMode, chosen);
        store("TSLA", daysOf2017());
        // The reload asks the quotes service for the days after the stored
        // Thursday, and the service answers late (with nothing to add).
        const TestSupport::FixedClock clock(QDateTime(QDate(2018, 1, 3), QTime(12, 0)));
        QVERIFY(QFile::remove(QDir::current().filePath("noyahoo")));
        const auto marker = qScopeGuard(
            [] { TestSupport::writeFile(QDir::current().filePath("noyahoo"), QByteArray()); });
        TestSupport::LateService late(300);
        late.useAsService();

        Reader reader;
        QVERIFY(reader.load("TSLA"));
        reader.setTimeFrameMode(shown);
        QVERIFY2(same(barsOf(reader), calendarBars(daysOf2017(), shown)), describe(barsOf(reader)));
        bool duringWait = false;
        bool returned = false;
        QTimer::singleShot(100, &reader, [&] {
            duringWait = !returned;
            reader.setTimeFrameMode(chosen);
        });
        switch (converting) {
        case Reader::Day: reader.convertToDayFrameMode(); break;
        case Reader::Week: reader.convertToWeekFrameMode(); break;
        case Reader::Month: reader.convertToMonthFrameMode(); break;
        case Reader::Quarter: reader.convertToQuartalFrameMode(); break;
        case Reader::Year: reader.convertToYearFrameMode(); break;
        }
        returned = true;
        QVERIFY(duringWait);
        QCOMPARE(late.historyRequests(), 1);
        QCOMPARE(reader.timeFrameMode(), chosen);
        QVERIFY2(same(barsOf(reader), calendarBars(daysOf2017(), chosen)), describe(barsOf(reader)));
    }

    void mergeQuote_data()
    {
        QTest::addColumn<Reader::TimeFrameMode>("mode");
        QTest::addColumn<int>("quality");
        QTest::addColumn<Quotes>("bars");
        QTest::addColumn<Quotes>("quotes");
        QTest::addColumn<Quotes>("result");
        QTest::addColumn<int>("notices");

        const Quote newest = bar("2013-12-27", 10, 12, 9, 11, 1000);
        const Quote live(QDateTime(QDate(2013, 12, 30), QTime(15, 30)), 11, 13, 9.5f, 12.5f, 300);
        QTest::newRow("day: newer date appends")
            << Reader::Day << 0 << Quotes{newest} << Quotes{live} << Quotes{newest, live} << 1;
        const Quote sameDay(QDateTime(QDate(2013, 12, 27), QTime(15, 30)), 10.5f, 11, 10, 10.8f, 40);
        QTest::newRow("day: same date replaces the bar, open included")
            << Reader::Day << 0 << Quotes{newest} << Quotes{sameDay} << Quotes{sameDay} << 1;
        QTest::newRow("day: older date changes nothing, still signals")
            << Reader::Day << 0 << Quotes{newest} << Quotes{bar("2013-12-20", 1, 2, 1, 2, 3)}
            << Quotes{newest} << 1;
        QTest::newRow("invalid quote is ignored silently")
            << Reader::Day << 0 << Quotes{newest} << Quotes{Quote()} << Quotes{newest} << 0;
        QTest::newRow("volume 0 at quality 1 is ignored silently")
            << Reader::Day << 1 << Quotes{newest} << Quotes{bar("2013-12-30", 1, 2, 1, 2, 0)}
            << Quotes{newest} << 0;
        QTest::newRow("empty series takes the quote as its first bar")
            << Reader::Week << 0 << Quotes() << Quotes{live} << Quotes{live} << 1;

        // 2013-12-27 is week 52 of 2013; 2013-12-30 and 2013-12-31 are week 1 of 2014.
        const Quote secondLive(QDateTime(QDate(2013, 12, 31), QTime(16, 0)), 12, 14, 9, 13.5f, 700);
        QTest::newRow("week: the next ISO year's week 1 appends, then folds")
            << Reader::Week << 0 << Quotes{newest} << Quotes{live, secondLive}
            << Quotes{newest, Quote(secondLive.datetime(), 11, 14, 9, 13.5f, 1000)} << 2;

        const Quote december = bar("2013-12-31", 10, 12, 9, 11, 1000);
        QTest::newRow("month: January appends")
            << Reader::Month << 0 << Quotes{december} << Quotes{bar("2014-01-02", 1, 2, 1, 2, 3)}
            << Quotes{december, bar("2014-01-02", 1, 2, 1, 2, 3)} << 1;
        QTest::newRow("month: November changes nothing, still signals")
            << Reader::Month << 0 << Quotes{december} << Quotes{bar("2013-11-29", 1, 2, 1, 2, 3)}
            << Quotes{december} << 1;
        QTest::newRow("month: December of a year before changes nothing")
            << Reader::Month << 0 << Quotes{december} << Quotes{bar("2012-12-31", 1, 2, 1, 2, 3)}
            << Quotes{december} << 1;

        // Folding: the open stays, the range widens, date and close become
        // the quote's, and the quote's volume (its day's so far) joins the
        // bar's as one more day: a bar built here counts as one day.
        const Quote october = bar("2013-10-01", 10, 12, 9, 11, 1000);
        const Quote fold(QDateTime(QDate(2013, 10, 8), QTime(14, 0)), 99, 13, 9.5f, 12.5f, 300);
        QTest::newRow("quarter: same quarter folds into the bar")
            << Reader::Quarter << 0 << Quotes{october} << Quotes{fold}
            << Quotes{Quote(fold.datetime(), 10, 13, 9, 12.5f, 1300)} << 1;
        // A quote of a day before the newest bar's is no news in any frame.
        QTest::newRow("year: an older day of the year changes nothing, still signals")
            << Reader::Year << 0 << Quotes{october} << Quotes{bar("2013-02-01", 5, 20, 2, 6, 7)}
            << Quotes{october} << 1;
        QTest::newRow("week: the day before in the week changes nothing")
            << Reader::Week << 0 << Quotes{newest} << Quotes{bar("2013-12-26", 5, 20, 2, 6, 7)}
            << Quotes{newest} << 1;
        QTest::newRow("year: next year appends")
            << Reader::Year << 0 << Quotes{october} << Quotes{fold, bar("2014-01-02", 1, 2, 1, 2, 3)}
            << Quotes{Quote(fold.datetime(), 10, 13, 9, 12.5f, 1300), bar("2014-01-02", 1, 2, 1, 2, 3)}
            << 2;
    }

    void mergeQuote()
    {
        QFETCH(Reader::TimeFrameMode, mode);
        QFETCH(int, quality);
        QFETCH(Quotes, bars);
        QFETCH(Quotes, quotes);
        QFETCH(Quotes, result);
        QFETCH(int, notices);

        Reader reader;
        reader.setTimeFrameMode(mode);
        for (const Quote &q : bars)
            reader.appendQuote(q);
        Quote::setCheckQuality(Quote::CheckQuality(quality));
        QSignalSpy changed(&reader, &Reader::dataChanged);
        for (const Quote &q : quotes)
            reader.mergeQuote(q);
        QVERIFY2(same(barsOf(reader), result), describe(barsOf(reader)));
        QCOMPARE(changed.count(), notices);
        QCOMPARE(reader.timeFrameMode(), mode);
    }

    void mergeWithLastOnEmptySeries()
    {
        Reader reader;
        QSignalSpy changed(&reader, &Reader::dataChanged);
        reader.mergeWithLast(bar("2013-10-01", 10, 12, 9, 11, 1000));
        QVERIFY(reader.isEmpty());
        QCOMPARE(changed.count(), 0);
    }

    // In a coarse frame the newest bar sums the volumes of its days, the
    // live quote's volume standing for its own day: in place of that day's
    // stored volume, or as one more day when the store does not hold it.
    void liveQuoteStandsForItsDay_data()
    {
        QTest::addColumn<Reader::TimeFrameMode>("mode");
        QTest::addColumn<Quotes>("quotes");

        const struct
        {
            const char *name;
            Quotes quotes;
        } cases[] = {
            {"day stored", {live("2017-12-28", 28, 31, 26.5f, 30.5f, 300000000)}},
            {"day not stored", {live("2017-12-29", 29, 29.5f, 26, 27.5f, 300000000)}},
            {"same day twice",
             {live("2017-12-29", 29, 29.5f, 28, 29, 300000000),
              live("2017-12-29", 29, 31, 28, 30, 500000000)}},
            {"older than the newest stored day",
             {live("2017-12-27", 27, 32, 25, 28.5f, 300000000)}},
            {"next period, then another day of it",
             {live("2018-01-02", 30, 31, 29, 30.5f, 300000000),
              live("2018-01-03", 30.5f, 33, 30, 32, 500000000)}},
        };
        for (const CoarseFrame &frame : coarseFrames)
            for (const auto &c : cases)
                QTest::addRow("%s: %s", frame.name, c.name) << frame.mode << c.quotes;
    }

    void liveQuoteStandsForItsDay()
    {
        QFETCH(Reader::TimeFrameMode, mode);
        QFETCH(Quotes, quotes);
        store("TSLA", daysOf2017());
        Reader reader;
        QVERIFY(reader.load("TSLA"));
        reader.setTimeFrameMode(mode);
        for (const Quote &q : quotes)
            reader.mergeQuote(q);

        const Quote expected = newestBar(daysOf2017(), quotes, mode);
        const Quote newest = reader.quote(reader.numberOfQuotes() - 1);
        QVERIFY2(same(Quotes{newest}, Quotes{expected}),
                 describe(Quotes{newest}) + " instead of " + describe(Quotes{expected}));
    }

    // What the reader knows of the newest bar's days follows its bars on
    // every road that changes them. A week bar of 2017-12-26 to 2017-12-29
    // (the last a live quote) goes down one road; then a second quote of
    // 2017-12-29 with volume 700000000 comes in.
    void newestDaysFollowTheBars_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<qint64>("volume");

        // Reloaded from the store: the month's stored days 2017-12-01 and
        // 2017-12-26 to 28, and the quote.
        QTest::newRow("frame switch") << "month" << qint64(711110000);
        // The store's days of that week, 2017-12-26 to 28, in the week
        // frame still, and the quote's day joins them.
        QTest::newRow("reload under the frame") << "update" << qint64(711100000);
        // Nothing changed: 2017-12-26 to 28 and the quote.
        QTest::newRow("failed load") << "load missing" << qint64(711100000);
        QTest::newRow("older bar set") << "set older" << qint64(711100000);
        // A bar whose days the reader cannot know counts as its own day.
        QTest::newRow("newest bar set") << "set newest" << qint64(700000000);
        QTest::newRow("bar appended") << "append" << qint64(700000042);
    }

    void newestDaysFollowTheBars()
    {
        QFETCH(QString, road);
        QFETCH(qint64, volume);
        store("TSLA", daysOf2017());
        Reader reader;
        QVERIFY(reader.load("TSLA"));
        reader.setTimeFrameMode(Reader::Week);
        reader.mergeQuote(live("2017-12-29", 29, 29.5f, 28, 29, 500000000));
        QCOMPARE(reader.quote(reader.numberOfQuotes() - 1).volume(), qint64(511100000));

        const int newest = reader.numberOfQuotes() - 1;
        if (road == QLatin1String("month"))
            reader.setTimeFrameMode(Reader::Month);
        else if (road == QLatin1String("update"))
            QVERIFY(reader.updateChartData("TSLA"));
        else if (road == QLatin1String("load missing"))
            QVERIFY(!reader.load("MISSING"));
        else if (road == QLatin1String("set older"))
            reader.setQuote(0, bar("2017-06-30", 1, 2, 1, 2, 5));
        else if (road == QLatin1String("set newest"))
            reader.setQuote(newest, bar("2017-12-29", 1, 2, 1, 2, 5));
        else
            reader.appendQuote(bar("2017-12-28", 1, 2, 1, 2, 42));

        reader.mergeQuote(live("2017-12-29", 29, 31, 28, 30, 700000000));
        QCOMPARE(reader.quote(reader.numberOfQuotes() - 1).volume(), volume);
    }
};

ORVANTA_TEST_MAIN(TestTimeFrames)
#include "tst_timeframes.moc"
