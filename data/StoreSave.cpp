#include "data/StoreSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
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
    // Compared character by character: a pattern's "$" would also take a
    // name that ends in a line feed after the mark.
    if (fileName.size() != Prefix.size() + Digits + Suffix.size() || !fileName.startsWith(Prefix)
        || !fileName.endsWith(Suffix))
        return false;
    for (int i = Prefix.size(); i < Prefix.size() + Digits; ++i) {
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
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        m_strTemporary = QDir(folder).filePath(temporaryName());
        fd = ::open(QFile::encodeName(m_strTemporary).constData(),
                    O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replaces ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        setErrorString(qt_error_string(errno));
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
    if (!m_bFailed) {
        const int fd = m_fd;
        m_fd = -1;
        if (::close(fd) != 0)
            fail(qt_error_string(errno));
    }
    if (!m_bFailed
        && ::rename(QFile::encodeName(m_strTemporary).constData(),
                    QFile::encodeName(m_strFinalName).constData())
               != 0)
        fail(qt_error_string(errno));
    if (m_bFailed) {
        discard();
        return false;
    }
    m_strTemporary.clear();
    return true;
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
    // A write that takes part of the bytes says nothing of why; the next
    // one, for the rest, fails with the reason, which is what we report.
    qint64 done = 0;
    while (done < size) {
        const size_t piece = size_t(std::min<qint64>(size - done, 1 << 30));
        const ssize_t written = ::write(m_fd, data + done, piece);
        if (written > 0) {
            done += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            // A regular file takes at least one byte or says why not.
            fail(qt_error_string(written < 0 ? errno : ENOSPC));
            return -1;
        }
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

void StoreSave::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_strTemporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_strTemporary).constData());
        m_strTemporary.clear();
    }
}

} // namespace QVBexorData
