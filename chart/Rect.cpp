// The drawing object "Rectangle"; see Rect.h.

#include "chart/Rect.h"

#include <QPainter>

namespace QVBexorView {

Rect::Rect(View *view)
    : DrawObject(view)
{
    setObjectName(QStringLiteral("Rectangle"));
}

void Rect::draw(QPainter *painter)
{
    drawInBox(painter, [](QPainter *p, const QRect &box) { p->drawRect(box); });
}

} // namespace QVBexorView
