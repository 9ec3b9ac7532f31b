// QVWidgets::LockWaitNotice: what the program shows while it waits for
// another instance of itself to finish rewriting a stored series.
//
// The rewrite lock (QVBexorData::SymbolLock) waits for another instance's
// save on the main thread with the window answering; past a moment it
// announces the wait. install() fills that announcement with a wait label
// (WaitLabel) that names the symbol, shown over the active window until the
// wait ends.
#pragma once

#include <QString>

class QLabel;

namespace QVWidgets {

class LockWaitNotice
{
public:
    // Lets the rewrite lock announce its waits here. Main thread.
    static void install();
    // The label shown for the wait that runs now; null when none runs.
    static QLabel *current();
    // The sentence shown while a rewrite of `symbol` waits.
    static QString text(const QString &symbol);
};

} // namespace QVWidgets
