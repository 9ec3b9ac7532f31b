// QVBexorView::Stochastic: the slowed stochastic oscillator %K of the close
// against the range of the KPeriod bars before each bar, and its DPeriod
// simple average %D. The browser's stochastic filter reads "K" and "D".
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Stochastic : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Stochastic(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
