// QVBexorView::PixelPainting: quicker forms of a few plain QPainter calls
// that the views make thousands of times a frame, each painting exactly the
// pixels of the call it stands for.
//
// Qt's raster engine draws an aliased one-pixel line pixel by pixel, and a
// gradient brush is built, cached and evaluated per pixel for every shape;
// a solid rectangle is filled row by row. So a line that runs along a row
// or a column is filled as the one-pixel rectangle between its ends (both
// included, as the line lights them), many lines down columns are blended
// in one pass over the rows, and a shade that runs across a body is filled
// as one solid column per colour. Where the pixels would not be the same
// (antialiasing, a painter that scales or moves by part of a pixel, a pen
// other than the plain one-pixel one, another paint engine or target), the
// plain call is made. tests/chart/tst_workareapixels holds the work area
// to the pixels of the plain calls.
#pragma once

#include <QColor>
#include <QLine>
#include <QVector>

class QLinearGradient;
class QPainter;
class QRect;

namespace QVBexorView {

namespace PixelPainting {

// True when `painter` paints with Qt's raster engine and moves by whole
// pixels only, without scaling or turning.
bool movesByWholePixels(const QPainter *painter);

// True when `painter` moves by whole pixels only (see movesByWholePixels)
// and does not antialias.
bool wholePixels(const QPainter *painter);

// Draws the `count` lines at `lines` with the painter's pen, as
// QPainter::drawLines does; lines along a row or a column are filled as
// rectangles when the pen is a solid cosmetic one-pixel pen.
void drawLines(QPainter *painter, const QLine *lines, int count);
inline void drawLines(QPainter *painter, const QVector<QLine> &lines)
{
    drawLines(painter, lines.constData(), lines.size());
}
inline void drawLine(QPainter *painter, int x1, int y1, int x2, int y2)
{
    const QLine line(x1, y1, x2, y2);
    drawLines(painter, &line, 1);
}

// True when an opaque image drawn by `painter` at a whole pixel lands
// unchanged, and what `painter` paints depends on where it lies only by
// whole pixels: the raster engine on an image of 32 bits per pixel, a
// painter that moves by whole pixels and neither scales nor turns, full
// opacity and the default composition. Antialiasing may be on.
bool copiesExactly(const QPainter *painter);

// True when drawColumnLines paints on `painter` what a line per column
// paints: a solid cosmetic one-pixel pen, whole pixels (see wholePixels),
// the default composition and an image of 32 bits per pixel.
bool columnLinesExact(const QPainter *painter);

// Draws, with the painter's pen, a line along each column in `columns` from
// row `top` down to row `bottom` (both included), all in one pass over the
// rows: where columnLinesExact holds, each column's pixels are blended
// exactly as the line blends them, the painter's opacity included; else
// the lines are drawn. The columns must differ and not be negative.
void drawColumnLines(QPainter *painter, const QVector<int> &columns, int top, int bottom);

// The colours of the columns of a rectangle `distance` + 1 pixels wide
// filled with `shade`, a gradient from its left column (at 0) to its right
// one (at `distance`) that runs along the rows only, wherever `painter`
// paints it: empty when they depend on where it lies (the gradient's
// arithmetic is exact only for a distance of 0 or a power of two) or when
// solid columns would not paint the same (see wholePixels; an opacity or a
// composition mode of the painter, a translucent colour, a target image
// other than 32 bits per pixel).
QVector<QRgb> shadeColumns(const QPainter *painter, const QLinearGradient &shade, int distance);

} // namespace PixelPainting

} // namespace QVBexorView
