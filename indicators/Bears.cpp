// Bears power; see Bears.h.

#include "indicators/Bears.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

Bears::Bears(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 13);
    Buffer &out = buffer(QStringLiteral("Bears"));
    out.color = Qt::red;
    out.drawStyle = Buffer::Histogram;
}

void Bears::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Bears(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void Bears::start()
{
    // Bears power uses the low against the average of the closes. A low of 9.5 under an average of
    // 10 gives -0.5.
    const QVector<float> prices = low();
    const QVector<float> average = Intrinsic::ema(BuiltinIndicator::period(*this, "Period"), close());
    QVector<float> power;
    // Reserving once means the append loop does not reallocate for each bar.
    power.reserve(prices.size());
    for (int i = 0; i < prices.size(); ++i)
        power.append(prices.at(i) - average.at(i));
    buffer(QStringLiteral("Bears")).data = power;
}

void Bears::deinit() {}

void Bears::draw(QPainter *painter)
{
    // The plain form runs first, then a level line at 0 is drawn over the margin values in a
    // translucent orange.
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("Bears"), QColor(255, 64, 0));
}

} // namespace QVBexorView
