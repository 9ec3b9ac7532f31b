// The price view: chart types, caption, measuring tool, chart dialog and
// template element. See ChartView.h.

#include "chart/ChartView.h"

#include "chart/ChartDialog.h"
#include "chart/ChartPens.h"
#include "chart/CommonData.h"
#include "chart/DateTimeView.h"
#include "chart/Guarded.h"
#include "chart/IndicatorLayer.h"
#include "chart/ViewDrawTools.h"
#include "chart/WorkArea.h"

#include "widgets/Common.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <cstdlib>
#include <memory>

namespace QVBexorView {

namespace {

// domTemplateElement writes these names and setDomTemplate compares against them. A template that
// holds any other type text loads as the empty chart.
const char *const CandleType = "Candle";
const char *const BarType = "Bar";
const char *const LineType = "Line";
const char *const EmptyType = "Empty";

} // namespace

ChartView::ChartView(CommonData *commonData, QWidget *parent)
    : View(commonData, parent)
    , m_pChartLayer(&m_lineChartLayer)
{
    // All five layers get the shared data, including the ones not shown, so switching the chart
    // type later needs no further setup.
    for (Layer *layer : std::initializer_list<Layer *>{&m_lineChartLayer, &m_candleChartLayer, &m_barChartLayer,
                                                      &m_emptyChartLayer, &m_candlesPatternLayer})
        layer->setCommonData(commonData);

    QPalette black = palette();
    black.setBrush(QPalette::All, backgroundRole(), QBrush(Qt::black));
    setPalette(black);
}

ChartView::~ChartView() = default;

// A null reader is passed to View but not to the layers, which keep the reader they had before.
void ChartView::setReader(QVBexorData::ReaderH reader)
{
    View::setReader(reader);
    if (reader.isNull())
        return;
    for (Layer *layer : std::initializer_list<Layer *>{&m_lineChartLayer, &m_candleChartLayer, &m_barChartLayer,
                                                      &m_emptyChartLayer, &m_candlesPatternLayer})
        layer->setReader(reader);
}

float ChartView::masterMax() const
{
    // The price scale comes from whichever chart layer is shown, so switching the chart type can
    // change the range the indicators are drawn on.
    return m_pChartLayer->max();
}

float ChartView::masterMin() const
{
    return m_pChartLayer->min();
}

// Chart type and candle patterns.

void ChartView::setChartLayer(ChartLayer *layer)
{
    // repaint() paints at once, so the new chart type shows before the slot returns.
    m_pChartLayer = layer;
    repaint();
}

void ChartView::slotSetCandle()
{
    setChartLayer(&m_candleChartLayer);
}

void ChartView::slotSetEmpty()
{
    setChartLayer(&m_emptyChartLayer);
}

void ChartView::slotSetLine()
{
    setChartLayer(&m_lineChartLayer);
}

void ChartView::slotSetBar()
{
    setChartLayer(&m_barChartLayer);
}

void ChartView::slotShowCandlePatterns(bool on)
{
    // The pattern layer keeps its settings while hidden; this flag only decides whether drawChart
    // draws it.
    m_bShowCandlePatterns = on;
    repaint();
}

void ChartView::slotSetCandlePatternRequirments(const QList<CandlePattern::Pattern> &patterns)
{
    m_candlesPatternLayer.setPatternRequirements(patterns);
    repaint();
}

void ChartView::slotSetCandlePatternStrength(int mask)
{
    m_candlesPatternLayer.setStrength(mask);
    repaint();
}

void ChartView::slotSetCandlePatternBlending(bool on)
{
    m_candlesPatternLayer.setBlending(on);
    repaint();
}

// The chart dialog.

void ChartView::slotProperties()
{
    guarded("chart properties", [&] {
        // The dialog's event loop may see the view go.
        QPointer<ChartView> self(this);
        // The layer is taken before the dialog runs, so the answers go back to the layer whose
        // values the dialog showed, even if the chart type changes meanwhile.
        ChartLayer *layer = m_pChartLayer;
        // The dialog has no parent, and the unique_ptr deletes it on every way out of the lambda.
        std::unique_ptr<ChartDialog> dialog(new ChartDialog(nullptr));
        dialog->set3D(layer->is3D());
        dialog->setColored(layer->isColored());
        QVWidgets::Common::setChartDialogOpacity(dialog.get());
        // If the view was destroyed during exec(), the layer (a member of the view) is gone too,
        // so nothing is written back.
        if (dialog->exec() != QDialog::Accepted || !self)
            return;
        layer->set3D(dialog->is3D());
        layer->setColored(dialog->isColored());
    });
}

// Template element.

QDomElement ChartView::domTemplateElement(QDomDocument &document) const
{
    QDomElement element = document.createElement(QStringLiteral("ChartView"));
    QDomElement type = document.createElement(QStringLiteral("Type"));
    // The default stays "Empty" unless the pointer matches the candle, bar or line layer, so the
    // empty layer writes "Empty".
    const char *name = EmptyType;
    if (m_pChartLayer == &m_candleChartLayer)
        name = CandleType;
    else if (m_pChartLayer == &m_barChartLayer)
        name = BarType;
    else if (m_pChartLayer == &m_lineChartLayer)
        name = LineType;
    type.appendChild(document.createTextNode(QString::fromLatin1(name)));
    element.appendChild(type);
    // The indicators follow "Type" inside the same element.
    appendIndicatorElements(document, element);
    return element;
}

void ChartView::setDomTemplate(const QDomNode &node)
{
    // If several "Type" elements appear, the last one decides. Each "Indicator" is added in
    // document order, after the indicators already on the view.
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        const QDomElement element = child.toElement();
        if (element.isNull())
            continue;
        if (element.tagName() == QLatin1String("Type")) {
            const QString type = element.text();
            if (type == QLatin1String(CandleType))
                setChartLayer(&m_candleChartLayer);
            else if (type == QLatin1String(BarType))
                setChartLayer(&m_barChartLayer);
            else if (type == QLatin1String(LineType))
                setChartLayer(&m_lineChartLayer);
            else
                setChartLayer(&m_emptyChartLayer);
        } else if (element.tagName() == QLatin1String("Indicator")) {
            addTemplateIndicator(element);
        }
    }
}

// Painting.

void ChartView::paintEvent(QPaintEvent *event)
{
    // The base class paints first; without a reader or without quotes nothing more is drawn.
    View::paintEvent(event);
    guarded("price view painting", [&] {
        const QVBexorData::ReaderH bars = reader();
        if (bars.isNull() || bars->numberOfQuotes() == 0)
            return;
        QPainter painter(this);
        // The drawings lie beneath the prices.
        showTimeSeparators(&painter);
        drawDrawObjects(&painter);
        drawChart(&painter);
        // Measuring is drawn last, so its crosses and labels lie above the chart and the
        // indicators.
        if (m_bMeasuring)
            drawMeasuring(&painter);
    });
}

void ChartView::drawChart(QPainter *painter)
{
    const int W = width();
    const int H = height();
    const int M = rightMargin();
    // The chart area excludes the value margin: with a width of 800 and a margin of 60, the layer
    // draws into 740 columns over the full height.
    const QSize area(W - M, H);
    CommonData *common = commonData();

    // The sizes are handed to the layer before each draw, because the widget may have been resized
    // since the last paint.
    m_pChartLayer->setHeight(H);
    m_pChartLayer->setWidth(W);
    m_pChartLayer->setRightMargin(M);
    drawMarginGradient(painter);
    m_pChartLayer->draw(painter, area);

    const QFont &font = common->font();
    painter->setFont(font);
    const QString caption = this->caption();
    painter->setPen(ChartPens::solid(common->labelColor()));
    // The caption's baseline is at (10, 20); the indicator labels continue on the same baseline.
    painter->drawText(QPoint(10, 20), caption);

    const QFontMetrics metrics(font);
    // x holds only the caption's width. Labels are drawn at x + 10, which accounts for the
    // caption's starting offset.
    int x = metrics.horizontalAdvance(caption);
    // A script's draw() handles events, in which layers may be taken off.
    const QList<IndicatorLayer *> layers = indicatorLayers();
    for (IndicatorLayer *layer : layers) {
        // The loop runs over a copy. Each layer is checked against the current list, so a layer
        // taken off during an earlier layer's draw() is skipped rather than drawn.
        if (!layer || !indicatorLayers().contains(layer))
            continue;
        layOutIndicatorLayer(layer);
        layer->draw(painter);
        const QString label = layer->label();
        if (label.isEmpty())
            continue;
        // Drawn with the pen the layer left, which is the label colour for
        // every layer that restores the painter.
        const QString text = label + QStringLiteral("; ");
        painter->drawText(QPoint(x + 10, 20), text);
        x += metrics.horizontalAdvance(text);
    }

    if (m_bShowCandlePatterns)
        m_candlesPatternLayer.draw(painter, area);
}

QString ChartView::caption() const
{
    // The reader is not checked here; paintEvent and titleEnd only reach this after their own null
    // and empty checks.
    return reader()->symbol() + QStringLiteral(" (") + m_strName + QStringLiteral("); ");
}

int ChartView::titleEnd(const QPainter *painter) const
{
    Q_UNUSED(painter)
    const QVBexorData::ReaderH bars = reader();
    if (bars.isNull() || bars->numberOfQuotes() == 0)
        return 0;
    // Written as drawChart writes it, in the shared font, one text after
    // another.
    const QFontMetrics metrics(commonData()->font());
    // This starts at the caption's offset of 10 and adds each title's advance, matching how
    // drawChart places its texts.
    int x = 10 + metrics.horizontalAdvance(caption());
    for (const QString &text : layerTitles())
        x += metrics.horizontalAdvance(text);
    return x;
}

// Measuring.

float ChartView::priceAt(int y) const
{
    const float hi = m_pChartLayer->max();
    const float lo = m_pChartLayer->min();
    const float h = float(height());
    // The mapping is linear, with the bottom row at min and row 0 at max. For example, with a
    // height of 400, min 10, max 30 and y 100: 10 + 300 × 20 / 400 = 25.
    return lo + float(height() - y) * (hi - lo) / h;
}

QString ChartView::dateText(int x) const
{
    const QDateTime when = dateTimeOnPosition(x);
    // A column with no date gives an empty date text in the label.
    if (!when.isValid())
        return QString();
    return DateTimeView::dateLabel(when.date());
}

QString ChartView::pressLabelText() const
{
    const QPoint a = pressPosition();
    // The price is shown with six significant digits.
    return tr("Price: %1\nDate: %2").arg(QString::number(priceAt(a.y()), 'g', 6), dateText(a.x()));
}

QString ChartView::pointerLabelText() const
{
    const QPoint a = pressPosition();
    const QPoint b = movePosition();
    const float pressPrice = priceAt(a.y());
    const float pointerPrice = priceAt(b.y());
    const float difference = pointerPrice - pressPrice;
    // The profit is the percentage change from the press price: a press at 50 and a pointer at 55
    // give a difference of 5 and a profit of 10.
    const float profit = difference / pressPrice * 100.0f;
    // Whole bars between the two columns, whichever way the drag went.
    const int quotes = std::abs((a.x() - b.x()) / commonData()->zoom());
    return tr("Price:\t%1\nDifference:\t%2\nProfit:\t%3%\nQuotes:\t%4\nDate:\t%5")
        .arg(QString::number(pointerPrice, 'g', 6), QString::number(difference, 'g', 6),
             QString::number(profit, 'g', 6), QString::number(quotes), dateText(b.x()));
}

void ChartView::drawMeasuring(QPainter *painter)
{
    const int W = width();
    const int H = height();
    const QPoint a = pressPosition();
    const QPoint b = movePosition();
    const CommonData *common = commonData();
    // Until the first drag move only the press is known.
    const bool pointerKnown = common->mousePosition() != QPoint(-1, -1);

    painter->setPen(ChartPens::solid(Qt::white));
    ViewDrawTools::drawCross(painter, a, 10);
    ViewDrawTools::drawCross(painter, b, 10);
    if (pointerKnown) {
        // save() and restore() limit the grey pen to the two guide lines, which leave a 30-pixel
        // gap above and below the pointer's cross; the white pen is back for the diagonal.
        painter->save();
        painter->setPen(ChartPens::solid(Qt::gray));
        painter->drawLine(b.x(), b.y() - 30, b.x(), 0);
        painter->drawLine(b.x(), b.y() + 30, b.x(), H);
        painter->restore();

        painter->setRenderHint(QPainter::Antialiasing, true);
        // The half-pixel offset centres the antialiased line on the crosses. Antialiasing is
        // switched off again so later drawing is not affected.
        painter->drawLine(QPointF(a.x() + 0.5, a.y() + 0.5), QPointF(b.x() + 0.5, b.y() + 0.5));
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
    ViewDrawTools::drawLabel(painter, QPoint(a.x() + 20, a.y()), pressLabelText(), common->font(), QSize(W, H));
    // The label at the pointer stays out of the value margin.
    if (pointerKnown)
        ViewDrawTools::drawLabel(painter, QPoint(b.x() + 20, b.y()), pointerLabelText(), common->font(),
                                 QSize(W - rightMargin(), H));
}

void ChartView::repaintWorkArea()
{
    // A view that is not yet in a work area has no container, and then nothing is repainted.
    if (WorkArea *workArea = commonData()->viewsContainer())
        workArea->repaintViews();
}

void ChartView::mousePressEvent(QMouseEvent *event)
{
    CommonData *common = commonData();
    // Measuring starts only with the left button and no drawing tool. The pointer is reset to (-1,
    // -1) so drawMeasuring knows no move has come yet. The base handler always runs after this.
    if ((event->buttons() & Qt::LeftButton) && common->drawMode() == DrawObject::None) {
        m_bMeasuring = true;
        common->setCrossMode(true);
        common->setMousePosition(QPoint(-1, -1));
    }
    View::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent *event)
{
    CommonData *common = commonData();
    if ((event->buttons() & Qt::LeftButton) && common->drawMode() == DrawObject::None) {
        m_bMeasuring = true;
        common->setCrossMode(true);
        // Each drag move stores the pointer in the shared data and repaints every view of the work
        // area.
        common->setMousePosition(event->pos());
        guarded("measuring", [&] { repaintWorkArea(); });
    }
    View::mouseMoveEvent(event);
}

void ChartView::mouseReleaseEvent(QMouseEvent *event)
{
    // Any button's release ends measuring and cross mode; the repaint removes the crosses and
    // labels.
    m_bMeasuring = false;
    commonData()->setCrossMode(false);
    guarded("measuring", [&] { repaintWorkArea(); });
    View::mouseReleaseEvent(event);
}

} // namespace QVBexorView
