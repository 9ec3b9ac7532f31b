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
    const int n = highs.size();
    // Unlike the textbook, the ratios are taken bar by bar and then smoothed
    // by an exponential average, and stay between 0 and 1 (no factor 100).
    QVector<float> p(qMax(n, 1), 0.0f);
    QVector<float> m(qMax(n, 1), 0.0f);
    for (int i = 1; i < n; ++i) {
        const float up = highs[i] - highs[i - 1];
        const float down = lows[i - 1] - lows[i];
        float pdm = up >= 0.0f ? up : 0.0f;
        float mdm = down >= 0.0f ? down : 0.0f;
        if (pdm == mdm)
            pdm = mdm = 0.0f;
        else if (pdm < mdm)
            pdm = 0.0f;
        else
            mdm = 0.0f;
        const float tr = std::max({std::fabs(highs[i] - lows[i]), std::fabs(highs[i] - closes[i - 1]),
                                   std::fabs(lows[i] - closes[i - 1])});
        if (tr != 0.0f) {
            p[i] = pdm / tr;
            m[i] = mdm / tr;
        }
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
