// QVBexorView::Layer: the base of everything a view of the chart draws.
//
// A layer owns no widget. It reaches the work area's shared state through a
// CommonData pointer (not owned) and the bars through a ReaderH it shares.
// Before every paint its view hands it the size of the drawing area, the
// right margin and, for indicators, the number of visible bars; then it asks
// the layer to draw.
//
// The base supplies the value scale (max, min) and its mapping to pixel rows
// (ValueScale: a flat scale shows its value on the middle row), bar
// accessors per bar and as whole series (slots, so that indicator scripts
// can call them), the drawing of scale numbers, lines, levels and pattern
// boxes, and the master flag: a master layer's scale is its view's scale,
// the others draw in the view's masterMax()/masterMin().
//
// Every bar accessor throws VTools::Error("Null handle") while the layer has
// no reader; a per-bar read outside the series gives the reader's empty bar.
#pragma once

#include "chart/CandlePattern.h"
#include "chart/ValueScale.h"

#include "data/Reader.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QFontMetrics;
class QPainter;

namespace QVBexorView {

class CommonData;
class View;

class Layer : public QObject
{
    Q_OBJECT

public:
    explicit Layer(QObject *parent = nullptr);
    ~Layer() override;

    virtual void draw(QPainter *painter, const QSize &size) = 0;
    virtual void setReader(QVBexorData::ReaderH reader);
    virtual void drawMarginValues(QPainter *painter);
    virtual void drawLine(QPainter *painter, float value, const QColor &colour);
    virtual void drawLevel(QPainter *painter, float value, const QColor &lineColour, const QColor &textColour);
    virtual void drawBox(QPainter *painter, const QSize &size, int first, int count, const QColor &colour,
                         const QString &caption);
    virtual void drawBox(QPainter *painter, const QSize &size, int first, int count,
                         QVBexorView::CandlePattern::Strength strength, const QString &caption);
    virtual void drawHighlightedMarginValue(QPainter *painter, float value, const QColor &back,
                                            const QColor &fore);

    void setCommonData(CommonData *common) { m_pCommonData = common; }
    CommonData *commonData() const { return m_pCommonData; }
    void setRightMargin(int width) { m_nRightMarginWidth = width; }
    void setWidth(const int &width) { m_nWidth = width; }
    void setHeight(const int &height) { m_nHeight = height; }
    void setNumberOfVisibleQuotes(const int &count) { m_nNumberOfVisibleQuotes = count; }
    void setMaster(bool master) { m_bMaster = master; }
    QVBexorData::ReaderH reader() const { return m_reader; }
    // The owning view: the QObject parent when first asked with one, kept
    // from then on (a later re-parenting does not change it).
    View *view();

    // Highest high and lowest low of `count` bars from `first` (the bar
    // `first` alone for a count below 2), written straight to max and min.
    void calculateMaxAndMin(int first, int count);
    qint64 calculateMaxVolume(int first, int count) const;

    // The mapping of the layer's own scale onto a drawing area `height` high.
    ValueScale scale(int height) const { return ValueScale(m_fMin, m_fMax, height); }

    // The values the layer marks in its margin with a badge (drawLevel) in
    // this paint, told before its scale numbers are drawn: a number that
    // would lie under a badge is left out, the badge showing the value
    // there, so that neither covers the other; the top number too, since a
    // badge stands beside its level. A badge reaching past the view's top
    // or bottom edge (the newest close at max or min) is drawn just inside
    // it, whole; a value whose level lies beyond the view gets no badge. A
    // badge reads in the form of the scale's numbers, at least as finely as
    // they.
    void setMarginBadges(const QVector<float> &values) { m_marginBadges = values; }

    // The text of a scale number: `value` with `decimals` decimals, or with
    // fewer, down to none, then (from a thousand up) in thousands, millions,
    // billions or trillions ("-3.59M"), then in exponent form, until its
    // ink is at most `room` pixels wide in `metrics`.
    static QString scaleText(float value, int decimals, const QFontMetrics &metrics, int room);
    // The texts of one scale's numbers, all in one form: with as many of
    // `decimals` as all of them fit in `room`; once one of them does not fit
    // even whole, the unit of the largest and the decimals all keep ("1.00M"
    // under "44.29M", never "1000000"), or else exponent form with the
    // decimals all keep.
    static QStringList scaleTexts(const QVector<float> &values, int decimals, const QFontMetrics &metrics,
                                  int room);
    // The scale numbers drawScaleNumbers writes, from min upward and max
    // last, as texts in `metrics` that fit the right margin: with at least
    // `decimals` decimals, or as many as their spacing asks for
    // (decimalsForStep) when `decimals` is negative, and more where
    // neighbours would read the same or stand too far from their lines. A
    // line less than a pixel row from 0 reads 0. A number under a badge
    // (setMarginBadges) is left out, and its text shapes none of the others.
    QStringList scaleNumbers(int decimals, const QFontMetrics &metrics) const;
    // The decimals that tell apart scale numbers `step` apart: none from ten
    // up, one from one up, one more per power of ten below, at most six.
    static int decimalsForStep(float step);

public slots:
    void setLabel(QString text) { m_strLabel = text; }
    QString label() const { return m_strLabel; }
    virtual void setMax(float max) { m_fMax = max; }
    virtual void setMin(float min) { m_fMin = min; }
    float max() const { return m_fMax; }
    float min() const { return m_fMin; }
    bool isMaster() const { return m_bMaster; }
    float masterMax();
    float masterMin();
    QDate date(int n) const;
    QDateTime datetime(int n) const;
    float close(int n) const;
    float open(int n) const;
    float low(int n) const;
    float high(int n) const;
    qlonglong volume(int n) const;
    float median(int n) const;
    float typical(int n) const;
    QVector<float> close() const;
    QVector<float> open() const;
    QVector<float> low() const;
    QVector<float> high() const;
    QVector<float> volume() const;
    QVector<float> median() const;
    QVector<float> typical() const;
    int numberOfVisibleQuotes() const { return m_nNumberOfVisibleQuotes; }
    int numberOfQuotes() const;
    int zoom() const;
    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    int rightMarginWidth() const { return m_nRightMarginWidth; }

protected:
    // The reader; throws VTools::Error("Null handle") when there is none.
    const QVBexorData::Reader &bars() const { return *m_reader; }
    int position() const;
    // The scale numbers from min upward every 34 pixels and max at the top,
    // as scaleNumbers writes them with `decimals`, as far as the right
    // margin holds them.
    void drawScaleNumbers(QPainter *painter, int decimals);

    CommonData *m_pCommonData = nullptr;

private:
    QPointer<View> m_pView;
    bool m_bViewTaken = false;
    QVBexorData::ReaderH m_reader;
    int m_nRightMarginWidth = 10;
    QString m_strLabel;
    QVector<float> m_marginBadges;
    // The decimals the margin's numbers were last drawn with, which the
    // badges read in: the price scale's two, or as the spacing asks.
    int m_nMarginDecimals = -1;
    float m_fMin = 0.0f;
    float m_fMax = 0.0f;
    int m_nNumberOfVisibleQuotes = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    bool m_bMaster = false;
};

} // namespace QVBexorView
