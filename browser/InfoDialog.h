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
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace QVBexorBrowser {

class InfoDialog : public QDialog
{
    Q_OBJECT

public:
    InfoDialog(const QString &symbol, QWidget *parent = nullptr);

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
