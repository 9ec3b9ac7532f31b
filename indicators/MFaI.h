// QVBexorView::MFaI: the market facilitation index: a bar's range per unit of
// its volume.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class MFaI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit MFaI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
