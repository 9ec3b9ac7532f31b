// The shared labels and draw forms; see IndicatorForms.h.

#include "indicators/IndicatorForms.h"

#include <cmath>

namespace QVBexorView {
namespace IndicatorForms {

namespace {

// Scales on the first buffer alone when the second name is empty, on both buffers otherwise.
void scale(IndicatorLayer &layer, const QString &buffer1, const QString &buffer2)
{
    if (buffer2.isEmpty())
        layer.adjustMaxMin(buffer1);
    else
        layer.adjustMaxMin(buffer1, buffer2);
}

// Only a master layer draws margin values.
void drawMargins(IndicatorLayer &layer, QPainter *painter)
{
    if (layer.isMaster())
        layer.drawMarginValues(painter);
}

} // namespace

int wholeNumber(const IndicatorLayer &layer, const char *parameter)
{
    const float value = layer.parameters().value(QLatin1String(parameter));
    // A NaN parameter gives 0; anything else is clamped to a million either way, and int()
    // truncates toward zero: 12.7 gives 12, -3.9 gives -3, 5e9 gives 1000000.
    if (std::isnan(value))
        return 0;
    return int(qBound(-1000000.0f, value, 1000000.0f));
}

QString label(const IndicatorLayer &layer, const QString &format, std::initializer_list<const char *> parameters)
{
    QString text = format;
    // Each arg() fills the lowest-numbered placeholder left, so the parameters fill %1, %2, ... in
    // list order: "RSI(%1)" with a parameter of 14 gives "RSI(14)".
    for (const char *name : parameters)
        text = text.arg(QString::number(layer.parameters().value(QLatin1String(name)), 'g', 6));
    return text;
}

void drawLevel(IndicatorLayer &layer, QPainter *painter, float value, const QColor &colour)
{
    QColor line = colour;
    line.setAlpha(192);
    layer.drawLevel(painter, value, line, Qt::black);
}

void drawPlain(IndicatorLayer &layer, QPainter *painter, const QString &buffer1, const QString &buffer2)
{
    scale(layer, buffer1, buffer2);
    // The qualified call runs the base layer's drawing, not a virtual override, so a built-in
    // whose own draw() calls this form does not call itself again.
    layer.IndicatorLayer::draw(painter);
    drawMargins(layer, painter);
}

void drawZeroLine(IndicatorLayer &layer, QPainter *painter, const QColor &colour, const QString &buffer1,
                  const QString &buffer2, float level)
{
    scale(layer, buffer1, buffer2);
    layer.IndicatorLayer::draw(painter);
    // The level goes on before the margin values, so the master's margin labels are painted over
    // its box.
    drawLevel(layer, painter, level, colour);
    drawMargins(layer, painter);
}

void drawZeroLineAfterMargins(IndicatorLayer &layer, QPainter *painter, const QColor &colour,
                              const QString &buffer1, const QString &buffer2)
{
    scale(layer, buffer1, buffer2);
    layer.IndicatorLayer::draw(painter);
    drawMargins(layer, painter);
    drawLevel(layer, painter, 0.0f, colour);
}

void drawLevels(IndicatorLayer &layer, QPainter *painter, std::initializer_list<const char *> levels)
{
    // There is no scaling here; the layer keeps the range its init() fixed.
    layer.IndicatorLayer::draw(painter);
    drawMargins(layer, painter);
    for (const char *name : levels)
        drawLevel(layer, painter, layer.parameters().value(QLatin1String(name)), QColor(255, 255, 0));
}

void drawLevelsMarginsFirst(IndicatorLayer &layer, QPainter *painter, std::initializer_list<const char *> levels)
{
    // The margin values go first, so the buffers and the level lines paint over them.
    drawMargins(layer, painter);
    layer.IndicatorLayer::draw(painter);
    for (const char *name : levels)
        drawLevel(layer, painter, layer.parameters().value(QLatin1String(name)), QColor(255, 255, 0));
}

} // namespace IndicatorForms
} // namespace QVBexorView
