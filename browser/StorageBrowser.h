// QVBexorBrowser::StorageBrowser: the stock browser pane beside the chart.
//
// Top to bottom: a row of tool buttons, the find row (find field, add and
// find buttons), the place of the simulator panel, the symbol list
// (StockList), the place of the benchmarking panel, a progress row whose
// label shows the number of rows, and a disclaimer that hides itself after
// 30 seconds.
//
// Opening a row: a click on a row, or a new selection, hands the bars the
// store holds for its symbol on with chartItemSeletected() at once, then
// brings the stored series up to date and, when that brought anything,
// hands on the series updated (before the pane has first been shown it only
// loads the stored file, so start-up sends nothing). A row without stored
// bars is handed on after its update, with or without bars. A failed update
// of a row with stored bars is said on the progress row; one of a row
// without any, in a box that waits for nothing. One click opens its row once
// (the press selects and opens it; the click that ends it opens nothing
// more). An opening, or a pair, that waits for the quotes service holds
// its own series; an action of the user's during the wait (another row,
// another pair) takes over, and the waiting one is then dropped without a
// word. A row clicked or selected while an opening waits shows its stored
// bars at once and is brought up to date when that wait ends (the last one
// when there were several), so the selection and the chart agree. A row a
// right-click selects is opened only once the row menu has closed.
//
// Rows: a row shows the name and exchange the fundamentals database holds
// and never waits for the quotes service; the rows without a record get
// theirs from a fetch behind the window, started by the first show.
//
// Adding: a symbol typed into the find field is fetched through the loading
// updater; once the fetch's wait has ended, its answer becomes an
// upper-cased row (and done(symbol); a stored symbol whose update failed is
// listed with its stored bars, and the progress row says so), or, when
// nothing came back, the symbol lookup runs on the typed text, whose dialog
// names why the symbol failed. An add whose fetch Stop ended adds nothing,
// whatever the store holds; a Stop that came once the reply was in ended
// nothing, and the add is made. Lists of symbols
// (from a list file, a lookup, an index) are fetched one by one with the
// progress row and its Stop button. While a fetch of the pane waits, the
// progress row says what for, and Stop ends that wait and what its road
// would fetch next, never what another action started inside the wait (a
// row opened meanwhile); when the reply is in but such an action still
// runs inside the wait, the row says so. Every symbol passes the symbol
// check before it is fetched: a refused one is never asked for and the user
// is told why.
//
// A long action asked for during any wait of the program (an add, a list
// load, an update of many series, an import) does not run inside that wait,
// where it would hold the waiting result back: it starts once the wait has
// returned (QVRequest::AfterWaits), and the progress row names what is
// queued until then.
//
// The first start, without a list, lists the sample series the store holds
// and brings them up to date once the window is on screen.
//
// The list lives on between runs as "lastknown.sym" in the support folder
// and the setting "selecteditem": both are written when the application
// quits (not when the list is empty) and read back, the list by the
// constructor, the selected row once the first show is over (nothing that
// may wait in an event loop runs inside a show). An entry of a list file
// that can name no stored file becomes no row, but is written back with the
// list, and the user is told which (for the last list after the first show).
//
// Imports of foreign quote files go through the loading updater: the
// Overwrite commands replace a stored series of the same symbol, the Merge
// commands keep every stored bar and add the file's bars on dates the
// stored series lacks. A MetaStock MASTER file is imported as one folder:
// a symbol listed twice is stored once, and only the entries stored are
// looked up at the quotes service. Every imported series becomes a row;
// files and entries that could not be imported are named to the user at
// the end.
#pragma once

#include "data/MetaData.h"
#include "data/Reader.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidgetItem;

namespace QVBexorData {
class DataUpdater;
class FundamentalsQueue;
}

namespace QVRequest {
class FetchWork;
}

namespace QVWidgets {
class ComboProgress;
class UpdateIndicationDialog;
}

namespace QVBexorBrowser {

class PressedRow;

class Benchmarking;
class BrowserUpdater;
class Calibrator;
class FilterDialog;
class Scanner;
class Simulator;
class StockList;

class StorageBrowser : public QWidget
{
    Q_OBJECT

public:
    explicit StorageBrowser(QWidget *parent = nullptr);
    ~StorageBrowser() override;

    // The symbol of every row, top to bottom in the list's current order.
    QStringList symbols() const;
    void checkAllItems(bool on);

    // Imports files in the store's own format, keeping every stored bar
    // (the migration of first-version data uses it). Returns a sentence for
    // each file that could not be imported; the caller tells the user.
    QStringList importOrvantaFilesMerge(const QStringList &paths);

    // The path of the last list, "lastknown.sym" in the support folder.
    static QString lastKnownSymbolsPath();

    StockList *stockList() const { return m_pStockList; }
    QLineEdit *findField() const { return m_pFindField; }
    QPushButton *addButton() const { return m_pAddButton; }
    QPushButton *findButton() const { return m_pFindButton; }
    QVWidgets::ComboProgress *progressRow() const { return m_pProgress; }
    QVBexorData::DataUpdater *loadingUpdater() const { return m_pLoadingUpdater; }
    QVBexorData::DataUpdater *onDemandUpdater() const { return m_pOnDemandUpdater; }
    QVBexorData::ReaderH currentReader() const { return m_currentReader; }
    QLabel *disclaimer() const { return m_pDisclaimer; }
    bool isFindMode() const { return m_bFindMode; }
    bool wasShown() const { return m_bShown; }
    Simulator *simulator() const { return m_pSimulator; }
    Benchmarking *benchmarking() const { return m_pBenchmarking; }
    Calibrator *calibrator() const { return m_pCalibrator; }
    QPushButton *simulatorButton() const { return m_pSimulatorButton; }
    QPushButton *benchmarkingButton() const { return m_pBenchmarkingButton; }
    QVWidgets::UpdateIndicationDialog *updateIndication() const { return m_pUpdateIndication; }
    // Fetches the fundamentals of rows without a record, from the first show
    // on, in the background.
    QVBexorData::FundamentalsQueue *fundamentalsQueue() const { return m_pFundamentals; }
    // What the progress row says a fetch of this pane waits for; empty when
    // none waits.
    QString waitText() const { return m_lstWaits.isEmpty() ? QString() : m_lstWaits.last(); }

    QHBoxLayout *addTestWidgets();
    void hideTestWidgets() {}

signals:
    void done(QString symbol);
    void chartItemSeletected(QVBexorData::ReaderH reader);
    void showWebInfo(bool show);
    void simulatorOff(bool off);
    void itemChanged();

public slots:
    void slotSetSymbols(const QStringList &symbols);
    void slotAddSymbol(const QString &symbol);
    void slotClear();
    void slotFillChartItems();
    void slotFetchChartData();
    void slotCheckAll();
    void slotUncheckAll();
    void slotInvertChecked();
    void slotHideChecked();
    void slotSetQuality(int level);

    // Fetches each symbol in turn, with the progress row; Stop ends the
    // run after the symbol being fetched.
    void slotLoadSymbols(const QStringList &symbols);
    // The members chosen from an expanded index: fetched like a lookup's.
    void slotLoadIndexSymbols(const QStringList &symbols);

    // The tool windows of the browser (scanner, bulk updater, filters,
    // calibrator) and the simulation and benchmark modes.
    void slotCreateScanner();
    void slotCreateUpdater();
    void slotUpdaterAll();
    void slotUpdaterBrowserItems();
    void slotCreateFilter();
    void slotCreateCalibrator();
    void slotSimulation();
    void slotBenchmarking();

    // The simulation mode's answers to the simulator panel.
    void slotNextDay();
    void slotGoShort();
    void slotGoLong();
    void slotClosePosition();
    void slotStopLos(int percent);
    // Shows the selected symbol divided by `other`.
    void slotPair(const QString &other);
    // Shows the selected symbol divided by the lowest checked one.
    void slotPaarCheckedWithSelected();

protected:
    void showEvent(QShowEvent *event) override;

    QHBoxLayout *addTools();

    void slotChartItemActivated(QTreeWidgetItem *item, int column);
    void slotChartItemChanged();
    void slotUpdateOnDemandDone(const QString &symbol);
    void slotDone(const QString &symbol);
    void slotFound(const QString &symbol);
    void slotFind();

    void slotSaveSymbols();
    void slotLoadSymbols();
    void slotSaveLastKnownSymbols();
    void saveLastKnownSymbols();
    void loadLastKnownSymbols();

    void slotImportMetaTraderFilesOverwrite();
    void slotImportMetaTraderFilesMerge();
    void slotImportOrvantaFilesOverwrite();
    void slotImportOrvantaFilesMerge();
    void slotImportRBKFilesMerge();
    void slotImportMetaStockOverwrite();
    void slotExportChecked() {}
    void slotEraseChecked() {}

    // The symbol suggestion dialog for `text`, run modally: true when the
    // user accepted, with the chosen symbols in `chosen`. Virtual, so tests
    // can answer in its place.
    virtual bool showSuggestions(const QString &text, QStringList *chosen);
    // Adds the symbols found (chosen suggestions, an index's members), their
    // missing ones named together at the end.
    void loadFound(const QStringList &symbols);
    // The dialog that lists the symbols for which no data was found, run
    // modally.
    virtual void showMissingSymbols(const QStringList &symbols);
    // Why the symbol typed last could not be added, while the lookup that
    // follows it runs; the suggestion dialog names it.
    QString addFailure() const { return m_strAddFailure; }

private:
    void buildLayout();
    // Tells the user that an opened row that has no stored bars could not
    // be fetched either. The box is not modal, and a newer failure replaces
    // one still open.
    void tellUpdateFailed(const QString &symbol, const QString &reason);
    // The rest of a show, run after it: the first show with rows selects the
    // row remembered at quit (which opens it), every show marks the pane as
    // shown, and the first one names the entries of the last list that
    // became no row.
    void afterShow();
    // Deselects and selects again the selected row, which opens it anew
    // under the days limit now in force.
    void reselect();
    // The row the simulation works on: the current row, else the first
    // selected one (made current); null when there is none.
    QTreeWidgetItem *simulatedRow();
    // The newest bar's index of the current series; -1 when it has none.
    int currentDay() const;
    // The day the simulation stands on, whatever frame the chart shows the
    // current series in: its newest day bar. False when there is none.
    bool replayedDay(QVBexorData::Quote *day) const;
    QString firstSelectedSymbol() const;
    void showPair(const QString &first, const QString &second, bool indicate);
    QTreeWidgetItem *addRow(const QString &symbol, bool plainFlags);
    void setCountLabel();
    // Opens `symbol` as the current series unless another opening, or a
    // pair, was asked for during its wait; false when the pane was deleted
    // meanwhile (its caller must then leave at once).
    // The stored bars are shown first, then the update is merged in when it
    // brought anything; `storedShown` when they are on view already.
    bool openSymbol(const QString &symbol, bool storedShown = false);
    // Says on the progress row that the update of an opened row failed
    // (the chart keeps its stored bars), or, after one that did its work,
    // takes such a note back.
    void noteUpdate(const QString &symbol, const QString &failure);
    // Opens `symbol` while busy, then the rows asked for during its wait,
    // the last of them, until none is left; false as openSymbol.
    bool openRows(QString symbol);
    // Keeps `symbol` to be opened when the opening that waits now ends, and
    // drops that opening's result.
    void openAfterWait(const QString &symbol);
    // Opens the row a right-click selected, once its menu has closed.
    void slotOpenAfterMenu();
    void lookup(const QString &text);
    // The loading updater's answer, and its failure: kept for the fetch of
    // this pane that waits for them, else the answer is taken at once as
    // slotDone() takes it.
    void slotLoadingDone(const QString &symbol);
    void slotLoadingFailed(const QString &symbol, const QString &reason);
    // A fetch ended with `symbol` (empty when no data came; `failure` when
    // the stored bars were not brought up to date): makes its row, or
    // names the symbol as missing, or runs the lookup on it (not when
    // `stopPressed`: the user ended the wait, though after the reply).
    void addFetched(const QString &symbol, const QString &failure, bool stopPressed);
    QString addFailureText(const QString &text, const QString &why) const;
    // A fetch of this pane waits: `what` is shown in the progress row, whose
    // Stop ends the fetches of its road (never a wait this one runs inside,
    // nor one started inside it by another action). Waits nest; endWait()
    // shows the outer one's text again, and the label after the last. A
    // list load keeps its own progress.
    void beginWait(const QString &what);
    void endWait();
    // Each wait and list load is a work of its own (QVRequest::FetchWork)
    // while it runs; the last one to close ends what a Stop began.
    void openWaits();
    void closeWaits();
    void slotStopWaiting();
    // The reply of the wait shown is in, but an action started inside the
    // wait still runs: the row says that the wait goes on for it.
    void slotWaitHeldBack();
    // True when the long action `slot` may run now; otherwise it is queued
    // to run once the waits have returned (the call from the queue then
    // runs it), and the progress row names it as `what`.
    bool startsNow(const QString &what, void (StorageBrowser::*slot)());
    // The typed symbol is added now, or after the waits that run.
    void slotAddTyped();
    // The progress row names the actions queued behind a wait.
    void showQueued();
    // The progress bar's text for the wait `what`, with the actions queued.
    QString barText(const QString &what) const;
    // A row's fundamentals arrived from the background fetch.
    void slotFundamentalsFetched(const QString &symbol);
    // The first start's rows: the five sample symbols, from the store at
    // once and brought up to date once the window is on screen.
    void loadFirstStartSymbols();
    void showMissingAndForget();
    // Brings the bulk updater forward and, when it is idle, starts a run over
    // every stored series or over the list.
    void startUpdater(bool all);
    // Runs `import` on the loading updater for each path and makes a row of
    // each series stored; names the files that failed to the user.
    QStringList importFiles(const QStringList &paths,
                     const std::function<bool(QVBexorData::DataUpdater *, const QString &)> &import);
    // Why the import of `path` stored nothing, for the user.
    QString importFailure(const QString &path) const;
    void warnImportFailures(const QStringList &failures);
    // Takes the entries of the list file `path`: the usable ones are
    // returned, the others kept for the next write of the list; the text
    // for the user naming those is returned in `notice` (empty when none).
    QStringList takeListEntries(const QString &path, const QStringList &entries, QString *notice);
    // The rows' symbols and then the entries of the list read last that
    // the list could not show: what a list file is written with.
    QStringList listToWrite() const;
    void importWithChooser(const QString &caption,
                           const std::function<bool(QVBexorData::DataUpdater *, const QString &)> &import);

    StockList *m_pStockList = nullptr;
    QLineEdit *m_pFindField = nullptr;
    QPushButton *m_pAddButton = nullptr;
    QPushButton *m_pFindButton = nullptr;
    QVBexorData::DataUpdater *m_pLoadingUpdater = nullptr;
    QVBexorData::DataUpdater *m_pOnDemandUpdater = nullptr;
    QPushButton *m_pCalibrateButton = nullptr;
    QPushButton *m_pFilterButton = nullptr;
    QPushButton *m_pListOperationsButton = nullptr;
    QPushButton *m_pFilesImportButton = nullptr;
    QVWidgets::UpdateIndicationDialog *m_pUpdateIndication = nullptr;
    QVBexorData::ReaderH m_currentReader;
    QVWidgets::ComboProgress *m_pProgress = nullptr;
    QPushButton *m_pSimulatorButton = nullptr;
    QPushButton *m_pBenchmarkingButton = nullptr;
    QVBexorData::MetaData m_metaData;
    QPushButton *m_pScannerButton = nullptr;
    QPushButton *m_pUpdateButton = nullptr;
    QLabel *m_pDisclaimer = nullptr;
    bool m_bFindMode = false;
    QStringList m_lstMissingSymbols;
    // Entries of the list file read last that name no stored file (a NUL,
    // a "/", ...): never rows, but written back with the list, so that no
    // save loses them.
    QStringList m_lstHeldBack;
    // Said to the user at the first show: the last list held such entries.
    QString m_strStartNotice;
    QPointer<QWidget> m_pUpdateFailure;
    bool m_bShown = false;
    bool m_bSelectionRestored = false;
    bool m_bAfterShowPending = false;
    bool m_bBusy = false;
    // Every road that makes a new current series (a row, a pair) counts
    // itself here first, so that one that waited can tell whether the user
    // asked for something else meanwhile.
    quint64 m_nOpenings = 0;
    // The symbol of the row to open when the opening that waits now ends,
    // and its count among the openings; empty when there is none.
    QString m_strOpenAfterWait;
    // The row selected while the list held back openings for a row menu:
    // opened when that menu has closed.
    QString m_strOpenAfterMenu;
    // Next Day presses that came during an opening's wait, stepped after it.
    int m_nStepsAfterWait = 0;
    quint64 m_nOpenAfterWait = 0;
    // Whether the stored bars of that row were shown at once.
    bool m_bStoredAfterWait = false;
    // The row the press of a click opened: the click opens it no second time.
    PressedRow *m_pPressedRow = nullptr;
    bool m_bFirstStart = false;
    bool m_bFirstStartLoad = false;
    QVBexorData::FundamentalsQueue *m_pFundamentals = nullptr;
    // The texts of the waits that run, innermost last; their works (and
    // those of the list loads), innermost last; whether Stop ended the
    // waits.
    QStringList m_lstWaits;
    QList<QVRequest::FetchWork *> m_works;
    bool m_bWaitCancelled = false;
    // A queued action is being started (startsNow lets it through once).
    bool m_bStartingQueued = false;
    // The count label gave way to the names of queued actions.
    bool m_bQueueShown = false;
    QString m_strAddFailure;
    // The symbol the running fetch was asked for (the find field may be
    // rewritten during its wait).
    QString m_strFetching;
    // What the loading updater answered the fetches of this pane that run,
    // innermost last.
    struct FetchAnswer
    {
        bool answered = false;
        QString symbol;
        QString failure;
    };
    QList<FetchAnswer *> m_fetchAnswers;
    // How many list loads run (nested ones count too); a refused symbol in
    // a list is passed over without a message box each.
    int m_nListLoads = 0;
    // Tool windows, made on their first request.
    Scanner *m_pScanner = nullptr;
    BrowserUpdater *m_pUpdater = nullptr;
    FilterDialog *m_pFilterDialog = nullptr;
    // Built with the pane.
    Simulator *m_pSimulator = nullptr;
    Benchmarking *m_pBenchmarking = nullptr;
    Calibrator *m_pCalibrator = nullptr;
};

} // namespace QVBexorBrowser
