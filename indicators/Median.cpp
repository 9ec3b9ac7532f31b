/*
 * Draws a moving median of the closes as one red line, over a window of Period bars (default 32).
 * start() hands all the arithmetic to Intrinsic::median and stores the series it returns.
 */
#include "indicators/Median.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

Median::Median(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 32);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("Median"), Qt::red);
}

void Median::init()
{
    // The scale is fixed at 0 to 100 here, whatever range the closes cover.
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("Median(%1)"), {"Period"}, 100.0f, 0.0f);
}

void Median::start()
{
    buffer(QStringLiteral("Median")).data = Intrinsic::median(BuiltinIndicator::period(*this, "Period"), close());
}

void Median::deinit() {}

void Median::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("Median"));
}

} // namespace QVBexorView
