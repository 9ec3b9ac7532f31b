// The drawing object "Ray"; see Ray.h.

#include "chart/Ray.h"

#include "chart/ChartPens.h"

#include <QPainter>

namespace QVBexorView {

Ray::Ray(View *view)
    : DrawObject(view)
{
    setObjectName(QStringLiteral("Ray"));
}

void Ray::draw(QPainter *painter)
{
    QPoint p1, p2;
    // When pixelPoints yields no pair of points, nothing is drawn.
    if (!pixelPoints(&p1, &p2))
        return;
    if (preview()) {
        // The six-pixel pen is set between save and restore, so drawRay gets the painter's own pen
        // back.
        painter->save();
        painter->setPen(ChartPens::styled(color(), 6.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter->drawPoint(p1);
        painter->drawPoint(p2);
        painter->restore();
    }
    drawRay(painter, p1, p2);
}

} // namespace QVBexorView
