// QVBexorView::ScrollBarView: the 45-pixel overview bar at the foot of a
// chart work area.
//
// Between an arrow button at each end it draws the closes of the whole
// series as a profile, one sampled bar per pixel column, and over it a
// translucent window over the bars the views show. Dragging scrolls the
// chart at xFactor() bars per pixel, from wherever in the bar the drag began;
// the arrows scroll by the same amount. Two marks on the window halve (top)
// or double (bottom) the shared zoom, between 1 and 128; a handle on the
// window's left edge switches the date lock, which remembers the date of
// the first visible bar (the newest bar when the window lies past the
// series) and, while on, opens the next series handed to the bar at that
// date. The lock is also written to the shared state for the work area.
//
// Scrolling and zooming go through the work area (CommonData), which
// repaints every view. The x factor is worked out at each paint of a
// non-empty series and used by the mouse until the next one. Painting
// without a reader draws nothing and is reported, since an exception must
// not leave an event handler.
#pragma once

#include "chart/View.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPen>
#include <QVector>
#include <QDateTime>
#include <QPoint>

namespace QVBexorView {

class ScrollBarView : public View
{
    Q_OBJECT

public:
    ScrollBarView(CommonData *commonData, QWidget *parent = nullptr);

    void setReader(QVBexorData::ReaderH reader) override;
    float masterMax() const override;
    float masterMin() const override;

    // Bars per track pixel for the current series and width.
    float calculateXFactor() const;
    // The x factor of the last paint of a non-empty series.
    float xFactor() const { return m_fXFactor; }

    bool isDateLocked() const { return m_bDateLocked; }
    QDateTime lockedDateTime() const { return m_lockedDateTime; }
    bool isHovered() const { return m_bHovered; }

    // The window's edges as drawn (truncated) and as hit by the mouse
    // (rounded), in pixel columns, for the stored x factor.
    int windowLeft() const;
    int windowRight() const;
    int hitLeft() const;
    int hitRight() const;

    void drawScrollBar(QPainter *painter);
    void drawRuller(QPainter *painter);
    void drawLeftArrow(QPainter *painter, const QColor &colour);
    void drawRightArrow(QPainter *painter, const QColor &colour);
    void drawLeftButton(QPainter *painter);
    void drawRightButton(QPainter *painter);
    void drawButton(QPainter *painter, int x);

signals:
    void valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void drawBackdrop(QPainter *painter);
    // The height of the profile in each column of the track.
    QVector<int> profileRises() const;
    void drawProfile(QPainter *painter, const QVector<int> &rises);
    void toggleDateLock();

    bool m_bHovered = false;
    QPoint m_dragAnchor = QPoint(-1, -1);
    float m_fXFactor = 1.0f;
    float m_fHighestHigh = 0.0f;
    float m_fLowestLow = 0.0f;
    bool m_bDateLocked = false;
    QDateTime m_lockedDateTime;
    // What the backdrop's pixels depend on (see drawBackdrop).
    struct BackdropSource
    {
        QSize size;
        int top = 0; // the device row of the bar's top
        QVector<int> rises;
        QPen pen;
        QBrush brush;

        bool operator==(const BackdropSource &other) const
        {
            return size == other.size && top == other.top && rises == other.rises && pen == other.pen &&
                   brush == other.brush;
        }
        bool operator!=(const BackdropSource &other) const { return !(*this == other); }
    };
    // The backdrop of the last paint, with what it was drawn from.
    QImage m_backdrop;
    BackdropSource m_backdropSource;
};

} // namespace QVBexorView
