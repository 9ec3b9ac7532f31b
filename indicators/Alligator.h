// QVBexorView::Alligator: three smoothed averages of the bars' midpoints (jaws,
// teeth, lips), each shifted into the future by its own number of bars, so
// the buffers hold more values than there are bars.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Alligator : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Alligator(QObject *parent = nullptr);

    // Declares the periods and shifts of the three lines on `layer`, with
    // their defaults: the Alligator's own, and the Gator's, which computes
    // an Alligator with them.
    static void declareLines(IndicatorLayer &layer);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
