// QVBexorView::MFI: the money flow index, 0 to 100: the volume-weighted
// typical prices of the rising bars against those of the falling bars over
// Period bars, drawn between two level lines.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class MFI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit MFI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
