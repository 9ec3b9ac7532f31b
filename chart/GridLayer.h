// QVBexorView::GridLayer: the background grid of every view, vertical lines
// every 32 pixels from the left edge and horizontal lines every 34 pixels up
// from the bottom edge, where the scale numbers stand.
#pragma once

#include "chart/Layer.h"

namespace QVBexorView {

class GridLayer : public Layer
{
    Q_OBJECT

public:
    explicit GridLayer(QObject *parent = nullptr);

    void draw(QPainter *painter, const QSize &size) override;

private:
    int m_nColumnStep = 32;
    int m_nRowStep = 34;
};

} // namespace QVBexorView
