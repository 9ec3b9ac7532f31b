// QVBexorView::CandlesPatternLayer: the price view's layer that marks
// recognised candlestick patterns.
//
// For every visible bar it asks its recogniser whether the bar alone, the
// bar with the next one, or the bar with the next two form a required
// pattern, and draws a translucent box over those bars in the colour of the
// pattern's strength, captioned with the pattern's name. Only bars that are
// both visible and in the series take part: the newest visible bar is tested
// alone, the one before it alone and in a pair. The settings come from the
// candle-pattern panel through the price view and take effect at the next
// paint; nothing is kept between paints.
#pragma once

#include "chart/CandelsExpert.h"
#include "chart/CandlePattern.h"
#include "chart/ChartLayer.h"

#include <QList>

namespace QVBexorView {

class CandlesPatternLayer : public ChartLayer
{
    Q_OBJECT

public:
    explicit CandlesPatternLayer(QObject *parent = nullptr);

    void setPatternRequirements(const QList<CandlePattern::Pattern> &patterns)
    {
        m_expert.setPatternRequirements(patterns);
    }
    // A sum of CandlePattern::Strength bits; 7 admits all three.
    void setStrength(int mask) { m_expert.setStrength(mask); }
    void setBlending(bool on) { m_expert.setBlending(on); }

    // The required patterns in ascending value.
    QList<CandlePattern::Pattern> patternRequirements() const;
    int strength() const { return m_expert.strength(); }
    bool blending() const { return m_expert.blending(); }
    const CandelsExpert &expert() const { return m_expert; }

    void draw(QPainter *painter, const QSize &size) override;

    // Whether the market counts as rising at bar `b`: its close above the
    // mean of its own and the five closes before it. Bars before the twelfth
    // never count as rising.
    bool upTrendAt(int b) const;

private:
    CandelsExpert m_expert;
};

} // namespace QVBexorView
