// QVBexorView::DI: the directional indicators +DI and -DI, each bar's
// directional movement as a share of its true range, smoothed by an
// exponential average. It scales itself from its own visible values.
#pragma once

#include "chart/IndicatorLayer.h"

#include <cmath>

namespace QVBexorView {

class DI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit DI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

    // Recomputes plusDI() and minusDI() from the bars; touches no buffer.
    // With `adx`, also fills it with the exponential average of DX over the
    // same period, in the same pass.
    void calculateDIs(QVector<float> *adx = nullptr);
    const QVector<float> &plusDI() const { return m_plusDI; }
    const QVector<float> &minusDI() const { return m_minusDI; }

    // DX in percent: how far the two directional values lie apart in
    // proportion to their sum; 0 where both are 0.
    static float directionalIndex(float plus, float minus)
    {
        const float sum = std::fabs(plus + minus);
        return sum != 0.0f ? std::fabs(plus - minus) / sum * 100.0f : 0.0f;
    }

public slots:
    void init() override;
    void start() override;
    void deinit() override;

private:
    QVector<float> m_plusDI;
    QVector<float> m_minusDI;
};

} // namespace QVBexorView
