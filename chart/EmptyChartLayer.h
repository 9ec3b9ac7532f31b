// QVBexorView::EmptyChartLayer: a price chart without bars, for the "No
// Chart" choice and templates whose chart is empty. It still works out the
// scale of the visible bars, so indicators drawn over it keep the price
// scale, and it draws the scale numbers, the pointer overlay and the level of
// the newest close.
#pragma once

#include "chart/ChartLayer.h"

namespace QVBexorView {

class EmptyChartLayer : public ChartLayer
{
    Q_OBJECT

public:
    explicit EmptyChartLayer(QObject *parent = nullptr);

    void draw(QPainter *painter, const QSize &size) override;
};

} // namespace QVBexorView
