// QVBexorView::OVPriceChange: how far each bar's high and low reached from its
// open, exponentially averaged.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OVPriceChange : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OVPriceChange(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
