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
    QPoint p1, p2;
    if (!pixelPoints(&p1, &p2))
        return;
    if (preview())
        drawGuide(painter, p1, p2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shapePen());
    painter->drawRect(QRect(p1, p2).normalized());
    painter->restore();
}

} // namespace QVBexorView
