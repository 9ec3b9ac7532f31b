// Compiled for 256-bit vectors (see CMakeLists.txt): nothing else may live
// in this file, since its code runs only after width() said 8 or more.

#include "indicators/WideLanes.h"

#include "indicators/LaneKernels.h"

namespace QVBexorView {

namespace WideLanes {

namespace {

// Adapts the 256-bit AVX intrinsics to the operations that the LaneKernels templates call, with
// eight floats per vector, plus four-double vectors and the conversions between the two.
struct Avx
{
    using V = __m256;
    static constexpr int Lanes = 8;
    static V load(const float *p) { return _mm256_loadu_ps(p); }
    static void store(float *p, V v) { _mm256_storeu_ps(p, v); }
    static V splat(float x) { return _mm256_set1_ps(x); }
    static V add(V a, V b) { return _mm256_add_ps(a, b); }
    static V sub(V a, V b) { return _mm256_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm256_mul_ps(a, b); }
    static V div(V a, V b) { return _mm256_div_ps(a, b); }
    static V sqrt(V a) { return _mm256_sqrt_ps(a); }
    // Under the AVX min and max rules a NaN in either operand yields the second one, so a NaN x
    // leaves the accumulator as it was.
    static V min(V x, V acc) { return _mm256_min_ps(x, acc); }
    static V max(V x, V acc) { return _mm256_max_ps(x, acc); }
    // Clearing each lane's sign bit with the 0x7fffffff mask gives the absolute value, for NaN and
    // infinity too.
    static V abs(V a) { return _mm256_and_ps(a, _mm256_castsi256_ps(_mm256_set1_epi32(0x7fffffff))); }

    using D = __m256d;
    static D splatWide(double x) { return _mm256_set1_pd(x); }
    // lowWide widens floats 0 to 3 and highWide floats 4 to 7 to doubles; narrow() rounds them
    // back to float into the same lanes.
    static D lowWide(V a) { return _mm256_cvtps_pd(_mm256_castps256_ps128(a)); }
    static D highWide(V a) { return _mm256_cvtps_pd(_mm256_extractf128_ps(a, 1)); }
    static V narrow(D low, D high)
    {
        return _mm256_insertf128_ps(_mm256_castps128_ps256(_mm256_cvtpd_ps(low)), _mm256_cvtpd_ps(high), 1);
    }
    static D addWide(D a, D b) { return _mm256_add_pd(a, b); }
    static D subWide(D a, D b) { return _mm256_sub_pd(a, b); }
    static D mulWide(D a, D b) { return _mm256_mul_pd(a, b); }
    static D sqrtWide(D a) { return _mm256_sqrt_pd(a); }
};

} // namespace

int sumsBefore(const float *v, float *out, int first, int end, int period)
{
    // Plain window sums: no centre and a start value of 0.
    return LaneKernels::windowsBefore<Avx, LaneKernels::Sum>(v, nullptr, out, first, end, period, 0.0f);
}

int squaresBefore(const float *v, const float *centre, float *out, int first, int end, int period)
{
    // The same window walk with the Square step, which also reads centre.
    return LaneKernels::windowsBefore<Avx, LaneKernels::Square>(v, centre, out, first, end, period, 0.0f);
}

int newestFirstSums(const float *v, float *out, int first, int end, int period, float divisor, bool weighted)
{
    return LaneKernels::newestFirstSums<Avx>(v, out, first, end, period, divisor, weighted);
}

int deviations(const float *v, const float *mean, float *out, int first, int end, int period, float divisor)
{
    return LaneKernels::deviations<Avx>(v, mean, out, first, end, period, divisor);
}

int bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, double deviation)
{
    return LaneKernels::bands<Avx>(v, mid, upper, lower, first, end, period, deviation);
}

} // namespace WideLanes

} // namespace QVBexorView
