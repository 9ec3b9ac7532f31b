// Williams' bull and bear bars; see WilliamsBars.h.

#include "indicators/WilliamsBars.h"

#include "indicators/BuiltinIndicator.h"

#include <QPainter>

namespace QVBexorView {

WilliamsBars::WilliamsBars(QObject *parent)
    : IndicatorLayer(parent)
{
    // The window length, 3 by default; below 2, draw() marks nothing.
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Bars Number"), 3);
}

void WilliamsBars::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("WilliamsBars(%1)"), {"Bars Number"}));
    setMax(100.0f);
    setMin(0.0f);
}

void WilliamsBars::start() {}

void WilliamsBars::deinit() {}

void WilliamsBars::draw(QPainter *painter)
{
    // A layer drawn over another takes that layer's scale instead of the fixed 0 to 100 of init().
    if (!isMaster()) {
        setMax(masterMax());
        setMin(masterMin());
    }
    painter->save();
    const int bars = BuiltinIndicator::period(*this, "Bars Number");
    const int visible = numberOfVisibleQuotes();
    const int first = firstVisiblePosition();
    const int n = numberOfQuotes();
    const QSize size(width(), height());
    // The first Bars Number visible bars are never marked; a single bar
    // makes no comparison.
    for (int k = bars; bars >= 2 && k < visible; ++k) {
        const int c = first + k;
        // Visible positions past the last quote hold no bar.
        if (c >= n)
            break;
        const float h = high(c);
        const float l = low(c);
        const float cl = close(c);
        bool highest = true;
        bool lowest = true;
        // Bar c is compared with the Bars Number - 1 bars before it. Each scan stops at the first
        // older bar that beats it, and a tie still counts as highest or lowest.
        for (int j = bars - 1; j >= 1 && highest; --j)
            highest = high(c - j) <= h;
        for (int j = bars - 1; j >= 1 && lowest; --j)
            lowest = l <= low(c - j);
        // The close is tested against the bar's midpoint. With high 10 and low 6, a close of 7
        // gives a bear box when the bar is highest, and 9 gives a bull box when it is lowest.
        // Exactly 8 gives neither.
        if (highest && (h - l) * 0.5f > cl - l)
            drawBox(painter, size, k, 1, CandlePattern::Strong, QStringLiteral("BearsBar"));
        if (lowest && cl - l > (h - l) * 0.5f)
            drawBox(painter, size, k, 1, CandlePattern::Low, QStringLiteral("BullsBar"));
    }
    painter->restore();
}

} // namespace QVBexorView
