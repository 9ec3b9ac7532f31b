// The Bollinger bands of one bar as a plain per-bar loop computes them: the
// window of the `period` values before `bar` summed afresh, oldest first, in
// float; the square root and the bands in double. The bands' own code must
// keep these bits whatever way it takes.
#pragma once

#include <cmath>

namespace IndicatorTest {

struct BandValues
{
    float middle, upper, lower;
};

inline BandValues plainBandsAt(const float *values, int bar, int period, float deviation)
{
    float sum = 0.0f;
    for (int j = bar - period; j < bar; ++j)
        sum += values[j];
    const float mid = sum / float(period);
    float squares = 0.0f;
    for (int j = bar - period; j < bar; ++j)
        squares += (values[j] - mid) * (values[j] - mid);
    const double sd = std::sqrt(double(squares / float(period)));
    return {mid, float(double(mid) + double(deviation) * sd), float(double(mid) - double(deviation) * sd)};
}

} // namespace IndicatorTest
