// QVBexorView::Envelopes: two bands Deviation percent above and below the
// simple average of the closes.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Envelopes : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Envelopes(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
