// The built-in indicators on small series whose values are known: the
// worked examples of their definitions, the warm-up zeros of short series,
// the labels and the names of their parameters and buffers.

#include "IndicatorTestSupport.h"

#include "indicators/ADX.h"
#include "indicators/Impuls.h"
#include "indicators/Volume.h"

#include "indicators/Intrinsic.h"

#include "support/TestMain.h"

#include <limits>

using namespace IndicatorTest;
using Parameters = QMap<QString, float>;

// QFETCH needs each column's type known to Qt's meta-type system, so the vector of bars and the
// parameter map are declared here for use as data columns.
Q_DECLARE_METATYPE(QVector<IndicatorTest::Bar>)
Q_DECLARE_METATYPE(Parameters)

class TestIndicatorExamples : public QObject
{
    Q_OBJECT

private slots:
    // Each row names an indicator, the parameters set before it runs, the bars it reads, one
    // buffer to read back and that buffer's expected value at every index. values() first requires
    // the same length, so a row also fixes how long the buffer is, including its warm-up zeros.
    void values_data()
    {
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QVector<Bar>>("bars");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QVector<float>>("expected");

        const QVector<Bar> rising = flatBars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const QVector<Bar> still = flatBars({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
        // The default RSI period is 7, as the label "RSI(7,30,70)" shows. Indices 0 to 6 stay 0 as
        // warm-up, and 100 starts at index 7.
        QVector<float> hundredFrom7(10, 100.0f);
        std::fill(hundredFrom7.begin(), hundredFrom7.begin() + 7, 0.0f);
        // This is for period 8: index 7 is zeroed too, so 100 starts at index 8.
        QVector<float> hundredFrom8 = hundredFrom7;
        hundredFrom8[7] = 0.0f;

        // Relative strength.
        QTest::newRow("RSI rising is 100 after the warm-up")
            << "RSI" << Parameters() << rising << "RSI" << hundredFrom7;
        // Closes that never move still give 100 after the warm-up, the same as a series that only
        // rises.
        QTest::newRow("RSI flat is 100 after the warm-up")
            << "RSI" << Parameters() << still << "RSI" << hundredFrom7;
        // With period 2 over 10, 11, 10, the seed sees one gain of 1 and one loss of 1. The
        // averages are equal, RS is 1, and RSI is 100 - 100 / 2 = 50 at index 2.
        QTest::newRow("RSI equal gains and losses is 50")
            << "RSI" << Parameters{{"Period", 2}} << flatBars({10, 11, 10}) << "RSI"
            << QVector<float>{0, 0, 50};
        // The seven changes are +1, -1, +2, -1, +2, -1, +2. Gains sum to 7 and losses to 3, so RS
        // is 7/3, and the only non-zero value sits at index 7.
        QTest::newRow("RSI from the seed alone")
            << "RSI" << Parameters() << flatBars({10, 11, 10, 12, 11, 13, 12, 14}) << "RSI"
            << QVector<float>{0, 0, 0, 0, 0, 0, 0, float(100.0 - 100.0 / (7.0 / 3.0 + 1.0))};
        // Seed from +2 and -1: average gain 1, average loss 0.5. Next, the change -1 gives gain
        // (1*1 + 0) / 2 = 0.5 and loss (0.5*1 + 1) / 2 = 0.75, which is each previous average
        // weighted by period - 1.
        QTest::newRow("RSI Wilder smoothing after the seed")
            << "RSI" << Parameters{{"Period", 2}} << flatBars({10, 12, 11, 10}) << "RSI"
            // seed 1 / 0.5; then gain 0, loss 1: 0.5 / 0.75.
            << QVector<float>{0, 0, float(100.0 - 100.0 / 3.0), float(100.0 - 100.0 / (0.5 / 0.75 + 1.0))};
        // The period is rounded to the nearest whole number, with halves going up: 7.9 and 7.5
        // give 8, while 7.49 gives 7.
        QTest::newRow("RSI period 7.9 acts as 8")
            << "RSI" << Parameters{{"Period", 7.9f}} << rising << "RSI" << hundredFrom8;
        QTest::newRow("RSI period 7.5 acts as 8")
            << "RSI" << Parameters{{"Period", 7.5f}} << rising << "RSI" << hundredFrom8;
        QTest::newRow("RSI period 7.49 acts as 7")
            << "RSI" << Parameters{{"Period", 7.49f}} << rising << "RSI" << hundredFrom7;
        // Seven closes with period 7 give only six changes, which is not enough for a seed, so
        // every value stays 0.
        QTest::newRow("RSI no longer than the period")
            << "RSI" << Parameters() << flatBars({1, 2, 3, 4, 5, 6, 7}) << "RSI" << QVector<float>(7, 0.0f);
        // A period below 1 is treated as 1. Each change then stands alone: a rise gives 100 and a
        // fall gives 0, as the next row's closes 1, 3, 2 show.
        QTest::newRow("RSI period 0 acts as 1") << "RSI" << Parameters{{"Period", 0}} << flatBars({1, 2, 3})
                                               << "RSI" << QVector<float>{0, 100, 100};
        QTest::newRow("RSI period -3 acts as 1") << "RSI" << Parameters{{"Period", -3}} << flatBars({1, 3, 2})
                                                << "RSI" << QVector<float>{0, 100, 0};

        // Volume.
        QTest::newRow("Volume") << "Volume" << Parameters() << flatBars({1, 1, 1, 1}, {100, 100, 50, 200})
                                << "Volume" << QVector<float>{100, 100, 50, 200};

        // Moving averages: the primitives over the closes.
        const QVector<Bar> five = flatBars({1, 2, 3, 4, 5});
        // Period 3 averages the last three closes, so the first value is (1+2+3)/3 = 2 at index 2.
        QTest::newRow("SMA") << "SMA" << Parameters{{"Period", 3}} << five << "SMA"
                             << QVector<float>{0, 0, 2, 3, 4};
        // The EMA has no warm-up zeros. It starts from the first close and, with weight 2/(3+1) =
        // 0.5, gives 1, 1.5, 2.25, 3.125.
        QTest::newRow("EMA") << "EMA" << Parameters{{"Period", 3}} << flatBars({1, 2, 3, 4}) << "EMA"
                             << QVector<float>{1, 1.5f, 2.25f, 3.125f};
        // 21 bars with period 21 leave the whole buffer 0, while period 20 over the same bars
        // gives 2 everywhere. So a series no longer than the rounded period yields only zeros.
        QTest::newRow("EMA period 20.5 acts as 21")
            << "EMA" << Parameters{{"Period", 20.5f}} << flatBars(QVector<float>(21, 2.0f)) << "EMA"
            << QVector<float>(21, 0.0f);
        QTest::newRow("EMA period 20.4 acts as 20")
            << "EMA" << Parameters{{"Period", 20.4f}} << flatBars(QVector<float>(21, 2.0f)) << "EMA"
            << QVector<float>(21, 2.0f);
        // Weights 1, 2, 3 fall on the oldest to newest closes: (1 + 4 + 9) / 6 = 14/6, then (2 + 6
        // + 12) / 6 = 20/6.
        QTest::newRow("WMA") << "WMA" << Parameters{{"Period", 3}} << flatBars({1, 2, 3, 4}) << "WMA"
                             << QVector<float>{0, 0, 14.0f / 6.0f, 20.0f / 6.0f};
        // The seed is the mean of 2 and 4, which is 3. Then (3*1 + 6) / 2 = 4.5.
        QTest::newRow("SMMA") << "SMMA" << Parameters{{"Period", 2}} << flatBars({2, 4, 6}) << "SMMA"
                              << QVector<float>{0, 3, 4.5f};
        // For an even window the median is the mean of the two middle values: 4, 1, 3, 2 sorts to
        // 1, 2, 3, 4, giving 2.5. Likewise 1, 3, 2, 8 gives (2+3)/2.
        QTest::newRow("Median even period")
            << "Median" << Parameters{{"Period", 4}} << flatBars({4, 1, 3, 2, 8}) << "Median"
            << QVector<float>{0, 0, 0, 2.5f, 2.5f};
        // MACD family.
        QTest::newRow("MACD between the periods is the fast average")
            << "MACD" << Parameters{{"FastEMA", 1}, {"SlowEMA", 5}} << flatBars({3, 5, 4}) << "MACD"
            << QVector<float>{3, 5, 4};
        // With the default periods 12 and 26, three bars give all zeros.
        QTest::newRow("MACD no longer than the fast period")
            << "MACD" << Parameters() << flatBars({3, 5, 4}) << "MACD" << QVector<float>(3, 0.0f);

        // Volume flow.
        QTest::newRow("A/D") << "AD" << Parameters()
                             << QVector<Bar>{{10, 8, 10, 100}, {10, 8, 8, 50}, {10, 8, 9, 70}} << "AD"
                             << QVector<float>{100, 50, 50};
        // OBV starts at the first volume, 5. A rise adds 7 to give 12, an unchanged close keeps
        // 12, and a fall subtracts 4 to give 8.
        QTest::newRow("OBV from the first volume")
            << "OBV" << Parameters() << flatBars({10, 11, 11, 9}, {5, 7, 3, 4}) << "OBV"
            << QVector<float>{5, 12, 12, 8};
        // No bars give an empty buffer rather than a single zero.
        QTest::newRow("OBV empty") << "OBV" << Parameters() << QVector<Bar>() << "OBV" << QVector<float>();
        QTest::newRow("FRC") << "FRC" << Parameters{{"Period", 2}} << flatBars({1, 2, 3, 4, 5}, {10, 10, 10, 10, 10})
                             << "FRC" << QVector<float>{0, 0, 0, 10, 10};
        // Five bars with the default FRC(13) give a buffer of 14 zeros, so its length here is not
        // the bar count.
        QTest::newRow("FRC short series") << "FRC" << Parameters() << flatBars({1, 2, 3, 4, 5}) << "FRC"
                                          << QVector<float>(14, 0.0f);
        // (12 - 10) / 4 = 0.5 for the one bar given.
        QTest::newRow("MFaI") << "MFaI" << Parameters() << QVector<Bar>{{12, 10, 11, 4}} << "MFaI"
                              << QVector<float>{0.5f};
        // The expected values treat each bar's price as its close. The flows are 10, 22, 31.5 and
        // 48. Index 2 takes +22 and -31.5, giving 22 / 53.5. Index 3 takes -31.5 and +48, giving
        // 48 / 79.5.
        QTest::newRow("MFI") << "MFI" << Parameters{{"Period", 2}} << flatBars({10, 11, 10.5f, 12}, {1, 2, 3, 4})
                             << "MFI" << QVector<float>{0, 0, 100.0f * 22 / 53.5f, 100.0f * 48 / 79.5f};
        // Without any falling flow the index is 100.
        QTest::newRow("MFI rising") << "MFI" << Parameters{{"Period", 2}} << flatBars({1, 2, 3, 4}, {1, 1, 1, 1})
                                    << "MFI" << QVector<float>{0, 0, 100, 100};
        QTest::newRow("MFI period 0 acts as 1") << "MFI" << Parameters{{"Period", 0}} << flatBars({1, 2}) << "MFI"
                                               << QVector<float>{0, 100};
        // The first two changes read (150 - 100) / 100 = 50% and (0 - 150) / 150 = -100%.
        QTest::newRow("VROC") << "VROC" << Parameters{{"Period", 1}} << flatBars({1, 1, 1, 1}, {100, 150, 0, 50})
                              << "VROC" << QVector<float>{0, 50, -100, 50};
        // Three bars are too few for the default CHO(3,10), so the buffer stays 0.
        QTest::newRow("CHO short series") << "CHO" << Parameters()
                                          << QVector<Bar>{{10, 8, 10, 100}, {10, 8, 8, 50}, {10, 8, 9, 70}}
                                          << "CHO" << QVector<float>(3, 0.0f);

        // Directional movement and ranges.
        QTest::newRow("+DI") << "DI" << Parameters{{"Period", 1}} << QVector<Bar>{{10, 8, 9}, {12, 9, 11}} << "+DI"
                             << QVector<float>{0, 2.0f / 3.0f};
        // Period 1 on the second bar: the high rises by 2 and the low rises by 1, so only the plus
        // move counts. The true range is 12 - 9 = 3, giving +DI = 2/3 as a fraction, not a
        // percentage, and -DI = 0.
        QTest::newRow("-DI") << "DI" << Parameters{{"Period", 1}} << QVector<Bar>{{10, 8, 9}, {12, 9, 11}} << "-DI"
                             << QVector<float>{0, 0};
        // The low falls by 2 more than the high rises, so the plus move counts as 0.
        QTest::newRow("DI outside bar") << "DI" << Parameters{{"Period", 1}} << QVector<Bar>{{10, 8, 9}, {12, 6, 11}}
                                        << "+DI" << QVector<float>{0, 0};
        // Two bars with the default period 14 leave both lines at 0.
        QTest::newRow("DI short series") << "DI" << Parameters() << QVector<Bar>{{10, 8, 9}, {12, 9, 11}} << "-DI"
                                         << QVector<float>{0, 0};
        // An empty series still gives a buffer of one zero.
        QTest::newRow("DI no bars") << "DI" << Parameters() << QVector<Bar>() << "+DI" << QVector<float>{0};
        // True ranges are 2, then max(12-10, 12-9, 10-9) = 3, then max(11-7, 11-11, 11-7) = 4. The
        // averages of the last two are 2.5 and 3.5.
        QTest::newRow("ATR") << "ATR" << Parameters{{"Period", 2}}
                             << QVector<Bar>{{10, 8, 9}, {12, 10, 11}, {11, 7, 8}} << "ATR"
                             << QVector<float>{0, 2.5f, 3.5f};
        // High-low ranges are 2, 4, 4. With period 1 the change is (4-2)/2 = 100%, then 0%.
        QTest::newRow("CHV") << "CHV" << Parameters{{"Period", 1}}
                             << QVector<Bar>{{10, 8, 9}, {12, 8, 11}, {11, 7, 8}} << "CHV"
                             << QVector<float>{0, 100, 0};
        // Five bars with the default CHV(10) give 10 zeros.
        QTest::newRow("CHV short series") << "CHV" << Parameters() << flatBars({1, 2, 3, 4, 5}) << "CHV"
                                          << QVector<float>(10, 0.0f);

        // The default SMA period is 32. With 32 bars the whole buffer stays 0. With 33 bars the
        // first average lands at index 31, matching the period-3 case, where it lands at index 2.
        QVector<float> last2(33, 0.0f);
        QTest::newRow("SMA 32 bars all zero")
            << "SMA" << Parameters() << flatBars(QVector<float>(32, 7.0f)) << "SMA" << QVector<float>(32, 0.0f);
        last2[31] = last2[32] = 7.0f;
        QTest::newRow("SMA 33 bars") << "SMA" << Parameters() << flatBars(QVector<float>(33, 7.0f)) << "SMA"
                                     << last2;
    }

    void values()
    {
        QFETCH(QString, indicator);
        QFETCH(Parameters, parameters);
        QFETCH(QVector<Bar>, bars);
        QFETCH(QString, buffer);
        QFETCH(QVector<float>, expected);

        // run() looks the indicator up by name and runs it. A null result stops the row with the
        // name as the message before any buffer is read.
        const auto layer = run(indicator, readerOf(bars), parameters);
        QVERIFY2(layer, qPrintable(indicator));
        const QVector<float> actual = layer->buffer(buffer).data;
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            // The tolerance of 1e-3 absorbs float rounding in the worked fractions, and the
            // message names the first bar that differs.
            if (!near(actual.at(i), expected.at(i), 1e-3))
                QFAIL(qPrintable(QStringLiteral("bar %1: %2, expected %3").arg(i).arg(actual.at(i)).arg(expected.at(i))));
        }
    }

    // A run over a short series leaves nothing of an earlier, longer run.
    void shortSeriesReplacesEarlierRun()
    {
        const auto rsi = run(QStringLiteral("RSI"), readerOf(flatBars({1, 2, 3, 4, 5, 6, 7, 8, 9})));
        QCOMPARE(rsi->buffer(QStringLiteral("RSI")).data.last(), 100.0f);
        // Only the reader changes before start() runs again. An exact match with seven zeros shows
        // that the earlier nine-bar values are neither kept nor appended to.
        rsi->setReader(readerOf(flatBars({1, 2, 3, 4, 5, 6, 7})));
        rsi->start();
        QCOMPARE(rsi->buffer(QStringLiteral("RSI")).data, QVector<float>(7, 0.0f));
    }

    void labels_data()
    {
        QTest::addColumn<QString>("indicator");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("label");

        QTest::newRow("RSI") << "RSI" << Parameters() << "RSI(7,30,70)";
        QTest::newRow("RSI 7.9") << "RSI" << Parameters{{"Period", 7.9f}} << "RSI(8,30,70)";
        // Only the period is rounded: the level 70.5 appears as given.
        QTest::newRow("RSI 2.5, levels kept") << "RSI" << Parameters{{"Period", 2.5f}, {"LevelUp", 70.5f}}
                                              << "RSI(3,30,70.5)";
        QTest::newRow("RSI -2.5") << "RSI" << Parameters{{"Period", -2.5f}} << "RSI(1,30,70)";
        QTest::newRow("Volume") << "Volume" << Parameters() << "Volume";
        QTest::newRow("EMA") << "EMA" << Parameters() << "EMA(32)";
        QTest::newRow("EMA 20.5") << "EMA" << Parameters{{"Period", 20.5f}} << "EMA(21)";
        QTest::newRow("EMA 0") << "EMA" << Parameters{{"Period", 0}} << "EMA(1)";
        QTest::newRow("EMA 1234567") << "EMA" << Parameters{{"Period", 1234567}} << "EMA(1234567)";
        // A period of 1e9 shows as 16777216, and a NaN period shows as 1, like 0 and negative
        // periods.
        QTest::newRow("EMA 1e9") << "EMA" << Parameters{{"Period", 1e9f}} << "EMA(16777216)";
        QTest::newRow("EMA NaN")
            << "EMA" << Parameters{{"Period", std::numeric_limits<float>::quiet_NaN()}} << "EMA(1)";
        QTest::newRow("WMA") << "WMA" << Parameters() << "WMA(32)";
        QTest::newRow("SMA") << "SMA" << Parameters() << "SMA(32)";
        QTest::newRow("SMMA") << "SMMA" << Parameters() << "SMMA(32)";
        QTest::newRow("Median") << "Median" << Parameters() << "Median(32)";
        QTest::newRow("MACD") << "MACD" << Parameters() << "MACD(12,26,9)";
        QTest::newRow("OsMA") << "OsMA" << Parameters() << "OsMA(12,26,9)";
        QTest::newRow("Impuls") << "Impuls" << Parameters() << "Impuls(26)";
        QTest::newRow("AD") << "AD" << Parameters() << "A/D";
        QTest::newRow("OBV") << "OBV" << Parameters() << "OBV";
        QTest::newRow("FRC") << "FRC" << Parameters() << "FRC(13)";
        QTest::newRow("MFaI") << "MFaI" << Parameters() << "MFaI";
        QTest::newRow("MFI") << "MFI" << Parameters() << "MFI(14,20,80)";
        QTest::newRow("VROC") << "VROC" << Parameters() << "VROC(25)";
        QTest::newRow("CHO") << "CHO" << Parameters() << "CHO(3,10)";
        QTest::newRow("DI") << "DI" << Parameters() << "+DI,-DI(14)";
        QTest::newRow("ADX") << "ADX" << Parameters() << "ADX(14)";
        QTest::newRow("ATR") << "ATR" << Parameters() << "ATR(14)";
        QTest::newRow("CHV") << "CHV" << Parameters() << "CHV(10)";
    }

    void labels()
    {
        QFETCH(QString, indicator);
        QFETCH(Parameters, parameters);
        QFETCH(QString, label);

        // An empty series is enough for the label, which here depends only on the parameters.
        // name() must return the lookup name even where the label differs, such as AD and "A/D".
        const auto layer = run(indicator, readerOf({}), parameters);
        QVERIFY(layer);
        QCOMPARE(layer->label(), label);
        QCOMPARE(layer->name(), indicator);
    }

    void directionalIndex_data()
    {
        QTest::addColumn<float>("plus");
        QTest::addColumn<float>("minus");
        QTest::addColumn<float>("dx");
        // The expected values follow 100 * |plus - minus| / (plus + minus): 0.2 / 0.4 gives 50.
        // When both are 0, the result is 0 rather than a division by zero.
        QTest::newRow("0.3 and 0.1") << 0.3f << 0.1f << 50.0f;
        QTest::newRow("both 0") << 0.0f << 0.0f << 0.0f;
        QTest::newRow("one side") << 0.0f << 0.4f << 100.0f;
    }

    void directionalIndex()
    {
        QFETCH(float, plus);
        QFETCH(float, minus);
        QFETCH(float, dx);
        QVERIFY(near(QVBexorView::ADX::directionalIndex(plus, minus), dx, 1e-3));
    }

    // ADX lists DI's buffers beside its own but fills only its own.
    void adxFillsOnlyItsOwnBuffer()
    {
        // Rising, then falling closes with period 1. The keys come back in the map's sorted order,
        // not in the order the buffers were made.
        const auto adx = run(QStringLiteral("ADX"), readerOf(flatBars({1, 2, 3, 2, 1})), {{QStringLiteral("Period"), 1}});
        QCOMPARE(adx->buffers().keys(), (QStringList{"+DI", "-DI", "ADX"}));
        QVERIFY(adx->buffer(QStringLiteral("+DI")).data.isEmpty());
        QVERIFY(adx->buffer(QStringLiteral("-DI")).data.isEmpty());
        QCOMPARE(adx->buffer(QStringLiteral("ADX")).data.size(), 5);
    }

    // CHO is the 3-bar average of the A/D line while the slow one is all zeros.
    void choOverFewBarsIsTheFastAverage()
    {
        QVector<Bar> bars;
        // Eight bars with rising volume and closes shifted within each range give the A/D line
        // changing values.
        for (int i = 0; i < 8; ++i)
            bars.append({10.0f + i, 8.0f + i, 9.0f + i + (i % 3) * 0.5f, 100 + 10 * i});
        const auto reader = readerOf(bars);
        const auto cho = run(QStringLiteral("CHO"), reader);
        const auto ad = run(QStringLiteral("AD"), reader);
        // The default slow period of 10 exceeds the eight bars, so the slow average is all zeros
        // and CHO equals the fast 3-period EMA of A/D.
        QCOMPARE(cho->buffer(QStringLiteral("CHO")).data,
                 QVBexorView::Intrinsic::ema(3, ad->buffer(QStringLiteral("AD")).data));
    }

    // Impuls: its own MACD periods replace OsMA's, and each bar's state and
    // colour follow the histogram and the average of the closes.
    void impulsStates()
    {
        auto impuls = std::make_unique<QVBexorView::Impuls>();
        // Before init() the parameters hold the defaults 12, 26 and 9. The periods 14 and 32 only
        // appear after init() and start().
        QCOMPARE(impuls->parameters().value(QStringLiteral("FastEMA")), 12.0f);
        impuls->setReader(realReader());
        impuls->init();
        impuls->start();
        QCOMPARE(impuls->parameters().value(QStringLiteral("FastEMA")), 14.0f);
        QCOMPARE(impuls->parameters().value(QStringLiteral("SlowEMA")), 32.0f);
        QCOMPARE(impuls->parameters().value(QStringLiteral("Signal")), 9.0f);
        QVERIFY(impuls->buffer(QStringLiteral("OsMA")).data.isEmpty());

        // The states are checked against the histogram from osma() and an independent 26-period
        // EMA of the closes.
        const QVector<float> h = impuls->osma();
        const QVector<float> e = QVBexorView::Intrinsic::ema(26, impuls->close());
        const QVector<float> state = impuls->buffer(QStringLiteral("Impuls")).data;
        const QMap<int, QColor> colours = impuls->buffer(QStringLiteral("ImpulsD")).barColors;
        // Bar 0 has no previous bar, so its state copies the histogram and it gets no colour.
        QCOMPARE(state.size(), h.size());
        QCOMPARE(state.at(0), h.at(0));
        QVERIFY(!colours.contains(0));
        QSet<float> seen;
        for (int i = 1; i < h.size(); ++i) {
            // A bar is up (1) only when both the histogram and the EMA rise, and down (0) only
            // when both fall. Anything else, including a tie, is 2, and each state has its own
            // colour.
            const bool up = h[i] > h[i - 1] && e[i] > e[i - 1];
            const bool down = h[i] < h[i - 1] && e[i] < e[i - 1];
            const float expected = up ? 1.0f : down ? 0.0f : 2.0f;
            const QColor colour = up ? QColor(0x32, 0xCD, 0x32) : down ? QColor(Qt::red) : QColor(Qt::blue);
            QCOMPARE(state.at(i), expected);
            QCOMPARE(colours.value(i), colour);
            seen.insert(expected);
        }
        // The real series must reach all three states, or some branch above would go unchecked.
        QCOMPARE(seen.size(), 3);
    }

    void impulsOneBar()
    {
        // A single bar gives one 0 in each buffer and no bar colours.
        const auto impuls = run(QStringLiteral("Impuls"), readerOf(flatBars({5})));
        QCOMPARE(impuls->buffer(QStringLiteral("Impuls")).data, QVector<float>{0});
        QCOMPARE(impuls->buffer(QStringLiteral("ImpulsD")).data, QVector<float>{0});
        QVERIFY(impuls->buffer(QStringLiteral("ImpulsD")).barColors.isEmpty());
    }

    void volumeRedBars()
    {
        // Volumes 100, 100, 50, 200: only bar 2 falls. An equal volume at bar 1 is not red, and
        // bars without an entry take the buffer's green.
        const auto layer = run(QStringLiteral("Volume"), readerOf(flatBars({1, 1, 1, 1}, {100, 100, 50, 200})));
        const QMap<int, QColor> colours = layer->buffer(QStringLiteral("Volume")).barColors;
        QCOMPARE(colours.keys(), QList<int>{2});
        QCOMPARE(colours.value(2), QColor(Qt::red));
        QCOMPARE(layer->buffer(QStringLiteral("Volume")).color, QColor(Qt::green));
    }

    void volumeLabel_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");

        // Up to 1000 the value shows plainly. Above it, the value is cut to whole thousands,
        // millions or billions: 1000999 gives 1000Tsd., 2500000000 gives 2Bio., and 999.9 gives
        // 999.
        QTest::newRow("1000") << 1000.0f << "1000";
        QTest::newRow("1001") << 1001.0f << "1Tsd.";
        QTest::newRow("1000999") << 1000999.0f << "1000Tsd.";
        QTest::newRow("1001000") << 1001000.0f << "1Mio.";
        QTest::newRow("2500000000") << 2500000000.0f << "2Bio.";
        QTest::newRow("5000000000000") << 5000000000000.0f << "5000Bio.";
        QTest::newRow("999.9") << 999.9f << "999";
        // Negative values are not abbreviated, and infinity gives an empty text.
        QTest::newRow("-5000") << -5000.0f << "-5000";
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "";
    }

    void volumeLabel()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        // volumeLabel works on a Volume that has never been given a reader or run.
        QVBexorView::Volume volume;
        QCOMPARE(volume.volumeLabel(value), text);
    }
};

// The test class is declared in this .cpp, so its moc output is included at the end for Q_OBJECT
// and the slots.
ORVANTA_TEST_MAIN(TestIndicatorExamples)
#include "tst_indicatorexamples.moc"
