// QVBexorView::AD: the accumulation/distribution line: each bar's volume,
// weighted by where the close lies in the bar's range (+1 at the high, -1
// at the low), summed from the first bar on.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class AD : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit AD(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

    // init() and start() over the reader set before, and the line itself.
    QVector<float> generateData();

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
