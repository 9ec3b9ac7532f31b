// A script layer taken off the chart while its script runs: held by the
// debugger at a statement, waiting for the answer to a box of its own, or
// busy when a timer's work removes it. Whatever road removes it (a
// template, Remove Indicator, closing its pane, the whole chart going), the
// run ends there, its debugger goes out of sight, and the layer is deleted
// once its run has returned; the program goes on. Roads that only restart
// the indicators (another symbol, another time frame) leave the held run
// to the user, who then goes on with it.
#include "widgets/App.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "ScriptTestSupport.h"

#include "scripting/ScriptEditor.h"
#include "scripting/ScriptRun.h"
#include "scripting/Scripting.h"
#include "scripting/UserExpert.h"
#include "scripting/UserIndicator.h"

#include "indicators/IndicatorFactory.h"

#include "chart/ChartResources.h"
#include "chart/ChartView.h"
#include "chart/IndicatorView.h"
#include "chart/ViewsContainer.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMainWindow>
#include <QPointer>
#include <QScriptEngine>
#include <QScriptEngineDebugger>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

using namespace QVBexorView;
using ScriptTest::sawtoothBars;

namespace {

// The user at the debugger's window: whenever a debugger shows a script it
// holds, the user presses Continue, or, once, does what the test asked
// for instead. Each hold gets one press: Continue stays enabled for a
// moment after it, until the debugger has taken it.
class DebuggerUser : public QObject
{
public:
    DebuggerUser()
    {
        connect(&m_timer, &QTimer::timeout, this, &DebuggerUser::look);
        m_timer.start(20);
    }

    // What the user does at the next hold, instead of Continue.
    void atNextHold(std::function<void()> action)
    {
        m_action = std::move(action);
        m_bActed = false;
    }
    bool acted() const { return m_bActed; }

    // The debugger windows on view.
    static QList<QMainWindow *> debuggerWindows()
    {
        QList<QMainWindow *> found;
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            auto *main = qobject_cast<QMainWindow *>(window);
            if (main && main->isVisible() && main->windowTitle().endsWith(QLatin1String(" Debugger")))
                found << main;
        }
        return found;
    }

private:
    static QAction *continueOf(QMainWindow *window)
    {
        for (QWidget *bar : window->findChildren<QWidget *>()) {
            for (QAction *action : bar->actions()) {
                if (action->text().remove(QLatin1Char('&')) == QLatin1String("Continue"))
                    return action;
            }
        }
        return nullptr;
    }

    void look()
    {
        for (QMainWindow *window : debuggerWindows()) {
            QAction *go = continueOf(window);
            if (!go || !go->isEnabled() || m_pressed.contains(go))
                continue;
            if (!m_watched.contains(go)) {
                m_watched.insert(go);
                connect(go, &QAction::changed, this, [this, go] {
                    if (!go->isEnabled())
                        m_pressed.remove(go);
                });
                connect(go, &QObject::destroyed, this, [this, go] {
                    m_pressed.remove(go);
                    m_watched.remove(go);
                });
            }
            if (m_action) {
                const std::function<void()> act = std::move(m_action);
                m_action = nullptr;
                m_bActed = true;
                act();
                return;
            }
            m_pressed.insert(go);
            go->trigger();
            return;
        }
    }

    QTimer m_timer;
    std::function<void()> m_action;
    bool m_bActed = false;
    QSet<QAction *> m_pressed;
    QSet<QAction *> m_watched;
};

// Tells whether a view of the chart painted inside the paint of one: a
// picture painted into while another one is open.
class NestedPaints : public QObject
{
public:
    NestedPaints() { qApp->installEventFilter(this); }
    ~NestedPaints() override { qApp->removeEventFilter(this); }
    bool seen() const { return m_bSeen; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !qobject_cast<View *>(watched))
            return false;
        if (m_nDepth > 0)
            m_bSeen = true;
        ++m_nDepth;
        watched->event(event);
        --m_nDepth;
        return true;
    }

private:
    int m_nDepth = 0;
    bool m_bSeen = false;
};

QString predefinedTemplate(const QString &file)
{
    ChartResources::registerResources();
    QFile resource(QStringLiteral(":/Templates/") + file);
    return resource.open(QIODevice::ReadOnly) ? QString::fromLatin1(resource.readAll()) : QString();
}

// Every view of the area that holds indicator layers.
QList<View *> layerViews(const ViewsContainer &area)
{
    QList<View *> views{area.chartView()};
    for (IndicatorView *pane : area.indicatorViews())
        views << pane;
    return views;
}

// Every script layer of the area, price view and panes.
QList<UserIndicator *> scriptLayers(const ViewsContainer &area)
{
    QList<UserIndicator *> found;
    for (View *view : layerViews(area)) {
        for (IndicatorLayer *layer : view->indicatorLayers()) {
            if (auto *script = qobject_cast<UserIndicator *>(layer))
                found << script;
        }
    }
    return found;
}

// The view that holds `layer`, or null.
View *viewOf(const ViewsContainer &area, IndicatorLayer *layer)
{
    for (View *view : layerViews(area)) {
        if (view->indicatorLayers().contains(layer))
            return view;
    }
    return nullptr;
}

// Runs `action` as an entry of a menu runs it: inside the menu's own
// event loop, which ends right after.
void fromAMenu(const std::function<void()> &action)
{
    QEventLoop menu;
    QTimer::singleShot(0, &menu, [&] {
        action();
        menu.quit();
    });
    menu.exec();
}

// Whether `road` takes the layer off, rather than starting it again.
bool takesOff(const QString &road)
{
    return road != QLatin1String("another symbol") && road != QLatin1String("another frame");
}

// Whether `hold` holds the script in its draw(), which runs inside a
// paint of its view, rather than in its start().
bool inDraw(const QString &hold)
{
    return hold.endsWith(QLatin1String("draw()"));
}

// A script whose start(), or draw(), is held on the series of 150 bars
// only: by the debugger (a breakpoint of its own), by a box of its own, or
// by running for a while.
QString heldScript(const QString &hold)
{
    const QString busy = QStringLiteral("var t = Date.now(); while (Date.now() - t < 1500) {}");
    QString held;
    if (hold == QLatin1String("debugger"))
        held = QStringLiteral("debugger;");
    else if (hold.startsWith(QLatin1String("box")))
        held = QStringLiteral("messageBox('Moon asks');");
    else if (hold.startsWith(QLatin1String("timer")))
        held = busy;
    if (inDraw(hold)) {
        return QStringLiteral("function init() {}\n"
                              "function start() { Shared.setBufferData('B', Shared.close()); }\n"
                              "function draw() {\n"
                              "    output('started');\n"
                              "    if (Shared.numberOfQuotes() == 150) { %1 }\n"
                              "    output('finished');\n"
                              "}\n")
            .arg(held);
    }
    return QStringLiteral("function init() {}\n"
                          "function start() {\n"
                          "    output('started');\n"
                          "    if (Shared.numberOfQuotes() == 150) { %1 }\n"
                          "    Shared.setBufferData('B', Shared.close());\n"
                          "    output('finished');\n"
                          "}\n")
        .arg(held);
}

} // namespace

class TestScriptRemoval : public QObject
{
    Q_OBJECT

    ScriptTest::OutputPane m_pane;
    DebuggerUser m_user;

    // Puts the script `code` as "Moon" on the price view or into a pane of
    // `area`: in debug mode (the user continues past the first statement),
    // or from a script file.
    UserIndicator *place(ViewsContainer &area, const QString &code, bool debug, bool expert, bool inPane)
    {
        if (debug) {
            if (expert)
                inPane ? area.slotDebugExpert(code, QStringLiteral("Moon"))
                       : area.slotDebugChartExpert(code, QStringLiteral("Moon"));
            else
                inPane ? area.slotDebugIndicator(code, QStringLiteral("Moon"))
                       : area.slotDebugChartIndicator(code, QStringLiteral("Moon"));
        } else {
            const QString folder = expert ? UserExpert::expertsLocation() : UserIndicator::indicatorsLocation();
            QDir().mkpath(folder);
            QFile file(folder + QStringLiteral("/Moon.js"));
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return nullptr;
            file.write(code.toLatin1());
            file.close();
            expert ? IndicatorFactory::availableExperts() : IndicatorFactory::availableIndicators();
            inPane ? area.slotTriggerNewIndicatorView({QStringLiteral("Moon.js")})
                   : area.slotTriggerChartIndicators({QStringLiteral("Moon.js")});
        }
        const QList<UserIndicator *> layers = scriptLayers(area);
        return layers.size() == 1 ? layers.first() : nullptr;
    }

    // Has the script held at its next run: the user does `act` in the
    // debugger's hold or in the script's own box (and answers it), or a
    // timer does it while the script is busy; `run` starts that run.
    void holdAndAct(const QString &hold, const std::function<void()> &act, const std::function<void()> &run)
    {
        bool boxAnswered = false;
        if (hold == QLatin1String("debugger")) {
            m_user.atNextHold(act);
        } else if (hold.startsWith(QLatin1String("box"))) {
            TestSupport::whenModalShows("QVWidgets::MessageBox", [&](QWidget *box) {
                act();
                static_cast<QDialog *>(box)->done(0);
                boxAnswered = true;
            });
        } else {
            QTimer::singleShot(300, act);
        }
        run();
        if (hold == QLatin1String("debugger"))
            QVERIFY(m_user.acted());
        if (hold.startsWith(QLatin1String("box")))
            QVERIFY(boxAnswered);
    }

private slots:
    void initTestCase()
    {
        IndicatorFactory::install();
        Scripting::install();
        UserIndicator::setTimeLimit(20000);
    }

    void init()
    {
        m_pane.clear();
    }

    // The roads that take the layer off, and two that only start it again,
    // each from where the script is held: the debugger at a statement of
    // its start(), the box the script's start() shows, or the middle of a
    // busy start() when a timer's work comes. The script runs on another
    // series than the one it was placed on, as when a row of the browser
    // is opened.
    void removedWhileItsScriptRuns_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("hold");
        QTest::addColumn<bool>("expert");
        QTest::addColumn<bool>("inPane");

        const QStringList roads{QStringLiteral("template"),         QStringLiteral("template from a menu"),
                                QStringLiteral("remove indicator"), QStringLiteral("close its pane"),
                                QStringLiteral("its pane's close button"), QStringLiteral("another symbol"),
                                QStringLiteral("another frame")};
        for (const QString &road : roads) {
            const bool paneOnly = road.contains(QLatin1String("pane"));
            for (const bool inPane : {false, true}) {
                if (paneOnly && !inPane)
                    continue;
                const char *where = inPane ? "in a pane" : "on the price view";
                for (const char *hold : {"debugger", "box", "timer"}) {
                    // A click reaches the pane while the debugger holds the
                    // script; in a box's wait or a busy run it does not.
                    if (road == QLatin1String("its pane's close button") && qstrcmp(hold, "debugger") != 0)
                        continue;
                    QTest::addRow("%s, %s, %s", qPrintable(road), where, hold)
                        << road << QString::fromLatin1(hold) << false << inPane;
                }
                QTest::addRow("%s, %s, debugger, expert", qPrintable(road), where)
                    << road << QStringLiteral("debugger") << true << inPane;
                // Held in its draw(), inside a paint of its view: the roads
                // that take it off must not paint the views inside that
                // paint, nor pull the layer from under the view's drawing.
                // (The debugger holds no draw(): a script being debugged
                // draws none.)
                if (takesOff(road) && road != QLatin1String("its pane's close button")) {
                    for (const char *hold : {"box in draw()", "timer in draw()"}) {
                        QTest::addRow("%s, %s, %s", qPrintable(road), where, hold)
                            << road << QString::fromLatin1(hold) << false << inPane;
                    }
                }
            }
        }
    }
    void removedWhileItsScriptRuns()
    {
        QFETCH(QString, road);
        QFETCH(QString, hold);
        QFETCH(bool, expert);
        QFETCH(bool, inPane);
        const bool removes = takesOff(road);

        ViewsContainer area;
        area.resize(800, 500);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.setReader(sawtoothBars(120));

        const bool debug = hold == QLatin1String("debugger");
        const QString code = heldScript(hold);
        QPointer<UserIndicator> layer = place(area, code, debug, expert, inPane);
        QVERIFY2(layer, qPrintable(m_pane.shown()));
        QVERIFY2(!layer->isFailed(), qPrintable(m_pane.shown()));
        QCOMPARE(bool(qobject_cast<UserExpert *>(layer.data())), expert);
        QPointer<View> view = viewOf(area, layer);
        QVERIFY(view);
        QPointer<QScriptEngine> engine = layer->engine();
        QPointer<QMainWindow> debuggerWindow = debug ? layer->debugger()->standardWindow() : nullptr;

        // What the road does, while the script is held.
        std::function<void()> remove;
        if (road.startsWith(QLatin1String("template"))) {
            const QString xml = predefinedTemplate(QStringLiteral("BollingerBands.tt"));
            QVERIFY(!xml.isEmpty());
            remove = [&area, xml] { area.slotSetTemplate(xml); };
            if (road.endsWith(QLatin1String("menu")))
                remove = [&area, xml] { fromAMenu([&area, xml] { area.slotSetTemplate(xml); }); };
        } else if (road == QLatin1String("remove indicator")) {
            remove = [view] { view->removeIndicatorLayers({QStringLiteral("Moon.js")}); };
        } else if (road == QLatin1String("close its pane")) {
            remove = [view] { fromAMenu([view] { view->slotClose(); }); };
        } else if (road == QLatin1String("its pane's close button")) {
            remove = [view] {
                QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() - view->rightMargin() - 2, 2));
            };
        } else if (road == QLatin1String("another symbol")) {
            remove = [&area] { area.slotSetReader(sawtoothBars(160, 40.0f)); };
        } else {
            remove = [&area] { area.slotSetWeekFrameMode(); };
        }
        bool heldWhenActed = false;
        auto act = [&] {
            heldWhenActed = layer && layer->engine()->isEvaluating();
            remove();
        };

        // The script runs again on the next series, and is held in it.
        m_pane.clear();
        const NestedPaints nested;
        holdAndAct(hold, act, [&area] { area.slotSetReader(sawtoothBars(150, 30.0f)); });
        QVERIFY(heldWhenActed);
        QVERIFY(!nested.seen());
        QVERIFY(area.priceUpdatesEnabled());

        if (!removes) {
            // The held run is the user's, who goes on with it; the road
            // started no second run inside it.
            QVERIFY(layer);
            QCOMPARE(viewOf(area, layer), view.data());
            QVERIFY2(!layer->isFailed(), qPrintable(m_pane.shown()));
            QCOMPARE(m_pane.shown(), QStringLiteral("started\nfinished"));
            area.slotSetDayFrameMode();
            area.slotSetReader(sawtoothBars(170, 30.0f));
            QVERIFY2(!layer->isFailed(), qPrintable(m_pane.shown()));
            QCOMPARE(layer->buffer(QStringLiteral("B")).data.size(), 170);
            return;
        }

        // The run ended where it was held; the layer is gone for good once
        // its run has returned, and its debugger with it.
        QVERIFY2(m_pane.shown().startsWith(QLatin1String("started")), qPrintable(m_pane.shown()));
        QVERIFY2(!m_pane.shown().contains(QLatin1String("finished")), qPrintable(m_pane.shown()));
        QVERIFY(scriptLayers(area).isEmpty());
        QTRY_VERIFY(!layer);
        QVERIFY(!engine);
        QVERIFY(!debuggerWindow);
        QVERIFY(DebuggerUser::debuggerWindows().isEmpty());
        QCOMPARE(ScriptRun::depth(), 0);
        if (inPane && road.contains(QLatin1String("pane")))
            QTRY_VERIFY(!view);

        // The chart goes on: a template shows its indicators, and the
        // script placed again runs to its end.
        if (road.startsWith(QLatin1String("template"))) {
            QCOMPARE(area.chartView()->indicatorLayers().size(), 1);
            QCOMPARE(area.chartView()->indicatorLayers().first()->name(), QStringLiteral("BollingerBands"));
            QCOMPARE(area.indicatorViews().size(), 2);
        }
        area.slotSetReader(sawtoothBars(170, 30.0f));
        m_pane.clear();
        UserIndicator *again = place(area, code, debug, expert, inPane);
        QVERIFY2(again, qPrintable(m_pane.shown()));
        QVERIFY2(!again->isFailed(), qPrintable(m_pane.shown()));
        if (inDraw(hold))
            viewOf(area, again)->update();
        QTRY_VERIFY2(m_pane.shown().contains(QLatin1String("finished")), qPrintable(m_pane.shown()));
        QCOMPARE(again->buffer(QStringLiteral("B")).data.size(), 170);
    }

    // Last, for a quit is for good. The user quits while the debugger holds
    // the script in a pane of its own: the run ends at once, the layer is
    // not failed, so that the chart saved on the way out keeps it, and the
    // window then goes with everything in it.
    void aQuitWhileTheDebuggerHoldsTheScript()
    {
        auto area = std::make_unique<ViewsContainer>();
        area->resize(800, 500);
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
        area->setReader(sawtoothBars(120));
        QPointer<UserIndicator> layer = place(*area, heldScript(QStringLiteral("debugger")), true, false, true);
        QVERIFY(layer);

        m_pane.clear();
        bool heldWhenActed = false;
        holdAndAct(
            QStringLiteral("debugger"),
            [&] {
                heldWhenActed = layer && layer->engine()->isEvaluating();
                ScriptRun::abortAll();
                QCoreApplication::quit();
            },
            [&area] { area->slotSetReader(sawtoothBars(150, 30.0f)); });
        QVERIFY(heldWhenActed);
        QCOMPARE(m_pane.shown(), QStringLiteral("started"));
        QVERIFY(layer);
        QVERIFY(!layer->isFailed());
        QCOMPARE(ScriptRun::depth(), 0);
        area.reset();
        QVERIFY(!layer);
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptRemoval)
#include "tst_scriptremoval.moc"
