// Running and painting scripts leaves the program's output alone: the
// traces of each run and of the brush styles a script sets are there for
// whoever switches their categories on, and for no one else.

#include "widgets/App.h"

#include "scripting/Painter.h"
#include "scripting/ScriptEditor.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "indicators/IndicatorFactory.h"

#include "chart/ChartView.h"
#include "chart/ViewsContainer.h"

#include "support/MessageLog.h"
#include "support/TestMain.h"

#include "ScriptTestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

using namespace QVBexorView;

namespace {

// Counts the paint events a widget gets.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *widget) : m_pWidget(widget) { widget->installEventFilter(this); }
    ~PaintCount() override
    {
        if (m_pWidget)
            m_pWidget->removeEventFilter(this);
    }

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_pWidget && event->type() == QEvent::Paint)
            ++count;
        return false;
    }

private:
    QPointer<QWidget> m_pWidget;
};

} // namespace

class TestScriptQuiet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IndicatorFactory::install();
        Scripting::install();
    }

    void traces_data()
    {
        QTest::addColumn<QString>("rules");
        QTest::addColumn<bool>("traced");
        QTest::newRow("by default") << "" << false;
        QTest::newRow("run traced") << "orvanta.scripting.run.debug=true" << true;
        QTest::newRow("painter traced") << "orvanta.scripting.painter.debug=true" << true;
    }
    void traces()
    {
        QFETCH(QString, rules);
        QFETCH(bool, traced);
        QTextEdit pane;
        ScriptEditor::m_lstOuputAreas.append(&pane);
        TestSupport::MessageLog log;
        {
            TestSupport::LoggingRules switched(rules);
            UserIndicator layer;
            layer.setScriptName(QStringLiteral("Quiet"));
            layer.setScriptCode(QStringLiteral("function init() {}\nfunction start() {}\n"));
            layer.start();

            QImage image(20, 20, QImage::Format_ARGB32);
            QPainter target(&image);
            Painter painter;
            painter.setPainter(&target);
            painter.setBrushStyle(Qt::CrossPattern);
        }
        ScriptEditor::m_lstOuputAreas.removeAll(&pane);
        QCOMPARE(!log.texts(QtDebugMsg).isEmpty(), traced);
    }

    // A draw() runs inside the chart's paint and handles events until it is
    // stopped. Something that asks for a paint meanwhile (the window's
    // ticking parts do) must not have the window painted under the painter
    // the draw still holds: the toolkit told of it once per round of events.
    // The window paints again when asked afterwards.
    void stoppedDrawLeavesNoPainterOpen()
    {
        ScriptTest::OutputPane pane;
        const QString folder = UserIndicator::indicatorsLocation();
        QVERIFY(QDir().mkpath(folder));
        {
            QFile file(folder + QStringLiteral("/Endless.js"));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("function init() {}\nfunction start() {}\nfunction draw() { while (true) {} }\n");
        }
        IndicatorFactory::availableIndicators();
        UserIndicator::setTimeLimit(600);

        ViewsContainer area;
        area.resize(600, 400);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.setReader(ScriptTest::sawtoothBars(120));
        QCoreApplication::processEvents();

        QTimer ticker;
        int ticks = 0;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++ticks;
            area.update();
        });
        ticker.start(5);
        QStringList warnings;
        {
            TestSupport::MessageLog log;
            // Showing the indicator paints the chart at once.
            area.slotTriggerChartIndicators({QStringLiteral("Endless.js")});
            area.startIndicators();
            warnings = log.texts(QtWarningMsg);
        }
        ticker.stop();
        UserIndicator::setTimeLimit(10000);
        QFile::remove(folder + QStringLiteral("/Endless.js"));

        QVERIFY2(pane.shown().contains(QLatin1String("stopped after")), qPrintable(pane.shown()));
        QVERIFY(ticks > 1);
        QVERIFY2(warnings.filter(QStringLiteral("painter")).isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
        PaintCount painted(area.chartView());
        area.chartView()->update();
        QTRY_VERIFY(painted.count > 0);
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptQuiet)
#include "tst_scriptquiet.moc"
