// The drawing object "Ellipse"; see Ellipse.h.

#include "chart/Ellipse.h"

#include <QPainter>

namespace QVBexorView {

Ellipse::Ellipse(View *view)
    : DrawObject(view)
{
    setObjectName(QStringLiteral("Ellipse"));
}

void Ellipse::draw(QPainter *painter)
{
    drawInBox(painter, [](QPainter *p, const QRect &box) { p->drawEllipse(box); });
}

} // namespace QVBexorView
