// The overview bar; see ScrollBarView.h.

#include "chart/ScrollBarView.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"
#include "chart/PixelPainting.h"
#include "chart/ViewDrawTools.h"
#include "chart/WorkArea.h"

#include <QDebug>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <climits>
#include <cmath>
#include <exception>

namespace QVBexorView {

namespace {

// The arrow buttons take 20 pixels at each end; the track lies between.
constexpr int kButtonWidth = 20;
constexpr int kTrackMargin = 2 * kButtonWidth;

template<typename Step>
void guarded(const char *where, Step step)
{
    try {
        step();
    } catch (const VTools::Error &error) {
        qWarning() << "ScrollBarView:" << where << "failed:" << error.message().c_str();
    } catch (const std::exception &error) {
        qWarning() << "ScrollBarView:" << where << "failed:" << error.what();
    } catch (...) {
        qWarning() << "ScrollBarView:" << where << "failed";
    }
}

// Truncates towards zero as a cast does, but also for what a cast cannot
// hold: a bar no wider than its buttons has an infinite or negative x
// factor, and a cast of such a value to int is undefined.
int truncated(float value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483648.0f)
        return INT_MAX;
    if (value <= -2147483648.0f)
        return INT_MIN;
    return int(value);
}

void setOutline(QPainter *painter, const QColor &colour)
{
    painter->setPen(ChartPens::solid(colour));
}

} // namespace

ScrollBarView::ScrollBarView(CommonData *commonData, QWidget *parent)
    : View(commonData, parent)
{
    QPalette black = palette();
    black.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black));
    setPalette(black);
    setFixedHeight(45);
}

void ScrollBarView::setReader(QVBexorData::ReaderH reader)
{
    View::setReader(reader);
    const QVBexorData::ReaderH series = this->reader();
    if (series.isNull())
        return;
    const int count = series->numberOfQuotes();
    if (count == 0)
        return;
    m_fHighestHigh = series->calculateMax(0, count);
    m_fLowestLow = series->calculateMin(0, count);
    // The work area leaves the position alone while the lock is on, so the
    // new series opens at the newest bar dated on or before the locked
    // date; a series that starts later keeps the position (-1 is no bar).
    if (m_bDateLocked)
        setPosition(series->dateToPosition(m_lockedDateTime.date()));
}

float ScrollBarView::masterMax() const
{
    return m_fHighestHigh;
}

float ScrollBarView::masterMin() const
{
    return m_fLowestLow;
}

float ScrollBarView::calculateXFactor() const
{
    return float(reader()->numberOfQuotes()) / float(width() - kTrackMargin);
}

int ScrollBarView::windowLeft() const
{
    return truncated(float(commonData()->position()) / m_fXFactor + kButtonWidth);
}

int ScrollBarView::windowRight() const
{
    const int last = commonData()->position() + numberOfVisibleQuotes();
    return truncated(float(last) / m_fXFactor + kButtonWidth);
}

// The mouse rounds where the drawing truncates, so the two may differ by a
// pixel.
int ScrollBarView::hitLeft() const
{
    return truncated(float(commonData()->position()) / m_fXFactor + 0.5f) + kButtonWidth;
}

int ScrollBarView::hitRight() const
{
    const int last = commonData()->position() + numberOfVisibleQuotes();
    return truncated(float(last) / m_fXFactor + 0.5f) + kButtonWidth;
}

// Painting.

void ScrollBarView::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    guarded("painting", [&] {
        const QVBexorData::Reader &series = *reader();
        CommonData *common = commonData();
        const int W = width();
        const int H = height();
        if (series.numberOfQuotes() == 0) {
            painter.setBrush(QBrush(common->backgroundColor()));
            painter.drawRect(0, 0, W - 1, H - 1);
            drawScrollBar(&painter);
            return;
        }
        QLinearGradient gradient(0, 0, 0, H);
        gradient.setColorAt(0, Qt::black);
        gradient.setColorAt(1, QColor(100, 100, 100));
        painter.setBrush(QBrush(gradient));
        painter.setFont(common->font());
        m_fXFactor = calculateXFactor();
        drawBackdrop(&painter);
        drawRuller(&painter);
        drawScrollBar(&painter);
    });
}

// The backdrop is the bar's rectangle, filled with the painter's brush and
// outlined with its pen, and the profile over it. Its pixels, but for the
// last column and row, which the outline's antialiased edge shares with
// what lies beneath, depend only on the size, the pen, the brush, the
// profile's heights and the device row of the bar's top: they are kept in
// an image from the paint that made them and copied while none of these
// changes (on a scroll, a zoom, a move of the pointer). Drawn apart, with
// room around it, the backdrop gets the same pixels, since the painter
// moves by whole pixels only; but a gradient's colour in a row depends on
// the device row by rounding, so the fill is taken row by row from the
// brush painted down a one-pixel column at the device's own rows.
void ScrollBarView::drawBackdrop(QPainter *painter)
{
    const int W = width();
    const int H = height();
    const BackdropSource source{size(), int(painter->deviceTransform().dy()), profileRises(), painter->pen(),
                                painter->brush()};
    const int top = source.top;
    if (!PixelPainting::copiesExactly(painter) || W < 2 || H < 2 || top < 0) {
        painter->drawRect(0, 0, W - 1, H - 1);
        drawProfile(painter, source.rises);
        return;
    }
    constexpr int margin = 8;
    if (m_backdrop.isNull() || source != m_backdropSource) {
        QImage column(1, top + H, QImage::Format_ARGB32_Premultiplied);
        column.fill(Qt::transparent);
        QPainter columnPainter(&column);
        columnPainter.translate(0, top);
        columnPainter.fillRect(QRect(0, 0, 1, H), source.brush);
        columnPainter.end();

        m_backdrop = QImage(W + 2 * margin, H + 2 * margin, QImage::Format_ARGB32_Premultiplied);
        m_backdrop.fill(Qt::transparent);
        QPainter image(&m_backdrop);
        // The fill covers whole pixels up to the last column and row.
        for (int row = 0; row + 1 < H; ++row)
            image.fillRect(QRect(margin, margin + row, W - 1, 1), QColor::fromRgba(column.pixel(0, top + row)));
        image.setRenderHints(painter->renderHints());
        image.setPen(source.pen);
        image.setBrush(Qt::NoBrush);
        image.translate(margin, margin);
        image.drawRect(0, 0, W - 1, H - 1);
        drawProfile(&image, source.rises);
        image.end();
        m_backdropSource = source;
    }
    painter->drawImage(QPoint(0, 0), m_backdrop, QRect(margin, margin, W - 1, H - 1));
    painter->save();
    painter->setClipRegion(QRegion(W - 1, 0, 1, H) + QRegion(0, H - 1, W, 1), Qt::IntersectClip);
    painter->drawRect(0, 0, W - 1, H - 1);
    painter->restore();
}

QVector<int> ScrollBarView::profileRises() const
{
    const QVBexorData::Reader &series = *reader();
    const int W = width();
    const int H = height();
    const float max = masterMax();
    const float min = masterMin();
    const float range = max - min;
    // A flat series (all prices equal, or a single bar whose high is its
    // low) has no scale; it shows as a band of half the height.
    const bool flat = !(range > 0.0f) || !std::isfinite(range);
    const float scale = flat ? 0.0f : float(H) / range;
    const int baseline = H - 4;
    // One sampled bar per column: the profile is a sketch of the series,
    // not an aggregate of it.
    QVector<int> rises(qMax(0, W - kTrackMargin));
    for (int i = 0; i < rises.size(); ++i) {
        const int index = truncated(float(i) * m_fXFactor);
        const float close = series.quoteRef(index).close();
        rises[i] = flat ? baseline / 2 : truncated((close - min) * scale);
    }
    return rises;
}

void ScrollBarView::drawProfile(QPainter *painter, const QVector<int> &rises)
{
    const int baseline = height() - 4;
    painter->save();
    setOutline(painter, QColor(0, 191, 255));
    for (int i = 0; i < rises.size(); ++i)
        painter->drawLine(kButtonWidth + i, baseline, kButtonWidth + i, baseline - rises.at(i));
    painter->restore();
}

void ScrollBarView::drawRuller(QPainter *painter)
{
    const int H = height();
    const int L = windowLeft();
    const int R = windowRight();
    painter->save();

    painter->setPen(ChartPens::solid(QColor(0, 0, 64, 127)));
    QLinearGradient glass(0, 0, 0, H);
    glass.setColorAt(0, Qt::white);
    glass.setColorAt(0.5, Qt::blue);
    glass.setColorAt(1, Qt::white);
    painter->setBrush(QBrush(glass));
    painter->setOpacity(0.6);
    painter->drawRect(QRect(QPoint(L, 1), QPoint(R, H - 3)));

    // The lock handle: the left half of an ellipse centred on the window's
    // left edge.
    const float edge = float(commonData()->position()) / m_fXFactor + kButtonWidth;
    const int a = truncated(edge - 19);
    const int b = truncated(edge + 18);
    const QPointF centre(a + 5, (H - 2) / 2 - 8);
    QRadialGradient knob(centre, (b + 1 - a) / 2, centre);
    knob.setColorAt(0, Qt::white);
    knob.setColorAt(1, Qt::blue);
    painter->setBrush(QBrush(knob));
    painter->drawPie(QRect(a, (H - 2) / 2 - 13, b - a + 1, 27), 90 * 16, 180 * 16);

    if (m_bHovered) {
        painter->setOpacity(1.0);
        const int third = (R - L) / 3;
        for (int gx = L + third; gx < R - third; gx += 5) {
            setOutline(painter, Qt::black);
            painter->drawLine(gx, 16, gx, H - 18);
            setOutline(painter, Qt::white);
            painter->drawLine(gx + 1, 16, gx + 1, H - 18);
        }

        const int zoom = commonData()->zoom();
        const QColor gray(160, 160, 164);
        setOutline(painter, zoom < 2 ? gray : QColor(Qt::white));
        ViewDrawTools::drawCross(painter, QPoint(L + 5, 6), 4);
        setOutline(painter, zoom < 2 ? gray : QColor(Qt::black));
        ViewDrawTools::drawCross(painter, QPoint(L + 6, 7), 4);

        setOutline(painter, zoom > 99 ? gray : QColor(Qt::white));
        painter->drawLine(L + 2, H - 8, L + 9, H - 8);
        setOutline(painter, zoom > 99 ? gray : QColor(Qt::black));
        painter->drawLine(L + 3, H - 7, L + 10, H - 7);

        ViewDrawTools::drawLock(painter, QPoint(L - 14, H / 2), m_bDateLocked);
    }
    painter->restore();
}

void ScrollBarView::drawScrollBar(QPainter *painter)
{
    const int W = width();
    const int H = height();
    painter->save();
    setOutline(painter, Qt::white);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(0.5, 0.5, W - 1.5, H - 1.5));
    painter->drawRect(QRectF(W - 20, 0, 18.5, H - 1.5));
    drawRightArrow(painter, Qt::white);
    painter->drawRect(QRectF(0, 0, 18.5, H - 1.5));
    drawLeftArrow(painter, Qt::white);
    painter->restore();
}

void ScrollBarView::drawLeftArrow(QPainter *painter, const QColor &colour)
{
    const int H = height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(QBrush(colour));
    const QPolygonF arrow({QPointF(15, 15), QPointF(15, H - 15), QPointF(5, H / 2)});
    painter->drawPolygon(arrow, Qt::OddEvenFill);
    painter->restore();
}

void ScrollBarView::drawRightArrow(QPainter *painter, const QColor &colour)
{
    const int W = width();
    const int H = height();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(QBrush(colour));
    const QPolygonF arrow({QPointF(W - 15, 15), QPointF(W - 15, H - 15), QPointF(W - 5, H / 2)});
    painter->drawPolygon(arrow, Qt::OddEvenFill);
    painter->restore();
}

void ScrollBarView::drawLeftButton(QPainter *painter)
{
    drawButton(painter, 0);
    drawLeftArrow(painter, Qt::white);
}

void ScrollBarView::drawRightButton(QPainter *painter)
{
    drawButton(painter, width() - 20);
    drawRightArrow(painter, Qt::white);
}

void ScrollBarView::drawButton(QPainter *painter, int x)
{
    painter->save();
    setOutline(painter, Qt::white);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(x, 0, 18.5, height() - 1.5));
    painter->restore();
}

// Mouse.

void ScrollBarView::toggleDateLock()
{
    m_bDateLocked = !m_bDateLocked;
    if (m_bDateLocked) {
        // The work area may leave the window past the newest bar (when only
        // a few bars fit); the lock then holds the newest bar's date.
        const QVBexorData::ReaderH series = reader();
        const int count = series.isNull() ? 0 : series->numberOfQuotes();
        m_lockedDateTime = count > 0 ? series->quoteRef(qBound(0, commonData()->position(), count - 1)).datetime()
                                     : QDateTime();
    }
    commonData()->setDateLocked(m_bDateLocked);
}

void ScrollBarView::mousePressEvent(QMouseEvent *event)
{
    guarded("mouse press", [&] {
        if (!(event->buttons() & Qt::LeftButton))
            return;
        CommonData *common = commonData();
        const int x = event->x();
        const int y = event->y();
        const int W = width();
        const int H = height();
        const int left = hitLeft();
        const auto within = [&](int x0, int x1, int y0, int y1) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
        const int zoom = common->zoom();
        if (within(left, left + 10, 0, 10)) {
            if (zoom >= 2) {
                common->setZoom(zoom / 2);
                if (WorkArea *workArea = common->viewsContainer())
                    workArea->repaintViews();
            }
        } else if (within(left, left + 10, H - 12, H)) {
            if (zoom <= 99) {
                common->setZoom(zoom * 2);
                if (WorkArea *workArea = common->viewsContainer())
                    workArea->repaintViews();
            }
        } else if (within(left - 19, left, H / 2 - 12, H / 2 + 12)) {
            toggleDateLock();
        }
        // Every drag scrolls from where it began, in the window or not: an
        // anchor left from an earlier drag (or none yet) would make the
        // window leap by the distance to it.
        m_dragAnchor = event->pos();

        if (W <= kTrackMargin)
            return; // no track, nothing to scroll along
        const int position = common->position();
        if (x <= 19)
            setPosition(truncated(float(position) - m_fXFactor));
        if (x > W - 20)
            setPosition(truncated(float(position) + m_fXFactor));
    });
    View::mousePressEvent(event);
}

void ScrollBarView::mouseMoveEvent(QMouseEvent *event)
{
    m_bHovered = true;
    guarded("mouse move", [&] {
        if (event->buttons() & Qt::LeftButton) {
            const int shift = truncated(float(m_dragAnchor.x() - event->x()) * m_fXFactor);
            m_dragAnchor.setX(event->x());
            // setPosition drops a bar outside the series; only a target past
            // what an int holds (an x factor from a paint at no track width)
            // must not reach it.
            const qint64 target = qint64(commonData()->position()) - shift;
            if (width() > kTrackMargin && target >= INT_MIN && target <= INT_MAX)
                setPosition(int(target));
        } else {
            repaint();
        }
    });
    View::mouseMoveEvent(event);
}

void ScrollBarView::leaveEvent(QEvent *event)
{
    m_bHovered = false;
    repaint();
    View::leaveEvent(event);
}

void ScrollBarView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
}

void ScrollBarView::keyPressEvent(QKeyEvent *event)
{
    QWidget::keyPressEvent(event);
}

} // namespace QVBexorView
