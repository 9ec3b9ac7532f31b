// QVBexorView::BarChartLayer: the price chart as open-high-low-close bars.
#pragma once

#include "chart/ChartLayer.h"

namespace QVBexorView {

class BarChartLayer : public ChartLayer
{
    Q_OBJECT

public:
    explicit BarChartLayer(QObject *parent = nullptr);

    void draw(QPainter *painter, const QSize &size) override;
};

} // namespace QVBexorView
