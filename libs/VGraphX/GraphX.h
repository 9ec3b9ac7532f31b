// VGraphX::GraphX: the drawing library's abstract pixel surface.
//
// A derived class supplies the writing and the reading of single pixels;
// on those two alone the surface draws lines, rectangles, circles and
// ellipses, outlined and filled, and flood-fills regions, in integer
// arithmetic. The primitives never clip: they hand every computed pixel to
// putPixel and rely on the surface to ignore what lies outside it.
//
// The colour is an int that the primitives pass on unchanged and compare
// as getPixel returns it; its meaning belongs to the surface. Row 0 is the
// top row.
#pragma once

#include <cstdint>

namespace VGraphX {

class GraphX
{
public:
    virtual ~GraphX() = default;

    virtual void putPixel(int x, int y, int colour) const = 0;
    virtual int getPixel(int x, int y) const = 0;

    virtual int maxWidth() const { return sm_nWidth; }
    virtual int maxHigh() const { return sm_nHeight; }
    virtual int getMode() const { return sm_nMode; }

    // True when (x, y) lies on the surface. The flood fill walks only such
    // pixels, so that a region whose colour matches what the surface reads
    // outside (0 for the image buffers) still ends at the surface's edge.
    // This base has no extent of its own and calls every pixel inside;
    // bounded surfaces say where they end.
    virtual bool contains(int x, int y) const;

    // Pixels (x1 .. x2 - 1, y): the end x2 is not drawn.
    void lineH(int x1, int x2, int y, int colour) const;
    // Pixels (x, y1 .. y2 - 1): the end y2 is not drawn.
    void lineV(int y1, int y2, int x, int colour) const;
    // Bresenham's line, both end points included.
    void line(int x1, int y1, int x2, int y2, int colour) const;
    // Outline of the w x h rectangle whose top-left pixel is (x, y).
    void rect(int x, int y, int w, int h, int colour) const;
    void fillRect(int x, int y, int w, int h, int colour) const;
    void circle(int cx, int cy, int r, int colour) const;
    // Spans end one pixel short of the right-hand radius; radius 0 draws
    // nothing.
    void fillCircle(int cx, int cy, int r, int colour) const;
    // rx is the horizontal radius, ry the vertical one. The circle of the
    // larger radius is traced and the other axis compressed by their ratio
    // in 16.16 fixed point; keep radii below 32768.
    void ellipse(int cx, int cy, int rx, int ry, int colour) const;
    void fillEllipse(int cx, int cy, int rx, int ry, int colour) const;

    // Flood-fills the 4-connected region of the seed pixel's colour that
    // holds (x, y).
    void fill(int x, int y, int colour) const;
    // Scan-line fill of the span through (x, y) and of every span joined
    // to it; dir (+1 or -1) is the row direction the fill moves in and
    // [prevXl, prevXr] the span it came from. Returns the right end of the
    // span through (x, y).
    //
    // It runs on an explicit stack, so a large region cannot overflow the
    // call stack. It paints nothing and returns x when (x, y) is outside
    // the surface or the colour already is the seed colour, and it stops
    // and returns x as soon as a painted span still reads as the seed
    // colour (a colour the surface cannot hold): each of those would
    // otherwise never end.
    int lineFill(int x, int y, int dir, int prevXl, int prevXr, int colour) const;

    // Class-wide values that the accessors above report. They start at 0
    // and nothing in the library writes them.
    static int32_t sm_nWidth;
    static int32_t sm_nHeight;
    static int8_t sm_nMode;

private:
    // The eight mirror points of one pass of a circle or an ellipse:
    // (cx +- dx1, cy +- dy1) and (cx +- dx2, cy +- dy2).
    void putOctants(int cx, int cy, int dx1, int dy1, int dx2, int dy2, int colour) const;
    // The span cx - half .. cx + half - 1 in rows cy - dy and cy + dy.
    void mirroredSpans(int cx, int cy, int half, int dy, int colour) const;
};

} // namespace VGraphX
