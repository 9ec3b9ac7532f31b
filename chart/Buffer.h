// QVBexorView::Buffer: one named output series of an indicator.
//
// One value per bar, oldest first (index = bar index), filled by the
// indicator's start(), with the colour, draw style (0 line, 1 histogram,
// 2 points; any other value draws nothing), pen and visibility it is drawn
// with, and optional colours of single bars. A plain copyable value.
#pragma once

#include <QColor>
#include <QMap>
#include <QVector>

namespace QVBexorView {

class Buffer
{
public:
    enum DrawStyle : int { Line = 0, Histogram = 1, Points = 2 };

    QVector<float> data;
    QColor color = Qt::green;
    int drawStyle = Line;
    // Handed to the pen, whose width the drawing then sets by the zoom.
    int penWidth = 1;
    int penStyle = Qt::SolidLine;
    bool visible = true;
    // Colours of single bars by bar index; other bars use `color`.
    QMap<int, QColor> barColors;
};

} // namespace QVBexorView
