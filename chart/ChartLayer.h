// QVBexorView::ChartLayer: what every price chart shows on top of its bars,
// and the base of the price chart layers, the indicator layer and the
// candle-pattern layer.
//
// Its draw() is the common ending of the price charts: the pointer-
// information overlay (a marker on the close of the bar under the pointer
// and a label with its prices), the scale numbers (two decimals, as prices
// are quoted, or more where two would not tell them apart) and the level of
// the newest close. The price chart layers work out their scale
// from the visible bars first (visibleBars) and then draw their bars.
//
// The 3D and colour switches belong to the chart properties dialog; the
// drawing follows the work area's shared 3D setting instead.
#pragma once

#include "chart/Layer.h"

namespace QVBexorView {

class ChartLayer : public Layer
{
    Q_OBJECT

public:
    explicit ChartLayer(QObject *parent = nullptr);

    void draw(QPainter *painter, const QSize &size) override;
    void drawMarginValues(QPainter *painter) override;

    bool is3D() const { return m_bThreeD; }
    bool isColored() const { return m_bColored; }
    void set3D(bool on) { m_bThreeD = on; }
    void setColored(bool on) { m_bColored = on; }

protected:
    // The number of bars that fit into `size` from the first visible bar,
    // cut to the bars that exist; when there is at least one, max and min
    // become the highest high and lowest low among them. 0 when the first
    // visible bar lies past the series.
    int visibleBars(const QSize &size);

private:
    bool m_bThreeD = false;
    bool m_bColored = true;
};

} // namespace QVBexorView
