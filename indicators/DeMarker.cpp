// DeMarker; see DeMarker.h.

#include "indicators/DeMarker.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

DeMarker::DeMarker(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
    parameters().insert(QStringLiteral("LevelUp"), 0.7f);
    parameters().insert(QStringLiteral("LevelDown"), 0.3f);
    buffer(QStringLiteral("DeMarker")).color = Qt::red;
}

void DeMarker::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("DeMarker(%1)"), {"Period"}));
    setMax(1.0f);
    setMin(0.0f);
}

void DeMarker::start()
{
    const int period = BuiltinIndicator::period(*this, "Period");
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    const int n = highs.size();
    QVector<float> up(n, 0.0f);
    QVector<float> down(n, 0.0f);
    for (int i = 1; i < n; ++i) {
        if (highs.at(i) > highs.at(i - 1))
            up[i] = highs.at(i) - highs.at(i - 1);
        if (lows.at(i) < lows.at(i - 1))
            down[i] = lows.at(i - 1) - lows.at(i);
    }
    const QVector<float> ups = Intrinsic::sma(period, up);
    const QVector<float> downs = Intrinsic::sma(period, down);
    // Where both averages are 0 (the warm-up, or Period bars without a new
    // high or low) the quotient 0/0 is stored as it comes out, not a number,
    // which the drawing leaves out.
    QVector<float> demarker;
    demarker.reserve(n);
    for (int i = 0; i < n; ++i)
        demarker.append(ups.at(i) / (downs.at(i) + ups.at(i)));
    buffer(QStringLiteral("DeMarker")).data = demarker;
}

void DeMarker::deinit() {}

void DeMarker::draw(QPainter *painter)
{
    BuiltinIndicator::drawLevels(*this, painter, {"LevelUp", "LevelDown"});
}

} // namespace QVBexorView
