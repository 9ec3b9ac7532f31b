// QVBexorView::WilliamsBars: boxes, over the price bars, the visible bars that
// make the highest high of the last Bars Number bars and close in their lower
// half (bears, red) or the lowest low and close in their upper half (bulls,
// green). Found anew at each paint.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class WilliamsBars : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit WilliamsBars(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
