// QVBexorView::Gator: the distances between the Alligator's lines as two
// histograms, jaws to teeth above zero and lips to teeth below; a bar
// shorter than the one before is red. Like the Alligator's lines they reach
// past the newest bar.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Gator : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Gator(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
