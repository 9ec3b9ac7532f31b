// QVBexorView::OVVolatility: how far, in percent, the averaged highs and lows
// of each bar lie from the averaged close of the bar before; their sum, and a
// smoothed half of it. The browser's volatility filter reads the newest
// "OVVolatilityHigh" and "OVVolatilityLow".
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OVVolatility : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OVVolatility(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
