// QVBexorView::ValueScale: the one mapping from a value to a pixel row,
// shared by the views, the layers and the drawing objects.
//
// A drawing area of height H shows the values min to max: max lies on row 0
// and min on row H, and a value v stands at row H - (v - min) * H / (max - min),
// computed in single precision and truncated toward zero.
//
// A scale whose range is flat (max equal to min), not finite, or whose area
// has no height maps nothing; neither does a value that is not finite. Such
// points are not drawn, rather than turning a division by zero or a NaN into
// some pixel. Rows far outside the area are held at a million pixels, where
// the painter clips them, so that no float overflows an int.
#pragma once

#include <cmath>

namespace QVBexorView {

class ValueScale
{
public:
    ValueScale(float min, float max, int height)
        : m_fMin(min)
        , m_fRange(max - min)
        , m_nHeight(height)
    {
    }

    bool isValid() const
    {
        return m_nHeight > 0 && std::isfinite(m_fMin) && std::isfinite(m_fRange) && m_fRange != 0.0f;
    }

    // The row of `value`; false, and `row` untouched, when it has none.
    bool row(float value, int *row) const { return offsetRow(value, 0.0f, row); }

    // The row of `value` moved by `offset` before truncation, as the candle
    // bodies and margin labels place themselves.
    bool offsetRow(float value, float offset, int *row) const
    {
        if (!isValid() || !std::isfinite(value))
            return false;
        const float height = float(m_nHeight);
        float y = height - (value - m_fMin) * height / m_fRange + offset;
        if (!std::isfinite(y))
            return false;
        if (y > Limit)
            y = Limit;
        else if (y < -Limit)
            y = -Limit;
        *row = int(y);
        return true;
    }

    // The value at `row`, the inverse of the mapping; min when the area has
    // no height.
    float value(int row) const
    {
        if (m_nHeight <= 0)
            return m_fMin;
        return float(m_nHeight - row) * (m_fRange / float(m_nHeight)) + m_fMin;
    }

private:
    static constexpr float Limit = 1.0e6f;

    float m_fMin;
    float m_fRange;
    int m_nHeight;
};

} // namespace QVBexorView
