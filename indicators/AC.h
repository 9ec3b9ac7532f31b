// QVBexorView::AC: the acceleration/deceleration oscillator, AO less its
// 5-bar simple average; a bar lower than the one before is red.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class AC : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit AC(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
