// The block loops behind the window sums of Intrinsic and LaneWindows,
// written once over a vector type: four lanes (Sse, below) everywhere,
// eight lanes in WideLanes.cpp and sixteen in WidestLanes.cpp, the files
// compiled for the wider vectors and used only where the processor has them
// (WideLanes::width()).
//
// Several windows run at once, one per lane, each lane doing its own
// window's operations in exactly the order of the plain loop: the same float
// operations in the same order give the same bits, and no running sum is
// needed for speed. Eight vectors per block keep enough independent
// operations in flight to hide their latency. Each loop stops before the
// first block that does not fit and returns its first window, which the
// caller finishes with its plain loop.
//
// Everything here has internal linkage, so each file that includes it has
// its own copy compiled for its own instruction set: the linker can never
// hand a wide copy to code that runs on a processor without wide vectors.
#pragma once

#include <immintrin.h>

namespace QVBexorView {

namespace {

namespace LaneKernels {

constexpr int Vectors = 8;

// The places a block of the widest lanes (sixteen floats each) covers. A
// long series taken in pieces of whole such blocks, with a look at the
// Deadline between them, leaves the lanes nothing over inside it.
constexpr int WidestBlock = 16 * Vectors;

// Four float lanes, the width every x86-64 processor has.
struct Sse
{
    using V = __m128;
    static constexpr int Lanes = 4;
    static V load(const float *p) { return _mm_loadu_ps(p); }
    static void store(float *p, V v) { _mm_storeu_ps(p, v); }
    static V splat(float x) { return _mm_set1_ps(x); }
    static V add(V a, V b) { return _mm_add_ps(a, b); }
    static V sub(V a, V b) { return _mm_sub_ps(a, b); }
    static V mul(V a, V b) { return _mm_mul_ps(a, b); }
    static V div(V a, V b) { return _mm_div_ps(a, b); }
    static V sqrt(V a) { return _mm_sqrt_ps(a); }
    // min(x, acc) takes x where x < acc and acc otherwise, as qMin(acc, x).
    static V min(V x, V acc) { return _mm_min_ps(x, acc); }
    static V max(V x, V acc) { return _mm_max_ps(x, acc); }
    // Clearing the sign bit is fabs.
    static V abs(V a) { return _mm_and_ps(a, _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff))); }

    // The lanes as doubles, half of them at a time, and back.
    using D = __m128d;
    static D splatWide(double x) { return _mm_set1_pd(x); }
    static D lowWide(V a) { return _mm_cvtps_pd(a); }
    static D highWide(V a) { return _mm_cvtps_pd(_mm_movehl_ps(a, a)); }
    static V narrow(D low, D high) { return _mm_movelh_ps(_mm_cvtpd_ps(low), _mm_cvtpd_ps(high)); }
    static D addWide(D a, D b) { return _mm_add_pd(a, b); }
    static D subWide(D a, D b) { return _mm_sub_pd(a, b); }
    static D mulWide(D a, D b) { return _mm_mul_pd(a, b); }
    static D sqrtWide(D a) { return _mm_sqrt_pd(a); }
};

// The steps over a window before its bar: acc = step(acc, value, centre),
// on lanes and on one float.
struct Sum
{
    template<class L>
    static typename L::V lanes(typename L::V acc, typename L::V x, typename L::V) { return L::add(acc, x); }
    static float one(float acc, float x, float) { return acc + x; }
};

struct Square
{
    template<class L>
    static typename L::V lanes(typename L::V acc, typename L::V x, typename L::V c)
    {
        const typename L::V d = L::sub(x, c);
        return L::add(acc, L::mul(d, d));
    }
    static float one(float acc, float x, float c) { return acc + (x - c) * (x - c); }
};

struct Distance
{
    template<class L>
    static typename L::V lanes(typename L::V acc, typename L::V x, typename L::V c) { return L::add(acc, L::abs(L::sub(c, x))); }
    static float one(float acc, float x, float c) { return acc + __builtin_fabsf(c - x); }
};

struct Lowest
{
    template<class L>
    static typename L::V lanes(typename L::V acc, typename L::V x, typename L::V) { return L::min(x, acc); }
    static float one(float acc, float x, float) { return x < acc ? x : acc; }
};

struct Highest
{
    template<class L>
    static typename L::V lanes(typename L::V acc, typename L::V x, typename L::V) { return L::max(x, acc); }
    static float one(float acc, float x, float) { return acc < x ? x : acc; }
};

// out[i] = Step over v[i - period] ... v[i - 1], oldest first, from `start`;
// `centre` (may be null) gives each window's third operand.
template<class L, class Step>
int windowsBefore(const float *v, const float *centre, float *out, int first, int end, int period, float start)
{
    constexpr int Block = L::Lanes * Vectors;
    const typename L::V initial = L::splat(start);
    const typename L::V zero = L::splat(0.0f);
    int i = first;
    for (; i + Block <= end; i += Block) {
        typename L::V acc[Vectors];
        typename L::V c[Vectors];
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b) {
            acc[b] = initial;
            c[b] = centre ? L::load(centre + i + L::Lanes * b) : zero;
        }
        for (int j = 0; j < period; ++j) {
            const float *base = v + i - period + j;
#pragma GCC unroll 8
            for (int b = 0; b < Vectors; ++b)
                acc[b] = Step::template lanes<L>(acc[b], L::load(base + L::Lanes * b), c[b]);
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            L::store(out + i + L::Lanes * b, acc[b]);
    }
    return i;
}

// out[i] = (sum over j = 0 .. period - 1 of weight(j) * v[i - j]) / divisor,
// newest first; `weighted` false adds v[i - j] itself, true weighs it by
// period - j.
template<class L>
int newestFirstSums(const float *v, float *out, int first, int end, int period, float divisor, bool weighted)
{
    constexpr int Block = L::Lanes * Vectors;
    const typename L::V div = L::splat(divisor);
    int i = first;
    for (; i + Block <= end; i += Block) {
        typename L::V acc[Vectors];
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            acc[b] = L::splat(0.0f);
        for (int j = 0; j < period; ++j) {
            const float *base = v + i - j;
            if (weighted) {
                const typename L::V w = L::splat(float(period - j));
#pragma GCC unroll 8
                for (int b = 0; b < Vectors; ++b)
                    acc[b] = L::add(acc[b], L::mul(w, L::load(base + L::Lanes * b)));
            } else {
#pragma GCC unroll 8
                for (int b = 0; b < Vectors; ++b)
                    acc[b] = L::add(acc[b], L::load(base + L::Lanes * b));
            }
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            L::store(out + i + L::Lanes * b, L::div(acc[b], div));
    }
    return i;
}

// out[i] = sqrt((sum over k = i - period ... i - 1 of (v[k] - mean[i])^2) / divisor),
// oldest first.
template<class L>
int deviations(const float *v, const float *mean, float *out, int first, int end, int period, float divisor)
{
    const int done = windowsBefore<L, Square>(v, mean, out, first, end, period, 0.0f);
    const typename L::V div = L::splat(divisor);
    for (int i = first; i + L::Lanes <= done; i += L::Lanes)
        L::store(out + i, L::sqrt(L::div(L::load(out + i), div)));
    return done;
}

// Bollinger bands over the window before each bar, v[i - period] ...
// v[i - 1]: mid[i] = (the window's sum, oldest first) / period;
// s = the sum of (v[k] - mid[i])^2, oldest first; sd = sqrt(double(s / period));
// upper[i] = float(double(mid[i]) + deviation * sd) and lower[i] likewise
// with a minus. Both passes over a window and everything after them happen
// while the window is in registers, so the bars are read once from memory
// and each output written once.
template<class L>
int bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, double deviation)
{
    using V = typename L::V;
    using D = typename L::D;
    constexpr int Block = L::Lanes * Vectors;
    const V zero = L::splat(0.0f);
    const V divisor = L::splat(float(period));
    const D factor = L::splatWide(deviation);
    int i = first;
    for (; i + Block <= end; i += Block) {
        V acc[Vectors];
        V centre[Vectors];
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b)
            acc[b] = zero;
        for (int j = 0; j < period; ++j) {
            const float *base = v + i - period + j;
#pragma GCC unroll 8
            for (int b = 0; b < Vectors; ++b)
                acc[b] = L::add(acc[b], L::load(base + L::Lanes * b));
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b) {
            centre[b] = L::div(acc[b], divisor);
            L::store(mid + i + L::Lanes * b, centre[b]);
            acc[b] = zero;
        }
        for (int j = 0; j < period; ++j) {
            const float *base = v + i - period + j;
#pragma GCC unroll 8
            for (int b = 0; b < Vectors; ++b)
                acc[b] = Square::lanes<L>(acc[b], L::load(base + L::Lanes * b), centre[b]);
        }
#pragma GCC unroll 8
        for (int b = 0; b < Vectors; ++b) {
            const V variance = L::div(acc[b], divisor);
            const D sdLow = L::sqrtWide(L::lowWide(variance));
            const D sdHigh = L::sqrtWide(L::highWide(variance));
            const D midLow = L::lowWide(centre[b]);
            const D midHigh = L::highWide(centre[b]);
            const D spreadLow = L::mulWide(factor, sdLow);
            const D spreadHigh = L::mulWide(factor, sdHigh);
            L::store(upper + i + L::Lanes * b,
                     L::narrow(L::addWide(midLow, spreadLow), L::addWide(midHigh, spreadHigh)));
            L::store(lower + i + L::Lanes * b,
                     L::narrow(L::subWide(midLow, spreadLow), L::subWide(midHigh, spreadHigh)));
        }
    }
    return i;
}

} // namespace LaneKernels

} // namespace

} // namespace QVBexorView
