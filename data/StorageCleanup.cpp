#include "data/StorageCleanup.h"

#include "data/StoreSave.h"
#include "data/SymbolLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QVBexorData {

Q_LOGGING_CATEGORY(lcStorageCleanup, "orvanta.data.storagecleanup", QtWarningMsg)

namespace {

// Written: a living save holds the file, or the name has passed to another
// file. Skipped: no regular file stands under the name (any more).
enum class Outcome { Removed, Written, Skipped, Failed };

// Removes the regular file `path` unless a living save holds its lock.
Outcome removeUnlessWritten(const QString &path, int *error)
{
    const QByteArray name = QFile::encodeName(path);
    // What stands under the name may have changed since the listing: a link
    // is not followed, and a pipe does not keep us waiting for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        *error = errno;
        return *error == ELOOP || *error == ENOENT ? Outcome::Skipped : Outcome::Failed;
    }
    Outcome outcome = Outcome::Failed;
    struct stat held;
    if (::fstat(fd, &held) != 0) {
        *error = errno;
    } else if (!S_ISREG(held.st_mode)) {
        outcome = Outcome::Skipped;
    } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        *error = errno;
        if (errno == EWOULDBLOCK)
            outcome = Outcome::Written;
    } else if (!StoreSave::names(name, quint64(held.st_dev), quint64(held.st_ino))) {
        // A save locks its temporary a moment after creating it. If we took
        // the lock in that moment, the name may have been removed meanwhile
        // and made again by another save: only the file we hold is ours to
        // remove, and only under the lock.
        outcome = Outcome::Written;
    } else if (::unlink(name.constData()) != 0) {
        *error = errno;
    } else {
        outcome = Outcome::Removed;
    }
    // Closing releases the lock: a save that made the file just before we
    // took it finds its name gone and takes another.
    ::close(fd);
    return outcome;
}

} // namespace

bool StorageCleanup::isSaveTemporaryName(const QString &fileName)
{
    return StoreSave::isTemporaryName(fileName);
}

QStringList StorageCleanup::removeSaveTemporaries(const QString &folder)
{
    QStringList removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        // isFile() follows a link: a link is not ours whatever it points at.
        if (entry.isSymLink() || !entry.isFile()
            || !(isSaveTemporaryName(entry.fileName())
                 || SymbolLock::isLockFileName(entry.fileName())))
            continue;
        int error = 0;
        switch (removeUnlessWritten(entry.filePath(), &error)) {
        case Outcome::Removed:
            removed << entry.fileName();
            qCDebug(lcStorageCleanup) << "removed the leftover of an interrupted save"
                                      << entry.filePath();
            break;
        case Outcome::Written:
            qCDebug(lcStorageCleanup) << "kept the temporary of a save in progress" << entry.filePath();
            break;
        case Outcome::Skipped:
            break;
        case Outcome::Failed:
            qCWarning(lcStorageCleanup) << "cannot remove the leftover of an interrupted save"
                                        << entry.filePath() << qt_error_string(error);
            break;
        }
    }
    return removed;
}

std::unique_ptr<VTools::SingleAppCheck> StorageCleanup::claim(const QString &folder)
{
    auto check = std::make_unique<VTools::SingleAppCheck>(instanceKey(folder));
    if (!check->isRunning())
        removeSaveTemporaries(folder);
    return check;
}

QString StorageCleanup::instanceKey(const QString &folder)
{
    // The key names a local socket in the temporary folder: a hash of the
    // folder keeps it short and free of slashes. The folder is taken where
    // its links lead, so that two ways to one folder give one key.
    const QFileInfo info(folder);
    QString path = info.canonicalFilePath();
    if (path.isEmpty())
        path = QDir::cleanPath(info.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStringLiteral("orvanta-storage-") + QString::fromLatin1(hash.left(16));
}

} // namespace QVBexorData
