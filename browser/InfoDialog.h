// QVBexorBrowser::InfoDialog: the company fundamentals of one symbol, as
// the fundamentals store holds them.
//
// Built, filled and run for one look:
//
//   InfoDialog dialog(symbol, nullptr);
//   dialog.exec();
//
// The constructor makes the symbol the current fundamentals record
// (QVBexorData::MetaData): a symbol with a stored row is read from the
// store without any request; one without a row is fetched from the quotes
// service first and stored, which blocks in a nested event loop while the
// dialog is still hidden. That wait shows itself in a small window of its
// own that says what it waits for and has a Stop button (Escape too); it is
// application modal and keeps every key, so nothing typed during the wait
// reaches the windows behind it. A stopped wait shows no dialog: exec()
// then returns at once with Rejected (wasStopped()). The header shows the symbol, the company name
// and the date of the last download, escaped, since they are service text
// shown as rich text; the table shows 19 values as stored, under names that
// wrap over more lines where their column is too narrow. A symbol that
// may not name a file is not looked up, and when no record could be had
// the dialog says so under its table (errorString()). The dialog only
// shows; it writes nothing. The modal run takes a queued number as its
// result (DialogSupport).
//
// Info asked for while another wait of the program runs starts only once
// that wait has returned (it would hold that wait's result back). Its wait
// shows from the moment it is asked for all the same: an InfoWait that says
// it is queued, whose Stop takes it out of the queue; the dialog, once
// started, goes on showing its fetch in that same window.
#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace QVRequest {
class FetchWork;
}

namespace QVBexorBrowser {

// The wait of an Info: a small window that says what Info waits for, with
// a Stop button (Escape too). Application modal, so that clicks and keys
// meant for the windows behind it (the stock list would take typed letters
// as a search and open the rows found) do not reach them; it keeps every
// key itself. Deleted while it fetches (its parent closed), it stops the
// fetch: no record is waited for without a window to stop it.
class InfoWait : public QDialog
{
    Q_OBJECT

public:
    explicit InfoWait(const QString &symbol, QWidget *parent = nullptr);
    ~InfoWait() override;

    // Says that Info waits for another wait to end.
    void showQueued();
    // Says that the record is fetched; the fetches started until
    // endFetch() are the ones Stop ends.
    void beginFetch();
    void endFetch();

    bool isStopped() const { return m_bStopped; }

    // Closing the window ends the wait as Stop does, and lets it close: a
    // Quit that closes every window goes on past it.
    void reject() override;

signals:
    // Stop, Escape, Quit or a close ended the wait.
    void stopped();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void stop();
    QString fetchText() const;

    QString m_strSymbol;
    QLabel *m_pText = nullptr;
    QPushButton *m_pStop = nullptr;
    // Made as the record's fetch starts, at its depth: that fetch is this
    // work's own (a queued wait must not count as one that runs).
    std::unique_ptr<QVRequest::FetchWork> m_pWork;
    bool m_bStopped = false;
};

class InfoDialog : public QDialog
{
    Q_OBJECT

public:
    // `shownWait`: the wait shown already since Info was asked for (see
    // above). It shows the record's fetch, and is hidden once the record is
    // had; a wait stopped or deleted before shows no dialog.
    InfoDialog(const QString &symbol, QWidget *parent = nullptr, InfoWait *shownWait = nullptr);

    // Why the dialog shows no record; empty when it shows one.
    QString errorString() const { return m_strError; }
    // Whether the user stopped the wait for the record.
    bool wasStopped() const { return m_bStopped; }

    QTreeWidget *table() const { return m_pTable; }
    QLabel *header() const { return m_pHeader; }
    QPushButton *okButton() const { return m_pOk; }

    int exec() override;

private:
    QTreeWidget *m_pTable = nullptr;
    QPushButton *m_pOk = nullptr;
    QLabel *m_pHeader = nullptr;
    QString m_strError;
    bool m_bStopped = false;
};

} // namespace QVBexorBrowser
