// QVBexorBrowser::BrowserUpdater: the bulk updater, a tool window that brings
// many symbols up to date in one run: for each, the stored price history
// and then the fundamentals record.
//
// A run takes either every series of the storage folder ("*.csv") or the
// symbols the stock browser lists, its parent; imported series (".IMP") are
// left out. The update button is checkable: checked while a run is under
// way, it reads "&Stop", and unchecking it stops the run. Downloads wait in
// nested event loops, so the window and the program stay responsive and the
// stop click arrives during them: a download of the run under way (the
// history, or a fundamentals record) ends at once and its symbol is left as
// it was; a symbol whose history is in when no download runs is finished
// first (its fundamentals). What other actions fetch inside the run's waits
// is theirs and goes on. The panel says that the run is stopping, and its
// summary that it was stopped and after how many of its symbols.
//
// Every way out of a run leaves the button unchecked, reading "&Update". A
// stopped run still finishing its symbol keeps the button disabled until it
// is done, so a second run never starts inside the first. The count in the
// status panel is of the symbols brought up to date: a symbol whose history
// or fundamentals could not be updated is not counted, and is named in the
// summary that replaces the running line at the end (its reason in the
// panel's tool tip and on the debug output). A summary longer than the
// screen allows scrolls inside the panel; the window stays on the screen.
//
// When the program quits (abortAll()) a run ends at once: unlike Stop, it
// does not finish its symbol, whose stored series and record stay as they
// were. Every run gives the memory its loads took back to the system at its
// end, so that a bulk update leaves the program as large as it found it.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;
class QScrollArea;

namespace QVBexorData {
class DataUpdater;
}

namespace QVRequest {
class FetchWork;
}

namespace QVBexorBrowser {

class BrowserUpdater : public QDialog
{
    Q_OBJECT

public:
    explicit BrowserUpdater(QWidget *parent = nullptr);

    // The mode of the next run: every stored series, or the browser's list.
    void setUpdateAll(bool all) { m_bUpdateAll = all; }
    bool updateAll() const { return m_bUpdateAll; }
    // Starts a run from code as a click on "&Update" would.
    void doUpdate();
    // True when no run is under way.
    bool isDone() const;
    void enableGUI(bool enable);

    // The symbols a run in the current mode would take, imported series
    // left out; an empty list without a browser in the browser-list mode.
    QStringList symbolsToUpdate() const;

    QLabel *status() const { return m_pStatus; }
    QProgressBar *progress() const { return m_pProgress; }
    QPushButton *updateButton() const { return m_pUpdate; }
    QVBexorData::DataUpdater *dataUpdater() const { return m_pDataUpdater; }

    // The program quits: the run of every updater ends at once, the symbol
    // it works on left as it was (a download under way ends, and nothing is
    // written for it), and from now on no run starts. The quit calls this
    // before it ends the event loops: each symbol after that would fail at
    // once and still be read in, one after another, with the program's
    // windows frozen meanwhile. There is no way back.
    static void abortAll();

public slots:
    void slotUpdate();

private:
    void run(const QStringList &symbols);
    void abort();
    void showIdle();
    // Brings the fundamentals record of `symbol` up to date; why it could
    // not, or empty. Touches nothing of the window after its waits, in
    // which the window may be closed.
    QString refreshFundamentals(const QString &symbol);
    void noteFailure(const QString &symbol, const QString &reason);
    void fitStatus();

    QLabel *m_pStatus = nullptr;
    // Holds the status panel: a long summary scrolls in it.
    QScrollArea *m_pStatusArea = nullptr;
    QPushButton *m_pUpdate = nullptr;
    QPushButton *m_pHide = nullptr;
    QPushButton *m_pClose = nullptr;
    QProgressBar *m_pProgress = nullptr;
    QVBexorData::DataUpdater *m_pDataUpdater = nullptr;
    // The downloads of the run under way, which Stop ends.
    QPointer<QVRequest::FetchWork> m_pWork;
    bool m_bUpdateAll = false;
    bool m_bRunning = false;
    // Runs started so far: a start queued behind a wait is dropped when
    // another run began meanwhile.
    int m_nRuns = 0;
    // Stop was pressed during the run, and ended a history update with it.
    bool m_bStopping = false;
    bool m_bHistoryStopped = false;
    QStringList m_failed;
    QStringList m_reasons;
};

} // namespace QVBexorBrowser
