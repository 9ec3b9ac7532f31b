// QVBexorView::Volume: the traded volume of each bar as a histogram, a bar
// that trades less than the one before in red, scaled from 0 to the largest
// visible volume and labelled in thousands, millions and billions.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class Volume : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit Volume(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;
    void drawMarginValues(QPainter *painter) override;

    // A volume as the margin shows it: whole units below 1001, else the
    // largest of thousands, millions, billions that keeps it at least 1
    // ("1001" is "1Tsd.", "5000000000000" is "5000Bio.").
    QString volumeLabel(float value) const;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
