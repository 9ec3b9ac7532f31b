#include "data/StoreSave.h"

#include "VTools/WholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace QVBexorData {

namespace {

const QLatin1String Prefix(".orvanta-save-");
const QLatin1String Suffix(".tmp");
constexpr int Digits = 16;

QString temporaryName()
{
    return Prefix
           + QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), Digits, 16,
                                      QLatin1Char('0'))
           + Suffix;
}

// The texts are the toolkit's own, so that callers report what they did when
// the store was written through QSaveFile.
QString saveFileText(const char *text)
{
    return QCoreApplication::translate("QSaveFile", text);
}

} // namespace

StoreSave::StoreSave(const QString &fileName, QObject *parent)
    : QIODevice(parent)
    , m_strFileName(fileName)
{
}

StoreSave::~StoreSave()
{
    discard();
}

bool StoreSave::isTemporaryName(const QString &fileName)
{
    return hasMarkedForm(fileName, Prefix, Digits, Suffix);
}

bool StoreSave::hasMarkedForm(const QString &fileName, QLatin1String prefix, int digits, QLatin1String suffix)
{
    // Compared character by character: a pattern's "$" would also take a
    // name that ends in a line feed after the mark.
    if (fileName.size() != prefix.size() + digits + suffix.size() || !fileName.startsWith(prefix)
        || !fileName.endsWith(suffix))
        return false;
    for (int i = prefix.size(); i < prefix.size() + digits; ++i) {
        const QChar c = fileName.at(i);
        if (!(c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')))
            return false;
    }
    return true;
}

bool StoreSave::open(OpenMode mode)
{
    if (isOpen()) {
        qWarning("StoreSave::open: %s is open already", qPrintable(m_strFileName));
        return false;
    }
    m_bFailed = false;
    setErrorString(QString());
    if (!(mode & WriteOnly) || (mode & (ReadOnly | Append | NewOnly | ExistingOnly))) {
        qWarning("StoreSave::open: unsupported open mode 0x%x", int(mode));
        return false;
    }

    VTools::WholeFile::surviveFileSizeLimit();
    QFileInfo existing(m_strFileName);
    if (existing.exists() && !existing.isWritable()) {
        setErrorString(saveFileText("Existing file %1 is not writable").arg(m_strFileName));
        return false;
    }
    if (existing.isDir()) {
        setErrorString(saveFileText("Filename refers to a directory"));
        return false;
    }
    // A link is followed to the file it leads to, which is what is replaced.
    m_strFinalName = m_strFileName;
    if (existing.isSymLink()) {
        int depth = 128;
        while (--depth && existing.isSymLink())
            existing.setFile(existing.symLinkTarget());
        if (depth > 0)
            m_strFinalName = existing.filePath();
    }

    // Until it holds the old file's permissions, the temporary is readable
    // by its owner alone.
    struct stat old;
    const QByteArray finalPath = QFile::encodeName(m_strFinalName);
    const bool replaces = ::stat(finalPath.constData(), &old) == 0;
    const QString folder = QFileInfo(m_strFinalName).absolutePath();
    int fd = -1;
    int error = EEXIST;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        m_strTemporary = QDir(folder).filePath(temporaryName());
        const QByteArray path = QFile::encodeName(m_strTemporary);
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
        if (fd < 0) {
            error = errno;
            if (error != EEXIST)
                break;
            continue;
        }
        // Until the lock is ours a cleanup may take it and remove the name;
        // once it is ours and the name still leads to our file, no cleanup
        // touches the file until we close it.
        struct stat made;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (::fstat(fd, &made) == 0) {
                m_device = quint64(made.st_dev);
                m_inode = quint64(made.st_ino);
                if (names(path, m_device, m_inode))
                    break;
                error = EEXIST;
            } else {
                error = errno;
            }
        } else {
            error = errno;
        }
        // A name a cleanup holds is the cleanup's to remove: take another.
        ::close(fd);
        fd = -1;
        if (error != EWOULDBLOCK && error != EEXIST)
            break;
    }
    if (fd < 0) {
        setErrorString(qt_error_string(error));
        m_strTemporary.clear();
        return false;
    }
    m_fd = fd;
    if (replaces && ::fchmod(fd, old.st_mode & 0777) != 0) {
        setErrorString(qt_error_string(errno));
        discard();
        return false;
    }
    return QIODevice::open(mode & ~Truncate);
}

bool StoreSave::commit()
{
    if (!isOpen()) {
        qWarning("StoreSave::commit: %s is not open", qPrintable(m_strFileName));
        return false;
    }
    QIODevice::close();
    if (!m_bFailed && ::fsync(m_fd) != 0)
        fail(qt_error_string(errno));
    // The lock belongs to the open file, not to one descriptor: a duplicate
    // keeps it past the close, whose error we want before the rename, until
    // the temporary has its final name.
    int lock = -1;
    if (!m_bFailed && (lock = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0)) < 0)
        fail(qt_error_string(errno));
    if (!m_bFailed) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail(qt_error_string(errno));
    }
    // Whatever stands under the temporary's name now, if it is not what we
    // wrote, it must not replace the target.
    if (!m_bFailed && !ownsTemporaryName())
        fail(tr("The temporary file %1 was removed before it could replace the file.")
                 .arg(m_strTemporary));
    if (!m_bFailed
        && ::rename(QFile::encodeName(m_strTemporary).constData(),
                    QFile::encodeName(m_strFinalName).constData())
               != 0)
        fail(qt_error_string(errno));
    if (!m_bFailed)
        m_strTemporary.clear();
    discard();
    if (lock >= 0)
        ::close(lock);
    return !m_bFailed;
}

void StoreSave::cancelWriting()
{
    if (isOpen())
        fail(saveFileText("Writing canceled by application"));
}

qint64 StoreSave::readData(char *, qint64)
{
    return -1;
}

qint64 StoreSave::writeData(const char *data, qint64 size)
{
    if (m_bFailed)
        return -1;
    int reason = 0;
    if (!VTools::WholeFile::writeAll(m_fd, data, size, &reason)) {
        fail(qt_error_string(reason));
        return -1;
    }
    return size;
}

void StoreSave::close()
{
    qWarning("StoreSave::close: a save ends with commit() or cancelWriting()");
    cancelWriting();
    QIODevice::close();
    discard();
}

void StoreSave::fail(const QString &why)
{
    // The first reason stands: what follows it is its consequence.
    if (!m_bFailed)
        setErrorString(why);
    m_bFailed = true;
}

bool StoreSave::names(const QByteArray &path, quint64 device, quint64 inode)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && quint64(info.st_dev) == device
           && quint64(info.st_ino) == inode;
}

bool StoreSave::ownsTemporaryName() const
{
    return !m_strTemporary.isEmpty() && names(QFile::encodeName(m_strTemporary), m_device, m_inode);
}

void StoreSave::discard()
{
    // Removed while still locked, and only if the name is still ours: a
    // name something else took over is not ours to remove.
    if (ownsTemporaryName())
        ::unlink(QFile::encodeName(m_strTemporary).constData());
    m_strTemporary.clear();
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace QVBexorData
