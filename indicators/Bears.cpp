// Bears power; see Bears.h.

#include "indicators/Bears.h"

#include "indicators/IndicatorForms.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

Bears::Bears(QObject *parent)
    : IndicatorLayer(parent)
{
    parameters().insert(QStringLiteral("Period"), 13.0f);
    Buffer &out = buffer(QStringLiteral("Bears"));
    out.color = Qt::red;
    out.drawStyle = Buffer::Histogram;
}

void Bears::init()
{
    setLabel(IndicatorForms::label(*this, QStringLiteral("Bears(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void Bears::start()
{
    const QVector<float> prices = low();
    const QVector<float> average = Intrinsic::ema(IndicatorForms::wholeNumber(*this, "Period"), close());
    QVector<float> power;
    power.reserve(prices.size());
    for (int i = 0; i < prices.size(); ++i)
        power.append(prices.at(i) - average.at(i));
    buffer(QStringLiteral("Bears")).data = power;
}

void Bears::deinit() {}

void Bears::draw(QPainter *painter)
{
    IndicatorForms::drawZeroLineAfterMargins(*this, painter, QColor(255, 64, 0), QStringLiteral("Bears"));
}

} // namespace QVBexorView
