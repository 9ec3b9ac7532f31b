// Compiled for 512-bit vectors (see CMakeLists.txt): nothing else may live
// in this file, since its code runs only after WideLanes::width() said 16.

#include "indicators/WideLanes.h"

#include "indicators/LaneKernels.h"

namespace QVBexorView {

namespace WidestLanes {

namespace {

// The plain forms of the conversions, extractions and square roots below
// pass an undefined vector as their (unused) merge source, which GCC 12
// reports as "may be used uninitialized" wherever they are inlined. The
// zero-masking forms with every lane selected compute the same lanes from a
// defined source, and compile to the same instructions.
constexpr __mmask8 AllWide = 0xff;
constexpr __mmask16 AllLanes = 0xffff;

struct Avx512
{
    using V = __m512;
    static constexpr int Lanes = 16;
    static V load(const float *p) { return _mm512_loadu_ps(p); }
    static void store(float *p, V v) { _mm512_storeu_ps(p, v); }
    static V splat(float x) { return _mm512_set1_ps(x); }
    static V add(V a, V b) { return _mm512_add_ps(a, b); }
    static V sub(V a, V b) { return _mm512_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm512_mul_ps(a, b); }
    static V div(V a, V b) { return _mm512_div_ps(a, b); }
    static V sqrt(V a) { return _mm512_maskz_sqrt_ps(AllLanes, a); }
    static V min(V x, V acc) { return _mm512_min_ps(x, acc); }
    static V max(V x, V acc) { return _mm512_max_ps(x, acc); }
    static V abs(V a) { return _mm512_abs_ps(a); }

    using D = __m512d;
    static D splatWide(double x) { return _mm512_set1_pd(x); }
    // The cast to the low half is an extraction in GCC's headers, so it
    // takes the same care.
    template <int Half>
    static __m256 half(V a)
    {
        return _mm256_castpd_ps(_mm512_maskz_extractf64x4_pd(AllWide, _mm512_castps_pd(a), Half));
    }
    static D lowWide(V a) { return _mm512_maskz_cvtps_pd(AllWide, half<0>(a)); }
    static D highWide(V a) { return _mm512_maskz_cvtps_pd(AllWide, half<1>(a)); }
    static V narrow(D low, D high)
    {
        const __m512d lowHalf = _mm512_castps_pd(_mm512_castps256_ps512(_mm512_maskz_cvtpd_ps(AllWide, low)));
        const __m256d highHalf = _mm256_castps_pd(_mm512_maskz_cvtpd_ps(AllWide, high));
        return _mm512_castpd_ps(_mm512_maskz_insertf64x4(AllWide, lowHalf, highHalf, 1));
    }
    static D addWide(D a, D b) { return _mm512_add_pd(a, b); }
    static D subWide(D a, D b) { return _mm512_sub_pd(a, b); }
    static D mulWide(D a, D b) { return _mm512_mul_pd(a, b); }
    static D sqrtWide(D a) { return _mm512_maskz_sqrt_pd(AllWide, a); }
};

} // namespace

int sumsBefore(const float *v, float *out, int first, int end, int period)
{
    return LaneKernels::windowsBefore<Avx512, LaneKernels::Sum>(v, nullptr, out, first, end, period, 0.0f);
}

int squaresBefore(const float *v, const float *centre, float *out, int first, int end, int period)
{
    return LaneKernels::windowsBefore<Avx512, LaneKernels::Square>(v, centre, out, first, end, period, 0.0f);
}

int newestFirstSums(const float *v, float *out, int first, int end, int period, float divisor, bool weighted)
{
    return LaneKernels::newestFirstSums<Avx512>(v, out, first, end, period, divisor, weighted);
}

int deviations(const float *v, const float *mean, float *out, int first, int end, int period, float divisor)
{
    return LaneKernels::deviations<Avx512>(v, mean, out, first, end, period, divisor);
}

int bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, double deviation)
{
    return LaneKernels::bands<Avx512>(v, mid, upper, lower, first, end, period, deviation);
}

} // namespace WidestLanes

} // namespace QVBexorView
