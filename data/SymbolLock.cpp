#include "data/SymbolLock.h"

#include "data/Downloader.h"
#include "data/StoreSave.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QTimer>
#include <QWaitCondition>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QVBexorData {

namespace {

struct Registry
{
    QMutex mutex;
    QWaitCondition released;
    QHash<QString, Qt::HANDLE> holders;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

const QLatin1String LockPrefix(".orvanta-lock-");
const QLatin1String LockSuffix(".lock");
constexpr int LockDigits = 16;
// How often a lock another process holds is tried again.
constexpr int RetryMs = 20;

SymbolLock::WaitNotice &waitNotice()
{
    static SymbolLock::WaitNotice notice;
    return notice;
}

bool onMainThread()
{
    const QCoreApplication *application = QCoreApplication::instance();
    return application && QThread::currentThread() == application->thread();
}

// Tells the notice that a wait began, and that it ended when it goes.
class AnnouncedWait
{
public:
    explicit AnnouncedWait(const QString &symbol)
        : m_symbol(symbol)
    {
    }
    ~AnnouncedWait()
    {
        if (m_bAnnounced && waitNotice())
            waitNotice()(m_symbol, false);
    }
    AnnouncedWait(const AnnouncedWait &) = delete;
    AnnouncedWait &operator=(const AnnouncedWait &) = delete;

    void announce()
    {
        if (m_bAnnounced || !waitNotice())
            return;
        m_bAnnounced = true;
        waitNotice()(m_symbol, true);
    }

private:
    QString m_symbol;
    bool m_bAnnounced = false;
};

} // namespace

SymbolLock::SymbolLock(const QString &symbol, const QString &storedFile, int waitLimitMs,
                       std::function<bool()> stopWaiting)
    : m_strKey(symbol.toUpper())
{
    Registry &r = registry();
    const Qt::HANDLE self = QThread::currentThreadId();
    bool holdsOthers = false;
    {
        QMutexLocker lock(&r.mutex);
        for (;;) {
            const auto holder = r.holders.constFind(m_strKey);
            if (holder == r.holders.constEnd())
                break;
            if (holder.value() == self)
                return;
            r.released.wait(&r.mutex);
        }
        holdsOthers = std::find(r.holders.cbegin(), r.holders.cend(), self) != r.holders.cend();
        r.holders.insert(m_strKey, self);
    }
    m_bLocked = true;
    if (!storedFile.isEmpty() && !lockFile(storedFile, !holdsOthers, waitLimitMs, stopWaiting)) {
        releaseKey();
        m_bLocked = false;
    }
}

SymbolLock::~SymbolLock()
{
    if (!m_bLocked)
        return;
    releaseFile();
    releaseKey();
}

bool SymbolLock::isHeld(const QString &symbol)
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    return r.holders.contains(symbol.toUpper());
}

bool SymbolLock::isLockFileName(const QString &fileName)
{
    return StoreSave::hasMarkedForm(fileName, LockPrefix, LockDigits, LockSuffix);
}

QString SymbolLock::lockFilePath(const QString &storedFile)
{
    const QFileInfo info(storedFile);
    const QByteArray hash =
        QCryptographicHash::hash(info.fileName().toUtf8(), QCryptographicHash::Sha1).toHex();
    const QString name = LockPrefix + QString::fromLatin1(hash.left(LockDigits)) + LockSuffix;
    return QDir(info.absolutePath()).filePath(name);
}

void SymbolLock::setWaitNotice(WaitNotice notice)
{
    waitNotice() = std::move(notice);
}

bool SymbolLock::pause(int ms, const std::function<bool()> &stopWaiting)
{
    if (!onMainThread()) {
        QThread::msleep(ms);
    } else {
        // The main thread's wait lets the window answer. Once the program
        // quits, a loop ends (or does not start) with a value other than
        // the timer's: the wait ends with it, and no save follows.
        // What the user asks for meanwhile that waits in turn runs after it.
        const QVRequest::AfterWaits::Hold hold;
        QEventLoop loop;
        QTimer::singleShot(ms, &loop, [&loop] { loop.exit(1); });
        if (loop.exec() != 1)
            return false;
    }
    return !(stopWaiting && stopWaiting());
}

bool SymbolLock::lockFile(const QString &storedFile, bool wait, int waitLimitMs,
                          const std::function<bool()> &stopWaiting)
{
    const QString path = lockFilePath(storedFile);
    const QByteArray name = QFile::encodeName(path);
    QElapsedTimer waited;
    waited.start();
    const bool announces = onMainThread();
    AnnouncedWait announced(m_strKey);
    bool ended = false;
    bool madeFolder = false;
    int takenOver = 0;
    int error = 0;
    for (;;) {
        // Not followed if it is a link, and a pipe in its place does not
        // keep us waiting for a writer.
        const int fd = ::open(name.constData(),
                              O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                              0666);
        if (fd < 0) {
            error = errno;
            if (error == EINTR)
                continue;
            // A store not made yet is made now: the rewrite writes into it.
            if (error == ENOENT && !madeFolder) {
                madeFolder = true;
                QDir().mkpath(QFileInfo(path).absolutePath());
                continue;
            }
            break;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat held;
            if (::fstat(fd, &held) == 0
                && StoreSave::names(name, quint64(held.st_dev), quint64(held.st_ino))) {
                m_fd = fd;
                m_device = quint64(held.st_dev);
                m_inode = quint64(held.st_ino);
                m_strLockFile = path;
                return true;
            }
            // Its last holder removed the file we locked just before: the
            // lock that counts is that of the file now under the name.
            ::close(fd);
            if (++takenOver < 100)
                continue;
            error = EWOULDBLOCK;
        } else {
            error = errno;
            ::close(fd);
        }
        if (error != EWOULDBLOCK && error != EINTR)
            break;
        if (!wait || waited.elapsed() >= waitLimitMs)
            break;
        if (announces && waited.elapsed() >= NoticeAfterMs)
            announced.announce();
        if (!pause(RetryMs, stopWaiting)) {
            ended = true;
            break;
        }
    }
    if (ended) {
        m_strError = tr("the wait for another instance of the program was ended");
        return false;
    }
    if (error == EWOULDBLOCK) {
        m_strError = tr("another instance of the program is rewriting its stored file");
        return false;
    }
    // Where no lock file can be made, no save of ours can write either: the
    // rewrite goes on and its save says why it failed.
    if (error == EACCES || error == EPERM || error == EROFS)
        return true;
    m_strError = tr("its stored file cannot be locked for the rewrite (%1: %2)")
                     .arg(QDir::toNativeSeparators(path), qt_error_string(error));
    return false;
}

void SymbolLock::releaseFile()
{
    if (m_fd < 0)
        return;
    // Removed while still locked, and only if the name is still ours.
    const QByteArray name = QFile::encodeName(m_strLockFile);
    if (StoreSave::names(name, m_device, m_inode))
        ::unlink(name.constData());
    ::close(m_fd);
    m_fd = -1;
}

void SymbolLock::releaseKey()
{
    Registry &r = registry();
    QMutexLocker lock(&r.mutex);
    r.holders.remove(m_strKey);
    r.released.wakeAll();
}

} // namespace QVBexorData
