// Opening gaps in percent; see OVZelnarPR.h.

#include "indicators/OVZelnarPR.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

OVZelnarPR::OVZelnarPR(QObject *parent)
    : IndicatorLayer(parent)
{
    buffer(QStringLiteral("OVZelnarPRPlus")).color = QColor(200, 80, 0);
    buffer(QStringLiteral("OVZelnarPRMinus")).color = QColor(255, 180, 0);
}

void OVZelnarPR::init()
{
    // The label has a place for a period although the indicator has none: it
    // reads 0 there, and no "Period" entry is made, so none reaches the
    // properties or the templates. No fixed scale: draw() sets it.
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("OVZelnarPR(%1)"), {"Period"}));
}

void OVZelnarPR::start()
{
    const QVector<float> opens = open();
    const QVector<float> closes = close();
    const int n = closes.size();
    QVector<float> plus(n, 0.0f);
    QVector<float> minus(n, 0.0f);
    // The sign is that of the gap itself. A gap of exactly 0 (or not a
    // number) is booked on the minus side. A previous close of 0 is not
    // guarded: the quotient is stored as it comes out and not drawn.
    for (int i = 1; i < n; ++i) {
        const float gap = opens.at(i) - closes.at(i - 1);
        if (gap > 0.0f)
            plus[i] = gap * 100.0f / closes.at(i - 1);
        else
            minus[i] = gap * 100.0f / closes.at(i - 1);
    }
    buffer(QStringLiteral("OVZelnarPRPlus")).data = plus;
    buffer(QStringLiteral("OVZelnarPRMinus")).data = minus;
}

void OVZelnarPR::deinit() {}

void OVZelnarPR::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("OVZelnarPRPlus"), QStringLiteral("OVZelnarPRMinus"),
                                   QColor(180, 64, 255));
}

} // namespace QVBexorView
