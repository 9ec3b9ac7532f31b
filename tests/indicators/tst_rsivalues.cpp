// The RSI's values, bit for bit: whatever order the RSI does its work in,
// every value it gives is the float of the plain loop below, which walks the
// bars one at a time in the order of the definition. The rows are realistic
// series at the periods people use, the short and odd series of the
// definition, series of every length around the first values, and prices
// that break vector code (NaN, infinities, a loss that decays into the
// subnormal floats and to zero). One realistic series is also pinned to a
// fingerprint of its values, so the plain loop cannot drift with the code.

#include "BarsFixture.h"

#include "indicators/RSI.h"

#include "support/PriceWalk.h"
#include "support/TestMain.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <limits>

using Parameters = QMap<QString, float>;

Q_DECLARE_METATYPE(QVector<float>)

namespace {

// The RSI of `closes` as a plain loop computes it: the seed averages of the
// first `period` changes, then per bar the change, Wilder's two averages
// and the value, each before the next bar is touched.
QVector<float> plainRsi(const QVector<float> &closes, int period)
{
    const int n = closes.size();
    QVector<float> rsi(n, 0.0f);
    if (period < 1 || n <= period)
        return rsi;
    float gains = 0.0f;
    float losses = 0.0f;
    for (int t = 1; t <= period; ++t) {
        const float d = closes[t] - closes[t - 1];
        if (d > 0.0f)
            gains += d;
        else
            losses -= d;
    }
    const float divisor = float(period);
    const float keep = float(period - 1);
    float averageGain = gains / divisor;
    float averageLoss = losses / divisor;
    for (int t = period; t < n; ++t) {
        if (t > period) {
            const float d = closes[t] - closes[t - 1];
            const float gain = d > 0.0f ? d : 0.0f;
            const float loss = d > 0.0f ? 0.0f : -d;
            averageGain = (gain + averageGain * keep) / divisor;
            averageLoss = (loss + averageLoss * keep) / divisor;
        }
        if (averageLoss == 0.0f) {
            rsi[t] = 100.0f;
        } else {
            const float x = averageGain / averageLoss + 1.0f;
            rsi[t] = float(100.0 - 100.0 / double(x));
        }
    }
    return rsi;
}

// The period an RSI computes with for a Period parameter: the nearest
// whole number, halves away from zero, and at least 1.
int periodOf(float period)
{
    return qMax(1, int(std::round(period)));
}

QVector<float> walkCloses(int n, quint32 seed)
{
    const std::unique_ptr<QVBexorData::Reader> bars(TestSupport::priceWalk(n, seed, QDate(1990, 1, 1)));
    return bars->column(QVBexorData::Reader::Column::Close);
}

QVector<float> rsiOf(const QVector<float> &closes, float period)
{
    const auto rsi = IndicatorTest::run<QVBexorView::RSI>(IndicatorTest::flatBars(closes), {{"Period", period}});
    return rsi->buffer(QStringLiteral("RSI")).data;
}

QString difference(const QVector<float> &actual, const QVector<float> &expected, int at)
{
    quint32 got = 0;
    quint32 want = 0;
    if (at < actual.size())
        std::memcpy(&got, &actual[at], sizeof got);
    if (at < expected.size())
        std::memcpy(&want, &expected[at], sizeof want);
    return QStringLiteral("RSI[%1] of %2 values: %3 (%4), plainly %5 (%6) of %7")
        .arg(at)
        .arg(actual.size())
        .arg(double(actual.value(at)), 0, 'g', 9)
        .arg(got, 8, 16, QLatin1Char('0'))
        .arg(double(expected.value(at)), 0, 'g', 9)
        .arg(want, 8, 16, QLatin1Char('0'))
        .arg(expected.size());
}

// FNV-1a over the bits of the values.
quint64 fingerprint(const QVector<float> &values)
{
    quint64 hash = 14695981039346656037ULL;
    for (float value : values) {
        quint32 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= (bits >> (8 * byte)) & 0xffu;
            hash *= 1099511628211ULL;
        }
    }
    return hash;
}

} // namespace

class TestRsiValues : public QObject
{
    Q_OBJECT

private slots:
    void keepsThePlainLoopsBits_data()
    {
        QTest::addColumn<QVector<float>>("closes");
        QTest::addColumn<float>("period");

        const QVector<float> walk = walkCloses(20000, 1985);
        for (float period : {7.0f, 14.0f, 2.0f, 1.0f, 3.0f, 25.0f, 99.0f, 7.9f})
            QTest::addRow("realistic walk, period %g", double(period)) << walk << period;
        QTest::newRow("another walk") << walkCloses(5000, 2004) << 7.0f;

        // The series of the worked examples.
        QTest::newRow("rising") << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 7.0f;
        QTest::newRow("still") << QVector<float>(10, 5.0f) << 7.0f;
        QTest::newRow("equal gains and losses") << QVector<float>{10, 11, 10} << 2.0f;
        QTest::newRow("the seed alone") << QVector<float>{10, 11, 10, 12, 11, 13, 12, 14} << 7.0f;
        QTest::newRow("Wilder after the seed") << QVector<float>{10, 12, 11, 10} << 2.0f;
        QTest::newRow("no longer than the period") << QVector<float>{1, 2, 3, 4, 5, 6, 7} << 7.0f;
        QTest::newRow("period 0") << QVector<float>{1, 2, 3} << 0.0f;
        QTest::newRow("negative period") << QVector<float>{1, 2, 3} << -3.0f;
        QTest::newRow("no bars") << QVector<float>() << 7.0f;
        QTest::newRow("one bar") << QVector<float>{5} << 1.0f;

        // Every length from one bar after the first value to a few hundred.
        for (int n = 8; n <= 300; ++n)
            QTest::addRow("%d bars", n) << walk.mid(1000, n) << 7.0f;
        for (int n = 2; n <= 70; ++n)
            QTest::addRow("%d bars, period 1", n) << walk.mid(3000, n) << 1.0f;

        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        QVector<float> withNan = walk.mid(0, 300);
        withNan[150] = nan;
        QTest::newRow("a NaN close") << withNan << 7.0f;
        QVector<float> nanInSeed = walk.mid(0, 100);
        nanInSeed[3] = nan;
        QTest::newRow("a NaN in the seed") << nanInSeed << 7.0f;
        QVector<float> withInfinities = walk.mid(0, 300);
        withInfinities[50] = inf;
        withInfinities[120] = -inf;
        withInfinities[121] = inf;
        QTest::newRow("infinities") << withInfinities << 7.0f;
        // One loss, then nothing moves: the average loss decays through the
        // subnormal floats to zero, where the value becomes 100.
        QVector<float> decay{10.0f, 9.0f};
        decay += QVector<float>(1200, 9.0f);
        QTest::newRow("a loss decaying to zero") << decay << 7.0f;
        QVector<float> tiny = walk.mid(0, 400);
        for (float &price : tiny)
            price *= 1e-38f;
        QTest::newRow("subnormal changes") << tiny << 7.0f;
        QVector<float> huge = walk.mid(0, 200);
        for (int i = 60; i < 90; ++i)
            huge[i] = i % 2 ? 3e38f : -3e38f;
        QTest::newRow("changes past the largest float") << huge << 5.0f;
        QVector<float> steps(400);
        QRandomGenerator random(7);
        for (float &price : steps)
            price = float(random.bounded(3));
        QTest::newRow("equal closes and whole steps") << steps << 7.0f;
    }

    void keepsThePlainLoopsBits()
    {
        QFETCH(QVector<float>, closes);
        QFETCH(float, period);
        const QVector<float> expected = plainRsi(closes, periodOf(period));
        const QVector<float> actual = rsiOf(closes, period);
        const int at = IndicatorTest::firstDifference(actual, expected);
        if (at >= 0)
            QFAIL(qPrintable(difference(actual, expected, at)));
    }

    // A later run over other bars leaves nothing of the earlier values in the
    // buffer, and a copy of the buffer taken before keeps them.
    void restartRewritesItsValues()
    {
        const QVector<float> walk = walkCloses(3000, 1985);
        const QVector<QPair<QVector<float>, float>> runs{{walk, 7.0f},
                                                         {walk.mid(500, 1000), 7.0f},
                                                         {walk.mid(0, 2500), 14.0f},
                                                         {walk.mid(0, 10), 14.0f},
                                                         {walk.mid(100, 2000), 3.0f},
                                                         {walk.mid(100, 2000), 0.0f}};
        QVBexorView::RSI rsi;
        rsi.init();
        QVector<float> earlier;
        QVector<float> earlierExpected;
        for (const auto &run : runs) {
            rsi.setParameter(QStringLiteral("Period"), run.second);
            rsi.setReader(IndicatorTest::flatBars(run.first));
            rsi.start();
            const QVector<float> expected = plainRsi(run.first, periodOf(run.second));
            const QVector<float> actual = rsi.buffer(QStringLiteral("RSI")).data;
            const int at = IndicatorTest::firstDifference(actual, expected);
            if (at >= 0)
                QFAIL(qPrintable(difference(actual, expected, at)));
            QCOMPARE(IndicatorTest::firstDifference(earlier, earlierExpected), -1);
            earlier = actual;
            earlierExpected = expected;
        }
    }

    // The values of one realistic series as the RSI gave them when the plain
    // loop was its code.
    void keepsItsFingerprint_data()
    {
        QTest::addColumn<float>("period");
        QTest::addColumn<quint64>("expected");
        QTest::newRow("period 7") << 7.0f << Q_UINT64_C(3998981053840976418);
        QTest::newRow("period 14") << 14.0f << Q_UINT64_C(14535397886331657896);
    }

    void keepsItsFingerprint()
    {
        QFETCH(float, period);
        QFETCH(quint64, expected);
        const QVector<float> closes = walkCloses(100000, 1985);
        const QVector<float> rsi = rsiOf(closes, period);
        QCOMPARE(fingerprint(plainRsi(closes, int(period))), expected);
        QCOMPARE(fingerprint(rsi), expected);
    }
};

ORVANTA_TEST_MAIN(TestRsiValues)
#include "tst_rsivalues.moc"
