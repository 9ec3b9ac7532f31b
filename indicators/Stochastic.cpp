// The stochastic oscillator; see Stochastic.h.

#include "indicators/Stochastic.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/LaneWindows.h"
#include "indicators/Intrinsic.h"

#include <limits>

namespace QVBexorView {

Stochastic::Stochastic(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("KPeriod"), 14);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("DPeriod"), 3);
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Slowing"), 3);
    parameters().insert(QStringLiteral("LevelUp"), 80.0f);
    parameters().insert(QStringLiteral("LevelDown"), 20.0f);
    buffer(QStringLiteral("K")).color = Qt::blue;
    buffer(QStringLiteral("D")).color = Qt::red;
}

void Stochastic::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Stochastic(%1,%2,%3,%4,%5)"),
                                   {"KPeriod", "DPeriod", "Slowing", "LevelUp", "LevelDown"}));
    setMax(100.0f);
    setMin(0.0f);
}

void Stochastic::start()
{
    const int kPeriod = qMax(0, BuiltinIndicator::period(*this, "KPeriod"));
    const int dPeriod = BuiltinIndicator::period(*this, "DPeriod");
    const int slowing = qMax(0, BuiltinIndicator::period(*this, "Slowing"));
    const QVector<float> highs = high();
    const QVector<float> lows = low();
    const QVector<float> closes = close();
    const float *h = highs.constData();
    const float *l = lows.constData();
    const float *c = closes.constData();
    const int n = closes.size();
    // Every column is a pass over memory, so the passes share four of them:
    // the lowest and highest become the close above the lowest and the
    // range in place, and K takes the numerators' sums in place.
    QVector<float> aboveLowest(n, 0.0f);
    QVector<float> range(n, 0.0f);
    float *above = aboveLowest.data();
    float *width = range.data();
    // The range is that of the KPeriod bars before each bar, not including
    // it, and starts from nothing but the window's own prices: the store
    // takes prices up to 1e9, so no fixed bound can stand in for them. An
    // empty window (KPeriod 0) has no prices; it keeps the bounds it always
    // had, so that its values stay what they were.
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const float lowestStart = kPeriod > 0 ? infinity : 1000000.0f;
    const float highestStart = kPeriod > 0 ? -infinity : -1000000.0f;
    LaneWindows::lowest(l, above, kPeriod, n, kPeriod, lowestStart);
    LaneWindows::highest(h, width, kPeriod, n, kPeriod, highestStart);
    // The slowing window also ends at the bar before. Its first windows still
    // hold the zero ranges of the bars before KPeriod, which gives 100 and,
    // just after KPeriod, values far above 100: kept as they come out.
    for (int j = 0; j < n; ++j) {
        width[j] -= above[j];
        above[j] = c[j] - above[j];
    }
    QVector<float> k(n, 0.0f);
    QVector<float> denominators(n, 0.0f);
    float *out = k.data();
    const float *denominator = denominators.constData();
    LaneWindows::sums(above, out, slowing, n, slowing);
    LaneWindows::sums(width, denominators.data(), slowing, n, slowing);
    for (int i = slowing; i < n; ++i)
        out[i] = denominator[i] != 0.0f ? out[i] / denominator[i] * 100.0f : 100.0f;
    buffer(QStringLiteral("K")).data = k;
    buffer(QStringLiteral("D")).data = Intrinsic::sma(dPeriod, k);
}

void Stochastic::deinit() {}

void Stochastic::draw(QPainter *painter)
{
    // The fixed scale of init(), master or not.
    BuiltinIndicator::drawLevelsMarginsFirst(*this, painter, {"LevelUp", "LevelDown"});
}

} // namespace QVBexorView
