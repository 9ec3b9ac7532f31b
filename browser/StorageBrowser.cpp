#include "browser/StorageBrowser.h"

#include "browser/Benchmarking.h"
#include "browser/PressedRow.h"
#include "browser/BrowserUpdater.h"
#include "browser/Calibrator.h"
#include "browser/ModalRun.h"
#include "browser/Scanner.h"
#include "browser/Simulator.h"
#include "browser/StockList.h"
#include "browser/SuggestDialog.h"
#include "browser/SymbolListFile.h"
#include "browser/SymbolsDialog.h"
#include "browser/filters/FilterDialog.h"
#include "data/DataUpdater.h"
#include "data/Downloader.h"
#include "data/FundamentalsQueue.h"
#include "data/Informator.h"
#include "data/MetaStock.h"
#include "data/Quote.h"
#include "data/QuoteImports.h"
#include "data/SymbolCheck.h"
#include "widgets/App.h"
#include "widgets/BusyIndicators.h"
#include "widgets/ComboProgress.h"
#include "widgets/Common.h"
#include "widgets/FileDialog.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QDebug>
#include <QLoggingCategory>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QScopeGuard>
#include <QPushButton>
#include <QShowEvent>
#include <QTextDocument>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// Every symbol an update or a load finishes; on for tracing only.
Q_LOGGING_CATEGORY(lcStorageBrowser, "orvanta.browser.storage", QtWarningMsg)

namespace QVBexorBrowser {

using QVBexorData::DataUpdater;
using QVWidgets::App;

namespace {

constexpr Qt::ItemFlags plainRowFlags = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;

// Messages name files and symbols that came from outside; the message box
// would take text with tags in it for rich text, so it gets the text as
// rich text that shows exactly these characters. Its blanks stay blanks,
// where the line may break: the box wraps a long message.
QString asRichText(const QString &text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void warn(QWidget *parent, const QString &title, const QString &text)
{
    QVWidgets::MessageBox::warning(parent, title, asRichText(text));
}

} // namespace

StorageBrowser::StorageBrowser(QWidget *parent)
    : QWidget(parent)
{
    m_metaData.setStoragePath(QVBexorData::Informator::storagePath());

    QPalette background = palette();
    background.setBrush(backgroundRole(), QBrush(Qt::black));
    setPalette(background);
    setMinimumWidth(200);

    m_currentReader = QVBexorData::ReaderH(new QVBexorData::Reader);
    m_pLoadingUpdater = new DataUpdater;
    m_pOnDemandUpdater = new DataUpdater;
    m_pStockList = new StockList;
    m_pFindField = new QLineEdit;
    m_pAddButton = new QPushButton;
    m_pFindButton = new QPushButton;
    m_pProgress = new QVWidgets::ComboProgress;
    m_pUpdateIndication = new QVWidgets::UpdateIndicationDialog(this);
    m_pFundamentals = new QVBexorData::FundamentalsQueue(this);
    connect(m_pFundamentals, &QVBexorData::FundamentalsQueue::fetched, this,
            &StorageBrowser::slotFundamentalsFetched);

    m_pDisclaimer = new QLabel(
        tr("\n<FONT COLOR=#00BFFF>Important!</FONT> All information provided \"as is\" for information "
           "purposes only, not intended for trading purposes or advice.We are not liable for any "
           "information errors, incompeteness, or delays, or any actions taken in reliance on "
           "information contained herein."));
    m_pDisclaimer->setTextFormat(Qt::AutoText);
    m_pDisclaimer->setFrameShape(QFrame::Box);
    m_pDisclaimer->setFrameShadow(QFrame::Sunken);
    m_pDisclaimer->setLineWidth(3);
    m_pDisclaimer->setFont(QVWidgets::Fonts::font(QStringLiteral("Arial"), 10));
    m_pDisclaimer->setWordWrap(true);
    QTimer::singleShot(30000, m_pDisclaimer, &QLabel::hide);

    for (QPushButton *button : {m_pAddButton, m_pFindButton}) {
        button->setFlat(true);
        button->setFixedSize(20, 20);
    }
    QVWidgets::Common::extend(m_pAddButton, QStringLiteral("StorageBrowserFetch"), tr("&Add"));
    QVWidgets::Common::extend(m_pFindButton, QStringLiteral("StorageBrowserFind"), tr("&Find"));

    m_pSimulator = new Simulator;
    m_pSimulator->setMinimumHeight(150);
    m_pSimulator->hide();
    m_pSimulator->setEnableGUI(false);
    connect(m_pSimulator, &Simulator::nextDay, this, &StorageBrowser::slotNextDay);
    connect(m_pSimulator, &Simulator::goShort, this, &StorageBrowser::slotGoShort);
    connect(m_pSimulator, &Simulator::goLong, this, &StorageBrowser::slotGoLong);
    connect(m_pSimulator, &Simulator::closePosition, this, &StorageBrowser::slotClosePosition);
    connect(m_pSimulator, &Simulator::stopLos, this, &StorageBrowser::slotStopLos);

    m_pBenchmarking = new Benchmarking;
    m_pBenchmarking->setMinimumHeight(150);
    m_pBenchmarking->hide();
    m_pBenchmarking->setEnableGUI(false);
    connect(m_pBenchmarking, &Benchmarking::pair, this, &StorageBrowser::slotPair);

    m_pCalibrator = new Calibrator(this);
    connect(m_pStockList, &StockList::addSymbolToCalibrator, m_pCalibrator, &Calibrator::slotAddSymbol);

    m_pProgress->label()->setFrameShape(QFrame::WinPanel);
    m_pProgress->label()->setFrameShadow(QFrame::Sunken);
    m_pProgress->label()->setLineWidth(1);
    // A failed update is said in the label: a long reason is cut at the
    // pane's width (the tool tip holds it whole) instead of widening it.
    m_pProgress->label()->setSizePolicy(QSizePolicy::Ignored, m_pProgress->label()->sizePolicy().verticalPolicy());

    connect(m_pLoadingUpdater, &DataUpdater::done, this, &StorageBrowser::slotLoadingDone);
    connect(m_pLoadingUpdater, &DataUpdater::failed, this, &StorageBrowser::slotLoadingFailed);
    connect(m_pOnDemandUpdater, &DataUpdater::done, this, &StorageBrowser::slotUpdateOnDemandDone);
    connect(m_pOnDemandUpdater, &DataUpdater::done, m_pUpdateIndication, &QDialog::accept);
    connect(m_pStockList, &QTreeWidget::itemClicked, this, &StorageBrowser::slotChartItemActivated);
    connect(m_pStockList, &QTreeWidget::itemSelectionChanged, this, &StorageBrowser::slotChartItemChanged);
    connect(m_pStockList, &StockList::openingReleased, this, &StorageBrowser::slotOpenAfterMenu);
    m_pPressedRow = new PressedRow(m_pStockList->viewport());
    connect(m_pStockList, &StockList::addIndexSymbols, this, &StorageBrowser::slotLoadIndexSymbols);
    connect(m_pAddButton, &QPushButton::clicked, this, &StorageBrowser::slotAddTyped);
    connect(m_pFindButton, &QPushButton::clicked, this, &StorageBrowser::slotFind);
    connect(m_pFindField, &QLineEdit::returnPressed, this, &StorageBrowser::slotAddTyped);
    connect(m_pProgress->stopButton(), &QPushButton::clicked, this, &StorageBrowser::slotStopWaiting);
    if (QVRequest::AfterWaits *queue = QVRequest::AfterWaits::instance())
        connect(queue, &QVRequest::AfterWaits::changed, this, &StorageBrowser::showQueued);
    if (qApp)
        connect(qApp, &QCoreApplication::aboutToQuit, this, &StorageBrowser::slotSaveLastKnownSymbols);

    buildLayout();
    loadLastKnownSymbols();
}

StorageBrowser::~StorageBrowser()
{
    delete m_pLoadingUpdater;
    delete m_pOnDemandUpdater;
}

void StorageBrowser::buildLayout()
{
    auto *search = new QLabel;
    search->setFixedSize(20, 20);
    search->setObjectName(QStringLiteral("SymbolNameLabel"));
    m_pFindField->setPlaceholderText(QStringLiteral("Symbol/Name"));

    auto *findRow = new QHBoxLayout;
    findRow->setContentsMargins(0, 0, 0, 0);
    findRow->setSpacing(0);
    findRow->addWidget(search);
    findRow->addWidget(m_pFindField);
    auto *searchRow = new QHBoxLayout;
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->setSpacing(1);
    searchRow->addLayout(findRow);
    searchRow->addWidget(m_pAddButton);
    searchRow->addWidget(m_pFindButton);

    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(addTools());
    layout->addSpacing(5);
    layout->addLayout(searchRow);
    layout->addWidget(m_pSimulator);
    layout->addWidget(m_pStockList);
    layout->addWidget(m_pBenchmarking);
    layout->addWidget(m_pProgress);
    layout->addWidget(m_pDisclaimer);
    setLayout(layout);
}

QHBoxLayout *StorageBrowser::addTools()
{
    auto button = [](const char *name, const QString &toolTip) {
        auto *b = new QPushButton;
        QVWidgets::Common::applyToolButtonDetails(b);
        QVWidgets::Common::extend(b, QLatin1String(name), toolTip);
        return b;
    };
    auto menuOf = [this](QPushButton *b, const QList<QPair<QString, void (StorageBrowser::*)()>> &entries) {
        auto *menu = new QMenu(b);
        for (const auto &entry : entries)
            menu->addAction(entry.first, this, entry.second);
        b->setMenu(menu);
    };

    m_pListOperationsButton = button("StorageBrowserListOperations", tr("List Operations"));
    menuOf(m_pListOperationsButton, {{tr("Check All"), &StorageBrowser::slotCheckAll},
                                     {tr("Uncheck All"), &StorageBrowser::slotUncheckAll},
                                     {tr("Inverte"), &StorageBrowser::slotInvertChecked},
                                     {tr("Hide All"), &StorageBrowser::slotClear},
                                     {tr("Hide Checked"), &StorageBrowser::slotHideChecked}});
    m_pFilesImportButton = button("StorageBrowserID", tr("Files Import"));
    menuOf(m_pFilesImportButton,
           {{tr("Import &MetaTrader Files"), &StorageBrowser::slotImportMetaTraderFilesOverwrite},
            {tr("Import %1 Files").arg(QCoreApplication::applicationName()),
             &StorageBrowser::slotImportOrvantaFilesOverwrite},
            {tr("Import &MetaStock MASTER file "), &StorageBrowser::slotImportMetaStockOverwrite}});
    QPushButton *load = button("StorageBrowserLS", tr("Load the Symbols"));
    connect(load, &QPushButton::clicked, this, qOverload<>(&StorageBrowser::slotLoadSymbols));
    QPushButton *save = button("StorageBrowserSS", tr("Save the Symbols"));
    connect(save, &QPushButton::clicked, this, &StorageBrowser::slotSaveSymbols);
    m_pUpdateButton = button("StorageBrowserU", tr("Update"));
    menuOf(m_pUpdateButton, {{tr("Update All Data"), &StorageBrowser::slotUpdaterAll},
                             {tr("Update Visible Items Only"), &StorageBrowser::slotUpdaterBrowserItems}});
    m_pFilterButton = button("StorageBrowserF", tr("Filter"));
    connect(m_pFilterButton, &QPushButton::clicked, this, &StorageBrowser::slotCreateFilter);
    m_pSimulatorButton = button("StorageBrowserSI", tr("Simulator"));
    m_pSimulatorButton->setCheckable(true);
    connect(m_pSimulatorButton, &QPushButton::clicked, this, &StorageBrowser::slotSimulation);
    m_pBenchmarkingButton = button("StorageBrowserBenchmark", tr("Benchmarking"));
    m_pBenchmarkingButton->setCheckable(true);
    connect(m_pBenchmarkingButton, &QPushButton::clicked, this, &StorageBrowser::slotBenchmarking);
    m_pScannerButton = button("StorageBrowserS", tr("Scanner"));
    m_pScannerButton->hide();
    connect(m_pScannerButton, &QPushButton::clicked, this, &StorageBrowser::slotCreateScanner);
    m_pCalibrateButton = button("StorageBrowserC", tr("Calibrate"));
    m_pCalibrateButton->hide();
    connect(m_pCalibrateButton, &QPushButton::clicked, this, &StorageBrowser::slotCreateCalibrator);

    auto *row = new QHBoxLayout;
    for (QPushButton *b : {m_pListOperationsButton, m_pFilesImportButton, load, save, m_pUpdateButton,
                           m_pFilterButton, m_pSimulatorButton, m_pBenchmarkingButton, m_pScannerButton,
                           m_pCalibrateButton})
        row->addWidget(b);
    return row;
}

QHBoxLayout *StorageBrowser::addTestWidgets()
{
    return new QHBoxLayout;
}

// ---------------------------------------------------------------------------
// Rows.

QTreeWidgetItem *StorageBrowser::addRow(const QString &symbol, bool plainFlags)
{
    QTreeWidgetItem *row = m_pStockList->createItem();
    row->setText(StockList::SymbolColumn, symbol);
    // A row shows what is stored and never waits: a symbol without a record
    // gets it from the background fetch (or when it is opened), so a long
    // list against a silent service costs no wait per row.
    QString name;
    QString exchange;
    if (!QVBexorData::MetaData::known(symbol, &name, &exchange)) {
        if (QVBexorData::MetaData::needsDownload(symbol)) {
            m_pFundamentals->enqueue({symbol});
        } else {
            // An imported series: its record is made here, without a download.
            m_metaData.setSymbol(symbol);
            QVBexorData::MetaData::known(symbol, &name, &exchange);
        }
    }
    row->setText(StockList::NameColumn, name);
    row->setText(StockList::ExchangeColumn, exchange);
    if (plainFlags)
        row->setFlags(plainRowFlags);
    m_pStockList->keepSorted();
    return row;
}

void StorageBrowser::slotFundamentalsFetched(const QString &symbol)
{
    QString name;
    QString exchange;
    if (!QVBexorData::MetaData::known(symbol, &name, &exchange))
        return;
    // Any letter case: the record's symbol is upper case, a row's as listed.
    const QList<QTreeWidgetItem *> rows =
        m_pStockList->findItems(symbol, Qt::MatchFixedString, StockList::SymbolColumn);
    for (QTreeWidgetItem *row : rows) {
        row->setText(StockList::NameColumn, name);
        row->setText(StockList::ExchangeColumn, exchange);
    }
}

void StorageBrowser::openWaits()
{
    if (m_works.isEmpty())
        m_bWaitCancelled = false;
    // A child of the pane: closed during the wait, the pane takes it along,
    // and the road that made it never comes back to it.
    auto *work = new QVRequest::FetchWork(this);
    connect(work, &QVRequest::FetchWork::heldBack, this, &StorageBrowser::slotWaitHeldBack);
    connect(work, &QVRequest::FetchWork::resumed, this, [this, work] {
        if (!m_lstWaits.isEmpty() && !m_works.isEmpty() && m_works.last() == work)
            m_pProgress->bar()->setFormat(barText(m_lstWaits.last()));
    });
    m_works.append(work);
}

void StorageBrowser::closeWaits()
{
    if (!m_works.isEmpty())
        delete m_works.takeLast();
    if (m_works.isEmpty())
        m_bWaitCancelled = false;
}

void StorageBrowser::beginWait(const QString &what)
{
    openWaits();
    m_lstWaits.append(what);
    // A list load has its bar up already; setting it to 0 would clear a Stop.
    if (m_nListLoads == 0)
        m_pProgress->slotSetProgress(0);
    m_pProgress->bar()->setFormat(barText(what));
    m_pProgress->bar()->setTextVisible(true);
    m_pProgress->stopButton()->setToolTip(tr("Cancel: %1").arg(what));
}

void StorageBrowser::endWait()
{
    if (m_lstWaits.isEmpty())
        return;
    m_lstWaits.removeLast();
    closeWaits();
    if (!m_lstWaits.isEmpty()) {
        m_pProgress->bar()->setFormat(barText(m_lstWaits.last()));
        return;
    }
    m_pProgress->bar()->setFormat(QStringLiteral("%p%"));
    if (m_nListLoads > 0)
        return;
    m_pProgress->stopButton()->setToolTip(tr("Stop"));
    m_pProgress->slotSetProgress(100);
}

void StorageBrowser::slotStopWaiting()
{
    if (m_works.isEmpty())
        return;
    m_bWaitCancelled = true;
    // The work the row shows: a wait nested in another one's fetch is its
    // own, and the outer one goes on.
    m_works.last()->cancel();
}

void StorageBrowser::slotWaitHeldBack()
{
    if (m_lstWaits.isEmpty() || m_works.isEmpty() || sender() != m_works.last()
        || m_works.last()->runningFetches() > 1)
        return;
    const QString held = tr("%1: the reply is in; it goes on once what was started during the wait has "
                            "ended")
                             .arg(m_lstWaits.last());
    m_pProgress->bar()->setFormat(barText(held));
}

QString StorageBrowser::barText(const QString &what) const
{
    QString text = what;
    const QStringList queued = QVRequest::AfterWaits::pending();
    if (!queued.isEmpty())
        text += tr(" - then: %1").arg(queued.join(QStringLiteral(", ")));
    // A list load shows how far it got.
    return m_nListLoads > 0 ? text + QStringLiteral(" (%p%)") : text;
}

bool StorageBrowser::startsNow(const QString &what, void (StorageBrowser::*slot)())
{
    if (m_bStartingQueued) {
        m_bStartingQueued = false;
        return true;
    }
    QVRequest::AfterWaits::runOrPost(this, what, [this, slot] {
        m_bStartingQueued = true;
        (this->*slot)();
        m_bStartingQueued = false;
    });
    return false;
}

void StorageBrowser::showQueued()
{
    const QStringList queued = QVRequest::AfterWaits::pending();
    if (queued.isEmpty()) {
        m_pProgress->label()->setToolTip(QString());
        if (m_bQueueShown)
            setCountLabel();
        m_bQueueShown = false;
        if (!m_lstWaits.isEmpty())
            m_pProgress->bar()->setFormat(barText(m_lstWaits.last()));
        return;
    }
    const QString text =
        tr("Queued until the running wait has ended: %1").arg(queued.join(QStringLiteral(", ")));
    m_pProgress->label()->setText(text);
    m_pProgress->label()->setToolTip(text);
    m_bQueueShown = true;
    if (!m_lstWaits.isEmpty())
        m_pProgress->bar()->setFormat(barText(m_lstWaits.last()));
}

void StorageBrowser::setCountLabel()
{
    m_pProgress->label()->setToolTip(QString());
    m_pProgress->label()->setText(tr("%1 Items").arg(m_pStockList->topLevelItemCount()));
}

QStringList StorageBrowser::symbols() const
{
    QStringList result;
    for (int i = 0; i < m_pStockList->topLevelItemCount(); ++i)
        result.append(m_pStockList->topLevelItem(i)->text(StockList::SymbolColumn));
    return result;
}

void StorageBrowser::slotSetSymbols(const QStringList &symbols)
{
    slotClear();
    for (const QString &symbol : symbols)
        addRow(symbol, true);
    setCountLabel();
}

void StorageBrowser::slotAddSymbol(const QString &symbol)
{
    addRow(symbol, false);
    setCountLabel();
}

void StorageBrowser::slotClear()
{
    m_pStockList->clear();
    m_pProgress->label()->setText(tr("0 Items"));
}

void StorageBrowser::slotFillChartItems()
{
    // Only price series: the fundamentals database and anything else the
    // folder holds are no symbols.
    const QStringList files = QDir(m_pLoadingUpdater->storagePath())
                                  .entryList({QStringLiteral("*.csv")}, QDir::Files, QDir::Unsorted);
    slotClear();
    for (const QString &file : files) {
        const QString symbol = file.left(file.lastIndexOf(QLatin1Char('.')));
        if (QVBexorData::SymbolCheck::isValid(symbol))
            addRow(symbol, true);
    }
    setCountLabel();
}

void StorageBrowser::checkAllItems(bool on)
{
    for (int i = m_pStockList->topLevelItemCount() - 1; i >= 0; --i)
        StockList::setChecked(m_pStockList->topLevelItem(i), on);
}

void StorageBrowser::slotCheckAll()
{
    checkAllItems(true);
}

void StorageBrowser::slotUncheckAll()
{
    checkAllItems(false);
}

void StorageBrowser::slotInvertChecked()
{
    for (int i = m_pStockList->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *row = m_pStockList->topLevelItem(i);
        StockList::setChecked(row, !StockList::isChecked(row));
    }
}

void StorageBrowser::slotHideChecked()
{
    for (int i = m_pStockList->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *row = m_pStockList->topLevelItem(i);
        if (StockList::isChecked(row))
            delete row;
    }
}

void StorageBrowser::slotSetQuality(int level)
{
    QVBexorData::Quote::setCheckQuality(QVBexorData::Quote::CheckQuality(qBound(0, level, 2)));
}

// ---------------------------------------------------------------------------
// Tool windows of other parts of the browser; they join the pane here.

namespace {

// Tool windows are made on their first request and kept; each request
// brings the window to the front.
void bringForward(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void StorageBrowser::slotCreateScanner()
{
    if (!m_pScanner) {
        m_pScanner = new Scanner(this);
        connect(m_pScanner, &Scanner::found, this, &StorageBrowser::slotFound);
    }
    bringForward(m_pScanner);
}

void StorageBrowser::slotCreateUpdater()
{
    if (!m_pUpdater)
        m_pUpdater = new BrowserUpdater(this);
    bringForward(m_pUpdater);
}

void StorageBrowser::startUpdater(bool all)
{
    slotCreateUpdater();
    if (!m_pUpdater->isDone())
        return;
    m_pUpdater->setUpdateAll(all);
    m_pUpdater->doUpdate();
}

void StorageBrowser::slotUpdaterAll()
{
    // A run under way is only brought forward.
    const bool running = m_pUpdater && !m_pUpdater->isDone();
    if (running || startsNow(tr("Update All Data"), &StorageBrowser::slotUpdaterAll))
        startUpdater(true);
}

void StorageBrowser::slotUpdaterBrowserItems()
{
    const bool running = m_pUpdater && !m_pUpdater->isDone();
    if (running || startsNow(tr("Update Visible Items Only"), &StorageBrowser::slotUpdaterBrowserItems))
        startUpdater(false);
}

void StorageBrowser::slotCreateFilter()
{
    if (!m_pFilterDialog)
        m_pFilterDialog = new FilterDialog(this);
    bringForward(m_pFilterDialog);
}

void StorageBrowser::slotCreateCalibrator()
{
    bringForward(m_pCalibrator);
}

// ---------------------------------------------------------------------------
// The simulation mode, the benchmark panel and pair series.

void StorageBrowser::reselect()
{
    const QList<QTreeWidgetItem *> selected = m_pStockList->selectedItems();
    if (selected.isEmpty())
        return;
    QTreeWidgetItem *row = selected.first();
    row->setSelected(false);
    row->setSelected(true);
}

void StorageBrowser::slotSimulation()
{
    if (m_pSimulatorButton->isChecked()) {
        QVBexorData::Reader::setDaysLimit(70);
        m_pSimulator->reset();
        m_pSimulator->setVisible(true);
        emit simulatorOff(false);
    } else {
        const int answer = QVWidgets::MessageBox::information(
            this, QString(),
            tr("You are about to leave the simulation mode.\nIt will erase you report data.\nClose anyway?"),
            QVWidgets::MessageBox::Yes | QVWidgets::MessageBox::No, QVWidgets::MessageBox::No);
        if (answer == QVWidgets::MessageBox::Yes) {
            QVBexorData::Reader::setDaysLimit(-1);
            // A position left open ends with the mode: the list must not stay
            // locked to its symbol.
            QPushButton *buy = m_pSimulator->buyButton();
            if (buy->isChecked()) {
                const QSignalBlocker quiet(m_pSimulator);
                buy->setChecked(false);
                m_pSimulator->slotLongPressed();
            }
            m_pStockList->setEnabled(true);
            m_pSimulator->setVisible(false);
            emit simulatorOff(true);
        } else {
            const QSignalBlocker quiet(m_pSimulatorButton);
            m_pSimulatorButton->setChecked(true);
        }
    }
    reselect();
}

void StorageBrowser::slotBenchmarking()
{
    const bool on = m_pBenchmarkingButton->isChecked();
    m_pBenchmarking->setVisible(on);
    emit simulatorOff(!on);
    reselect();
}

QTreeWidgetItem *StorageBrowser::simulatedRow()
{
    if (!m_pStockList->currentItem()) {
        const QList<QTreeWidgetItem *> selected = m_pStockList->selectedItems();
        if (selected.isEmpty())
            return nullptr;
        m_pStockList->setCurrentItem(selected.first());
    }
    return m_pStockList->currentItem();
}

int StorageBrowser::currentDay() const
{
    return m_currentReader.isNull() ? -1 : m_currentReader->numberOfQuotes() - 1;
}

bool StorageBrowser::replayedDay(QVBexorData::Quote *day) const
{
    using QVBexorData::Reader;
    const int newest = currentDay();
    if (newest < 0)
        return false;
    const Reader &shown = *m_currentReader;
    if (shown.timeFrameMode() == Reader::Day) {
        *day = shown.quote(newest);
        return true;
    }
    // The chart turned the series into weeks, months, quarters or years, and
    // the newest of those bars sums days from before the one just stepped
    // to (a purchase two days ago would meet the low of the week's Monday).
    // The replay moves one trading day at a time and trades at that day's
    // close, so its day bars are read again, cut to the days limit as the
    // shown series was.
    if (shown.isPair()) {
        const QVBexorData::ReaderH divided = shown.storedPairDays();
        if (divided->isEmpty())
            return false;
        *day = divided->quote(divided->numberOfQuotes() - 1);
        return true;
    }
    Reader days;
    if (!days.load(shown.symbol()))
        return false;
    *day = days.quote(days.numberOfQuotes() - 1);
    return true;
}

void StorageBrowser::slotGoLong()
{
    QVBexorData::Quote day;
    if (!replayedDay(&day))
        return;
    m_pSimulator->setStartValue(day.close());
    m_pSimulator->setStartDate(day.datetime().date());
    m_pSimulator->setEndValue(-1);
    m_pSimulator->setEndDate(QDate());
    QTreeWidgetItem *row = simulatedRow();
    m_pSimulator->setCurrentSymbol(row ? row->text(StockList::SymbolColumn) : m_currentReader->symbol());
    m_pSimulator->updateInfo();
    m_pStockList->setEnabled(false);
}

void StorageBrowser::slotClosePosition()
{
    QVBexorData::Quote day;
    if (replayedDay(&day)) {
        m_pSimulator->setEndValue(day.close());
        m_pSimulator->setEndDate(day.datetime().date());
        m_pSimulator->calculateProfit();
        m_pSimulator->calculateTotalProfit();
        m_pSimulator->updateInfo();
    }
    m_pStockList->setEnabled(true);
}

void StorageBrowser::slotStopLos(int percent)
{
    QVBexorData::Quote day;
    if (replayedDay(&day)) {
        m_pSimulator->setEndValue(0);
        m_pSimulator->setEndDate(day.datetime().date());
        m_pSimulator->setProfit(-float(percent));
        m_pSimulator->calculateTotalProfit();
        m_pSimulator->updateInfo();
    }
    m_pStockList->setEnabled(true);
}

void StorageBrowser::slotNextDay()
{
    if (currentDay() < 0)
        return;
    // A step asked for while an opening waits for the quotes service comes
    // after it: every day is stepped to and has its stop tested.
    if (m_bBusy) {
        ++m_nStepsAfterWait;
        return;
    }
    QTreeWidgetItem *row = simulatedRow();
    if (!row)
        return;
    const QString symbol = row->text(StockList::SymbolColumn);
    const QPointer<StorageBrowser> self(this);
    QVBexorData::Reader::setDaysLimit(QVBexorData::Reader::daysLimit() + 1);
    slotChartItemActivated(row, StockList::SymbolColumn);
    if (!self)
        return;
    // Another row opened during the wait is on view now, not the stepped one.
    if (m_currentReader.isNull() || m_currentReader->symbol().compare(symbol, Qt::CaseInsensitive) != 0)
        return;
    QVBexorData::Quote day;
    if (!replayedDay(&day) || !day.datetime().isValid())
        return;
    // The stop is tested against the day stepped to alone: the panel knows
    // nothing of frames. Past the newest stored day a step shows that day
    // again, and a purchase at its close came after its low.
    m_pSimulator->displayCurrentDate(day.datetime().date());
    if (day.datetime().date() > m_pSimulator->startDate())
        m_pSimulator->checkStopLos(day.low());
}

void StorageBrowser::slotGoShort() {}

QString StorageBrowser::firstSelectedSymbol() const
{
    const QList<QTreeWidgetItem *> selected = m_pStockList->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text(StockList::SymbolColumn);
}

void StorageBrowser::showPair(const QString &first, const QString &second, bool indicate)
{
    const quint64 opening = ++m_nOpenings;
    const QPointer<StorageBrowser> self(this);
    if (indicate) {
        m_pUpdateIndication->setText(QStringLiteral("<H2>") + tr("Please, wait. Calculation \"")
                                     + first.toHtmlEscaped() + QStringLiteral(" vs. ") + second.toHtmlEscaped()
                                     + tr("\" is in progress.") + QStringLiteral("</H2>"));
        m_pUpdateIndication->show();
    }
    // Both series are brought up to date first, each waiting for the quotes
    // service; the pair is this road's own until it is shown.
    QVBexorData::ReaderH pair = QVBexorData::Reader::paar(first, second);
    if (!self)
        return;
    if (indicate)
        m_pUpdateIndication->hide();
    // Another row or pair asked for during the wait is the user's choice.
    if (opening != m_nOpenings)
        return;
    m_currentReader = pair.isNull() ? QVBexorData::ReaderH(new QVBexorData::Reader) : pair;
    emit chartItemSeletected(m_currentReader);
}

void StorageBrowser::slotPair(const QString &other)
{
    const QString symbol = firstSelectedSymbol();
    if (symbol.isEmpty() || other.isEmpty())
        return;
    showPair(symbol, other, true);
}

void StorageBrowser::slotPaarCheckedWithSelected()
{
    const QString selected = firstSelectedSymbol();
    if (selected.isEmpty())
        return;
    for (int i = m_pStockList->topLevelItemCount() - 1; i >= 0; --i) {
        QTreeWidgetItem *row = m_pStockList->topLevelItem(i);
        if (StockList::isChecked(row)) {
            showPair(selected, row->text(StockList::SymbolColumn), false);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Adding and finding symbols.

void StorageBrowser::slotAddTyped()
{
    const QString text = m_pFindField->text();
    QVRequest::AfterWaits::runOrPost(this, tr("Adding %1").arg(text), [this, text] {
        m_pFindField->setText(text);
        slotFetchChartData();
    });
}

void StorageBrowser::slotFetchChartData()
{
    const QString text = m_pFindField->text();
    m_pAddButton->setEnabled(false);
    // A symbol typed during the wait of one add is added after it; a list
    // load writes the field itself.
    if (m_nListLoads > 0)
        m_pFindField->setEnabled(false);

    QString reason;
    if (!QVBexorData::SymbolCheck::isValid(text, &reason)) {
        // Never fetched: a refused symbol names no file and is sent nowhere.
        m_pAddButton->setEnabled(true);
        m_pFindField->setEnabled(true);
        if (m_bFindMode) {
            if (!text.isEmpty())
                m_lstMissingSymbols.append(text);
        } else if (m_nListLoads == 0 && !text.isEmpty()) {
            warn(this, tr("Symbol"), reason);
        } else if (!text.isEmpty()) {
            qWarning() << "StorageBrowser: symbol refused:" << reason;
        }
        return;
    }
    // The fetch waits for the quotes service (the fundamentals, then the
    // history): the progress row says for what, and its Stop ends the wait.
    beginWait(tr("Fetching %1 from the quotes service").arg(text));
    // The updater's answer names what failed by this road's own text: the
    // field may be rewritten during the wait (a list or an index added).
    const QPointer<StorageBrowser> self(this);
    const QString outerFetch = m_strFetching;
    m_strFetching = text;
    FetchAnswer answer;
    m_fetchAnswers.append(&answer);
    m_pLoadingUpdater->fetchChartData(text);
    if (!self)
        return;
    m_fetchAnswers.removeOne(&answer);
    // Stop ended a fetch of this add: what it brought is not all there is,
    // and nothing is added. A Stop that came once every reply was in ended
    // nothing; the add then goes on as if none had come, but for the lookup.
    const bool stopped = !m_works.isEmpty() && m_works.last()->stoppedFetches();
    const bool stopPressed = m_bWaitCancelled;
    const bool alone = m_nListLoads == 0;
    // The wait ends before the row is made or the lookup asks its own
    // question: the progress row names only work that still runs.
    endWait();
    if (stopped) {
        m_pAddButton->setEnabled(true);
        m_pFindField->setEnabled(true);
        if (alone && m_lstWaits.isEmpty())
            m_pProgress->label()->setText(tr("Adding %1 was cancelled.").arg(text));
    } else {
        // The updater answers before it returns; should it ever stay
        // silent, the row of controls must not stay disabled (a list load
        // waits on it).
        addFetched(answer.answered ? answer.symbol : QString(), answer.failure, stopPressed);
    }
    if (!self)
        return;
    m_strFetching = outerFetch;
}

void StorageBrowser::slotLoadingDone(const QString &symbol)
{
    // A fetch of this pane waits for the answer (the innermost one: the
    // updater answers before its fetch returns) and acts on it once its
    // wait has ended.
    if (!m_fetchAnswers.isEmpty()) {
        m_fetchAnswers.last()->answered = true;
        m_fetchAnswers.last()->symbol = symbol;
        return;
    }
    slotDone(symbol);
}

void StorageBrowser::slotLoadingFailed(const QString &, const QString &reason)
{
    if (!m_fetchAnswers.isEmpty())
        m_fetchAnswers.last()->failure = reason;
}

void StorageBrowser::slotDone(const QString &symbol)
{
    addFetched(symbol, QString(), m_bWaitCancelled);
}

QString StorageBrowser::addFailureText(const QString &text, const QString &why) const
{
    return why.isEmpty() ? tr("%1 could not be added.").arg(text) : tr("%1 could not be added: %2").arg(text, why);
}

void StorageBrowser::addFetched(const QString &symbol, const QString &failure, bool stopPressed)
{
    const QString upper = symbol.toUpper();
    qCDebug(lcStorageBrowser) << "!!!StorageBrowser::slotDone:" << upper;
    m_pAddButton->setEnabled(true);
    m_pFindField->setEnabled(true);
    const QString why = failure.isEmpty() ? m_pLoadingUpdater->errorString() : failure;
    if (!upper.isEmpty()) {
        // The first start listed its stored samples already.
        const bool listed = m_bFirstStartLoad
                            && !m_pStockList->findItems(upper, Qt::MatchExactly, StockList::SymbolColumn).isEmpty();
        if (listed)
            slotFundamentalsFetched(upper);
        else
            addRow(upper, true);
        const QPointer<StorageBrowser> self(this);
        emit done(upper);
        if (!self)
            return;
        setCountLabel();
        // A typed symbol that was stored already is listed with its stored
        // bars when their update failed; the progress row says so.
        if (!failure.isEmpty() && m_nListLoads == 0 && m_lstWaits.isEmpty())
            noteUpdate(upper, failure);
    } else if (m_bFindMode || m_nListLoads > 0) {
        // A list being added names its symbols without data together at the
        // end, never with one suggestion dialog per symbol.
        m_lstMissingSymbols.append(m_strFetching);
    } else if (stopPressed) {
        // The user ended the wait once the reply was in: no lookup follows,
        // and the progress row says why the symbol is not listed.
        if (!m_strFetching.trimmed().isEmpty() && m_lstWaits.isEmpty()) {
            const QString text = addFailureText(m_strFetching, why);
            m_pProgress->label()->setText(text);
            m_pProgress->label()->setToolTip(text);
        }
    } else if (!m_strFetching.trimmed().isEmpty()) {
        // The lookup's dialog names why the symbol itself could not be added.
        const QString text = m_strFetching;
        m_strAddFailure = addFailureText(text, why);
        const QPointer<StorageBrowser> self(this);
        lookup(text);
        if (self)
            m_strAddFailure.clear();
    }
}

void StorageBrowser::slotFound(const QString &symbol)
{
    slotDone(symbol);
}

void StorageBrowser::slotLoadSymbols(const QStringList &symbols)
{
    m_pProgress->slotSetProgress(0);
    openWaits();
    ++m_nListLoads;
    // Every symbol waits for the quotes service, and the pane may be closed
    // in any of those waits.
    const QPointer<StorageBrowser> self(this);
    const QStringList list = symbols;
    const int n = list.size();
    for (int i = 0; i < n; ++i) {
        m_pFindField->setText(list.at(i));
        slotFetchChartData();
        while (self && !m_pAddButton->isEnabled())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!self)
            return;
        if (m_pProgress->isStopped() || m_bWaitCancelled)
            break;
        const int percent = int(float(i) * 100.0f / float(n));
        if (percent != m_pProgress->progress())
            m_pProgress->slotSetProgress(percent);
    }
    --m_nListLoads;
    closeWaits();
    m_pProgress->slotSetProgress(100);
    setCountLabel();
}

void StorageBrowser::slotFind()
{
    if (!startsNow(tr("Find"), &StorageBrowser::slotFind))
        return;
    lookup(m_pFindField->text());
}

void StorageBrowser::lookup(const QString &text)
{
    const QPointer<StorageBrowser> self(this);
    QStringList chosen;
    if (!showSuggestions(text, &chosen) || !self)
        return;
    loadFound(chosen);
}

void StorageBrowser::slotLoadIndexSymbols(const QStringList &symbols)
{
    loadFound(symbols);
}

void StorageBrowser::loadFound(const QStringList &symbols)
{
    // A list added during the wait of another one (an index expanded while
    // the suggestions load) leaves the outer one in the mode it was in.
    const QPointer<StorageBrowser> self(this);
    const bool outerMode = m_bFindMode;
    m_bFindMode = true;
    slotLoadSymbols(symbols);
    if (!self)
        return;
    m_bFindMode = outerMode;
    if (!m_bFindMode)
        showMissingAndForget();
}

void StorageBrowser::showMissingAndForget()
{
    if (m_lstMissingSymbols.isEmpty())
        return;
    const QStringList missing = m_lstMissingSymbols;
    m_lstMissingSymbols.clear();
    showMissingSymbols(missing);
}

bool StorageBrowser::showSuggestions(const QString &text, QStringList *chosen)
{
    // The query waits for the quotes service, and the dialog runs a loop of
    // its own: the pane may be closed in either, and takes its child dialog
    // with it.
    const QPointer<StorageBrowser> self(this);
    const QPointer<SuggestDialog> dialog = new SuggestDialog(this);
    const auto done = qScopeGuard([&dialog] { delete dialog.data(); });
    dialog->setMinimumSize(600, 450);
    dialog->noteFailure(m_strAddFailure);
    beginWait(tr("Asking the quotes service for symbols like \"%1\"").arg(text));
    const bool listed = dialog->setSteppedQuery(text);
    if (!self)
        return false;
    const bool cancelled = m_bWaitCancelled;
    endWait();
    if (cancelled || !listed || dialog->exec() != QDialog::Accepted || !self || !dialog)
        return false;
    *chosen = dialog->selectedSymbols();
    return true;
}

void StorageBrowser::showMissingSymbols(const QStringList &symbols)
{
    SymbolsDialog dialog;
    dialog.setMinimumSize(500, 250);
    dialog.setSymbols(symbols);
    dialog.exec();
}

// ---------------------------------------------------------------------------
// Opening symbols.

bool StorageBrowser::openSymbol(const QString &symbol, bool storedShown)
{
    const quint64 opening = ++m_nOpenings;
    const QPointer<StorageBrowser> self(this);
    // What the store holds is on view at once; a row clicked during the
    // wait before this one had it shown then (openAfterWait), and it is not
    // read again. The update that may wait for the quotes service follows,
    // and merges into the chart when it is in.
    QVBexorData::ReaderH stored(new QVBexorData::Reader);
    const bool hasStored = !storedShown && stored->load(symbol);
    if (!m_bShown) {
        m_currentReader = stored;
        emit chartItemSeletected(m_currentReader);
        return !self.isNull();
    }
    const int storedBars = stored->numberOfQuotes();
    const QVBexorData::Quote storedNewest = stored->quote(storedBars - 1);
    if (hasStored) {
        m_currentReader = stored;
        emit chartItemSeletected(m_currentReader);
        if (!self)
            return false;
        if (opening != m_nOpenings)
            return true;
    }
    // The update waits in a nested event loop; the series is this road's
    // own until it is shown, so nothing done during the wait can delete it.
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    QString failure;
    const QMetaObject::Connection failed = connect(
        &*reader, &QVBexorData::Reader::updateFailed, this,
        [&failure](const QString &, const QString &reason) { failure = reason; });
    reader->updateChartData(symbol);
    // The series may be shown and updated again later, by other roads.
    disconnect(failed);
    if (!self)
        return false;
    // Another row or pair asked for during the wait is the user's choice.
    if (opening != m_nOpenings)
        return true;
    if (hasStored || storedShown) {
        // The stored bars are on view: a failure is said on the progress
        // row, not in a box for every row clicked while offline.
        noteUpdate(symbol, failure);
        if (!failure.isEmpty() || reader->isEmpty())
            return true;
        // An update that brought nothing leaves the chart as it is (bars
        // shown before the wait ahead of this one are compared with nothing:
        // that wait may have updated the store since).
        const QVBexorData::Quote &newest = reader->quote(storedBars - 1);
        const bool changed = storedShown || reader->numberOfQuotes() != storedBars
                             || newest.datetime() != storedNewest.datetime()
                             || newest.close() != storedNewest.close() || newest.volume() != storedNewest.volume();
        if (!changed)
            return true;
    } else if (!failure.isEmpty()) {
        // Nothing stored, nothing fetched: the chart stays empty, and a box
        // says why (a newer failure replaces one still open).
        tellUpdateFailed(symbol, failure);
    }
    m_currentReader = reader;
    emit chartItemSeletected(m_currentReader);
    return true;
}

bool StorageBrowser::openRows(QString symbol)
{
    m_bBusy = true;
    bool storedShown = false;
    for (;;) {
        m_strOpenAfterWait.clear();
        if (!openSymbol(symbol, storedShown))
            return false;
        // A pair asked for after the row leaves the row unopened.
        if (m_strOpenAfterWait.isEmpty() || m_nOpenAfterWait != m_nOpenings)
            break;
        symbol = m_strOpenAfterWait;
        storedShown = m_bStoredAfterWait;
    }
    m_strOpenAfterWait.clear();
    m_bBusy = false;
    if (m_nStepsAfterWait > 0) {
        --m_nStepsAfterWait;
        QTimer::singleShot(0, this, [this] {
            // Not once the replay has been left meanwhile.
            if (QVBexorData::Reader::daysLimit() > 0)
                slotNextDay();
            else
                m_nStepsAfterWait = 0;
        });
    }
    return true;
}

void StorageBrowser::openAfterWait(const QString &symbol)
{
    m_strOpenAfterWait = symbol;
    m_nOpenAfterWait = ++m_nOpenings;
    // Its stored bars need no wait: they are on view now, and only its
    // update waits for the one running.
    m_bStoredAfterWait = false;
    QVBexorData::ReaderH stored(new QVBexorData::Reader);
    if (m_bShown && stored->load(symbol)) {
        m_currentReader = stored;
        m_bStoredAfterWait = true;
        emit chartItemSeletected(m_currentReader);
    }
}

void StorageBrowser::noteUpdate(const QString &symbol, const QString &failure)
{
    QLabel *label = m_pProgress->label();
    if (failure.isEmpty()) {
        if (!label->toolTip().isEmpty())
            setCountLabel();
        return;
    }
    const QString text = tr("%1 not brought up to date: %2").arg(symbol, failure);
    label->setText(text);
    label->setToolTip(text);
}

void StorageBrowser::tellUpdateFailed(const QString &symbol, const QString &reason)
{
    // Not modal: nothing waits for the user's answer, and the user can go
    // on opening rows.
    if (m_pUpdateFailure)
        m_pUpdateFailure->close();
    const QString text =
        tr("The prices of %1 could not be brought up to date.").arg(symbol) + QLatin1Char('\n') + reason;
    auto *box = new QVWidgets::MessageBox(QVWidgets::MessageBox::Warning, tr("Update"),
                                          asRichText(text), QVWidgets::MessageBox::Ok,
                                          this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
    m_pUpdateFailure = box;
}

void StorageBrowser::slotChartItemActivated(QTreeWidgetItem *item, int column)
{
    if (!item)
        return;
    const bool opens = column != StockList::MarkerColumn && column != StockList::CheckColumn;
    // The press of this click selected the row and opened it already.
    const bool openedByPress = m_pPressedRow->takeClick(item);
    if (m_bBusy && !opens)
        return;
    item->setData(StockList::MarkerColumn, Qt::DecorationRole, QIcon(StockList::markerPicture()));
    emit itemChanged();
    if (m_bBusy) {
        // During an opening's wait a click on a row is opened when the wait
        // ends.
        if (!openedByPress)
            openAfterWait(item->text(StockList::SymbolColumn));
    } else if (column == StockList::MarkerColumn) {
        const QRect rect = m_pStockList->visualItemRect(item);
        m_pStockList->showContextMenu(m_pStockList->viewport()->mapToGlobal(rect.topLeft())
                                      + QPoint(0, 40));
    } else if (column == StockList::CheckColumn) {
        StockList::setChecked(item, !StockList::isChecked(item));
    } else if (!openedByPress) {
        openRows(item->text(StockList::SymbolColumn));
    }
}

void StorageBrowser::slotChartItemChanged()
{
    const QList<QTreeWidgetItem *> selected = m_pStockList->selectedItems();
    const bool any = !selected.isEmpty();
    m_pSimulator->setEnableGUI(any);
    m_pBenchmarking->setEnableGUI(any);
    if (!any) {
        // Nothing selected opens nothing, also after a wait or a menu.
        if (m_bBusy)
            m_strOpenAfterWait.clear();
        m_strOpenAfterMenu.clear();
        return;
    }
    QTreeWidgetItem *row = selected.first();
    m_pPressedRow->noteSelected(row);
    emit itemChanged();
    // A right-click's menu comes first: an opening that waited here would
    // hold it back, and the user would choose its entries for another row.
    if (m_pStockList->holdsOpening())
        m_strOpenAfterMenu = row->text(StockList::SymbolColumn);
    else if (m_bBusy)
        openAfterWait(row->text(StockList::SymbolColumn));
    else
        openRows(row->text(StockList::SymbolColumn));
}

void StorageBrowser::slotOpenAfterMenu()
{
    const QString symbol = m_strOpenAfterMenu;
    m_strOpenAfterMenu.clear();
    if (symbol.isEmpty())
        return;
    if (m_bBusy)
        openAfterWait(symbol);
    else
        openRows(symbol);
}

void StorageBrowser::slotUpdateOnDemandDone(const QString &symbol)
{
    ++m_nOpenings;
    m_currentReader = QVBexorData::ReaderH(new QVBexorData::Reader);
    m_currentReader->load(symbol);
    emit chartItemSeletected(m_currentReader);
}

// ---------------------------------------------------------------------------
// Symbol list files, the last list and the first show.

QString StorageBrowser::lastKnownSymbolsPath()
{
    return App::supportDirectory() + QStringLiteral("lastknown.sym");
}

void StorageBrowser::slotSaveSymbols()
{
    App *app = App::theApp();
    const QString chosen = QVWidgets::FileDialog::getSaveFileName(
        this, tr("Save Browser Symbols"), app->saveDirPath() + QStringLiteral("/SymbolsList.sym"),
        SymbolListFile::filter());
    if (chosen.isEmpty())
        return;
    const QString path = SymbolListFile::withExtension(chosen);
    QString error;
    if (!SymbolListFile::write(path, listToWrite(), &error))
        warn(this, tr("Save Browser Symbols"), error);
    app->setSaveDirPath(path);
}

void StorageBrowser::slotLoadSymbols()
{
    if (!startsNow(tr("Load the Symbols"), qOverload<>(&StorageBrowser::slotLoadSymbols)))
        return;
    App *app = App::theApp();
    const QString path = QVWidgets::FileDialog::getOpenFileName(
        this, tr("Load Browser Symbols"), app->openDirPath() + QStringLiteral("/ "), SymbolListFile::filter());
    if (path.isEmpty())
        return;
    app->setOpenDirPath(path);
    // Read first: a list that cannot be read leaves the rows as they are.
    QStringList list;
    QString error;
    if (!SymbolListFile::read(path, &list, &error)) {
        warn(this, tr("Load Browser Symbols"), error);
        return;
    }
    QString notice;
    const QStringList usable = takeListEntries(path, list, &notice);
    slotClear();
    const QPointer<StorageBrowser> self(this);
    slotLoadSymbols(usable);
    if (!self)
        return;
    showMissingAndForget();
    if (!self)
        return;
    if (!notice.isEmpty())
        warn(this, tr("Load Browser Symbols"), notice);
}

QStringList StorageBrowser::takeListEntries(const QString &path, const QStringList &entries, QString *notice)
{
    QStringList usable;
    QStringList refused;
    SymbolListFile::split(entries, &usable, &refused);
    m_lstHeldBack = refused;
    notice->clear();
    if (!refused.isEmpty()) {
        QStringList shown;
        for (const QString &entry : qAsConst(refused))
            shown.append(SymbolListFile::printable(entry));
        *notice = tr("The symbol list %1 holds entries that cannot be listed, as they cannot name a "
                     "file: %2. They stay in the list file.")
                      .arg(QDir::toNativeSeparators(path), shown.join(QStringLiteral(", ")));
    }
    return usable;
}

QStringList StorageBrowser::listToWrite() const
{
    return symbols() + m_lstHeldBack;
}

void StorageBrowser::slotSaveLastKnownSymbols()
{
    saveLastKnownSymbols();
}

void StorageBrowser::saveLastKnownSymbols()
{
    if (m_pStockList->topLevelItemCount() == 0)
        return;
    const QList<QTreeWidgetItem *> selected = m_pStockList->selectedItems();
    const int index = selected.isEmpty() ? -1 : m_pStockList->indexOfTopLevelItem(selected.first());
    App::theApp()->setSettingsValue(QStringLiteral("selecteditem"), index);
    QString error;
    if (!SymbolListFile::write(lastKnownSymbolsPath(), listToWrite(), &error))
        qWarning() << error;
}

void StorageBrowser::loadLastKnownSymbols()
{
    const QString path = lastKnownSymbolsPath();
    if (!QFileInfo::exists(path)) {
        // The first start lists the sample series the store holds at once
        // and fetches the sample symbols once the window is on screen, where
        // the wait shows and can be stopped: nothing waits before the window.
        m_bFirstStart = true;
        QStringList stored;
        for (const QString &symbol : QVBexorData::Informator::defaultSymbols()) {
            if (QFileInfo::exists(m_pLoadingUpdater->symbolToFilePathAndName(symbol)))
                stored.append(symbol);
        }
        slotSetSymbols(stored);
        return;
    }
    QStringList list;
    QString error;
    if (!SymbolListFile::read(path, &list, &error)) {
        qWarning() << error;
        return;
    }
    // Kept as written, case and all; what could never name a stored file
    // becomes no row but stays in the file, and the user hears of it once
    // the pane is on screen.
    slotSetSymbols(takeListEntries(path, list, &m_strStartNotice));
}

void StorageBrowser::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // What a show sets off runs once the show is over. Opening the row hands
    // the series to the chart, which may wait for the quotes service in a
    // nested event loop, and a message box runs one too; inside the show,
    // such a loop deletes what was released with deleteLater (the main
    // window's layout releases the animations it gives the dock that way)
    // while the window still goes through its widgets' children to show them.
    if (!m_bAfterShowPending) {
        m_bAfterShowPending = true;
        QTimer::singleShot(0, this, &StorageBrowser::afterShow);
    }
}

void StorageBrowser::loadFirstStartSymbols()
{
    m_bFirstStartLoad = true;
    const QPointer<StorageBrowser> self(this);
    slotLoadSymbols(QVBexorData::Informator::defaultSymbols());
    if (!self)
        return;
    m_bFirstStartLoad = false;
    // Symbols without data are only noted, since no one has asked for them.
    if (!m_lstMissingSymbols.isEmpty())
        qWarning() << "StorageBrowser: no data for" << m_lstMissingSymbols;
    m_lstMissingSymbols.clear();
}

void StorageBrowser::afterShow()
{
    m_bAfterShowPending = false;
    const int count = m_pStockList->topLevelItemCount();
    if (count > 0 && !m_bSelectionRestored) {
        const int index = App::theApp()->settingsValue(QStringLiteral("selecteditem"), 0).toInt();
        QTreeWidgetItem *row = m_pStockList->topLevelItem(index >= 0 && index < count ? index : 0);
        // Until the first show is over, opening only loads the stored file.
        row->setSelected(true);
        m_pStockList->scrollToItem(row);
        m_bSelectionRestored = true;
    }
    m_bShown = true;
    // From now on waits show and can be stopped; the rows without a record
    // get theirs in the background.
    m_pFundamentals->start();
    if (m_bFirstStart) {
        m_bFirstStart = false;
        QTimer::singleShot(0, this, &StorageBrowser::loadFirstStartSymbols);
    }
    if (!m_strStartNotice.isEmpty()) {
        const QString notice = m_strStartNotice;
        m_strStartNotice.clear();
        warn(this, tr("Load Browser Symbols"), notice);
    }
}

// ---------------------------------------------------------------------------
// Imports.

QString StorageBrowser::importFailure(const QString &path) const
{
    const QString why = m_pLoadingUpdater->importError();
    return why.isEmpty() ? tr("The file %1 could not be imported.").arg(QDir::toNativeSeparators(path)) : why;
}

QStringList StorageBrowser::importFiles(const QStringList &paths,
                                        const std::function<bool(DataUpdater *, const QString &)> &import)
{
    // Each import may wait for another instance's rewrite of its symbol,
    // with events delivered: the pane may be closed in the wait.
    const QPointer<StorageBrowser> self(this);
    QStringList failures;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        const bool stored = import(m_pLoadingUpdater, path);
        if (!self)
            return failures;
        if (stored)
            slotDone(m_pLoadingUpdater->currentSymbol());
        else
            failures.append(importFailure(path));
    }
    return failures;
}

void StorageBrowser::warnImportFailures(const QStringList &failures)
{
    if (!failures.isEmpty())
        warn(this, tr("Import"), failures.join(QLatin1Char('\n')));
}

void StorageBrowser::importWithChooser(const QString &caption,
                                       const std::function<bool(DataUpdater *, const QString &)> &import)
{
    const QStringList paths = QVWidgets::FileDialog::getOpenFileNames(
        this, caption, App::theApp()->openDirPath() + QStringLiteral("/ "), QStringLiteral("*.csv"));
    const QPointer<StorageBrowser> self(this);
    const QStringList failures = importFiles(paths, import);
    if (self)
        warnImportFailures(failures);
}

void StorageBrowser::slotImportMetaTraderFilesOverwrite()
{
    if (!startsNow(tr("Import MetaTrader Files"), &StorageBrowser::slotImportMetaTraderFilesOverwrite))
        return;
    importWithChooser(tr("Import Files (Overwrite)"), &DataUpdater::importMetaTraderFile);
}

void StorageBrowser::slotImportMetaTraderFilesMerge()
{
    if (!startsNow(tr("Import MetaTrader Files (Merge)"), &StorageBrowser::slotImportMetaTraderFilesMerge))
        return;
    importWithChooser(tr("Import Files (Merge)"), &DataUpdater::mergeMetaTraderFile);
}

void StorageBrowser::slotImportOrvantaFilesOverwrite()
{
    if (!startsNow(tr("Import %1 Files").arg(QCoreApplication::applicationName()),
                   &StorageBrowser::slotImportOrvantaFilesOverwrite))
        return;
    importWithChooser(tr("Import Files (Overwrite)"), &DataUpdater::importOrvantaFile);
}

void StorageBrowser::slotImportOrvantaFilesMerge()
{
    if (!startsNow(tr("Import %1 Files (Merge)").arg(QCoreApplication::applicationName()),
                   &StorageBrowser::slotImportOrvantaFilesMerge))
        return;
    const QStringList paths = QVWidgets::FileDialog::getOpenFileNames(
        this, tr("Import Files (Merge)"), App::theApp()->openDirPath() + QStringLiteral("/ "),
        QStringLiteral("*.csv"));
    const QPointer<StorageBrowser> self(this);
    const QStringList failures = importOrvantaFilesMerge(paths);
    if (self)
        warnImportFailures(failures);
}

QStringList StorageBrowser::importOrvantaFilesMerge(const QStringList &paths)
{
    return importFiles(paths, &DataUpdater::mergeOrvantaFile);
}

void StorageBrowser::slotImportRBKFilesMerge()
{
    if (!startsNow(tr("Import RBK File (Merge)"), &StorageBrowser::slotImportRBKFilesMerge))
        return;
    // The multi-symbol import merges by itself; it adds a row for every
    // series it stored, not only the last one.
    const QStringList paths = QVWidgets::FileDialog::getOpenFileNames(
        this, tr("Import File (Merge)"), App::theApp()->openDirPath() + QStringLiteral("/ "),
        QStringLiteral("*.csv"));
    const QPointer<StorageBrowser> self(this);
    QStringList failures;
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        const bool stored = m_pLoadingUpdater->importRBKFile(path);
        if (!self)
            return;
        if (!stored)
            failures.append(importFailure(path));
        for (const QString &symbol : m_pLoadingUpdater->importedSymbols())
            slotDone(symbol);
    }
    if (!failures.isEmpty())
        warn(this, tr("Import"), failures.join(QLatin1Char('\n')));
}

void StorageBrowser::slotImportMetaStockOverwrite()
{
    if (!startsNow(tr("Import MetaStock MASTER File"), &StorageBrowser::slotImportMetaStockOverwrite))
        return;
    const QString path = QVWidgets::FileDialog::getOpenFileName(
        this, tr("Import Files (Overwrite)"), App::theApp()->openDirPath() + QStringLiteral("/ "),
        QStringLiteral("master"));
    if (path.isEmpty())
        return;

    QDialog dialog;
    dialog.setWindowTitle(tr("MetaStock MASTER-File import"));
    dialog.resize(450, 300);
    auto *tree = new QTreeWidget;
    auto *cancel = new QPushButton(tr("Cancel"));
    auto *importAll = new QPushButton(tr("Import All"));
    QVWidgets::Common::applyPushButtonDetails(cancel);
    QVWidgets::Common::applyPushButtonDetails(importAll);
    connect(importAll, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(importAll);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(tree);
    layout->addLayout(buttons);

    tree->setHeaderLabels({tr("Symbol"), tr("Name")});
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree->setSortingEnabled(true);
    tree->sortByColumn(0, Qt::AscendingOrder);
    tree->setColumnWidth(0, 105);

    const QVBexorData::MasterExpert master(path);
    const int count = master.count();
    for (int i = 0; i < count; ++i) {
        auto *row = new QTreeWidgetItem(tree, {master.symbol(i), master.name(i)});
        row->setFlags(Qt::ItemIsSelectable);
    }
    const QPointer<StorageBrowser> self(this);
    if (runModal(&dialog) != QDialog::Accepted || count <= 0 || !self)
        return;

    // The folder import reads every entry before it stores one: a symbol
    // listed twice is stored once, and the entries left out are named. Its
    // saves may wait for another instance's rewrite, with events delivered,
    // so it names files without the pane.
    QVBexorData::QuoteImporter importer(m_pLoadingUpdater->storageFiles());
    importer.importMetaStockFolder(path);
    if (!self)
        return;
    const QVector<int> stored = importer.storedEntries();
    const QStringList storedSymbols = importer.storedSymbols();
    for (int k = 0; k < stored.size() && k < storedSymbols.size(); ++k) {
        // Only an entry that became a series gets a fundamentals record: the
        // service hears nothing of an entry left out or refused. The record
        // is fetched by an accessor of this road's own: the pane may be
        // closed during its wait. The imported series' own record, made as
        // its row is added, takes the entry's name.
        const int i = stored.at(k);
        QVBexorData::MetaData record;
        record.setKnownName(master.name(i));
        record.setSymbol(master.symbol(i));
        if (!self)
            return;
        m_metaData.setKnownName(master.name(i));
        slotDone(storedSymbols.at(k));
    }
    const QString problems = importer.errorString();
    if (!problems.isEmpty())
        warn(this, tr("Import"), problems);
}

} // namespace QVBexorBrowser
