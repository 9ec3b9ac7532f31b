// QVBexorView::ValueScale: the one mapping from a value to a pixel row,
// shared by the views, the layers and the drawing objects.
//
// A drawing area of height H shows the values min to max: max lies on row 0
// and min on row H, and a value v stands at row H - (v - min) * H / (max - min),
// computed in single precision and truncated toward zero.
//
// A flat scale (max equal to min: a series standing at one price, an
// indicator at 0) has no range to spread over the rows, yet its bars, lines,
// badges and drawings must show where its value is. It is drawn as a range
// around that value: the value on the middle row, the area reaching a 64th
// of the value's size above and below it (1 either way around 0), so that
// nearby values still take their own rows.
//
// A scale that is not finite, or whose area has no height, maps nothing;
// neither does a value that is not finite. Such points are not drawn, rather
// than turning a NaN into some pixel. Rows far outside the area are held at
// a million pixels, where the painter clips them, so that no float overflows
// an int.
#pragma once

#include <cmath>
#include <limits>

namespace QVBexorView {

class ValueScale
{
public:
    ValueScale(float min, float max, int height)
        : m_fBase(min)
        , m_fRange(max - min)
        , m_fBaseRow(float(height))
        , m_nHeight(height)
    {
        if (m_fRange == 0.0f && std::isfinite(min)) {
            // A 64th is a power of two: the spread is the value's own digits.
            float spread = std::abs(min) / 64.0f;
            if (min == 0.0f)
                spread = 1.0f;
            else if (!(spread >= std::numeric_limits<float>::min()))
                spread = std::numeric_limits<float>::min();
            m_fRange = 2.0f * spread;
            m_fBaseRow = float(height) / 2.0f;
        }
    }

    bool isValid() const
    {
        return m_nHeight > 0 && std::isfinite(m_fBase) && std::isfinite(m_fRange) && m_fRange != 0.0f;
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
        float y = m_fBaseRow - (value - m_fBase) * height / m_fRange + offset;
        if (!std::isfinite(y))
            return false;
        if (y > Limit)
            y = Limit;
        else if (y < -Limit)
            y = -Limit;
        *row = int(y);
        return true;
    }

    // The rows that `distance` in value spans, truncated toward zero; 0
    // where the scale maps nothing.
    int extent(float distance) const
    {
        if (!isValid() || !std::isfinite(distance))
            return 0;
        const float pixels = distance * float(m_nHeight) / m_fRange;
        return std::isfinite(pixels) ? int(std::fmax(-Limit, std::fmin(pixels, Limit))) : 0;
    }

    // The value at `row`, the inverse of the mapping; min when the area has
    // no height.
    float value(int row) const
    {
        if (m_nHeight <= 0)
            return m_fBase;
        return (m_fBaseRow - float(row)) * (m_fRange / float(m_nHeight)) + m_fBase;
    }

private:
    static constexpr float Limit = 1.0e6f;

    // The value that stands on row m_fBaseRow: min on row H, or a flat
    // scale's value on the middle row.
    float m_fBase;
    float m_fRange;
    float m_fBaseRow;
    int m_nHeight;
};

} // namespace QVBexorView
