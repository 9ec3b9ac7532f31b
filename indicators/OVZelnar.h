// QVBexorView::OVZelnar: the opening gap of each bar, the open less the
// previous close, upward gaps in one buffer and the others in the second.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OVZelnar : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OVZelnar(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
