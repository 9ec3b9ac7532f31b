// The Gator oscillator; see Gator.h.

#include "indicators/Gator.h"

#include "indicators/Alligator.h"
#include "indicators/BuiltinIndicator.h"

#include <cmath>

namespace QVBexorView {

namespace {

const char *const kParameters[] = {"Jaws Period", "Teeth Period", "Lips Period",
                                   "Jaws Shift",  "Teeth Shift",  "Lips Shift"};

} // namespace

Gator::Gator(QObject *parent)
    : IndicatorLayer(parent)
{
    parameters().insert(QStringLiteral("Jaws Period"), 13.0f);
    parameters().insert(QStringLiteral("Teeth Period"), 8.0f);
    parameters().insert(QStringLiteral("Lips Period"), 5.0f);
    parameters().insert(QStringLiteral("Jaws Shift"), 8.0f);
    parameters().insert(QStringLiteral("Teeth Shift"), 5.0f);
    parameters().insert(QStringLiteral("Lips Shift"), 3.0f);
    Buffer &jawsTeeth = buffer(QStringLiteral("JawsTeeth"));
    jawsTeeth.color = Qt::blue;
    jawsTeeth.drawStyle = Buffer::Histogram;
    Buffer &lipsTeeth = buffer(QStringLiteral("LipsTeeth"));
    lipsTeeth.color = Qt::green;
    lipsTeeth.drawStyle = Buffer::Histogram;
}

void Gator::init()
{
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

    Alligator alligator;
    alligator.setReader(reader());
    for (const char *name : kParameters)
        alligator.setParameter(QLatin1String(name), parameters().value(QLatin1String(name)));
    alligator.init();
    alligator.start();
    const QVector<float> jaws = alligator.buffer(QStringLiteral("Jaws")).data;
    const QVector<float> teeth = alligator.buffer(QStringLiteral("Teeth")).data;
    const QVector<float> lips = alligator.buffer(QStringLiteral("Lips")).data;

    // Both histograms follow the shifted lines past the newest bar. Below
    // zero a bar shorter than the one before is the larger value.
    float previous = 0.0f;
    for (int i = 0; i < qMin(teeth.size(), lips.size()); ++i) {
        const float value = -std::fabs(teeth.at(i) - lips.at(i));
        lipsTeeth.data.append(value);
        if (value > previous)
            lipsTeeth.barColors.insert(i, Qt::red);
        previous = value;
    }
    previous = 0.0f;
    for (int i = 0; i < qMin(jaws.size(), teeth.size()); ++i) {
        const float value = std::fabs(jaws.at(i) - teeth.at(i));
        jawsTeeth.data.append(value);
        if (previous > value)
            jawsTeeth.barColors.insert(i, Qt::red);
        previous = value;
    }

    // Until the slowest shifted line has started, the distances mean nothing.
    auto reach = [this](const char *shift, const char *period) {
        const float sum = parameters().value(QLatin1String(shift)) + parameters().value(QLatin1String(period));
        const float bound = float(BuiltinIndicator::maxPeriod);
        return std::isnan(sum) ? 0 : int(qBound(-bound, sum, bound));
    };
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
