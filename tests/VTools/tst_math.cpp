// Math and statistics: the series against the C++ library inside their ranges
// of convergence, bounded failures outside them, the FFT against a plain DFT,
// and the descriptive statistics against figures worked out by hand.

#include "support/TestMain.h"

#include "VTools/Math.h"
#include "VTools/Statistic.h"

#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <random>

using VTools::Math;
using VTools::Statistic;
using FloatFunction = std::function<float(float)>;
// The declaration lets a std::function serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(FloatFunction)

namespace {

// An integrand for Math::integral whose exact integral over [0, 50] is 50.
float one(float)
{
    return 1;
}

float identity(float x)
{
    return x;
}

// The discrete Fourier transform with the 1/n factor of Math::fft, in double.
std::vector<std::complex<double>> dft(const std::vector<std::complex<double>> &x)
{
    // Works in double with the same 1/n factor as Math::fft, so the float transform is measured
    // against a more precise reference.
    const size_t n = x.size();
    std::vector<std::complex<double>> result(n);
    for (size_t k = 0; k < n; ++k) {
        std::complex<double> sum;
        for (size_t j = 0; j < n; ++j)
            sum += x[j] * std::polar(1.0, -2 * M_PI * double(j * k % n) / double(n));
        result[k] = sum / double(n);
    }
    return result;
}

} // namespace

class TestMath : public QObject
{
    Q_OBJECT

private slots:
    void libraryObjectIsBuiltAtStartUp()
    {
        QCOMPARE(Math::precision(), 1e-10f);
        // An instance exists before the test builds one, and each construction adds one to the
        // counter.
        QVERIFY(Math::counter() >= 1);
        const int before = Math::counter();
        // Building an instance with 0.5 leaves the precision at 1e-10; only the counter changes.
        const Math late(0.5f);
        QCOMPARE(Math::precision(), 1e-10f);
        QCOMPARE(Math::counter(), before + 1);
    }

    void seriesAgainstTheLibrary_data()
    {
        QTest::addColumn<FloatFunction>("function");
        QTest::addColumn<float>("x");
        QTest::addColumn<double>("expected");

        // Each function is wrapped in a lambda so that every row can share one FloatFunction
        // column.
        const FloatFunction atanRad = [](float x) { return Math::atanRad(x); };
        const FloatFunction acotRad = [](float x) { return Math::acotRad(x); };
        const FloatFunction acosRad = [](float x) { return Math::acosRad(x); };
        const FloatFunction secRad = [](float x) { return Math::secRad(x); };
        const FloatFunction sqrt = [](float x) { return Math::sqrt(x); };

        QTest::newRow("secRad(1)") << secRad << 1.0f << 1 / std::cos(1.0);
        // The atan and acot rows stay inside |x| < 1, where the series converges; atanRad(2) is
        // among the NaN rows.
        for (float x : {-0.95f, -0.5f, 0.0f, 0.3f, 0.9f}) {
            QTest::addRow("atanRad(%g)", double(x)) << atanRad << x << std::atan(double(x));
            // The principal arccotangent, pi/2 - arctan x.
            QTest::addRow("acotRad(%g)", double(x)) << acotRad << x << M_PI_2 - std::atan(double(x));
        }
        // acos arguments stop at ±0.7, because acosRad(0.9) is expected to return NaN.
        for (float x : {-0.7f, -0.2f, 0.0f, 0.5f, 0.7f})
            QTest::addRow("acosRad(%g)", double(x)) << acosRad << x << std::acos(double(x));
        // The base stays at 0.6 for fractional and negative exponents, while pow(3, 0.5) is a NaN
        // row.
        for (float y : {0.5f, 2.5f, -1.5f})
            QTest::addRow("pow(0.6, %g)", double(y))
                << FloatFunction([y](float x) { return Math::pow(x, y); }) << 0.6f
                << std::pow(0.6, double(y));
        QTest::newRow("pow(1.7, 0.3)") << FloatFunction([](float x) { return Math::pow(x, 0.3f); })
                                       << 1.7f << std::pow(1.7, double(0.3f));
        QTest::newRow("pow(5, 3), whole exponent") << FloatFunction([](float x) { return Math::pow(x, 3); })
                                                   << 5.0f << 125.0;
        for (float x : {0.25f, 2.0f, 3.0f, 10.0f, 12345.678f, 1e-6f})
            QTest::addRow("sqrt(%g)", double(x)) << sqrt << x << std::sqrt(double(x));
    }

    void seriesAgainstTheLibrary()
    {
        QFETCH(FloatFunction, function);
        QFETCH(float, x);
        QFETCH(double, expected);
        const double got = function(x);
        // The tolerance is 2e-6 relative above magnitude 1 and absolute below it: expected 125
        // allows 2.5e-4, expected 0.3 allows 2e-6.
        const double tolerance = 2e-6 * std::max(1.0, std::fabs(expected));
        QVERIFY2(std::fabs(got - expected) <= tolerance,
                 qPrintable(QString("got %1, expected %2").arg(got, 0, 'g', 9).arg(expected, 0, 'g', 9)));
    }

    // Sine, cosine, exp and ln over ordinary arguments, near zero and near
    // their own zeros, and where float powers and factorials used to
    // overflow (exp(13), sinRad(15)) or cancel (exp(-10)).
    void elementaryFunctionsAgainstTheLibrary_data()
    {
        QTest::addColumn<FloatFunction>("function");
        QTest::addColumn<float>("x");
        QTest::addColumn<double>("expected");

        const FloatFunction sinRad = [](float x) { return Math::sinRad(x); };
        const FloatFunction cosRad = [](float x) { return Math::cosRad(x); };
        const FloatFunction exp = [](float x) { return Math::exp(x); };
        const FloatFunction ln = [](float x) { return Math::ln(x); };

        // 2 is worth a row: a cosine series there has the partial sums 1 and -1.
        // 3.1415927 is pi rounded to float, whose sine is about -8.7e-8.
        for (float x : {-50.0f, -7.5f, -3.1f, -1.0f, 0.0f, 1e-12f, 0.5f, 1.5707964f, 2.0f,
                        3.1f, 3.1415927f, 12.0f, 15.0f, 100.0f, 12345.6f}) {
            QTest::addRow("sinRad(%g)", double(x)) << sinRad << x << std::sin(double(x));
            QTest::addRow("cosRad(%g)", double(x)) << cosRad << x << std::cos(double(x));
        }
        // 88 lies just under exp's float overflow near 88.72, and exp(-200) is below the smallest
        // float; exp(89) must return NaN.
        for (float x : {-200.0f, -87.0f, -50.0f, -10.0f, -2.0f, -0.5f, -1e-6f, 0.0f, 0.5f, 1.0f,
                        5.0f, 10.0f, 13.0f, 20.0f, 50.0f, 80.0f, 88.0f})
            QTest::addRow("exp(%g)", double(x)) << exp << x << std::exp(double(x));
        // ln runs from 1e-30 up to 3e38, near the largest float, with points on both sides of 1
        // and 2.
        for (float x : {1e-30f, 0.001f, 0.3f, 0.5f, 0.70710677f, 0.8f, 1.0f, 1.0001f, 1.4142135f,
                        1.5f, 1.9f, 1.99f, 2.0f, 3.0f, 1000.0f, 3e38f})
            QTest::addRow("ln(%g)", double(x)) << ln << x << std::log(double(x));
        // These lie within 2e-12 of the middle between two floats: a result
        // that far off, though far below float resolution, rounds the wrong way.
        QTest::newRow("exp(1.57384276)") << exp << 1.57384276f << std::exp(double(1.57384276f));
        QTest::newRow("ln(0.844763815)") << ln << 0.844763815f << std::log(double(0.844763815f));
    }

    // The results are floats, so they may differ from the double value of
    // the C++ library by the rounding to float, half a unit in the last
    // place, and by no more than 1e-12 of the value beyond that.
    void elementaryFunctionsAgainstTheLibrary()
    {
        QFETCH(FloatFunction, function);
        QFETCH(float, x);
        QFETCH(double, expected);
        const double got = function(x);
        // Taken as a magnitude, so that nextafter toward infinity steps to the next float of the
        // same size.
        const float nearest = std::fabs(float(expected));
        const float above = std::nextafter(nearest, std::numeric_limits<float>::infinity());
        // For expected 1 the next float is 1 + 2^-23, so halfUlp is 2^-24, about 5.96e-8.
        const double halfUlp = (double(above) - double(nearest)) / 2;
        // The 1e-12 relative term is what the two near-midpoint rows probe: any larger error there
        // rounds to the wrong float.
        const double tolerance = halfUlp + 1e-12 * std::fabs(expected);
        QVERIFY2(std::fabs(got - expected) <= tolerance,
                 qPrintable(QString("got %1, expected %2")
                                .arg(got, 0, 'g', 17)
                                .arg(expected, 0, 'g', 17)));
    }

    // Arguments for which the plain series or iteration would never end, or
    // would end in garbage, return NaN.
    void failuresReturnNaN_data()
    {
        QTest::addColumn<FloatFunction>("function");
        QTest::newRow("sqrt(-1)") << FloatFunction([](float) { return Math::sqrt(-1); });
        QTest::newRow("ln(0)") << FloatFunction([](float) { return Math::ln(0); });
        QTest::newRow("ln(-2)") << FloatFunction([](float) { return Math::ln(-2); });
        QTest::newRow("ln(inf)") << FloatFunction([](float) {
            return Math::ln(std::numeric_limits<float>::infinity());
        });
        QTest::newRow("atanRad(2) diverges") << FloatFunction([](float) { return Math::atanRad(2); });
        QTest::newRow("pow(3, 0.5) diverges") << FloatFunction([](float) { return Math::pow(3, 0.5f); });
        QTest::newRow("acosRad(0.9) diverges") << FloatFunction([](float) { return Math::acosRad(0.9f); });
        QTest::newRow("exp(89) leaves the float range")
            << FloatFunction([](float) { return Math::exp(89); });
        QTest::newRow("exp(200) overflows") << FloatFunction([](float) { return Math::exp(200); });
        QTest::newRow("factorialf(2.5)") << FloatFunction([](float) { return Math::factorialf(2.5f); });
        QTest::newRow("factorialf(-1)") << FloatFunction([](float) { return Math::factorialf(-1); });
    }

    void failuresReturnNaN()
    {
        QFETCH(FloatFunction, function);
        // The argument is ignored; each lambda fixes its own input.
        QVERIFY(std::isnan(function(0)));
    }

    // Newton square roots in float may flip between two neighbours; every
    // result must still come back, close to the true root.
    void sqrtAlwaysSettles()
    {
        // Arguments run from 0.37 to 7400 in steps of 0.37; all 20000 calls must return, each
        // within 2e-7 relative of std::sqrt.
        for (int i = 1; i <= 20000; ++i) {
            const float a = float(i) * 0.37f;
            const float root = Math::sqrt(a);
            QVERIFY2(std::fabs(root - std::sqrt(a)) <= 2e-7f * std::sqrt(a), qPrintable(QString::number(a)));
        }
    }

    void tablesAndSmallFunctions()
    {
        // Degree arguments repeat every 360: 450 gives the value of 90, and -30 that of 330.
        QCOMPARE(Math::sin(90), Math::sin(450));
        QCOMPARE(Math::cos(0), 1.0f);
        QCOMPARE(Math::tan(405), Math::tan(45));
        QCOMPARE(Math::sin(-30), Math::sin(330));
        QVERIFY(std::fabs(Math::sin(30) - 0.5f) < 1e-6f);
        // cos(300) gets a looser bound, 1e-5, than sin(30).
        QVERIFY(std::fabs(Math::cos(300) - 0.5f) < 1e-5f);
        // rad(180) must equal PI exactly, not only closely.
        QCOMPARE(Math::rad(180), Math::PI);
        QCOMPARE(Math::floor(2.7f), 2.0f);
        // For negatives the result moves toward zero: -2.7 gives -2 and -1.5 gives -1, where
        // std::floor gives -3 and -2.
        QCOMPARE(Math::floor(-2.7f), -2.0f);
        QCOMPARE(Math::floor(-1.5f), -1.0f);
        QCOMPARE(Math::abs(-3.5f), 3.5f);
        QCOMPARE(Math::powInt(2, 10), 1024.0f);
        // A negative exponent gives 1, the same as exponent 0: 2 to the -3 is pinned at 1.
        QCOMPARE(Math::powInt(2, -3), 1.0f);
        QCOMPARE(Math::factorial(0), 1u);
        QCOMPARE(Math::factorial(5), 120u);
        // 13! is 6227020800; less 4294967296 that leaves 1932053504, the unsigned 32-bit wrap.
        QCOMPARE(Math::factorial(13), 1932053504u); // 13! mod 2^32
        // 40! holds 38 factors of two, more than 32, so its value modulo 2^32 is 0.
        QCOMPARE(Math::factorial(40), 0u);
        QCOMPARE(Math::factorialf(0), 1.0f);
        QCOMPARE(Math::factorialf(5), 120.0f);
        // A huge whole argument overflows to infinity instead of giving NaN as 2.5 and -1 do.
        QVERIFY(std::isinf(Math::factorialf(1e30f)));
        // Equal arguments give the second: tell 0 from -0 by the sign.
        QVERIFY(std::signbit(Math::maximum(0.0f, -0.0f)));
        QVERIFY(std::signbit(Math::minimum(0.0f, -0.0f)));
        QVERIFY(!std::signbit(Math::maximum(-0.0f, 0.0f)));
        QCOMPARE(Math::maximum(1, 2), 2.0f);
        QCOMPARE(Math::minimum(1, 2), 1.0f);
        QCOMPARE(Math::exp(1), Math::EXP);
        QCOMPARE(Math::ln(1), 0.0f);
        QCOMPARE(Math::pow(2, 3), 8.0f);
        QCOMPARE(Math::acotRad(0), Math::PIH);
        // one over [0, 50] must come out exactly 50, while identity over [0, 1] gives 0.49, not
        // 0.5, which pins the approximation's error.
        QCOMPARE(Math::integral(0, 50, one), 50.0f);
        QVERIFY(std::fabs(Math::integral(0, 1, identity) - 0.49f) < 1e-6f);
    }

    void fftMatchesTheDiscreteTransform_data()
    {
        QTest::addColumn<QVector<float>>("re");
        QTest::addColumn<QVector<float>>("im");

        // With one point the transform is the point itself, 3 - i, divided by 1.
        QTest::newRow("n=1") << QVector<float>{3} << QVector<float>{-1};
        QTest::newRow("n=2") << QVector<float>{1, 2} << QVector<float>{0, 0};
        QTest::newRow("impulse, n=4") << QVector<float>{1, 0, 0, 0} << QVector<float>{0, 0, 0, 0};
        QTest::newRow("complex, n=8") << QVector<float>{1, -2, 3, 0.5f, 0, 7, -1, 2}
                                      << QVector<float>{0, 1, -1, 0, 2, 0, 0.25f, -3};
        // Seed 12 makes the 256 random points the same on every run.
        std::mt19937 random(12);
        std::uniform_real_distribution<float> value(-1, 1);
        QVector<float> re(256);
        QVector<float> im(256);
        for (int i = 0; i < 256; ++i) {
            re[i] = value(random);
            im[i] = value(random);
        }
        QTest::newRow("random, n=256") << re << im;
    }

    void fftMatchesTheDiscreteTransform()
    {
        QFETCH(QVector<float>, re);
        QFETCH(QVector<float>, im);
        const int n = re.size();
        std::vector<std::complex<double>> input;
        for (int i = 0; i < n; ++i)
            input.emplace_back(re[i], im[i]);
        const auto expected = dft(input);

        QVector<float> outRe = re;
        QVector<float> outIm = im;
        // fft works in place and returns true for an accepted length; each bin is then checked
        // within an absolute 1e-5.
        QVERIFY(Math::fft(n, outRe.data(), outIm.data()));
        for (int k = 0; k < n; ++k) {
            QVERIFY2(std::abs(std::complex<double>(outRe[k], outIm[k]) - expected[k]) < 1e-5,
                     qPrintable(QString("bin %1").arg(k)));
        }

        // ifft applied to fft's output must give back the input, so with fft's 1/n factor ifft
        // divides by nothing more.
        QVERIFY(Math::ifft(n, outRe.data(), outIm.data()));
        for (int i = 0; i < n; ++i) {
            QVERIFY(std::fabs(outRe[i] - re[i]) < 1e-5f);
            QVERIFY(std::fabs(outIm[i] - im[i]) < 1e-5f);
        }
    }

    void fftOfTheImpulse()
    {
        float re[] = {1, 0, 0, 0};
        float im[] = {0, 0, 0, 0};
        // An impulse has a flat spectrum: each of the four bins is 1 times the 1/n factor, 0.25.
        Math::fft(4, re, im);
        for (float x : re)
            QCOMPARE(x, 0.25f);
    }

    void fftRefusesALengthThatIsNoPowerOfTwo()
    {
        float re[] = {1, 2, 3, 4, 5, 6};
        float im[] = {0, 0, 0, 0, 0, 0};
        // 6 is not a power of two, and ifft refuses a length of 0 as well.
        QVERIFY(!Math::fft(6, re, im));
        QVERIFY(!Math::ifft(0, re, im));
        // The refusal leaves the arrays as they were: re[1] is still 2.
        QCOMPARE(re[1], 2.0f);
    }

    void descriptiveFigures()
    {
        // Mean 5; the squares sum to 4+48+50+49+81 = 232; the squared deviations 9,1,1,1,0,0,4,16
        // sum to 32, divided by n-1 = 7 for the variance.
        const QVector<float> v{2, 4, 4, 4, 5, 5, 7, 9};
        QCOMPARE(Statistic::sum(v), 40.0f);
        QCOMPARE(Statistic::qSum(v), 232.0f);
        QCOMPARE(Statistic::min(v), 2.0f);
        QCOMPARE(Statistic::max(v), 9.0f);
        QCOMPARE(Statistic::ma(v), 5.0f);
        QCOMPARE(Statistic::variance(v), 32.0f / 7);
        QCOMPARE(Statistic::stdDev(v), std::sqrt(32.0f / 7));
        // The standard error is the standard deviation over √8, worked in double and rounded to
        // float.
        QCOMPARE(Statistic::stdErr(v), float(std::sqrt(32.0 / 7) / std::sqrt(8.0)));
        // Mean 2.5, squared deviations 2.25+0.25+0.25+2.25 = 5, divided by 3.
        QCOMPARE(Statistic::variance({1, 2, 3, 4}), 5.0f / 3);
        QCOMPARE(Statistic::sum({}), 0.0f);
        QCOMPARE(Statistic::qSum({}), 0.0f);
        // The minimum of no values is NaN, and so is the variance of one value, whose divisor n-1
        // is 0.
        QVERIFY(std::isnan(Statistic::min({})));
        QVERIFY(std::isnan(Statistic::variance({3})));
    }

    void medianAndRanks_data()
    {
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<float>("median");
        QTest::addColumn<QVector<float>>("ranks");

        QTest::newRow("none") << QVector<float>{} << 0.0f << QVector<float>{};
        QTest::newRow("one") << QVector<float>{7} << 7.0f << QVector<float>{1};
        QTest::newRow("3 1 2") << QVector<float>{3, 1, 2} << 2.0f << QVector<float>{1, 2, 3};
        QTest::newRow("4 1 3 2") << QVector<float>{4, 1, 3, 2} << 2.5f << QVector<float>{1, 2, 3, 4};
        // Ranks come in sorted order, and ties share the mean of their positions: the two 5s take
        // 1 and 2, so 1.5 each.
        QTest::newRow("5 5 7") << QVector<float>{5, 5, 7} << 5.0f << QVector<float>{1.5f, 1.5f, 3};
        // The ranks follow the sorted order 1 9 9, not the input order 9 1 9.
        QTest::newRow("tie at the top") << QVector<float>{9, 1, 9} << 9.0f << QVector<float>{1, 2.5f, 2.5f};
        // Tie groups next to each other merge: sorted 1 1 2 2 gives all four values the mean of 1
        // to 4, 2.5, not 1.5 and 3.5.
        QTest::newRow("two adjacent ties share one average")
            << QVector<float>{2, 1, 2, 1} << 1.5f << QVector<float>{2.5f, 2.5f, 2.5f, 2.5f};
        // The three 3s take positions 2 to 4, whose mean is 3.
        QTest::newRow("tie in the middle")
            << QVector<float>{8, 3, 3, 3, 1} << 3.0f << QVector<float>{1, 3, 3, 3, 5};
    }

    void medianAndRanks()
    {
        QFETCH(QVector<float>, values);
        QFETCH(float, median);
        QFETCH(QVector<float>, ranks);
        const QVector<float> copy = values;
        QCOMPARE(Statistic::median(values), median);
        QCOMPARE(Statistic::rang(values), ranks);
        // Neither call sorts the caller's vector.
        QCOMPARE(values, copy);
    }

    void boxWhiskerPlot_data()
    {
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<QVector<float>>("figures"); // mean median A B whiskers
        QTest::addColumn<QVector<float>>("outliers");

        // Sorted 1 to 9: the quartiles are the means of the third and fourth values, 3.5, and of
        // the seventh and eighth, 7.5.
        QTest::newRow("1 to 9") << QVector<float>{9, 1, 8, 2, 7, 3, 6, 4, 5}
                                << QVector<float>{5, 5, 3.5f, 7.5f, 1, 9} << QVector<float>{};
        // The mean 66/9 still counts the outlier 30, while the upper whisker stops at 8, the
        // largest value not marked as an outlier.
        QTest::newRow("one high outlier") << QVector<float>{1, 2, 3, 4, 5, 6, 7, 8, 30}
                                          << QVector<float>{66.0f / 9, 5, 3.5f, 7.5f, 1, 8}
                                          << QVector<float>{30};
        // n = 7 and 8 give an odd m: the quartiles are single values.
        QTest::newRow("odd m, low outliers") << QVector<float>{6, -20, 1, 2, 3, 4, 5, -30}
                                             << QVector<float>{-29.0f / 8, 2.5f, 1, 5, 1, 6}
                                             << QVector<float>{-30, -20};
        // The sum -20+21 = 1 gives the mean 1/7; -20 is the outlier, so the lower whisker stops at
        // 1.
        QTest::newRow("seven values") << QVector<float>{-20, 1, 2, 3, 4, 5, 6}
                                      << QVector<float>{1.0f / 7, 3, 2, 5, 1, 6} << QVector<float>{-20};
        // With two values the quartiles and whiskers are the values themselves, and the mean and
        // median are both 3.
        QTest::newRow("two values") << QVector<float>{4, 2} << QVector<float>{3, 3, 2, 4, 2, 4}
                                    << QVector<float>{};
    }

    void boxWhiskerPlot()
    {
        QFETCH(QVector<float>, values);
        QFETCH(QVector<float>, figures);
        QFETCH(QVector<float>, outliers);
        const Statistic::BoxWhiskerData data = Statistic::boxWhiskerPlot(values);
        QCOMPARE(data.m_fMean, figures[0]);
        QCOMPARE(data.m_fMedian, figures[1]);
        QCOMPARE(data.m_fLowerQuartile, figures[2]);
        QCOMPARE(data.m_fUpperQuartile, figures[3]);
        QCOMPARE(data.m_fLowerWhisker, figures[4]);
        QCOMPARE(data.m_fUpperWhisker, figures[5]);
        QCOMPARE(data.m_vecOutliers, outliers);
    }
};

ORVANTA_TEST_MAIN(TestMath)
#include "tst_math.moc"
