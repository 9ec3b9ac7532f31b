// Envelopes; see Envelopes.h.

#include "indicators/Envelopes.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

Envelopes::Envelopes(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
    BuiltinIndicator::addShift(*this, QStringLiteral("Shift"), 0);
    parameters().insert(QStringLiteral("Deviation"), 8.5f);
    buffer(QStringLiteral("EnvelopesUpper")).color = Qt::blue;
    buffer(QStringLiteral("EnvelopesLower")).color = Qt::red;
}

void Envelopes::init()
{
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Envelopes(%1,%2,%3)"), {"Period", "Shift", "Deviation"}));
    // A fixed starting range of 0 to 100, set before any band is computed.
    setMax(100.0f);
    setMin(0.0f);
}

void Envelopes::start()
{
    // Shift is shown and stored with the other parameters, but the bands
    // are never displaced.
    const QVector<float> average = Intrinsic::sma(BuiltinIndicator::period(*this, "Period"), close());
    // Turns the percent into a fraction and then into two multipliers. Deviation 8.5 gives 1.085
    // and 0.915, so an average of 200 becomes bands of 217 and 183.
    const float fraction = parameters().value(QStringLiteral("Deviation")) / 100.0f;
    const float upperFactor = fraction + 1.0f;
    const float lowerFactor = 1.0f - fraction;
    QVector<float> upper;
    QVector<float> lower;
    upper.reserve(average.size());
    lower.reserve(average.size());
    // Every entry of the average is scaled, the warm-up included, so both bands have exactly as
    // many points as the average.
    for (const float value : average) {
        upper.append(value * upperFactor);
        lower.append(value * lowerFactor);
    }
    buffer(QStringLiteral("EnvelopesUpper")).data = upper;
    buffer(QStringLiteral("EnvelopesLower")).data = lower;
}

void Envelopes::deinit() {}

void Envelopes::draw(QPainter *painter)
{
    // Both bands go through a single drawPlain call, upper first.
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("EnvelopesUpper"), QStringLiteral("EnvelopesLower"));
}

} // namespace QVBexorView
