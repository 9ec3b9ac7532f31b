#include "indicators/LaneWindows.h"

#include "indicators/LaneKernels.h"
#include "indicators/WideLanes.h"

#include <cmath>

namespace QVBexorView {

namespace WideLanes {

// Here rather than beside the wide loops, which are compiled for processors
// that have them: asking must work on every processor.
bool available()
{
    static const bool wide = __builtin_cpu_supports("avx");
    return wide;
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

} // namespace

void sums(const float *v, float *out, int first, int end, int period)
{
    const int wide = WideLanes::available() ? WideLanes::sumsBefore(v, out, first, end, period) : first;
    run<LaneKernels::Sum>(v, nullptr, out, wide, end, period, 0.0f);
}

void squares(const float *v, const float *centre, float *out, int first, int end, int period)
{
    const int wide = WideLanes::available() ? WideLanes::squaresBefore(v, centre, out, first, end, period) : first;
    run<LaneKernels::Square>(v, centre, out, wide, end, period, 0.0f);
}

void distances(const float *v, const float *centre, float *out, int first, int end, int period)
{
    run<LaneKernels::Distance>(v, centre, out, first, end, period, 0.0f);
}

void lowest(const float *v, float *out, int first, int end, int period, float start)
{
    run<LaneKernels::Lowest>(v, nullptr, out, first, end, period, start);
}

void highest(const float *v, float *out, int first, int end, int period, float start)
{
    run<LaneKernels::Highest>(v, nullptr, out, first, end, period, start);
}

void bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, float deviation)
{
    const double factor = double(deviation);
    int i = WideLanes::available() ? WideLanes::bands(v, mid, upper, lower, first, end, period, factor) : first;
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

} // namespace LaneWindows

} // namespace QVBexorView
