// QVBexorView::VROC: the volume rate of change: the change of the volume
// over Period bars in percent of the older volume.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class VROC : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit VROC(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
