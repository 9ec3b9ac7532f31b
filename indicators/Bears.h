// QVBexorView::Bears: bears power, each bar's low less the exponential
// average of the closes.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Bears : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Bears(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
