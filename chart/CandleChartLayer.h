// QVBexorView::CandleChartLayer: the price chart as candles, drawn flat or,
// with the work area's 3D switch on, with a shaded body.
#pragma once

#include "chart/ChartLayer.h"

namespace QVBexorView {

class CandleChartLayer : public ChartLayer
{
    Q_OBJECT

public:
    explicit CandleChartLayer(QObject *parent = nullptr);

    void draw(QPainter *painter, const QSize &size) override;
};

} // namespace QVBexorView
