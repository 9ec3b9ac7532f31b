/*
 * Chaikin volatility: each bar's high-low range is smoothed by Intrinsic::ema, and each later
 * point compares that average with its value Period bars earlier, in percent. The first Period
 * points are 0, and a negative Period gives zeros throughout.
 */
#include "indicators/CHV.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

CHV::CHV(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 10);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("CHV"), Qt::yellow);
}

void CHV::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("CHV(%1)"), {"Period"}, 100.0f, 0.0f);
}

void CHV::start()
{
    const int n = numberOfQuotes();
    QVector<float> ranges(n);
    for (int i = 0; i < n; ++i) {
        const QVBexorData::Quote &bar = bars().quote(i);
        ranges[i] = bar.high() - bar.low();
    }
    const int p = BuiltinIndicator::period(*this, "Period");
    const QVector<float> e = Intrinsic::ema(p, ranges);
    if (p < 0) {
        buffer(QStringLiteral("CHV")).data = QVector<float>(n, 0.0f);
        return;
    }
    // With Period 10, an average range of 2.2 against 2.0 ten bars back gives (2.2 − 2.0) / 2.0 ×
    // 100 = 10.
    QVector<float> out(p, 0.0f);
    // Where the average range Period bars back is 0 the change is infinite
    // or NaN, and the drawing leaves it out.
    for (int i = p; i < n; ++i)
        out.append((e[i] - e[i - p]) / e[i - p] * 100.0f);
    buffer(QStringLiteral("CHV")).data = out;
}

void CHV::deinit() {}

void CHV::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("CHV"), QColor(255, 64, 0));
}

} // namespace QVBexorView
