// Runs a piece of code in a forked child and reports how the child ended and
// what it wrote, so that a test can show that a broken precondition aborts
// with its message without ending the test process itself.
#pragma once

#include <QByteArray>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace AbortProbe {

struct Outcome
{
    bool aborted = false;  // the child ended by SIGABRT
    bool exited = false;   // the child returned normally
    QByteArray standardError;
};

template<typename Code>
Outcome run(Code code)
{
    Outcome outcome;
    int channel[2];
    if (::pipe(channel) != 0)
        return outcome;
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // The test framework's own crash handler must not catch the abort.
        std::signal(SIGABRT, SIG_DFL);
        ::close(channel[0]);
        ::dup2(channel[1], STDERR_FILENO);
        code();
        std::cerr.flush();
        ::_exit(0);
    }
    ::close(channel[1]);
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        outcome.standardError.append(buffer, int(n));
    }
    ::close(channel[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child) {
        outcome.aborted = WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
        outcome.exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    return outcome;
}

} // namespace AbortProbe
