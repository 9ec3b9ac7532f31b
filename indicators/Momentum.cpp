// Momentum; see Momentum.h.

#include "indicators/Momentum.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

Momentum::Momentum(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
    buffer(QStringLiteral("Momentum")).color = Qt::blue;
}

void Momentum::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Momentum(%1)"), {"Period"}));
}

void Momentum::start()
{
    const int period = qMax(0, BuiltinIndicator::period(*this, "Period"));
    const QVector<float> closes = close();
    // Period zeros even when there are fewer bars. An older close of 0 (a
    // bar without a price) is not guarded: the infinity is stored and the
    // drawing leaves it out.
    QVector<float> momentum(period, 0.0f);
    for (int i = period; i < closes.size(); ++i)
        momentum.append(closes.at(i) / closes.at(i - period) * 100.0f);
    buffer(QStringLiteral("Momentum")).data = momentum;
}

void Momentum::deinit() {}

void Momentum::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("Momentum"), QStringLiteral("Momentum"),
                                   QColor(255, 128, 0), 100.0f);
}

} // namespace QVBexorView
