// The standard deviation of the closes; see StdDev.h.

#include "indicators/StdDev.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

StdDev::StdDev(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 20);
    buffer(QStringLiteral("StdDev")).color = Qt::red;
}

void StdDev::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("StdDev(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void StdDev::start()
{
    // Period values even when there are fewer bars (Intrinsic::stdDev).
    buffer(QStringLiteral("StdDev")).data = Intrinsic::stdDev(BuiltinIndicator::period(*this, "Period"), close());
}

void StdDev::deinit() {}

void StdDev::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("StdDev"));
}

} // namespace QVBexorView
