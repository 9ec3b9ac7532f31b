// QVBexorView::OVZelnarPR: the opening gap of each bar in percent of the
// previous close, upward gaps in one buffer and the others in the second.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OVZelnarPR : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OVZelnarPR(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
