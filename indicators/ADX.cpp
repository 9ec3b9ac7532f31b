/*
 * ADX computes its line through DI's shared calculation and keeps its own scale. The constructor
 * adds a Period of 14 and a white ADX buffer. init() writes a label such as "ADX(14)" with a 0 to
 * 100 starting scale. start() has calculateDIs fill a local vector that becomes the buffer, and
 * draw() rescales on each paint.
 */
#include "indicators/ADX.h"

#include "indicators/BuiltinIndicator.h"

namespace QVBexorView {

ADX::ADX(QObject *parent)
    : DI(parent)
{
    BuiltinIndicator::addPeriod(*this, QStringLiteral("Period"), 14);
    BuiltinIndicator::addBuffer(*this, QStringLiteral("ADX"), Qt::white);
}

void ADX::init()
{
    BuiltinIndicator::setLabelAndScale(*this, QStringLiteral("ADX(%1)"), {"Period"}, 100.0f, 0.0f);
}

void ADX::start()
{
    // The same period smooths the ratios and DX: an exponential average
    // where the textbook takes Wilder's.
    QVector<float> adx;
    // calculateDIs writes the ADX values through the pointer, and this class keeps only that
    // vector.
    calculateDIs(&adx);
    buffer(QStringLiteral("ADX")).data = adx;
}

void ADX::deinit() {}

void ADX::draw(QPainter *painter)
{
    // The range comes only from the visible quotes, so it replaces the fixed scale init() set each
    // time the layer is drawn.
    const int first = firstVisiblePosition();
    const int count = numberOfVisibleQuotes();
    const QVector<float> &adx = buffer(QStringLiteral("ADX")).data;
    setMax(calculateMax(adx, first, count));
    setMin(calculateMin(adx, first, count));
    // The qualified call skips virtual dispatch, so it cannot come back into this override.
    IndicatorLayer::draw(painter);
    if (isMaster())
        IndicatorLayer::drawMarginValues(painter);
}

} // namespace QVBexorView
