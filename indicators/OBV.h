// QVBexorView::OBV: on-balance volume: a running total that adds the
// volume of a bar closing higher and subtracts that of a bar closing lower.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OBV : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OBV(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
