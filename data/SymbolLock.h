// QVBexorData::SymbolLock: one rewrite of a stored series at a time.
//
// Several roads rewrite a symbol's stored file: the history update (from
// the browser's list, the bulk updater, the filters, the chart, and the
// calibrator's worker thread) and the imports. Each holds this lock, keyed
// by the upper-case symbol as the file name is, from the read of the stored
// file to the end of its save, so that no road writes back a series another
// one is rewriting meanwhile.
//
// A lock held by another thread is waited for. A lock held by the calling
// thread itself (a second rewrite asked for from the nested event loop of
// a download) would wait for ever: it is not taken, isLocked() is false,
// and the caller turns the second rewrite away.
#pragma once

#include <QString>

namespace QVBexorData {

class SymbolLock
{
public:
    explicit SymbolLock(const QString &symbol);
    ~SymbolLock();
    SymbolLock(const SymbolLock &) = delete;
    SymbolLock &operator=(const SymbolLock &) = delete;

    // True when this object holds the lock of its symbol.
    bool isLocked() const { return m_bLocked; }

    // Whether some thread holds the lock of `symbol` now.
    static bool isHeld(const QString &symbol);

private:
    QString m_strKey;
    bool m_bLocked = false;
};

} // namespace QVBexorData
