// Williams %R; see WilliamsPR.h.

#include "indicators/WilliamsPR.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

WilliamsPR::WilliamsPR(QObject *parent)
    : IndicatorLayer(parent)
{
    parameters().insert(QStringLiteral("Period"), 14.0f);
    parameters().insert(QStringLiteral("LevelUp"), -20.0f);
    parameters().insert(QStringLiteral("LevelDown"), -80.0f);
    buffer(QStringLiteral("WilliamsPR")).color = Qt::red;
}

void WilliamsPR::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Williams %R(%1,%2,%3)"),
                                   {"Period", "LevelDown", "LevelUp"}));
    setMax(0.0f);
    setMin(-100.0f);
}

float WilliamsPR::findMaxHigh(int index, int period) const
{
    float highest = high(index - period);
    for (int i = index - period + 1; i < index; ++i) {
        if (high(i) > highest)
            highest = high(i);
    }
    return highest;
}

float WilliamsPR::findMinLow(int index, int period) const
{
    float lowest = low(index - period);
    for (int i = index - period + 1; i < index; ++i) {
        if (low(i) < lowest)
            lowest = low(i);
    }
    return lowest;
}

void WilliamsPR::start()
{
    const int period = BuiltinIndicator::period(*this, "Period");
    const int n = numberOfQuotes();
    QVector<float> result;
    if (period < 0) {
        result.fill(0.0f, n);
    } else {
        result.fill(0.0f, period);
        for (int i = period; i < n; ++i) {
            // Unlike the textbook %R, the range is that of the Period bars
            // before bar i; a close outside it is held at 0 or -100.
            const float highest = findMaxHigh(i, period);
            const float lowest = findMinLow(i, period);
            const float c = close(i);
            float r = -50.0f; // a flat range with the close on it: neither top nor bottom
            if (!(highest == lowest && c == highest))
                r = (highest - c) / (highest - lowest) * -100.0f;
            r = qMin(0.0f, qMax(-100.0f, r));
            result.append(r);
        }
    }
    buffer(QStringLiteral("WilliamsPR")).data = result;
}

void WilliamsPR::deinit() {}

void WilliamsPR::draw(QPainter *painter)
{
    // The fixed scale of init(), master or not.
    BuiltinIndicator::drawLevelsMarginsFirst(*this, painter, {"LevelUp", "LevelDown"});
}

} // namespace QVBexorView
