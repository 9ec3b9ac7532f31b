// QVBexorView::AO: the awesome oscillator, the 5-bar less the 34-bar simple
// average of the bars' midpoints; a bar lower than the one before is red.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class AO : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit AO(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
