// QVBexorView::ChartView: the price view at the top of a chart work area.
//
// It shows the bars of the current series as a line, candle or bar chart,
// or no chart at all (the empty chart layer still works out the price scale
// of the visible bars, so indicators laid on the prices keep it). Above the
// bars lie the indicators of the view, drawn on the chart's price scale
// (none of them is ever master), the marks of recognised candle patterns
// while they are switched on, and a caption: the symbol, the company name
// and the indicator labels. The view owns its four chart layers and the
// candle-pattern layer; each chart layer keeps its own 3D and coloured
// switches, which the chart dialog edits for the layer shown.
//
// A left-button drag with no drawing tool chosen is the measuring tool: two
// labels give the price at the press, and the price, difference, profit,
// bar count and date at the pointer. While it runs the work area's cross
// mode is on and every pointer move repaints all views, so the panes draw
// their guide at the pointer.
//
// Only the chart type and the indicators reach a chart template; the other
// state lives as long as the view.
#pragma once

#include "chart/BarChartLayer.h"
#include "chart/CandleChartLayer.h"
#include "chart/CandlePattern.h"
#include "chart/CandlesPatternLayer.h"
#include "chart/EmptyChartLayer.h"
#include "chart/LineChartLayer.h"
#include "chart/View.h"

#include <QList>
#include <QString>

class QDomDocument;
class QDomElement;
class QDomNode;

namespace QVBexorView {

class ChartView : public View
{
    Q_OBJECT

public:
    ChartView(CommonData *commonData, QWidget *parent = nullptr);
    ~ChartView() override;

    // The company name of the caption; nothing is repainted.
    void setName(const QString &name) { m_strName = name; }
    QString name() const { return m_strName; }

    void setReader(QVBexorData::ReaderH reader) override;
    float masterMax() const override;
    float masterMin() const override;
    bool isPriceView() const override { return true; }
    // Where the caption and the labels of the indicators laid on the
    // prices end; 0 without a bar to show.
    int titleEnd(const QPainter *painter) const override;

    // The chart layer shown: one of the four below.
    ChartLayer *chartLayer() const { return m_pChartLayer; }
    LineChartLayer *lineChartLayer() { return &m_lineChartLayer; }
    CandleChartLayer *candleChartLayer() { return &m_candleChartLayer; }
    BarChartLayer *barChartLayer() { return &m_barChartLayer; }
    EmptyChartLayer *emptyChartLayer() { return &m_emptyChartLayer; }
    CandlesPatternLayer *candlesPatternLayer() { return &m_candlesPatternLayer; }
    bool isMeasuring() const { return m_bMeasuring; }
    bool showsCandlePatterns() const { return m_bShowCandlePatterns; }

    // The texts of the measuring tool's two labels for the press and move
    // positions the view holds: at the press, and at the pointer.
    QString pressLabelText() const;
    QString pointerLabelText() const;

    // The element "ChartView" of a chart template: the chart type and the
    // indicators in their order.
    QDomElement domTemplateElement(QDomDocument &document) const;
    // Applies such an element; indicators already on the view stay.
    void setDomTemplate(const QDomNode &node);

public slots:
    void slotProperties() override;
    void slotSetCandle();
    void slotSetEmpty();
    void slotSetLine();
    void slotSetBar();
    void slotShowCandlePatterns(bool on);
    void slotSetCandlePatternRequirments(const QList<QVBexorView::CandlePattern::Pattern> &patterns);
    void slotSetCandlePatternStrength(int mask);
    void slotSetCandlePatternBlending(bool on);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    void drawChart(QPainter *painter);

private:
    void setChartLayer(ChartLayer *layer);
    // The symbol and the company name, as the title starts.
    QString caption() const;
    void drawMeasuring(QPainter *painter);
    // The price at row y on the chart layer's scale.
    float priceAt(int y) const;
    QString dateText(int x) const;
    void repaintWorkArea();

    LineChartLayer m_lineChartLayer;
    CandleChartLayer m_candleChartLayer;
    BarChartLayer m_barChartLayer;
    EmptyChartLayer m_emptyChartLayer;
    ChartLayer *m_pChartLayer = nullptr;
    CandlesPatternLayer m_candlesPatternLayer;
    bool m_bMeasuring = false;
    bool m_bShowCandlePatterns = false;
    QString m_strName;
};

} // namespace QVBexorView
