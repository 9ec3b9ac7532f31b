// A script indicator that does not compile joins no chart: run from the
// editor (by file name, on the price view or in a pane) or debugged, it
// leaves the arrangement as it was, and its reason is in the output pane.
// A layer that failed later stays on view but is kept out of every
// template, so that a restart does not bring back copies of it. A new
// script from the indicator library's template runs as it was written.
#include "widgets/App.h"
#include "widgets/MessageBox.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "ScriptTestSupport.h"

#include "scripting/ScriptEditor.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/IndicatorFactoryWidget.h"

#include "chart/ChartView.h"
#include "chart/IndicatorView.h"
#include "chart/ViewsContainer.h"

#include "data/Reader.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QScopeGuard>
#include <QTextEdit>

#include <memory>

using namespace QVBexorView;
using ScriptTest::sawtoothBars;

namespace {


void writeScript(const QString &fileName, const QByteArray &text)
{
    QDir().mkpath(UserIndicator::indicatorsLocation());
    QFile file(UserIndicator::indicatorsLocation() + QLatin1Char('/') + fileName);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    // The indicator library lists its folder again after every save.
    IndicatorFactory::availableIndicators();
}

// How many layers of `name` the work area shows, price view and panes.
int copies(const ViewsContainer &area, const QString &name)
{
    int found = 0;
    for (IndicatorLayer *layer : area.chartView()->indicatorLayers())
        found += layer->name() == name;
    for (IndicatorView *pane : area.indicatorViews()) {
        for (IndicatorLayer *layer : pane->indicatorLayers())
            found += layer->name() == name;
    }
    return found;
}

QByteArray lastTemplate()
{
    QFile file(ViewsContainer::lastTemplatePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The script `file` in the library made into a layer and, unless it
// failed as it was read, run over 40 bars; null where it is no script.
std::unique_ptr<IndicatorLayer> runOverBars(const QString &file)
{
    std::unique_ptr<IndicatorLayer> made(IndicatorFactory::create(file));
    auto *layer = qobject_cast<UserIndicator *>(made.get());
    if (!layer)
        return nullptr;
    layer->setReader(sawtoothBars(40));
    if (!layer->isFailed()) {
        layer->init();
        layer->start();
    }
    return made;
}

const QByteArray broken = "function init() {}\nfunction start() { Shared.setBufferData('B', Shared.close() }\n";
const QByteArray mended = "function init() {}\nfunction start() { Shared.setBufferData('B', Shared.close()); }\n";

} // namespace

class TestScriptTemplates : public QObject
{
    Q_OBJECT

    ScriptTest::OutputPane m_pane;

private slots:
    void initTestCase()
    {
        IndicatorFactory::install();
        Scripting::install();
    }
    void init()
    {
        m_pane.clear();
        QFile::remove(ViewsContainer::lastTemplatePath());
    }

    void scriptThatDoesNotCompileJoinsNoChart_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("run on the price view") << "chart";
        QTest::newRow("run in a pane") << "pane";
        QTest::newRow("debug on the price view") << "debug chart";
        QTest::newRow("debug in a pane") << "debug pane";
    }
    void scriptThatDoesNotCompileJoinsNoChart()
    {
        QFETCH(QString, road);
        writeScript(QStringLiteral("Trend.js"), broken);
        {
            ViewsContainer area;
            area.resize(600, 400);
            area.show();
            area.setReader(sawtoothBars(80, 20.0f, 11));
            const int panes = area.indicatorViews().size();
            const int layers = area.chartView()->indicatorLayers().size();
            if (road == QLatin1String("chart"))
                area.slotTriggerChartIndicators({QStringLiteral("Trend.js")});
            else if (road == QLatin1String("pane"))
                area.slotTriggerNewIndicatorView({QStringLiteral("Trend.js")});
            else if (road == QLatin1String("debug chart"))
                area.slotDebugChartIndicator(QString::fromLatin1(broken), QStringLiteral("Trend"));
            else
                area.slotDebugIndicator(QString::fromLatin1(broken), QStringLiteral("Trend"));
            QVERIFY2(m_pane.toPlainText().startsWith(QLatin1String("Syntax Error: ")), qPrintable(m_pane.toPlainText()));
            QCOMPARE(area.indicatorViews().size(), panes);
            QCOMPARE(area.chartView()->indicatorLayers().size(), layers);
            QVERIFY(!area.findChild<UserIndicator *>());
            QVERIFY(area.saveLastKnownTemplate());
            QVERIFY(!lastTemplate().contains("Trend"));

            // Mended and run again: one copy, saved once.
            writeScript(QStringLiteral("Trend.js"), mended);
            area.slotTriggerChartIndicators({QStringLiteral("Trend.js")});
            QCOMPARE(copies(area, QStringLiteral("Trend.js")), 1);
            QVERIFY(area.saveLastKnownTemplate());
        }
        QCOMPARE(lastTemplate().count("Trend.js"), 1);

        // The next start shows it once, working.
        ViewsContainer restarted;
        restarted.resize(600, 400);
        restarted.setReader(sawtoothBars(80, 20.0f, 11));
        restarted.show();
        // The last arrangement is loaded once the show is over.
        QTRY_COMPARE(copies(restarted, QStringLiteral("Trend.js")), 1);
        auto *layer = restarted.findChild<UserIndicator *>();
        QVERIFY(layer);
        QVERIFY(!layer->isFailed());
        QCOMPARE(layer->buffer(QStringLiteral("B")).data.size(), 80);
    }

    // A script that compiles but fails when it runs stays on view (drawing
    // nothing) and is left out of the saved arrangement.
    void failedLayerIsNotSaved()
    {
        writeScript(QStringLiteral("Fails.js"), "function init() {}\nfunction start() { throw new Error('no'); }\n");
        writeScript(QStringLiteral("Works.js"), mended);
        ViewsContainer area;
        area.resize(600, 400);
        area.show();
        area.setReader(sawtoothBars(80, 20.0f, 11));
        area.slotTriggerChartIndicators({QStringLiteral("Fails.js"), QStringLiteral("Works.js")});
        area.slotTriggerNewIndicatorView({QStringLiteral("Fails.js")});
        QCOMPARE(copies(area, QStringLiteral("Fails.js")), 2);
        const QString saved = area.templateDocument().toString();
        QVERIFY(!saved.contains(QLatin1String("Fails.js")));
        QVERIFY(saved.contains(QLatin1String("Works.js")));
        // Nor does the pane that held only the failed one come back empty.
        QCOMPARE(saved.count(QLatin1String("<IndicatorView")), 0);
    }

    // The indicator library writes a new script from its template under the
    // name the user typed, and the engine runs it unchanged over bars: the
    // template's variable is the one the engine gives the script, whatever
    // dots the name holds. A name that could give no such script is refused
    // with the reason, and nothing is written; a name the scripting
    // environment holds already (the engine's globals, the layer's objects
    // and functions) would be hidden by the script's variable.
    // A script file put into the folder by hand under a name the engine
    // cannot read in a script's text is listed, marked with the reason; added
    // to a chart, it fails with that reason where its text uses the name, and
    // runs where it does not. The engine's own word stays for a fault that
    // is not the name's.
    void listedScriptWithAForeignName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("marked");
        QTest::addColumn<QString>("failure"); // a part of the output; empty where it runs
        const QString reason = QStringLiteral("only Latin letters (A to Z), digits");
        const QString plain = QStringLiteral("function init() { Shared.createBuffer(\"B\"); }\n"
                                             "function start() { Shared.setBufferData(\"B\", Shared.close()); }\n");
        const QString trend = QString::fromUtf8("Тренд");
        QTest::newRow("the template's text") << trend + ".js"
                                             << IndicatorFactoryWidget::jsTemplate().replace("XXX", trend) << true
                                             << reason;
        QTest::newRow("after a dot") << trend + ".v2.js"
                                     << IndicatorFactoryWidget::jsTemplate().replace("XXX", trend) << true
                                     << reason;
        QTest::newRow("a text without its name") << trend + ".js" << plain << true << "";
        QTest::newRow("a Latin name") << "Trend.js" << IndicatorFactoryWidget::jsTemplate().replace("XXX", "Trend")
                                      << false << "";
        QTest::newRow("a Latin name, a foreign word inside")
            << "Trend.js" << QString::fromUtf8("Δ = 1;\nfunction init() {}\nfunction start() {}\n") << false
            << "Illegal character";
    }
    void listedScriptWithAForeignName()
    {
        QFETCH(QString, file);
        QFETCH(QString, code);
        QFETCH(bool, marked);
        QFETCH(QString, failure);
        writeScript(file, code.toUtf8());
        const QDir folder(UserIndicator::indicatorsLocation());
        IndicatorFactoryWidget library(folder.path());
        const QList<QTreeWidgetItem *> rows = library.list()->findItems(file, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first()->toolTip(0).contains(QLatin1String("Latin letters")), marked);
        QCOMPARE(rows.first()->toolTip(1), rows.first()->toolTip(0));

        const std::unique_ptr<IndicatorLayer> made = runOverBars(file);
        auto *layer = qobject_cast<UserIndicator *>(made.get());
        QVERIFY(layer);
        QVERIFY(QFile::remove(folder.filePath(file)));
        if (failure.isEmpty()) {
            QVERIFY2(!layer->isFailed(), qPrintable(m_pane.shown()));
            QCOMPARE(layer->buffers().first().data.size(), 40);
            return;
        }
        QVERIFY(layer->isFailed());
        QVERIFY2(m_pane.shown().contains(failure), qPrintable(m_pane.shown()));
        QCOMPARE(m_pane.shown().contains(QLatin1String("Illegal character")), !marked);
    }

    // A script file put into the folder by hand under a word of the
    // language is marked, and added to a chart it fails with that reason
    // instead of the parse error its name makes of its text. One named
    // after a built-in indicator is marked too: once it fetches that
    // indicator, its variable stands for the indicator. Names in other
    // letters are other names and run.
    void listedScriptWithAnUnusableName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("code"); // "XXX" stands for the variable
        QTest::addColumn<QString>("mark"); // a part of the tool tip; empty where unmarked
        QTest::addColumn<QString>("failure"); // a part of the output; empty where it runs
        const QString word = QStringLiteral("is a word of the script language");
        const QString builtin = QStringLiteral("is a built-in indicator's");
        const QString fetching = QStringLiteral(
            "function init() { XXX.createBuffer(\"B\"); }\n"
            "function start() {\n"
            "    var sma = Shared.getIndicator(\"SMA\");\n"
            "    XXX.setBufferData(\"B\", Shared.close());\n"
            "}\n");
        for (const char *reserved : {"class", "function", "var", "if", "new", "enum", "typeof", "int"}) {
            const QString name = QString::fromLatin1(reserved);
            QTest::newRow(reserved) << name + ".js" << IndicatorFactoryWidget::jsTemplate() << "\"" + name + "\" " + word
                                    << "\"" + name + "\" " + word;
        }
        QTest::newRow("a word of the language before a dot")
            << "class.v2.js" << IndicatorFactoryWidget::jsTemplate() << "\"class\" " + word << "\"class\" " + word;
        QTest::newRow("a built-in, fetched") << "SMA.js" << fetching << "\"SMA\" " + builtin << "is not a function";
        QTest::newRow("a built-in, not fetched")
            << "RSI.js" << IndicatorFactoryWidget::jsTemplate() << "\"RSI\" " + builtin << "";
        QTest::newRow("a built-in's name in other letters, fetching it") << "Sma.js" << fetching << "" << "";
        QTest::newRow("a built-in's name lengthened, fetching it") << "SMA2.js" << fetching << "" << "";
        QTest::newRow("a word of the language in capitals")
            << "CLASS.js" << IndicatorFactoryWidget::jsTemplate() << "" << "";
        QTest::newRow("a word of the language capitalised")
            << "Function.js" << IndicatorFactoryWidget::jsTemplate() << "" << "";
        QTest::newRow("marks after the first dot") << "a.b-c_d.js" << IndicatorFactoryWidget::jsTemplate() << "" << "";
    }
    void listedScriptWithAnUnusableName()
    {
        QFETCH(QString, file);
        QFETCH(QString, code);
        QFETCH(QString, mark);
        QFETCH(QString, failure);
        const QString variable = IndicatorFactoryWidget::scriptVariable(file);
        writeScript(file, code.replace(QLatin1String("XXX"), variable).toLatin1());
        const QDir folder(UserIndicator::indicatorsLocation());
        const auto removed = qScopeGuard([&] { QFile::remove(folder.filePath(file)); });
        IndicatorFactoryWidget library(folder.path());
        const QList<QTreeWidgetItem *> rows = library.list()->findItems(file, Qt::MatchExactly);
        QCOMPARE(rows.size(), 1);
        if (mark.isEmpty())
            QVERIFY2(rows.first()->toolTip(0).isEmpty(), qPrintable(rows.first()->toolTip(0)));
        else
            QVERIFY2(rows.first()->toolTip(0).contains(mark), qPrintable(rows.first()->toolTip(0)));
        QCOMPARE(rows.first()->toolTip(1), rows.first()->toolTip(0));

        const std::unique_ptr<IndicatorLayer> made = runOverBars(file);
        auto *layer = qobject_cast<UserIndicator *>(made.get());
        QVERIFY(layer);
        if (failure.isEmpty()) {
            QVERIFY2(!layer->isFailed(), qPrintable(m_pane.shown()));
            QCOMPARE(layer->buffers().first().data, layer->close());
            return;
        }
        QVERIFY(layer->isFailed());
        QVERIFY2(m_pane.shown().contains(failure), qPrintable(m_pane.shown()));
        QVERIFY2(!m_pane.shown().contains(QLatin1String("Parse error")), qPrintable(m_pane.shown()));
    }

    void newScriptRunsAsWritten_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file"); // empty where the name is refused
        QTest::addColumn<QString>("reason"); // of a refusal
        const QString word = QStringLiteral("no word of the script language");
        const QString taken = QStringLiteral("the name is taken by the scripting environment");
        QTest::newRow("plain") << "Sun" << "Sun.js" << "";
        QTest::newRow("with its extension") << "Moon2.js" << "Moon2.js" << "";
        QTest::newRow("a dot inside") << "Ab.c" << "Ab.c.js" << "";
        QTest::newRow("two dots inside") << "Ab.c.d" << "Ab.c.d.js" << "";
        QTest::newRow("another extension") << "Sun.bin" << "Sun.bin.js" << "";
        QTest::newRow("the extension in capitals") << "Ab.JS" << "Ab.JS.js" << "";
        QTest::newRow(".js inside") << "a.jsx" << "a.jsx.js" << "";
        QTest::newRow("an engine global in small letters") << "math" << "math.js" << "";
        QTest::newRow("an engine global's name lengthened") << "Date_" << "Date_.js" << "";
        QTest::newRow("a name no global holds") << "input" << "input.js" << "";
        QTest::newRow("the drawing hook in capitals") << "DRAW" << "DRAW.js" << "";
        QTest::newRow("the drawing hook capitalised") << "Draw" << "Draw.js" << "";
        QTest::newRow("the drawing hook after a \"_\"") << "_draw" << "_draw.js" << "";
        QTest::newRow("the drawing hook and a digit") << "draw2" << "draw2.js" << "";
        QTest::newRow("the closing hook lengthened") << "deinit_" << "deinit_.js" << "";
        QTest::newRow("the drawing object's name") << "Painter" << "" << taken;
        QTest::newRow("the drawing object's name before a dot") << "Painter.v2" << "" << taken;
        QTest::newRow("the layer's other name") << "Shared" << "" << taken;
        QTest::newRow("a constant object") << "BrushStyle" << "" << taken;
        QTest::newRow("the output function") << "output" << "" << taken;
        QTest::newRow("the message function") << "messageBox" << "" << taken;
        QTest::newRow("Math") << "Math" << "" << taken;
        QTest::newRow("Math before a dot") << "Math.v2" << "" << taken;
        QTest::newRow("Object") << "Object" << "" << taken;
        QTest::newRow("Array") << "Array" << "" << taken;
        QTest::newRow("Date") << "Date" << "" << taken;
        QTest::newRow("JSON") << "JSON" << "" << taken;
        QTest::newRow("parseInt") << "parseInt" << "" << taken;
        QTest::newRow("undefined") << "undefined" << "" << taken;
        QTest::newRow("a blank") << "a b" << "" << word;
        QTest::newRow("a digit first") << "1abc" << "" << word;
        QTest::newRow("a word of the language") << "class" << "" << word;
        QTest::newRow("a word of the language in capitals") << "CLASS" << "CLASS.js" << "";
        const QString builtin = QStringLiteral("a built-in indicator has the name");
        QTest::newRow("a built-in indicator") << "SMA" << "" << builtin;
        QTest::newRow("a built-in indicator before a dot") << "MACD.v2" << "" << builtin;
        QTest::newRow("a built-in indicator's name in other letters") << "Sma" << "Sma.js" << "";
        QTest::newRow("this") << "this" << "" << word;
        QTest::newRow("a letter past ASCII") << QString(QChar(0xC4)) + QLatin1Char('b') << "" << word;
        const QString hook = QStringLiteral("the new script's template uses the name");
        QTest::newRow("the drawing hook") << "draw" << "" << hook;
        QTest::newRow("the closing hook") << "deinit" << "" << hook;
    }
    void newScriptRunsAsWritten()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, reason);
        const QDir folder(UserIndicator::indicatorsLocation());
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        IndicatorFactoryWidget library(folder.path());
        const QStringList before = folder.entryList(QDir::Files);
        TestSupport::DialogAnswers answers({typed, QVWidgets::MessageBox::Ok});
        library.slotNew();
        if (file.isEmpty()) {
            QCOMPARE(answers.asked().size(), 2);
            QVERIFY2(answers.asked().at(1).contains(QLatin1String("cannot name a script")), qPrintable(answers.asked().at(1)));
            QVERIFY2(answers.asked().at(1).contains(reason), qPrintable(answers.asked().at(1)));
            QCOMPARE(folder.entryList(QDir::Files), before);
            return;
        }
        QCOMPARE(answers.asked(), QStringList{QStringLiteral("Indicator Name:")});
        QVERIFY(QFile::exists(folder.filePath(file)));
        // The user adds the hooks the sample scripts define.
        {
            QFile script(folder.filePath(file));
            QVERIFY(script.open(QIODevice::Append));
            script.write("\nfunction draw()\n{\n}\n\nfunction deinit()\n{\n}\n");
        }
        IndicatorFactory::availableIndicators();

        const std::unique_ptr<IndicatorLayer> made = runOverBars(file);
        auto *layer = qobject_cast<UserIndicator *>(made.get());
        QVERIFY(layer);
        QVERIFY2(!layer->isFailed(), qPrintable(m_pane.shown()));
        QVERIFY2(layer->label().endsWith(QLatin1String(" (75)")), qPrintable(layer->label()));
        QCOMPARE(layer->buffers().size(), 1);
        QCOMPARE(layer->buffers().first().data, layer->close());
        QCOMPARE(layer->buffers().first().data.size(), 40);
        QVERIFY(QFile::remove(folder.filePath(file)));
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptTemplates)
#include "tst_scripttemplates.moc"
