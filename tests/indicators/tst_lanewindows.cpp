// The windows before each bar, run in vector lanes, have the bits of the
// plain loop that reads each window oldest first.

#include "indicators/LaneWindows.h"

#include "support/TestMain.h"

#include "PlainBands.h"

#include <QRandomGenerator>

#include <cmath>
#include <cstring>

namespace LaneWindows = QVBexorView::LaneWindows;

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
};

ORVANTA_TEST_MAIN(TestLaneWindows)
#include "tst_lanewindows.moc"
