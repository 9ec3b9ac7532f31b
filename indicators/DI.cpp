#include "indicators/DI.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

#include <cmath>

namespace QVBexorView {

DI::DI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addParameter(*this, QStringLiteral("Period"), 14.0f);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("+DI"), Qt::green);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("-DI"), Qt::red);
}

void DI::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("+DI,-DI(%1)"), {"Period"}, 100.0f, 0.0f);
}

void DI::calculateDIs()
{
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    const QVector<float> closes = close();
    const float *h = highs.constData();
    const float *l = lows.constData();
    const float *c = closes.constData();
    const int n = closes.size();
    // Unlike the textbook, the ratios are taken bar by bar and then smoothed
    // by an exponential average, and stay between 0 and 1 (no factor 100).
    QVector<float> p(qMax(n, 1), 0.0f);
    QVector<float> m(qMax(n, 1), 0.0f);
    float *plus = p.data();
    float *minus = m.data();
    for (int i = 1; i < n; ++i) {
        const float up = h[i] - h[i - 1];
        const float down = l[i - 1] - l[i];
        // Only the larger movement counts, neither when they are equal.
        // Written as selections, not branches, which rising and falling
        // bars would mispredict.
        const float upMove = up >= 0.0f ? up : 0.0f;
        const float downMove = down >= 0.0f ? down : 0.0f;
        const float pdm = upMove > downMove ? upMove : 0.0f;
        const float mdm = downMove > upMove ? downMove : 0.0f;
        const float tr = std::max({std::fabs(h[i] - l[i]), std::fabs(h[i] - c[i - 1]), std::fabs(l[i] - c[i - 1])});
        // No range, no ratio.
        plus[i] = tr != 0.0f ? pdm / tr : 0.0f;
        minus[i] = tr != 0.0f ? mdm / tr : 0.0f;
    }
    const int period = BuiltinIndicator::period(*this, "Period");
    m_plusDI = Intrinsic::ema(period, p);
    m_minusDI = Intrinsic::ema(period, m);
}

void DI::start()
{
    calculateDIs();
    buffer(QStringLiteral("+DI")).data = m_plusDI;
    buffer(QStringLiteral("-DI")).data = m_minusDI;
}

void DI::deinit() {}

void DI::draw(QPainter *painter)
{
    // Its own visible values set the scale, also where it is not the master.
    const int first = firstVisiblePosition();
    const int count = numberOfVisibleQuotes();
    const QVector<float> &plus = buffer(QStringLiteral("+DI")).data;
    const QVector<float> &minus = buffer(QStringLiteral("-DI")).data;
    setMax(qMax(calculateMax(plus, first, count), calculateMax(minus, first, count)));
    setMin(qMin(calculateMin(plus, first, count), calculateMin(minus, first, count)));
    IndicatorLayer::draw(painter);
    if (isMaster())
        IndicatorLayer::drawMarginValues(painter);
}

} // namespace QVBexorView
