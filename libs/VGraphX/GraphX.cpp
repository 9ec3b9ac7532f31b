// The raster primitives, in integer arithmetic on putPixel and getPixel.

#include "VGraphX/GraphX.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace VGraphX {

int32_t GraphX::sm_nWidth = 0;
int32_t GraphX::sm_nHeight = 0;
int8_t GraphX::sm_nMode = 0;

bool GraphX::contains(int, int) const
{
    return true;
}

void GraphX::lineH(int x1, int x2, int y, int colour) const
{
    for (int x = x1; x < x2; ++x)
        putPixel(x, y, colour);
}

void GraphX::lineV(int y1, int y2, int x, int colour) const
{
    for (int y = y1; y < y2; ++y)
        putPixel(x, y, colour);
}

namespace {

// Bresenham's walk along the driving axis d, from d1 up to d2 inclusive,
// with the other coordinate o starting at o1 and stepping toward o2.
template <typename Plot>
void bresenham(int d1, int o1, int d2, int o2, Plot plot)
{
    if (d2 < d1) {
        std::swap(d1, d2);
        std::swap(o1, o2);
    }
    const int dd = d2 - d1;
    const int od = std::abs(o2 - o1);
    const int step = o2 >= o1 ? 1 : -1;
    int error = dd;
    for (int d = d1, o = o1; d <= d2; ++d) {
        plot(d, o);
        error -= 2 * od;
        if (error <= 0) {
            o += step;
            error += 2 * dd;
        }
    }
}

} // namespace

void GraphX::line(int x1, int y1, int x2, int y2, int colour) const
{
    // The longer axis drives; on a tie (a single point included) y does.
    if (std::abs(x2 - x1) > std::abs(y2 - y1))
        bresenham(x1, y1, x2, y2, [&](int x, int y) { putPixel(x, y, colour); });
    else
        bresenham(y1, x1, y2, x2, [&](int y, int x) { putPixel(x, y, colour); });
}

void GraphX::rect(int x, int y, int w, int h, int colour) const
{
    if (w >= 1) {
        lineH(x, x + w, y, colour);
        lineH(x, x + w, y + h - 1, colour);
    }
    lineV(y + 1, y + h, x, colour);
    lineV(y + 1, y + h - 1, x + w - 1, colour);
}

void GraphX::fillRect(int x, int y, int w, int h, int colour) const
{
    if (w < 1 || h < 1)
        return;
    for (int row = y + h - 1; row >= y; --row)
        lineH(x, x + w, row, colour);
}

void GraphX::putOctants(int cx, int cy, int dx1, int dy1, int dx2, int dy2, int colour) const
{
    putPixel(cx + dx1, cy - dy1, colour);
    putPixel(cx - dx1, cy - dy1, colour);
    putPixel(cx + dx1, cy + dy1, colour);
    putPixel(cx - dx1, cy + dy1, colour);
    putPixel(cx + dx2, cy - dy2, colour);
    putPixel(cx - dx2, cy - dy2, colour);
    putPixel(cx + dx2, cy + dy2, colour);
    putPixel(cx - dx2, cy + dy2, colour);
}

void GraphX::mirroredSpans(int cx, int cy, int half, int dy, int colour) const
{
    lineH(cx - half, cx + half, cy - dy, colour);
    lineH(cx - half, cx + half, cy + dy, colour);
}

namespace {

// The midpoint iteration every round shape shares: one pass for each x from
// 0 while y >= x (tested after the pass, so at least one pass runs), y
// starting at the radius. Outlines and ellipses take 2x + 1 off the error
// per pass, the filled circle 2x + 2.
template <typename Pass>
void traceCircle(int r, int errorStep, Pass pass)
{
    int x = 0, y = r, e = r;
    do {
        if (e < 0) {
            e += 2 * y - 2;
            --y;
        }
        pass(x, y);
        e -= 2 * x + errorStep;
        ++x;
    } while (y >= x);
}

// The compression ratio smaller / larger in 16.16 fixed point. Two zero
// radii would divide by zero; they count as a ratio of 1, so that such an
// ellipse is the circle of radius 0.
int64_t ellipseRatio(int rx, int ry)
{
    const int larger = rx > ry ? rx : ry;
    const int smaller = rx > ry ? ry : rx;
    if (larger == 0)
        return 65536;
    return int64_t(smaller) * 65536 / larger;
}

int compress(int c, int64_t ratio)
{
    return int((int64_t(c) * ratio) >> 16);
}

} // namespace

void GraphX::circle(int cx, int cy, int r, int colour) const
{
    traceCircle(r, 1, [&](int x, int y) { putOctants(cx, cy, x, y, y, x, colour); });
}

void GraphX::fillCircle(int cx, int cy, int r, int colour) const
{
    traceCircle(r, 2, [&](int x, int y) {
        if (y > 0)
            mirroredSpans(cx, cy, y, x, colour);
        if (x > 0)
            mirroredSpans(cx, cy, x, y, colour);
    });
}

// The circle of the larger radius is traced and the other axis compressed.
void GraphX::ellipse(int cx, int cy, int rx, int ry, int colour) const
{
    const bool wide = rx > ry;
    const int64_t s = ellipseRatio(rx, ry);
    traceCircle(wide ? rx : ry, 1, [&](int x, int y) {
        const int a = compress(y, s), b = compress(x, s);
        if (wide)
            putOctants(cx, cy, x, a, y, b, colour);
        else
            putOctants(cx, cy, b, y, a, x, colour);
    });
}

void GraphX::fillEllipse(int cx, int cy, int rx, int ry, int colour) const
{
    const bool wide = rx > ry;
    const int64_t s = ellipseRatio(rx, ry);
    traceCircle(wide ? rx : ry, 1, [&](int x, int y) {
        const int a = compress(y, s), b = compress(x, s);
        // Spans of half-width w in rows cy -+ h, when w > 0.
        const auto spans = [&](int w, int h) {
            if (w > 0)
                mirroredSpans(cx, cy, w, h, colour);
        };
        if (wide) {
            spans(x, a);
            spans(y, b);
        } else {
            spans(b, y);
            spans(a, x);
        }
    });
}

void GraphX::fill(int x, int y, int colour) const
{
    lineFill(x, y, 1, x, x, colour);
}

namespace {

// One level of the scan-line fill, kept on the heap instead of the call
// stack. `phase` says which of the three scans the level is in and `c` is
// the column that scan has reached.
struct FillLevel
{
    int y, dir, prevXl, prevXr;
    int xl, xr;
    int phase;
    int c;
};

} // namespace

int GraphX::lineFill(int x, int y, int dir, int prevXl, int prevXr, int colour) const
{
    if (!contains(x, y))
        return x;
    const int seed = getPixel(x, y);
    if (seed == colour)
        return x;

    const auto matches = [&](int px, int py) {
        return contains(px, py) && getPixel(px, py) == seed;
    };

    std::vector<FillLevel> stack;
    // Scans and paints the span through (sx, sy) and pushes its level;
    // false when the surface did not keep the colour.
    const auto enter = [&](int sx, int sy, int sdir, int pxl, int pxr) {
        int xl = sx, xr = sx;
        while (matches(xl - 1, sy))
            --xl;
        while (matches(xr + 1, sy))
            ++xr;
        for (int c = xl; c <= xr; ++c)
            putPixel(c, sy, colour);
        if (getPixel(xl, sy) == seed)
            return false;
        stack.push_back(FillLevel{sy, sdir, pxl, pxr, xl, xr, 0, xl});
        return true;
    };

    if (!enter(x, y, dir, prevXl, prevXr))
        return x;
    int result = x;
    while (!stack.empty()) {
        FillLevel &level = stack.back();
        // Look ahead over the whole span, then back beyond the calling
        // span on the left and on the right.
        int row = 0, rowDir = 0, end = 0;
        switch (level.phase) {
        case 0:
            row = level.y + level.dir, rowDir = level.dir, end = level.xr + 1;
            break;
        case 1:
            row = level.y - level.dir, rowDir = -level.dir, end = level.prevXl;
            break;
        default:
            // Up to and including the span's right end: a region that turns
            // back right at that column would otherwise be left half filled.
            row = level.y - level.dir, rowDir = -level.dir, end = level.xr + 1;
            break;
        }
        while (level.c < end && !matches(level.c, row))
            ++level.c;
        if (level.c < end) {
            // A joined span: descend into it. Its right end, returned to
            // this level, is where this scan goes on.
            const FillLevel parent = level;
            if (!enter(parent.c, row, rowDir, parent.xl, parent.xr))
                return x;
            continue;
        }
        if (level.phase < 2) {
            ++level.phase;
            level.c = level.phase == 1 ? level.xl : level.prevXr;
            continue;
        }
        // This span is done: hand its right end to the level that
        // entered it.
        result = level.xr;
        stack.pop_back();
        if (!stack.empty())
            stack.back().c = result + 1;
    }
    return result;
}

} // namespace VGraphX
