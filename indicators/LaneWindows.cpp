#include "indicators/LaneWindows.h"

#include <cmath>

#include <emmintrin.h>

namespace QVBexorView {

namespace LaneWindows {

namespace {

// Eight vectors of four lanes keep enough independent operations in flight
// to hide their latency; the windows left over at the end take the plain loop.
constexpr int Lanes = 4;
constexpr int Vectors = 8;
constexpr int Block = Lanes * Vectors;

// acc = step(acc, value, centre) over each window, oldest first, starting
// from `start`; `laneStep` is the same step on four lanes.
template<typename LaneStep, typename Step>
void run(const float *v, const float *centre, float *out, int first, int end, int period, float start,
         LaneStep laneStep, Step step)
{
    int i = first;
    const __m128 initial = _mm_set1_ps(start);
    for (; i + Block <= end; i += Block) {
        __m128 acc[Vectors];
        __m128 c[Vectors];
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b) {
            acc[b] = initial;
            c[b] = centre ? _mm_loadu_ps(centre + i + Lanes * b) : _mm_setzero_ps();
        }
        for (int j = 0; j < period; ++j) {
            const float *base = v + i - period + j;
#pragma GCC unroll 8
            for (int b = 0; b < Vectors; ++b)
                acc[b] = laneStep(acc[b], _mm_loadu_ps(base + Lanes * b), c[b]);
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            _mm_storeu_ps(out + i + Lanes * b, acc[b]);
    }
    for (; i < end; ++i) {
        float acc = start;
        const float c = centre ? centre[i] : 0.0f;
        for (int k = i - period; k < i; ++k)
            acc = step(acc, v[k], c);
        out[i] = acc;
    }
}

} // namespace

void sums(const float *v, float *out, int first, int end, int period)
{
    run(
        v, nullptr, out, first, end, period, 0.0f,
        [](__m128 acc, __m128 x, __m128) { return _mm_add_ps(acc, x); },
        [](float acc, float x, float) { return acc + x; });
}

void squares(const float *v, const float *centre, float *out, int first, int end, int period)
{
    run(
        v, centre, out, first, end, period, 0.0f,
        [](__m128 acc, __m128 x, __m128 c) {
            const __m128 d = _mm_sub_ps(x, c);
            return _mm_add_ps(acc, _mm_mul_ps(d, d));
        },
        [](float acc, float x, float c) { return acc + (x - c) * (x - c); });
}

void distances(const float *v, const float *centre, float *out, int first, int end, int period)
{
    // Clearing the sign bit is fabs.
    const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
    run(
        v, centre, out, first, end, period, 0.0f,
        [magnitude](__m128 acc, __m128 x, __m128 c) { return _mm_add_ps(acc, _mm_and_ps(_mm_sub_ps(c, x), magnitude)); },
        [](float acc, float x, float c) { return acc + std::fabs(c - x); });
}

void lowest(const float *v, float *out, int first, int end, int period, float start)
{
    // minps(x, acc) takes x where x < acc and acc otherwise, as qMin(acc, x).
    run(
        v, nullptr, out, first, end, period, start, [](__m128 acc, __m128 x, __m128) { return _mm_min_ps(x, acc); },
        [](float acc, float x, float) { return x < acc ? x : acc; });
}

void highest(const float *v, float *out, int first, int end, int period, float start)
{
    run(
        v, nullptr, out, first, end, period, start, [](__m128 acc, __m128 x, __m128) { return _mm_max_ps(x, acc); },
        [](float acc, float x, float) { return acc < x ? x : acc; });
}

} // namespace LaneWindows

} // namespace QVBexorView
