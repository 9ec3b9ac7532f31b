// QVBexorView::Bulls: bulls power, each bar's high less the exponential
// average of the closes.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Bulls : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Bulls(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
