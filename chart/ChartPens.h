// QVBexorView::ChartPens: the pens of the chart's lines.
//
// A pen one pixel wide is cosmetic, so it stays one device pixel under any
// painter transform (Qt 5's default pen is not); wider pens grow with it.
#pragma once

#include <QBrush>
#include <QColor>
#include <QPen>

namespace QVBexorView {

class ChartPens
{
public:
    ChartPens() = delete;

    static QPen solid(const QColor &colour, qreal width = 1)
    {
        QPen pen(colour);
        pen.setWidthF(width);
        pen.setCosmetic(width <= 1);
        return pen;
    }

    static QPen styled(const QColor &colour, qreal width, Qt::PenStyle style, Qt::PenCapStyle cap,
                       Qt::PenJoinStyle join)
    {
        QPen pen(QBrush(colour), width, style, cap, join);
        pen.setCosmetic(width <= 1);
        return pen;
    }

    // The width of lines, bars and indicator series: 2 above `threshold`
    // pixels per bar, else 1.
    static int widthForZoom(int zoom, int threshold = 8) { return zoom > threshold ? 2 : 1; }
};

} // namespace QVBexorView
