// QVBexorView::OsMA: the MACD histogram: the difference of the fast and the
// slow exponential average of the closes less its exponential signal line.
// The histogram is kept as a member series for the indicators built on it.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class OsMA : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit OsMA(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

    // Recomputes the histogram from the current parameters and the closes.
    void calculateOSMA();
    QVector<float> &osma() { return m_osma; }

private:
    QVector<float> m_osma;

public slots:
    void init() override;
    void start() override;
    void deinit() override;
};

} // namespace QVBexorView
