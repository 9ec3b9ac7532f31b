// The tests of the scanning pages: Trend's and Time machine's rise-or-fall
// test and performance text, the Consolidation page's stretch, range and
// single-precision volume, and the Impuls page's colour states and rules.

#include "widgets/App.h"

#include "FilterFixture.h"

#include "browser/filters/ConsolidationFilter.h"
#include "browser/filters/ImpulsFilter.h"
#include "browser/filters/TimeMachine.h"
#include "browser/filters/Trend.h"

#include "indicators/Impuls.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QScopeGuard>
#include <QSpinBox>

#include <cmath>
#include <limits>

using namespace FilterTest;
using QVBexorBrowser::ConsolidationFilter;
using QVBexorBrowser::ImpulsFilter;
using QVBexorBrowser::TimeMachine;
using QVBexorBrowser::Trend;

namespace {

// `count` closes, the first `from` and the last `to`, 11 in between.
QVector<float> span(int count, float from, float to)
{
    // With span(26, 10, 12.5f) and a period of 25, the two closes compared are bar 0 and bar 25,
    // 10 and 12.5; the 11s in between play no part in the rows below.
    QVector<float> closes(count, 11.0f);
    closes.first() = from;
    closes.last() = to;
    return closes;
}

// Closes growing (or shrinking) by a fixed factor, bar after bar.
QVector<float> geometric(int count, float start, float factor)
{
    QVector<float> closes;
    float value = start;
    // The factor is applied after each value is appended, so the first close is `start` itself:
    // geometric(3, 10, 1.02f) gives 10, 10.2 and about 10.404.
    for (int i = 0; i < count; ++i, value *= factor)
        closes << value;
    return closes;
}

// The Impuls states of the newest and the bar before, computed by the
// indicator itself over the stored bars of `symbol` in `frame`.
QPair<int, int> impulsStates(const QString &symbol, QVBexorData::Reader::TimeFrameMode frame)
{
    // A fresh reader loads the stored bars and is switched to `frame` before the indicator gets
    // it, so the states are computed over week bars when Week is asked for.
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    reader->fetchChartData(symbol);
    reader->setTimeFrameMode(frame);
    QVBexorView::Impuls impuls;
    // The parameters are set before init() and start(); the states these four give are the ones
    // the later scans are checked against.
    impuls.parameters()[QStringLiteral("MACD_Fast")] = 14;
    impuls.parameters()[QStringLiteral("MACD_Slow")] = 32;
    impuls.parameters()[QStringLiteral("MACD_Signal")] = 9;
    impuls.parameters()[QStringLiteral("EMA_Period")] = 26;
    impuls.setReader(reader);
    impuls.init();
    impuls.start();
    // The buffer needs at least two values; the pair holds the newest state first and the one
    // before it second.
    const QVector<float> states = impuls.buffer(QStringLiteral("Impuls")).data;
    return qMakePair(int(states.last()), int(states.at(states.size() - 2)));
}

} // namespace

class TestFilterPages : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first test function.
    void initTestCase() { noDownloads(); }

    void trend_data()
    {
        QTest::addColumn<QVector<float>>("closes");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("type"); // 0 up, 1 down
        QTest::addColumn<QString>("row"); // empty: no row

        // The percent is the change from the close `period` bars back to the newest, with two
        // decimals, right-aligned in seven characters after the symbol and a bar: 10 to 12.5 is
        // 25.00, five characters, so two blanks.
        QTest::newRow("up 25 %") << span(26, 10, 12.5f) << 25 << 0 << "T|  25.00%";
        // 10 to 8 is -20.00, six characters with its sign, so one blank.
        QTest::newRow("down 20 %") << span(26, 10, 8) << 25 << 1 << "T| -20.00%";
        // With the type set to down, a rising series gives no row.
        QTest::newRow("a rise is no fall") << span(26, 10, 12.5f) << 25 << 1 << "";
        // 2 to 26.69 is a rise of 24.69 / 2 = 1234.5 %, which fills all seven characters.
        QTest::newRow("seven characters, no blank") << span(26, 2, 26.69f) << 25 << 0 << "T|1234.50%";
        QTest::newRow("5 % gets three blanks") << span(26, 20, 21) << 25 << 0 << "T|   5.00%";
        // A change of zero is neither a rise nor a fall, so neither type lists it.
        QTest::newRow("equal closes, up") << span(26, 10, 10) << 25 << 0 << "";
        QTest::newRow("equal closes, down") << span(26, 10, 10) << 25 << 1 << "";
        // Period 3 over four closes compares the first, 10, with the newest, 11: 10 %; the 9s
        // between do not count.
        QTest::newRow("exactly p + 1 bars") << QVector<float>{10, 9, 9, 11} << 3 << 0 << "T|  10.00%";
        // Three closes have no close three bars back from the newest, so there is no row.
        QTest::newRow("p bars are too few") << QVector<float>{9, 9, 11} << 3 << 0 << "";
        // Only the last two closes, 10 and 11, count; the 50 before them does not enter the
        // result.
        QTest::newRow("period 1 compares the last two") << QVector<float>{50, 10, 11} << 1 << 0 << "T|  10.00%";
    }

    void trend()
    {
        QFETCH(QVector<float>, closes);
        QFETCH(int, period);
        QFETCH(int, type);
        QFETCH(QString, row);
        // The closes are stored before the window is built; slotFind runs the whole scan before it
        // returns, since the rows are read straight after it.
        storeCloses(QStringLiteral("T"), closes);
        Window<Trend> window({QStringLiteral("T")});
        window.page->periodBox()->setValue(period);
        window.page->trendTypeBox()->setCurrentIndex(type);
        window.page->slotFind();
        QCOMPARE(window.rows(), row.isEmpty() ? QStringList() : QStringList(row));
    }

    void trendRowsSortByPerformance()
    {
        // Over period 1 A rises 10 %, B 200 % and C 50 %, so the rows go from the largest rise
        // down: B, C, A.
        storeCloses(QStringLiteral("A"), {10, 11});
        storeCloses(QStringLiteral("B"), {10, 30});
        storeCloses(QStringLiteral("C"), {10, 15});
        Window<Trend> window({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        window.page->periodBox()->setValue(1);
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), QStringList({"B", "C", "A"}));
        // Sorting stays enabled on the tree after the scan.
        QVERIFY(window.tree()->isSortingEnabled());
        // A later scan over the symbols in another order sorts the same way.
        window.browser->slotSetSymbols({QStringLiteral("C"), QStringLiteral("A"), QStringLiteral("B")});
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), QStringList({"B", "C", "A"}));
        // The period box allows 1 to 10000 bars.
        QCOMPARE(window.page->periodBox()->minimum(), 1);
        QCOMPARE(window.page->periodBox()->maximum(), 10000);
    }

    void timeMachine_data()
    {
        QTest::addColumn<QVector<float>>("closes");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("row");

        // Weekdays from Monday 2024-01-01: the Friday is bar 4 (2024-01-05).
        const QVector<float> week{1, 2, 3, 4, 10, 12, 12};
        // Friday's bar closes at 10 and the one after it at 12, so period 1 from the Saturday
        // gives 20 %; the bars are counted forward from the start bar.
        QTest::newRow("a Saturday uses Friday's bar") << week << QDate(2024, 1, 6) << 1 << 0 << "T|  20.00%";
        QTest::newRow("a Sunday too") << week << QDate(2024, 1, 7) << 1 << 0 << "T|  20.00%";
        // From Friday, two bars on is the seventh and newest bar, 12, again 20 %; period 3 in the
        // next row would need an eighth bar.
        QTest::newRow("the end bar is the newest") << week << QDate(2024, 1, 5) << 2 << 0 << "T|  20.00%";
        QTest::newRow("one bar short") << week << QDate(2024, 1, 5) << 3 << 0 << "";
        // A start before the first stored bar gives no row.
        QTest::newRow("before the first bar") << week << QDate(2023, 12, 29) << 1 << 0 << "";
        // Monday 2024-01-08 is bar 5, close 12, and the bar after it also closes at 12, so there
        // is no change.
        QTest::newRow("equal closes, up") << week << QDate(2024, 1, 8) << 1 << 0 << "";
        QTest::newRow("equal closes, down") << week << QDate(2024, 1, 8) << 1 << 1 << "";
        // From 10 to 9 is -10.00 %, listed under down.
        QTest::newRow("down") << QVector<float>{10, 9} << QDate(2024, 1, 1) << 1 << 1 << "T| -10.00%";
        // 2 to 2.125 is 6.25 %, four characters, so three blanks.
        QTest::newRow("three blanks") << QVector<float>{2, 2.125f} << QDate(2024, 1, 1) << 1 << 0
                                      << "T|   6.25%";
    }

    void timeMachine()
    {
        QFETCH(QVector<float>, closes);
        QFETCH(QDate, start);
        QFETCH(int, period);
        QFETCH(int, type);
        QFETCH(QString, row);
        storeCloses(QStringLiteral("T"), closes);
        Window<TimeMachine> window({QStringLiteral("T")});
        window.page->startDateEdit()->setDate(start);
        window.page->periodBox()->setValue(period);
        window.page->trendTypeBox()->setCurrentIndex(type);
        window.page->slotFind();
        QCOMPARE(window.rows(), row.isEmpty() ? QStringList() : QStringList(row));
    }

    void timeMachineStartsToday()
    {
        // The clock is fixed on Tuesday 2024-01-09, the date of the seventh and newest bar; the
        // start date takes that day, and period 1 has no bar after it, so nothing is found.
        TestSupport::FixedClock clock(QDateTime(QDate(2024, 1, 9), QTime(12, 0)));
        storeCloses(QStringLiteral("T"), {1, 2, 3, 4, 10, 12, 13});
        Window<TimeMachine> window({QStringLiteral("T")});
        QCOMPARE(window.page->startDateEdit()->date(), QDate(2024, 1, 9));
        window.page->periodBox()->setValue(1);
        window.page->slotFind();
        QCOMPARE(window.rows(), QStringList());
    }

    // Under German the start shows all four figures of its year, and the
    // user types a year before 2000.
    void timeMachineReachesTheNineties()
    {
        // Both switches happen before the window exists; the guard puts back the C locale and
        // English when the function returns, also when a QCOMPARE fails and returns early.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QVWidgets::App::theApp()->setCurrentLanguage(QStringLiteral("de"));
        const auto restore = qScopeGuard([] {
            QLocale::setDefault(QLocale::c());
            QVWidgets::App::theApp()->setCurrentLanguage(QStringLiteral("en"));
        });
        Window<TimeMachine> window;
        QDateEdit *start = window.page->startDateEdit();
        window.page->ensurePolished();
        start->setDate(QDate(2015, 3, 2));
        QCOMPARE(start->text(), QStringLiteral("02.03.2015"));
        // With the year section selected, typing four digits replaces the whole year, 2015 by
        // 1999, and leaves day and month as they were.
        start->setSelectedSection(QDateTimeEdit::YearSection);
        QTest::keyClicks(start, QStringLiteral("1999"));
        QCOMPARE(start->date(), QDate(1999, 3, 2));
        QCOMPARE(start->text(), QStringLiteral("02.03.1999"));
    }

    void consolidation_data()
    {
        QTest::addColumn<QVector<Bar>>("bars");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("interval");
        QTest::addColumn<QString>("row");

        // With Close and an interval of 1 every bar but the first is marked.
        const QVector<Bar> four{{50, 100, 1, 50, 7}, {10, 12, 8, 10, 100}, {10, 13, 9, 11, 200}, {10, 11, 7, 10, 300}};
        // Bars 1 to 3 are marked: the count 3, their highest high 13, lowest low 7, the newest
        // close 10 and the volume 100 + 200 + 300 = 600, padded to 4, 6, 6, 8 and 14 characters;
        // the first bar, high 100 and low 1, is left out.
        QTest::newRow("all but the first bar") << four << "Close" << 1
                                               << "C|   3| 13.00|  7.00|   10.00|           600";
        // Only bar 1 follows the first, so the row shows its own high 12, low 8, close 10 and
        // volume 100.
        QTest::newRow("two bars, a stretch of one")
            << four.mid(0, 2) << "Close" << 1 << "C|   1| 12.00|  8.00|   10.00|           100";
        // 12.5 shows as 12.50 in each price column, in that column's width: six for high and low,
        // eight for the close.
        QTest::newRow("12.5 is padded per column")
            << QVector<Bar>{{1, 1, 1, 1, 1}, {12.5f, 12.5f, 12.5f, 12.5f, 5}} << "Close" << 1
            << "C|   1| 12.50| 12.50|   12.50|             5";
        // Three bars of 2^24 + 1: the single-precision sum is the float
        // nearest each bar's volume, three times.
        QTest::newRow("volume in single precision")
            << QVector<Bar>{{1, 1, 1, 1, 1}, {2, 2, 2, 2, 16777217}, {2, 2, 2, 2, 16777217}, {2, 2, 2, 2, 16777217}}
            << "Close" << 1 << "C|   3|  2.00|  2.00|    2.00|      50331648";
        // Each bar outside the one before: nothing is marked.
        QTest::newRow("a trend ends in no stretch")
            << QVector<Bar>{{10, 10, 10, 10, 1}, {20, 20, 20, 20, 1}, {30, 30, 30, 30, 1}, {40, 40, 40, 40, 1},
                            {50, 50, 50, 50, 1}, {60, 60, 60, 60, 1}}
            << "Open+Close" << 4 << "";
        // A stretch closed by a breakout is marked in "Consolidation" only.
        QTest::newRow("a breakout stretch")
            << QVector<Bar>{{10, 10, 10, 10, 1}, {10, 12, 8, 10, 1}, {20, 20, 20, 20, 1}, {9, 9, 9, 9, 1},
                            {10, 10, 10, 10, 1}, {11, 13, 11, 12, 1}}
            << "Open+Close" << 4 << "C|   5| 20.00|  8.00|   12.00|             5";
        // A single bar has no bar after it to mark, so there is no row.
        QTest::newRow("one bar") << four.mid(0, 1) << "Close" << 1 << "";
    }

    void consolidation()
    {
        QFETCH(QVector<Bar>, bars);
        QFETCH(QString, type);
        QFETCH(int, interval);
        QFETCH(QString, row);
        storeBars(QStringLiteral("C"), bars);
        Window<ConsolidationFilter> window({QStringLiteral("C")});
        // setCurrentText on the combo box selects the entry with that text; a text not in the box
        // would leave the current entry in place.
        window.page->typeBox()->setCurrentText(type);
        window.page->intervalBox()->setValue(interval);
        window.page->slotFind();
        QCOMPARE(window.rows(), row.isEmpty() ? QStringList() : QStringList(row));
    }

    void consolidationWalksWeekBarsAndReturnsToDays()
    {
        // Three weeks of five bars; the first week's bar is never marked.
        QVector<Bar> bars;
        // Bar i has high 10 + i, low 9 - 0.1 i and volume 10, so week 1 holds bars 0 to 4, week 2
        // bars 5 to 9 and week 3 bars 10 to 14.
        for (int i = 0; i < 15; ++i)
            bars.append({10, 10.0f + i, 9.0f - i * 0.1f, 10, 10});
        storeBars(QStringLiteral("W"), bars);
        Window<ConsolidationFilter> window({QStringLiteral("W")});
        // A new page starts with an interval of 4.
        QCOMPARE(window.page->intervalBox()->value(), 4);
        window.page->timeFrameBox()->setCurrentText(QStringLiteral("Week"));
        window.page->typeBox()->setCurrentText(QStringLiteral("Close"));
        window.page->intervalBox()->setValue(1);
        window.page->slotFind();
        // Weeks 2 and 3: highs up to 24, lows down to 7.6, fifty bars' volume... of ten bars.
        QCOMPARE(window.rows(), QStringList("W|   2| 24.00|  7.60|   10.00|           100"));
        // After the scan the reader is back on day bars, with all 15 of them.
        QCOMPARE(window.page->reader()->timeFrameMode(), QVBexorData::Reader::Day);
        QCOMPARE(window.page->reader()->numberOfQuotes(), 15);
    }

    void floatToState_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("state");
        // The state is the integer part when that is 0 or 1; anything else, negatives, 2 and up,
        // NaN, both infinities and values past the int range, is state 2.
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("0") << 0.0f << 0;
        QTest::newRow("0.999") << 0.999f << 0;
        QTest::newRow("-0.999") << -0.999f << 0;
        QTest::newRow("1") << 1.0f << 1;
        QTest::newRow("1.999") << 1.999f << 1;
        QTest::newRow("2") << 2.0f << 2;
        QTest::newRow("5") << 5.0f << 2;
        QTest::newRow("-1") << -1.0f << 2;
        QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 2;
        QTest::newRow("infinity") << inf << 2;
        QTest::newRow("minus infinity") << -inf << 2;
        QTest::newRow("beyond the integers") << 1e20f << 2;
        QTest::newRow("below the integers") << -1e20f << 2;
    }

    void floatToState()
    {
        QFETCH(float, value);
        QFETCH(int, state);
        QPushButton stop;
        // The page is built with a stop button and no browser; floatToState is called without any
        // scan.
        ImpulsFilter page(&stop, nullptr);
        QCOMPARE(page.floatToState(value), state);
    }

    void rules_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("matching"); // the rule numbers that hold

        // Taking 0 as red, 1 as green and 2 as blue, as the row names do, in these rows rules 0, 1
        // and 2 hold on the newest state alone, 3 when it is not green, 4 when it is not red, 5 on
        // green to red, 6 on blue to green, 7 on any change into blue, 8 on red to blue and 9 on
        // green to blue.
        QTest::newRow("green to blue") << 1 << 2 << "2 3 4 7 9";
        QTest::newRow("red to blue") << 0 << 2 << "2 3 4 7 8";
        QTest::newRow("blue stays blue") << 2 << 2 << "2 3 4";
        QTest::newRow("red stays red") << 0 << 0 << "0 3";
        QTest::newRow("green to red") << 1 << 0 << "0 3 5";
        QTest::newRow("blue to green") << 2 << 1 << "1 4 6";
        QTest::newRow("green stays green") << 1 << 1 << "1 4";
    }

    void rules()
    {
        QFETCH(int, previous);
        QFETCH(int, last);
        QFETCH(QString, matching);
        QStringList found;
        // matches takes the newest state before the previous one; rules 0 to 9 are the ten the
        // rule box offers.
        for (int rule = 0; rule < 10; ++rule) {
            if (ImpulsFilter::matches(rule, last, previous))
                found << QString::number(rule);
        }
        QCOMPARE(found.join(QLatin1Char(' ')), matching);
    }

    void impulsScan()
    {
        storeCloses(QStringLiteral("UP"), geometric(120, 10, 1.02f));
        storeCloses(QStringLiteral("DOWN"), geometric(120, 100, 0.98f));
        storeCloses(QStringLiteral("SHORT"), {10, 11});
        // The indicator gives green on the newest two bars of a steady 2 % daily rise and red on
        // both of a 2 % fall; the scans below rely on that.
        QCOMPARE(impulsStates(QStringLiteral("UP"), QVBexorData::Reader::Day), qMakePair(1, 1));
        QCOMPARE(impulsStates(QStringLiteral("DOWN"), QVBexorData::Reader::Day), qMakePair(0, 0));

        // SHORT has only two bars and is listed under none of the three rules tried.
        Window<ImpulsFilter> window({QStringLiteral("SHORT"), QStringLiteral("DOWN"), QStringLiteral("UP")});
        QCOMPARE(window.page->ruleBox()->count(), 10);
        // The last item's data is its rule number, 9.
        QCOMPARE(window.page->ruleBox()->itemData(9).toInt(), 9);
        // Rule 1, newest bar green, lists UP alone; rule 3, newest not green, lists DOWN; rule 5,
        // green turning red, matches neither series.
        window.page->ruleBox()->setCurrentIndex(1);
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), QStringList("UP"));
        window.page->ruleBox()->setCurrentIndex(3);
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), QStringList("DOWN"));
        window.page->ruleBox()->setCurrentIndex(5);
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), QStringList());
    }

    void impulsWeekBarsSkipShortSeries()
    {
        // Two weeks of bars are too few; the symbol after it is still tested
        // on week bars.
        storeCloses(QStringLiteral("TWOWEEKS"), geometric(10, 10, 1.02f));
        // 600 daily bars make 120 weeks; 10 bars make only two.
        storeCloses(QStringLiteral("LONG"), geometric(600, 10, 1.01f));
        QCOMPARE(impulsStates(QStringLiteral("LONG"), QVBexorData::Reader::Week).first, 1);
        Window<ImpulsFilter> window({QStringLiteral("TWOWEEKS"), QStringLiteral("LONG")});
        window.page->timeFrameBox()->setCurrentText(QStringLiteral("Week"));
        window.page->ruleBox()->setCurrentIndex(1);
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), QStringList("LONG"));
        // Both symbols count in the label, so it reads 1 of 2 though TWOWEEKS was skipped.
        QCOMPARE(window.page->progressLabel()->text(), QStringLiteral("Found: 1 of 2"));
    }
};

ORVANTA_APP_TEST_MAIN(TestFilterPages)
#include "tst_filterpages.moc"
