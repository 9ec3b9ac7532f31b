// QVBexorBrowser::DialogSupport: what the browser's symbol dialogs share.
//
// The suggestion, index expansion, company information and symbols dialogs
// are modal and built for one use. Their modal run goes through exec()
// here, which first asks QVWidgets::ModalAnswers under the dialog's class
// name ("QVBexorBrowser::SuggestDialog"), so that no test and no scripted
// run blocks on them:
//   - a queued list of texts selects the rows of the dialog's symbol list
//     whose symbol (column 0) is among them, clears every other selection,
//     and accepts;
//   - a queued number ends the dialog with that result (1 accepts).
// With nothing queued the dialog runs as usual.
//
// The pick lists offer only symbols that may name a stored file: a row
// whose symbol QVBexorData::SymbolCheck refuses is shown, greyed and with
// the reason as its tool tip, but cannot be selected, so selectedSymbols()
// never hands such a symbol to the browser.
#pragma once

#include <QStringList>

#include <functional>

class QDialog;
class QTreeWidget;
class QTreeWidgetItem;

namespace QVBexorBrowser {
namespace DialogSupport {

// The modal run of `dialog` as described above; `run` is the dialog's own
// QDialog::exec(). `list` may be null for a dialog without a pick list.
int exec(QDialog *dialog, QTreeWidget *list, const std::function<int()> &run);

// A new pick list with the `headers`: rows selected several at a time,
// sorted by symbol (column 0), the vertical scroll bar always shown.
QTreeWidget *newPickList(const QStringList &headers);

// Adds a top-level row with `columns` to a pick list; a refused symbol in
// column 0 makes the row unselectable (see above).
QTreeWidgetItem *addSymbolRow(QTreeWidget *list, const QStringList &columns);

// The column 0 texts of the selected rows, in the order the list reports
// them; never a refused symbol.
QStringList selectedSymbols(const QTreeWidget *list);

} // namespace DialogSupport
} // namespace QVBexorBrowser
