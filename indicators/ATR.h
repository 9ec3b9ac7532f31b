// QVBexorView::ATR: the average true range over Period bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class ATR : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit ATR(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
