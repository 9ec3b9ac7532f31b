// Runs a piece of a test where files cannot be written whole: under a
// file-size limit (ulimit -f), or on a small file system that is full.
//
// Each runs `work` in a child process of its own (fork), so that the limit,
// the ignored SIGXFSZ and the mount go with it, and returns the bytes
// `work` returned there; a child that did not end normally returns a text
// saying so. The full file system is a tmpfs mounted for the child alone,
// in a mount namespace of its own, and exists only while `work` runs; it
// needs the rights to make one (root), and says "unavailable: <why>"
// otherwise, for the caller to skip with.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

inline QByteArray inChildProcess(const std::function<QByteArray()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        const QByteArray said = work();
        qint64 done = 0;
        while (done < said.size()) {
            const ssize_t n = ::write(fds[1], said.constData() + done, size_t(said.size() - done));
            if (n <= 0 && errno != EINTR)
                break;
            done += n > 0 ? n : 0;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray said;
    if (child > 0) {
        char buffer[4096];
        ssize_t n;
        while ((n = ::read(fds[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                said.append(buffer, int(n));
    } else {
        said = "no child";
    }
    ::close(fds[0]);
    int status = 0;
    if (child > 0 && (::waitpid(child, &status, 0) != child || !WIFEXITED(status)))
        return "the child did not end normally";
    return said;
}

// `work` runs with files limited to `bytes`. SIGXFSZ is ignored when
// `ignoreSignal` is set, as in a program where a save ignored it before;
// otherwise it is left as it is, so that a writer that does not survive the
// limit ends the child.
inline QByteArray underFileSizeLimit(qint64 bytes, const std::function<QByteArray()> &work,
                                     bool ignoreSignal = false)
{
    return inChildProcess([&] {
        const rlimit size{rlim_t(bytes), rlim_t(bytes)};
        if (::setrlimit(RLIMIT_FSIZE, &size) != 0 || (ignoreSignal && std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR))
            return QByteArray("no limit");
        return work();
    });
}

// Fills the file system of `folder` with one file (".filler") until it
// takes no more, then gives back `room` bytes.
inline bool fillUp(const QString &folder, qint64 room = 0)
{
    QFile filler(folder + QStringLiteral("/.filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    while (::write(filler.handle(), block.constData(), size_t(block.size())) > 0) {
    }
    // What is left is less than a block; the rest byte by byte.
    while (::write(filler.handle(), "f", 1) > 0) {
    }
    if (errno != ENOSPC)
        return false;
    return room == 0 || ::ftruncate(filler.handle(), qMax<qint64>(0, filler.size() - room)) == 0;
}

// `work` runs with `folder`, an empty folder on a file system of `bytes`
// bytes, where it puts its files and then calls fillUp().
inline QByteArray onSmallFileSystem(qint64 bytes, const std::function<QByteArray(const QString &folder)> &work)
{
    return inChildProcess([&] {
        if (::unshare(CLONE_NEWNS) != 0)
            return QByteArray("unavailable: no mount namespace: ") + QByteArray(std::strerror(errno));
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return QByteArray("unavailable: mounts not private: ") + QByteArray(std::strerror(errno));
        QByteArray folder = QFile::encodeName(QDir::tempPath()) + "/full-XXXXXX";
        if (!::mkdtemp(folder.data()))
            return QByteArray("unavailable: no folder: ") + QByteArray(std::strerror(errno));
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) != 0) {
            const QByteArray why(std::strerror(errno));
            ::rmdir(folder.constData());
            return "unavailable: no file system: " + why;
        }
        const QByteArray said = work(QFile::decodeName(folder));
        ::umount(folder.constData());
        ::rmdir(folder.constData());
        return said;
    });
}

} // namespace TestSupport
