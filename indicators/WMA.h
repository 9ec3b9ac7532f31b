// QVBexorView::WMA: the linearly weighted moving average of the closes over Period bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class WMA : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit WMA(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
