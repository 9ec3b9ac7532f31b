// The price and range oscillators: the worked values, the short-series and
// zero-divisor cases, and agreement with a plain double-precision
// computation over real daily bars, of the published formula or, where the
// indicator deliberately differs (windows that end at the bar before), of
// its own.

#include "BarsFixture.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/IndicatorFactory.h"
#include "indicators/Intrinsic.h"
#include "indicators/Stochastic.h"

#include "support/TestMain.h"

#include <QCryptographicHash>

#include <array>
#include <functional>
#include <limits>

using namespace IndicatorTest;
using QVBexorView::IndicatorLayer;

using Parameters = QMap<QString, float>;
using Plain = std::function<QVector<double>(const Series &)>;
// Plain is used as a QTest data column, which requires a registered meta-type.
Q_DECLARE_METATYPE(Plain)

namespace {

// Used where the indicator is expected to give no number.
const float NaN = std::numeric_limits<float>::quiet_NaN();

// Highest high and lowest low of the p bars before bar i.
double highestBefore(const Series &s, int i, int p)
{
    // Both helpers start from the window's oldest bar and exclude bar i itself, so i >= p is
    // needed. The oldest bar is compared again in the loop, with no effect.
    double h = s.high[i - p];
    // qMax(h, x) returns h unless h < x. A NaN in a later high therefore never replaces h, while a
    // NaN in the oldest high stays.
    for (int k = i - p; k < i; ++k)
        h = qMax(h, s.high[k]);
    return h;
}

double lowestBefore(const Series &s, int i, int p)
{
    double l = s.low[i - p];
    for (int k = i - p; k < i; ++k)
        l = qMin(l, s.low[k]);
    return l;
}

// The typical price (high + low + close) / 3 of each bar, in double, for the CCI reference.
QVector<double> typical(const Series &s)
{
    QVector<double> t;
    for (int i = 0; i < s.size(); ++i)
        t.append((s.high[i] + s.low[i] + s.close[i]) / 3);
    return t;
}

} // namespace

class TestOscillators : public QObject
{
    Q_OBJECT

private slots:
    void labelsOfNewIndicators_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("label");
        // Labels are built from the default parameters. For CCI and Williams %R the lower level
        // comes before the upper one.
        QTest::newRow("ROC") << "ROC" << Parameters() << "ROC(12)";
        QTest::newRow("Momentum") << "Momentum" << Parameters() << "Momentum(14)";
        QTest::newRow("CCI, LevelDown first") << "CCI" << Parameters() << "CCI(14,-100,100)";
        QTest::newRow("DeMarker") << "DeMarker" << Parameters() << "DeMarker(14)";
        QTest::newRow("StdDev") << "StdDev" << Parameters() << "StdDev(20)";
        QTest::newRow("MedianPrice") << "MedianPrice" << Parameters() << "MedianPrice";
        QTest::newRow("Bears") << "Bears" << Parameters() << "Bears(13)";
        QTest::newRow("Bulls") << "Bulls" << Parameters() << "Bulls(14)";
        QTest::newRow("WilliamsPR, LevelDown first") << "WilliamsPR" << Parameters() << "Williams %R(14,-80,-20)";
        QTest::newRow("RVI") << "RVI" << Parameters() << "RVI(10)";
        QTest::newRow("Stochastic") << "Stochastic" << Parameters() << "Stochastic(14,3,3,80,20)";
        QTest::newRow("a fractional period prints as it is computed")
            << "ROC" << Parameters{{"Period", 7.9f}} << "ROC(8)";
        QTest::newRow("a period below one bar prints as it is computed")
            << "Stochastic" << Parameters{{"KPeriod", 0}, {"Slowing", -2}} << "Stochastic(1,3,1,80,20)";
        QTest::newRow("an unknown parameter is not taken")
            << "Momentum" << Parameters{{"Periode", 3.0f}} << "Momentum(14)";
    }

    void labelsOfNewIndicators()
    {
        QFETCH(QString, name);
        QFETCH(Parameters, parameters);
        QFETCH(QString, label);
        // The factory hands over an indicator the test owns. The name it reports must equal the
        // key it was created from.
        std::unique_ptr<IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
        QVERIFY(indicator);
        QCOMPARE(indicator->name(), name);
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            indicator->setParameter(it.key(), it.value());
        // The parameters are set before init, and the label is read after it.
        indicator->init();
        QCOMPARE(indicator->label(), label);
    }

    void workedValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVector<Bar>>("bars");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<QVector<float>>("expected");

        // A bar here is {open, high, low, close}, the order used when the scaled bars are built
        // further down.
        auto flat = [](std::initializer_list<float> prices) {
            QVector<Bar> bars;
            for (float p : prices)
                bars.append({p, p, p, p});
            return bars;
        };
        // (high, low, close) with the open at the close.
        auto hlc = [](std::initializer_list<std::array<float, 3>> rows) {
            QVector<Bar> bars;
            // The open is set equal to the close.
            for (const auto &r : rows)
                bars.append({r[2], r[0], r[1], r[2]});
            return bars;
        };

        QTest::newRow("ROC: a zero older close gives the plain difference")
            << "ROC" << flat({10, 11, 0, 5}) << Parameters{{"Period", 1}} << "ROC" << QVector<float>{0, 10, -100, 5};
        QTest::newRow("ROC: Period zeros over fewer bars")
            << "ROC" << flat({10, 11}) << Parameters{{"Period", 4}} << "ROC" << QVector<float>{0, 0, 0, 0};
        QTest::newRow("Momentum") << "Momentum" << flat({10, 20, 15, 30}) << Parameters{{"Period", 2}} << "Momentum"
                                  << QVector<float>{0, 0, 150, 150};
        QTest::newRow("Momentum: a zero older close is not guarded")
            << "Momentum" << flat({0, 5}) << Parameters{{"Period", 1}} << "Momentum"
            << QVector<float>{0, std::numeric_limits<float>::infinity()};
        QTest::newRow("CCI over the bars before each bar")
            << "CCI" << flat({1, 2, 3, 5}) << Parameters{{"Period", 2}} << "CCI"
            << QVector<float>{0, 0, 0.5f / 0.015f, 1.0f / 0.0225f};
        QTest::newRow("CCI: no deviation gives 0")
            << "CCI" << flat({4, 4, 4, 4}) << Parameters{{"Period", 2}} << "CCI" << QVector<float>{0, 0, 0, 0};
        QTest::newRow("CCI: Period 14 over 10 bars")
            << "CCI" << flat({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << Parameters() << "CCI" << QVector<float>(10, 0);
        QTest::newRow("DeMarker: 0/0 where neither highs rise nor lows fall")
            << "DeMarker" << hlc({{10, 8, 9}, {12, 9, 10}, {11, 7, 8}}) << Parameters{{"Period", 1}} << "DeMarker"
            << QVector<float>{NaN, 1, 0};
        QTest::newRow("StdDev, offset windows") << "StdDev" << flat({1, 2, 4}) << Parameters{{"Period", 2}}
                                                << "StdDev" << QVector<float>{0, 0, std::sqrt(2.5f)};
        QTest::newRow("StdDev: Period values over fewer bars")
            << "StdDev" << flat({1, 2, 4}) << Parameters() << "StdDev" << QVector<float>(20, 0);
        QTest::newRow("MedianPrice") << "MedianPrice" << hlc({{12, 10, 11}, {20, 10, 12}}) << Parameters()
                                     << "MedianPrice" << QVector<float>{11, 15};
        QTest::newRow("Bears over no more bars than Period: the lows")
            << "Bears" << hlc({{12, 10, 11}, {20, 9, 12}, {15, 14, 14}}) << Parameters() << "Bears"
            << QVector<float>{10, 9, 14};
        QTest::newRow("Bulls over no more bars than Period: the highs")
            << "Bulls" << hlc({{12, 10, 11}, {20, 9, 12}, {15, 14, 14}}) << Parameters() << "Bulls"
            << QVector<float>{12, 20, 15};
        QTest::newRow("Bulls: high less the EMA of the closes")
            << "Bulls" << hlc({{12, 10, 11}, {20, 9, 13}, {15, 14, 14}}) << Parameters{{"Period", 1}} << "Bulls"
            << QVector<float>{1, 7, 1};
        QTest::newRow("WilliamsPR: Period zeros over fewer bars")
            << "WilliamsPR" << flat({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) << Parameters() << "WilliamsPR"
            << QVector<float>(14, 0);
        QTest::newRow("WilliamsPR over the bars before, held within 0 and -100")
            << "WilliamsPR" << hlc({{10, 8, 9}, {12, 9, 10}, {13, 9, 14}, {6, 5, 5}, {12, 6, 11}})
            << Parameters{{"Period", 2}} << "WilliamsPR" << QVector<float>{0, 0, 0, -100, -25};
        QTest::newRow("WilliamsPR: a flat window with the close on it")
            << "WilliamsPR" << flat({5, 5, 5}) << Parameters{{"Period", 2}} << "WilliamsPR"
            << QVector<float>{0, 0, -50};
        // The range is found as the plain loop finds it: from the window's
        // oldest high, which stands when it is no number; a later one that
        // is no number is passed over.
        QTest::newRow("WilliamsPR: highs that are no number")
            << "WilliamsPR" << hlc({{NaN, 8, 9}, {12, 9, 10}, {13, 9, 11}, {NaN, 7, 10}, {11, 8, 12}})
            << Parameters{{"Period", 2}} << "WilliamsPR" << QVector<float>{0, 0, -100, -75, -100.0f / 6.0f};
        QTest::newRow("RVI: no range gives the numerator itself")
            << "RVI" << QVector<Bar>(6, Bar{10, 10.5f, 10.5f, 11}) << Parameters{{"Period", 1}} << "RVI"
            << QVector<float>{0, 0, 0, 0, 1, 1};
        QTest::newRow("RVISignal") << "RVI" << QVector<Bar>(6, Bar{10, 10.5f, 10.5f, 11})
                                   << Parameters{{"Period", 1}} << "RVISignal"
                                   << QVector<float>{0, 0, 0, 0, 1.0f / 6, 0.5f};
        QTest::newRow("RVISignal: three zeros over fewer bars")
            << "RVI" << flat({1, 2}) << Parameters() << "RVISignal" << QVector<float>{0, 0, 0};
        QTest::newRow("Stochastic %K over the bars before")
            << "Stochastic" << hlc({{10, 8, 9}, {12, 9, 11}, {11, 7, 10}, {13, 10, 12}})
            << Parameters{{"KPeriod", 2}, {"Slowing", 1}, {"DPeriod", 1}} << "K" << QVector<float>{0, 100, 100, 50};
        QTest::newRow("Stochastic %K above 100 after the warm-up")
            << "Stochastic" << hlc({{10, 8, 9}, {12, 9, 11}, {11, 7, 10}, {13, 10, 12}})
            << Parameters{{"KPeriod", 2}, {"Slowing", 2}, {"DPeriod", 1}} << "K" << QVector<float>{0, 0, 100, 325};
        QTest::newRow("Stochastic %D") << "Stochastic" << hlc({{10, 8, 9}, {12, 9, 11}, {11, 7, 10}, {13, 10, 12}})
                                       << Parameters{{"KPeriod", 2}, {"Slowing", 1}, {"DPeriod", 2}} << "D"
                                       << QVector<float>{0, 50, 100, 75};
    }

    void workedValues()
    {
        QFETCH(QString, name);
        QFETCH(QVector<Bar>, bars);
        QFETCH(Parameters, parameters);
        QFETCH(QString, buffer);
        QFETCH(QVector<float>, expected);
        const auto indicator = run(name, readerOf(bars), parameters);
        QVERIFY(indicator);
        // The named buffer of the indicator, after running it over the bars with these parameters,
        // must equal the expected values.
        QVERIFY(sameValues(indicator->buffer(buffer).data, expected));
    }

    void matchesPlainComputationOverRealBars_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QString>("buffer");
        QTest::addColumn<Plain>("plain");
        QTest::addColumn<int>("first");
        // first is the first bar the reference defines; scale is the size of the values the
        // tolerance is taken against.
        QTest::addColumn<double>("scale"); // the size of the values, for the tolerance near 0

        QTest::newRow("ROC") << "ROC" << Parameters() << "ROC" << Plain([](const Series &s) {
            QVector<double> out(s.size(), 0.0);
            for (int i = 12; i < s.size(); ++i)
                out[i] = (s.close[i] - s.close[i - 12]) / s.close[i - 12] * 100;
            return out;
        }) << 12 << 1.0;
        QTest::newRow("Momentum") << "Momentum" << Parameters() << "Momentum" << Plain([](const Series &s) {
            QVector<double> out(s.size(), 0.0);
            for (int i = 14; i < s.size(); ++i)
                out[i] = s.close[i] / s.close[i - 14] * 100;
            return out;
        }) << 14 << 1.0;
        QTest::newRow("MedianPrice") << "MedianPrice" << Parameters() << "MedianPrice" << Plain([](const Series &s) {
            QVector<double> out;
            for (int i = 0; i < s.size(); ++i)
                out.append((s.high[i] + s.low[i]) / 2);
            return out;
        }) << 0 << 1.0;
        QTest::newRow("Bears") << "Bears" << Parameters() << "Bears" << Plain([](const Series &s) {
            const QVector<double> e = ema(13, s.close);
            QVector<double> out;
            for (int i = 0; i < s.size(); ++i)
                out.append(s.low[i] - e[i]);
            return out;
        }) << 0 << 1.0;
        QTest::newRow("Bulls") << "Bulls" << Parameters() << "Bulls" << Plain([](const Series &s) {
            const QVector<double> e = ema(14, s.close);
            QVector<double> out;
            for (int i = 0; i < s.size(); ++i)
                out.append(s.high[i] - e[i]);
            return out;
        }) << 0 << 1.0;
        QTest::newRow("DeMarker") << "DeMarker" << Parameters() << "DeMarker" << Plain([](const Series &s) {
            QVector<double> up(s.size(), 0.0), down(s.size(), 0.0);
            for (int i = 1; i < s.size(); ++i) {
                // The rise in the high and the fall in the low from the bar before, each at least
                // 0, averaged over 14 bars.
                up[i] = qMax(0.0, s.high[i] - s.high[i - 1]);
                down[i] = qMax(0.0, s.low[i - 1] - s.low[i]);
            }
            const QVector<double> a = sma(14, up), b = sma(14, down);
            QVector<double> out;
            for (int i = 0; i < s.size(); ++i)
                out.append(a[i] / (a[i] + b[i]));
            return out;
        }) << 14 << 1.0;
        // The variants: windows that end at the bar before.
        QTest::newRow("StdDev") << "StdDev" << Parameters() << "StdDev" << Plain([](const Series &s) {
            // The mean is taken over the window ending at bar i, while the squares are taken over
            // the 20 bars before it.
            const QVector<double> m = sma(20, s.close);
            QVector<double> out(s.size(), 0.0);
            for (int i = 20; i < s.size(); ++i) {
                double sum = 0;
                for (int k = i - 20; k < i; ++k)
                    sum += (s.close[k] - m[i]) * (s.close[k] - m[i]);
                out[i] = std::sqrt(sum / 20);
            }
            return out;
        }) << 20 << 1.0;
        QTest::newRow("CCI") << "CCI" << Parameters() << "CCI" << Plain([](const Series &s) {
            const QVector<double> t = typical(s);
            const QVector<double> m = sma(14, t);
            QVector<double> out(s.size(), 0.0);
            for (int i = 14; i < s.size(); ++i) {
                double deviation = 0;
                for (int k = i - 14; k < i; ++k)
                    deviation += std::fabs(m[i] - t[k]);
                // The typical price's distance from the mean, over 0.015 times the mean absolute
                // deviation of the 14 bars before.
                out[i] = (t[i] - m[i]) / (0.015 * deviation / 14);
            }
            return out;
        }) << 14 << 100.0; // a quotient of small differences, swinging around +-100
        QTest::newRow("WilliamsPR") << "WilliamsPR" << Parameters() << "WilliamsPR" << Plain([](const Series &s) {
            QVector<double> out(s.size(), 0.0);
            for (int i = 14; i < s.size(); ++i) {
                const double hh = highestBefore(s, i, 14), ll = lowestBefore(s, i, 14);
                // The close's place in the range of the 14 bars before, in minus per cent, held
                // within -100 and 0 by qBound.
                out[i] = qBound(-100.0, (hh - s.close[i]) / (hh - ll) * -100, 0.0);
            }
            return out;
        }) << 14 << 1.0;
        QTest::newRow("RVI") << "RVI" << Parameters() << "RVI" << Plain([](const Series &s) {
            auto w = [](const QVector<double> &a, const QVector<double> &b, int j) {
                // Four bars weighted 1, 2, 2, 1 and divided by 6, so j must be at least 3.
                return ((a[j] - b[j]) + 2 * (a[j - 1] - b[j - 1]) + 2 * (a[j - 2] - b[j - 2]) + (a[j - 3] - b[j - 3]))
                       / 6;
            };
            QVector<double> out(s.size(), 0.0);
            // Starting at 13 makes the oldest j, i - 10 = 3, the first place where the weighting
            // can read back three bars.
            for (int i = 13; i < s.size(); ++i) {
                double num = 0, den = 0;
                for (int j = i - 10; j < i; ++j) {
                    num += w(s.close, s.open, j);
                    den += w(s.high, s.low, j);
                }
                out[i] = num / den;
            }
            return out;
        }) << 13 << 1.0;
        QTest::newRow("Stochastic") << "Stochastic" << Parameters() << "K" << Plain([](const Series &s) {
            QVector<double> out(s.size(), 0.0);
            // %K sums the close's distance above the low and the range over the Slowing = 3 bars
            // before i, each range taken over the 14 bars before j. At i = 17, j starts at 14, the
            // first bar with 14 bars before it.
            for (int i = 14 + 3; i < s.size(); ++i) {
                double num = 0, den = 0;
                for (int j = i - 3; j < i; ++j) {
                    const double hh = highestBefore(s, j, 14), ll = lowestBefore(s, j, 14);
                    num += s.close[j] - ll;
                    den += hh - ll;
                }
                out[i] = num / den * 100;
            }
            return out;
        }) << 17 << 1.0;
    }

    void matchesPlainComputationOverRealBars()
    {
        QFETCH(QString, name);
        QFETCH(Parameters, parameters);
        QFETCH(QString, buffer);
        QFETCH(Plain, plain);
        QFETCH(int, first);
        QFETCH(double, scale);
        const QVBexorData::ReaderH reader = realBars();
        // This pins the real series: 753 bars, oldest first.
        QCOMPARE(reader->numberOfQuotes(), 753);
        QVERIFY(reader->quote(0).datetime() < reader->quote(1).datetime());
        const auto indicator = run(name, reader, parameters);
        QVERIFY(matches(indicator->buffer(buffer).data, plain(Series(reader)), first, scale));
    }

    // %K and %D compare the close with the range of the bars before it: a
    // ratio, the same at any price level. Scaled by a power of two every
    // step is exact, so the values must match to the bit; by 20000 the
    // floats round a little differently.
    void stochasticIsTheSameAtAnyPriceLevel_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<bool>("exact");
        // Scaling by a power of two changes only exponents, so every value must be equal.
        QTest::newRow("x16384, defaults") << 16384.0f << Parameters() << true;
        QTest::newRow("x16384, KPeriod 5, Slowing 1")
            << 16384.0f << Parameters{{"KPeriod", 5}, {"Slowing", 1}} << true;
        QTest::newRow("x20000, defaults") << 20000.0f << Parameters() << false;
        QTest::newRow("x20000, KPeriod 30, Slowing 5, DPeriod 7")
            << 20000.0f << Parameters{{"KPeriod", 30}, {"Slowing", 5}, {"DPeriod", 7}} << false;
        // 1/16 is also a power of two, so this is exact as well.
        QTest::newRow("x1/16, defaults") << 0.0625f << Parameters() << true;
    }

    void stochasticIsTheSameAtAnyPriceLevel()
    {
        QFETCH(float, factor);
        QFETCH(Parameters, parameters);
        QFETCH(bool, exact);
        const QVBexorData::ReaderH reader = realBars();
        QVector<Bar> scaled;
        for (int i = 0; i < reader->numberOfQuotes(); ++i) {
            const QVBexorData::Quote &q = reader->quote(i);
            scaled.append({q.open() * factor, q.high() * factor, q.low() * factor, q.close() * factor});
        }
        const auto plain = run<QVBexorView::Stochastic>(reader, parameters);
        const auto atScale = run<QVBexorView::Stochastic>(readerOf(scaled), parameters);
        for (const char *name : {"K", "D"}) {
            const QVector<float> expected = plain->buffer(name).data;
            const QVector<float> actual = atScale->buffer(name).data;
            QCOMPARE(actual.size(), expected.size());
            if (exact) {
                for (int i = 0; i < expected.size(); ++i)
                    QVERIFY2(actual.at(i) == expected.at(i),
                             qPrintable(QStringLiteral("%1 at bar %2 is %3, unscaled %4")
                                            .arg(name).arg(i).arg(actual.at(i)).arg(expected.at(i))));
            } else {
                QVector<double> wanted;
                for (float value : expected)
                    wanted.append(value);
                // A tenth of a per-cent point: far below the gap the fixed
                // window bounds made at these prices.
                QVERIFY(matches(actual, wanted, 0, 1000.0));
            }
        }
    }

    // Below a price of 1,000,000 the oscillator gives, to the bit, what it
    // always gave over the real sample series, for usual and degenerate
    // periods alike.
    void stochasticKeepsItsValuesOnRealBars_data()
    {
        QTest::addColumn<QString>("sample");
        QTest::addColumn<Parameters>("parameters");
        QTest::addColumn<QByteArray>("digest");
        QTest::newRow("AAPL, defaults") << "AAPL" << Parameters() << QByteArray("6ebba421d1d9c93173bd4181905b403ac2328170");
        QTest::newRow("MSFT, defaults") << "MSFT" << Parameters() << QByteArray("61a2c6c51af786f61d21f5a2979d688ac61f4b39");
        QTest::newRow("ADS.DE, KPeriod 5, Slowing 1, DPeriod 1")
            << "ADS.DE" << Parameters{{"KPeriod", 5}, {"Slowing", 1}, {"DPeriod", 1}} << QByteArray("284973e37be239585f6253faa347906ce49338ed");
        QTest::newRow("UTX, KPeriod 30, Slowing 5, DPeriod 7")
            << "UTX" << Parameters{{"KPeriod", 30}, {"Slowing", 5}, {"DPeriod", 7}} << QByteArray("66c6f0ac0d9f88162f5c15ffe2d2711d8971e402");
        QTest::newRow("MAN.DE, KPeriod 1") << "MAN.DE" << Parameters{{"KPeriod", 1}} << QByteArray("e7a8797be4243ac226dd59e3ef6b11e790609d65");
        // A KPeriod below one bar computes as KPeriod 1.
        QTest::newRow("AAPL, KPeriod 1") << "AAPL" << Parameters{{"KPeriod", 1}} << QByteArray("aa62329005fa86bc671b45572e03bb737ffe6582");
        // A KPeriod of 0 or -3 must give the same digest as KPeriod 1.
        QTest::newRow("AAPL, KPeriod 0") << "AAPL" << Parameters{{"KPeriod", 0}} << QByteArray("aa62329005fa86bc671b45572e03bb737ffe6582");
        QTest::newRow("AAPL, KPeriod -3") << "AAPL" << Parameters{{"KPeriod", -3}} << QByteArray("aa62329005fa86bc671b45572e03bb737ffe6582");
    }

    void stochasticKeepsItsValuesOnRealBars()
    {
        QFETCH(QString, sample);
        QFETCH(Parameters, parameters);
        QFETCH(QByteArray, digest);
        // The sample's CSV is read from the source tree.
        const QByteArray text = TestSupport::readFile(
            TestSupport::sourcePath(QStringLiteral("resources/storage/%1.csv").arg(sample)));
        QVBexorData::ReaderH reader(new QVBexorData::Reader);
        QVERIFY(reader->loadFromString(QString::fromUtf8(text)));
        QVERIFY(reader->numberOfQuotes() > 100);
        const auto stochastic = run<QVBexorView::Stochastic>(reader, parameters);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        // SHA-1 covers the raw bytes of K, then D. A change in any bit of either buffer changes
        // the digest.
        for (const char *name : {"K", "D"}) {
            const QVector<float> &values = stochastic->buffer(name).data;
            QCOMPARE(values.size(), reader->numberOfQuotes());
            hash.addData(reinterpret_cast<const char *>(values.constData()),
                         int(values.size() * sizeof(float)));
        }
        QCOMPARE(hash.result().toHex(), digest);
    }

    void stochasticWarmUpAndSlowing()
    {
        const QVBexorData::ReaderH reader = realBars();
        auto stochastic = run<QVBexorView::Stochastic>(reader);
        const QVector<float> k = stochastic->buffer("K").data;
        QCOMPARE(k.size(), reader->numberOfQuotes());
        // On the real bars the first 3 places of %K are 0 and places 3 to 14 are exactly 100.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(k.at(i), 0.0f);
        for (int i = 3; i < 15; ++i)
            QCOMPARE(k.at(i), 100.0f);
        // %D must equal the 3-bar average of %K, with no tolerance.
        QVERIFY(sameValues(stochastic->buffer("D").data, QVBexorView::Intrinsic::sma(3, k), 0));

        // Slowing 0 computes as Slowing 1.
        stochastic->setParameter("Slowing", 0);
        // Only start() runs again, without init, and the new Slowing of 0 must give the values of
        // Slowing 1.
        stochastic->start();
        const auto slowingOne = run<QVBexorView::Stochastic>(reader, Parameters{{"Slowing", 1}});
        QVERIFY(sameValues(stochastic->buffer("K").data, slowingOne->buffer("K").data, 0));
        // This makes sure %K is not 100 everywhere, so the comparison before it has real content.
        QVERIFY(stochastic->buffer("K").data != QVector<float>(reader->numberOfQuotes(), 100.0f));
    }

    void startReplacesEveryBuffer()
    {
        // A longer series first, then a short one: nothing of the first run stays.
        const QStringList names{"ROC", "Momentum", "CCI", "DeMarker", "StdDev", "MedianPrice",
                                "Bears", "Bulls", "WilliamsPR", "RVI", "Stochastic"};
        // Each indicator runs on the long real series and then on three flat bars. Every buffer
        // must then be shorter than 30, which the 20 leading zeros StdDev gives over a short
        // series still fit.
        for (const QString &name : names) {
            std::unique_ptr<IndicatorLayer> indicator(QVBexorView::IndicatorFactory::create(name));
            QVERIFY2(indicator, qPrintable(name));
            indicator->setReader(realBars());
            indicator->init();
            indicator->start();
            indicator->setReader(flatBars({1, 2, 3}));
            indicator->start();
            for (auto it = indicator->buffers().cbegin(); it != indicator->buffers().cend(); ++it)
                QVERIFY2(it->data.size() < 30, qPrintable(name + " " + it.key()));
        }
    }

    void periodsBelowOneStayInsideTheSeries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parameter");
        for (const char *name : {"ROC", "Momentum", "CCI", "DeMarker", "StdDev", "Bears", "Bulls", "WilliamsPR", "RVI"})
            QTest::newRow(name) << name << "Period";
        // Stochastic has three periods, and each one is tried in turn.
        for (const char *parameter : {"KPeriod", "DPeriod", "Slowing"})
            QTest::newRow(parameter) << "Stochastic" << parameter;
    }

    void periodsBelowOneStayInsideTheSeries()
    {
        // Run under the sanitizers, any read outside a series shows here.
        QFETCH(QString, name);
        QFETCH(QString, parameter);
        // A period longer than the series can give a buffer of Period zeros, so 1e30 must be held
        // to maxPeriod.
        for (float value : {0.0f, -1.0f, -7.0f, 1e30f}) {
            const auto indicator = run(name, flatBars({1, 2, 3, 4, 5}), Parameters{{parameter, value}});
            for (const QVBexorView::Buffer &buffer : indicator->buffers())
                QVERIFY(buffer.data.size() <= QVBexorView::BuiltinIndicator::maxPeriod);
        }
    }
};

ORVANTA_TEST_MAIN(TestOscillators)
#include "tst_oscillators.moc"
