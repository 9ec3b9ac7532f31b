/*
 * These helpers give the built-in indicators one shared way to declare parameters and buffers,
 * build labels, read periods and draw. Parameters go into the layer's parameters() map, and whole
 * numbers are also registered through declareWholeNumber with their least value. period() and
 * label() read parameterInUse, so they agree with what the indicator computes. The draw helpers
 * differ in when the scale, the margin badges, the buffers, the margin values and the level lines
 * are drawn.
 */
#include "indicators/BuiltinIndicator.h"

#include "chart/IndicatorLayer.h"

#include <QPainter>

#include <cmath>

namespace QVBexorView {

namespace {

// The values of the level parameters `levels`, in their order.
QVector<float> levelValues(const IndicatorLayer &layer, std::initializer_list<const char *> levels)
{
    QVector<float> values;
    // The values come back in the caller's order, so badge i lines up with level name i.
    for (const char *name : levels)
        values.append(layer.parameters().value(QLatin1String(name)));
    return values;
}

} // namespace

void BuiltinIndicator::addParameter(IndicatorLayer &layer, const QString &name, float value)
{
    layer.parameters().insert(name, value);
}

void BuiltinIndicator::addWholeNumber(IndicatorLayer &layer, const QString &name, int value, int least)
{
    // The whole-number rule and its least value are registered before the default is stored, and
    // the default is stored as a float.
    layer.declareWholeNumber(name, least);
    layer.parameters().insert(name, float(value));
}

void BuiltinIndicator::addPeriod(IndicatorLayer &layer, const QString &name, int value, int least)
{
    addWholeNumber(layer, name, value, least);
}

void BuiltinIndicator::addShift(IndicatorLayer &layer, const QString &name, int value)
{
    addWholeNumber(layer, name, value, 0);
}

Buffer &BuiltinIndicator::addBuffer(IndicatorLayer &layer, const QString &name, const QColor &colour,
                                    int drawStyle)
{
    // buffer(name) returns a reference that is filled in place. The pen is reset on every call, so
    // a buffer declared twice ends with a solid, one-pixel pen.
    Buffer &buffer = layer.buffer(name);
    buffer.color = colour;
    buffer.drawStyle = drawStyle;
    buffer.penStyle = Qt::SolidLine;
    buffer.penWidth = 1;
    return buffer;
}

QString BuiltinIndicator::label(const IndicatorLayer &layer, const QString &format,
                                std::initializer_list<const char *> parameters)
{
    QString text = format;
    for (const char *name : parameters) {
        // QString::arg replaces the lowest-numbered marker left each time, so parameters fill %1,
        // %2 and so on in list order. "RSI(%1)" with a Period of 7 gives "RSI(7)".
        const QString key = QLatin1String(name);
        // Six significant digits would show a long period as 1.23457e+06.
        text = text.arg(layer.isWholeNumber(key) ? QString::number(qint64(layer.parameterInUse(key)))
                                                 : QString::number(double(layer.parameters().value(key)), 'g', 6));
    }
    return text;
}

void BuiltinIndicator::setLabel(IndicatorLayer &layer, const QString &format,
                                std::initializer_list<const char *> parameters)
{
    layer.setLabel(label(layer, format, parameters));
}

void BuiltinIndicator::setLabelAndScale(IndicatorLayer &layer, const QString &format,
                                        std::initializer_list<const char *> parameters, float max, float min)
{
    setLabel(layer, format, parameters);
    layer.setMax(max);
    layer.setMin(min);
}

int BuiltinIndicator::period(const IndicatorLayer &layer, const char *name)
{
    const float value = layer.parameterInUse(QLatin1String(name));
    // A NaN turns into 0, and the clamps keep the conversion to int in range, since converting a
    // float outside int's range is undefined. A value of 1e12 becomes maxPeriod.
    if (std::isnan(value))
        return 0;
    if (value >= float(maxPeriod))
        return maxPeriod;
    if (value <= -float(maxPeriod))
        return -maxPeriod;
    return int(value);
}

QColor BuiltinIndicator::levelColour(const QColor &colour)
{
    QColor line = colour;
    // Alpha 192 of 255 leaves the level lines slightly see-through over the buffers.
    line.setAlpha(192);
    return line;
}

void BuiltinIndicator::drawPlain(IndicatorLayer &layer, QPainter *painter, const QString &main)
{
    // The scale is set from `main` before drawing. The qualified IndicatorLayer::draw skips the
    // subclass override that called this helper, which would otherwise call it again without end.
    layer.adjustMaxMin(main);
    layer.IndicatorLayer::draw(painter);
    if (layer.isMaster())
        layer.IndicatorLayer::drawMarginValues(painter);
}

void BuiltinIndicator::drawZeroLine(IndicatorLayer &layer, QPainter *painter, const QString &main,
                                    const QColor &colour)
{
    layer.adjustMaxMin(main);
    // The badge at 0 must be set before the margin values are drawn, or the zero label would be
    // missing from the margin.
    layer.setMarginBadges({0.0f});
    layer.IndicatorLayer::draw(painter);
    layer.drawLevel(painter, 0.0f, levelColour(colour), Qt::black);
    if (layer.isMaster())
        layer.IndicatorLayer::drawMarginValues(painter);
}

void BuiltinIndicator::drawPlainThenZero(IndicatorLayer &layer, QPainter *painter, const QString &main,
                                         const QColor &colour)
{
    // Unlike drawZeroLine, the level line comes after drawPlain, so it is painted on top of the
    // margin values.
    layer.setMarginBadges({0.0f});
    drawPlain(layer, painter, main);
    layer.drawLevel(painter, 0.0f, levelColour(colour), Qt::black);
}

void BuiltinIndicator::drawLevels(IndicatorLayer &layer, QPainter *painter,
                                  std::initializer_list<const char *> levels)
{
    // Levels leave out adjustMaxMin, so the buffers are drawn on whatever scale init() or the user
    // set.
    layer.setMarginBadges(levelValues(layer, levels));
    layer.IndicatorLayer::draw(painter);
    if (layer.isMaster())
        layer.IndicatorLayer::drawMarginValues(painter);
    for (const char *name : levels)
        layer.drawLevel(painter, layer.parameters().value(QLatin1String(name)), levelColour(QColor(255, 255, 0)),
                        Qt::black);
}

// Here the range is taken over both buffers, so neither one is clipped when this layer sets the
// scale.
void BuiltinIndicator::drawPlain(IndicatorLayer &layer, QPainter *painter, const QString &main,
                                 const QString &second)
{
    layer.adjustMaxMin(main, second);
    layer.IndicatorLayer::draw(painter);
    if (layer.isMaster())
        layer.IndicatorLayer::drawMarginValues(painter);
}

void BuiltinIndicator::drawZeroLine(IndicatorLayer &layer, QPainter *painter, const QString &main,
                                    const QString &second, const QColor &colour, float level)
{
    layer.adjustMaxMin(main, second);
    // The badge and the line go at `level`, which defaults to 0, so one helper serves zero lines
    // and lines at other values.
    layer.setMarginBadges({level});
    layer.IndicatorLayer::draw(painter);
    layer.drawLevel(painter, level, levelColour(colour), Qt::black);
    if (layer.isMaster())
        layer.IndicatorLayer::drawMarginValues(painter);
}

void BuiltinIndicator::drawPlainThenZero(IndicatorLayer &layer, QPainter *painter, const QString &main,
                                         const QString &second, const QColor &colour)
{
    layer.setMarginBadges({0.0f});
    drawPlain(layer, painter, main, second);
    layer.drawLevel(painter, 0.0f, levelColour(colour), Qt::black);
}

void BuiltinIndicator::drawLevelsMarginsFirst(IndicatorLayer &layer, QPainter *painter,
                                              std::initializer_list<const char *> levels)
{
    // The margin values come before the buffers here, so the buffers and the level lines are
    // painted over them.
    layer.setMarginBadges(levelValues(layer, levels));
    if (layer.isMaster())
        layer.IndicatorLayer::drawMarginValues(painter);
    layer.IndicatorLayer::draw(painter);
    for (const char *name : levels)
        layer.drawLevel(painter, layer.parameters().value(QLatin1String(name)), levelColour(QColor(255, 255, 0)),
                        Qt::black);
}

} // namespace QVBexorView
