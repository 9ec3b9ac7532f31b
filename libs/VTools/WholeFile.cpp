#include "VTools/WholeFile.h"

#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <unistd.h>

namespace VTools {

bool WholeFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    surviveFileSizeLimit();
    QSaveFile file(path);
    // Unbuffered: nothing is left for commit() to write, so nothing can be
    // cut there.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    int reason = 0;
    bool written = writeAll(file.handle(), bytes.constData(), bytes.size(), &reason);
    // QSaveFile syncs too but does not look at the result; a sync that fails
    // may mean bytes the disk never took.
    if (written && ::fsync(file.handle()) != 0) {
        reason = errno;
        written = false;
    }
    if (!written) {
        file.cancelWriting();
        file.commit();
        if (error)
            *error = qt_error_string(reason);
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool WholeFile::writeAll(int fd, const char *data, qint64 size, int *error)
{
    // A write that takes part of the bytes says nothing of why; the next
    // one, for the rest, fails with the reason, which is what we report.
    qint64 done = 0;
    while (done < size) {
        const size_t piece = size_t(std::min<qint64>(size - done, 1 << 30));
        const ssize_t written = ::write(fd, data + done, piece);
        if (written > 0) {
            done += written;
        } else if (written < 0 && errno == EINTR) {
            continue;
        } else {
            // A regular file takes at least one byte or says why not.
            if (error)
                *error = written < 0 ? errno : ENOSPC;
            return false;
        }
    }
    return true;
}

void WholeFile::surviveFileSizeLimit()
{
    struct sigaction current;
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO)
        && current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace VTools
