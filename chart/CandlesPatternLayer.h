// QVBexorView::CandlesPatternLayer: the price view's layer that marks
// recognised candlestick patterns.
//
// This form keeps the settings the candle-pattern panel passes on (the
// patterns asked for, the admitted strengths, blending) and draws nothing:
// the recogniser that finds the patterns is not part of the chart library
// yet. The price view already feeds it every setting and draws it when the
// patterns are switched on, so the recogniser slots in here alone.
#pragma once

#include "chart/CandlePattern.h"
#include "chart/ChartLayer.h"

#include <QList>

namespace QVBexorView {

class CandlesPatternLayer : public ChartLayer
{
    Q_OBJECT

public:
    explicit CandlesPatternLayer(QObject *parent = nullptr);

    void setPatternRequirements(const QList<CandlePattern::Pattern> &patterns) { m_requirements = patterns; }
    // A sum of CandlePattern::Strength bits; 7 admits all three.
    void setStrength(int mask) { m_nStrength = mask; }
    void setBlending(bool on) { m_bBlending = on; }

    const QList<CandlePattern::Pattern> &patternRequirements() const { return m_requirements; }
    int strength() const { return m_nStrength; }
    bool blending() const { return m_bBlending; }

    void draw(QPainter *painter, const QSize &size) override;

private:
    QList<CandlePattern::Pattern> m_requirements;
    int m_nStrength = CandlePattern::Strong | CandlePattern::Normal | CandlePattern::Low;
    bool m_bBlending = false;
};

} // namespace QVBexorView
