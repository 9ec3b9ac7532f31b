// QVBexorView::Momentum: the close as a percentage of the close Period bars
// before, around the level 100.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Momentum : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Momentum(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
