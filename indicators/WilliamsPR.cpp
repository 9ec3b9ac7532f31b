// Williams %R; see WilliamsPR.h.

#include "indicators/WilliamsPR.h"

#include "indicators/BuiltinIndicator.h"

#include <cmath>
#include <limits>
#include <vector>

namespace QVBexorView {

namespace {

// For every i from `period` (at least 1) to the end of `v`, the value that
// the loop of findMaxHigh() (`beats` is >) or findMinLow() (`beats` is <)
// finds over v[i - period] ... v[i - 1]: it starts at the oldest value and
// takes each later one that beats the value it holds. So an oldest value
// of NaN stays, a later NaN is passed over, and of equal values the oldest
// stands. The candidates wait in a queue, oldest first, each beaten by
// none after it: every value enters and leaves once, where the loop read
// the whole window for every bar.
template<typename Beats>
std::vector<float> windowExtremes(const QVector<float> &v, int period, Beats beats)
{
    const int n = v.size();
    std::vector<float> out(size_t(qMax(n, 0)), 0.0f);
    std::vector<int> queue(size_t(qMax(n, 0)));
    int head = 0;
    int tail = 0;
    for (int i = period; i < n; ++i) {
        // Bar i - 1 joins the window, and bar i - period - 1 leaves it.
        for (int j = i == period ? 0 : i - 1; j < i; ++j) {
            if (std::isnan(v[j]))
                continue;
            while (tail > head && beats(v[j], v[queue[size_t(tail - 1)]]))
                --tail;
            queue[size_t(tail++)] = j;
        }
        while (head < tail && queue[size_t(head)] < i - period)
            ++head;
        out[size_t(i)] = std::isnan(v[i - period]) ? std::numeric_limits<float>::quiet_NaN()
                                                     : v[queue[size_t(head)]];
    }
    return out;
}

} // namespace

WilliamsPR::WilliamsPR(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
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
        // Period 0 reads the bar itself.
        std::vector<float> highs;
        std::vector<float> lows;
        if (period > 0) {
            highs = windowExtremes(high(), period, [](float a, float b) { return a > b; });
            lows = windowExtremes(low(), period, [](float a, float b) { return a < b; });
        }
        for (int i = period; i < n; ++i) {
            // Unlike the textbook %R, the range is that of the Period bars
            // before bar i; a close outside it is held at 0 or -100.
            const float highest = period > 0 ? highs[size_t(i)] : findMaxHigh(i, period);
            const float lowest = period > 0 ? lows[size_t(i)] : findMinLow(i, period);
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
