// QVBexorView::MACD: the difference of a fast and a slow exponential
// average of the closes, with an exponential signal line over it (in the
// buffer "SMA", the name charts and templates know it by).
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class MACD : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit MACD(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
