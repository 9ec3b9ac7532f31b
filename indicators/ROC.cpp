// The price rate of change; see ROC.h.

#include "indicators/ROC.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

ROC::ROC(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 12);
    buffer(QStringLiteral("ROC")).color = Qt::yellow;
}

void ROC::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("ROC(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void ROC::start()
{
    const int period = qMax(0, BuiltinIndicator::period(*this, "Period"));
    const QVector<float> closes = close();
    // Period zeros even when there are fewer bars.
    QVector<float> roc(period, 0.0f);
    for (int i = period; i < closes.size(); ++i) {
        const float old = closes.at(i - period);
        float change = closes.at(i) - old;
        // Against an older close of 0 the plain difference stands in for a percentage.
        if (old != 0.0f)
            change = change * 100.0f / old;
        roc.append(change);
    }
    buffer(QStringLiteral("ROC")).data = roc;
}

void ROC::deinit() {}

void ROC::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("ROC"), QColor(255, 64, 0));
}

} // namespace QVBexorView
