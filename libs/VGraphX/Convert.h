// Checked conversion of a floating-point value to int.
//
// Truncating an infinite, NaN or out-of-range float to int is undefined
// behaviour in C++. The drawing code meets such values (an empty sample
// range, a ratio with a zero divisor) and wants the result the hardware
// conversion gives on the machines the library came from: the lowest
// integer, which the callers' clamps and masks then turn into 0.
#pragma once

#include <climits>
#include <cmath>

namespace VGraphX {

// v truncated toward zero; INT_MIN when v is NaN, infinite or outside the
// range of int.
inline int truncOrLowest(double v)
{
    if (!std::isfinite(v) || v <= double(INT_MIN) - 1.0 || v >= double(INT_MAX) + 1.0)
        return INT_MIN;
    return int(v);
}

} // namespace VGraphX
