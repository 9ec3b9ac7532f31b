/*
 * Fills the red "SMMA" buffer with Intrinsic::smma of the closes over Period (32 by default),
 * replacing the whole buffer on each start(); init() labels it with the period on a 0 to 100
 * scale, and draw() plots the line.
 */
#include "indicators/SMMA.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

SMMA::SMMA(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 32);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("SMMA"), Qt::red);
}

void SMMA::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("SMMA(%1)"), {"Period"}, 100.0f, 0.0f);
}

void SMMA::start()
{
    buffer(QStringLiteral("SMMA")).data = Intrinsic::smma(BuiltinIndicator::period(*this, "Period"), close());
}

void SMMA::deinit() {}

void SMMA::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("SMMA"));
}

} // namespace QVBexorView
