// QVBexorView::SMA: the simple moving average of the closes over Period bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class SMA : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit SMA(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
