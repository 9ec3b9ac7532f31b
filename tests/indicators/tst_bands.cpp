// Envelopes, Bollinger bands and the detrended price oscillator: the worked
// values, the short series, and agreement with a plain double-precision
// computation over real bars (Bollinger and DPO by their own windows). The
// Bollinger bands also keep, bit for bit, the values of the plain per-bar
// loop, on real bars and on series made to break vector code.

#include "BarsFixture.h"
#include "PlainBands.h"

#include "indicators/BollingerBands.h"
#include "indicators/IndicatorFactory.h"
#include "indicators/DPO.h"
#include "indicators/Envelopes.h"

#include "support/TestMain.h"

#include <QRandomGenerator>

#include <cstring>
#include <limits>

using namespace IndicatorTest;
using Parameters = QMap<QString, float>;

namespace {

// The bands as one bar after the other computes them (plainBandsAt).
struct PlainBands
{
    QVector<float> middle, upper, lower;
};

// Builds the expected buffers by calling plainBandsAt once per bar. Each buffer is as long as the
// larger of the bar count and the period, and every bar before `period` stays 0. For example, 5
// bars with period 20 give three vectors of 20 zeros, which is what the "Period zeros over fewer
// bars" row expects of the indicator.
PlainBands plainBands(const QVector<float> &c, int period, float deviation)
{
    const int n = c.size();
    PlainBands bands;
    // All three bands start as the same zero vector, so the bars that never get a full window hold
    // 0 rather than leftover values.
    bands.middle = bands.upper = bands.lower = QVector<float>(qMax(n, period), 0.0f);
    // With n <= period no bar has `period` closes before it, since the first such bar would be
    // index `period`, at or past the end. The bands stay all zeros in that case.
    if (n <= period) {
        for (QVector<float> *band : {&bands.middle, &bands.upper, &bands.lower})
            band->resize(period);
        return bands;
    }
    // Bar i uses the closes i - period to i - 1 and never its own close. With period 20, bar 20 is
    // the first to get values and reads closes 0 to 19.
    for (int i = period; i < n; ++i) {
        const BandValues bar = plainBandsAt(c.constData(), i, period, deviation);
        bands.middle[i] = bar.middle;
        bands.upper[i] = bar.upper;
        bands.lower[i] = bar.lower;
    }
    return bands;
}

// Reads the stored CSV for `symbol` from the source tree through a reader and returns its close
// column in the reader's order. These are the closes behind the per-symbol rows of the bit-for-bit
// test.
QVector<float> storedCloses(const QString &symbol)
{
    const QByteArray text
        = TestSupport::readFile(TestSupport::sourcePath(QStringLiteral("resources/storage/%1.csv").arg(symbol)));
    QVBexorData::Reader reader;
    reader.loadFromString(QString::fromUtf8(text));
    return reader.column(QVBexorData::Reader::Column::Close);
}

// Prices of a few dollars with, now and then, one a thousand times larger,
// so that the order of the additions shows in the last bits.
QVector<float> roughPrices(int n, quint32 seed)
{
    // A fixed seed gives the same series on every run, so a failing row can be reproduced exactly.
    QRandomGenerator random(seed);
    QVector<float> prices(n);
    for (float &price : prices) {
        // generateDouble lies in [0, 1), so an ordinary price lies in [10, 15).
        price = float(10.0 + random.generateDouble() * 5.0);
        // bounded(16) is 0 for about one bar in sixteen, which then becomes a price of roughly
        // 10000 to 15000.
        if (random.bounded(16) == 0)
            price *= 1000.0f;
    }
    return prices;
}

} // namespace

// Qt Test runs each private slot as a test case. A slot ending in _data fills the table whose rows
// the slot of the same name reads with QFETCH.
class TestBands : public QObject
{
    Q_OBJECT

private slots:
    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("label");
        // The defaults read from these labels are Period 14, Shift 0 and Deviation 8.5 for
        // Envelopes, and Period 20 for DPO.
        QTest::newRow("Envelopes") << "Envelopes" << Parameters() << "Envelopes(14,0,8.5)";
        QTest::newRow("Envelopes shifted") << "Envelopes" << Parameters{{"Shift", 5}} << "Envelopes(14,5,8.5)";
        // Deviation 3 does not show in the label, which carries only the period (20 by default).
        QTest::newRow("BollingerBands: the period only") << "BollingerBands" << Parameters{{"Deviation", 3}}
                                                         << "BollingerBands(20)";
        QTest::newRow("DPO") << "DPO" << Parameters() << "DPO(20)";
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(Parameters, parameters);
        QFETCH(QString, label);
        // The indicator is made by name through the factory, and the test checks that the name it
        // reports matches. Its label is read only after the parameters are set and init has run.
        std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
        QVERIFY(indicator);
        QCOMPARE(indicator->name(), name);
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            indicator->setParameter(it.key(), it.value());
        indicator->init();
        QCOMPARE(indicator->label(), label);
    }

    void workedValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<float>>("closes");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QVector<float>>("expected");

        // With Period 2 and Deviation 10, bar 1 averages 10 and 20 to 15, giving an upper band of
        // 15 * 1.1 = 16.5 and a lower band of 15 * 0.9 = 13.5. Bar 2 averages 20 and 30 to 25,
        // giving 27.5 and 22.5. Bar 0 has no full window and stays 0.
        const Parameters envelopes{{"Period", 2}, {"Deviation", 10}};
        QTest::newRow("Envelopes upper") << "Envelopes" << QVector<float>{10, 20, 30} << envelopes
                                         << "EnvelopesUpper" << QVector<float>{0, 16.5f, 27.5f};
        QTest::newRow("Envelopes lower") << "Envelopes" << QVector<float>{10, 20, 30} << envelopes
                                         << "EnvelopesLower" << QVector<float>{0, 13.5f, 22.5f};
        // Shift 5 leaves the values as they are without it; only the label shows it
        // (Envelopes(14,5,8.5)).
        QTest::newRow("Envelopes: Shift moves nothing")
            << "Envelopes" << QVector<float>{10, 20, 30} << Parameters{{"Period", 2}, {"Deviation", 10}, {"Shift", 5}}
            << "EnvelopesUpper" << QVector<float>{0, 16.5f, 27.5f};
        // With Period 2 and Deviation 2, bar 2 averages the closes before it, 1 and 3, to 2. Their
        // population standard deviation is 1, so the upper band is 2 + 2 = 4 and the lower band is
        // 0. Bar 3 gives 4, 6 and 2 the same way. Bars 0 and 1 lack two earlier closes and stay 0.
        const Parameters bollinger{{"Period", 2}, {"Deviation", 2}};
        QTest::newRow("Bollinger middle over the bars before")
            << "BollingerBands" << QVector<float>{1, 3, 5, 7} << bollinger << "BollingerBandsMiddle"
            << QVector<float>{0, 0, 2, 4};
        QTest::newRow("Bollinger upper") << "BollingerBands" << QVector<float>{1, 3, 5, 7} << bollinger
                                         << "BollingerBandsUpper" << QVector<float>{0, 0, 4, 6};
        QTest::newRow("Bollinger lower") << "BollingerBands" << QVector<float>{1, 3, 5, 7} << bollinger
                                         << "BollingerBandsLower" << QVector<float>{0, 0, 0, 2};
        // Five bars under the default Period 20 give a buffer of 20 zeros: its length follows the
        // period, not the number of bars.
        QTest::newRow("Bollinger: Period zeros over fewer bars")
            << "BollingerBands" << QVector<float>{1, 2, 3, 4, 5} << Parameters() << "BollingerBandsUpper"
            << QVector<float>(20, 0);
        // The offset k is 3 here (and 11 for Period 20). Bar 6 gives 7 - mean(1, 2, 3, 4) = 4.5,
        // and bar 7 gives 8 - 3.5 = 4.5. At bars 3 to 5 the bar k earlier has no full four-bar
        // window, so its average counts as 0 and the close itself shows.
        QTest::newRow("DPO: the close less the average k bars earlier")
            << "DPO" << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8} << Parameters{{"Period", 4}} << "DPO"
            << QVector<float>{0, 0, 0, 4, 5, 6, 4.5f, 4.5f};
        // The closes run 100 to 119 under the default Period 20, so k is 11. Bars 11 to 19 look
        // back to bars 0 to 8, none of which has a full 20-bar window, so each of those bars shows
        // its close and bars 0 to 10 show 0.
        QVector<float> twenty;
        QVector<float> twentyDpo;
        for (int i = 0; i < 20; ++i) {
            twenty << 100.0f + i;
            twentyDpo << (i >= 11 ? 100.0f + i : 0.0f);
        }
        QTest::newRow("DPO over no more bars than Period: the close")
            << "DPO" << twenty << Parameters() << "DPO" << twentyDpo;
        // Three bars never reach k = 3, so every value is 0. Unlike the Bollinger buffers, this
        // buffer keeps the length of the series.
        QTest::newRow("DPO over k bars or fewer") << "DPO" << QVector<float>{1, 2, 3} << Parameters{{"Period", 4}}
                                                  << "DPO" << QVector<float>{0, 0, 0};
        QTest::newRow("DPO over no bars") << "DPO" << QVector<float>() << Parameters() << "DPO" << QVector<float>();
    }

    void workedValues()
    {
        QFETCH(QString, name);
        QFETCH(QVector<float>, closes);
        QFETCH(Parameters, parameters);
        QFETCH(QString, buffer);
        QFETCH(QVector<float>, expected);
        // flatBars sets high, low and close to each close, so any price the indicator derives from
        // a bar equals the close.
        const auto indicator = run(name, flatBars(closes), parameters);
        QVERIFY(indicator);
        QVERIFY(sameValues(indicator->buffer(buffer).data, expected));
    }

    // The factors 1.085 and 0.915 are 1 plus and minus the default 8.5 percent, applied to a
    // 14-bar simple average of the real closes.
    void envelopesMatchThePublishedFormula()
    {
        const QVBexorData::ReaderH reader = realBars();
        const QVector<double> m = sma(14, Series(reader).close);
        QVector<double> upper, lower;
        for (double v : m) {
            upper << v * 1.085;
            lower << v * 0.915;
        }
        const auto envelopes = run<QVBexorView::Envelopes>(reader);
        QVERIFY(matches(envelopes->buffer("EnvelopesUpper").data, upper, 13));
        QVERIFY(matches(envelopes->buffer("EnvelopesLower").data, lower, 13));
    }

    // Builds the double-precision reference for the default Period 20 and Deviation 2. Bar i uses
    // the 20 closes before it, and the variance divides by 20 (population, not sample). Bars 0 to
    // 19 stay 0.
    void bollingerMatchesItsWindowBeforeEachBar()
    {
        const QVBexorData::ReaderH reader = realBars();
        const Series s(reader);
        QVector<double> middle(s.size(), 0.0), upper(s.size(), 0.0), lower(s.size(), 0.0);
        for (int i = 20; i < s.size(); ++i) {
            double sum = 0;
            for (int j = i - 20; j < i; ++j)
                sum += s.close[j];
            const double mean = sum / 20;
            double squares = 0;
            for (int j = i - 20; j < i; ++j)
                squares += (s.close[j] - mean) * (s.close[j] - mean);
            const double sd = std::sqrt(squares / 20);
            middle[i] = mean;
            upper[i] = mean + 2 * sd;
            lower[i] = mean - 2 * sd;
        }
        const auto bands = run<QVBexorView::BollingerBands>(reader);
        QVERIFY(matches(bands->buffer("BollingerBandsMiddle").data, middle, 20));
        QVERIFY(matches(bands->buffer("BollingerBandsUpper").data, upper, 20));
        QVERIFY(matches(bands->buffer("BollingerBandsLower").data, lower, 20));
    }

    void dpoMatchesTheAverageKBarsEarlier()
    {
        const QVBexorData::ReaderH reader = realBars();
        const Series s(reader);
        const QVector<double> m = sma(20, s.close);
        QVector<double> dpo(s.size(), 0.0);
        // With Period 20 the offset is 11 bars: each value is the close less the 20-bar average 11
        // bars earlier, and bars 0 to 10 stay 0.
        for (int i = 11; i < s.size(); ++i)
            dpo[i] = s.close[i] - m[i - 11];
        const auto indicator = run<QVBexorView::DPO>(reader);
        QVERIFY(matches(indicator->buffer("DPO").data, dpo, 0));
    }

    void bollingerKeepsThePlainLoopsBits_data()
    {
        QTest::addColumn<QVector<float>>("closes");
        QTest::addColumn<int>("period");
        QTest::addColumn<float>("deviation");

        // Each stored symbol appears twice, under the defaults (20, 2) and under a shorter window
        // with a wider band (9, 2.5).
        for (const char *symbol : {"AAPL", "MSFT", "UTX", "ADS.DE", "MAN.DE"}) {
            const QVector<float> closes = storedCloses(QLatin1String(symbol));
            QTest::addRow("%s, 20, 2", symbol) << closes << 20 << 2.0f;
            QTest::addRow("%s, 9, 2.5", symbol) << closes << 9 << 2.5f;
        }
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        // 20 + 8 * 8 windows fill one block of eight vectors exactly; the
        // lengths around it leave the rest to the plain loop, or a block
        // for the narrower lanes.
        for (int n : {21, 27, 84, 85, 91, 99, 147, 1001})
            QTest::addRow("rough prices over %d bars", n) << roughPrices(n, quint32(n)) << 20 << 2.0f;
        // The seed equals the period, so each row gets its own 500-bar series.
        for (int period : {1, 2, 3, 7, 33, 64})
            QTest::addRow("rough prices, period %d", period) << roughPrices(500, quint32(period)) << period << 2.0f;
        QVector<float> withNan = roughPrices(300, 1);
        // With period 20 the NaN at bar 40 lies in the windows of bars 41 to 60. The NaN values
        // those bars produce have to be the ones the plain loop produces.
        withNan[40] = nan;
        QTest::newRow("a NaN") << withNan << 20 << 2.0f;
        QVector<float> withInfinities = roughPrices(300, 2);
        // The window of bar i contains bar 150 for i from 151 to 170 and bar 160 for i from 161 to
        // 180. Bars 161 to 170 therefore sum +inf and -inf to NaN, while the other bars touched
        // get infinite sums.
        withInfinities[50] = inf;
        withInfinities[150] = -inf;
        withInfinities[160] = inf;
        QTest::newRow("infinities") << withInfinities << 20 << 2.0f;
        QVector<float> huge = roughPrices(300, 3);
        // The largest float is about 3.4e38, so two values of 3e38 already overflow a float sum.
        // From bar 102 on, each window holding two or more of these values sums to infinity.
        for (int i = 100; i < 140; ++i)
            huge[i] = 3e38f;
        QTest::newRow("sums past the largest float") << huge << 20 << 2.0f;
        QVector<float> tiny = roughPrices(300, 4);
        // Scaling by 1e-40 puts the ordinary prices, about 1e-39, below the smallest normal float
        // (about 1.18e-38).
        for (float &price : tiny)
            price *= 1e-40f;
        QTest::newRow("subnormal prices") << tiny << 20 << 2.0f;
        // A window of 17.25 sums to exactly 345 and averages back to 17.25, so every square is 0
        // and all three bands equal the middle.
        QTest::newRow("constant") << QVector<float>(333, 17.25f) << 20 << 2.0f;
        QTest::newRow("constant, deviation 0") << QVector<float>(333, 17.25f) << 20 << 0.0f;
        // plainBandsAt simply multiplies by the deviation, so here the upper band lies below the
        // middle and the lower band above it.
        QTest::newRow("negative deviation") << roughPrices(200, 5) << 20 << -1.5f;
        // Only bar 20, the last, has a full window. Every other value is 0.
        QTest::newRow("period + 1 bars") << roughPrices(21, 6) << 20 << 2.0f;
        QTest::newRow("period bars") << roughPrices(20, 7) << 20 << 2.0f;
        QTest::newRow("fewer bars than period") << roughPrices(5, 8) << 20 << 2.0f;
        QTest::newRow("no bars") << QVector<float>() << 20 << 2.0f;
    }

    void bollingerKeepsThePlainLoopsBits()
    {
        QFETCH(QVector<float>, closes);
        QFETCH(int, period);
        QFETCH(float, deviation);
        // plainBands would divide by a zero period, so each row must have period 1 or more.
        QVERIFY(period >= 1);
        const PlainBands expected = plainBands(closes, period, deviation);
        const auto bands = run<QVBexorView::BollingerBands>(
            flatBars(closes), Parameters{{"Period", float(period)}, {"Deviation", deviation}});
        // The references point into `expected`, which lives until the end of the test, so the
        // three expected vectors are not copied.
        const struct
        {
            const char *name;
            const QVector<float> &expected;
        } buffers[] = {{"BollingerBandsMiddle", expected.middle},
                       {"BollingerBandsUpper", expected.upper},
                       {"BollingerBandsLower", expected.lower}};
        for (const auto &buffer : buffers) {
            const QVector<float> actual = bands->buffer(QLatin1String(buffer.name)).data;
            // The test treats a negative index as no difference. Otherwise it fails at the first
            // differing bar.
            const int at = firstDifference(actual, buffer.expected);
            if (at >= 0)
                QFAIL(qPrintable(QStringLiteral("%1[%2] of %3 values: %4, plainly %5 of %6")
                                     .arg(QLatin1String(buffer.name))
                                     .arg(at)
                                     .arg(actual.size())
                                     .arg(double(actual.value(at)), 0, 'g', 9)
                                     .arg(double(buffer.expected.value(at)), 0, 'g', 9)
                                     .arg(buffer.expected.size())));
        }
    }

    // A restart rewrites the bands it made before: nothing of the earlier
    // run may show, whatever the numbers of bars and the periods.
    void bollingerRestartKeepsNothingOfTheRunBefore_data()
    {
        QTest::addColumn<QVector<float>>("before");
        QTest::addColumn<int>("periodBefore");
        QTest::addColumn<QVector<float>>("closes");
        QTest::addColumn<int>("period");
        QTest::newRow("same bars, longer period") << roughPrices(300, 1) << 5 << roughPrices(300, 1) << 20;
        QTest::newRow("same bars, shorter period") << roughPrices(300, 1) << 20 << roughPrices(300, 1) << 3;
        QTest::newRow("fewer bars") << roughPrices(300, 2) << 20 << roughPrices(100, 3) << 20;
        QTest::newRow("more bars") << roughPrices(100, 4) << 20 << roughPrices(300, 5) << 20;
        QTest::newRow("down to fewer bars than period") << roughPrices(300, 6) << 3 << roughPrices(10, 7) << 20;
        QTest::newRow("up from fewer bars than period") << roughPrices(10, 8) << 20 << roughPrices(300, 9) << 20;
        QTest::newRow("down to a period below 1") << roughPrices(300, 10) << 20 << roughPrices(300, 10) << 0;
    }

    void bollingerRestartKeepsNothingOfTheRunBefore()
    {
        QFETCH(QVector<float>, before);
        QFETCH(int, periodBefore);
        QFETCH(QVector<float>, closes);
        QFETCH(int, period);
        // A first run with the earlier bars and period fills the buffers before the restart.
        const auto again = run<QVBexorView::BollingerBands>(flatBars(before), Parameters{{"Period", float(periodBefore)}});
        // A copy taken of the earlier values keeps them.
        const QVector<float> earlier = again->buffer("BollingerBandsUpper").data;
        // QVector copies share their data until one of them is written. `earlier` may therefore
        // still share the buffer's storage, while the copy built element by element does not.
        const QVector<float> earlierCopy(earlier.cbegin(), earlier.cend());
        // No init runs between the two starts, so start alone has to pick up the new Period and
        // the new bars.
        again->setParameter("Period", float(period));
        again->setReader(flatBars(closes));
        again->start();
        const auto fresh = run<QVBexorView::BollingerBands>(flatBars(closes), Parameters{{"Period", float(period)}});
        for (const char *name : {"BollingerBandsMiddle", "BollingerBandsUpper", "BollingerBandsLower"}) {
            // After the restart, each band must match, bit for bit, a layer run only once on the
            // same bars and period.
            const int at = firstDifference(again->buffer(QLatin1String(name)).data, fresh->buffer(QLatin1String(name)).data);
            QVERIFY2(at < 0, qPrintable(QStringLiteral("%1[%2]").arg(QLatin1String(name)).arg(at)));
        }
        // The restart must detach before it writes, leaving the vector taken from the first run
        // unchanged.
        QCOMPARE(firstDifference(earlier, earlierCopy), -1);
    }

    // Every factory-made band indicator is started, without init, under periods of 0 and below.
    // Each of its buffers must come out with exactly 5 values, one per bar.
    void periodsBelowOneStayInsideTheSeries()
    {
        for (const char *name : {"Envelopes", "BollingerBands", "DPO"}) {
            for (float period : {0.0f, -1.0f, -4.0f, -7.0f}) {
                std::unique_ptr<QVBexorView::IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
                QVERIFY2(indicator, qPrintable(name));
                indicator->setParameter("Period", period);
                indicator->setReader(flatBars({1, 2, 3, 4, 5}));
                indicator->start();
                for (const QVBexorView::Buffer &buffer : indicator->buffers())
                    QCOMPARE(buffer.data.size(), 5);
            }
        }
    }
};

ORVANTA_TEST_MAIN(TestBands)
#include "tst_bands.moc"
