// QVBexorView::RSI: the Relative Strength Index of the closes, 0 to 100,
// with Wilder's smoothing, drawn on a fixed scale between two level lines.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class RSI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit RSI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
