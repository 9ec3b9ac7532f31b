// The program's volatility indicator; see OVVolatility.h.

#include "indicators/OVVolatility.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

OVVolatility::OVVolatility(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("EMAPeriod"), 26);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("MidEMAPeriod"), 10);
    buffer(QStringLiteral("OVVolatilityHigh")).color = Qt::green;
    buffer(QStringLiteral("OVVolatilityLow")).color = Qt::red;
    buffer(QStringLiteral("OVVolatilityMid")).color = Qt::lightGray;
    Buffer &difference = buffer(QStringLiteral("OVVolatilityDifference"));
    difference.color = Qt::cyan;
    difference.drawStyle = Buffer::Histogram;
}

void OVVolatility::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("OVVolatility(%1)"), {"EMAPeriod"}));
    setMax(100.0f);
    setMin(0.0f);
}

void OVVolatility::start()
{
    const int period = BuiltinIndicator::period(*this, "EMAPeriod");
    const QVector<float> highs = Intrinsic::ema(period, high());
    const QVector<float> lows = Intrinsic::ema(period, low());
    const QVector<float> closes = Intrinsic::ema(period, close());
    QVector<float> up{0.0f};
    QVector<float> down{0.0f};
    QVector<float> difference{0.0f};
    QVector<float> half{0.0f};
    // Each bar against the close average of the bar before. While the
    // series holds no more than EMAPeriod bars every average is 0 and the
    // quotients are not numbers; they are stored so (the volatility filter
    // then finds no match) and the drawing leaves them out.
    for (int i = 1; i < closes.size(); ++i) {
        const float reference = closes.at(i - 1);
        up.append((highs.at(i) - reference) * 100.0f / reference);
        down.append((lows.at(i) - reference) * 100.0f / reference);
        difference.append(up.at(i) + down.at(i));
        half.append(difference.at(i) * 0.5f);
    }
    buffer(QStringLiteral("OVVolatilityHigh")).data = up;
    buffer(QStringLiteral("OVVolatilityLow")).data = down;
    buffer(QStringLiteral("OVVolatilityDifference")).data = difference;
    // The mid line is the smoothed half-sum, not the plain one.
    buffer(QStringLiteral("OVVolatilityMid")).data =
        Intrinsic::ema(BuiltinIndicator::period(*this, "MidEMAPeriod"), half);
}

void OVVolatility::deinit() {}

void OVVolatility::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("OVVolatilityHigh"),
                                        QStringLiteral("OVVolatilityLow"), QColor(255, 64, 0));
}

} // namespace QVBexorView
