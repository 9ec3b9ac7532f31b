// QVBexorView::BollingerBands: the average of the closes with bands Deviation
// standard deviations above and below it.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class BollingerBands : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit BollingerBands(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
