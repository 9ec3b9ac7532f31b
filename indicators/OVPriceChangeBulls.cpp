// The program's price change of rising bars; see OVPriceChangeBulls.h.

#include "indicators/OVPriceChangeBulls.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

OVPriceChangeBulls::OVPriceChangeBulls(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("EMAPeriod"), 1);
    Buffer &upward = buffer(QStringLiteral("OVPriceChangeBullsHigh"));
    upward.color = Qt::green;
    upward.drawStyle = Buffer::Histogram;
    Buffer &downward = buffer(QStringLiteral("OVPriceChangeBullsLow"));
    downward.color = Qt::green;
    downward.drawStyle = Buffer::Histogram;
}

void OVPriceChangeBulls::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("OVPriceChangeBulls(%1)"), {"EMAPeriod"}));
    setMax(100.0f);
    setMin(0.0f);
}

void OVPriceChangeBulls::start()
{
    const QVector<float> opens = open();
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    const QVector<float> closes = close();
    const int n = opens.size();
    QVector<float> up(n, 0.0f);
    QVector<float> down(n, 0.0f);
    // Bars that do not close above their open count 0, and are averaged as
    // such. An open of 0 is not guarded: the quotient is stored as it comes
    // out and not drawn.
    for (int i = 0; i < n; ++i) {
        if (closes.at(i) > opens.at(i)) {
            up[i] = (highs.at(i) - opens.at(i)) * 100.0f / opens.at(i);
            down[i] = (lows.at(i) - opens.at(i)) * 100.0f / opens.at(i);
        }
    }
    const int period = BuiltinIndicator::period(*this, "EMAPeriod");
    buffer(QStringLiteral("OVPriceChangeBullsHigh")).data = Intrinsic::ema(period, up);
    buffer(QStringLiteral("OVPriceChangeBullsLow")).data = Intrinsic::ema(period, down);
}

void OVPriceChangeBulls::deinit() {}

void OVPriceChangeBulls::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("OVPriceChangeBullsHigh"),
                                        QStringLiteral("OVPriceChangeBullsLow"), QColor(255, 64, 0));
}

} // namespace QVBexorView
