// The stochastic oscillator; see Stochastic.h.

#include "indicators/Stochastic.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

Stochastic::Stochastic(QObject *parent)
    : IndicatorLayer(parent)
{
    parameters().insert(QStringLiteral("KPeriod"), 14.0f);
    parameters().insert(QStringLiteral("DPeriod"), 3.0f);
    parameters().insert(QStringLiteral("Slowing"), 3.0f);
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
    const QVector<float> h = high();
    const QVector<float> l = low();
    const QVector<float> c = close();
    const int n = c.size();
    QVector<float> k(n, 0.0f);
    QVector<float> lowest(n, 0.0f);
    QVector<float> highest(n, 0.0f);
    // The range is that of the KPeriod bars before each bar, not including it.
    for (int i = kPeriod; i < n; ++i) {
        float value = 1000000.0f;
        for (int j = i - kPeriod; j < i; ++j)
            value = qMin(value, l.at(j));
        lowest[i] = value;
    }
    for (int i = kPeriod; i < n; ++i) {
        float value = -1000000.0f;
        for (int j = i - kPeriod; j < i; ++j)
            value = qMax(value, h.at(j));
        highest[i] = value;
    }
    // The slowing window also ends at the bar before. Its first windows still
    // hold the zero ranges of the bars before KPeriod, which gives 100 and,
    // just after KPeriod, values far above 100: kept as they come out.
    for (int i = slowing; i < n; ++i) {
        float numerator = 0.0f;
        float denominator = 0.0f;
        for (int j = i - slowing; j < i; ++j) {
            numerator += c.at(j) - lowest.at(j);
            denominator += highest.at(j) - lowest.at(j);
        }
        k[i] = denominator != 0.0f ? numerator / denominator * 100.0f : 100.0f;
    }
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
