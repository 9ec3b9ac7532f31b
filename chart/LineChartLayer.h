// QVBexorView::LineChartLayer: the price chart as a line through the closes.
#pragma once

#include "chart/ChartLayer.h"

namespace QVBexorView {

class LineChartLayer : public ChartLayer
{
    Q_OBJECT

public:
    explicit LineChartLayer(QObject *parent = nullptr);

    void draw(QPainter *painter, const QSize &size) override;
};

} // namespace QVBexorView
