// The windows before each bar, run in vector lanes, have the bits of the
// plain loop that reads each window oldest first, on every width of lanes
// the processor offers.

#include "indicators/Intrinsic.h"
#include "indicators/LaneWindows.h"
#include "indicators/WideLanes.h"

#include "support/TestMain.h"

#include "BarsFixture.h"
#include "PlainBands.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstring>
#include <limits>

namespace LaneWindows = QVBexorView::LaneWindows;
namespace WideLanes = QVBexorView::WideLanes;
using QVBexorView::Intrinsic;

namespace {

// The window loops on lanes no wider than `lanes` while it lives.
class LaneLimit
{
public:
    explicit LaneLimit(int lanes)
        : m_before(WideLanes::limitWidth(lanes))
    {
    }
    ~LaneLimit() { WideLanes::limitWidth(m_before); }

private:
    int m_before;
};

// A series of `size` values of the given kind: a stock's closes between 20
// and 80, rough prices where now and then a value thousands of times the
// others makes the order of the additions show in the last bits, or rough
// prices with infinities of both signs, values near the largest float and
// subnormal ones, or with a NaN.
QVector<float> series(const QString &kind, int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QVector<float> values(size);
    float close = 40.0f;
    for (float &value : values) {
        if (kind == QLatin1String("closes")) {
            close *= float(1.0 + (random.generateDouble() - 0.5) * 0.04);
            close = close > 80.0f ? 160.0f - close : close < 20.0f ? 40.0f - close : close;
            value = close;
            continue;
        }
        value = float(100.0 + (random.generateDouble() - 0.5) * 20.0);
        if (random.bounded(8) == 0)
            value *= float(random.generateDouble() * 1e4);
    }
    if (kind == QLatin1String("extremes")) {
        const float extremes[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                  3e38f, -3e38f, 1e-40f, -0.0f};
        for (int i = 0; i < size; i += 1 + int(random.bounded(40)))
            values[i] = extremes[random.bounded(int(sizeof extremes / sizeof *extremes))];
    } else if (kind == QLatin1String("a NaN") && size > 0) {
        values[int(random.bounded(size))] = std::numeric_limits<float>::quiet_NaN();
    }
    return values;
}

} // namespace

class TestLaneWindows : public QObject
{
    Q_OBJECT

private slots:
    void sameBitsAsPlainLoop_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("size");
        for (const char *name : {"sums", "squares", "distances", "lowest", "highest"})
            for (int period : {0, 1, 3, 5, 14, 20, 33})
                for (int size : {0, 1, 32, 33, 67, 100, 1001})
                    QTest::addRow("%s %d over %d", name, period, size) << QString::fromLatin1(name) << period << size;
    }

    void sameBitsAsPlainLoop()
    {
        QFETCH(QString, window);
        QFETCH(int, period);
        QFETCH(int, size);
        QRandomGenerator random(quint32(period * 104729 + size));
        QVector<float> values(size);
        QVector<float> centres(size);
        for (int i = 0; i < size; ++i) {
            // Prices, now and then one of another size, so that the order of
            // the additions shows in the last bits.
            values[i] = float(100.0 + (random.generateDouble() - 0.5) * 20.0);
            if (random.bounded(8) == 0)
                values[i] *= float(random.generateDouble() * 1e4);
            centres[i] = float(100.0 + (random.generateDouble() - 0.5) * 5.0);
        }
        const float start = window == QLatin1String("lowest") ? 1e6f : window == QLatin1String("highest") ? -1e6f : 0.0f;
        QVector<float> expected(size, -7.0f);
        for (int i = period; i < size; ++i) {
            float acc = start;
            for (int k = i - period; k < i; ++k) {
                const float x = values[k];
                const float c = centres[i];
                if (window == QLatin1String("sums"))
                    acc += x;
                else if (window == QLatin1String("squares"))
                    acc += (x - c) * (x - c);
                else if (window == QLatin1String("distances"))
                    acc += std::fabs(c - x);
                else if (window == QLatin1String("lowest"))
                    acc = qMin(acc, x);
                else
                    acc = qMax(acc, x);
            }
            expected[i] = acc;
        }

        QVector<float> actual(size, -7.0f);
        const float *v = values.constData();
        const float *c = centres.constData();
        float *out = actual.data();
        if (window == QLatin1String("sums"))
            LaneWindows::sums(v, out, period, size, period);
        else if (window == QLatin1String("squares"))
            LaneWindows::squares(v, c, out, period, size, period);
        else if (window == QLatin1String("distances"))
            LaneWindows::distances(v, c, out, period, size, period);
        else if (window == QLatin1String("lowest"))
            LaneWindows::lowest(v, out, period, size, period, start);
        else
            LaneWindows::highest(v, out, period, size, period, start);

        // The places before the first window are left as they were.
        for (int i = 0; i < size; ++i) {
            if (std::memcmp(&actual[i], &expected[i], sizeof(float)) != 0)
                QFAIL(qPrintable(QStringLiteral("place %1: %2, plainly %3")
                                     .arg(i)
                                     .arg(double(actual[i]), 0, 'g', 9)
                                     .arg(double(expected[i]), 0, 'g', 9)));
        }
    }

    // The bands: average, squares about it, the root in double and the
    // bands in double, each window oldest first.
    void bandsHaveThePlainLoopsBits_data()
    {
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("size");
        QTest::addColumn<float>("deviation");
        for (int period : {1, 2, 3, 5, 14, 20, 33})
            for (int size : {34, 67, 100, 131, 1001})
                QTest::addRow("period %d over %d", period, size) << period << size << 2.0f;
        QTest::newRow("deviation 0") << 20 << 300 << 0.0f;
        QTest::newRow("negative deviation") << 20 << 300 << -2.5f;
    }

    void bandsHaveThePlainLoopsBits()
    {
        QFETCH(int, period);
        QFETCH(int, size);
        QFETCH(float, deviation);
        QRandomGenerator random(quint32(period * 7919 + size));
        QVector<float> values(size);
        for (float &value : values) {
            value = float(100.0 + (random.generateDouble() - 0.5) * 20.0);
            if (random.bounded(8) == 0)
                value *= float(random.generateDouble() * 1e4);
        }
        QVector<float> expected[3] = {QVector<float>(size, -7.0f), QVector<float>(size, -7.0f),
                                      QVector<float>(size, -7.0f)};
        for (int i = period; i < size; ++i) {
            const IndicatorTest::BandValues bar = IndicatorTest::plainBandsAt(values.constData(), i, period, deviation);
            expected[0][i] = bar.middle;
            expected[1][i] = bar.upper;
            expected[2][i] = bar.lower;
        }

        QVector<float> actual[3] = {QVector<float>(size, -7.0f), QVector<float>(size, -7.0f),
                                    QVector<float>(size, -7.0f)};
        LaneWindows::bands(values.constData(), actual[0].data(), actual[1].data(), actual[2].data(), period, size,
                           period, deviation);

        // The places before the first window are left as they were.
        for (int band = 0; band < 3; ++band) {
            for (int i = 0; i < size; ++i) {
                if (std::memcmp(&actual[band][i], &expected[band][i], sizeof(float)) != 0)
                    QFAIL(qPrintable(QStringLiteral("band %1, place %2: %3, plainly %4")
                                         .arg(band)
                                         .arg(i)
                                         .arg(double(actual[band][i]), 0, 'g', 9)
                                         .arg(double(expected[band][i]), 0, 'g', 9)));
            }
        }
    }

    // Every width of lanes the window loops may choose, forced in turn,
    // gives the bits of the plain loops: the windows before each bar, the
    // bands, and the averages and deviations of the series operations. The
    // lengths end the windows around the ends of the blocks of each width
    // (eight vectors of 4, 8 and 16 lanes: 32, 64 and 128 windows), so that
    // every narrower set of loops takes over what a wider one left.
    void everyLaneWidthKeepsThePlainLoopsBits_data()
    {
        QTest::addColumn<int>("lanes");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("size");
        for (int lanes : {4, 8, 16}) {
            for (const char *kind : {"closes", "rough", "extremes", "a NaN"}) {
                for (int period : {1, 2, 20, 32, 33}) {
                    for (int windows : {0, 1, 31, 32, 33, 63, 64, 65, 127, 128, 129, 191, 255, 256, 257, 1000})
                        QTest::addRow("%d lanes, %s, period %d, %d windows", lanes, kind, period, windows)
                            << lanes << QString::fromLatin1(kind) << period << period + windows;
                }
            }
        }
    }

    void everyLaneWidthKeepsThePlainLoopsBits()
    {
        QFETCH(int, lanes);
        QFETCH(QString, kind);
        QFETCH(int, period);
        QFETCH(int, size);
        if (WideLanes::width() < lanes)
            QSKIP("the processor has no vectors this wide");
        const LaneLimit limit(lanes);
        QCOMPARE(WideLanes::width(), lanes);

        const QVector<float> values = series(kind, size, quint32(lanes * 131 + period * 7919 + size));
        const float *v = values.constData();
        const QVector<float> centres = series(QStringLiteral("closes"), size, quint32(size));
        const float divisor = float(period);
        const float deviation = 2.0f;

        QMap<QString, QVector<float>> expected;
        QMap<QString, QVector<float>> actual;
        for (const char *name : {"sums", "squares", "middle", "upper", "lower"}) {
            expected[QLatin1String(name)] = QVector<float>(size, -7.0f);
            actual[QLatin1String(name)] = QVector<float>(size, -7.0f);
        }
        for (int i = period; i < size; ++i) {
            float sum = 0.0f;
            float squares = 0.0f;
            for (int k = i - period; k < i; ++k) {
                sum += v[k];
                squares += (v[k] - centres[i]) * (v[k] - centres[i]);
            }
            expected[QStringLiteral("sums")][i] = sum;
            expected[QStringLiteral("squares")][i] = squares;
            const IndicatorTest::BandValues bar = IndicatorTest::plainBandsAt(v, i, period, deviation);
            expected[QStringLiteral("middle")][i] = bar.middle;
            expected[QStringLiteral("upper")][i] = bar.upper;
            expected[QStringLiteral("lower")][i] = bar.lower;
        }
        LaneWindows::sums(v, actual[QStringLiteral("sums")].data(), period, size, period);
        LaneWindows::squares(v, centres.constData(), actual[QStringLiteral("squares")].data(), period, size, period);
        LaneWindows::bands(v, actual[QStringLiteral("middle")].data(), actual[QStringLiteral("upper")].data(),
                           actual[QStringLiteral("lower")].data(), period, size, period, deviation);

        // The series operations: the averages add each window newest first,
        // the deviations the squares about the average of the window ending
        // at a place over the values before it.
        QVector<float> sma(size, 0.0f);
        QVector<float> wma(size, 0.0f);
        if (size > period) {
            const float weights = float(period * (period + 1) / 2);
            for (int i = period - 1; i < size; ++i) {
                float sum = 0.0f;
                float weighted = 0.0f;
                for (int w = period; w >= 1; --w) {
                    sum += v[i - period + w];
                    weighted += float(w) * v[i - period + w];
                }
                sma[i] = sum / divisor;
                wma[i] = weighted / weights;
            }
        }
        QVector<float> deviations[2] = {QVector<float>(period, 0.0f), QVector<float>(period, 0.0f)};
        if (size > period) {
            for (int sample = 0; sample < 2; ++sample) {
                deviations[sample].resize(size);
                for (int i = period; i < size; ++i) {
                    float squares = 0.0f;
                    for (int k = i - period; k < i; ++k)
                        squares += (v[k] - sma[i]) * (v[k] - sma[i]);
                    deviations[sample][i] = std::sqrt(squares / float(period - sample));
                }
            }
        }
        expected[QStringLiteral("sma")] = sma;
        expected[QStringLiteral("wma")] = wma;
        expected[QStringLiteral("stdDev")] = deviations[0];
        expected[QStringLiteral("stdDevNMinus1")] = deviations[1];
        actual[QStringLiteral("sma")] = Intrinsic::sma(period, values);
        actual[QStringLiteral("wma")] = Intrinsic::wma(period, values);
        actual[QStringLiteral("stdDev")] = Intrinsic::stdDev(period, values);
        actual[QStringLiteral("stdDevNMinus1")] = Intrinsic::stdDevNMinus1(period, values);

        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVector<float> &result = actual[it.key()];
            const int at = IndicatorTest::firstDifference(result, it.value());
            if (at >= 0)
                QFAIL(qPrintable(QStringLiteral("%1[%2] of %3: %4, plainly %5")
                                     .arg(it.key())
                                     .arg(at)
                                     .arg(result.size())
                                     .arg(double(result.value(at)), 0, 'g', 9)
                                     .arg(double(it.value().value(at)), 0, 'g', 9)));
        }
    }
};

ORVANTA_TEST_MAIN(TestLaneWindows)
#include "tst_lanewindows.moc"
