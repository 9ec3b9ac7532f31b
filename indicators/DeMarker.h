// QVBexorView::DeMarker: the averaged rises of the highs against the averaged
// rises plus falls of the lows, between 0 and 1.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class DeMarker : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit DeMarker(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
