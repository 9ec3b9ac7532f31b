// The detrended price oscillator; see DPO.h.

#include "indicators/DPO.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

DPO::DPO(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 20);
    buffer(QStringLiteral("DPO")).color = Qt::green;
}

void DPO::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("DPO(%1)"), {"Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void DPO::start()
{
    const int period = BuiltinIndicator::period(*this, "Period");
    const QVector<float> closes = close();
    const QVector<float> average = Intrinsic::sma(period, closes);
    const int n = closes.size();
    const int back = period / 2 + 1;
    QVector<float> dpo(n, 0.0f);
    // Unlike the textbook oscillator, which sets the displaced average
    // against an earlier close, this is the close less the average that
    // ended `back` bars before it; over the average's warm-up, the close.
    for (int i = back; period >= 0 && i < n; ++i)
        dpo[i] = closes.at(i) - average.at(i - back);
    buffer(QStringLiteral("DPO")).data = dpo;
}

void DPO::deinit() {}

void DPO::draw(QPainter *painter)
{
    BuiltinIndicator::drawZeroLine(*this, painter, QStringLiteral("DPO"), QColor(255, 64, 0));
}

} // namespace QVBexorView
