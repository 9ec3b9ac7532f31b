// The drawing object base; see DrawObject.h.

#include "chart/DrawObject.h"

#include "chart/ChartPens.h"
#include "chart/View.h"

#include <QPainter>

#include <cmath>

namespace QVBexorView {

DrawObject::DrawObject(View *view)
    : m_pView(view)
{
}

View *DrawObject::view() const
{
    // Null once the view has been destroyed, since QPointer tracks the deletion.
    return m_pView.data();
}

void DrawObject::setX1Y1(const QDateTime &x, const float &y)
{
    m_x1 = x;
    m_fY1 = y;
}

void DrawObject::setX2Y2(const QDateTime &x, const float &y)
{
    m_x2 = x;
    m_fY2 = y;
}

void DrawObject::setX3Y3(const QDateTime &x, const float &y)
{
    m_x3 = x;
    m_fY3 = y;
}

bool DrawObject::pixelPoints(QPoint *p1, QPoint *p2, QPoint *p3) const
{
    View *view = m_pView.data();
    if (!view)
        return false;
    int y1 = 0, y2 = 0, y3 = 0;
    // Both first anchors must map. On failure the output points are left unwritten.
    if (!view->mapValue(m_fY1, &y1) || !view->mapValue(m_fY2, &y2))
        return false;
    // The third anchor is mapped only when the caller asks for it.
    if (p3 && !view->mapValue(m_fY3, &y3))
        return false;
    *p1 = QPoint(view->getX(m_x1), y1);
    *p2 = QPoint(view->getX(m_x2), y2);
    if (p3)
        *p3 = QPoint(view->getX(m_x3), y3);
    return true;
}

QPen DrawObject::shapePen() const
{
    return ChartPens::solid(m_color);
}

QPen DrawObject::guidePen() const
{
    return ChartPens::styled(m_color, 1.0, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
}

void DrawObject::drawGuide(QPainter *painter, const QPoint &p1, const QPoint &p2) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(guidePen());
    painter->drawLine(p1, p2);
    painter->restore();
}

void DrawObject::drawInBox(QPainter *painter, void (*shape)(QPainter *, const QRect &)) const
{
    QPoint p1, p2;
    if (!pixelPoints(&p1, &p2))
        return;
    if (preview())
        drawGuide(painter, p1, p2);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shapePen());
    // normalized() gives a positive width and height whichever way the box was dragged.
    shape(painter, QRect(p1, p2).normalized());
    painter->restore();
}

QPoint DrawObject::rayEnd(const QPoint &from, const QPoint &through, int height)
{
    // The direction is one pixel longer on each axis than the difference of
    // the anchors, so even a ray between anchors on one row falls.
    const int w = through.x() - from.x() + 1;
    // In the downward branch h is at least 1, so the divisor is never 0.
    const int h = through.y() - from.y() + 1;
    int numerator = 0;
    int divisor = 0;
    if (from.y() <= through.y()) {
        numerator = height - from.y();
        divisor = std::abs(h);
    } else {
        // An upward ray starting on row 0 uses 1 so k is not 0. In this branch h is 0 or below,
        // and 0 is replaced by 1 to avoid dividing by zero.
        numerator = from.y() == 0 ? 1 : from.y();
        divisor = h == 0 ? 1 : std::abs(h);
    }
    // Scales the direction until it covers the rows to the target edge. From (10,20) through
    // (30,40) with height 100: w = h = 21, k = 80/21, end = (10+80-1, 20+80-1) = (89, 99), the
    // bottom row.
    const float k = float(numerator) / float(divisor);
    // The end may lie far outside the view; it is held where an int and the
    // painter still take it.
    auto clamp = [](float value) { return qBound(-1.0e7f, value, 1.0e7f); };
    return QPoint(from.x() + int(clamp(float(w) * k)) - 1, from.y() + int(clamp(float(h) * k)) - 1);
}

void DrawObject::drawRay(QPainter *painter, const QPoint &from, const QPoint &through)
{
    // With the view gone the height is 0, and a downward ray then ends near its start row.
    const int height = m_pView ? m_pView->height() : 0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(shapePen());
    painter->drawLine(from, rayEnd(from, through, height));
    painter->restore();
}

} // namespace QVBexorView
