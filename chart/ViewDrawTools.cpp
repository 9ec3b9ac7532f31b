// Shared painting operations; see ViewDrawTools.h.

#include "chart/ViewDrawTools.h"

#include "chart/ChartPens.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace QVBexorView {

// Draws a plus sign centred on `at` with the painter's current pen, each arm `size` pixels long:
// size 3 at (10, 10) spans columns 7 to 13 and rows 7 to 13.
void ViewDrawTools::drawCross(QPainter *painter, const QPoint &at, int size)
{
    painter->drawLine(at.x() - size, at.y(), at.x() + size, at.y());
    painter->drawLine(at.x(), at.y() - size, at.x(), at.y() + size);
}

// Pads the text by 10 pixels on every side and puts the box's corner 10 pixels up and left of
// `at`. Example: at (100, 50), width 60, 2 lines of 14 in a 120×200 area: 100 + 60 + 10 = 170
// exceeds 120, so left = 120 − 80 = 40, and the box is (40, 40, 80, 38). The qMax calls keep the
// corner at 0 or more, so a box wider or taller than the area runs past its right or bottom edge.
QRect ViewDrawTools::labelBox(const QPoint &at, int width, int lines, int lineHeight, const QSize &area)
{
    const int boxWidth = width + 20;
    const int boxHeight = lines * lineHeight + 10;
    int left = at.x() - 10;
    if (at.x() + width + 10 > area.width())
        left = area.width() - boxWidth;
    int top = at.y() - 10;
    if (at.y() + lines * lineHeight > area.height())
        top = area.height() - boxHeight;
    return QRect(qMax(left, 0), qMax(top, 0), boxWidth, boxHeight);
}

void ViewDrawTools::drawLabel(QPainter *painter, const QPoint &at, const QString &text, const QFont &font,
                              const QSize &area)
{
    painter->setFont(font);
    const QFontMetrics metrics = painter->fontMetrics();
    const int lineHeight = metrics.height();
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString &line : lines)
        width = qMax(width, metrics.horizontalAdvance(line));

    // QPainter's drawRect spans one pixel more than the rectangle's size;
    // the box covers exactly the columns and rows of labelBox.
    const QRect box = labelBox(at, width, lines.size(), lineHeight, area);
    // Both colours have alpha 127, so the chart stays half visible through the box and its border.
    painter->setPen(ChartPens::solid(QColor(127, 127, 255, 127)));
    painter->setBrush(QBrush(QColor(0, 0, 64, 127)));
    painter->drawRect(box.adjusted(0, 0, -1, -1));

    painter->setPen(ChartPens::solid(Qt::yellow));
    for (int i = 0; i < lines.size(); ++i)
        painter->drawText(QPoint(box.left() + 10, box.top() + 15 + i * (lineHeight + 1)), lines.at(i));
}

// Each shape is painted twice, in white and then in black one pixel right and down, so the white
// shows as an edge. Arc angles are in sixteenths of a degree: the locked shackle is the upper half
// arc, and the open one starts at 270° and sweeps 230°.
void ViewDrawTools::drawLock(QPainter *painter, const QPoint &at, bool locked)
{
    const int x = at.x();
    const int y = at.y();
    const QPen white = ChartPens::solid(Qt::white);
    const QPen black = ChartPens::solid(Qt::black);
    if (locked) {
        painter->setPen(white);
        painter->drawArc(QRect(x + 2, y - 4, 5, 6), 0, 180 * 16);
        painter->setPen(black);
        painter->drawArc(QRect(x + 3, y - 3, 5, 6), 0, 180 * 16);
    } else {
        painter->setPen(white);
        painter->drawArc(QRect(x + 4, y - 5, 6, 6), 270 * 16, 230 * 16);
        painter->setPen(black);
        painter->drawArc(QRect(x + 5, y - 4, 6, 6), 270 * 16, 230 * 16);
    }
    painter->setPen(white);
    painter->setBrush(Qt::white);
    // A QRect built from two corner points includes both, so this one is 5 wide; after the shrink,
    // the pen's extra pixel makes the square cover exactly columns x+2..x+6 and rows y..y+4.
    painter->drawRect(QRect(QPoint(x + 2, y), QPoint(x + 6, y + 4)).adjusted(0, 0, -1, -1));
    painter->setPen(black);
    painter->setBrush(Qt::black);
    painter->drawRect(QRect(QPoint(x + 3, y + 1), QPoint(x + 7, y + 5)).adjusted(0, 0, -1, -1));
}

} // namespace QVBexorView
