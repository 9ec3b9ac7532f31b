// The series primitives: the worked values, the lengths of short series, and
// the bounds that scripts may pass.

#include "indicators/Intrinsic.h"

#include "support/TestMain.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <vector>

using QVBexorView::Intrinsic;

using Operation = std::function<QVector<float>(int, const QVector<float> &)>;
// Registers the function type with Qt's meta-type system so that it can be held in a QVariant.
Q_DECLARE_METATYPE(Operation)

namespace {

// Maps each operation's name to its Intrinsic function. The map is built once, on the first call.
// value() on a name that is not a key gives an empty std::function, and calling that throws
// std::bad_function_call, so every data row must name one of the keys below.
const QMap<QString, Operation> &operations()
{
    // Each entry converts to an Operation, so each of these functions must be callable without an
    // object, taking a period and a series and returning a new series.
    static const QMap<QString, Operation> all = {
        {QStringLiteral("ema"), &Intrinsic::ema},
        {QStringLiteral("wma"), &Intrinsic::wma},
        {QStringLiteral("sma"), &Intrinsic::sma},
        {QStringLiteral("smma"), &Intrinsic::smma},
        {QStringLiteral("shift"), &Intrinsic::shift},
        {QStringLiteral("median"), &Intrinsic::median},
        {QStringLiteral("stdDev"), &Intrinsic::stdDev},
        {QStringLiteral("stdDevNMinus1"), &Intrinsic::stdDevNMinus1},
    };
    return all;
}

// The averages and deviations written plainly, one window after another,
// in the order of summation that defines their last bits.
QVector<float> plainWindows(const QString &operation, int p, const QVector<float> &v)
{
    // Reference loops: they read every window in full and sum in a fixed order, so the optimised
    // results can be compared bit for bit.
    const int n = v.size();
    // Both averages add each window newest first, with w running from p down to 1. For wma the
    // newest value gets weight p. Example, p 3 over {1,2,3,4} at i 2: 3*3 + 2*2 + 1*1 = 14,
    // divided by 6, gives 2.333.
    if (operation == QLatin1String("sma") || operation == QLatin1String("wma")) {
        QVector<float> out(n, 0.0f);
        // A series no longer than the period gives all zeros, even a series of exactly one full
        // window. The "exact window" rows below expect the same.
        if (n <= p)
            return out;
        // The wma divisor is the sum of the weights 1..p, worked out in int: 6 for p 3.
        const float divisor = operation == QLatin1String("sma") ? float(p) : float(p * (p + 1) / 2);
        for (int i = p - 1; i < n; ++i) {
            float sum = 0.0f;
            for (int w = p; w >= 1; --w)
                sum += operation == QLatin1String("sma") ? v[i - p + w] : float(w) * v[i - p + w];
            out[i] = sum / divisor;
        }
        return out;
    }
    // The deviations take the mean of the window that ends at i, but square the p values before i.
    // Example, p 2 over {1,2,4}: the mean at 2 is 3, the squares of 1 and 2 about it are 4 and 1,
    // so the result is sqrt(5/2).
    const QVector<float> mean = plainWindows(QStringLiteral("sma"), p, v);
    // Over a short series the deviations return p zeros, not n. A period of 5 over three values
    // gives five zeros, and an empty series with period 3 gives three.
    QVector<float> out(p, 0.0f);
    if (n <= p)
        return out;
    out.resize(n);
    // The sample variant divides by p - 1. At period 1 this is zero, so the quotient is infinite
    // or NaN, as sampleDeviationOfOneValue expects.
    const float divisor = float(p - (operation == QLatin1String("stdDevNMinus1") ? 1 : 0));
    // The first place with p values before it is p. The places below it keep their zeros from the
    // initial vector.
    for (int i = p; i < n; ++i) {
        float sum = 0.0f;
        for (int k = i - p; k < i; ++k)
            sum += (v[k] - mean[i]) * (v[k] - mean[i]);
        out[i] = std::sqrt(sum / divisor);
    }
    return out;
}

} // namespace

class TestIntrinsic : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("period");
        QTest::addColumn<QVector<float>>("series");
        QTest::addColumn<QVector<float>>("expected");

        const float third = 1.0f / 3.0f;
        // Each expected value is the mean of the new value and the previous result, seeded with
        // the first value: (3 + 1.5) / 2 = 2.25.
        QTest::newRow("ema") << "ema" << 3 << QVector<float>{1, 2, 3, 4} << QVector<float>{1, 1.5f, 2.25f, 3.125f};
        // The first full window ends at index p - 1 = 2: (1+2+3)/3 = 2. The places before it are
        // 0.
        QTest::newRow("sma") << "sma" << 3 << QVector<float>{1, 2, 3, 4, 5} << QVector<float>{0, 0, 2, 3, 4};
        QTest::newRow("wma") << "wma" << 3 << QVector<float>{1, 2, 3, 4}
                             << QVector<float>{0, 0, 2 + third, 3 + third};
        // The first value is the plain mean (2+4)/2 = 3. After that, (3*(2-1) + 6)/2 = 4.5.
        QTest::newRow("smma") << "smma" << 2 << QVector<float>{2, 4, 6} << QVector<float>{0, 3, 4.5f};
        // Sorted windows {1,2,3,4} and {1,2,3,8} both have the middle pair 2 and 3, giving 2.5.
        // The odd rows take the single middle value: {1,3,5} and {1,3,9} give 3.
        QTest::newRow("median even") << "median" << 4 << QVector<float>{4, 1, 3, 2, 8}
                                     << QVector<float>{0, 0, 0, 2.5f, 2.5f};
        QTest::newRow("median odd") << "median" << 3 << QVector<float>{5, 1, 3, 9}
                                    << QVector<float>{0, 0, 3, 3};
        // Shift puts period zeros in front, so the result is longer than the series.
        QTest::newRow("shift") << "shift" << 2 << QVector<float>{5, 6} << QVector<float>{0, 0, 5, 6};
        QTest::newRow("stdDev offset windows") << "stdDev" << 2 << QVector<float>{1, 2, 4}
                                               << QVector<float>{0, 0, std::sqrt(2.5f)};
        QTest::newRow("stdDevNMinus1") << "stdDevNMinus1" << 2 << QVector<float>{1, 2, 4}
                                       << QVector<float>{0, 0, std::sqrt(5.0f)};
        // At period 1 each place squares the one value before it about its own value: |3-5| = 2,
        // then |5-4| = 1.
        QTest::newRow("stdDev period 1") << "stdDev" << 1 << QVector<float>{3, 5, 4}
                                         << QVector<float>{0, 2, 1};
        QTest::newRow("stdDev longer than series") << "stdDev" << 5 << QVector<float>{1, 2, 3}
                                                   << QVector<float>(5, 0.0f);
        // An empty series still gives period zeros for both stdDev and shift, while the averages
        // below give an empty result.
        QTest::newRow("stdDev empty") << "stdDev" << 3 << QVector<float>() << QVector<float>(3, 0.0f);
        QTest::newRow("shift empty") << "shift" << 2 << QVector<float>() << QVector<float>(2, 0.0f);

        // A series of exactly one window, and period 1, for every average.
        for (const char *name : {"ema", "wma", "sma", "smma", "median"}) {
            // Every average gives zeros for a series of exactly one window. Period 1 reproduces
            // the series, unless the series has only one value, which gives {0}.
            QTest::addRow("%s exact window", name) << name << 3 << QVector<float>{1, 2, 3} << QVector<float>(3, 0.0f);
            QTest::addRow("%s period 1", name) << name << 1 << QVector<float>{7, 8, 9} << QVector<float>{7, 8, 9};
            QTest::addRow("%s one value", name) << name << 1 << QVector<float>{7} << QVector<float>{0};
            QTest::addRow("%s empty", name) << name << 2 << QVector<float>() << QVector<float>();
        }
    }

    void values()
    {
        QFETCH(QString, operation);
        QFETCH(int, period);
        QFETCH(QVector<float>, series);
        QFETCH(QVector<float>, expected);

        const QVector<float> input = series;
        // The series is passed in, then compared with a copy taken beforehand, to check that the
        // operation leaves its input unchanged.
        const QVector<float> result = operations().value(operation)(period, series);
        QCOMPARE(series, input);
        QCOMPARE(result.size(), expected.size());
        // Adding 1 to both sides lets qFuzzyCompare accept the many expected zeros, since it
        // cannot compare a value with 0 itself.
        for (int i = 0; i < result.size(); ++i)
            QVERIFY2(qFuzzyCompare(1.0f + result[i], 1.0f + expected[i]),
                     qPrintable(QStringLiteral("at %1: %2, expected %3").arg(i).arg(result[i]).arg(expected[i])));
    }

    // The average written into a vector that held something before has
    // the bits of the average made afresh, whatever the vector held (more
    // values, fewer, another period's leading zeros), and a copy of the
    // old values held elsewhere keeps them.
    void smaIntoAVectorKeepsNothingOfItsValues_data()
    {
        QTest::addColumn<int>("periodBefore");
        QTest::addColumn<int>("sizeBefore");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("size");
        QTest::newRow("same size, shorter period") << 20 << 300 << 3 << 300;
        QTest::newRow("same size, longer period") << 3 << 300 << 32 << 300;
        QTest::newRow("more values") << 5 << 100 << 5 << 333;
        QTest::newRow("fewer values") << 5 << 333 << 5 << 100;
        QTest::newRow("down to no full window") << 5 << 300 << 32 << 20;
        QTest::newRow("down to no period") << 5 << 300 << 0 << 50;
        QTest::newRow("down to no values") << 5 << 300 << 5 << 0;
        QTest::newRow("from nothing") << 5 << 0 << 32 << 1001;
    }

    void smaIntoAVectorKeepsNothingOfItsValues()
    {
        QFETCH(int, periodBefore);
        QFETCH(int, sizeBefore);
        QFETCH(int, period);
        QFETCH(int, size);
        // Seeding from the size makes each row reproducible.
        QRandomGenerator random(quint32(size + 17));
        QVector<float> before(sizeBefore);
        QVector<float> series(size);
        for (float &value : before)
            value = float(50.0 + random.generateDouble() * 10.0);
        for (float &value : series)
            value = float(10.0 + random.generateDouble() * 5.0);

        // NaN where the average leaves a place alone would show it.
        QVector<float> out = Intrinsic::sma(periodBefore, before);
        std::fill(out.begin(), out.end(), std::numeric_limits<float>::quiet_NaN());
        Intrinsic::smaInto(periodBefore, before, &out);
        // QCOMPARE on vectors uses float ==, which a NaN always fails, so every place must have
        // been overwritten.
        QCOMPARE(out, Intrinsic::sma(periodBefore, before));
        std::fill(out.begin(), out.end(), std::numeric_limits<float>::quiet_NaN());
        // held shares the NaN buffer through Qt's implicit sharing. The check at the end shows
        // that smaInto wrote into its own copy, not into this shared data.
        const QVector<float> held = out;

        Intrinsic::smaInto(period, series, &out);
        const QVector<float> expected = Intrinsic::sma(period, series);
        QCOMPARE(out.size(), expected.size());
        // memcmp compares bits, so even a zero of the wrong sign, which == would accept, fails
        // here. A size of 0 compares no bytes.
        QVERIFY(std::memcmp(out.constData(), expected.constData(), sizeof(float) * size_t(out.size())) == 0);
        QCOMPARE(held.size(), sizeBefore);
        QVERIFY(std::all_of(held.begin(), held.end(), [](float value) { return std::isnan(value); }));
    }

    // The sample deviation of period 1 divides by zero: infinity, or NaN
    // where the squares sum to 0.
    void sampleDeviationOfOneValue()
    {
        // With period 1 the divisor is 0. At place 1 the square (2-3)^2 = 1 gives 1/0 = infinity;
        // at place 2 the square (3-3)^2 = 0 gives 0/0 = NaN.
        const QVector<float> result = Intrinsic::stdDevNMinus1(1, {2, 3, 3});
        QVERIFY(std::isinf(result[1]));
        QVERIFY(std::isnan(result[2]));
    }

    // The window operations give the bits of the plain window-by-window
    // loop, also where the series does not fill whole blocks of windows.
    void sameBitsAsPlainWindows_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("size");
        // The sizes lie around 32 and 64, and the periods include 32 and 33, so the windows end
        // both on and just past the block ends.
        for (const char *name : {"sma", "wma", "stdDev", "stdDevNMinus1"})
            for (int period : {1, 2, 3, 7, 14, 20, 32, 33})
                for (int size : {0, 1, 31, 32, 33, 35, 64, 100, 257, 1001})
                    QTest::addRow("%s %d over %d", name, period, size) << QString::fromLatin1(name) << period << size;
    }

    void sameBitsAsPlainWindows()
    {
        QFETCH(QString, operation);
        QFETCH(int, period);
        QFETCH(int, size);
        // The seed depends on period and size, so each row gets its own series.
        QRandomGenerator random(quint32(period * 7919 + size));
        QVector<float> series(size);
        for (float &value : series) {
            // Prices, with now and then a value of another size, so that the
            // order of the additions shows in the last bits.
            value = float(100.0 + (random.generateDouble() - 0.5) * 20.0);
            // About one value in eight is multiplied by up to 10000, so a different order of
            // addition would change the last bits.
            if (random.bounded(8) == 0)
                value *= float(random.generateDouble() * 1e4);
        }
        const QVector<float> expected = plainWindows(operation, period, series);
        const QVector<float> actual = operations().value(operation)(period, series);
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < actual.size(); ++i) {
            // Each place is compared by its bits, and the message prints nine significant digits,
            // enough to tell floats apart.
            if (std::memcmp(&actual[i], &expected[i], sizeof(float)) != 0)
                QFAIL(qPrintable(QStringLiteral("place %1: %2, plainly %3")
                                     .arg(i)
                                     .arg(double(actual[i]), 0, 'g', 9)
                                     .arg(double(expected[i]), 0, 'g', 9)));
        }
    }

    // The one-pass MACD has the bits of the three averages taken in turn.
    void macdSameBitsAsThreeAverages_data()
    {
        QTest::addColumn<int>("fast");
        QTest::addColumn<int>("slow");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("size");
        for (int size : {0, 1, 2, 5, 12, 13, 27, 300}) {
            QTest::addRow("12 26 9 over %d", size) << 12 << 26 << 9 << size;
            QTest::addRow("3 2 1 over %d", size) << 3 << 2 << 1 << size;
            // A zero fast period and a negative signal period go through the same comparison as
            // the usual ones.
            QTest::addRow("0 5 -1 over %d", size) << 0 << 5 << -1 << size;
        }
    }

    void macdSameBitsAsThreeAverages()
    {
        QFETCH(int, fast);
        QFETCH(int, slow);
        QFETCH(int, signal);
        QFETCH(int, size);
        QRandomGenerator random{quint32(size)};
        QVector<float> series(size);
        for (float &value : series)
            value = float(50.0 + random.generateDouble() * 10.0);
        // The reference is three separate ema passes: fast minus slow gives the line, and the ema
        // of that line gives the signal.
        const QVector<float> fastLine = Intrinsic::ema(fast, series);
        const QVector<float> slowLine = Intrinsic::ema(slow, series);
        QVector<float> expected(size);
        for (int i = 0; i < size; ++i)
            expected[i] = fastLine[i] - slowLine[i];
        const QVector<float> expectedSignal = Intrinsic::ema(signal, expected);
        QVector<float> line;
        QVector<float> signalLine;
        // line and signalLine start empty, so macd itself must size them to the series.
        Intrinsic::macd(fast, slow, signal, series, &line, &signalLine);
        QCOMPARE(line.size(), size);
        QCOMPARE(signalLine.size(), size);
        QVERIFY(std::memcmp(line.constData(), expected.constData(), sizeof(float) * size_t(size)) == 0);
        QVERIFY(std::memcmp(signalLine.constData(), expectedSignal.constData(), sizeof(float) * size_t(size)) == 0);
    }

    // The rolling median against each window sorted on its own, on random
    // series of every kind a script may hand over: prices, few values
    // repeated again and again, signed zeros and infinities, and NaN (a
    // window that holds one has no middle and gives NaN).
    void medianAsSortedWindows_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("size");
        for (const char *kind : {"prices", "repeated", "zeros and infinities", "now and then NaN", "only NaN"}) {
            for (int size : {0, 1, 2, 7, 64, 1000}) {
                // The periods near the size test windows that just fit, fill the series, or
                // overrun it. Sorting and unique remove repeats, such as 1 and 2 appearing twice
                // when the size is 2.
                QList<int> periods{1, 2, 3, 4, 7, 8, 33, 64, 501, size - 1, size, size + 1};
                std::sort(periods.begin(), periods.end());
                periods.erase(std::unique(periods.begin(), periods.end()), periods.end());
                for (int period : qAsConst(periods)) {
                    // This drops periods below 1 (size 0 makes -1 and 0) and periods well past the
                    // series, such as 501 over 64.
                    if (period >= 1 && period <= size + 1)
                        QTest::addRow("%s, %d over %d", kind, period, size) << QString::fromLatin1(kind) << period << size;
                }
            }
        }
    }

    void medianAsSortedWindows()
    {
        QFETCH(QString, kind);
        QFETCH(int, period);
        QFETCH(int, size);
        // kind.size() is added to the seed so that kinds of the same period and size draw
        // different series.
        QRandomGenerator random(quint32(period * 104729 + size * 31 + kind.size()));
        const float infinity = std::numeric_limits<float>::infinity();
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float odd[] = {-infinity, -1.0f, -0.0f, 0.0f, 1.0f, infinity};
        QVector<float> series(size);
        for (float &value : series) {
            if (kind == QLatin1String("prices"))
                value = float(100.0 + (random.generateDouble() - 0.5) * 20.0);
            else if (kind == QLatin1String("repeated"))
                value = float(random.bounded(3));
            else if (kind == QLatin1String("zeros and infinities"))
                value = odd[random.bounded(6)];
            else if (kind == QLatin1String("now and then NaN"))
                value = random.bounded(40) == 0 ? nan : float(random.bounded(1000));
            else
                value = nan;
        }

        QVector<float> expected(size, 0.0f);
        // The size > period condition gives all zeros when the series is no longer than the
        // period, matching the rule in plainWindows.
        for (int i = period - 1; size > period && i < size; ++i) {
            std::vector<float> window(series.constBegin() + (i - period + 1), series.constBegin() + i + 1);
            if (std::any_of(window.begin(), window.end(), [](float value) { return std::isnan(value); })) {
                expected[i] = nan;
                continue;
            }
            std::sort(window.begin(), window.end());
            // For an even period the middle pair is window[p/2 - 1] and window[p/2]: for p 4, the
            // second and third values.
            const size_t middle = size_t(period / 2);
            expected[i] = period % 2 ? window[middle] : (window[middle - 1] + window[middle]) * 0.5f;
        }

        const QVector<float> input = series;
        const QVector<float> actual = Intrinsic::median(period, series);
        QCOMPARE(series.size(), input.size());
        // The series must come back unchanged bit for bit, including NaN and signed zeros, which
        // == alone would not show.
        QVERIFY(std::memcmp(series.constData(), input.constData(), sizeof(float) * size_t(size)) == 0);
        QCOMPARE(actual.size(), expected.size());
        for (int i = 0; i < size; ++i) {
            // A NaN must match a NaN. Other values compare with ==, so -0 and 0 count as equal,
            // and the order std::sort gives signed zeros does not matter.
            const bool same = std::isnan(expected[i]) ? std::isnan(actual[i]) : actual[i] == expected[i];
            if (!same)
                QFAIL(qPrintable(QStringLiteral("place %1: %2, sorted %3")
                                     .arg(i)
                                     .arg(double(actual[i]), 0, 'g', 9)
                                     .arg(double(expected[i]), 0, 'g', 9)));
        }
    }

    // Scripts may pass any period; nothing outside the series is touched and
    // the results keep their usual lengths.
    void periodsScriptsMayPass_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("period");
        // Every operation in the map is tried, including std::numeric_limits<int>::min().
        for (const QString &name : operations().keys()) {
            for (int period : {0, -1, -1000, std::numeric_limits<int>::min()})
                QTest::addRow("%s %d", qPrintable(name), period) << name << period;
        }
    }

    void periodsScriptsMayPass()
    {
        QFETCH(QString, operation);
        QFETCH(int, period);
        const QVector<float> series{1, 2, 3, 4};
        const QVector<float> result = operations().value(operation)(period, series);
        QCOMPARE(result.size(), series.size());
        // For every period in the data (0 and below), every operation except shift gives four
        // zeros; shift returns the series as it was.
        if (operation != QLatin1String("shift"))
            QCOMPARE(result, QVector<float>(series.size(), 0.0f));
        else
            QCOMPARE(result, series);
    }
};

ORVANTA_TEST_MAIN(TestIntrinsic)
#include "tst_intrinsic.moc"
