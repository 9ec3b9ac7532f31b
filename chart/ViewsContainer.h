// QVBexorView::ViewsContainer: the chart work area, the main window's
// central widget.
//
// It holds the series shown (a ReaderH, never empty once the main window has
// given it its first one) and the one CommonData that its views and layers
// share, and it owns the views: the price view and the indicator panes in a
// vertical splitter, then the date axis and the overview bar, with the tool
// bar above them. The tool bar's signals become changes of the shared state
// (zoom, grid, separators, drawing tool) or of the series (time frame).
// Indicators arrive by name (IndicatorRegistry) on the price view or in new
// panes; a name nobody knows is skipped on every road, and so is a script
// indicator whose script did not compile (its editor's output says why).
//
// A new series (slotSetReader) keeps time frame, zoom, chart type and
// indicators; the indicators are restarted on its bars and, unless the date
// is locked or the old series was empty, the view scrolls to its newest
// bars. Every five seconds the day's live price of the symbol is fetched
// from the quotes service and merged into the series, but only while the
// area is visible and enabled, price updates are on, the current-price mode
// is on and the series is not an imported (".IMP") one; a tick skips while
// another wait of the program runs, and an action the user asks for during
// the price's own wait ends it (the next tick asks again). The price view's
// caption names the company of the series on view: from its stored record,
// or, for a symbol without one, from a fetch behind the chart that never
// holds it up and names only the series still on view when it comes.
//
// The arrangement (time frame, zoom, chart type, indicators with their
// parameters and colours, pane heights) is saved and restored as XML chart
// templates, root element "Template": user templates by name in the support
// folder's "Templates/", the last state as "lasttemplate.tt" (saved on quit,
// restored on the first show) and template files anywhere. A text that is
// not well-formed XML is refused before anything is closed, so a broken file
// never empties the chart. Files are written through QSaveFile; a template,
// screenshot or CSV export that cannot be written says why, to the caller
// and to the user.
//
// No exception leaves a slot or event handler of the work area.
#pragma once

#include "chart/CandlePattern.h"
#include "chart/CommonData.h"
#include "chart/DrawObject.h"
#include "chart/WorkArea.h"

#include "data/MetaData.h"
#include "data/Reader.h"

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QDomDocument;
class QDomNode;
class QLineEdit;
class QSplitter;
class QTimer;

namespace QVBexorData {
class FundamentalsQueue;
}

namespace QVBexorView {

class ChartView;
class DateTimeView;
class IndicatorLayer;
class IndicatorView;
class ScrollBarView;
class View;
class ViewOperationsPanel;
class WebInfoWidget;

class ViewsContainer : public QWidget, public WorkArea
{
    Q_OBJECT

public:
    explicit ViewsContainer(QWidget *parent = nullptr);
    ~ViewsContainer() override;

    // Shows `reader` without scrolling; an empty handle changes nothing.
    // False when it is not the series shown on return: the handle was
    // empty, or bringing it to the area's frame waited for the quotes
    // service and another series came, or the area was closed, meanwhile
    // (then nothing of the area may be touched).
    bool setReader(QVBexorData::ReaderH reader);
    QVBexorData::ReaderH reader() const { return m_reader; }
    // Hides the row of debugging buttons under the overview bar.
    void hideTestWidgets();
    // Loads the stored series of `symbol` into a new reader and shows it as
    // slotSetReader does; the result of the load.
    virtual bool load(const QString &symbol);

    CommonData *commonData() { return &m_commonData; }
    ChartView *chartView() const { return m_pChartView; }
    DateTimeView *dateTimeView() const { return m_pDateTimeView; }
    ScrollBarView *scrollBarView() const { return m_pScrollBarView; }
    ViewOperationsPanel *toolBar() const { return m_pToolBar; }
    QSplitter *splitter() const { return m_pSplitter; }
    QTimer *livePriceTimer() const { return m_pLivePriceTimer; }

    // The price view, the panes top to bottom, the date axis, the overview
    // bar. A closed pane has left the splitter and is not among them.
    QList<View *> views() const;
    QList<IndicatorView *> indicatorViews() const;

    QVBexorData::Reader::TimeFrameMode timeFrameMode() const { return m_timeFrame; }
    bool priceUpdatesEnabled() const override { return m_bPriceUpdates; }
    bool currentPriceMode() const { return m_bCurrentPriceMode; }

    // Scrolls so that the newest bars are in view, with two weeks of room
    // after them. Throws VTools::Error without a reader.
    void setToActualDataPosition();
    void setDrawMode(DrawObject::Type mode);
    void repaintViews() override;
    void startIndicators();
    // Closes every pane and takes every indicator off the price view.
    void closeIndicators();
    // Puts `layer` into a new pane below the others; null for a null layer.
    IndicatorView *addIndicatorView(IndicatorLayer *layer);

    // The work area's picture with the caption box, as saved by slotTakePicture.
    QPixmap screenshot();
    // Save the screenshot as PNG, or the shown bars as CSV, to `path`; false
    // with the reason when the file could not be written.
    bool saveScreenshot(const QString &path, QString *error = nullptr);
    bool saveCsv(const QString &path, QString *error = nullptr);

    // Templates.
    QDomDocument templateDocument() const;
    // Writes the arrangement to `fileName`, ".tt" appended unless it ends so.
    bool saveTemplate(const QString &fileName, QString *error = nullptr);
    // Applies the template file; false with the reason when it cannot be
    // read or is not a template.
    bool loadTemplate(const QString &fileName, QString *error = nullptr);
    // Applies a template text. Text that is not well-formed XML is refused
    // and the arrangement stays as it was.
    bool applyTemplate(const QString &xml, QString *error = nullptr);
    // Sets up the arrangement of a parsed template; false when the area was
    // closed while the template's frame waited for the quotes service.
    bool processDomRoot(const QDomNode &root);
    QList<int> templateSplitterSizes() const { return m_splitterSizes; }

    // User templates by name: a trailing ".tt" is dropped, and names that
    // cannot be file names ("/", "\", "..") are refused with the reason.
    bool storeUserTemplate(const QString &name, QString *error = nullptr);
    bool restoreUserTemplate(const QString &name, QString *error = nullptr);
    static bool deleteUserTemplate(const QString &name, QString *error = nullptr);
    static QStringList userTemplates();
    static QStringList userTemplateFiles();
    static QString userTemplateDirectory();

    static QString lastTemplatePath();
    bool saveLastKnownTemplate();
    void loadLastKnownTemplate();

    // Nothing to do: kept for the callers that still ask.
    void setScrollBarPosition(int position) { Q_UNUSED(position) }
    void registerSettingsWidgets() {}

signals:
    void templateChanged();

public slots:
    void slotSetReader(QVBexorData::ReaderH reader);
    void slotUpdate() {}
    void slotChangePositon() {}
    void slotReaderDataChanged();
    void slotFetchChartData(const QString &symbol);
    void slotFetchChartData();

    void slotSetDayFrameMode();
    void slotSetWeekFrameMode();
    void slotSetMonthFrameMode();
    void slotSetQuartalFrameMode();
    void slotSetYearFrameMode();

    void slotZoomIn();
    void slotZoomOut();
    void slotSetPosition(int position) override;
    void slotGrid();
    void slotTriggerPointerInfoMode();
    void slotNonSeparatorMode();
    void slotWeekSeparatorMode();
    void slotMonthSeparatorMode();
    void slotQuartalSeparatorMode();
    void slotYearSeparatorMode();
    void slotDraw(QVBexorView::DrawObject::Type mode);
    void slotDrawLine();

    void slotSetCandle();
    void slotSetLine();
    void slotSetBar();
    void slotSetEmpty();
    void slotShowCandlePatterns(bool on);
    void slotSetCandlePatternRequirments(const QList<QVBexorView::CandlePattern::Pattern> &patterns);
    void slotSetCandlePatternStrength(int strength);
    void slotSetCandlePatternBlending(bool on);

    void slotTriggerChartIndicators(const QStringList &names);
    void slotTriggerNewIndicatorView(const QStringList &names);
    void slotDebugChartIndicator(const QString &scriptText, const QString &scriptName);
    void slotDebugChartExpert(const QString &scriptText, const QString &scriptName);
    void slotDebugIndicator(const QString &scriptText, const QString &scriptName);
    void slotDebugExpert(const QString &scriptText, const QString &scriptName);

    void slotUpdateCurrentPrice();
    void slotEnablePriceUpdates(bool on) override;
    void slotCpr(bool checked);

    void slotTakePicture();
    void slotSaveCsv();

    void slotSetTemplate(const QString &xml);
    void slotLoadTemplate();
    void slotSaveTemplate();
    void slotStoreUserTemplate(const QString &name);
    void slotRestoreUserTemplate(const QString &name);
    void slotAboutToQuit();
    // Shows the web information pane over everything below the tool bar,
    // or hides it when it is on view or `show` is false.
    void slotShowWebInfo(bool show);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // The caption of the price view for `symbol`: its record's name, made
    // current; without a stored record, none until the background fetch
    // brings one.
    void showCompanyName(const QString &symbol);
    void slotFundamentalsFetched(const QString &symbol);
    // Makes a debugged script layer and puts it on the price view or into a new pane.
    void debugScript(const QString &scriptText, const QString &scriptName, bool expert, bool onChart);
    void setTimeFrame(QVBexorData::Reader::TimeFrameMode mode);
    void addTestWidgets();
    void warn(const QString &text);
    // Covers `area` below the tool bar with the web information pane.
    void placeWebInfo(const QSize &area);

    CommonData m_commonData;
    QVBexorData::ReaderH m_reader;
    ChartView *m_pChartView = nullptr;
    DateTimeView *m_pDateTimeView = nullptr;
    ScrollBarView *m_pScrollBarView = nullptr;
    ViewOperationsPanel *m_pToolBar = nullptr;
    QSplitter *m_pSplitter = nullptr;
    QVBexorData::Reader::TimeFrameMode m_timeFrame = QVBexorData::Reader::Day;
    QList<int> m_splitterSizes;
    QVBexorData::MetaData m_metaData;
    QVBexorData::FundamentalsQueue *m_pFundamentals = nullptr;
    bool m_bLastTemplateRestored = false;
    // The last-used template could not be read at start: it is kept for
    // the user until another template has been applied.
    bool m_bKeepLastTemplate = false;
    QTimer *m_pLivePriceTimer = nullptr;
    bool m_bPriceUpdates = true;
    bool m_bCurrentPriceMode = true;
    // A live-price fetch is waiting in its nested event loop.
    bool m_bFetchingPrice = false;
    QList<QWidget *> m_testWidgets;
    QLineEdit *m_pSymbolEdit = nullptr;
    // Made the first time the tool bar asks for it.
    WebInfoWidget *m_pWebInfo = nullptr;
};

} // namespace QVBexorView
