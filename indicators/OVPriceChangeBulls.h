// QVBexorView::OVPriceChangeBulls: as OVPriceChange, in percent of the open,
// counting only bars that close above their open (others count 0).
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OVPriceChangeBulls : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OVPriceChangeBulls(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
