// QVBexorData::SymbolLock: one rewrite of a stored series at a time.
//
// Several roads rewrite a symbol's stored file: the history update (from
// the browser's list, the bulk updater, the filters, the chart, and the
// calibrator's worker thread), the imports and the editor's save. Each holds
// this lock, keyed by the upper-case symbol as the file name is, from the
// read of the stored file to the end of its save, so that no road writes
// back a series another one is rewriting meanwhile.
//
// Given the stored file, the lock also holds against other processes: two
// instances of the program may work on one store. It is then an exclusive
// flock(2) on a lock file beside the stored file, named ".orvanta-lock-" +
// sixteen lower-case hexadecimal digits (from a hash of the stored file's
// name, so that any name the store allows gives one of the same length) +
// ".lock": hidden, not a "*.csv" name, and of a form no one gives a file of
// their own (isLockFileName()). The file exists only while a rewrite holds
// it: the holder removes it, still locked, before letting go, and a process
// that then holds the lock of a file no longer under that name takes the
// new one. A killed program's lock goes with it; the empty file it leaves is
// taken over by the next rewrite of the symbol, and the start-up cleanup
// (StorageCleanup) removes it if no living process holds its lock.
//
// A lock held by another thread is waited for. A lock held by the calling
// thread itself (a second rewrite asked for from a nested event loop, such
// as that of the first one's wait for another instance) would wait for
// ever: it is not taken, isLocked() is false, and the caller turns the
// second rewrite away.
//
// A lock held by another process is waited for up to `waitLimitMs`, which a
// working holder does not reach: no rewrite holds the lock across a
// download, only for its read, merge and save. Past it the lock is not taken
// and errorString() says why. On the program's main thread the wait lets
// events through (the window keeps answering) and, once it has lasted a
// moment, is announced through the wait notice that the user interface
// installs (setWaitNotice), with the symbol waited for; a quit, or the
// caller's `stopWaiting` turning true, ends it without the lock. Other
// threads sleep between their tries. A thread that holds the lock of
// another symbol already does not wait for another process at all, it only
// takes a lock that is free: two instances each waiting, in a nested
// rewrite, for the symbol the other holds would stop each other. A lock file that cannot be made for want of permission (a
// store on a read-only medium, another user's folder) leaves the lock to
// this process alone: no save of the rewrite can write there either.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace QVBexorData {

class SymbolLock
{
    Q_DECLARE_TR_FUNCTIONS(QVBexorData::SymbolLock)

public:
    static constexpr int DefaultWaitLimitMs = 60000;
    // How long a wait for another process runs before it is announced: the
    // usual one (another instance's save) is over before a notice could be
    // read.
    static constexpr int NoticeAfterMs = 300;

    // Told on the main thread that a wait for another instance's lock of
    // `symbol` began (`waiting` true), and then that it ended.
    using WaitNotice = std::function<void(const QString &symbol, bool waiting)>;

    // Locks `symbol` within the process and, when `storedFile` (the
    // symbol's stored file) is given, across processes. A wait for another
    // process ends without the lock as soon as `stopWaiting` returns true.
    explicit SymbolLock(const QString &symbol, const QString &storedFile = QString(),
                        int waitLimitMs = DefaultWaitLimitMs,
                        std::function<bool()> stopWaiting = std::function<bool()>());
    ~SymbolLock();
    SymbolLock(const SymbolLock &) = delete;
    SymbolLock &operator=(const SymbolLock &) = delete;

    // True when this object holds the lock of its symbol.
    bool isLocked() const { return m_bLocked; }
    // Why another process kept the lock from us, as the end of a sentence
    // ("... were not updated: " + errorString()); empty when the lock was
    // taken or when the calling thread holds it already.
    QString errorString() const { return m_strError; }

    // Whether some thread of this process holds the lock of `symbol` now.
    static bool isHeld(const QString &symbol);
    // Whether `fileName` (a name, no folder) has the form of a lock file.
    static bool isLockFileName(const QString &fileName);
    // The lock file of the stored file `storedFile`.
    static QString lockFilePath(const QString &storedFile);

    // The user interface's notice of a wait for another instance; none by
    // default. Installed once at start-up, on the main thread.
    static void setWaitNotice(WaitNotice notice);

private:
    // Takes the lock file of `storedFile`; false, with m_strError, when
    // another process holds it past the wait or it cannot be made.
    bool lockFile(const QString &storedFile, bool wait, int waitLimitMs,
                  const std::function<bool()> &stopWaiting);
    // Passes `ms` before the next try: on the main thread with its events
    // delivered. False when the wait is to end now (a quit, or the caller's
    // word).
    bool pause(int ms, const std::function<bool()> &stopWaiting);
    void releaseFile();
    void releaseKey();

    QString m_strKey;
    QString m_strError;
    QString m_strLockFile;
    // The lock file's descriptor, which holds its lock, and its identity.
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    bool m_bLocked = false;
};

} // namespace QVBexorData
