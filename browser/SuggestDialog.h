// QVBexorBrowser::SuggestDialog: candidate symbols for a typed text, from
// the quotes service's symbol suggestions, for the user to pick from.
//
// The browser builds it for one lookup, fills it while it is still hidden
// and then runs it modally:
//
//   SuggestDialog dialog(this);
//   dialog.setSteppedQuery(text);     // one request per blank-separated word
//   if (dialog.exec() == QDialog::Accepted)
//       load(dialog.selectedSymbols());
//
// Each word goes out as "/autoc?query=<word>&callback=..." to the quotes
// service (setting "QuotesServiceUrl"), percent-encoded; the reply is read
// as plain text (SymbolReplies). Every reply adds rows, sorted by symbol;
// nothing is ever removed. A word whose request fails adds no row, and the
// dialog says why under its list (errorString()). Rows whose symbol may not
// name a file are shown but cannot be picked. The modal run takes queued
// answers as DialogSupport describes.
#pragma once

#include "browser/SymbolPickDialog.h"

namespace QVBexorBrowser {

class SuggestDialog : public SymbolPickDialog
{
    Q_OBJECT

public:
    explicit SuggestDialog(QWidget *parent = nullptr);

    // One query per piece of `text` between blanks, left to right; a
    // leading, trailing or doubled blank gives an empty query. Each waits
    // for the quotes service, and the dialog may be deleted meanwhile (with
    // its parent): false when it was, and nothing of it may be touched.
    bool setSteppedQuery(const QString &text);
    // One query for `text`; adds its suggestions and sets the title. False
    // when the dialog was deleted during the wait.
    bool setQuery(const QString &text);
    // Names, above any failure of the suggestions, why what the user asked
    // for could not be had (a symbol that could not be added), so the
    // dialog never shows only the lesser failure.
    void noteFailure(const QString &text);
};

} // namespace QVBexorBrowser
