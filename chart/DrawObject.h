// QVBexorView::DrawObject: a mark the user draws with the mouse on a view
// (line, arc, ellipse, rectangle, triangle or ray), and Type, the drawing
// tool the work area's shared state holds.
//
// An object keeps its corners as pairs of a date-time (a bar's, or right of
// the newest bar the date its column stands for) and a value, never as
// pixels, and maps them through its view (View::getX, View::mapValue) on
// every paint, so it stays on its bars and levels while the chart scrolls,
// zooms or rescales, also while the view's value range is flat (its value
// on the middle row). Objects have no Qt parent: the view
// that holds them owns them, deletes them when it is destroyed or given a new
// series, and they exist only in memory.
#pragma once

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QPen>
#include <QPoint>
#include <QPointer>

class QPainter;

namespace QVBexorView {

class View;

class DrawObject : public QObject
{
    Q_OBJECT

public:
    enum Type : int {
        None = 0,
        LineMode = 1,
        ArcMode = 2,
        EllipseMode = 3,
        RectMode = 4,
        TriangleMode = 5,
        RayMode = 6
    };
    Q_ENUM(Type)

    explicit DrawObject(View *view);

    void setColor(const QColor &colour) { m_color = colour; }
    QColor color() const { return m_color; }
    void setPreview(bool on) { m_bPreview = on; }
    bool preview() const { return m_bPreview; }

    void setX1Y1(const QDateTime &x, const float &y);
    void setX2Y2(const QDateTime &x, const float &y);
    void setX3Y3(const QDateTime &x, const float &y);
    QDateTime x1() const { return m_x1; }
    QDateTime x2() const { return m_x2; }
    QDateTime x3() const { return m_x3; }
    float y1() const { return m_fY1; }
    float y2() const { return m_fY2; }
    float y3() const { return m_fY3; }

    View *view() const;

    virtual void draw(QPainter *painter) = 0;

    // The ray from `from` through `through` to the top or bottom edge of the
    // view; the painter clips what lies outside.
    void drawRay(QPainter *painter, const QPoint &from, const QPoint &through);
    // Its end point in a view `height` pixels high.
    static QPoint rayEnd(const QPoint &from, const QPoint &through, int height);

protected:
    // The pixel points of anchors 1 and 2 (and 3 when `third` is given);
    // false when the view has none to give.
    bool pixelPoints(QPoint *p1, QPoint *p2, QPoint *p3 = nullptr) const;
    // Solid, one cosmetic pixel, in the object's colour.
    QPen shapePen() const;
    // Dashed, one pixel: the guide line of arc, ellipse and rectangle previews.
    QPen guidePen() const;
    void drawGuide(QPainter *painter, const QPoint &p1, const QPoint &p2) const;
    // The shape in the box between anchors 1 and 2, whichever way it was
    // dragged, with the guide while it is placed: the ellipse and rectangle.
    void drawInBox(QPainter *painter, void (*shape)(QPainter *, const QRect &)) const;

private:
    QPointer<View> m_pView;
    QColor m_color = QColor(0, 0, 0, 255);
    bool m_bPreview = false;
    QDateTime m_x1;
    float m_fY1 = -1.0f;
    QDateTime m_x2;
    float m_fY2 = -1.0f;
    QDateTime m_x3;
    float m_fY3 = -1.0f;
};

} // namespace QVBexorView
