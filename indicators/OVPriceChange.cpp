// The program's price change indicator; see OVPriceChange.h.

#include "indicators/OVPriceChange.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

OVPriceChange::OVPriceChange(QObject *parent)
    : IndicatorLayer(parent)
{
    // EMAPeriod defaults to 1 and is read again on each start(), so a changed value takes effect
    // at the next run.
    BuiltinIndicator::addPeriod(*this, QStringLiteral("EMAPeriod"), 1);
    Buffer &upward = buffer(QStringLiteral("OVPriceChangeHigh"));
    upward.color = Qt::green;
    upward.drawStyle = Buffer::Histogram;
    Buffer &downward = buffer(QStringLiteral("OVPriceChangeLow"));
    downward.color = Qt::green;
    downward.drawStyle = Buffer::Histogram;
}

void OVPriceChange::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("OVPriceChange(%1)"), {"EMAPeriod"}));
    // The scale is fixed at 0 to 100, although the values are price differences, not percentages.
    setMax(100.0f);
    setMin(0.0f);
}

void OVPriceChange::start()
{
    const QVector<float> opens = open();
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    QVector<float> up;
    QVector<float> down;
    up.reserve(opens.size());
    down.reserve(opens.size());
    // The loop runs over the opens' count and expects highs and lows to be at least as long. Open
    // 10, high 12 and low 9 give up 2 and down -1, in price units.
    for (int i = 0; i < opens.size(); ++i) {
        up.append(highs.at(i) - opens.at(i));
        down.append(lows.at(i) - opens.at(i));
    }
    const int period = BuiltinIndicator::period(*this, "EMAPeriod");
    // Each series is averaged on its own, but both use the same period.
    buffer(QStringLiteral("OVPriceChangeHigh")).data = Intrinsic::ema(period, up);
    buffer(QStringLiteral("OVPriceChangeLow")).data = Intrinsic::ema(period, down);
}

void OVPriceChange::deinit() {}

void OVPriceChange::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("OVPriceChangeHigh"),
                                        QStringLiteral("OVPriceChangeLow"), QColor(255, 64, 0));
}

} // namespace QVBexorView
