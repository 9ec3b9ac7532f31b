// The chart work area; see ViewsContainer.h.
#include "chart/ViewsContainer.h"

#include "chart/ChartTemplate.h"
#include "chart/ChartView.h"
#include "chart/DateTimeView.h"
#include "chart/Guarded.h"
#include "chart/IndicatorLayer.h"
#include "chart/IndicatorRegistry.h"
#include "chart/IndicatorView.h"
#include "chart/MoveFilter.h"
#include "chart/ScrollBarView.h"
#include "chart/UserTemplates.h"
#include "chart/ViewOperationsPanel.h"
#include "chart/WebInfoWidget.h"

#include "data/Downloader.h"
#include "data/FundamentalsQueue.h"
#include "data/Informator.h"
#include "widgets/App.h"
#include "widgets/FileDialog.h"
#include "widgets/MessageBox.h"

#include "VTools/WholeFile.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace QVBexorView {

namespace {

const QLatin1String templateSuffix(".tt");

QVBexorData::Reader *readerObject(const QVBexorData::ReaderH &handle)
{
    return handle.isNull() ? nullptr : &*handle;
}

// A new layer for the name, or null: a script that did not compile has
// already said why in the script editor's output and joins no view (it
// would sit there invisible, and be saved with the chart).
IndicatorLayer *createUsable(const QString &name)
{
    std::unique_ptr<IndicatorLayer> layer(IndicatorRegistry::create(name));
    if (IndicatorRegistry::isFailed(layer.get()))
        return nullptr;
    return layer.release();
}

} // namespace

ViewsContainer::ViewsContainer(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ViewsContainer"));
    resize(400, 300);
    QPalette black = palette();
    black.setBrush(backgroundRole(), QBrush(Qt::black));
    setPalette(black);

    QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());

    m_pChartView = new ChartView(&m_commonData);
    m_pDateTimeView = new DateTimeView(&m_commonData);
    m_pScrollBarView = new ScrollBarView(&m_commonData);
    m_pSplitter = new QSplitter(Qt::Vertical);
    m_pSplitter->setHandleWidth(2);
    m_pSplitter->addWidget(m_pChartView);
    m_pToolBar = new ViewOperationsPanel(&m_commonData);
    // The row of tools is wide; a narrow window cuts it off on the right
    // rather than growing past the screen's or the user's choice.
    m_pToolBar->setSizePolicy(QSizePolicy::Ignored, m_pToolBar->sizePolicy().verticalPolicy());

    ViewOperationsPanel *bar = m_pToolBar;
    connect(m_pChartView, &View::drawFinished, bar, &ViewOperationsPanel::slotResetDrawButton);
    connect(bar, &ViewOperationsPanel::showWebInfo, this, &ViewsContainer::slotShowWebInfo);
    connect(bar, &ViewOperationsPanel::dayFrameMode, this, &ViewsContainer::slotSetDayFrameMode);
    connect(bar, &ViewOperationsPanel::weekFrameMode, this, &ViewsContainer::slotSetWeekFrameMode);
    connect(bar, &ViewOperationsPanel::monthFrameMode, this, &ViewsContainer::slotSetMonthFrameMode);
    connect(bar, &ViewOperationsPanel::quartalFrameMode, this, &ViewsContainer::slotSetQuartalFrameMode);
    connect(bar, &ViewOperationsPanel::yearFrameMode, this, &ViewsContainer::slotSetYearFrameMode);
    connect(bar, &ViewOperationsPanel::candleChart, this, &ViewsContainer::slotSetCandle);
    connect(bar, &ViewOperationsPanel::lineChart, this, &ViewsContainer::slotSetLine);
    connect(bar, &ViewOperationsPanel::barChart, this, &ViewsContainer::slotSetBar);
    connect(bar, &ViewOperationsPanel::emptyChart, this, &ViewsContainer::slotSetEmpty);
    connect(bar, &ViewOperationsPanel::grid, this, &ViewsContainer::slotGrid);
    connect(bar, &ViewOperationsPanel::cpr, this, &ViewsContainer::slotCpr);
    connect(bar, &ViewOperationsPanel::pointerMode, this, &ViewsContainer::slotTriggerPointerInfoMode);
    connect(bar, &ViewOperationsPanel::noneSeparator, this, &ViewsContainer::slotNonSeparatorMode);
    connect(bar, &ViewOperationsPanel::weekSeparator, this, &ViewsContainer::slotWeekSeparatorMode);
    connect(bar, &ViewOperationsPanel::monthSeparator, this, &ViewsContainer::slotMonthSeparatorMode);
    connect(bar, &ViewOperationsPanel::quartalSeparator, this, &ViewsContainer::slotQuartalSeparatorMode);
    connect(bar, &ViewOperationsPanel::yearSeparator, this, &ViewsContainer::slotYearSeparatorMode);
    connect(bar, &ViewOperationsPanel::zoomIn, this, &ViewsContainer::slotZoomIn);
    connect(bar, &ViewOperationsPanel::zoomOut, this, &ViewsContainer::slotZoomOut);
    connect(bar, &ViewOperationsPanel::drawModeClicked, this, &ViewsContainer::slotDraw);
    connect(bar, &ViewOperationsPanel::takePicture, this, &ViewsContainer::slotTakePicture);
    connect(bar, &ViewOperationsPanel::saveCsv, this, &ViewsContainer::slotSaveCsv);
    connect(bar, &ViewOperationsPanel::setTemplate, this, &ViewsContainer::slotSetTemplate);
    connect(bar, &ViewOperationsPanel::storeUserTemplate, this, &ViewsContainer::slotStoreUserTemplate);
    connect(bar, &ViewOperationsPanel::restoreUserTemplate, this, &ViewsContainer::slotRestoreUserTemplate);
    if (qApp)
        connect(qApp, &QCoreApplication::aboutToQuit, this, &ViewsContainer::slotAboutToQuit);

    // No parent: the area's destructor deletes it, after any fetch is over.
    m_pLivePriceTimer = new QTimer;
    m_pLivePriceTimer->setInterval(5000);
    m_pLivePriceTimer->start();
    connect(m_pLivePriceTimer, &QTimer::timeout, this, &ViewsContainer::slotUpdateCurrentPrice);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pToolBar);
    layout->addWidget(m_pSplitter);
    layout->addWidget(m_pDateTimeView);
    layout->addWidget(m_pScrollBarView);
    setLayout(layout);
    addTestWidgets();
}

ViewsContainer::~ViewsContainer()
{
    delete m_pLivePriceTimer;
    if (m_commonData.viewsContainer() == this)
        m_commonData.setViewsContainer(nullptr);
}

void ViewsContainer::addTestWidgets()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    auto button = [&](const char *label, auto slot) {
        auto *push = new QPushButton(QString::fromLatin1(label), this);
        push->setFlat(true);
        push->setFixedWidth(30);
        connect(push, &QPushButton::clicked, this, slot);
        row->addWidget(push);
        m_testWidgets << push;
        return push;
    };
    button("Zoom&In", &ViewsContainer::slotZoomIn);
    button("Zoom&Out", &ViewsContainer::slotZoomOut);
    button("&Line", &ViewsContainer::slotSetLine);
    button("&Candle", &ViewsContainer::slotSetCandle);
    button("&Bar", &ViewsContainer::slotSetBar);
    button("&Empty", &ViewsContainer::slotSetEmpty);
    m_pSymbolEdit = new QLineEdit(this);
    row->addWidget(m_pSymbolEdit);
    m_testWidgets << m_pSymbolEdit;
    button("F&etch", static_cast<void (ViewsContainer::*)()>(&ViewsContainer::slotFetchChartData));
    button("&PointerInfo", &ViewsContainer::slotTriggerPointerInfoMode);
    button("&D", &ViewsContainer::slotSetDayFrameMode);
    button("&W", &ViewsContainer::slotSetWeekFrameMode);
    button("&M", &ViewsContainer::slotSetMonthFrameMode);
    auto *patterns = new QPushButton(QStringLiteral("P&atterns"), this);
    patterns->setFlat(true);
    patterns->setFixedWidth(30);
    patterns->setCheckable(true);
    connect(patterns, &QPushButton::clicked, this, &ViewsContainer::slotShowCandlePatterns);
    row->addWidget(patterns);
    m_testWidgets << patterns;
    button("&LoadT", &ViewsContainer::slotLoadTemplate);
    button("&SaveT", &ViewsContainer::slotSaveTemplate);
    button("Draw", &ViewsContainer::slotDrawLine);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void ViewsContainer::hideTestWidgets()
{
    for (QWidget *widget : qAsConst(m_testWidgets))
        widget->hide();
}

void ViewsContainer::warn(const QString &text)
{
    qWarning() << "Chart work area:" << text;
    QVWidgets::MessageBox::warning(this, tr("Warning"), text, QVWidgets::MessageBox::Ok);
}

// ---------------------------------------------------------------------------
// Views.

QList<View *> ViewsContainer::views() const
{
    QList<View *> list;
    for (int i = 0; i < m_pSplitter->count(); ++i) {
        if (auto *view = qobject_cast<View *>(m_pSplitter->widget(i)))
            list << view;
    }
    list << m_pDateTimeView << m_pScrollBarView;
    return list;
}

QList<IndicatorView *> ViewsContainer::indicatorViews() const
{
    QList<IndicatorView *> list;
    for (int i = 0; i < m_pSplitter->count(); ++i) {
        if (auto *pane = qobject_cast<IndicatorView *>(m_pSplitter->widget(i)))
            list << pane;
    }
    return list;
}

// A view's scripts handle events while they run (the debugger holds one
// as long as the user likes), in which panes may be closed and deleted:
// each view is reached only while it is still the area's.
void ViewsContainer::repaintViews()
{
    const QList<View *> all = views();
    for (View *view : all) {
        if (views().contains(view))
            view->repaint();
    }
}

void ViewsContainer::startIndicators()
{
    const QList<View *> all = views();
    for (View *view : all) {
        if (views().contains(view))
            guarded("starting the indicators", [view] { view->startIndicators(); });
    }
}

void ViewsContainer::closeIndicators()
{
    for (View *view : views()) {
        if (qobject_cast<IndicatorView *>(view))
            view->slotClose();
        else if (view == m_pChartView)
            view->removeAllIndicatorLayers();
    }
}

IndicatorView *ViewsContainer::addIndicatorView(IndicatorLayer *layer)
{
    if (!layer)
        return nullptr;
    layer->init();
    auto *pane = new IndicatorView(&m_commonData);
    layer->setCommonData(&m_commonData);
    pane->addIndicatorLayer(layer);
    m_pSplitter->addWidget(pane);
    return pane;
}

// ---------------------------------------------------------------------------
// The series.

namespace {

// A series Reader::paar built: its symbol "A vs. B" names no stored file
// and nothing the service knows.
bool isPair(const QVBexorData::ReaderH &reader)
{
    return !reader.isNull() && reader->isPair();
}

// The symbol the web information pane shows for `reader`: no site knows a
// pair's name, so a pair shows the pages of its first symbol.
QString webInfoSymbol(const QVBexorData::ReaderH &reader)
{
    if (reader.isNull())
        return QString();
    return reader->isPair() ? reader->pairFirstSymbol() : reader->symbol();
}

} // namespace

bool ViewsContainer::setReader(QVBexorData::ReaderH reader)
{
    if (reader.isNull())
        return false;
    if (QVBexorData::Reader *old = readerObject(m_reader)) {
        disconnect(old, &QVBexorData::Reader::done, this, &ViewsContainer::slotUpdate);
        disconnect(old, &QVBexorData::Reader::dataChanged, this, &ViewsContainer::slotReaderDataChanged);
    }
    m_reader = reader;
    // Bringing the series to the area's frame may reload its days and wait
    // for the quotes service; a series shown during that wait, or the area
    // closed, wins, and this one is not connected.
    const QPointer<ViewsContainer> self(this);
    reader->setTimeFrameMode(m_timeFrame);
    if (!self || readerObject(m_reader) != readerObject(reader))
        return false;
    connect(&*m_reader, &QVBexorData::Reader::done, this, &ViewsContainer::slotUpdate);
    connect(&*m_reader, &QVBexorData::Reader::dataChanged, this, &ViewsContainer::slotReaderDataChanged);
    for (View *view : views())
        view->setReader(m_reader);
    return true;
}

void ViewsContainer::slotSetReader(QVBexorData::ReaderH reader)
{
    // The browser always sends a series; an empty handle keeps the shown one.
    if (reader.isNull())
        return;
    bool superseded = false;
    guarded("showing a series", [&] {
        if (!m_reader.isNull() && m_reader->numberOfQuotes() != 0) {
            if (readerObject(reader) != readerObject(m_reader)) {
                superseded = !setReader(reader);
                if (superseded)
                    return;
                if (!m_commonData.dateLocked())
                    setToActualDataPosition();
            }
        } else {
            superseded = !setReader(reader);
            if (superseded)
                return;
        }
        const QString symbol = m_reader->symbol();
        if (m_pWebInfo && m_pWebInfo->isVisible())
            m_pWebInfo->slotSetSymbol(webInfoSymbol(m_reader));
        if (isPair(m_reader)) {
            // A pair series has no fundamentals: a lookup would ask the
            // service about "A vs. B" and store a record under that name.
            m_pChartView->setName(QString());
        } else if (!symbol.isEmpty()) {
            showCompanyName(symbol);
        }
    });
    // Another series shown while this one waited has been set up by then.
    if (superseded)
        return;
    startIndicators();
    repaintViews();
}

void ViewsContainer::showCompanyName(const QString &symbol)
{
    // A download here would wait in a nested event loop, where anything may
    // run: another series shown, another symbol made current for a row added
    // meanwhile. The caption never waits; the name of a symbol without a
    // record comes from a fetch behind the chart, and always by its own
    // symbol, never from whatever record is current by then.
    if (QVBexorData::MetaData::needsDownload(symbol)) {
        m_pChartView->setName(QString());
        if (!m_pFundamentals) {
            m_pFundamentals = new QVBexorData::FundamentalsQueue(this);
            connect(m_pFundamentals, &QVBexorData::FundamentalsQueue::fetched, this,
                    &ViewsContainer::slotFundamentalsFetched);
        }
        m_pFundamentals->enqueue({symbol});
        m_pFundamentals->start();
        return;
    }
    // A stored record is read (an imported series gets its record made).
    m_metaData.setSymbol(symbol);
    QString name;
    QVBexorData::MetaData::known(symbol, &name);
    m_pChartView->setName(name);
}

void ViewsContainer::slotFundamentalsFetched(const QString &symbol)
{
    // Only the series still on view takes the name.
    if (m_reader.isNull() || isPair(m_reader)
        || m_reader->symbol().compare(symbol, Qt::CaseInsensitive) != 0)
        return;
    showCompanyName(m_reader->symbol());
    repaintViews();
}

bool ViewsContainer::load(const QString &symbol)
{
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    bool loaded = false;
    guarded("loading a series", [&] {
        // The main window's Load hands over a file chosen anywhere; a bare
        // name is a stored symbol.
        if (symbol.contains(QLatin1Char('/'))) {
            QFile file(symbol);
            if (file.open(QIODevice::ReadOnly)) {
                loaded = reader->loadFromString(QString::fromLatin1(QVBexorData::Reader::withoutByteOrderMark(file.readAll())));
                if (loaded)
                    reader->setSymbol(QVBexorData::Informator::locationToSymbol(symbol));
            }
        } else {
            loaded = reader->load(symbol);
        }
    });
    // A file without bars leaves the shown series in place.
    if (loaded)
        slotSetReader(reader);
    return loaded;
}

void ViewsContainer::slotFetchChartData(const QString &symbol)
{
    // The fetch waits for the quotes service in a nested event loop, in
    // which another series may be shown or the area closed: it holds its
    // own handle, and the series reports through its signals, which only a
    // series still shown is connected to.
    const QVBexorData::ReaderH reader = m_reader;
    guarded("fetching a series", [&] { reader->fetchChartData(symbol); });
}

void ViewsContainer::slotFetchChartData()
{
    slotFetchChartData(m_pSymbolEdit->text());
}

void ViewsContainer::slotReaderDataChanged()
{
    startIndicators();
    repaintViews();
}

void ViewsContainer::setTimeFrame(QVBexorData::Reader::TimeFrameMode mode)
{
    m_timeFrame = mode;
    if (m_reader.isNull())
        return;
    // A step to a finer frame reloads the stored day bars, which may wait
    // for the quotes service; the series is held for that wait whatever is
    // shown meanwhile.
    const QVBexorData::ReaderH reader = m_reader;
    const QPointer<ViewsContainer> self(this);
    {
        // The area restarts and repaints once itself, below.
        const QSignalBlocker blocker(&*reader);
        guarded("changing the time frame", [&] { reader->setTimeFrameMode(mode); });
    }
    // Closed during the wait, or showing another series by now, which took
    // the frame chosen last when it came: nothing of this step is drawn. A
    // frame chosen during the wait is in the series already (the frame
    // chosen last holds), and the area shows the bars as they are now.
    if (!self || readerObject(m_reader) != readerObject(reader))
        return;
    guarded("scrolling to the newest bars", [&] { setToActualDataPosition(); });
    startIndicators();
    repaintViews();
}

void ViewsContainer::slotSetDayFrameMode() { setTimeFrame(QVBexorData::Reader::Day); }
void ViewsContainer::slotSetWeekFrameMode() { setTimeFrame(QVBexorData::Reader::Week); }
void ViewsContainer::slotSetMonthFrameMode() { setTimeFrame(QVBexorData::Reader::Month); }
void ViewsContainer::slotSetQuartalFrameMode() { setTimeFrame(QVBexorData::Reader::Quarter); }
void ViewsContainer::slotSetYearFrameMode() { setTimeFrame(QVBexorData::Reader::Year); }

// ---------------------------------------------------------------------------
// Shared state.

void ViewsContainer::setToActualDataPosition()
{
    const int count = m_reader->numberOfQuotes();
    // The right edge less the 45 columns of the value margin. A view
    // narrower than one bar (a chart squeezed beside the dock) is taken to
    // hold one: it then keeps the newest bar at its start, which shows as
    // soon as the view is wider, instead of beginning 14 places past it.
    const int fitting = qMax(1, int(float(width() - 45) / float(m_commonData.zoom())));
    // The newest bar keeps 14 empty places after it. At a high zoom a view
    // may hold no more than those places: it would then begin past the
    // newest bar and stay empty although the series has more bars than fit,
    // so it shows the newest bars that fit instead.
    int position = count + 14 - fitting;
    if (position >= count && count > fitting)
        position = count - fitting;
    m_commonData.setPosition(position);
}

void ViewsContainer::slotZoomIn()
{
    if (m_commonData.zoom() > 99)
        return;
    m_commonData.setZoom(m_commonData.zoom() * 2);
    repaintViews();
}

void ViewsContainer::slotZoomOut()
{
    if (m_commonData.zoom() < 2)
        return;
    m_commonData.setZoom(m_commonData.zoom() / 2);
    repaintViews();
}

void ViewsContainer::slotSetPosition(int position)
{
    m_commonData.setPosition(position);
    repaintViews();
}

void ViewsContainer::slotGrid()
{
    m_commonData.setGrid(!m_commonData.grid());
    repaintViews();
}

void ViewsContainer::slotTriggerPointerInfoMode()
{
    m_commonData.setPointerInfoMode(!m_commonData.pointerInfoMode());
    repaintViews();
}

void ViewsContainer::slotNonSeparatorMode()
{
    m_commonData.setTimeSeparator(View::NoSeparator);
    repaintViews();
}

void ViewsContainer::slotWeekSeparatorMode()
{
    m_commonData.setTimeSeparator(View::WeekSeparator);
    repaintViews();
}

void ViewsContainer::slotMonthSeparatorMode()
{
    m_commonData.setTimeSeparator(View::MonthSeparator);
    repaintViews();
}

void ViewsContainer::slotQuartalSeparatorMode()
{
    m_commonData.setTimeSeparator(View::QuarterSeparator);
    repaintViews();
}

void ViewsContainer::slotYearSeparatorMode()
{
    m_commonData.setTimeSeparator(View::YearSeparator);
    repaintViews();
}

void ViewsContainer::slotDraw(DrawObject::Type mode)
{
    setDrawMode(mode);
}

void ViewsContainer::setDrawMode(DrawObject::Type mode)
{
    m_commonData.setDrawMode(mode);
}

void ViewsContainer::slotDrawLine()
{
    setDrawMode(DrawObject::RayMode);
}

// ---------------------------------------------------------------------------
// The price view's own settings, passed on.

void ViewsContainer::slotSetCandle() { m_pChartView->slotSetCandle(); }
void ViewsContainer::slotSetLine() { m_pChartView->slotSetLine(); }
void ViewsContainer::slotSetBar() { m_pChartView->slotSetBar(); }
void ViewsContainer::slotSetEmpty() { m_pChartView->slotSetEmpty(); }
void ViewsContainer::slotShowCandlePatterns(bool on) { m_pChartView->slotShowCandlePatterns(on); }

void ViewsContainer::slotSetCandlePatternRequirments(const QList<CandlePattern::Pattern> &patterns)
{
    m_pChartView->slotSetCandlePatternRequirments(patterns);
}

void ViewsContainer::slotSetCandlePatternStrength(int strength)
{
    m_pChartView->slotSetCandlePatternStrength(strength);
}

void ViewsContainer::slotSetCandlePatternBlending(bool on)
{
    m_pChartView->slotSetCandlePatternBlending(on);
}

// ---------------------------------------------------------------------------
// Indicators.

void ViewsContainer::slotTriggerChartIndicators(const QStringList &names)
{
    for (const QString &name : names) {
        IndicatorLayer *layer = createUsable(name);
        if (!layer)
            continue;
        layer->setCommonData(&m_commonData);
        layer->setReader(m_reader);
        m_pChartView->addIndicatorLayer(layer);
        layer->setMaster(false);
    }
    startIndicators();
    repaintViews();
}

void ViewsContainer::slotTriggerNewIndicatorView(const QStringList &names)
{
    for (const QString &name : names) {
        if (IndicatorView *pane = addIndicatorView(createUsable(name)))
            pane->setReader(m_reader);
    }
    startIndicators();
    repaintViews();
}

// Script indicators and experts run in the scripting library, which sits
// above the chart and installs the maker of debugged scripts; without it a
// debug request has nothing to run and changes nothing.
void ViewsContainer::slotDebugChartIndicator(const QString &scriptText, const QString &scriptName)
{
    debugScript(scriptText, scriptName, false, true);
}

void ViewsContainer::slotDebugChartExpert(const QString &scriptText, const QString &scriptName)
{
    debugScript(scriptText, scriptName, true, true);
}

void ViewsContainer::slotDebugIndicator(const QString &scriptText, const QString &scriptName)
{
    debugScript(scriptText, scriptName, false, false);
}

void ViewsContainer::slotDebugExpert(const QString &scriptText, const QString &scriptName)
{
    debugScript(scriptText, scriptName, true, false);
}

void ViewsContainer::debugScript(const QString &scriptText, const QString &scriptName, bool expert, bool onChart)
{
    guarded("debugging a script", [&] {
        std::unique_ptr<IndicatorLayer> made(IndicatorRegistry::createDebug(scriptText, scriptName, expert));
        if (!made || IndicatorRegistry::isFailed(made.get()))
            return;
        IndicatorLayer *layer = made.release();
        layer->setCommonData(&m_commonData);
        layer->setReader(m_reader);
        if (onChart) {
            m_pChartView->addIndicatorLayer(layer);
            layer->setMaster(false);
        } else if (IndicatorView *pane = addIndicatorView(layer)) {
            pane->setReader(m_reader);
        }
        startIndicators();
        repaintViews();
    });
}

// ---------------------------------------------------------------------------
// The live price.

void ViewsContainer::slotUpdateCurrentPrice()
{
    // A tick during a fetch would start a second one inside the first's
    // event loop (of this price, or of any other wait, which could not
    // return before it); the next free tick asks again.
    if (m_bFetchingPrice || QVRequest::AfterWaits::waiting())
        return;
    if (!isVisible() || !isEnabled() || !m_bPriceUpdates || !m_bCurrentPriceMode || m_reader.isNull())
        return;
    const QString symbol = m_reader->symbol();
    // Imported series and pair series have no quotes at the service.
    if (symbol.isEmpty() || symbol.toUpper().endsWith(QLatin1String(".IMP")) || isPair(m_reader))
        return;
    // The bar goes to the series it was asked for, even if another one is
    // shown by the time the reply is in.
    const QVBexorData::ReaderH fetchedFor = m_reader;
    const QPointer<ViewsContainer> self(this);
    m_bFetchingPrice = true;
    guarded("fetching the live price", [&] {
        // The timer's own: an action the user asks for during the wait ends
        // it, and the next tick asks again.
        QVRequest::FetchWork tick;
        tick.setBackground(true);
        QVBexorData::Informator informator;
        const QVBexorData::Quote quote = informator.currentDayQuote(symbol);
        // The series may have been fetched as another symbol meanwhile (the
        // symbol field): this quote is not that symbol's.
        if (fetchedFor->symbol() == symbol)
            fetchedFor->mergeQuote(quote);
    });
    if (self)
        m_bFetchingPrice = false;
}

void ViewsContainer::slotEnablePriceUpdates(bool on)
{
    m_bPriceUpdates = on;
}

void ViewsContainer::slotCpr(bool checked)
{
    m_bCurrentPriceMode = !checked;
    // The update waits for the quotes service in a nested event loop, in
    // which another series may be shown or the area closed: it holds the
    // series it updates. The reloaded bars reach the area through the
    // series' signals only while it is still the one shown; otherwise they
    // go with the series.
    const QVBexorData::ReaderH reader = m_reader;
    const QPointer<ViewsContainer> self(this);
    const int before = reader.isNull() ? 0 : reader->numberOfQuotes();
    guarded("updating the series", [&] {
        // A pair series divides its two stored series anew (Reader::isPair):
        // no file of its name is looked for or made.
        const QString symbol = reader->symbol();
        if (!symbol.isEmpty())
            reader->updateChartData(symbol);
    });
    if (!self)
        return;
    update();
    if (reader.isNull() || readerObject(m_reader) != readerObject(reader))
        return;
    // The series' done() reaches no drawing (slotUpdate): the views are
    // brought to the bars the update left, the newest in view when it
    // brought new ones, as when a series is shown.
    guarded("showing the updated series", [&] {
        if (reader->numberOfQuotes() != before && !m_commonData.dateLocked())
            setToActualDataPosition();
    });
    startIndicators();
    repaintViews();
}

// ---------------------------------------------------------------------------
// Snapshots.

QPixmap ViewsContainer::screenshot()
{
    QPixmap picture = grab();
    QPainter painter(&picture);
    const int w = width();
    const int h = height();
    const int third = w / 3;
    const QRect box(third, h - 40, third, 30);
    const QColor pen(0, 191, 255);
    painter.fillRect(box, QColor(0, 0, 0, 127));
    painter.setPen(pen);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    const QUrl site(QVBexorData::Informator::makerSiteUrl());
    const QString address = site.port() > 0 ? site.host() + QLatin1Char(':') + QString::number(site.port()) : site.host();
    painter.drawText(box, Qt::AlignCenter, address);
    return picture;
}

bool ViewsContainer::saveScreenshot(const QString &path, QString *error)
{
    const QPixmap picture = screenshot();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QString why = tr("the picture could not be turned into PNG");
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG")
        || !VTools::WholeFile::write(path, bytes, &why)) {
        if (error)
            *error = tr("The screenshot can not be saved to %1: %2").arg(path, why);
        return false;
    }
    return true;
}

bool ViewsContainer::saveCsv(const QString &path, QString *error)
{
    bool saved = false;
    guarded("exporting the series", [&] { saved = m_reader->exportToFile(path); });
    if (!saved && error) {
        QFileInfo target(path);
        *error = tr("The chart data can not be saved to %1").arg(target.absoluteFilePath());
    }
    return saved;
}

namespace {

// A file the user has picked in one of the choosers below: its folder is
// where the next open (or save) choice starts, as with every chooser.
void rememberFolder(const QString &path, bool save)
{
    QVWidgets::App *app = QVWidgets::App::theApp();
    if (!app)
        return;
    if (save)
        app->setSaveDirPath(path);
    else
        app->setOpenDirPath(path);
}

} // namespace

void ViewsContainer::slotTakePicture()
{
    QString path = QVWidgets::FileDialog::getSaveFileName(this, tr("Save Screenshot"), QStringLiteral("Screenshot"),
                                                          QStringLiteral("*.png"));
    if (path.isEmpty())
        return;
    rememberFolder(path, true);
    // A name typed without a suffix gets the filter's, so the file opens as
    // the picture it is. The chooser asked about the name without it.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
        if (!QVWidgets::FileDialog::confirmReplace(this, tr("Save Screenshot"), path))
            return;
    }
    QString error;
    if (!saveScreenshot(path, &error))
        warn(error);
}

void ViewsContainer::slotSaveCsv()
{
    const QString path = QVWidgets::FileDialog::getSaveFileName(this, tr("Save CSV"), QStringLiteral("File.csv"),
                                                                QStringLiteral("*.csv"));
    if (path.isEmpty())
        return;
    rememberFolder(path, true);
    QString error;
    if (!saveCsv(path, &error))
        warn(error);
}

// ---------------------------------------------------------------------------
// Templates.

QDomDocument ViewsContainer::templateDocument() const
{
    QDomDocument document(QString{});
    QDomElement root = document.createElement(QStringLiteral("Template"));
    document.appendChild(root);
    auto textElement = [&](const QString &tag, const QString &text) {
        QDomElement element = document.createElement(tag);
        element.appendChild(document.createTextNode(text));
        return element;
    };
    root.appendChild(textElement(QStringLiteral("TimeFrame"), ChartTemplate::timeFrameText(m_timeFrame)));
    root.appendChild(textElement(QStringLiteral("Zoom"), QString::number(m_commonData.zoom())));
    root.appendChild(m_pChartView->domTemplateElement(document));
    for (IndicatorView *pane : indicatorViews()) {
        // A pane left with only failed layers would come back empty.
        const QList<IndicatorLayer *> &layers = pane->indicatorLayers();
        if (!layers.isEmpty()
            && std::all_of(layers.begin(), layers.end(), [](const IndicatorLayer *layer) { return IndicatorRegistry::isFailed(layer); }))
            continue;
        root.appendChild(pane->domTemplateElement(document));
    }
    QDomElement sizes = document.createElement(QStringLiteral("Splitter"));
    for (const int size : m_pSplitter->sizes())
        sizes.appendChild(textElement(QStringLiteral("value"), QString::number(size)));
    root.appendChild(sizes);
    return document;
}

bool ViewsContainer::saveTemplate(const QString &fileName, QString *error)
{
    const QString path = fileName.endsWith(templateSuffix) ? fileName : fileName + templateSuffix;
    QString why;
    if (!VTools::WholeFile::write(path, templateDocument().toString(1).toUtf8(), &why)) {
        if (error)
            *error = tr("The template can not be saved to %1: %2").arg(path, why);
        return false;
    }
    return true;
}

bool ViewsContainer::loadTemplate(const QString &fileName, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("The template %1 can not be read: %2").arg(fileName, file.errorString());
        return false;
    }
    QByteArray bytes = file.readAll();
    // The text ends at the first NUL byte; what follows is no template.
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    QString reason;
    if (!applyTemplate(QString::fromUtf8(bytes), &reason)) {
        if (error)
            *error = tr("The template %1 can not be used: %2").arg(fileName, reason);
        return false;
    }
    return true;
}

bool ViewsContainer::applyTemplate(const QString &xml, QString *error)
{
    // Parsed before anything is closed: a broken file leaves the chart as it was.
    QDomDocument document;
    if (!ChartTemplate::parse(xml, &document, error))
        return false;
    m_pSplitter->setUpdatesEnabled(false);
    closeIndicators();
    bool stayed = true;
    guarded("applying a template", [&] { stayed = processDomRoot(document.documentElement()); });
    // Closed while the template's frame waited for the quotes service:
    // there is no arrangement left to finish, and no one to tell.
    if (!stayed)
        return true;
    for (View *view : views())
        view->setReader(m_reader);
    startIndicators();
    repaintViews();
    m_pSplitter->setSizes(m_splitterSizes);
    m_pSplitter->setUpdatesEnabled(true);
    m_bKeepLastTemplate = false;
    emit templateChanged();
    return true;
}

bool ViewsContainer::processDomRoot(const QDomNode &root)
{
    const QPointer<ViewsContainer> self(this);
    const QList<ChartTemplate::Step> steps = ChartTemplate::steps(root, &m_splitterSizes);
    for (const ChartTemplate::Step &step : steps) {
        switch (step.kind) {
        case ChartTemplate::Kind::TimeFrame: {
            // A step to a finer frame may wait for the quotes service; a
            // frame chosen meanwhile is the one that holds, and the buttons
            // show it.
            setTimeFrame(QVBexorData::Reader::TimeFrameMode(step.value));
            if (!self)
                return false;
            m_pToolBar->setTimeFrame(m_timeFrame);
            break;
        }
        case ChartTemplate::Kind::Zoom:
            m_commonData.setZoom(step.value);
            break;
        case ChartTemplate::Kind::ChartView:
            m_pChartView->setDomTemplate(step.element);
            break;
        case ChartTemplate::Kind::IndicatorView: {
            auto *pane = new IndicatorView(&m_commonData);
            m_pSplitter->addWidget(pane);
            pane->setReader(m_reader);
            pane->setDomTemplate(step.element);
            break;
        }
        }
    }
    return true;
}

QString ViewsContainer::userTemplateDirectory()
{
    return UserTemplates::directory();
}

QStringList ViewsContainer::userTemplateFiles()
{
    QStringList files;
    const QStringList all = QDir(userTemplateDirectory()).entryList({QStringLiteral("*.tt")}, QDir::Files);
    for (const QString &file : all) {
        if (file.endsWith(templateSuffix))
            files << file;
    }
    return files;
}

QStringList ViewsContainer::userTemplates()
{
    return UserTemplates::names();
}

bool ViewsContainer::storeUserTemplate(const QString &name, QString *error)
{
    const QString refused = UserTemplates::checkName(name);
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    return saveTemplate(UserTemplates::filePath(name), error);
}

bool ViewsContainer::restoreUserTemplate(const QString &name, QString *error)
{
    const QString refused = UserTemplates::checkName(name);
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    const QString path = UserTemplates::filePath(name);
    // A template deleted meanwhile: the arrangement stays.
    if (!QFile::exists(path))
        return false;
    return loadTemplate(path, error);
}

bool ViewsContainer::deleteUserTemplate(const QString &name, QString *error)
{
    return UserTemplates::remove(name, error);
}

QString ViewsContainer::lastTemplatePath()
{
    return QVWidgets::App::supportDirectory() + QStringLiteral("lasttemplate.tt");
}

bool ViewsContainer::saveLastKnownTemplate()
{
    if (m_bKeepLastTemplate) {
        qWarning() << "Chart work area: the unreadable" << lastTemplatePath() << "is kept";
        return false;
    }
    QString error;
    if (!saveTemplate(lastTemplatePath(), &error)) {
        qWarning() << "Chart work area:" << error;
        return false;
    }
    return true;
}

void ViewsContainer::loadLastKnownTemplate()
{
    if (!QFile::exists(lastTemplatePath()))
        return;
    QString error;
    if (!loadTemplate(lastTemplatePath(), &error)) {
        // Quitting must not replace the user's last arrangement with the
        // empty chart this start ended up with.
        m_bKeepLastTemplate = true;
        qWarning() << "Chart work area:" << error;
    }
}

void ViewsContainer::slotSetTemplate(const QString &xml)
{
    QString error;
    if (!applyTemplate(xml, &error))
        warn(tr("The template can not be used: %1").arg(error));
}

void ViewsContainer::slotLoadTemplate()
{
    const QString path = QVWidgets::FileDialog::getOpenFileName(this, QStringLiteral("Load Template"), QString(),
                                                                QStringLiteral("*.tt"));
    if (path.isEmpty())
        return;
    rememberFolder(path, false);
    QString error;
    if (!loadTemplate(path, &error))
        warn(error);
}

void ViewsContainer::slotSaveTemplate()
{
    const QString path = QVWidgets::FileDialog::getSaveFileName(this, tr("Save Template"), QString(),
                                                                QStringLiteral("*.tt"));
    if (path.isEmpty())
        return;
    rememberFolder(path, true);
    QString error;
    if (!saveTemplate(path, &error))
        warn(error);
}

void ViewsContainer::slotStoreUserTemplate(const QString &name)
{
    QString error;
    if (!storeUserTemplate(name, &error))
        warn(error);
}

void ViewsContainer::slotRestoreUserTemplate(const QString &name)
{
    QString error;
    if (!restoreUserTemplate(name, &error) && !error.isEmpty())
        warn(error);
}

void ViewsContainer::slotAboutToQuit()
{
    saveLastKnownTemplate();
}

// ---------------------------------------------------------------------------
// The web information pane, laid over everything below the tool bar.

void ViewsContainer::slotShowWebInfo(bool show)
{
    if (!m_pWebInfo) {
        // Whoever keeps something in step with the window can listen here.
        window()->installEventFilter(new MoveFilter(this));
        m_pWebInfo = new WebInfoWidget(this);
    }
    if (m_pWebInfo->isVisible() || !show) {
        m_pWebInfo->hide();
        return;
    }
    placeWebInfo(size());
    const QString symbol = webInfoSymbol(m_reader);
    if (m_pWebInfo->symbol() != symbol)
        m_pWebInfo->slotSetSymbol(symbol);
    m_pWebInfo->show();
    m_pWebInfo->raise();
}

void ViewsContainer::placeWebInfo(const QSize &area)
{
    const int top = m_pToolBar->height();
    m_pWebInfo->move(0, top);
    m_pWebInfo->setFixedSize(area.width(), qMax(0, area.height() - top));
}

void ViewsContainer::resizeEvent(QResizeEvent *event)
{
    if (m_pWebInfo)
        placeWebInfo(event->size());
    QWidget::resizeEvent(event);
}

void ViewsContainer::showEvent(QShowEvent *event)
{
    m_commonData.setViewsContainer(this);
    QWidget::showEvent(event);
    // The last template is loaded once the show is over: its script
    // indicators run the engine, whose event handling would otherwise run
    // whatever else the show posted (the browser opening its row, a message
    // box) inside the show, before the window is on screen.
    if (!m_bLastTemplateRestored) {
        m_bLastTemplateRestored = true;
        QTimer::singleShot(0, this, &ViewsContainer::loadLastKnownTemplate);
    }
}

} // namespace QVBexorView
