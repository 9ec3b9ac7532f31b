// The pages that test a built-in indicator's newest values: the RSI and DPO
// levels against independent computations, the four crossing rules of the
// moving-average, median and Stochastic pages, the OVVolatility texts, and
// series too short for an indicator, which are passed over.

#include "widgets/App.h"

#include "FilterFixture.h"

#include "browser/filters/CrossingFilter.h"
#include "browser/filters/DPOFilter.h"
#include "browser/filters/LevelFilter.h"
#include "browser/filters/MedianFilter.h"
#include "browser/filters/MovingAverage.h"
#include "browser/filters/OVVolatilityFilter.h"
#include "browser/filters/RSIFilter.h"
#include "browser/filters/StochasticFilter.h"

#include "indicators/Stochastic.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace FilterTest;
using QVBexorBrowser::CrossingFilter;
using QVBexorBrowser::DPOFilter;
using QVBexorBrowser::LevelFilter;
using QVBexorBrowser::MedianFilter;
using QVBexorBrowser::MovingAverage;
using QVBexorBrowser::OVVolatilityFilter;
using QVBexorBrowser::RSIFilter;
using QVBexorBrowser::StochasticFilter;

namespace {

// Stands for an indicator value that is not a number; every rule under test must reject it.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Wilder's index of the closes on the newest bar: the first averages are
// plain means of the first `p` changes, later ones smoothed by (p - 1) / p;
// 0 when the smoothed loss is 0.
double wilderRsi(const QVector<float> &c, int p)
{
    // The closes need at least p + 1 entries. Example with p = 2 and closes 10, 11, 10: the
    // changes +1 and −1 give gain 0.5 and loss 0.5, so the index is 100 − 100 / 2 = 50.
    double gain = 0;
    double loss = 0;
    for (int t = 1; t <= p; ++t) {
        const double d = double(c[t]) - double(c[t - 1]);
        gain += std::max(d, 0.0);
        loss += std::max(-d, 0.0);
    }
    gain /= p;
    loss /= p;
    for (int t = p + 1; t < c.size(); ++t) {
        const double d = double(c[t]) - double(c[t - 1]);
        gain = (gain * (p - 1) + std::max(d, 0.0)) / p;
        loss = (loss * (p - 1) + std::max(-d, 0.0)) / p;
    }
    return loss == 0 ? 0.0 : 100.0 - 100.0 / (1.0 + gain / loss);
}

// The newest close less the mean of the `p` closes ending p / 2 + 1 bars
// before it.
double detrended(const QVector<float> &c, int p)
{
    // For p = 20, the shift is 11. With 35 closes the mean covers indexes 4 to 23; with 31 it
    // covers 0 to 19. With 30 it would start at index −1, which is why such a series has no value.
    const int end = c.size() - 1 - (p / 2 + 1);
    double sum = 0;
    for (int i = end - p + 1; i <= end; ++i)
        sum += c[i];
    return double(c.last()) - sum / p;
}

QVector<double> ema(const QVector<float> &c, int p)
{
    QVector<double> out;
    // Seeded with the first close, so the first output equals it. For p = 5, k is 1/3, and each
    // step moves a third of the way toward the close.
    const double k = 2.0 / (p + 1);
    double value = c.first();
    for (float close : c) {
        value += k * (close - value);
        out << value;
    }
    return out;
}

// The median of the odd number `p` of closes ending at `end`.
double median(const QVector<float> &c, int end, int p)
{
    // For p = 3 and end 30, the window is indexes 28 to 30. After sorting, index 1 holds the
    // median.
    QVector<float> window = c.mid(end - p + 1, p);
    std::sort(window.begin(), window.end());
    return window.at(p / 2);
}

// `count` closes falling by 1 from `start`, then the closes `tail`.
QVector<float> fallingThen(int count, float start, const QVector<float> &tail)
{
    // fallingThen(30, 100, {130}) gives 100, 99, …, 71 and then 130: a long fall and a sudden
    // jump.
    QVector<float> closes;
    for (int i = 0; i < count; ++i)
        closes << start - i;
    return closes + tail;
}

double valueOf(const QString &row)
{
    // Takes everything after the first "|" and trims the padding of the 32-character value text
    // before reading the number.
    return row.section(QLatin1Char('|'), 1).trimmed().toDouble();
}

} // namespace

class TestFilterIndicators : public QObject
{
    Q_OBJECT

private slots:
    // Writes the "noyahoo" marker, so scans read only the stored files.
    void initTestCase() { noDownloads(); }

    // ---- RSI and DPO levels ----

    void levelTest_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("lower");
        QTest::addColumn<bool>("higher");
        // A value equal to the level passes on both sides; NaN passes on neither.
        QTest::newRow("equal passes both") << 30.0f << 30.0f << true << true;
        QTest::newRow("below") << 29.99f << 30.0f << true << false;
        QTest::newRow("above") << 30.01f << 30.0f << false << true;
        QTest::newRow("no number passes neither") << kNaN << 30.0f << false << false;
    }
    void levelTest()
    {
        QFETCH(float, value);
        QFETCH(float, level);
        QFETCH(bool, lower);
        QFETCH(bool, higher);
        QCOMPARE(LevelFilter::passes(value, level, true), lower);
        QCOMPARE(LevelFilter::passes(value, level, false), higher);
        // The value text is 32 characters: the number with three decimals, right-aligned behind
        // spaces, here 26 spaces and "30.000".
        QCOMPARE(LevelFilter::valueText(30.0f), QString(26, QLatin1Char(' ')) + QStringLiteral("30.000"));
    }

    void rsiAgainstWilder()
    {
        // Thirty-three closes, more than the 15 that period 14 needs.
        const QVector<float> closes = {44.34f, 44.09f, 44.15f, 43.61f, 44.33f, 44.83f, 45.10f, 45.42f, 45.84f,
                                       46.08f, 45.89f, 46.03f, 45.61f, 46.28f, 46.28f, 46.00f, 46.03f, 46.41f,
                                       46.22f, 45.64f, 46.21f, 46.25f, 45.71f, 46.45f, 45.78f, 45.35f, 44.03f,
                                       44.18f, 44.22f, 44.57f, 43.42f, 42.66f, 43.13f};
        storeCloses(QStringLiteral("R01"), closes);
        // Fewer bars than the period plus one: no value of its own.
        storeCloses(QStringLiteral("R02"), closes.mid(0, 14));
        Window<RSIFilter> window({QStringLiteral("R01"), QStringLiteral("R02")});
        // Page defaults: period 7, level 30, side "Lower".
        QCOMPARE(window.page->periodBox()->value(), 7);
        QCOMPARE(window.page->levelBox()->value(), 30);
        QCOMPARE(window.page->choiceBox()->currentText(), QStringLiteral("Lower"));
        window.page->periodBox()->setValue(14);
        // With level 100 on the Lower side, any index below 100 passes, so only a missing value
        // keeps a symbol out.
        window.page->levelBox()->setValue(100);
        window.page->slotFind();
        const QStringList rows = window.rows();
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().startsWith(QStringLiteral("R01|")));
        const double expected = wilderRsi(closes, 14);
        // A value strictly inside (0, 100) keeps the level checks below meaningful.
        QVERIFY(expected > 0 && expected < 100);
        QVERIFY2(std::fabs(valueOf(rows.first()) - expected) < 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(rows.first()).arg(expected)));
        // The value column is the 32-character text checked in levelTest.
        QCOMPARE(rows.first().section(QLatin1Char('|'), 1).size(), 32);
        // Level at the value, rounded down and up, on both sides.
        window.page->levelBox()->setValue(int(expected));
        window.page->slotFind();
        QCOMPARE(window.rows().size(), 0);
        window.page->choiceBox()->setCurrentIndex(1);
        window.page->slotFind();
        QCOMPARE(window.symbolsFound(), QStringList("R01"));
    }

    void rsiOnWeekBars()
    {
        QVector<float> closes;
        for (int i = 0; i < 200; ++i)
            closes << float(40.0 + 5.0 * std::sin(i * 0.23) + 0.02 * i);
        storeCloses(QStringLiteral("W01"), closes);
        // The week closes as the reader makes them, then the formula on them.
        QVBexorData::Reader reader;
        reader.fetchChartData(QStringLiteral("W01"));
        // Two hundred weekdays from Monday 2024-01-01 make 40 week bars, checked next.
        reader.setTimeFrameMode(QVBexorData::Reader::Week);
        QVector<float> weeks;
        for (int i = 0; i < reader.numberOfQuotes(); ++i)
            weeks << reader.quote(i).close();
        QCOMPARE(weeks.size(), 40);
        // Period 7, the page's default, applied to the week closes.
        const double expected = wilderRsi(weeks, 7);

        // The symbol after it is tested on week bars too, made from its own
        // day bars.
        storeCloses(QStringLiteral("W02"), closes.mid(0, 30));
        Window<RSIFilter> window({QStringLiteral("W01"), QStringLiteral("W02")});
        // Week bars are chosen by the box's text.
        window.page->timeFrameBox()->setCurrentText(QStringLiteral("Week"));
        window.page->levelBox()->setValue(100);
        window.page->slotFind();
        // Thirty days are six weeks: fewer than the period needs.
        QCOMPARE(window.symbolsFound(), QStringList("W01"));
        QVERIFY2(std::fabs(valueOf(window.rows().first()) - expected) < 0.01,
                 qPrintable(QStringLiteral("%1 against %2").arg(window.rows().first()).arg(expected)));
    }

    void dpoAgainstFormula()
    {
        // P01 has 35 closes, P02 has 31, the fewest that still reach index 0, and P03 has 30.
        QVector<float> closes;
        for (int i = 0; i < 35; ++i)
            closes << float(50.0 + 10.0 * std::sin(i * 0.7) + i * 0.3);
        storeCloses(QStringLiteral("P01"), closes);
        storeCloses(QStringLiteral("P02"), closes.mid(0, 31));
        storeCloses(QStringLiteral("P03"), closes.mid(0, 30));
        Window<DPOFilter> window({QStringLiteral("P01"), QStringLiteral("P02"), QStringLiteral("P03")});
        QCOMPARE(window.page->periodBox()->value(), 20);
        QCOMPARE(window.page->levelBox()->value(), 0);
        // Level 100 on the default side lets every computed value through.
        window.page->levelBox()->setValue(100);
        window.page->slotFind();
        // 30 bars do not reach back to a whole average: passed over.
        QCOMPARE(window.symbolsFound().size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QString row = window.rows().at(i);
            // Row order is not assumed: each row's expected value is computed from the series its
            // symbol prefix names.
            const QVector<float> series = row.startsWith(QStringLiteral("P01")) ? closes : closes.mid(0, 31);
            const double expected = detrended(series, 20);
            QVERIFY2(std::fabs(valueOf(row) - expected) < 0.002,
                     qPrintable(QStringLiteral("%1 against %2").arg(row).arg(expected)));
        }
    }

    void dpoEqualToLevel()
    {
        // Flat closes: the oscillator is exactly 0, the default level.
        storeCloses(QStringLiteral("Z01"), QVector<float>(31, 10.0f));
        // Z02 ends with 12 after thirty closes of 10. Its oscillator is 12 − 10 = 2, above the
        // level 0, so only Z01 (exactly 0) passes on the Lower side.
        storeCloses(QStringLiteral("Z02"), QVector<float>(30, 10.0f) << 12.0f);
        Window<DPOFilter> window({QStringLiteral("Z01"), QStringLiteral("Z02")});
        window.page->slotFind();
        QCOMPARE(window.rows(), QStringList(QStringLiteral("Z01|") + LevelFilter::valueText(0.0f)));
        window.page->choiceBox()->setCurrentText(QStringLiteral("Higher"));
        window.page->slotFind();
        // On the Higher side both pass, and the check expects Z02, with the larger value, ahead of
        // Z01.
        QCOMPARE(window.symbolsFound(), QStringList({"Z02", "Z01"}));
    }

    // ---- Line crossings ----

    void crossingRules_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("pa");
        QTest::addColumn<float>("pb");
        // The data imply four rules. Rule 0 needs a ≤ b, rule 1 needs a ≤ b with pa ≥ pb, rule 2
        // needs a ≥ b, and rule 3 needs a ≥ b with pa ≤ pb. An equal previous pair counts as
        // either side, and a NaN fails every comparison it enters.
        QTest::addColumn<QString>("passes"); // one letter per rule, y or n
        QTest::newRow("up-cross") << 55.0f << 50.0f << 40.0f << 45.0f << "nnyy";
        QTest::newRow("down-cross") << 45.0f << 50.0f << 60.0f << 55.0f << "yynn";
        QTest::newRow("below, no cross") << 45.0f << 50.0f << 40.0f << 55.0f << "ynnn";
        QTest::newRow("above, no cross") << 55.0f << 50.0f << 60.0f << 55.0f << "nnyn";
        QTest::newRow("touch from below") << 50.0f << 50.0f << 40.0f << 45.0f << "ynyy";
        QTest::newRow("touch from above") << 50.0f << 50.0f << 60.0f << 55.0f << "yyyn";
        QTest::newRow("touch on both bars") << 50.0f << 50.0f << 45.0f << 45.0f << "yyyy";
        QTest::newRow("previous touch, now below") << 45.0f << 50.0f << 45.0f << 45.0f << "yynn";
        QTest::newRow("previous touch, now above") << 55.0f << 50.0f << 45.0f << 45.0f << "nnyy";
        QTest::newRow("newest is no number") << kNaN << 50.0f << 40.0f << 45.0f << "nnnn";
        // A NaN previous value leaves rule 2, which reads only the newest pair, as the one rule
        // that passes.
        QTest::newRow("previous is no number") << 55.0f << 50.0f << kNaN << 45.0f << "nnyn";
    }
    void crossingRules()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, pa);
        QFETCH(float, pb);
        QFETCH(QString, passes);
        for (int rule = 0; rule < 4; ++rule) {
            QCOMPARE(CrossingFilter::passes(rule, a, b, pa, pb), passes.at(rule) == QLatin1Char('y'));
            // The Stochastic page's rules are the same, with K for line 1.
            QCOMPARE(StochasticFilter::passes(rule, false, 0.0f, a, b, pa, pb), passes.at(rule) == QLatin1Char('y'));
        }
    }

    void movingAverageCrossing()
    {
        const QVector<float> closes = fallingThen(30, 100, {130});
        const QVector<double> fast = ema(closes, 5);
        const QVector<double> slow = ema(closes, 8);
        const int last = closes.size() - 1;
        // The fall keeps the 5-EMA under the 8-EMA until the jump to 130 lifts it above on the
        // newest bar only. So rules 2 and 3 list C01, and rules 0 and 1 list nothing.
        QVERIFY(fast[last - 1] < slow[last - 1] && fast[last] > slow[last]);
        storeCloses(QStringLiteral("C01"), closes);
        // No more bars than the longer period: both lines still zeros there.
        storeCloses(QStringLiteral("C02"), fallingThen(7, 100, {130}));
        Window<MovingAverage> window({QStringLiteral("C01"), QStringLiteral("C02")});
        QCOMPARE(window.page->period1Box()->value(), 5);
        QCOMPARE(window.page->period2Box()->value(), 8);
        // C02 is missing from all four lists.
        const QStringList expected[] = {{}, {}, {"C01"}, {"C01"}};
        for (int rule = 0; rule < 4; ++rule) {
            window.page->ruleBox()->setCurrentIndex(rule);
            window.page->slotFind();
            QCOMPARE(window.symbolsFound(), expected[rule]);
        }
        QCOMPARE(window.page->ruleBox()->itemText(3), QStringLiteral("MA1 Higher MA2 (Just Signaled)"));
    }

    void medianCrossing()
    {
        const QVector<float> closes = fallingThen(30, 100, {130, 131});
        const int last = closes.size() - 1;
        // Before the last bar, the 3-median of 72, 71, 130 is 72 and the 5-median of 74, 73, 72,
        // 71, 130 is 73. On the last bar they are 130 and 73: an upward cross.
        QVERIFY(median(closes, last - 1, 3) < median(closes, last - 1, 5));
        QVERIFY(median(closes, last, 3) > median(closes, last, 5));
        storeCloses(QStringLiteral("M01"), closes);
        // M02 has five bars. The expected lists leave it out under every rule, even rule 2, whose
        // newest medians 130 and 100 would pass.
        storeCloses(QStringLiteral("M02"), fallingThen(3, 100, {130, 131}));
        Window<MedianFilter> window({QStringLiteral("M01"), QStringLiteral("M02")});
        window.page->period1Box()->setValue(3);
        window.page->period2Box()->setValue(5);
        const QStringList expected[] = {{}, {}, {"M01"}, {"M01"}};
        for (int rule = 0; rule < 4; ++rule) {
            window.page->ruleBox()->setCurrentIndex(rule);
            window.page->slotFind();
            QCOMPARE(window.symbolsFound(), expected[rule]);
        }
        QCOMPARE(window.page->ruleBox()->itemText(0), QStringLiteral("M1 Lower M2"));
    }

    // ---- Stochastic ----

    void stochasticTests_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("lower");
        QTest::addColumn<int>("level");
        QTest::addColumn<float>("k");
        QTest::addColumn<float>("d");
        QTest::addColumn<float>("pk");
        QTest::addColumn<float>("pd");
        QTest::addColumn<bool>("listed");
        // K must sit at or beyond the level on the chosen side, and then the K-versus-D rule
        // decides, as in crossingRules. For example, K 31 at level 30 on the lower side fails
        // before the rule is read.
        QTest::newRow("defaults, below both") << 0 << true << 30 << 25.0f << 28.0f << 0.0f << 0.0f << true;
        QTest::newRow("defaults, above the level") << 0 << true << 30 << 31.0f << 35.0f << 0.0f << 0.0f << false;
        QTest::newRow("K at the level, lower") << 0 << true << 30 << 30.0f << 35.0f << 0.0f << 0.0f << true;
        QTest::newRow("K at the level, higher") << 2 << false << 30 << 30.0f << 25.0f << 0.0f << 0.0f << true;
        QTest::newRow("up-cross signaled") << 3 << false << 0 << 55.0f << 50.0f << 40.0f << 45.0f << true;
        QTest::newRow("down-cross signaled") << 1 << false << 0 << 45.0f << 50.0f << 60.0f << 55.0f << true;
        // Rule 1 wants the previous K at or above D; 45 under 55 fails.
        QTest::newRow("already below") << 1 << false << 0 << 45.0f << 50.0f << 45.0f << 55.0f << false;
        // A NaN K fails the level test whatever the side or the level.
        QTest::newRow("K no number") << 0 << true << 30 << kNaN << 28.0f << 0.0f << 0.0f << false;
        QTest::newRow("K no number, higher") << 2 << false << 0 << kNaN << 28.0f << 0.0f << 0.0f << false;
    }
    void stochasticTests()
    {
        QFETCH(int, rule);
        QFETCH(bool, lower);
        QFETCH(int, level);
        QFETCH(float, k);
        QFETCH(float, d);
        QFETCH(float, pk);
        QFETCH(float, pd);
        QFETCH(bool, listed);
        QCOMPARE(StochasticFilter::passes(rule, lower, float(level), k, d, pk, pd), listed);
    }

    void stochasticScan()
    {
        QVector<Bar> bars;
        for (int i = 0; i < 40; ++i) {
            const float close = float(50.0 + 8.0 * std::sin(i * 0.5));
            // High 1.5 above and low 1 below each close, so the highest-high and lowest-low range
            // is never zero.
            bars.append({close, close + 1.5f, close - 1.0f, close, 1000});
        }
        storeBars(QStringLiteral("K01"), bars);
        // Fewer bars than K, slowing and D need: passed over whatever the
        // rule and side.
        storeBars(QStringLiteral("K02"), bars.mid(0, 20));

        // K and D are computed independently by the toolkit's Stochastic on the same stored bars,
        // with the page's default periods 14, 3 and 3.
        QVBexorData::ReaderH reader(new QVBexorData::Reader);
        reader->fetchChartData(QStringLiteral("K01"));
        QVBexorView::Stochastic stochastic;
        stochastic.parameters()[QStringLiteral("KPeriod")] = 14;
        stochastic.parameters()[QStringLiteral("DPeriod")] = 3;
        stochastic.parameters()[QStringLiteral("Slowing")] = 3;
        stochastic.setReader(reader);
        stochastic.init();
        stochastic.start();
        const float k = stochastic.buffer(QStringLiteral("K")).data.last();
        const float d = stochastic.buffer(QStringLiteral("D")).data.last();
        // QString::number with its default format gives the texts the page's row is expected to
        // show.
        const QString row = QStringLiteral("K01|%1|%2").arg(QString::number(double(k)), QString::number(double(d)));

        Window<StochasticFilter> window({QStringLiteral("K01"), QStringLiteral("K02")});
        QCOMPARE(window.page->kPeriodBox()->value(), 14);
        QCOMPARE(window.page->dPeriodBox()->value(), 3);
        QCOMPARE(window.page->slowingBox()->value(), 3);
        QCOMPARE(window.page->levelBox()->value(), 30);
        // Level 0 on side 1 lets any K through, and the rule is picked from K ≤ D so that K01 must
        // be listed.
        window.page->levelSideBox()->setCurrentIndex(1);
        window.page->levelBox()->setValue(0);
        window.page->ruleBox()->setCurrentIndex(k <= d ? 0 : 2);
        window.page->slotFind();
        QCOMPARE(window.rows(), QStringList(row));
        // The opposite rule lists K01 only when K equals D, since that pair passes both.
        window.page->ruleBox()->setCurrentIndex(k <= d ? 2 : 0);
        window.page->slotFind();
        QCOMPARE(window.rows(), k == d ? QStringList(row) : QStringList());
        // The label counts the listed symbols out of the two scanned.
        QCOMPARE(window.page->progressLabel()->text(),
                 QStringLiteral("Found: %1 of 2").arg(window.rows().size()));
    }

    // ---- OVVolatility ----

    void ovVolatilityTexts()
    {
        QVector<Bar> longSeries;
        // Forty rising bars, each two wide from low to high.
        for (int i = 0; i < 40; ++i)
            longSeries.append({20.0f + i, 21.0f + i, 19.0f + i, 20.0f + i, 1000});
        storeBars(QStringLiteral("O01"), longSeries);
        storeBars(QStringLiteral("O02"), longSeries.mid(0, 10));
        storeBars(QStringLiteral("O03"), longSeries.mid(0, 1));
        // O04 has no file.
        QFile::remove(storedFile(QStringLiteral("O04")));
        Window<OVVolatilityFilter> window({"O01", "O02", "O03", "O04"});
        // Default period 26: O01's 40 bars are enough, O02's 10 are not.
        QCOMPARE(window.page->periodBox()->value(), 26);
        window.page->slotFind();
        QStringList found = window.symbolsFound();
        found.sort();
        // No file: no row, rather than the bars of the symbol before.
        QCOMPARE(found, QStringList({"O01", "O02", "O03"}));
        for (const QString &row : window.rows()) {
            const QString text = row.section(QLatin1Char('|'), 1);
            QCOMPARE(text.size(), 32);
            if (row.startsWith(QStringLiteral("O01"))) {
                // A positive value written with three decimals.
                QVERIFY2(valueOf(row) > 0 && text.contains(QRegularExpression(QStringLiteral("\\.\\d{3}$"))),
                         qPrintable(row));
            } else if (row.startsWith(QStringLiteral("O02"))) {
                // Too few bars for the averages: the toolkit's text for no number.
                QCOMPARE(text.trimmed(), QString::number(double(kNaN), 'f', 3));
            } else {
                // A single bar gives 0.000 rather than no number.
                QCOMPARE(text.trimmed(), QStringLiteral("0.000"));
            }
        }
        // The text is formed from the difference of the two arguments: 2.0 − (−1.5) = 3.5.
        QCOMPARE(OVVolatilityFilter::valueText(2.0f, -1.5f).trimmed(), QStringLiteral("3.500"));
    }
};

ORVANTA_APP_TEST_MAIN(TestFilterIndicators)
#include "tst_filterindicators.moc"
