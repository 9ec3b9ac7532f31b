// A run of the program's window for the quit tests (tst_startup,
// tst_quitupdate), in a process of its own: a quit that never ends can only
// be seen, and ended, from outside.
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
//   updating Update All over the store the test made, whose series ("Q"
//            and a number) the session's own quotes service serves: the
//            first one at once, the next one's history never; ready while
//            the run waits for it
//   updating-reply
//            the same, with the head and a part of that history sent
//   updating-record
//            the same, with that history served: ready while the run waits
//            for the refresh of that series' fundamentals record
//   updating-queued
//            Update All asked for while another wait runs, which never
//            ends: ready while the run is queued behind it
//   updated  every series served at once: ready once the run is over and
//            its summary shows
// After the quit of an "updating" state, or of "updated", the session asks
// for Update All once more, with every request refused at once, and says on
// standard output how many of the store's series each run went through and
// what the updater's panel showed.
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

#include "browser/BrowserUpdater.h"
#include "browser/StorageBrowser.h"

#include "chart/ChartResources.h"
#include "chart/ViewsContainer.h"

#include "data/DataUpdater.h"
#include "data/Downloader.h"

#include "indicators/IndicatorFactory.h"

#include "scripting/ScriptRun.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "widgets/App.h"
#include "widgets/MessageBox.h"

#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestSupport.h"

#include "VTools/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QTcpSocket>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWindow>

#include <cstdio>
#include <functional>
#include <limits>
#include <memory>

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

// The quotes service of the "updating" states. Of the store's series ("Q"
// and a number) the first one asked for is served whole, at once (every one
// for "updated"). The next one's update asks for its fundamentals record
// first (it has none yet), which comes at once, then for its history, which
// is held ("updating"), or answered with a head and a part of the body and
// then held ("updating-reply"), or served ("updating-record"), in which case
// the run's own refresh of that record is held. Every other request (the
// samples, the rows opened at start-up) is refused at once.
class UpdateService
{
public:
    explicit UpdateService(const QString &state)
        : m_state(state)
        , m_nServed(state == QLatin1String("updated") ? std::numeric_limits<int>::max() : 1)
        , m_server([this](QTcpSocket *socket, const QByteArray &request) { answer(socket, request); })
    {
    }

    QString baseUrl() const { return m_server.baseUrl(); }
    // A request is held (or its reply cut short) now.
    bool holding() const { return m_bHolding; }
    // From now on every request is refused at once.
    void refuseAll() { m_bRefuseAll = true; }

private:
    void answer(QTcpSocket *socket, const QByteArray &request)
    {
        if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
            return;
        socket->setProperty("seen", true);
        const QUrl target(QString::fromLatin1(request.split(' ').value(1)));
        const QString symbol = QUrlQuery(target.query()).queryItemValue(QStringLiteral("s"));
        const bool history = target.path() == QLatin1String("/table.csv");
        // The wait of another action, which the queued run waits behind.
        if (target.path() == QLatin1String("/hold") && !m_bRefuseAll) {
            m_bHolding = true;
            return;
        }
        const bool ours = symbol.startsWith(QLatin1Char('Q'));
        if (m_bRefuseAll || !ours || (!history && target.path() != QLatin1String("/d/quotes.csv"))) {
            TestSupport::ReplyServer::reply(socket, "404 Not Found", QByteArray());
            return;
        }
        if (!m_asked.contains(symbol))
            m_asked << symbol;
        const int index = m_asked.indexOf(symbol);
        const int records = history ? 0 : ++m_records[symbol];
        bool serve = index < m_nServed;
        if (index == m_nServed)
            serve = history ? m_state == QLatin1String("updating-record") : records == 1;
        if (serve) {
            TestSupport::ReplyServer::reply(socket, "200 OK", history ? newBars() : record(symbol));
            return;
        }
        if (history && m_state == QLatin1String("updating-reply")) {
            const QByteArray body = newBars();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                          + "\r\nConnection: close\r\n\r\n" + body.left(body.size() / 2));
        }
        m_bHolding = true;
    }

    static QByteArray newBars()
    {
        return "Date,Open,High,Low,Close,Volume,Adj Close\n"
               "2014-01-31,10,11,9,10.2,100,10.2\n"
               "2014-01-30,10,11,9,10.0,100,10.0\n";
    }

    static QByteArray record(const QString &symbol)
    {
        return "\"" + symbol.toLatin1() + " Corp\",\"NYSE\",1,2,3,4B,5B,6,7,N/A,8,N/A,9,1,2,N/A,N/A,3,4,USD\r\n";
    }

    const QString m_state;
    const int m_nServed;
    TestSupport::ReplyServer m_server;
    QStringList m_asked;
    QHash<QString, int> m_records;
    bool m_bHolding = false;
    bool m_bRefuseAll = false;
};

QVBexorBrowser::StorageBrowser *browserPane(OrvantaCreator &creator)
{
    return creator.mainWidget()->findChild<QVBexorBrowser::StorageBrowser *>();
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
        if (m_state.startsWith(QLatin1String("updat"))) {
            m_pService.reset(new UpdateService(m_state));
            VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), m_pService->baseUrl());
        }
    }

    // After the quit: Update All asked for once more, every request refused,
    // then what each run did.
    void report()
    {
        if (!m_pService)
            return;
        QVBexorBrowser::StorageBrowser *browser = browserPane(m_creator);
        const int before = m_nUpdates;
        m_pService->refuseAll();
        if (browser)
            browser->slotUpdaterAll();
        std::printf("updates %d again %d\n", before, m_nUpdates - before);
        QString panel;
        if (m_pUpdater) {
            QTextDocument document;
            document.setHtml(m_pUpdater->status()->text());
            panel = document.toPlainText().simplified();
        }
        std::printf("panel %s\n", qPrintable(panel));
        std::fflush(stdout);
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
        else if (m_pService)
            QTimer::singleShot(0, this, &Session::startUpdating);
    }

private:
    // The window is made first, so that every history update of the run is
    // counted; "updating-queued" asks for the run from inside a wait of its
    // own, which the service never answers.
    void startUpdating()
    {
        QVBexorBrowser::StorageBrowser *browser = browserPane(m_creator);
        browser->slotCreateUpdater();
        m_pUpdater = browser->findChild<QVBexorBrowser::BrowserUpdater *>();
        // The store's own series; the program's samples go through the run too.
        connect(m_pUpdater->dataUpdater(), &QVBexorData::DataUpdater::done, this, [this](const QString &symbol) {
            if (symbol.startsWith(QLatin1Char('Q')))
                ++m_nUpdates;
        });
        if (m_state != QLatin1String("updating-queued")) {
            browser->slotUpdaterAll();
            return;
        }
        QTimer::singleShot(300, browser, &QVBexorBrowser::StorageBrowser::slotUpdaterAll);
        QVRequest::Downloader wait;
        wait.get(m_pService->baseUrl() + QStringLiteral("/hold"));
    }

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
        if (m_state == QLatin1String("updating-queued"))
            return m_pService->holding() && !QVRequest::AfterWaits::pending().isEmpty();
        if (m_state == QLatin1String("updated"))
            return m_pUpdater && m_pUpdater->isDone() && m_nUpdates > 0;
        if (m_pService)
            return m_pService->holding();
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
    std::unique_ptr<UpdateService> m_pService;
    QPointer<QVBexorBrowser::BrowserUpdater> m_pUpdater;
    int m_nUpdates = 0;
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
    session.report();
    creator.saveSettings();
    return result;
}
