// QVBexorView::WideLanes: the window sums of LaneKernels.h on eight float
// lanes, for processors with 256-bit vectors. Each function does the whole
// blocks from `first` and returns the first window it left, exactly as the
// four-lane loops do; call them only when available() says so.
#pragma once

namespace QVBexorView {

namespace WideLanes {

// True when the processor and the system run 256-bit float vectors.
bool available();

int sumsBefore(const float *v, float *out, int first, int end, int period);
int squaresBefore(const float *v, const float *centre, float *out, int first, int end, int period);
int newestFirstSums(const float *v, float *out, int first, int end, int period, float divisor, bool weighted);
int deviations(const float *v, const float *mean, float *out, int first, int end, int period, float divisor);
int bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, double deviation);

} // namespace WideLanes

} // namespace QVBexorView
