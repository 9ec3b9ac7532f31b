// QVBexorView::WilliamsPR: Williams %R, where the close stands in the range of
// the Period bars before it, from 0 at the top to -100 at the bottom.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class WilliamsPR : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit WilliamsPR(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

    // Highest high and lowest low of the bars index - period ... index - 1.
    float findMaxHigh(int index, int period) const;
    float findMinLow(int index, int period) const;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
