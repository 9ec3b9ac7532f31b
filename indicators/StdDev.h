// QVBexorView::StdDev: the population standard deviation of the closes over
// Period bars (Intrinsic::stdDev, with its offset windows).
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class StdDev : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit StdDev(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
