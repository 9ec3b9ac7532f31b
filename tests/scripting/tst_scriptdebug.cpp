// A script layer in debug mode: the debugger holds the script at its first
// statement and its window is set up; no time limit applies, the script's
// draw() is left out, and the work area's live prices are held off while
// init() and start() run. The test plays the user pressing Continue.
#include "support/TestMain.h"

#include "FakeWorkArea.h"
#include "ScriptTestSupport.h"

#include "scripting/ScriptEditor.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "chart/CommonData.h"
#include "chart/IndicatorRegistry.h"
#include "chart/WorkArea.h"
#include "chart/ChartView.h"
#include "chart/IndicatorView.h"
#include "chart/ViewsContainer.h"

#include "scripting/UserExpert.h"

#include "widgets/App.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QScriptEngineDebugger>
#include <QTextEdit>
#include <QTimer>

using namespace QVBexorView;
using ScriptTest::sawtoothBars;

namespace {


} // namespace

// The test slots share one output pane and one timer that plays the user; m_nStops counts how many
// times that user pressed Continue.
class TestScriptDebug : public QObject
{
    Q_OBJECT

    ScriptTest::OutputPane m_pane;
    // Tests compare against a snapshot of this count, since earlier tests already add to it.
    int m_nStops = 0;
    QTimer m_continuer;

private slots:
    // Scripting is installed before any layer is built, and the continuer starts here so that it
    // already runs when the first script is held.
    void initTestCase()
    {
        Scripting::install();
        // The user: whenever the debugger's window shows the held script, Continue.
        connect(&m_continuer, &QTimer::timeout, this, [this] {
            // While the debugger holds a script it spins its own event loop, which is why this
            // timer still fires during the hold.
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                // Only visible main windows can be the debugger's window; hidden ones are ones
                // already continued.
                if (!window->isVisible() || !qobject_cast<QMainWindow *>(window))
                    continue;
                // The debugger's own actions sit in its tool bar.
                QList<QAction *> actions;
                // Actions from every child widget are gathered, since the Continue action sits in
                // a tool bar rather than the window itself.
                for (QWidget *bar : window->findChildren<QWidget *>())
                    actions += bar->actions();
                for (QAction *action : qAsConst(actions)) {
                    if (action->text().remove(QLatin1Char('&')) == QLatin1String("Continue") && action->isEnabled()) {
                        ++m_nStops;
                        // Hiding first means later ticks skip this window until the debugger shows
                        // it again at the next stop.
                        window->hide();
                        action->trigger();
                        return;
                    }
                }
            }
        });
        // Polls every 20 ms.
        m_continuer.start(20);
    }

    void debugRun()
    {
        // The debugger window's opacity is taken from this setting; with 50 the window is expected
        // below at about 0.8.
        QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("TransparencyParameters/Debugger"), 50);
        // A 100 ms limit, while start() below busy-waits 400 ms: the layer must not fail, which
        // shows no time limit applies in debug mode.
        UserIndicator::setTimeLimit(100);
        FakeWorkArea workArea;
        CommonData common;
        common.setViewsContainer(&workArea);

        // Debug mode is switched on before the code is set, so the debugger is attached when
        // setScriptCode first runs the script.
        UserIndicator layer;
        layer.setDebugMode(true);
        layer.setScriptName(QStringLiteral("Debugged"));
        layer.setScriptCode(QStringLiteral(
            "var ready = true;\n"
            "function init() { output('init'); }\n"
            "function start() { var t = Date.now(); while (Date.now() - t < 400) {} output('start'); }\n"
            "function draw() { output('draw'); }\n"));
        // Setting the code already ran the script under the debugger: it exists and held the
        // script at least once.
        QVERIFY(layer.debugger());
        QVERIFY(m_nStops >= 1);
        const double opacity = layer.debugger()->standardWindow()->windowOpacity();
        QVERIFY2(qAbs(opacity - 0.8) < 0.01, qPrintable(QString::number(opacity)));
        QVERIFY(layer.debugger()->standardWindow()->windowTitle().endsWith(QLatin1String(" Debugger")));

        // The common data routes price-switch calls to the fake work area, which records each one.
        layer.setCommonData(&common);
        layer.init();
        layer.start();
        QVERIFY(!layer.isFailed());
        QCOMPARE(m_pane.toPlainText(), QStringLiteral("init\nstart"));
        // Two off/on pairs: live prices are switched off and back on around init(), then again
        // around start().
        QCOMPARE(workArea.switches, (QVector<bool>{false, true, false, true}));

        // draw() is called on a real painter, yet the pane must stay unchanged, because a debugged
        // layer leaves the script's draw() out.
        QImage image(40, 40, QImage::Format_ARGB32);
        QPainter painter(&image);
        layer.draw(&painter);
        QCOMPARE(m_pane.toPlainText(), QStringLiteral("init\nstart"));
    }

    // The registry's debug factory with true must make an expert layer, run its script under the
    // debugger and leave it in debug mode.
    void workAreaHookMakesDebuggedLayers()
    {
        m_pane.clear();
        UserIndicator *made = nullptr;
        const int stops = m_nStops;
        // The layer is owned by the caller and deleted at the end.
        IndicatorLayer *layer = IndicatorRegistry::createDebug(QStringLiteral("output('ran');"), QStringLiteral("Hooked"), true);
        made = qobject_cast<UserIndicator *>(layer);
        QVERIFY(made);
        QVERIFY(made->debugMode());
        QCOMPARE(made->scriptName(), QStringLiteral("Hooked"));
        QVERIFY(made->inherits("QVBexorView::UserExpert"));
        // The script's output reached the pane, so it ran during creation, and the stop counter
        // rising shows it ran held.
        QCOMPARE(m_pane.toPlainText(), QStringLiteral("ran"));
        QVERIFY(m_nStops > stops);
        delete layer;
    }

    // The work area's two debug slots with real bars: one opens a new indicator pane, the other
    // puts an expert on the price chart.
    void workAreaDebugSlots()
    {
        ViewsContainer area;
        area.resize(845, 500);
        area.show();
        // 200 bars, so a buffer filled from the closes has 200 values.
        area.setReader(sawtoothBars(200));
        const int panes = area.indicatorViews().size();
        const int stops = m_nStops;
        const QString code = QStringLiteral("var ready = true;\n"
                                            "function init() {}\n"
                                            "function start() { Shared.setBufferData('B', Shared.close()); }\n");
        // A debugged script in its own pane adds exactly one indicator view.
        area.slotDebugIndicator(code, QStringLiteral("InPane"));
        QCOMPARE(area.indicatorViews().size(), panes + 1);
        auto *inPane = area.indicatorViews().last()->findChild<UserIndicator *>();
        QVERIFY(inPane);
        QVERIFY(inPane->debugMode());
        QVERIFY(!inPane->isFailed());
        QCOMPARE(inPane->scriptName(), QStringLiteral("InPane"));
        // The buffer B set from Shared.close() in start() holds one value per bar, 200 in all.
        QCOMPARE(inPane->buffer("B").data.size(), 200);
        // Live prices were held off while the script ran and must be on again once it is done.
        QVERIFY(area.priceUpdatesEnabled());

        // The chart variant adds no pane; its layer is found under the chart view instead.
        area.slotDebugChartExpert(code, QStringLiteral("OnChart"));
        QCOMPARE(area.indicatorViews().size(), panes + 1);
        auto *onChart = area.chartView()->findChild<UserExpert *>();
        QVERIFY(onChart);
        // The debugged expert on the chart is not the master one.
        QVERIFY(!onChart->isMaster());
        QCOMPARE(onChart->buffer("B").data.size(), 200);
        // Each slot held its script once, so at least two more stops.
        QVERIFY(m_nStops >= stops + 2);
        QVERIFY(area.priceUpdatesEnabled());
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptDebug)
#include "tst_scriptdebug.moc"
