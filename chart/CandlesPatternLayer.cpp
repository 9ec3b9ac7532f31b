// The candle-pattern layer; see CandlesPatternLayer.h.

#include "chart/CandlesPatternLayer.h"

#include <QPainter>

namespace QVBexorView {

CandlesPatternLayer::CandlesPatternLayer(QObject *parent)
    : ChartLayer(parent)
{
}

// The map iterates in key order, so the list comes out in ascending pattern value. Only entries
// set to true are kept.
QList<CandlePattern::Pattern> CandlesPatternLayer::patternRequirements() const
{
    QList<CandlePattern::Pattern> patterns;
    const QMap<CandlePattern::Pattern, bool> map = m_expert.currentPatternMapState();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        if (it.value())
            patterns << it.key();
    }
    return patterns;
}

// The mean includes close(b), so close(b) is above it exactly when it is above the mean of the
// five closes before it. For example, with those at 10 and close(b) 16, the mean is 11 and the bar
// counts as rising.
bool CandlesPatternLayer::upTrendAt(int b) const
{
    if (b < 11)
        return false;
    float sum = 0.0f;
    for (int k = b - 5; k <= b; ++k)
        sum += close(k);
    return close(b) > sum / 6.0f;
}

void CandlesPatternLayer::draw(QPainter *painter, const QSize &size)
{
    const QVBexorData::Reader &reader = bars();
    const int count = reader.numberOfQuotes();
    const int first = position();
    int n = size.width() / zoom();
    if (first + n > count)
        n = count - first;
    // The series may end before the view does; when fewer than two bars are visible, nothing is
    // marked, not even one-bar patterns.
    if (n < 2)
        return;
    calculateMaxAndMin(first, n);

    // Groups never reach past the last visible bar, which is also a bar of
    // the series.
    QVBexorData::Quotes group;
    group.reserve(3);
    for (int i = 0; i < n; ++i) {
        const int b = first + i;
        // The trend is taken at the group's first bar, which is what recognize expects.
        const bool upTrend = upTrendAt(b);
        group.clear();
        // The group grows one bar at a time, and each span may draw its own box, so a bar can
        // start up to three boxes. With n = 10, the bar at i = 8 is tested at spans 1 and 2.
        for (int span = 1; span <= 3 && i + span <= n; ++span) {
            group.append(reader.quoteRef(b + span - 1));
            const CandlePattern found = m_expert.recognize(group, upTrend);
            if (found.pattern() != CandlePattern::None)
                drawBox(painter, size, i, span, found.strength(), m_expert.patternName(found.pattern()));
        }
    }
}

} // namespace QVBexorView
