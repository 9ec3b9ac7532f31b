// The program's price change oscillator; see OVPriceChangeO.h.

#include "indicators/OVPriceChangeO.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

OVPriceChangeO::OVPriceChangeO(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("EMAPeriod"), 1);
    // The buffer key is "OVPriceChange", not the class name; start() and draw() must use this same
    // key.
    Buffer &out = buffer(QStringLiteral("OVPriceChange"));
    out.color = Qt::green;
    out.drawStyle = Buffer::Histogram;
}

void OVPriceChangeO::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("OVPriceChangeO(%1)"), {"EMAPeriod"}));
    setMax(100.0f);
    setMin(0.0f);
}

void OVPriceChangeO::start()
{
    const QVector<float> opens = open();
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    QVector<float> reach;
    reach.reserve(opens.size());
    // Adds each bar's upward reach to its downward one, which is 0 or less. Open 10, high 12 and
    // low 9 give 2 + (-1) = 1, positive because the bar reached further up than down.
    for (int i = 0; i < opens.size(); ++i) {
        const float up = highs.at(i) - opens.at(i);
        const float down = lows.at(i) - opens.at(i);
        reach.append(up + down);
    }
    buffer(QStringLiteral("OVPriceChange")).data =
        Intrinsic::ema(BuiltinIndicator::period(*this, "EMAPeriod"), reach);
}

void OVPriceChangeO::deinit() {}

void OVPriceChangeO::draw(QPainter *painter)
{
    // Passes the one averaged series and an orange colour to the helper, where OVPriceChange
    // passes two series.
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("OVPriceChange"), QColor(255, 64, 0));
}

} // namespace QVBexorView
