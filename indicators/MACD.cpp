/*
 * Builds the MACD layer: the constructor registers three periods and two buffers, init() labels
 * the layer, and start() fills both buffers from the closes in one call to Intrinsic::macd.
 */
#include "indicators/MACD.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

MACD::MACD(QObject *parent)
    : IndicatorLayer(parent)
{
    // These period names are the keys that init() and start() look up by string, so renaming one
    // means renaming it in all three places.
    BuiltinIndicator::addPeriod(*this, QStringLiteral("FastEMA"), 12);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("SlowEMA"), 26);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Signal"), 9);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("MACD"), Qt::blue);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("SMA"), Qt::red);
}

void MACD::init()
{
    BuiltinIndicator::setLabel(*this, QStringLiteral("MACD(%1,%2,%3)"), {"FastEMA", "SlowEMA", "Signal"});
}

void MACD::start()
{
    // The signal line is exponential although its buffer is called "SMA".
    Intrinsic::macd(BuiltinIndicator::period(*this, "FastEMA"), BuiltinIndicator::period(*this, "SlowEMA"),
                    BuiltinIndicator::period(*this, "Signal"), close(), &buffer(QStringLiteral("MACD")).data,
                    &buffer(QStringLiteral("SMA")).data);
}

void MACD::deinit() {}

void MACD::draw(QPainter *painter)
{
    // Only the MACD buffer gets a zero line, drawn in green.
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("MACD"), QColor(0, 255, 0));
}

} // namespace QVBexorView
