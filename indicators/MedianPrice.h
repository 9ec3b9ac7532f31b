// QVBexorView::MedianPrice: the midpoint (high + low) / 2 of every bar.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class MedianPrice : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit MedianPrice(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
