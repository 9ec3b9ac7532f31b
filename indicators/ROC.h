// QVBexorView::ROC: the price rate of change, the percent by which the close
// moved over Period bars; where the older close is 0, the plain difference.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class ROC : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit ROC(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
