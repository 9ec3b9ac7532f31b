// The Alligator; see Alligator.h.

#include "indicators/Alligator.h"

#include "indicators/BuiltinIndicator.h"
#include "indicators/Intrinsic.h"

namespace QVBexorView {

// This is static and takes any layer, so another indicator can declare the same six parameters on
// itself. Periods are at least 1 and shifts at least 0.
void Alligator::declareLines(IndicatorLayer &layer)
{
    BuiltinIndicator::addPeriod(layer, QStringLiteral("Jaws Period"), 13);
    BuiltinIndicator::addPeriod(layer, QStringLiteral("Teeth Period"), 8);
    BuiltinIndicator::addPeriod(layer, QStringLiteral("Lips Period"), 5);
    BuiltinIndicator::addShift(layer, QStringLiteral("Jaws Shift"), 8);
    BuiltinIndicator::addShift(layer, QStringLiteral("Teeth Shift"), 5);
    BuiltinIndicator::addShift(layer, QStringLiteral("Lips Shift"), 3);
}

Alligator::Alligator(QObject *parent)
    : IndicatorLayer(parent)
{
    // The three buffer names here must match those that start() fills.
    declareLines(*this);
    buffer(QStringLiteral("Jaws")).color = Qt::blue;
    buffer(QStringLiteral("Teeth")).color = Qt::red;
    buffer(QStringLiteral("Lips")).color = Qt::green;
}

void Alligator::init()
{
    // With the defaults the label reads "Alligator(13,8,5)". Only the periods are shown, not the
    // shifts.
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Alligator(%1,%2,%3)"),
                                   {"Jaws Period", "Teeth Period", "Lips Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void Alligator::start()
{
    
    // All three lines smooth the same midpoint series, each with its own period through
    // Intrinsic::smma.
    const QVector<float> midpoints = median();
    const QVector<float> jaws = Intrinsic::smma(BuiltinIndicator::period(*this, "Jaws Period"), midpoints);
    const QVector<float> teeth = Intrinsic::smma(BuiltinIndicator::period(*this, "Teeth Period"), midpoints);
    const QVector<float> lips = Intrinsic::smma(BuiltinIndicator::period(*this, "Lips Period"), midpoints);
    // Each line is moved Shift bars into the future: its last Shift values
    // stand to the right of the newest bar.
    buffer(QStringLiteral("Jaws")).data = Intrinsic::shift(BuiltinIndicator::period(*this, "Jaws Shift"), jaws);
    buffer(QStringLiteral("Teeth")).data = Intrinsic::shift(BuiltinIndicator::period(*this, "Teeth Shift"), teeth);
    buffer(QStringLiteral("Lips")).data = Intrinsic::shift(BuiltinIndicator::period(*this, "Lips Shift"), lips);
}

void Alligator::deinit() {}

void Alligator::draw(QPainter *painter)
{
    // The scale is taken from Lips alone, so Jaws and Teeth are drawn on that range.
    BuiltinIndicator::drawPlain(*this, painter, QStringLiteral("Lips"));
}

} // namespace QVBexorView
