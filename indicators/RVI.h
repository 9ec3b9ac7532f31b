// QVBexorView::RVI: the relative vigor index, the weighted close-less-open
// changes over the weighted ranges of the Period bars before each bar, with a
// weighted 4-bar signal line.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class RVI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit RVI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
