// QVBexorView::DPO: the detrended price oscillator, the close less the simple
// average of Period closes that ended Period / 2 + 1 bars earlier. The
// browser's DPO filter reads the newest entry of "DPO".
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class DPO : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit DPO(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
