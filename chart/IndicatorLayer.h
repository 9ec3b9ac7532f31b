// QVBexorView::IndicatorLayer: the base of every indicator, built-in or
// written as a script.
//
// An indicator holds named float parameters (read and changed by its
// properties dialog, chart templates and scripts) and named output buffers,
// one value per bar, which start() fills from the bars and draw() paints.
// Both maps are ordered by name, and drawing and template writing follow that
// order. The life cycle: the view that takes the layer in sets the shared
// state and the reader and calls init(); start() runs when the bars or the
// parameters change; draw() on every paint, after the view set the size, the
// margin and the number of visible bars.
//
// A master indicator scales its view from its own buffers (adjustMaxMin);
// the others draw in the view's master scale. Values that are not finite are
// not drawn (a flat scale draws its value on the middle row); a buffer shorter
// than the bars is drawn as far as it goes and never read past its end.
//
// A parameter that the indicator reads as a whole number (a period, a shift)
// is declared so by its constructor, with the least value the indicator can
// use. What the map holds for it may be anything a template or a script put
// there; valueInUse() turns it into the whole number the indicator computes
// with (rounded, halves away from zero, and raised to the least), and the
// label and the properties dialog show that number, never another.
//
// An indicator is known by name(), its class name without namespace ("RSI"),
// which is what the indicator factory creates and chart templates store.
// The base forms of init(), start(), calibrate() and simulate() only warn.
#pragma once

#include "chart/BayAndSale.h"
#include "chart/Buffer.h"
#include "chart/ChartLayer.h"

#include <QMap>
#include <QString>
#include <QVector>

class QDomDocument;
class QDomElement;
class QDomNode;

namespace QVBexorView {

class IndicatorLayer : public ChartLayer
{
    Q_OBJECT

public:
    explicit IndicatorLayer(QObject *parent = nullptr);

    using ChartLayer::draw;
    virtual void draw(QPainter *painter);
    virtual QString name() const;
    virtual void calibrate(int first, int count);
    virtual QVector<QVBexorView::BayAndSale> simulate(int first, int count, int low, int high);

    void drawMarginValues(QPainter *painter) override;

    // Takes the layer off for good, in place of delete: a layer whose
    // computation is still under way further down the stack (a script that
    // runs, or that its debugger holds, while the user's action removes
    // it) ends that computation and is deleted once it has returned. The
    // caller forgets the layer either way. Here: deleted at once.
    virtual void discard();

    QMap<QString, float> &parameters() { return m_parameters; }
    const QMap<QString, float> &parameters() const { return m_parameters; }
    QMap<QString, Buffer> &buffers() { return m_buffers; }
    const QMap<QString, Buffer> &buffers() const { return m_buffers; }
    // The named buffer; a name not yet present gets a new default buffer.
    Buffer &buffer(const QString &name) { return m_buffers[name]; }
    // Sets a buffer's colour; a name not present is ignored.
    void setColor(const QString &name, const QColor &colour);

    // Declares parameter `name` a whole number of at least `least`; an
    // indicator's constructor does this for its periods and shifts.
    void declareWholeNumber(const QString &name, int least = -wholeNumberLimit);
    bool isWholeNumber(const QString &name) const { return m_wholeNumbers.contains(name); }
    // The least value of a whole-number parameter; -wholeNumberLimit for
    // any other.
    int leastWholeNumber(const QString &name) const { return m_wholeNumbers.value(name, -wholeNumberLimit); }
    // `value` as parameter `name` is computed with: for a whole number the
    // nearest whole number (halves away from zero) within its least and
    // wholeNumberLimit, NaN counting as 0; any other value as it is.
    float valueInUse(const QString &name, float value) const;
    float parameterInUse(const QString &name) const { return valueInUse(name, m_parameters.value(name)); }
    // The largest whole-number parameter: every whole number up to it is a
    // float, and a period that long leaves every bar of any series in its
    // warm-up.
    static constexpr int wholeNumberLimit = 1 << 24;

    QString calibrationDirectory() const { return m_strCalibrationDirectory; }

    // The extreme of series[first] ... series[first + count - 1] (series[first]
    // alone for a count below 2), read only within the series and skipping
    // values that are not finite; 0 when none is left.
    static float calculateMax(const QVector<float> &series, int first, int count);
    static float calculateMin(const QVector<float> &series, int first, int count);

    // The scale: a master takes the extremes of the named buffer(s) over the
    // visible bars, the others the view's master scale.
    void adjustMaxMin(const QString &name);
    void adjustMaxMin(const QString &name1, const QString &name2);

    // The element "Indicator" of a chart template, and reading it back:
    // unknown parameters, values that are no finite number, nameless entries
    // and unknown tags are skipped; init() runs at the end.
    QDomElement domTemplateElement(QDomDocument &document) const;
    void setDomTemplate(const QDomNode &node);

signals:
    void progress(int percent);

public slots:
    int firstVisiblePosition() const;
    QVector<float> bufferData(QString name);
    virtual void init();
    virtual void start();
    virtual void deinit();
    void setParameter(QString name, float value);

private:
    void drawBuffer(QPainter *painter, const Buffer &buffer, const ValueScale &mapping, int columns);

    QMap<QString, float> m_parameters;
    // Whole-number parameters and their least values.
    QMap<QString, int> m_wholeNumbers;
    QMap<QString, Buffer> m_buffers;
    QString m_strCalibrationDirectory;
};

} // namespace QVBexorView
