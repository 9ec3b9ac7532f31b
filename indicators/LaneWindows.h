// QVBexorView::LaneWindows: sums, distances and extremes over the window of
// `period` values before each bar, v[i - period] ... v[i - 1], read oldest
// first: the windows of the indicators that leave the bar itself out of its
// own window (Bollinger bands, CCI, Stochastic).
//
// Each function fills out[i] for every i from `first` to `end` - 1, with
// exactly the bits of the plain loop that adds (or compares) the window's
// values oldest first. For speed several windows run at once, one per vector
// lane, each lane doing its own window's operations in that same order; the
// caller must make sure i - period >= 0 for every i it asks for. A long
// series is worked in pieces with a look at the Deadline between them.
#pragma once

namespace QVBexorView {

namespace LaneWindows {

// out[i] = sum of v[k]
void sums(const float *v, float *out, int first, int end, int period);
// out[i] = sum of (v[k] - centre[i])^2
void squares(const float *v, const float *centre, float *out, int first, int end, int period);
// out[i] = sum of |centre[i] - v[k]|
void distances(const float *v, const float *centre, float *out, int first, int end, int period);
// out[i] = the lowest of `start` and the window's values (qMin in order);
// highest() likewise with qMax.
void lowest(const float *v, float *out, int first, int end, int period, float start);
void highest(const float *v, float *out, int first, int end, int period, float start);
// The Bollinger bands of the windows: mid[i] = sums / period in float;
// sd = the square root, in double, of the float squares(mid) / period;
// upper[i] and lower[i] = mid[i] plus and minus deviation * sd, in double,
// stored as float.
void bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, float deviation);

} // namespace LaneWindows

} // namespace QVBexorView
