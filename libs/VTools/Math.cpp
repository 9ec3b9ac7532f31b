#include "VTools/Math.h"

#include <climits>
#include <cmath>
#include <limits>
#include <utility>

namespace VTools {

float Math::sm_fPrecision = 1e-10f;
int Math::sm_nCounter = 0;
float Math::sm_fSin[360];
float Math::sm_fCos[360];

namespace {
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The library's own object: sets the precision and fills the tables before
// main() runs.
const Math libraryMath(1e-10f);
} // namespace

Math::Math(const float &precision)
{
    if (sm_nCounter == 0) {
        sm_fPrecision = precision;
        lutInit();
    }
    ++sm_nCounter;
}

Math::~Math() = default;

void Math::setPrecision(const float &p)
{
    sm_fPrecision = p;
}

void Math::lutInit()
{
    for (int d = 359; d >= 0; --d) {
        const float x = rad(d);
        sm_fSin[d] = sinRad(x);
        sm_fCos[d] = cosRad(x);
    }
}

namespace {

constexpr double kDoubleNaN = std::numeric_limits<double>::quiet_NaN();
// pi/2 as a double, and what that double lacks of pi/2.
constexpr double kPiHalf = 1.5707963267948966;
constexpr double kPiHalfTail = 6.123233995736766e-17;
constexpr double kLn2 = 0.6931471805599453;
constexpr double kSqrtHalf = 0.7071067811865476;

// How far apart two successive partial sums or iterates may be when a
// series or an iteration stops. A precision finer than floats are spaced
// near 1 (the start-up 1e-10 is) asks for all that a float result can hold:
// the doubles then run on until a step no longer changes them. Stopping at
// 1e-10 itself would leave errors of some 1e-11, which is enough to round
// a result that lies near the middle between two floats to the wrong one.
double stopDistance()
{
    const double precision = Math::precision();
    return precision >= double(std::numeric_limits<float>::epsilon()) ? precision : 0;
}

// The stop rule of every series: before each new term, stop when the
// current and the previous partial sum differ by no more than stopDistance().
// The difference is signed on purpose: comparing only the sizes of the sums
// would take a sign flip for convergence (a cosine series at 2 would stop at
// 1 - 2 = -1). nextTerm(k) gives term k = 1, 2, ...
template<typename NextTerm>
double series(double sum, double previous, NextTerm nextTerm)
{
    const double distance = stopDistance();
    for (int k = 1; k <= Math::MaxSteps; ++k) {
        if (std::fabs(sum - previous) <= distance)
            return sum;
        previous = sum;
        sum += nextTerm(k);
        if (!std::isfinite(sum))
            return kDoubleNaN;
    }
    return sum;
}

// The float result of a double one; beyond the float range it is NaN, as
// for a series that diverges.
float toFloat(double value)
{
    if (!(std::fabs(value) <= double(std::numeric_limits<float>::max())))
        return kNaN;
    return float(value);
}

// The sine and cosine series, for |r| up to about pi/4.
double sinSeries(double r)
{
    const double minusSquare = -r * r;
    double term = r;
    return series(r, 0, [&](int k) {
        term = term * minusSquare / (double(2 * k) * double(2 * k + 1));
        return term;
    });
}

double cosSeries(double r)
{
    const double minusSquare = -r * r;
    double term = 1;
    return series(1, 0, [&](int k) {
        term = term * minusSquare / (double(2 * k - 1) * double(2 * k));
        return term;
    });
}

// x = n pi/2 + r with |r| about pi/4 at most; returns r and sets quadrant to
// n mod 4. remquo is exact for the double pi/2; the tail of pi/2 is taken
// into account as long as n stays far inside a double's whole numbers.
double reduceToQuadrant(double x, int &quadrant)
{
    int quotient = 0;
    double r = std::remquo(x, kPiHalf, &quotient);
    if (std::fabs(x) < 1e9)
        r -= std::nearbyint((x - r) / kPiHalf) * kPiHalfTail;
    // quotient carries the sign of n and at least its three low bits.
    quadrant = (quotient % 4 + 4) % 4;
    return r;
}

double sinDouble(double x)
{
    if (!std::isfinite(x))
        return kDoubleNaN;
    int quadrant = 0;
    const double r = reduceToQuadrant(x, quadrant);
    switch (quadrant) {
    case 0:
        return sinSeries(r);
    case 1:
        return cosSeries(r);
    case 2:
        return -sinSeries(r);
    default:
        return -cosSeries(r);
    }
}

double cosDouble(double x)
{
    if (!std::isfinite(x))
        return kDoubleNaN;
    int quadrant = 0;
    const double r = reduceToQuadrant(x, quadrant);
    switch (quadrant) {
    case 0:
        return cosSeries(r);
    case 1:
        return -sinSeries(r);
    case 2:
        return -cosSeries(r);
    default:
        return sinSeries(r);
    }
}

double expDouble(double x)
{
    // For x < 0 the series alternates, and its large early terms cancel away
    // the digits of a small result: e^-10 would come out many times too large.
    if (x < 0) {
        const double reciprocal = expDouble(-x);
        return std::isnan(reciprocal) ? 0 : 1 / reciprocal;
    }
    double term = 1;
    return series(1, 0, [&](int k) {
        term = term * x / double(k);
        return term;
    });
}

double lnDouble(double x)
{
    if (!(x > 0) || std::isinf(x))
        return kDoubleNaN;
    // x = m 2^e with m in [sqrt(1/2), sqrt(2)), so z below stays under 0.172
    // and each term is at most 1/34 of the one before.
    int e = 0;
    double m = std::frexp(x, &e);
    if (m < kSqrtHalf) {
        m *= 2;
        --e;
    }
    const double z = (m - 1) / (m + 1);
    const double square = z * z;
    double power = z; // z^(2k+1)
    const double lnM = series(2 * z, 0, [&](int k) {
        power *= square;
        return 2 * power / double(2 * k + 1);
    });
    return double(e) * kLn2 + lnM;
}

// The arctangent series; converges for |x| <= 1.
double atanDouble(double x)
{
    const double square = x * x;
    double power = x; // x^(2k-1)
    double sign = -1;
    return series(0, 1, [&](int k) {
        if (k > 1)
            power *= square;
        sign = -sign;
        return sign * power / double(2 * k - 1);
    });
}

double sqrtDouble(double a)
{
    if (std::isnan(a) || a < 0)
        return kDoubleNaN;
    if (a == 0)
        return 0;
    const double distance = stopDistance();
    double y = 1;
    double previous = 0;
    double beforePrevious = 0;
    for (int step = 0; step < Math::MaxSteps; ++step) {
        if (std::fabs(y - previous) <= distance)
            return y;
        if (step > 1 && y == beforePrevious)
            return y; // settled into a cycle of two neighbours
        beforePrevious = previous;
        previous = y;
        y = (a / y + y) * 0.5;
        if (!std::isfinite(y))
            return kDoubleNaN;
    }
    return y;
}

} // namespace

float Math::sinRad(const float &x)
{
    return toFloat(sinDouble(x));
}

float Math::cosRad(const float &x)
{
    return toFloat(cosDouble(x));
}

float Math::secRad(const float &x)
{
    return toFloat(1 / cosDouble(x));
}

float Math::atanRad(const float &x)
{
    return toFloat(atanDouble(x));
}

float Math::acotRad(const float &x)
{
    return toFloat(kPiHalf - atanDouble(x));
}

float Math::acosRad(const float &x)
{
    const double s = sqrtDouble(1 - double(x) * double(x));
    return toFloat(kPiHalf - atanDouble(double(x) / s));
}

float Math::ln(const float &x)
{
    return toFloat(lnDouble(x));
}

float Math::exp(const float &x)
{
    return toFloat(expDouble(x));
}

float Math::pow(const float &x, const float &y)
{
    const double base = double(x) - 1;
    double power = 1;       // (x-1)^k
    double coefficient = 1; // y(y-1)...(y-k+1) / k!
    return toFloat(series(1, 0, [&](int k) {
        power *= base;
        coefficient = coefficient * (double(y) - double(k - 1)) / double(k);
        return coefficient * power;
    }));
}

float Math::sqrt(const float &a)
{
    return toFloat(sqrtDouble(a));
}

float Math::rad(const int &d)
{
    return float(d) * PI / 180;
}

int Math::degreeIndex(int d)
{
    return (d % 360 + 360) % 360;
}

const float &Math::sin(const int &d)
{
    return sm_fSin[degreeIndex(d)];
}

const float &Math::cos(const int &d)
{
    return sm_fCos[degreeIndex(d)];
}

float Math::tan(const int &d)
{
    return sin(d) / cos(d);
}

float Math::abs(const float &x)
{
    return x < 0 ? -x : x;
}

float Math::powInt(const float &x, const int &n)
{
    float result = 1;
    for (int i = 0; i < n; ++i)
        result *= x;
    return result;
}

unsigned int Math::factorial(const unsigned long &n)
{
    // From 34! on the product holds 2^32 and wraps to 0 for good.
    unsigned int result = 1;
    for (unsigned long i = 2; i <= n && result != 0; ++i)
        result *= static_cast<unsigned int>(i);
    return result;
}

float Math::factorialf(const float &x)
{
    if (!(x >= 0) || x != std::trunc(x))
        return kNaN;
    float result = 1;
    for (float i = 1; i <= x && std::isfinite(result); ++i)
        result *= i;
    return result;
}

float Math::maximum(const float &a, const float &b)
{
    return a > b ? a : b;
}

float Math::minimum(const float &a, const float &b)
{
    return a < b ? a : b;
}

float Math::floor(const float &x)
{
    if (!(std::fabs(x) < 2147483648.0f))
        return std::trunc(x); // beyond a 32-bit integer (or NaN)
    return float(static_cast<int>(x));
}

float Math::integral(const float &a, const float &b, float (*f)(float))
{
    const float h = (b - a) / 50;
    float x = a;
    float sum = 0;
    for (int i = 0; i < 50; ++i) {
        sum += f(x);
        x += h;
    }
    return h * sum;
}

bool Math::fft(const int &n, float *re, float *im)
{
    return transform(n, re, im, false);
}

bool Math::ifft(const int &n, float *re, float *im)
{
    return transform(n, re, im, true);
}

bool Math::transform(int n, float *re, float *im, bool inverse)
{
    if (n < 1 || (n & (n - 1)) != 0 || !re || !im)
        return false;

    // Bit-reversal permutation.
    int j = 0;
    for (int i = 0; i < n - 1; ++i) {
        if (i < j) {
            std::swap(re[i], re[j]);
            std::swap(im[i], im[j]);
        }
        int k = n / 2;
        while (k > 0 && j >= k) {
            j -= k;
            k /= 2;
        }
        j += k;
    }

    for (int length = 2; length <= n; length *= 2) {
        const int half = length / 2;
        const float theta = PI / float(half);
        const float wr = cosRad(theta);
        const float wi = inverse ? sinRad(theta) : -sinRad(theta);
        float ur = 1;
        float ui = 0;
        for (int jj = 0; jj < half; ++jj) {
            for (int i = jj; i < n; i += length) {
                const int p = i + half;
                const float tr = ur * re[p] - ui * im[p];
                const float ti = ur * im[p] + ui * re[p];
                re[p] = re[i] - tr;
                im[p] = im[i] - ti;
                re[i] += tr;
                im[i] += ti;
            }
            const float nextUr = wr * ur - wi * ui;
            ui = wr * ui + wi * ur;
            ur = nextUr;
        }
    }

    if (!inverse) {
        for (int i = 0; i < n; ++i) {
            re[i] /= float(n);
            im[i] /= float(n);
        }
    }
    return true;
}

} // namespace VTools
