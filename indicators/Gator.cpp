// The Gator oscillator; see Gator.h.

#include "indicators/Gator.h"

#include "indicators/Alligator.h"
#include "indicators/BuiltinIndicator.h"

#include <cmath>

namespace QVBexorView {

namespace {

// The six Alligator settings that start() copies by name from this layer into its private
// Alligator.
const char *const kParameters[] = {"Jaws Period", "Teeth Period", "Lips Period",
                                   "Jaws Shift",  "Teeth Shift",  "Lips Shift"};

} // namespace

Gator::Gator(QObject *parent)
    : IndicatorLayer(parent)
{
    Alligator::declareLines(*this);
    Buffer &jawsTeeth = buffer(QStringLiteral("JawsTeeth"));
    jawsTeeth.color = Qt::blue;
    jawsTeeth.drawStyle = Buffer::Histogram;
    Buffer &lipsTeeth = buffer(QStringLiteral("LipsTeeth"));
    lipsTeeth.color = Qt::green;
    lipsTeeth.drawStyle = Buffer::Histogram;
}

void Gator::init()
{
    // The label shows only the three periods, such as Gator(13,8,5); the shifts affect only where
    // the lines start.
    setLabel(BuiltinIndicator::label(*this, QStringLiteral("Gator(%1,%2,%3)"),
                                   {"Jaws Period", "Teeth Period", "Lips Period"}));
    setMax(100.0f);
    setMin(0.0f);
}

void Gator::start()
{
    Buffer &jawsTeeth = buffer(QStringLiteral("JawsTeeth"));
    Buffer &lipsTeeth = buffer(QStringLiteral("LipsTeeth"));
    jawsTeeth.data.clear();
    jawsTeeth.barColors.clear();
    lipsTeeth.data.clear();
    lipsTeeth.barColors.clear();

    // A fresh Alligator, local to this call, computes the three lines from this layer's reader and
    // settings. It is set up with init() and only then computed with start().
    Alligator alligator;
    alligator.setReader(reader());
    for (const char *name : kParameters)
        alligator.setParameter(QLatin1String(name), parameters().value(QLatin1String(name)));
    alligator.init();
    alligator.start();
    // The lines are copied out before the local Alligator goes away at the end of this method.
    const QVector<float> jaws = alligator.buffer(QStringLiteral("Jaws")).data;
    const QVector<float> teeth = alligator.buffer(QStringLiteral("Teeth")).data;
    const QVector<float> lips = alligator.buffer(QStringLiteral("Lips")).data;

    // Both histograms follow the shifted lines past the newest bar. Below
    // zero a bar shorter than the one before is the larger value.
    float previous = 0.0f;
    for (int i = 0; i < qMin(teeth.size(), lips.size()); ++i) {
        // Lips to teeth is drawn below zero, so it is negated: teeth 1.2 and lips 1.5 give -0.3. A
        // next value of -0.2 lies above -0.3, which is a shorter bar, so it is red.
        const float value = -std::fabs(teeth.at(i) - lips.at(i));
        lipsTeeth.data.append(value);
        if (value > previous)
            lipsTeeth.barColors.insert(i, Qt::red);
        previous = value;
    }
    // With previous at zero, bar 0 of either histogram can never be red.
    previous = 0.0f;
    for (int i = 0; i < qMin(jaws.size(), teeth.size()); ++i) {
        const float value = std::fabs(jaws.at(i) - teeth.at(i));
        jawsTeeth.data.append(value);
        // Above zero the plain comparison holds: 0.5 followed by 0.4 makes the 0.4 bar red.
        if (previous > value)
            jawsTeeth.barColors.insert(i, Qt::red);
        previous = value;
    }

    // Until the slowest shifted line has started, the distances mean nothing.
    auto reach = [this](const char *shift, const char *period) {
        // A line's first meaningful bar is its period plus its shift; for example, period 13
        // shifted by 8 gives 21.
        return BuiltinIndicator::period(*this, shift) + BuiltinIndicator::period(*this, period);
    };
    // The largest reach of the three lines sets how many leading bars of both histograms are
    // zeroed. The colours set above for those bars stay.
    const int warmUp = qMax(reach("Jaws Shift", "Jaws Period"),
                            qMax(reach("Teeth Shift", "Teeth Period"), reach("Lips Shift", "Lips Period")));
    for (int i = 0; i < qMin(warmUp, jawsTeeth.data.size()); ++i)
        jawsTeeth.data[i] = 0.0f;
    for (int i = 0; i < qMin(warmUp, lipsTeeth.data.size()); ++i)
        lipsTeeth.data[i] = 0.0f;
}

void Gator::deinit() {}

void Gator::draw(QPainter *painter)
{
    BuiltinIndicator::drawPlainThenZero(*this, painter, QStringLiteral("LipsTeeth"), QStringLiteral("JawsTeeth"),
                                        QColor(255, 255, 0));
}

} // namespace QVBexorView
