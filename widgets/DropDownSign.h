// The small white triangle pointing down in the bottom-right corner of the
// swatch and picture widgets that drop down a popup. Leaves the painter
// translated and with a white brush.
#pragma once

#include <QPainter>

namespace QVWidgets {

inline void drawDropDownSign(QPainter &painter, const QSize &size)
{
    painter.setBrush(QBrush(Qt::white));
    painter.translate(size.width() - 10, size.height() - 8);
    const QPoint triangle[3] = {QPoint(0, 0), QPoint(8, 0), QPoint(4, 4)};
    painter.drawPolygon(triangle, 3, Qt::OddEvenFill);
}

} // namespace QVWidgets
