// The label and the drawing forms the built-in oscillators, bands and range
// indicators share.
//
// A built-in's label is a format whose placeholders take its parameters in a
// fixed order, each printed with up to six significant digits (7 as "7", 8.5
// as "8.5"). Its draw() is one of a few fixed sequences of scaling, drawing
// the buffers, the margin values of a master layer and level lines; which
// comes first matters, since a level's highlighted margin value covers the
// margin labels drawn before it.
#pragma once

#include "chart/IndicatorLayer.h"

#include <QColor>
#include <QString>

#include <initializer_list>

namespace QVBexorView {
namespace IndicatorForms {

// A parameter used as a count of bars: truncated toward zero. Values no
// chart can mean (beyond a million either way, or not a number) are cut to
// that bound, or 0, so that no template or script makes an indicator
// allocate or index without end.
int wholeNumber(const IndicatorLayer &layer, const char *parameter);

// The label `format` with %1, %2, ... filled by the named parameters in order.
QString label(const IndicatorLayer &layer, const QString &format, std::initializer_list<const char *> parameters);

// A level line: the line and its margin box at alpha 192, black text.
void drawLevel(IndicatorLayer &layer, QPainter *painter, float value, const QColor &colour);

// Scaled on one or two buffers, the buffers, then a master's margin values.
void drawPlain(IndicatorLayer &layer, QPainter *painter, const QString &buffer1, const QString &buffer2 = QString());
// As plain, with a level line before the margin values.
void drawZeroLine(IndicatorLayer &layer, QPainter *painter, const QColor &colour, const QString &buffer1,
                  const QString &buffer2 = QString(), float level = 0.0f);
// As plain, with the zero line drawn last, over the margin values.
void drawZeroLineAfterMargins(IndicatorLayer &layer, QPainter *painter, const QColor &colour,
                              const QString &buffer1, const QString &buffer2 = QString());
// On the fixed scale of init(): the buffers, a master's margin values, then
// a yellow line at each level parameter in the order given.
void drawLevels(IndicatorLayer &layer, QPainter *painter, std::initializer_list<const char *> levels);
// As drawLevels, the margin values drawn before the buffers.
void drawLevelsMarginsFirst(IndicatorLayer &layer, QPainter *painter, std::initializer_list<const char *> levels);

} // namespace IndicatorForms
} // namespace QVBexorView
