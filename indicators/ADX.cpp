#include "indicators/ADX.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

#include <cmath>

namespace QVBexorView {

ADX::ADX(QObject *parent)
    : DI(parent)
{
    BuiltinIndicator::addParameter(*this, QStringLiteral("Period"), 14.0f);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("ADX"), Qt::white);
}

void ADX::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("ADX(%1)"), {"Period"}, 100.0f, 0.0f);
}

float ADX::directionalIndex(float plus, float minus)
{
    const float sum = std::fabs(plus + minus);
    return sum != 0.0f ? std::fabs(plus - minus) / sum * 100.0f : 0.0f;
}

void ADX::start()
{
    calculateDIs();
    const QVector<float> &plus = plusDI();
    const QVector<float> &minus = minusDI();
    const int n = numberOfQuotes();
    QVector<float> dx(n);
    for (int i = 0; i < n; ++i)
        dx[i] = directionalIndex(plus[i], minus[i]);
    // The same period smooths the ratios and DX: an exponential average
    // where the textbook takes Wilder's.
    buffer(QStringLiteral("ADX")).data = Intrinsic::ema(BuiltinIndicator::period(*this, "Period"), dx);
}

void ADX::deinit() {}

void ADX::draw(QPainter *painter)
{
    const int first = firstVisiblePosition();
    const int count = numberOfVisibleQuotes();
    const QVector<float> &adx = buffer(QStringLiteral("ADX")).data;
    setMax(calculateMax(adx, first, count));
    setMin(calculateMin(adx, first, count));
    IndicatorLayer::draw(painter);
    if (isMaster())
        IndicatorLayer::drawMarginValues(painter);
}

} // namespace QVBexorView
