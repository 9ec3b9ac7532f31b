// A run of the program's window for the quit tests of tst_startup, in a
// process of its own: a quit that never ends can only be seen, and ended,
// from outside.
//
//   quit_session <state> <road>
//
// It starts as the program does (the application object, the quit gate,
// the libraries, the window), brings a script into <state>, prints "ready"
// once it is there and then quits by <road>. Like the program it returns
// the main loop's result; what a quit saves, the panes save on the way out.
//
// States:
//   idle     the window alone
//   held     a script sent to "Debug in separate view": the debugger holds
//            it at its first line
//   looping  the same script, continued in the debugger: its start() loops
//            for ever, where no time limit applies
//   running  a script indicator of the user's folder, added in a pane, whose
//            start() loops; its time limit is ten minutes
//   box      a script indicator whose start() shows one box after another
//   startup-running, startup-box
//            the same, brought about during start-up, before the main loop
// Roads:
//   signal   none of its own: the test sends a signal after "ready"
//   menu     the main menu's Quit
//   ctrlq    Ctrl+Q on the main window
//   close    closes every window as the window manager's close button does,
//            the main window first
//   menuloop the main menu's Quit, and at once a nested event loop, as one
//            that a download, a box or a wait starts

#include "app/MainWidget.h"
#include "app/Orvanta.h"
#include "app/OrvantaCreator.h"
#include "app/OVHybridWidget.h"
#include "app/QuitOnSignal.h"
#include "app/ShellResources.h"

#include "chart/ChartResources.h"
#include "chart/ViewsContainer.h"

#include "indicators/IndicatorFactory.h"

#include "scripting/ScriptRun.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "widgets/App.h"
#include "widgets/MessageBox.h"

#include "support/SiteSettings.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <functional>

using QVBexorView::ScriptRun;

namespace {

const char loopingScript[] = "var ready = true;\n"
                             "function init() {}\n"
                             "function start() { while (true) {} }\n";
const char boxScript[] = "function init() {}\n"
                         "function start() { while (true) messageBox('Still here'); }\n";

QWidget *visibleWindow(const std::function<bool(QWidget *)> &match)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && match(window))
            return window;
    }
    return nullptr;
}

QMainWindow *debuggerWindow()
{
    return qobject_cast<QMainWindow *>(visibleWindow([](QWidget *window) {
        return qobject_cast<QMainWindow *>(window) && window->windowTitle().endsWith(QLatin1String(" Debugger"));
    }));
}

class Session : public QObject
{
public:
    Session(const QString &state, const QString &road, OrvantaCreator &creator)
        : m_state(state)
        , m_road(road)
        , m_creator(creator)
    {
        connect(&m_watch, &QTimer::timeout, this, &Session::slotWatch);
    }

    // The user's action that brings the script into its state: from the main
    // loop, or during start-up for the "startup-" states.
    void begin()
    {
        QVBexorView::ViewsContainer *area = m_creator.mainWidget()->mainWindow()->workArea();
        m_watch.start(20);
        if (m_state == QLatin1String("held") || m_state == QLatin1String("looping"))
            area->slotDebugIndicator(QLatin1String(loopingScript), QStringLiteral("Loop"));
        else if (m_state == QLatin1String("running"))
            area->slotTriggerNewIndicatorView({QStringLiteral("Loop.js")});
        else if (m_state == QLatin1String("box"))
            area->slotTriggerNewIndicatorView({QStringLiteral("Boxes.js")});
    }

private:
    // Runs wherever events are handled: the main loop, the debugger's, a
    // box's or a script's own.
    void slotWatch()
    {
        if (m_bReady || !arrived())
            return;
        m_bReady = true;
        m_watch.stop();
        std::printf("ready\n");
        std::fflush(stdout);
        take();
    }

    bool arrived()
    {
        if (m_state == QLatin1String("idle"))
            return true;
        if (m_state == QLatin1String("held"))
            return debuggerWindow() != nullptr;
        if (m_state == QLatin1String("box"))
            return visibleWindow([](QWidget *window) { return qobject_cast<QVWidgets::MessageBox *>(window); });
        if (m_state == QLatin1String("looping") && !m_bContinued) {
            QMainWindow *debugger = debuggerWindow();
            if (!debugger)
                return false;
            // The debugger's own actions sit in its tool bar.
            for (QWidget *bar : debugger->findChildren<QWidget *>()) {
                for (QAction *action : bar->actions()) {
                    if (action->text().remove(QLatin1Char('&')) == QLatin1String("Continue") && action->isEnabled()) {
                        m_bContinued = true;
                        action->trigger();
                        return false;
                    }
                }
            }
            return false;
        }
        // A script has been running for a while: it is in its loop.
        if (ScriptRun::depth() == 0) {
            m_running.invalidate();
            return false;
        }
        if (!m_running.isValid())
            m_running.start();
        return m_running.elapsed() > 300;
    }

    void take()
    {
        QWidget *top = m_creator.topLevelWindow();
        if (m_road == QLatin1String("menu") || m_road == QLatin1String("menuloop")) {
            const auto *menu = top->findChild<QMenu *>(QStringLiteral("MainMenu"));
            for (QAction *action : menu->actions()) {
                if (action->text() == QLatin1String("&Quit"))
                    action->trigger();
            }
            if (m_road == QLatin1String("menuloop")) {
                QEventLoop loop;
                QTimer::singleShot(1000, &loop, &QEventLoop::quit);
                loop.exec();
            }
        } else if (m_road == QLatin1String("ctrlq")) {
            QApplication::setActiveWindow(top);
            QTest::keyClick(top, Qt::Key_Q, Qt::ControlModifier);
        } else if (m_road == QLatin1String("close")) {
            top->windowHandle()->close();
            QList<QPointer<QWidget>> windows;
            for (QWidget *window : QApplication::topLevelWidgets())
                windows.append(window);
            for (const QPointer<QWidget> &window : qAsConst(windows)) {
                if (window && window->isVisible() && window->windowHandle())
                    window->windowHandle()->close();
            }
        }
    }

    const QString m_state;
    const QString m_road;
    OrvantaCreator &m_creator;
    QTimer m_watch;
    QElapsedTimer m_running;
    bool m_bContinued = false;
    bool m_bReady = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QVWidgets::App app(argc, argv, QStringLiteral("Velmora"), QStringLiteral("Orvanta2"));
    const QStringList arguments = app.arguments();
    if (arguments.size() != 3)
        return 2;
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0"));
    TestSupport::pointSitesAt(TestSupport::closedPortUrl());
    // The introduction would open over the window.
    app.setSettingsValue(QStringLiteral("NeverShowItAgain"), true);
    QuitOnSignal quitOnSignal;
    Shell::initResources();
    QVBexorView::ChartResources::registerResources();
    QVBexorView::IndicatorFactory::install();
    QVBexorView::Scripting::install();
    OrvantaCreator::initSupportData();

    const QString scripts = QVBexorView::UserIndicator::indicatorsLocation() + QLatin1Char('/');
    TestSupport::writeFile(scripts + QStringLiteral("Loop.js"), loopingScript);
    TestSupport::writeFile(scripts + QStringLiteral("Boxes.js"), boxScript);
    QVBexorView::UserIndicator::setTimeLimit(600000);

    OrvantaCreator creator(nullptr);
    QString state = arguments.at(1);
    const bool duringStartUp = state.startsWith(QLatin1String("startup-"));
    state.remove(QStringLiteral("startup-"));
    Session session(state, arguments.at(2), creator);
    if (duringStartUp)
        session.begin();
    else
        QTimer::singleShot(0, &session, &Session::begin);
    const int result = quitOnSignal.exec();
    creator.saveSettings();
    return result;
}
