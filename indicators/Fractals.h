// QVBexorView::Fractals: marks, over the price bars, every visible bar whose
// high (low) is above (below) the two bars on either side. Nothing is
// computed ahead: each paint finds the marks among the visible bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Fractals : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Fractals(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

    void drawUpArrow(QPainter *painter, int offset);
    void drawDownArrow(QPainter *painter, int offset);

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
