// QVBexorView::CCI: the commodity channel index, the typical price's distance
// from its simple average in units of 0.015 mean absolute deviations.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class CCI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit CCI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
