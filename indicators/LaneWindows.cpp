#include "indicators/LaneWindows.h"

#include "indicators/Deadline.h"
#include "indicators/LaneKernels.h"
#include "indicators/WideLanes.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace QVBexorView {

namespace WideLanes {

// Here rather than beside the wide loops, which are compiled for processors
// that have them: asking must work on every processor. (The processor test
// also asks whether the system saves the wide registers.)
namespace {

int offered()
{
    // The answers come from a look at the processor made at start-up,
    // which a window sum run by a static initializer could come before:
    // looking here first makes them right whenever they are asked.
    static const int lanes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") ? 16 : __builtin_cpu_supports("avx") ? 8 : 4;
    }();
    return lanes;
}

std::atomic<int> widthLimit{16};

} // namespace

int width()
{
    return std::min(offered(), widthLimit.load(std::memory_order_relaxed));
}

int limitWidth(int lanes)
{
    return widthLimit.exchange(lanes, std::memory_order_relaxed);
}

} // namespace WideLanes

namespace LaneWindows {

namespace {

// The plain loop for the windows the lanes left over at the end.
template<class Step>
void finish(const float *v, const float *centre, float *out, int first, int end, int period, float start)
{
    for (int i = first; i < end; ++i) {
        float acc = start;
        const float c = centre ? centre[i] : 0.0f;
        for (int k = i - period; k < i; ++k)
            acc = Step::one(acc, v[k], c);
        out[i] = acc;
    }
}

template<class Step>
void run(const float *v, const float *centre, float *out, int first, int end, int period, float start)
{
    const int rest = LaneKernels::windowsBefore<LaneKernels::Sse, Step>(v, centre, out, first, end, period, start);
    finish<Step>(v, centre, out, rest, end, period, start);
}

template<class Step>
void runInPieces(const float *v, const float *centre, float *out, int first, int end, int period, float start)
{
    Deadline::pieces(first, end, period, LaneKernels::WidestBlock,
                     [&](int from, int to) { run<Step>(v, centre, out, from, to, period, start); });
}

// The bands of the windows first ... end - 1; see bands().
void bandsPiece(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, float deviation)
{
    const double factor = double(deviation);
    const int lanes = WideLanes::width();
    int i = first;
    if (lanes >= 16)
        i = WidestLanes::bands(v, mid, upper, lower, i, end, period, factor);
    if (lanes >= 8)
        i = WideLanes::bands(v, mid, upper, lower, i, end, period, factor);
    i = LaneKernels::bands<LaneKernels::Sse>(v, mid, upper, lower, i, end, period, factor);
    const float divisor = float(period);
    for (; i < end; ++i) {
        float sum = 0.0f;
        for (int k = i - period; k < i; ++k)
            sum += v[k];
        const float m = sum / divisor;
        float squares = 0.0f;
        for (int k = i - period; k < i; ++k)
            squares += (v[k] - m) * (v[k] - m);
        const double sd = std::sqrt(double(squares / divisor));
        mid[i] = m;
        upper[i] = float(double(m) + factor * sd);
        lower[i] = float(double(m) - factor * sd);
    }
}

} // namespace

void sums(const float *v, float *out, int first, int end, int period)
{
    Deadline::pieces(first, end, period, LaneKernels::WidestBlock, [&](int from, int to) {
        const int lanes = WideLanes::width();
        if (lanes >= 16)
            from = WidestLanes::sumsBefore(v, out, from, to, period);
        if (lanes >= 8)
            from = WideLanes::sumsBefore(v, out, from, to, period);
        run<LaneKernels::Sum>(v, nullptr, out, from, to, period, 0.0f);
    });
}

void squares(const float *v, const float *centre, float *out, int first, int end, int period)
{
    Deadline::pieces(first, end, period, LaneKernels::WidestBlock, [&](int from, int to) {
        const int lanes = WideLanes::width();
        if (lanes >= 16)
            from = WidestLanes::squaresBefore(v, centre, out, from, to, period);
        if (lanes >= 8)
            from = WideLanes::squaresBefore(v, centre, out, from, to, period);
        run<LaneKernels::Square>(v, centre, out, from, to, period, 0.0f);
    });
}

void distances(const float *v, const float *centre, float *out, int first, int end, int period)
{
    runInPieces<LaneKernels::Distance>(v, centre, out, first, end, period, 0.0f);
}

void lowest(const float *v, float *out, int first, int end, int period, float start)
{
    runInPieces<LaneKernels::Lowest>(v, nullptr, out, first, end, period, start);
}

void highest(const float *v, float *out, int first, int end, int period, float start)
{
    runInPieces<LaneKernels::Highest>(v, nullptr, out, first, end, period, start);
}

void bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, float deviation)
{
    // Two passes over each window.
    Deadline::pieces(first, end, qint64(period) * 2, LaneKernels::WidestBlock, [&](int from, int to) {
        bandsPiece(v, mid, upper, lower, from, to, period, deviation);
    });
}

} // namespace LaneWindows

} // namespace QVBexorView
