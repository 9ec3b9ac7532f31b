// QVBexorView::CHO: the Chaikin oscillator: a fast less a slow exponential
// average of the accumulation/distribution line.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class CHO : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit CHO(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
