// Fractal marks; see Fractals.h.

#include "indicators/Fractals.h"

#include "indicators/BuiltinIndicator.h"

#include <QPainter>

namespace QVBexorView {

Fractals::Fractals(QObject *parent)
    : IndicatorLayer(parent)
{
    // Never filled: its colour is the pen of the marks.
    buffer(QStringLiteral("Fractals")).color = Qt::yellow;
}

void Fractals::init()
{
    setLabel(QStringLiteral("Fractals"));
    setMax(100.0f);
    setMin(0.0f);
}

void Fractals::start() {}

void Fractals::deinit() {}

void Fractals::draw(QPainter *painter)
{
    if (!isMaster()) {
        setMax(masterMax());
        setMin(masterMin());
    }
    painter->save();
    painter->setPen(buffer(QStringLiteral("Fractals")).color);
    const int visible = numberOfVisibleQuotes();
    const int first = firstVisiblePosition();
    const int n = numberOfQuotes();
    // A mark needs two bars on either side; the bars beyond the newest one
    // that the view shows are never read.
    for (int k = 0; k < visible; ++k) {
        const int c = first + k;
        if (c < 2)
            continue;
        if (c + 2 >= n)
            break;
        const float h = high(c);
        if (h > high(c - 2) && h > high(c - 1) && h > high(c + 1) && h > high(c + 2))
            drawUpArrow(painter, k);
    }
    for (int k = 0; k < visible; ++k) {
        const int c = first + k;
        if (c < 2)
            continue;
        if (c + 2 >= n)
            break;
        const float l = low(c);
        if (l < low(c - 2) && l < low(c - 1) && l < low(c + 1) && l < low(c + 2))
            drawDownArrow(painter, k);
    }
    painter->restore();
}

void Fractals::drawUpArrow(QPainter *painter, int offset)
{
    // A flat scale places nothing: no mark rather than a made-up row.
    int y = 0;
    if (!scale(height()).row(high(firstVisiblePosition() + offset), &y))
        return;
    const int x = zoom() * offset;
    // Kept inside the pane: a mark at the top edge is drawn 11 pixels lower.
    const int b = y + (y < 11 ? 11 : 0);
    painter->drawLine(x, b - 7, x + 7, b);
    painter->drawLine(x, b - 7, x - 7, b);
    painter->drawLine(x, b - 11, x + 7, b);
    painter->drawLine(x, b - 11, x - 7, b);
}

void Fractals::drawDownArrow(QPainter *painter, int offset)
{
    int y = 0;
    if (!scale(height()).row(low(firstVisiblePosition() + offset), &y))
        return;
    const int x = zoom() * offset;
    const int b = y - (y + 11 > height() ? 11 : 0);
    painter->drawLine(x, b + 7, x + 7, b);
    painter->drawLine(x, b + 7, x - 7, b);
    painter->drawLine(x, b + 11, x + 7, b);
    painter->drawLine(x, b + 11, x - 7, b);
}

} // namespace QVBexorView
