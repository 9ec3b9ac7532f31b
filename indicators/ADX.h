// QVBexorView::ADX: the average directional index, the exponential average
// of the directional index DX of DI's smoothed ratios. It keeps DI's two
// buffers (listed, never filled) and scales itself from its own values.
#pragma once

#include "indicators/DI.h"

namespace QVBexorView {

class ADX : public DI
{
    Q_OBJECT

public:
    explicit ADX(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
