// QVBexorBrowser::SymbolPickDialog: the frame of the dialogs that offer
// symbols from a service for the user to pick (suggestions, index members).
//
// It holds the pick list, sorted by symbol, with extended selection; under
// it a line that says why a request failed, hidden until one did; and the
// buttons "Add Selected", which accepts, and "Cancel". A heading, when the
// dialog has one, stands above the list as plain text. The modal run takes
// queued answers as DialogSupport describes, under the class name of the
// dialog itself.
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace QVBexorBrowser {

class SymbolPickDialog : public QDialog
{
    Q_OBJECT

public:
    // The symbols of the selected rows.
    QStringList selectedSymbols() const;

    // Why requests of this dialog failed, one line each; empty when all
    // were answered.
    QString errorString() const { return m_errors.join(QLatin1Char('\n')); }

    QTreeWidget *list() const { return m_pList; }
    // The heading above the list; null for a dialog without one.
    QLabel *heading() const { return m_pHeading; }
    QPushButton *addButton() const { return m_pAdd; }
    QPushButton *cancelButton() const { return m_pCancel; }

    int exec() override;

protected:
    // `headers` name the list's columns; `heading` may be null.
    SymbolPickDialog(const QStringList &headers, QLabel *heading, QWidget *parent);

    // Adds a line to errorString() and shows it under the list.
    void addError(const QString &text);

    QTreeWidget *m_pList = nullptr;

private:
    QLabel *m_pHeading = nullptr;
    QLabel *m_pStatus = nullptr;
    QPushButton *m_pAdd = nullptr;
    QPushButton *m_pCancel = nullptr;
    QStringList m_errors;
};

} // namespace QVBexorBrowser
