// Running and painting scripts leaves the program's output alone: the
// traces of each run and of the brush styles a script sets are there for
// whoever switches their categories on, and for no one else.

#include "widgets/App.h"

#include "scripting/Painter.h"
#include "scripting/ScriptEditor.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "support/MessageLog.h"
#include "support/TestMain.h"

#include <QImage>
#include <QPainter>
#include <QTextEdit>

using namespace QVBexorView;

class TestScriptQuiet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Scripting::install(); }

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
};

ORVANTA_APP_TEST_MAIN(TestScriptQuiet)
#include "tst_scriptquiet.moc"
