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

#include "browser/SymbolPickDialog.h"

namespace QVBexorBrowser {

class IndexExpandDialog : public SymbolPickDialog
{
    Q_OBJECT

public:
    explicit IndexExpandDialog(QWidget *parent = nullptr);

    // Fetches and lists the members of the index `symbol`; sets the title
    // and the heading. Meant to be called once. Its downloads wait, and the
    // dialog may be deleted meanwhile (with its parent): false when it was,
    // and nothing of it may be touched.
    bool setQuery(const QString &symbol);

    // The number of members listed by setQuery().
    int memberCount() const { return m_nMembers; }

private:
    int m_nMembers = 0;
};

} // namespace QVBexorBrowser
