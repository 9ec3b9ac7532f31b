// QVBexorView::Consolidation: marks sideways stretches, bars after a reference
// bar that keep trading inside its high-low range, with 1 in
// "ConsolidationA"; under Typ 0 a breakout after exactly three such bars is
// marked in "Consolidation" instead. One flag per bar, oldest first: the
// browser's consolidation filter walks back from the newest bar.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Consolidation : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Consolidation(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

// The range tests of the scan, upper bound first, bounds included: whether
// a or b (interval), or a (interval2), lies in [low, high].
bool interval(float high, float low, float a, float b);
bool interval2(float high, float low, float a);

} // namespace QVBexorView
