// The median price; see MedianPrice.h.

#include "indicators/MedianPrice.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

MedianPrice::MedianPrice(QObject *parent)
    : IndicatorLayer(parent)
{
    buffer(QStringLiteral("MedianPrice")).color = Qt::red;
}

void MedianPrice::init()
{
    setLabel(QStringLiteral("MedianPrice"));
    // The scale is fixed at 0 to 100 rather than following the price range.
    setMax(100.0f);
    setMin(0.0f);
}

void MedianPrice::start()
{
    // Replaces the whole series with what the base's median() returns for the current bars;
    // nothing from an earlier run is kept.
    buffer(QStringLiteral("MedianPrice")).data = median();
}

void MedianPrice::deinit() {}

void MedianPrice::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("MedianPrice"));
}

} // namespace QVBexorView
