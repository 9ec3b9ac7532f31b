// QVBexorView::ViewDrawTools: small painting operations that several views
// and layers share: a cross marker, a translucent label box that stays
// inside its area, and the padlock of the date lock.
//
// Static operations only. Each paints with the painter it is given, in that
// painter's coordinates, and leaves the painter as it set it (no save and
// restore): drawLabel leaves the font, a yellow pen and the dark translucent
// brush; drawLock leaves a black pen and brush.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QFont;
class QPainter;

namespace QVBexorView {

class ViewDrawTools
{
public:
    ViewDrawTools() = delete;

    static void drawCross(QPainter *painter, const QPoint &at, int size);
    // `text` holds lines separated by "\n"; the box sits 10 pixels up and
    // left of `at` and is pushed back inside `area` at the right and bottom,
    // never past the left or top border.
    static void drawLabel(QPainter *painter, const QPoint &at, const QString &text, const QFont &font,
                          const QSize &area);
    static void drawLock(QPainter *painter, const QPoint &at, bool locked);

    // The box drawLabel draws for a text of `lines` lines, `width` pixels
    // wide, with a line height of `lineHeight`.
    static QRect labelBox(const QPoint &at, int width, int lines, int lineHeight, const QSize &area);
};

} // namespace QVBexorView
