// QVBexorView::DI: the directional indicators +DI and -DI, each bar's
// directional movement as a share of its true range, smoothed by an
// exponential average. It scales itself from its own visible values.
#pragma once

#include "chart/IndicatorLayer.h"

namespace QVBexorView {

class DI : public IndicatorLayer
{
    Q_OBJECT

public:
    explicit DI(QObject *parent = nullptr);

    using IndicatorLayer::draw;
    void draw(QPainter *painter) override;

    // Recomputes plusDI() and minusDI() from the bars; touches no buffer.
    void calculateDIs();
    const QVector<float> &plusDI() const { return m_plusDI; }
    const QVector<float> &minusDI() const { return m_minusDI; }

public slots:
    void init() override;
    void start() override;
    void deinit() override;

private:
    QVector<float> m_plusDI;
    QVector<float> m_minusDI;
};

} // namespace QVBexorView
