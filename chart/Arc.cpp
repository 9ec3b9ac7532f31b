// The drawing object "Arc"; see Arc.h.

#include "chart/Arc.h"

#include <QPainter>

namespace QVBexorView {

Arc::Arc(View *view)
    : DrawObject(view)
{
    setObjectName(QStringLiteral("Arc"));
}

void Arc::draw(QPainter *painter)
{
    QPoint p1, p2;
    if (!pixelPoints(&p1, &p2))
        return;
    if (preview())
        drawGuide(painter, p1, p2);
    // The +1 counts both end pixels, so anchors on the same row still give a one-pixel-high
    // ellipse.
    const int h = p2.y() - p1.y() + 1;
    const int w = p2.x() - p1.x() + 1;
    const QRectF bounds = QRectF(p1.x(), p1.y() - h, w, 2.0 * h).normalized();
    // Angles are in sixteenths of a degree; a positive span sweeps counter-clockwise from three
    // o'clock through the top.
    const int span = y1() > y2() ? -180 * 16 : 180 * 16;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shapePen());
    painter->drawArc(bounds, 0, span);
    painter->restore();
}

} // namespace QVBexorView
