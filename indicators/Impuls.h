// QVBexorView::Impuls: the Impuls system. Each bar of the MACD histogram is
// green when the histogram and an exponential average of the closes both
// rise, red when both fall and blue otherwise; "ImpulsD" is that coloured
// histogram, "Impuls" the state (1 green, 0 red, 2 blue) that the browser's
// filter reads. Its own MACD periods replace those of OsMA at every start.
#pragma once

#include "indicators/OsMA.h"

namespace QVBexorView {

class Impuls : public OsMA
{
    Q_OBJECT

public:
    explicit Impuls(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
