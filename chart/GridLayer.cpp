// The background grid; see GridLayer.h.

#include "chart/GridLayer.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"
#include "chart/PixelPainting.h"

#include <QPainter>

namespace QVBexorView {

GridLayer::GridLayer(QObject *parent)
    : Layer(parent)
{
}

void GridLayer::draw(QPainter *painter, const QSize &size)
{
    const int W = size.width();
    const int H = size.height();
    QVector<QLine> lines;
    // Room for every line drawn: a step at x = 0 and one every step after it, and likewise up from
    // the bottom. For example, a width of 100 with step 32 gives x = 0, 32, 64, 96, four lines,
    // which is 100 / 32 + 1.
    lines.reserve(W / m_nColumnStep + H / m_nRowStep + 2);
    for (int x = 0; x < W; x += m_nColumnStep)
        lines.append(QLine(x, 0, x, H));
    // Rows are counted up from the bottom edge (k = 0 at y = H), so the horizontal lines keep
    // their distance from the bottom whatever the height is.
    for (int k = 0; m_nRowStep * k < H; ++k)
        lines.append(QLine(0, H - m_nRowStep * k, W, H - m_nRowStep * k));
    painter->save();
    // Without shared data the grid still draws, in dark grey.
    painter->setPen(ChartPens::solid(m_pCommonData ? m_pCommonData->gridColor() : QColor(Qt::darkGray)));
    PixelPainting::drawLines(painter, lines);
    painter->restore();
}

} // namespace QVBexorView
