// QVBexorView::FRC: the force index: the change of the simple average of
// the closes from one bar to the next, weighted by the bar's volume.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class FRC : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit FRC(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
