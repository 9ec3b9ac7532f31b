// QVBexorView::WideLanes and WidestLanes: the window sums of LaneKernels.h
// on eight float lanes, for processors with 256-bit vectors, and on sixteen,
// for those with 512-bit ones. Each function does the whole blocks from
// `first` and returns the first window it left, exactly as the four-lane
// loops do; call them only when width() is at least their lanes.
//
// Every width gives the same bits, so the choice is one of speed alone, and
// it is made when the program runs, by what the processor offers: a build
// for the common instruction set runs the widest lanes of any machine.
#pragma once

namespace QVBexorView {

namespace WideLanes {

// The widest lanes the window loops use: 16 where the processor and the
// system run 512-bit float vectors, 8 where they run 256-bit ones, else 4;
// never more than limitWidth() allows.
int width();
// Keeps the window loops to lanes no wider than `lanes` (4, 8 or 16) on
// every thread, and returns the limit it replaces: what the tests use to
// run each set of loops on a processor that has them all.
int limitWidth(int lanes);

int sumsBefore(const float *v, float *out, int first, int end, int period);
int squaresBefore(const float *v, const float *centre, float *out, int first, int end, int period);
int newestFirstSums(const float *v, float *out, int first, int end, int period, float divisor, bool weighted);
int deviations(const float *v, const float *mean, float *out, int first, int end, int period, float divisor);
int bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, double deviation);

} // namespace WideLanes

namespace WidestLanes {

int sumsBefore(const float *v, float *out, int first, int end, int period);
int squaresBefore(const float *v, const float *centre, float *out, int first, int end, int period);
int newestFirstSums(const float *v, float *out, int first, int end, int period, float divisor, bool weighted);
int deviations(const float *v, const float *mean, float *out, int first, int end, int period, float divisor);
int bands(const float *v, float *mid, float *upper, float *lower, int first, int end, int period, double deviation);

} // namespace WidestLanes

} // namespace QVBexorView
