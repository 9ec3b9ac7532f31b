// QVBexorBrowser::IndexExpandDialog: the member stocks of a stock index, for
// the user to pick from.
//
// The browser's list builds it for one expansion, fills it while it is
// still hidden and then runs it modally:
//
//   IndexExpandDialog dialog(this);
//   dialog.setQuery(symbol);          // "^DJI"
//   if (dialog.exec() == QDialog::Accepted)
//       emit addIndexSymbols(dialog.selectedSymbols());
//
// setQuery() fetches the member list "/ov/index/<name>.csv" from the
// maker's site (setting "MakerSiteUrl"), where the name is the symbol with
// "^" as "_" in lower case ("_dji"), percent-encoded; then the index's name
// from the quotes service. The heading reads "^DJI (<name>): Expanded 30
// Stocks". An index symbol that may not name a file is not looked up at
// all. A failed fetch leaves the list empty (count 0) and the dialog says
// why under its list (errorString()). Member rows whose symbol may not name
// a file are shown but cannot be picked. The modal run takes queued answers
// as DialogSupport describes.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace QVBexorBrowser {

class IndexExpandDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IndexExpandDialog(QWidget *parent = nullptr);

    // Fetches and lists the members of the index `symbol`; sets the title
    // and the heading. Meant to be called once.
    void setQuery(const QString &symbol);

    // The symbols of the selected rows.
    QStringList selectedSymbols() const;

    // The number of members listed by setQuery().
    int memberCount() const { return m_nMembers; }
    // Why the member list or the name could not be fetched; empty when
    // both came.
    QString errorString() const { return m_errors.join(QLatin1Char('\n')); }

    QTreeWidget *list() const { return m_pList; }
    QLabel *heading() const { return m_pHeading; }
    QPushButton *addButton() const { return m_pAdd; }
    QPushButton *cancelButton() const { return m_pCancel; }

    int exec() override;

private:
    void addError(const QString &text);

    QTreeWidget *m_pList = nullptr;
    QLabel *m_pHeading = nullptr;
    QLabel *m_pStatus = nullptr;
    QPushButton *m_pAdd = nullptr;
    QPushButton *m_pCancel = nullptr;
    int m_nMembers = 0;
    QStringList m_errors;
};

} // namespace QVBexorBrowser
