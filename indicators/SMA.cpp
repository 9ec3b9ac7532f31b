/*
 * Fills the green "SMA" buffer with the simple moving average of the closes over Period (32 by
 * default), written by Intrinsic::smaInto straight into the buffer's data; init() labels it with
 * the period on a 0 to 100 scale, and draw() plots the line.
 */
#include "indicators/SMA.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

SMA::SMA(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 32);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("SMA"), Qt::green);
}

void SMA::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("SMA(%1)"), {"Period"}, 100.0f, 0.0f);
}

void SMA::start()
{
    Intrinsic::smaInto(BuiltinIndicator::period(*this, "Period"), close(), &buffer(QStringLiteral("SMA")).data);
}

void SMA::deinit() {}

void SMA::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("SMA"));
}

} // namespace QVBexorView
