// QVBexorView::Median: the moving median of the closes over Period bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Median : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Median(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
