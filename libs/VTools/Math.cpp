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

// The stop rule of every series: before each new term, stop when the
// current and the previous partial sum differ by no more than the precision.
// The difference is signed on purpose: comparing only the sizes of the sums
// would take a sign flip for convergence (cosRad(2) would stop at 1 - 2 = -1).
// nextTerm(k) gives term k = 1, 2, ...
template<typename NextTerm>
float Math::series(float sum, float previous, NextTerm nextTerm)
{
    for (int k = 1; k <= MaxSteps; ++k) {
        if (std::fabs(sum - previous) <= sm_fPrecision)
            return sum;
        previous = sum;
        sum += nextTerm(k);
        if (!std::isfinite(sum))
            return kNaN;
    }
    return sum;
}

float Math::sinRad(const float &x)
{
    float power = x;     // x^(2k+1)
    float factorial = 1; // (2k+1)!
    float sign = 1;
    return series(x, 0, [&](int k) {
        power = power * x * x;
        factorial = float(2 * k + 1) * (float(2 * k) * factorial);
        sign = -sign;
        return sign * (power / factorial);
    });
}

float Math::cosRad(const float &x)
{
    float power = 1;     // x^(2k)
    float factorial = 1; // (2k)!
    float sign = 1;
    return series(1, 0, [&](int k) {
        power = power * x * x;
        factorial = float(2 * k) * (float(2 * k - 1) * factorial);
        sign = -sign;
        return sign * (power / factorial);
    });
}

float Math::secRad(const float &x)
{
    return 1 / cosRad(x);
}

float Math::atanRad(const float &x)
{
    float power = x; // x^(2k-1)
    float sign = -1;
    return series(0, 1, [&](int k) {
        if (k > 1)
            power = power * x * x;
        sign = -sign;
        return sign * (power / float(2 * k - 1));
    });
}

float Math::acotRad(const float &x)
{
    return PIH - atanRad(x);
}

float Math::acosRad(const float &x)
{
    const float s = sqrt(1 - x * x);
    return PIH - atanRad(x / s);
}

float Math::ln(const float &x)
{
    if (!(x > 0))
        return kNaN;
    const float y = x - 1;
    float power = 1; // (x-1)^k
    float sign = -1;
    return series(0, 1, [&](int k) {
        power = power * y;
        sign = -sign;
        return sign * (power / float(k));
    });
}

float Math::exp(const float &x)
{
    float power = 1;
    float factorial = 1;
    return series(1, 0, [&](int k) {
        power = power * x;
        factorial = float(k) * factorial;
        return power / factorial;
    });
}

float Math::pow(const float &x, const float &y)
{
    const float base = x - 1;
    float power = 1;       // (x-1)^k
    float coefficient = 1; // y(y-1)...(y-k+1) / k!
    return series(1, 0, [&](int k) {
        power = power * base;
        coefficient = coefficient * (y - float(k - 1)) / float(k);
        return coefficient * power;
    });
}

float Math::sqrt(const float &a)
{
    if (std::isnan(a) || a < 0)
        return kNaN;
    if (a == 0)
        return 0;
    float y = 1;
    float previous = 0;
    float beforePrevious = 0;
    for (int step = 0; step < MaxSteps; ++step) {
        if (std::fabs(y - previous) <= sm_fPrecision)
            return y;
        if (step > 1 && y == beforePrevious)
            return y; // settled into a cycle of two neighbours
        beforePrevious = previous;
        previous = y;
        y = (a / y + y) * 0.5f;
        if (!std::isfinite(y))
            return kNaN;
    }
    return y;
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
