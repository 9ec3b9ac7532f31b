// The drawing object "Line"; see Line.h.

#include "chart/Line.h"

#include <QPainter>

namespace QVBexorView {

// Draws the segment between the object's two anchors as one antialiased line in the shape's pen,
// with the painter's state saved and restored around it.
Line::Line(View *view)
    : DrawObject(view)
{
    setObjectName(QStringLiteral("Line"));
}

void Line::draw(QPainter *painter)
{
    QPoint p1, p2;
    // Nothing is drawn when the anchors give no pixel points.
    if (!pixelPoints(&p1, &p2))
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shapePen());
    painter->drawLine(p1, p2);
    painter->restore();
}

} // namespace QVBexorView
