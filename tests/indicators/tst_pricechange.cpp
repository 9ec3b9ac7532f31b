// The program's own price-change, gap and volatility indicators: the worked
// values, the short series, the quotients whose divisor is 0, which
// parameter moves which buffer, and agreement with a plain double-precision
// computation over real bars.

#include "BarsFixture.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/OVPriceChange.h"
#include "indicators/OVVolatility.h"
#include "indicators/OVZelnar.h"

#include "support/TestMain.h"

#include <limits>

using namespace IndicatorTest;
using Parameters = QMap<QString, float>;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();

// Bars of (open, close), the high and low at their extremes.
QVector<Bar> openClose(std::initializer_list<std::array<float, 2>> rows)
{
    // Fields go in the order open, high, low, close, so the high is the larger of the two prices
    // and the low the smaller.
    QVector<Bar> bars;
    for (const auto &r : rows)
        bars.append({r[0], qMax(r[0], r[1]), qMin(r[0], r[1]), r[1]});
    // A row such as {11, 12} gives open 11, high 12, low 11, close 12.
    return bars;
}

// Bars of (high, low, close), opening at the close.
QVector<Bar> hlc(std::initializer_list<std::array<float, 3>> rows)
{
    // The open is set equal to the close, which leaves no gap against the bar's own close.
    QVector<Bar> bars;
    // A row {high, low, close} becomes {close, high, low, close} in the Bar's open, high, low,
    // close order.
    for (const auto &r : rows)
        bars.append({r[2], r[0], r[1], r[2]});
    return bars;
}

} // namespace

// Data-driven Qt tests: each `_data` slot fills rows that the slot of the same name reads back
// with QFETCH.
class TestPriceChange : public QObject
{
    Q_OBJECT

private slots:
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("label");
        QTest::newRow("OVVolatility") << "OVVolatility" << Parameters() << "OVVolatility(26)";
        // A fractional EMAPeriod of 0.5 is expected to show as 1 in the label, and MidEMAPeriod
        // does not appear in the label at all.
        QTest::newRow("OVVolatility: EMAPeriod only")
            << "OVVolatility" << Parameters{{"EMAPeriod", 0.5f}, {"MidEMAPeriod", 3}} << "OVVolatility(1)";
        // The gap indicators show 0 in their label.
        QTest::newRow("OVZelnar") << "OVZelnar" << Parameters() << "OVZelnar(0)";
        QTest::newRow("OVZelnarPR") << "OVZelnarPR" << Parameters() << "OVZelnarPR(0)";
        QTest::newRow("OVPriceChange") << "OVPriceChange" << Parameters() << "OVPriceChange(1)";
        QTest::newRow("OVPriceChangeO") << "OVPriceChangeO" << Parameters() << "OVPriceChangeO(1)";
        QTest::newRow("OVPriceChangeBulls") << "OVPriceChangeBulls" << Parameters() << "OVPriceChangeBulls(1)";
    }

    // Builds the indicator by name, applies the row's parameters, then checks its name and label
    // after init().
    void labels()
    {
        QFETCH(QString, name);
        QFETCH(Parameters, parameters);
        QFETCH(QString, label);
        std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
        QVERIFY(indicator);
        QCOMPARE(indicator->name(), name);
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            indicator->setParameter(it.key(), it.value());
        // The key snapshot is taken after setParameter, so init() must neither add nor drop keys
        // for the comparison below to hold.
        const QStringList before = indicator->parameters().keys();
        indicator->init();
        QCOMPARE(indicator->label(), label);
        // The gap indicators' label has a period they do not have: none is made.
        QCOMPARE(indicator->parameters().keys(), before);
    }

    void workedValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<Bar>>("bars");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QVector<float>>("expected");

        // Traced: bar 1 opens at 11 against the previous close 10, so the gap is +1, or 1*100/10 =
        // 10 percent; bar 2 opens at 11.5 against the close 12, so the gap is -0.5, or -0.5*100/12
        // percent. The first bar has no previous close and gives 0 in every buffer.
        const QVector<Bar> gaps = openClose({{10, 10}, {11, 12}, {11.5f, 11}});
        QTest::newRow("OVZelnar plus") << "OVZelnar" << gaps << Parameters() << "OVZelnarPlus"
                                       << QVector<float>{0, 1, 0};
        QTest::newRow("OVZelnar minus") << "OVZelnar" << gaps << Parameters() << "OVZelnarMinus"
                                        << QVector<float>{0, 0, -0.5f};
        QTest::newRow("OVZelnarPR plus") << "OVZelnarPR" << gaps << Parameters() << "OVZelnarPRPlus"
                                         << QVector<float>{0, 10, 0};
        QTest::newRow("OVZelnarPR minus") << "OVZelnarPR" << gaps << Parameters() << "OVZelnarPRMinus"
                                          << QVector<float>{0, 0, -0.5f * 100 / 12};
        // The second bar opens at 11, equal to the first bar's close, so both gap buffers stay 0.
        const QVector<Bar> noGap = openClose({{10, 11}, {11, 12}});
        QTest::newRow("OVZelnar: no gap, plus") << "OVZelnar" << noGap << Parameters() << "OVZelnarPlus"
                                                << QVector<float>{0, 0};
        QTest::newRow("OVZelnar: no gap, minus") << "OVZelnar" << noGap << Parameters() << "OVZelnarMinus"
                                                 << QVector<float>{0, 0};

        // With both periods 1 the EMAs equal the raw prices: high (12-10)*100/10 = 20, low
        // (10-10)*100/10 = 0, difference 20+0 = 20 (a sum, as in the plain computation), mid 20/2
        // = 10.
        const QVector<Bar> two = hlc({{11, 9, 10}, {12, 10, 11}});
        const Parameters ones{{"EMAPeriod", 1}, {"MidEMAPeriod", 1}};
        QTest::newRow("OVVolatility high")
            << "OVVolatility" << two << ones << "OVVolatilityHigh" << QVector<float>{0, 20};
        QTest::newRow("OVVolatility low")
            << "OVVolatility" << two << ones << "OVVolatilityLow" << QVector<float>{0, 0};
        QTest::newRow("OVVolatility difference")
            << "OVVolatility" << two << ones << "OVVolatilityDifference" << QVector<float>{0, 20};
        QTest::newRow("OVVolatility mid")
            << "OVVolatility" << two << ones << "OVVolatilityMid" << QVector<float>{0, 10};
        // Each of the four buffers is expected to be a single 0, both over one bar and over an
        // empty series.
        for (const char *buffer :
             {"OVVolatilityHigh", "OVVolatilityLow", "OVVolatilityMid", "OVVolatilityDifference"}) {
            QTest::newRow(qPrintable(QStringLiteral("OVVolatility over one bar: %1").arg(buffer)))
                << "OVVolatility" << hlc({{11, 9, 10}}) << Parameters() << buffer << QVector<float>{0};
            QTest::newRow(qPrintable(QStringLiteral("OVVolatility over no bars: %1").arg(buffer)))
                << "OVVolatility" << QVector<Bar>() << Parameters() << buffer << QVector<float>{0};
        }
        // With the default EMAPeriod of 26, only three bars are given, and the entries after the
        // first are expected to be NaN; the row's name refers to a 0/0 quotient.
        QTest::newRow("OVVolatility within EMAPeriod bars: 0/0")
            << "OVVolatility" << hlc({{11, 9, 10}, {12, 10, 11}, {12, 10, 11}}) << Parameters() << "OVVolatilityHigh"
            << QVector<float>{0, NaN, NaN};

        // Bars are {open, high, low, close}. High minus open gives 2 and 1, low minus open gives
        // -1 and -0.5, and close minus open gives 1 and 0.5. The default period of 1 leaves these
        // values unsmoothed.
        const QVector<Bar> moves{{10, 12, 9, 11}, {10, 11, 9.5f, 10.5f}};
        QTest::newRow("OVPriceChange high") << "OVPriceChange" << moves << Parameters() << "OVPriceChangeHigh"
                                            << QVector<float>{2, 1};
        QTest::newRow("OVPriceChange low") << "OVPriceChange" << moves << Parameters() << "OVPriceChangeLow"
                                           << QVector<float>{-1, -0.5f};
        // A single bar is expected to give 0 here, not the 2 that the same bar gives in the
        // two-bar series.
        QTest::newRow("OVPriceChange over one bar") << "OVPriceChange" << moves.mid(0, 1) << Parameters()
                                                    << "OVPriceChangeHigh" << QVector<float>{0};
        QTest::newRow("OVPriceChangeO") << "OVPriceChangeO" << moves << Parameters() << "OVPriceChange"
                                        << QVector<float>{1, 0.5f};
        // Bar 1 gives (11-10)*100/10 = 10 and (9.5-10)*100/10 = -5 as percents of its open. The
        // first bar closes below its open and is expected to give 0.
        const QVector<Bar> bulls{{10, 12, 9, 9.5f}, {10, 11, 9.5f, 10.5f}};
        QTest::newRow("OVPriceChangeBulls high") << "OVPriceChangeBulls" << bulls << Parameters()
                                                 << "OVPriceChangeBullsHigh" << QVector<float>{0, 10};
        QTest::newRow("OVPriceChangeBulls low") << "OVPriceChangeBulls" << bulls << Parameters()
                                                << "OVPriceChangeBullsLow" << QVector<float>{0, -5};
    }

    // Runs the named indicator over a reader built from the row's bars, then compares one named
    // buffer with the expected values.
    void workedValues()
    {
        QFETCH(QString, name);
        QFETCH(QVector<Bar>, bars);
        QFETCH(Parameters, parameters);
        QFETCH(QString, buffer);
        QFETCH(QVector<float>, expected);
        const auto indicator = run(name, readerOf(bars), parameters);
        QVERIFY(indicator);
        QVERIFY(sameValues(indicator->buffer(buffer).data, expected));
    }

    // Recomputes the volatility in doubles. The EMA-26 of high and low is taken as a percent of
    // the previous bar's EMA-26 close, not of its raw close.
    void volatilityMatchesAPlainComputation()
    {
        const QVBexorData::ReaderH reader = realBars();
        const Series s(reader);
        const QVector<double> h = ema(26, s.high), l = ema(26, s.low), c = ema(26, s.close);
        // Index 0 is seeded with 0 because there is no previous close, which keeps entry i aligned
        // with bar i in the loop.
        QVector<double> high{0}, low{0}, difference{0}, half{0};
        for (int i = 1; i < s.size(); ++i) {
            high << (h[i] - c[i - 1]) * 100 / c[i - 1];
            low << (l[i] - c[i - 1]) * 100 / c[i - 1];
            difference << high[i] + low[i];
            half << difference[i] / 2;
        }
        // Uses the default parameters, so this check relies on the defaults being EMAPeriod 26 and
        // MidEMAPeriod 10, as used above.
        const auto volatility = run<QVBexorView::OVVolatility>(reader);
        QVERIFY(matches(volatility->buffer("OVVolatilityHigh").data, high, 0));
        QVERIFY(matches(volatility->buffer("OVVolatilityLow").data, low, 0));
        QVERIFY(matches(volatility->buffer("OVVolatilityDifference").data, difference, 0));
        QVERIFY(matches(volatility->buffer("OVVolatilityMid").data, ema(10, half), 0));
    }

    // The high and low moves are measured from each bar's own open, with no previous bar involved,
    // then smoothed by an EMA-5.
    void priceChangeMatchesAPlainComputation()
    {
        const QVBexorData::ReaderH reader = realBars();
        const Series s(reader);
        QVector<double> up, down;
        for (int i = 0; i < s.size(); ++i) {
            up << s.high[i] - s.open[i];
            down << s.low[i] - s.open[i];
        }
        const auto change = run<QVBexorView::OVPriceChange>(reader, Parameters{{"EMAPeriod", 5}});
        QVERIFY(matches(change->buffer("OVPriceChangeHigh").data, ema(5, up), 0));
        QVERIFY(matches(change->buffer("OVPriceChangeLow").data, ema(5, down), 0));
    }

    void midEmaPeriodMovesOnlyTheMidLine()
    {
        const QVBexorData::ReaderH reader = realBars();
        const auto volatility = run<QVBexorView::OVVolatility>(reader);
        // `auto` drops any reference, so this is a copy of the buffers from the first run and does
        // not follow the later reruns.
        const auto before = volatility->buffers();
        // Each parameter change is followed by init() and start() so that the label and the
        // buffers are recomputed.
        volatility->setParameter("MidEMAPeriod", 3);
        volatility->init();
        volatility->start();
        QCOMPARE(volatility->label(), QStringLiteral("OVVolatility(26)"));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(volatility->buffer(it.key()).data == it->data, it.key() != QLatin1String("OVVolatilityMid"));
        // Changing EMAPeriod alters every buffer compared with the snapshot, and the mid line also
        // differs from the default.
        volatility->setParameter("EMAPeriod", 12);
        volatility->init();
        volatility->start();
        QCOMPARE(volatility->label(), QStringLiteral("OVVolatility(12)"));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QVERIFY2(volatility->buffer(it.key()).data != it->data, qPrintable(it.key()));
    }

    void oneValuePerBar()
    {
        // The filters read the newest entry as the newest bar's.
        const QVBexorData::ReaderH reader = realBars();
        // Only built-in names with the OV prefix are checked; each one runs with default
        // parameters.
        for (const QString &name : QVBexorView::IndicatorFactory::builtinNames()) {
            if (!name.startsWith(QLatin1String("OV")))
                continue;
            std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
            QVERIFY2(indicator, qPrintable(name));
            indicator->setReader(reader);
            indicator->start();
            // Every buffer must hold exactly one entry per quote, with no padding and no trimming
            // of the early bars.
            for (auto it = indicator->buffers().cbegin(); it != indicator->buffers().cend(); ++it)
                QCOMPARE(it->data.size(), reader->numberOfQuotes());
        }
    }
};

// Expands to the test runner for this class. The .moc include supplies the code that Q_OBJECT
// needs.
ORVANTA_TEST_MAIN(TestPriceChange)
#include "tst_pricechange.moc"
