// The consolidation scan: the six-bar cases, the breakout under Typ 0, the
// Interval compared as a float, the label per Typ and short series.

#include "BarsFixture.h"

#include "indicators/Consolidation.h"

#include "support/TestMain.h"

using namespace IndicatorTest;
using Parameters = QMap<QString, float>;

namespace {

// (open, high, low, close): a reference bar 1 with the range 8 to 12, a bar
// far outside it that is never tested, and three bars inside it.
QVector<Bar> sixBars()
{
    return {{10, 10, 10, 10}, {10, 12, 8, 10}, {20, 20, 20, 20}, {9, 9, 9, 9}, {10, 10, 10, 10}, {11, 11, 11, 11}};
}

// The same with the last bar opening inside and closing at the upper bound.
QVector<Bar> breakoutBars()
{
    QVector<Bar> bars = sixBars();
    // The last bar opens at 11, inside the range 8 to 12, reaches 13 and closes at 12, exactly on
    // the upper bound.
    bars[5] = {11, 13, 11, 12};
    return bars;
}

} // namespace

class TestConsolidation : public QObject
{
    Q_OBJECT

private slots:
    void marks_data()
    {
        QTest::addColumn<QVector<Bar>>("bars");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QVector<float>>("ranges");    // "ConsolidationA"
        QTest::addColumn<QVector<float>>("breakouts"); // "Consolidation"

        // `stretch` marks the reference bar 1 and the four bars after it, which matches the
        // default Interval of 4 shown in the labels.
        const QVector<float> none(6, 0);
        const QVector<float> stretch{0, 1, 1, 1, 1, 1};
        QTest::newRow("closes inside") << sixBars() << Parameters{{"Typ", 1}} << stretch << none;
        QTest::newRow("opens or closes inside, no breakout") << sixBars() << Parameters{{"Typ", 0}} << stretch << none;
        // Under Typ 0 the same stretch moves from the range buffer to the breakout buffer, and the
        // range buffer stays empty.
        QTest::newRow("breakout at the upper bound") << breakoutBars() << Parameters{{"Typ", 0}} << none << stretch;
        // Under Typ 1 the close of 12 counts as inside the range, so the stretch is a range and
        // not a breakout.
        QTest::newRow("a close at a bound is inside") << breakoutBars() << Parameters{{"Typ", 1}} << stretch << none;
        // Interval 5 asks for more bars after bar 1 than the four that follow it, so nothing is
        // marked.
        QTest::newRow("Interval 5 is longer than any stretch")
            << sixBars() << Parameters{{"Typ", 1}, {"Interval", 5}} << none << none;
        // The rows for 3.5, 4.4 and 4.5 show the Interval rounded to the nearest whole bar, with
        // halves going up: 3.5 gives 4 and 4.5 gives 5.
        QTest::newRow("Interval 3.5 acts as 4")
            << sixBars() << Parameters{{"Typ", 1}, {"Interval", 3.5f}} << stretch << none;
        QTest::newRow("Interval 4.4 acts as 4")
            << sixBars() << Parameters{{"Typ", 1}, {"Interval", 4.4f}} << stretch << none;
        QTest::newRow("Interval 4.5 acts as 5")
            << sixBars() << Parameters{{"Typ", 1}, {"Interval", 4.5f}} << none << none;
        QTest::newRow("Typ 1.4 acts as 1") << sixBars() << Parameters{{"Typ", 1.4f}} << stretch << none;
        // Typ 0.5 rounds up to 1, so the breakout bars are marked as a range and no breakout
        // shows.
        QTest::newRow("Typ 0.5 acts as 1") << breakoutBars() << Parameters{{"Typ", 0.5f}} << stretch << none;
        // Typ values outside 0 and 1 mark nothing in either buffer.
        QTest::newRow("Typ 2 marks nothing") << sixBars() << Parameters{{"Typ", 2}} << none << none;
        QTest::newRow("Typ -1 marks nothing") << sixBars() << Parameters{{"Typ", -1}} << none << none;
        // A single bar yields one 0 in each buffer, and no bars yield empty buffers.
        QTest::newRow("one bar") << sixBars().mid(0, 1) << Parameters() << QVector<float>{0} << QVector<float>{0};
        QTest::newRow("no bars") << QVector<Bar>() << Parameters() << QVector<float>() << QVector<float>();
        // Interval 1: every reference bar marks itself and the bar after it.
        QTest::newRow("Interval 1") << sixBars() << Parameters{{"Typ", 1}, {"Interval", 1}}
                                    << QVector<float>{0, 1, 1, 1, 1, 1} << none;
        QTest::newRow("Interval 1 over two bars")
            << sixBars().mid(0, 2) << Parameters{{"Typ", 1}, {"Interval", 1}} << QVector<float>{0, 1}
            << QVector<float>{0, 0};
    }

    void marks()
    {
        QFETCH(QVector<Bar>, bars);
        QFETCH(Parameters, parameters);
        QFETCH(QVector<float>, ranges);
        QFETCH(QVector<float>, breakouts);
        const auto consolidation = run<QVBexorView::Consolidation>(readerOf(bars), parameters);
        // The marks are 0 or 1, so the buffers are compared exactly, with no tolerance.
        QCOMPARE(consolidation->buffer("ConsolidationA").data, ranges);
        QCOMPARE(consolidation->buffer("Consolidation").data, breakouts);
    }

    void aRunOfAnotherLengthIsNoBreakout()
    {
        // Four bars inside instead of three: the breakout needs exactly three.
        QVector<Bar> bars = breakoutBars();
        // Bar 3 is duplicated, so four bars now lie inside the range before the last one.
        bars.insert(3, Bar{9, 9, 9, 9});
        const auto consolidation = run<QVBexorView::Consolidation>(readerOf(bars), Parameters{{"Typ", 0}});
        // The stretch from bar 1 to the end still counts as a range under Typ 0, while the
        // breakout buffer stays all zeros.
        QCOMPARE(consolidation->buffer("ConsolidationA").data, (QVector<float>{0, 1, 1, 1, 1, 1, 1}));
        QCOMPARE(consolidation->buffer("Consolidation").data, QVector<float>(7, 0));
    }

    void labels_data()
    {
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("label");
        // The label gives the Interval and then the Typ: 0 reads O+C, 1 reads C and 2 reads None.
        QTest::newRow("defaults") << Parameters() << "Consolidation (4, O+C)";
        QTest::newRow("closes") << Parameters{{"Typ", 1}} << "Consolidation (4, C)";
        QTest::newRow("none") << Parameters{{"Typ", 2}} << "Consolidation (4, None)";
        // The Typ 1.7 rounds to 2, so the label shows None.
        QTest::newRow("fractional interval")
            << Parameters{{"Interval", 3.5f}, {"Typ", 1.7f}} << "Consolidation (4, None)";
        QTest::newRow("fractions rounded down")
            << Parameters{{"Interval", 4.4f}, {"Typ", 1.2f}} << "Consolidation (4, C)";
        // An Interval below one bar shows as 1 in the label.
        QTest::newRow("an interval below one bar") << Parameters{{"Interval", -2}} << "Consolidation (1, O+C)";
    }

    void labels()
    {
        QFETCH(Parameters, parameters);
        QFETCH(QString, label);
        // Unlike the bands test, the indicator is constructed directly rather than through the
        // factory.
        QVBexorView::Consolidation consolidation;
        QCOMPARE(consolidation.name(), QStringLiteral("Consolidation"));
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            consolidation.setParameter(it.key(), it.value());
        consolidation.init();
        QCOMPARE(consolidation.label(), label);
    }

    void rangeTests_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<bool>("either");
        QTest::addColumn<bool>("first");
        // The range is 12 down to 8 with both bounds counting as inside. `interval` holds when
        // either price lies inside the range, and `interval2` tests only the first price.
        QTest::newRow("both inside") << 9.0f << 11.0f << true << true;
        QTest::newRow("on the bounds") << 8.0f << 12.0f << true << true;
        // A first price of 7 lies outside while 12 lies on the bound, so only `interval` holds.
        QTest::newRow("second inside") << 7.0f << 12.0f << true << false;
        QTest::newRow("both outside") << 7.0f << 12.5f << false << false;
    }

    void rangeTests()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(bool, either);
        QFETCH(bool, first);
        QCOMPARE(QVBexorView::interval(12, 8, a, b), either);
        QCOMPARE(QVBexorView::interval2(12, 8, a), first);
    }
};

ORVANTA_TEST_MAIN(TestConsolidation)
#include "tst_consolidation.moc"
