// Opening gaps; see OVZelnar.h.

#include "indicators/OVZelnar.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

OVZelnar::OVZelnar(QObject *parent)
    : IndicatorLayer(parent)
{
    buffer(QStringLiteral("OVZelnarPlus")).color = QColor(200, 80, 0);
    buffer(QStringLiteral("OVZelnarMinus")).color = QColor(255, 180, 0);
}

void OVZelnar::init()
{
    // The label has a place for a period although the indicator has none: it
    // reads 0 there, and no "Period" entry is made, so none reaches the
    // properties or the templates. No fixed scale: draw() sets it.
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("OVZelnar(%1)"), {"Period"}));
}

void OVZelnar::start()
{
    const QVector<float> opens = open();
    const QVector<float> closes = close();
    const int n = closes.size();
    QVector<float> plus(n, 0.0f);
    QVector<float> minus(n, 0.0f);
    // A gap of exactly 0 (or not a number) is booked on the minus side.
    for (int i = 1; i < n; ++i) {
        const float gap = opens.at(i) - closes.at(i - 1);
        if (gap > 0.0f)
            plus[i] = gap;
        else
            minus[i] = gap;
    }
    buffer(QStringLiteral("OVZelnarPlus")).data = plus;
    buffer(QStringLiteral("OVZelnarMinus")).data = minus;
}

void OVZelnar::deinit() {}

void OVZelnar::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("OVZelnarPlus"), QStringLiteral("OVZelnarMinus"),
                                   QColor(180, 64, 255));
}

} // namespace QVBexorView
