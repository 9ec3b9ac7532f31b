// Fixtures of the chart tests: series of daily bars, a view kind of each
// sort (a price view whose scale is set by hand, an indicator pane scaled by
// its master layer), a stand-in indicator (a simple moving average), a work
// area that only records what the views ask of it, a paint device that
// records the texts and lines drawn on it, the faults of the scale numbers
// among those texts, and a widget's picture as the screen shows it.
#pragma once

#include "chart/CommonData.h"
#include "chart/IndicatorLayer.h"
#include "chart/IndicatorRegistry.h"
#include "chart/View.h"
#include "chart/WorkArea.h"

#include "data/Reader.h"

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <QTextItem>

#include <cmath>

namespace ChartTest {

// `count` daily bars from `first` on, weekends included, with prices that
// rise by one a day from 10: open = 10 + i, close = open + 0.5, high =
// close + 1, low = open - 1.
inline QVBexorData::ReaderH dailyReader(int count, const QDate &first = QDate(2024, 1, 1))
{
    auto *reader = new QVBexorData::Reader;
    for (int i = 0; i < count; ++i) {
        const float open = 10.0f + i;
        reader->appendQuote(QVBexorData::Quote(QDateTime(first.addDays(i), QTime(0, 0)), open, open + 1.5f,
                                               open - 1.0f, open + 0.5f, 1000 + i));
    }
    return QVBexorData::ReaderH(reader);
}

// A stand-in indicator: the simple moving average of the closes over
// "Period" bars into the buffer "MA"; the first Period - 1 values are 0.
class StubMA : public QVBexorView::IndicatorLayer
{
    Q_OBJECT

public:
    explicit StubMA(QObject *parent = nullptr)
        : IndicatorLayer(parent)
    {
        parameters().insert(QStringLiteral("Period"), 3.0f);
        buffer(QStringLiteral("MA")).color = QColor(255, 128, 0);
    }

    using IndicatorLayer::draw;

    int inits = 0;
    int starts = 0;

    void init() override
    {
        ++inits;
        setLabel(QStringLiteral("MA(%1)").arg(int(parameters().value(QStringLiteral("Period")))));
    }

    void start() override
    {
        ++starts;
        const int period = qMax(1, int(parameters().value(QStringLiteral("Period"))));
        const QVector<float> closes = close();
        QVector<float> &out = buffer(QStringLiteral("MA")).data;
        out.fill(0.0f, closes.size());
        float sum = 0.0f;
        for (int i = 0; i < closes.size(); ++i) {
            sum += closes.at(i);
            if (i >= period)
                sum -= closes.at(i - period);
            if (i >= period - 1)
                out[i] = sum / period;
        }
    }

    void draw(QPainter *painter) override
    {
        adjustMaxMin(QStringLiteral("MA"));
        IndicatorLayer::draw(painter);
        if (isMaster())
            drawMarginValues(painter);
    }
};

// An indicator whose buffer is filled by hand.
class StubSeries : public QVBexorView::IndicatorLayer
{
    Q_OBJECT

public:
    explicit StubSeries(QObject *parent = nullptr)
        : IndicatorLayer(parent)
    {
    }
    using IndicatorLayer::draw;
    void init() override {}
    void start() override {}
    void draw(QPainter *painter) override
    {
        adjustMaxMin(QStringLiteral("S"));
        IndicatorLayer::draw(painter);
    }
};

// The tests' indicator factory: it knows "StubMA" alone, with the display
// name "Stub Moving Average".
inline void installStubFactory()
{
    QVBexorView::IndicatorRegistry::install(
        [](const QString &name) -> QVBexorView::IndicatorLayer * {
            if (name == QLatin1String("StubMA"))
                return new StubMA;
            return nullptr;
        },
        [](const QString &name) {
            return name == QLatin1String("StubMA") ? QStringLiteral("Stub Moving Average") : QString();
        });
}

// A work area that stores the position as the real one does and counts repaints.
class RecordingWorkArea : public QVBexorView::WorkArea
{
public:
    explicit RecordingWorkArea(QVBexorView::CommonData *common)
        : m_pCommon(common)
    {
    }
    void slotSetPosition(int position) override
    {
        m_pCommon->setPosition(position);
        positions << position;
        repaintViews();
    }
    void repaintViews() override { ++repaints; }

    QList<int> positions;
    int repaints = 0;

private:
    QVBexorView::CommonData *m_pCommon;
};

// A view whose value range is set by hand; price view or pane by choice.
class FixedView : public QVBexorView::View
{
    Q_OBJECT

public:
    FixedView(QVBexorView::CommonData *common, bool priceView)
        : View(common)
        , m_bPriceView(priceView)
    {
    }
    float masterMax() const override { return m_fMax; }
    float masterMin() const override { return m_fMin; }
    bool isPriceView() const override { return m_bPriceView; }
    void setRange(float min, float max)
    {
        m_fMin = min;
        m_fMax = max;
    }

private:
    bool m_bPriceView;
    float m_fMin = 0.0f;
    float m_fMax = 100.0f;
};

// An indicator pane: it draws its master layer first and keeps that
// layer's range as the pane's scale, then draws the others in it.
class PaneView : public QVBexorView::View
{
    Q_OBJECT

public:
    explicit PaneView(QVBexorView::CommonData *common)
        : View(common)
    {
    }
    float masterMax() const override { return m_fMax; }
    float masterMin() const override { return m_fMin; }

    void drawLayers(QPainter *painter)
    {
        QList<QVBexorView::IndicatorLayer *> order = indicatorLayers();
        std::stable_sort(order.begin(), order.end(),
                         [](QVBexorView::IndicatorLayer *a, QVBexorView::IndicatorLayer *b) {
                             return a->isMaster() && !b->isMaster();
                         });
        for (QVBexorView::IndicatorLayer *layer : order) {
            layOutIndicatorLayer(layer);
            layer->draw(painter);
            if (layer->isMaster()) {
                m_fMax = layer->max();
                m_fMin = layer->min();
            }
        }
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        View::paintEvent(event);
        QPainter painter(this);
        drawLayers(&painter);
        drawDrawObjects(&painter);
    }

private:
    float m_fMax = 0.0f;
    float m_fMin = 0.0f;
};

// Records the texts and lines painted on it, each line with the colour of
// the pen that drew it; draws nothing.
//
// Qt hands a text whose glyphs come from more than one font (a month name
// from a fallback font beside digits from the chart's own) to the paint
// engine as one item per font, each starting where the one before ends.
// Such runs are joined here, so `texts` holds one entry per text drawn,
// however many fonts it took; `runs` counts the items as they came.
class RecordingDevice : public QPaintDevice
{
public:
    struct Text
    {
        QPointF at;
        QString text;
        qreal width = 0; // the advance of the whole text
    };

    explicit RecordingDevice(const QSize &size)
        : m_size(size)
        , m_engine(this)
    {
    }
    QPaintEngine *paintEngine() const override { return const_cast<Engine *>(&m_engine); }

    QList<Text> texts;
    int runs = 0;
    QList<QLineF> lines;
    QList<QColor> lineColours; // one per line

    // The lines drawn in `colour`.
    QList<QLineF> linesIn(const QColor &colour) const
    {
        QList<QLineF> found;
        for (int i = 0; i < lines.size(); ++i) {
            if (lineColours.at(i) == colour)
                found << lines.at(i);
        }
        return found;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine
    {
    public:
        explicit Engine(RecordingDevice *device)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_pDevice(device)
        {
        }
        bool begin(QPaintDevice *) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState &state) override
        {
            if (state.state() & QPaintEngine::DirtyPen)
                m_pen = state.pen().color();
        }
        void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
        void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath &) override {}
        void drawTextItem(const QPointF &at, const QTextItem &item) override
        {
            ++m_pDevice->runs;
            QList<Text> &texts = m_pDevice->texts;
            if (!texts.isEmpty() && m_textPen == m_pen && qAbs(texts.last().at.y() - at.y()) < 0.01
                && qAbs(texts.last().at.x() + texts.last().width - at.x()) < 0.01) {
                texts.last().text += item.text();
                texts.last().width += item.width();
                return;
            }
            texts.append({at, item.text(), item.width()});
            m_textPen = m_pen;
        }
        void drawLines(const QLineF *lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                m_pDevice->lines.append(lines[i]);
                m_pDevice->lineColours.append(m_pen);
            }
        }
        void drawLines(const QLine *lines, int count) override
        {
            for (int i = 0; i < count; ++i) {
                m_pDevice->lines.append(QLineF(lines[i]));
                m_pDevice->lineColours.append(m_pen);
            }
        }
        Type type() const override { return QPaintEngine::User; }

    private:
        RecordingDevice *m_pDevice;
        QColor m_pen;
        QColor m_textPen; // the pen of the last text, which a run in it continues
    };

    QSize m_size;
    Engine m_engine;
};

// Reads a scale number or badge as `value`, with the worth of its last
// written place as `place` and its form as `form`: 'e' for exponent form,
// its unit letter (K, M, B, T), or '.' for plain decimals.
inline bool readNumber(const QString &text, double *value, double *place, QChar *form)
{
    QString digits = text;
    double unit = 1.0;
    *form = QLatin1Char('.');
    if (!digits.isEmpty() && QString("KMBT").contains(digits.back())) {
        *form = digits.back();
        unit = std::pow(1000.0, QString("KMBT").indexOf(digits.back()) + 1);
        digits.chop(1);
    }
    int exponent = 0;
    if (digits.contains('e')) {
        *form = QLatin1Char('e');
        exponent = digits.mid(digits.indexOf('e') + 1).toInt();
    }
    const QString mantissa = digits.left(digits.contains('e') ? digits.indexOf('e') : digits.size());
    const int places = mantissa.contains('.') ? mantissa.size() - 1 - mantissa.indexOf('.') : 0;
    bool ok = false;
    *value = digits.toDouble(&ok) * unit;
    *place = std::pow(10.0, exponent - places) * unit;
    return ok;
}

// What the scale numbers `numbers` drawn in the right margin of an area of
// `size` (its scale min..max) get wrong, one line of words per fault. Each
// number stands on its own line: it reads back within a tenth of the
// spacing of the line's value (min plus whole spacings from the bottom, max
// at the top), never farther beyond the scale than that or than rounding
// to its last written place takes it, never as a number drawn twice, and
// whole in the area, its ink clear of every other number's and of the texts
// `others` (badges) drawn beside them; the line of 0 (less than a pixel row
// from it) reads as 0, without a sign, and "0" where the scale reads in
// exponent form.
inline QStringList scaleNumberFaults(const QList<RecordingDevice::Text> &numbers, float min, float max,
                                     const QSize &size, const QFontMetrics &metrics,
                                     const QList<RecordingDevice::Text> &others = {})
{
    const auto ink = [&](const RecordingDevice::Text &text) {
        return metrics.boundingRect(text.text).translated(text.at.toPoint());
    };
    const int height = size.height();
    const int count = height / 34;
    const double range = double(max) - double(min);
    const double spacing = count > 0 ? range / (height / 34.0) : range;
    bool exponentForm = false;
    for (const RecordingDevice::Text &text : numbers)
        exponentForm = exponentForm || text.text.contains('e');
    QStringList faults;
    QStringList seen;
    for (const RecordingDevice::Text &text : numbers) {
        const int baseline = qRound(text.at.y());
        const int fromBottom = height - 4 - baseline;
        double value = double(max);
        if (baseline != 12) {
            if (fromBottom % 34 != 0 || fromBottom / 34 >= count) {
                faults << QString("%1 on baseline %2, beside no line").arg(text.text).arg(baseline);
                continue;
            }
            value = double(min) + fromBottom / 34 * spacing;
        }
        const QString line = QString("%1 for %2").arg(text.text).arg(value, 0, 'g', 9);
        double read = 0.0;
        double place = 0.0;
        QChar form;
        if (!readNumber(text.text, &read, &place, &form)) {
            faults << line + ": no number";
            continue;
        }
        const double off = std::abs(read - value) / spacing;
        if (!(off <= 0.1 * (1.0 + 1e-6)))
            faults << line + QString(": %1 of a spacing off").arg(off, 0, 'f', 2);
        const double beyond = qMax(double(min) - read, read - double(max));
        if (beyond > qMin(0.5 * place, 0.1 * spacing) * (1.0 + 1e-6))
            faults << line + ": beyond the scale";
        if (seen.contains(text.text))
            faults << line + ": drawn twice";
        seen << text.text;
        const int right = qMax(ink(text).right() + 1, qRound(text.at.x()) + metrics.horizontalAdvance(text.text));
        if (right > size.width())
            faults << line + QString(": ends at %1").arg(right);
        if (std::abs(value) < spacing / 34.0
            && (read != 0.0 || text.text.startsWith('-') || (exponentForm && text.text != "0")))
            faults << line + ": not 0 on the line of 0";
    }
    QList<RecordingDevice::Text> drawn = others;
    for (const RecordingDevice::Text &text : numbers) {
        for (const RecordingDevice::Text &before : qAsConst(drawn)) {
            if (ink(text).intersects(ink(before)))
                faults << QString("%1 over %2").arg(text.text, before.text);
        }
        drawn << text;
    }
    return faults;
}

// What `widget` shows on screen: painted now into its window's backing
// store and read back from there (a grab or render paints into a picture of
// its own, which may leave out what belongs to the screen). The window must
// be shown.
inline QImage onScreen(QWidget *widget)
{
    widget->repaint();
    QWidget *window = widget->window();
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    return shot.copy(QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()));
}

} // namespace ChartTest
