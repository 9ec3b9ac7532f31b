// Williams' indicators: AO and AC against the published formula over real
// bars, their red falling bars, the lengths of the shifted Alligator lines
// and the Gator histograms that reach past the newest bar, and the fractal
// and bull/bear marks found while painting.

#include "widgets/App.h"

#include "BarsFixture.h"

#include "chart/ChartTestSupport.h"

#include "chart/CommonData.h"
#include "indicators/AC.h"
#include "indicators/AO.h"
#include "indicators/Alligator.h"
#include "indicators/IndicatorFactory.h"
#include "indicators/Fractals.h"
#include "indicators/Gator.h"
#include "indicators/WilliamsBars.h"

#include "support/TestMain.h"

using namespace IndicatorTest;
using QVBexorView::CommonData;
using Parameters = QMap<QString, float>;

namespace {

// The first `count` real bars.
QVBexorData::ReaderH firstRealBars(int count)
{
    // Copies the first `count` real bars quote by quote into a new reader, so a test can use a
    // short series and look at what the Alligator and Gator draw past its newest bar.
    const QVBexorData::ReaderH all = realBars();
    // The reader is created bare here and handed to a ReaderH on return.
    auto *reader = new QVBexorData::Reader;
    for (int i = 0; i < count; ++i)
        reader->appendQuote(all->quote(i));
    return QVBexorData::ReaderH(reader);
}

// The median price (high + low) / 2 of each bar, in double precision; it feeds both the AO formula
// and the Alligator lines. A bar with high 12 and low 9 gives 10.5.
QVector<double> midpoints(const Series &s)
{
    QVector<double> m;
    for (int i = 0; i < s.size(); ++i)
        m.append((s.high[i] + s.low[i]) / 2);
    return m;
}

// The bars whose value is below that of the bar before (the first compared with 0).
QList<int> falling(const QVector<float> &values, int from)
{
    QList<int> bars;
    // Starting from 0 makes the first bar a falling one when its value is negative: with from =
    // 34, a value of -0.5 at bar 34 is listed. Equal neighbours are never listed, because the test
    // is a strict less-than.
    float previous = 0.0f;
    for (int i = from; i < values.size(); ++i) {
        if (values.at(i) < previous)
            bars << i;
        previous = values.at(i);
    }
    return bars;
}

// Counts zeros from the front up to the first nonzero value. This is the number of bars an
// Alligator line leaves empty before it starts.
int leadingZeros(const QVector<float> &values)
{
    int count = 0;
    while (count < values.size() && values.at(count) == 0.0f)
        ++count;
    return count;
}

// Loose thresholds, so a pixel counts as yellow even when its colour is not exactly pure yellow.
bool isYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 60;
}

} // namespace

// Each slot builds its indicators over real or made-up bars and checks them against values
// recomputed here or against what they paint.
class TestWilliams : public QObject
{
    Q_OBJECT

private slots:
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        QTest::newRow("AO") << "AO" << "AO";
        QTest::newRow("AC") << "AC" << "AC";
        QTest::newRow("Alligator") << "Alligator" << "Alligator(13,8,5)";
        QTest::newRow("Gator") << "Gator" << "Gator(13,8,5)";
        QTest::newRow("Fractals") << "Fractals" << "Fractals";
        QTest::newRow("WilliamsBars") << "WilliamsBars" << "WilliamsBars(3)";
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, label);
        std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
        QVERIFY(indicator);
        QCOMPARE(indicator->name(), name);
        // The label is read only after init(). Its expected text carries the default parameters,
        // e.g. Alligator(13,8,5) and WilliamsBars(3).
        indicator->init();
        QCOMPARE(indicator->label(), label);
    }

    void aoAndAcMatchThePublishedFormula()
    {
        const QVBexorData::ReaderH reader = realBars();
        const Series s(reader);
        const QVector<double> m = midpoints(s);
        const QVector<double> fast = sma(5, m), slow = sma(34, m);
        QVector<double> ao(s.size(), 0.0);
        // AO stays 0 before bar 34, the first index the test fills, where both averages are
        // compared.
        for (int i = 34; i < s.size(); ++i)
            ao[i] = fast[i] - slow[i];
        // AC is AO minus the 5-bar average of AO, worked out over the whole vector, leading zeros
        // included.
        const QVector<double> aoAverage = sma(5, ao);
        QVector<double> ac(s.size(), 0.0);
        for (int i = 0; i < s.size(); ++i)
            ac[i] = ao[i] - aoAverage[i];

        const auto aoIndicator = run<QVBexorView::AO>(reader);
        const auto acIndicator = run<QVBexorView::AC>(reader);
        const QVBexorView::Buffer &aoBuffer = aoIndicator->buffer("AO");
        const QVBexorView::Buffer &acBuffer = acIndicator->buffer("AC");
        // AC is compared only from bar 38, four bars after AO's first value at 34, so its 5-bar
        // average spans bars 34 to 38.
        QVERIFY(matches(aoBuffer.data, ao, 34));
        QVERIFY(matches(acBuffer.data, ac, 38));
        // Red marks a bar lower than the one before, and only that.
        QCOMPARE(aoBuffer.barColors.keys(), falling(aoBuffer.data, 34));
        // AC's red bars are checked from bar 0 and AO's only from bar 34, so AO's zero warm-up
        // bars never count.
        QCOMPARE(acBuffer.barColors.keys(), falling(acBuffer.data, 0));
        QVERIFY(!aoBuffer.barColors.isEmpty());
        for (const QColor &colour : aoBuffer.barColors)
            QCOMPARE(colour, QColor(Qt::red));
        for (int i = 0; i < 34; ++i)
            QCOMPARE(acBuffer.data.at(i), 0.0f);
    }

    void aoShortSeries_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<float>("step");
        QTest::addColumn<int>("values");
        QTest::addColumn<bool>("red");
        // AO's buffer holds at least 34 values even with no bars, while AC's matches the bar
        // count. With 35 falling bars the only AO value, at bar 34, is negative, so comparing it
        // with 0 makes it red; with rising bars it is positive and not red.
        QTest::newRow("none") << 0 << 1.0f << 34 << false;
        QTest::newRow("34 bars") << 34 << 1.0f << 34 << false;
        QTest::newRow("35 rising bars: positive, not red") << 35 << 1.0f << 35 << false;
        QTest::newRow("35 falling bars: negative, red") << 35 << -1.0f << 35 << true;
    }

    void aoShortSeries()
    {
        QFETCH(int, bars);
        QFETCH(float, step);
        QFETCH(int, values);
        QFETCH(bool, red);
        QVector<float> prices;
        for (int i = 0; i < bars; ++i)
            prices << 100.0f + step * i;
        const auto ao = run<QVBexorView::AO>(flatBars(prices));
        QCOMPARE(ao->buffer("AO").data.size(), values);
        QCOMPARE(ao->buffer("AO").barColors.contains(34), red);
        QCOMPARE(ao->buffer("AO").barColors.size(), red ? 1 : 0);
        const auto ac = run<QVBexorView::AC>(flatBars(prices));
        QCOMPARE(ac->buffer("AC").data.size(), bars);
    }

    void alligatorLinesReachPastTheNewestBar()
    {
        const QVBexorData::ReaderH reader = firstRealBars(100);
        const auto alligator = run<QVBexorView::Alligator>(reader);
        const QVector<double> m = midpoints(Series(reader));
        struct Line
        {
            const char *name;
            int period, shift, length, zeros;
        };
        // Each length is 100 bars plus the shift, e.g. Jaws 100 + 8 = 108. The zeros are period -
        // 1 plus the shift: Jaws 12 + 8 = 20, Teeth 7 + 5 = 12, Lips 4 + 3 = 7.
        for (const Line &line :
             {Line{"Jaws", 13, 8, 108, 20}, Line{"Teeth", 8, 5, 105, 12}, Line{"Lips", 5, 3, 103, 7}}) {
            const QVector<float> &data = alligator->buffer(line.name).data;
            QCOMPARE(data.size(), line.length);
            QCOMPARE(leadingZeros(data), line.zeros);
            QVector<double> expected = smma(line.period, m);
            // The reference average is moved right by the shift, with zeros in front, to line up
            // with the buffer.
            expected.insert(0, line.shift, 0.0);
            QVERIFY2(matches(data, expected, 0, 1.0), line.name);
        }
    }

    void gatorHistograms_data()
    {
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<int>("zeros");
        // In each row the count is one more than the longest zero run among the lines: defaults
        // give Jaws 20 + 1 = 21, slow teeth give 19 + 10 + 1 = 30, slow lips give 19 + 20 + 1 =
        // 40.
        QTest::newRow("defaults") << Parameters() << 21;
        QTest::newRow("slow teeth") << Parameters{{"Teeth Shift", 10}, {"Teeth Period", 20}} << 30;
        QTest::newRow("slow lips") << Parameters{{"Lips Shift", 20}, {"Lips Period", 20}} << 40;
    }

    void gatorHistograms()
    {
        QFETCH(Parameters, parameters);
        QFETCH(int, zeros);
        const QVBexorData::ReaderH reader = firstRealBars(100);
        const auto gator = run<QVBexorView::Gator>(reader, parameters);
        // A separate Alligator with the same parameters supplies the three lines that the
        // histograms are checked against.
        QVBexorView::Alligator alligator;
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            alligator.setParameter(it.key(), it.value());
        alligator.setReader(reader);
        alligator.start();
        const QVector<float> jaws = alligator.buffer("Jaws").data;
        const QVector<float> teeth = alligator.buffer("Teeth").data;
        const QVector<float> lips = alligator.buffer("Lips").data;

        const QVBexorView::Buffer &jawsTeeth = gator->buffer("JawsTeeth");
        const QVBexorView::Buffer &lipsTeeth = gator->buffer("LipsTeeth");
        // Each histogram is as long as the shorter of its two lines, so it reaches past bar 100
        // just as the shifted lines do.
        QCOMPARE(jawsTeeth.data.size(), qMin(jaws.size(), teeth.size()));
        QCOMPARE(lipsTeeth.data.size(), qMin(lips.size(), teeth.size()));
        QVERIFY(jawsTeeth.data.size() > 100); // past the newest bar
        for (int i = 0; i < zeros; ++i) {
            QCOMPARE(jawsTeeth.data.at(i), 0.0f);
            QCOMPARE(lipsTeeth.data.at(i), 0.0f);
        }
        for (int i = zeros; i < jawsTeeth.data.size(); ++i)
            QCOMPARE(jawsTeeth.data.at(i), std::fabs(jaws.at(i) - teeth.at(i)));
        for (int i = zeros; i < lipsTeeth.data.size(); ++i)
            QCOMPARE(lipsTeeth.data.at(i), -std::fabs(teeth.at(i) - lips.at(i)));
        QVERIFY(std::all_of(lipsTeeth.data.cbegin(), lipsTeeth.data.cend(), [](float v) { return v <= 0.0f; }));
        // Red marks a bar shorter than the one before, in both directions.
        for (int i = zeros + 1; i < jawsTeeth.data.size(); ++i)
            QCOMPARE(jawsTeeth.barColors.contains(i), jawsTeeth.data.at(i) < jawsTeeth.data.at(i - 1));
        // On the negative histogram, a shorter bar is one with a greater value, closer to zero.
        for (int i = zeros + 1; i < lipsTeeth.data.size(); ++i)
            QCOMPARE(lipsTeeth.barColors.contains(i), lipsTeeth.data.at(i) > lipsTeeth.data.at(i - 1));
    }

    void fractalsMarkTurningBars_data()
    {
        QTest::addColumn<int>("peak");
        QTest::addColumn<float>("high");
        QTest::addColumn<int>("trough");
        QTest::addColumn<float>("low");
        QTest::addColumn<int>("upBase");   // row of the up mark's base; -1 for none
        QTest::addColumn<int>("downBase"); // row of the down mark's base; -1 for none
        // A high of 30 puts the up mark's base at row 100 - 30 = 70. A high of 95 would leave no
        // room for the 11-pixel tip above row 5, so the base drops to 16. A low of 5 likewise
        // lifts the down base to 84. A high of 20 ties the neighbouring highs and gives no mark.
        // Bar 1 has one older bar and bar 10 one newer bar, and neither gets a mark.
        QTest::newRow("peak and trough") << 5 << 30.0f << 8 << 15.0f << 70 << 85;
        QTest::newRow("a peak near the top is lowered") << 5 << 95.0f << 8 << 15.0f << 5 + 11 << 85;
        QTest::newRow("a trough near the bottom is raised") << 5 << 30.0f << 8 << 5.0f << 70 << 95 - 11;
        QTest::newRow("a high equal to a neighbour") << 5 << 20.0f << 8 << 15.0f << -1 << 85;
        QTest::newRow("the two oldest bars") << 1 << 30.0f << 8 << 15.0f << -1 << 85;
        QTest::newRow("the two newest bars") << 5 << 30.0f << 10 << 15.0f << 70 << -1;
    }

    void fractalsMarkTurningBars()
    {
        QFETCH(int, peak);
        QFETCH(float, high);
        QFETCH(int, trough);
        QFETCH(float, low);
        QFETCH(int, upBase);
        QFETCH(int, downBase);
        // Twelve bars from 18 to 20; one higher high and one lower low.
        QVector<Bar> bars(12, Bar{19, 20, 18, 19});
        bars[peak].high = high;
        bars[trough].low = low;
        CommonData common;
        // Zoom 10 gives ten pixels per bar, and the test looks for bar i's mark at x = i * 10.
        // Width 245 less the right margin of 45 leaves the 200 columns scanned below.
        common.setZoom(10);
        QVBexorView::Fractals fractals;
        fractals.setCommonData(&common);
        fractals.setReader(readerOf(bars));
        fractals.setMaster(true);
        fractals.setWidth(245);
        fractals.setHeight(100);
        fractals.setRightMargin(45);
        fractals.setNumberOfVisibleQuotes(20); // more than there are bars
        fractals.init();
        fractals.start();
        QImage image(245, 100, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        fractals.draw(&painter);
        painter.end();
        // The pane keeps the scale 100 to 0 of init(): value v stands at row 100 - v.
        QCOMPARE(fractals.max(), 100.0f);
        QCOMPARE(fractals.min(), 0.0f);
        auto yellowIn = [&image](int x, int top, int bottom) {
            int count = 0;
            for (int y = qMax(top, 0); y <= qMin(bottom, 99); ++y)
                count += isYellow(image.pixel(x, y)) ? 1 : 0;
            return count;
        };
        int marked = 0;
        if (upBase >= 0) {
            // The tip 11 pixels above the base, on the bar's centre line.
            QVERIFY(isYellow(image.pixel(peak * 10, upBase - 11)));
            // Near its base the mark spreads sideways, so the column six pixels right of the bar's
            // centre holds some yellow in the base's bottom rows.
            QVERIFY(yellowIn(peak * 10 + 6, upBase - 3, upBase) > 0);
            ++marked;
        }
        if (downBase >= 0) {
            // A down mark's tip lies 11 pixels below its base, mirroring the up mark.
            QVERIFY(isYellow(image.pixel(trough * 10, downBase + 11)));
            ++marked;
        }
        int columnsWithYellow = 0;
        for (int x = 0; x < 200; ++x)
            columnsWithYellow += yellowIn(x, 0, 99) > 0 ? 1 : 0;
        QCOMPARE(columnsWithYellow, marked * 15); // each mark is 14 pixels wide, both ends drawn
    }

    void williamsBarsBoxBullAndBearBars_data()
    {
        // With Bars Number 3, bar 3 gets a bear caption and bar 6 a bull caption. With 1, nothing
        // is captioned.
        QTest::addColumn<float>("barsNumber");
        QTest::addColumn<QStringList>("captions");
        QTest::newRow("three bars") << 3.0f << QStringList{"BearsBar", "BullsBar"};
        QTest::newRow("one bar marks nothing") << 1.0f << QStringList();
    }

    void williamsBarsBoxBullAndBearBars()
    {
        QFETCH(float, barsNumber);
        QFETCH(QStringList, captions);
        const QVector<Bar> bars{
            {10, 12, 9, 11}, {11, 12, 10, 11}, {11, 12, 10, 11},
            {11, 14, 10, 10.5f}, // the highest high of three, closing low: bears
            {11, 13, 11, 12},
            {11, 14, 11, 12.5f}, // the highest high, closing exactly at the midpoint: nothing
            {12, 15, 9, 14},     // both extremes, closing high: bulls only
            {12, 13, 11, 12},
        };
        CommonData common;
        common.setZoom(10);
        QVBexorView::WilliamsBars williams;
        williams.setParameter("Bars Number", barsNumber);
        williams.setCommonData(&common);
        williams.setReader(readerOf(bars));
        williams.setMaster(true);
        williams.setWidth(245);
        williams.setHeight(100);
        williams.setRightMargin(45);
        williams.setNumberOfVisibleQuotes(20);
        williams.init();
        // The recording device keeps every text drawn and its position, so captions are checked
        // without looking at pixels.
        ChartTest::RecordingDevice device(QSize(245, 100));
        QPainter painter(&device);
        williams.draw(&painter);
        painter.end();
        // Each caption is centred over its bar.
        const QFontMetrics metrics(common.font());
        QStringList drawn;
        QList<int> columns;
        for (const auto &text : device.texts) {
            drawn << text.text;
            // The caption's centre x divided by the 10-pixel bar width gives its bar. A caption
            // centred at x = 30 rounds to bar 3.
            columns << qRound((text.at.x() + metrics.horizontalAdvance(text.text) / 2.0) / 10);
        }
        QCOMPARE(drawn, captions);
        if (!captions.isEmpty())
            QCOMPARE(columns, (QList<int>{3, 6}));
    }
};

ORVANTA_APP_TEST_MAIN(TestWilliams)
#include "tst_williams.moc"
