#include "indicators/DI.h"

#include "indicators/BuiltinIndicator.h"

#include <algorithm>
#include <cmath>

namespace QVBexorView {

DI::DI(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("+DI"), Qt::green);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("-DI"), Qt::red);
}

void DI::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("+DI,-DI(%1)"), {"Period"}, 100.0f, 0.0f);
}

namespace {

// Two passes over the bars. The first takes each bar's ratios; it carries
// nothing from bar to bar, so the compiler runs it in vector lanes,
// divisions included. The second runs the two exponential averages and,
// with WithAdx, the average of DX: three independent chains that the
// processor runs side by side, where one after another each would wait out
// its own latency alone. The float operations and their order are those of
// separate averages, so the values are the same to the last bit.
template <bool WithAdx>
void directionalPass(const float *h, const float *l, const float *c, int n, float alpha,
                     float *plus, float *minus, float *adx)
{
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
    const float beta = 1.0f - alpha;
    float plusAverage = 0.0f;
    float minusAverage = 0.0f;
    float adxAverage = 0.0f;
    for (int i = 1; i < n; ++i) {
        plusAverage = plus[i] * alpha + plusAverage * beta;
        minusAverage = minus[i] * alpha + minusAverage * beta;
        plus[i] = plusAverage;
        minus[i] = minusAverage;
        if constexpr (WithAdx) {
            adxAverage = DI::directionalIndex(plusAverage, minusAverage) * alpha + adxAverage * beta;
            adx[i] = adxAverage;
        }
    }
}

} // namespace

void DI::calculateDIs(QVector<float> *adx)
{
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    const QVector<float> closes = close();
    const int n = closes.size();
    // Unlike the textbook, the ratios are taken bar by bar and then smoothed
    // by an exponential average, and stay between 0 and 1 (no factor 100).
    // The first bar has no ratio (0), which also starts every average; a
    // series no longer than the period gives zeros throughout, as every
    // exponential average does.
    const int size = qMax(n, 1);
    m_plusDI = QVector<float>(size, 0.0f);
    m_minusDI = QVector<float>(size, 0.0f);
    if (adx)
        *adx = QVector<float>(size, 0.0f);
    const int period = BuiltinIndicator::period(*this, "Period");
    if (period < 1 || size <= period)
        return;
    const float alpha = 2.0f / (float(period) + 1.0f);
    if (adx)
        directionalPass<true>(highs.constData(), lows.constData(), closes.constData(), n, alpha,
                              m_plusDI.data(), m_minusDI.data(), adx->data());
    else
        directionalPass<false>(highs.constData(), lows.constData(), closes.constData(), n, alpha,
                               m_plusDI.data(), m_minusDI.data(), nullptr);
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
