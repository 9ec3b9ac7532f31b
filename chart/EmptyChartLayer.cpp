// The chart without bars; see EmptyChartLayer.h.

#include "chart/EmptyChartLayer.h"

namespace QVBexorView {

EmptyChartLayer::EmptyChartLayer(QObject *parent)
    : ChartLayer(parent)
{
}

void EmptyChartLayer::draw(QPainter *painter, const QSize &size)
{
    visibleBars(size);
    ChartLayer::draw(painter, size);
}

} // namespace QVBexorView
