// QVBexorView::OVPriceChangeO: the sum of the reach of each bar's high and low
// from its open, exponentially averaged: positive when a bar reached further up.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OVPriceChangeO : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OVPriceChangeO(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
