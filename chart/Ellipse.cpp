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
    QPoint p1, p2;
    if (!pixelPoints(&p1, &p2))
        return;
    if (preview())
        drawGuide(painter, p1, p2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shapePen());
    painter->drawEllipse(QRect(p1, p2).normalized());
    painter->restore();
}

} // namespace QVBexorView
