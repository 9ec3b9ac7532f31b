// QVBexorBrowser::SymbolsDialog: the notice that names the symbols for
// which no price history could be loaded, each with its name and stock
// exchange as the quotes service reports them.
//
// The browser builds it after a lookup or an index expansion left symbols
// without data, and runs it once:
//
//   SymbolsDialog dialog;
//   dialog.setSymbols(missing);
//   dialog.exec();
//
// setSymbols() asks the quotes service for the fields "snx" of the symbols
// (percent-encoded, in batches, QVBexorData::Informator) and adds one row
// per reply line with at least three fields, sorted by symbol; rows already
// there stay. When the answer gives no row for the symbols asked about, the
// dialog still names them under its list (notice()), so the user always
// sees which symbols failed. The modal run takes a queued number as its
// result (DialogSupport).
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace QVBexorBrowser {

class SymbolsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SymbolsDialog(QWidget *parent = nullptr);

    // Adds the service's rows for `symbols`; blocks until the service has
    // answered or failed.
    void setSymbols(const QStringList &symbols);

    // The text under the list when the service gave no row; empty else.
    QString notice() const;

    QTreeWidget *list() const { return m_pList; }
    QPushButton *okButton() const { return m_pOk; }

    int exec() override;

private:
    QTreeWidget *m_pList = nullptr;
    QLabel *m_pNotice = nullptr;
    QPushButton *m_pOk = nullptr;
};

} // namespace QVBexorBrowser
