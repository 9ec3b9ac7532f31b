// The drawing object "Triangle"; see Triangle.h.

#include "chart/Triangle.h"

#include <QPainter>

namespace QVBexorView {

Triangle::Triangle(View *view)
    : DrawObject(view)
{
    setObjectName(QStringLiteral("Triangle"));
}

void Triangle::draw(QPainter *painter)
{
    QPoint p1, p2, p3;
    // When pixelPoints reports false, nothing is drawn.
    if (!pixelPoints(&p1, &p2, &p3))
        return;
    // The painter state is saved and restored because View::drawDrawObjects draws every object
    // with one painter, and this pen and antialiasing must not carry over to the next object.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shapePen());
    painter->drawLine(p1, p2);
    painter->drawLine(p1, p3);
    painter->drawLine(p2, p3);
    painter->restore();
}

} // namespace QVBexorView
