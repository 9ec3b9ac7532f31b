// QVBexorView::CHV: Chaikin volatility: the change in percent of the
// exponential average of the bars' ranges over Period bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class CHV : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit CHV(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
