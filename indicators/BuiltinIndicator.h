// QVBexorView::BuiltinIndicator: what every built-in indicator class shares.
//
// A built-in is a short class over IndicatorLayer: its constructor declares
// parameters and buffers, init() writes the label and the starting scale,
// start() fills the buffers and draw() paints in one of four forms. The
// pieces that many of them repeat live here once: declaring a parameter or a
// buffer, filling a label format with parameter values, reading a period,
// and the draw forms "plain", "zero line", "levels" (the "volume" form has a
// single user and stays in Volume).
#pragma once

#include "chart/Buffer.h"
#include "chart/IndicatorLayer.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QPainter;

namespace QVBexorView {

class BuiltinIndicator
{
public:
    BuiltinIndicator() = delete;

    // Declares a parameter with its default; constructors only.
    static void addParameter(IndicatorLayer &layer, const QString &name, float value);
    // Declares a parameter read as a whole number (IndicatorLayer::
    // declareWholeNumber): a count of bars is at least 1, a shift at least 0.
    static void addWholeNumber(IndicatorLayer &layer, const QString &name, int value,
                               int least = -IndicatorLayer::wholeNumberLimit);
    static void addPeriod(IndicatorLayer &layer, const QString &name, int value, int least = 1);
    static void addShift(IndicatorLayer &layer, const QString &name, int value);
    // Declares a buffer drawn with a solid pen of width 1.
    static Buffer &addBuffer(IndicatorLayer &layer, const QString &name, const QColor &colour,
                             int drawStyle = Buffer::Line);

    // `format` with %1, %2, ... replaced in order by the named parameters:
    // a whole number as the indicator computes with it, any other value with
    // six significant digits ("RSI(7,30,70)", "Envelopes(14,0,8.5)").
    static QString label(const IndicatorLayer &layer, const QString &format,
                         std::initializer_list<const char *> parameters = {});
    // Sets the label and, where the indicator has one, the starting scale.
    static void setLabel(IndicatorLayer &layer, const QString &format,
                         std::initializer_list<const char *> parameters = {});
    static void setLabelAndScale(IndicatorLayer &layer, const QString &format,
                                 std::initializer_list<const char *> parameters, float max, float min);

    // A count of bars from a whole-number parameter: the value the label and
    // the properties dialog show (7.9 is 8, 7.5 is 8, 0 is raised to the
    // least). A template or a script may hold anything, and a period past
    // maxPeriod already leaves every bar of any series in the warm-up.
    static int period(const IndicatorLayer &layer, const char *name);
    static constexpr int maxPeriod = IndicatorLayer::wholeNumberLimit;

    // The line and margin box colour of the level lines: alpha 192.
    static QColor levelColour(const QColor &colour);

    // The draw forms. Plain: the scale from `main`, the buffers, and the
    // margin values when master.
    static void drawPlain(IndicatorLayer &layer, QPainter *painter, const QString &main);
    // Zero line: as plain, with a level line at 0 in `colour` drawn under
    // the margin values.
    static void drawZeroLine(IndicatorLayer &layer, QPainter *painter, const QString &main,
                             const QColor &colour);
    // As plain, then a level line at 0 in `colour` over the margin values.
    static void drawPlainThenZero(IndicatorLayer &layer, QPainter *painter, const QString &main,
                                  const QColor &colour);
    // Levels: the fixed scale init() set, the buffers, the margin values
    // when master, then a yellow level line at each named parameter.
    static void drawLevels(IndicatorLayer &layer, QPainter *painter,
                           std::initializer_list<const char *> levels);

    // The forms scaled on two buffers, so that as master the range covers
    // both, and the zero line form with its level elsewhere than at 0.
    static void drawPlain(IndicatorLayer &layer, QPainter *painter, const QString &main, const QString &second);
    static void drawZeroLine(IndicatorLayer &layer, QPainter *painter, const QString &main, const QString &second,
                             const QColor &colour, float level = 0.0f);
    static void drawPlainThenZero(IndicatorLayer &layer, QPainter *painter, const QString &main,
                                  const QString &second, const QColor &colour);
    // Levels with the margin values drawn before the buffers.
    static void drawLevelsMarginsFirst(IndicatorLayer &layer, QPainter *painter,
                                       std::initializer_list<const char *> levels);
};

} // namespace QVBexorView
