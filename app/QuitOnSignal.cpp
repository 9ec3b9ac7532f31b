#include "app/QuitOnSignal.h"

#include "browser/BrowserUpdater.h"
#include "scripting/ScriptRun.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void onSignal(int)
{
    const char byte = 1;
    // Nothing to do about a full pipe: a quit is already pending then.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

QuitOnSignal::QuitOnSignal(QObject *parent)
    : QObject(parent)
{
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(application, &QGuiApplication::lastWindowClosed, this, &QuitOnSignal::slotLastWindowClosed);

    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    m_pNotifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &QuitOnSignal::slotSignalled);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

QuitOnSignal::~QuitOnSignal()
{
    if (signalPipe[0] < 0)
        return;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

int QuitOnSignal::exec()
{
    m_bMainLoop = true;
    // Queued, so that the quit reaches the loop that is about to start.
    if (m_bPending)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    const int result = QCoreApplication::exec();
    m_bMainLoop = false;
    return result;
}

void QuitOnSignal::slotSignalled()
{
    char byte;
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, 1);
    quit();
}

void QuitOnSignal::slotLastWindowClosed()
{
    if (QGuiApplication::quitOnLastWindowClosed())
        quit();
}

void QuitOnSignal::quit()
{
    // A script that runs, or that the debugger holds, keeps control from
    // ever coming back to the main loop; one that runs during start-up would
    // go on until its time ran out.
    QVBexorView::ScriptRun::abortAll();
    // A bulk update would go on through every symbol it has left, each
    // failing at once without an event loop, before the main loop got
    // control back.
    QVBexorBrowser::BrowserUpdater::abortAll();
    // Also during start-up, where it ends a box that a script shows or a
    // download's wait: the main loop, which begins afresh, is told once it runs.
    QCoreApplication::quit();
    if (!m_bMainLoop)
        m_bPending = true;
}
