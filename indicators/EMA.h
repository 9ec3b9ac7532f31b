// QVBexorView::EMA: the exponential moving average of the closes over Period bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class EMA : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit EMA(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
