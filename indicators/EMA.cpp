/*
 * Exponential moving average of the closes: start() hands Period and the closes to Intrinsic::ema
 * and stores the result in the EMA buffer, which draw() paints through
 * BuiltinIndicator::drawPlain.
 */
#include "indicators/EMA.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

EMA::EMA(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 32);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("EMA"), Qt::red);
}

void EMA::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("EMA(%1)"), {"Period"}, 100.0f, 0.0f);
}

void EMA::start()
{
    buffer(QStringLiteral("EMA")).data = Intrinsic::ema(BuiltinIndicator::period(*this, "Period"), close());
}

void EMA::deinit() {}

void EMA::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("EMA"));
}

} // namespace QVBexorView
