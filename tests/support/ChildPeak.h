// Runs a piece of work in a child process of its own and reports what it
// cost there: its time and the high-water mark of resident memory (VmHWM)
// less what the child held when it began, so that nothing the parent
// allocated before counts. For tests and benchmarks of memory use.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace TestSupport {

struct ChildRun
{
    bool done = false;     // the work ran and returned true
    qint64 peakKb = -1;    // -1 when the child could not report
    qint64 elapsedNs = 0;
};

// A number in kB from /proc/self/status ("VmRSS", "VmHWM"); -1 when absent.
inline qint64 statusKb(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').first().toLongLong();
    return -1;
}

inline ChildRun runInChild(const std::function<bool()> &work)
{
    ChildRun outcome;
    int channel[2];
    if (pipe(channel) != 0)
        return outcome;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        ChildRun result;
        const qint64 before = statusKb("VmRSS");
        QElapsedTimer clock;
        clock.start();
        result.done = work();
        result.elapsedNs = clock.nsecsElapsed();
        result.peakKb = statusKb("VmHWM") - before;
        const ssize_t sent = write(channel[1], &result, sizeof result);
        _exit(sent == ssize_t(sizeof result) ? 0 : 1);
    }
    close(channel[1]);
    if (child > 0 && read(channel[0], &outcome, sizeof outcome) != ssize_t(sizeof outcome))
        outcome = ChildRun();
    close(channel[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return outcome;
}

} // namespace TestSupport
