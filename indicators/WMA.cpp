/*
 * Fills the red "WMA" buffer with Intrinsic::wma of the closes over Period (32 by default),
 * replacing it on each start(); init() labels it with the period on a 0 to 100 scale, and draw()
 * plots the line.
 */
#include "indicators/WMA.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

WMA::WMA(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 32);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("WMA"), Qt::red);
}

void WMA::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("WMA(%1)"), {"Period"}, 100.0f, 0.0f);
}

void WMA::start()
{
    buffer(QStringLiteral("WMA")).data = Intrinsic::wma(BuiltinIndicator::period(*this, "Period"), close());
}

void WMA::deinit() {}

void WMA::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("WMA"));
}

} // namespace QVBexorView
