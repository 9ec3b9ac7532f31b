// Bulls power; see Bulls.h.

#include "indicators/Bulls.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

Bulls::Bulls(QObject *parent)
    : IndicatorLayer(parent)
{
    // The default period is 14, one more than Bears' 13.
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
    Buffer &out = buffer(QStringLiteral("Bulls"));
    out.color = Qt::green;
    out.drawStyle = Buffer::Histogram;
}

void Bulls::init()
{
    // With the default the label reads "Bulls(14)". The 0 to 100 scale holds only until draw()
    // rescales from the buffer.
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Bulls(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void Bulls::start()
{
    // Bulls power uses the high against the average of the closes. A high of 10.8 over an average
    // of 10.3 gives 0.5.
    const QVector<float> prices = high();
    const QVector<float> average = Intrinsic::ema(BuiltinIndicator::period(*this, "Period"), close());
    QVector<float> power;
    power.reserve(prices.size());
    // Each value is appended in bar order, so index i matches bar i.
    for (int i = 0; i < prices.size(); ++i)
        power.append(prices.at(i) - average.at(i));
    buffer(QStringLiteral("Bulls")).data = power;
}

void Bulls::deinit() {}

void Bulls::draw(QPainter *painter)
{
    // As with Bears, the zero line is drawn after the margin values, in the same orange.
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("Bulls"), QColor(255, 64, 0));
}

} // namespace QVBexorView
