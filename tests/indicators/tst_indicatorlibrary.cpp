// The indicator library window: its list and look, the enabling of its
// buttons and menu entries, adding and dragging, new scripts from the
// template (which must be a script that compiles), refused names, deleting,
// the editor joined by name (a fake editor here, the place-holder without
// one), the floating editor's opacity and the expert window.

#include "indicators/IndicatorFactoryWidget.h"

#include "chart/View.h"
#include "indicators/IndicatorFactory.h"
#include "indicators/ScriptEditorHook.h"

#include "VTools/SettingsStore.h"
#include "widgets/MessageBox.h"
#include "support/DialogAnswers.h"
#include "support/MessageLog.h"
#include "support/TestMain.h"
#include "support/UrlCatcher.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QHBoxLayout>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScriptEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QStyle>
#include <QTreeWidget>

#include <memory>

using QVBexorView::ExpertsWidget;
using QVBexorView::IndicatorFactory;
using QVBexorView::IndicatorFactoryWidget;
using QVWidgets::MessageBox;

// An editor with the names the window joins, recording what it is asked.
class FakeEditor : public QWidget
{
    Q_OBJECT

public:
    // Stores the folder the window gives its editor, so the tests can check which location was
    // passed.
    FakeEditor(const QString &location, QWidget *parent)
        : QWidget(parent)
        , m_location(location)
    {
    }
    // loaded collects every path handed to slotLoad, in order, and sliderShown collects every
    // slotShowSlider argument, so each test can count what the window asked of the editor.
    QString m_location;
    QStringList loaded;
    QList<bool> sliderShown;

signals:
    // The window joins these signals and slots by name; the tests emit the signals themselves to
    // act as the editor would.
    void titleChanged(QString title);
    void hideDoc();
    void opacity(int value);
    void compileDone();
    void addIndicators(QStringList names);
    void addChartIndicators(QStringList names);
    void debugChartIndicator(QString script, QString name);
    void debugIndicator(QString script, QString name);

public slots:
    void slotShowSlider(bool show) { sliderShown << show; }
    void slotLoad(QString path) { loaded << path; }
};

namespace {

// Unlike the factory test's support, this one has no constructors: the window only lists folders
// and reads display names from the sources.
IndicatorFactory::ScriptSupport supportOver(const QString &indicators, const QString &experts)
{
    IndicatorFactory::ScriptSupport support;
    support.indicatorsLocation = [indicators] { return indicators; };
    support.expertsLocation = [experts] { return experts; };
    // Latin-1 text of the script, or a null string when it cannot be opened.
    support.sourceCode = [](const QString &folder, const QString &fileName) {
        QFile file(folder + QLatin1Char('/') + fileName);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    };
    return support;
}

// A failed QVERIFY2 leaves only this helper; the calling test keeps running.
void write(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(text);
}

// Returns one column's texts for the top-level rows, in the order the list shows them.
QStringList column(const QTreeWidget *list, int index)
{
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(index);
    return texts;
}

// Returns the first row whose name column matches exactly, or null, so tests can check that a row
// is absent.
QTreeWidgetItem *row(const QTreeWidget *list, const QString &name)
{
    const QList<QTreeWidgetItem *> found = list->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// The selection is cleared first, so afterwards exactly the named rows are selected.
void select(QTreeWidget *list, const QStringList &names)
{
    list->clearSelection();
    for (const QString &name : names) {
        QTreeWidgetItem *item = row(list, name);
        QVERIFY2(item, qPrintable(name));
        item->setSelected(true);
    }
}

// Returns null with a warning naming the child instead of failing the test.
template<class T>
T *child(const QObject *parent, const QString &name)
{
    T *found = parent->findChild<T *>(name);
    if (!found)
        qWarning("no child %s", qPrintable(name));
    return found;
}

// Lists names only, without "." and "..", sorted by name, so a folder's contents can be compared
// before and after an action.
QStringList folderEntries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

// Each test gets a new temporary home that holds an indicator folder and an expert folder. The
// script support and the editor maker are global, so init() installs them and cleanup() clears
// them.
class TestIndicatorLibrary : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QString m_indicators;
    QString m_experts;

    // A window over the indicator folder, with the editor made by the fake maker.
    std::unique_ptr<IndicatorFactoryWidget> makeWindow()
    {
        return std::make_unique<IndicatorFactoryWidget>(m_indicators);
    }
    // qobject_cast gives null when the window's editor is not a FakeEditor, as with the
    // place-holder.
    FakeEditor *fakeEditor(IndicatorFactoryWidget *window)
    {
        return qobject_cast<FakeEditor *>(window->editor());
    }

private slots:
    // Moon.js carries its display name inside a comment, which still counts; Old.bin is a script
    // whose extension is not .js; UPPER.JS has its extension in capitals; Trader.js is the only
    // expert.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        m_indicators = m_home->path() + "/UserIndicators";
        m_experts = m_home->path() + "/UserExperts";
        QVERIFY(QDir().mkpath(m_indicators));
        QVERIFY(QDir().mkpath(m_experts));
        write(m_indicators + "/Moon.js", "// fullName = \"Moon Phase\";\n");
        write(m_indicators + "/Old.bin", "VZE");
        write(m_indicators + "/UPPER.JS", "var fullName = 'Shouting';\n");
        write(m_experts + "/Trader.js", "fullName = \"Trader\"\n");
        IndicatorFactory::installScriptSupport(supportOver(m_indicators, m_experts));
        // Every window built after this gets a FakeEditor made for its folder.
        QVBexorView::setScriptEditorMaker(
            [](const QString &location, QWidget *parent) { return new FakeEditor(location, parent); });
    }

    void cleanup()
    {
        QVBexorView::setScriptEditorMaker({});
        IndicatorFactory::installScriptSupport({});
    }

    // Deleting the folder first shows that building a window creates it; the inner scope destroys
    // that window before the files are written again.
    void listAndLook()
    {
        // UPPER.JS goes with the folder and is not written again, so this list holds only two
        // scripts.
        QDir(m_indicators).removeRecursively();
        {
            IndicatorFactoryWidget folderMaker(m_indicators);
            QVERIFY(QDir(m_indicators).exists());
        }
        write(m_indicators + "/Moon.js", "// fullName = \"Moon Phase\";\n");
        write(m_indicators + "/Old.bin", "VZE");
        // The trailing slash is dropped: location() equals the folder without it.
        auto window = std::make_unique<IndicatorFactoryWidget>(m_indicators + "/");
        QCOMPARE(window->location(), m_indicators);
        QCOMPARE(window->objectName(), QStringLiteral("IndicatorFactory"));
        QVERIFY(!window->expertsMode());

        QTreeWidget *list = window->list();
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("Name"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("Full Name"));
        QVERIFY(!list->rootIsDecorated());
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(list->dragDropMode(), QAbstractItemView::DragDrop);
        QCOMPARE(list->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);

        // Every offered built-in and the two scripts, sorted by name.
        QStringList expected = IndicatorFactory::availableIndicators();
        // The window sorts all rows by name, while availableIndicators() puts the scripts after
        // the built-ins.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(column(list, 0), expected);
        // Thirty-nine offered built-ins plus Moon.js and Old.bin make 41 rows.
        QCOMPARE(list->topLevelItemCount(), 41);
        QCOMPARE(row(list, "DPO")->text(1), QStringLiteral("Detrended Price Oscillator"));
        // The display name comes from the comment in Moon.js's source.
        QCOMPARE(row(list, "Moon.js")->text(1), QStringLiteral("Moon Phase"));
        QCOMPARE(row(list, "Old.bin")->text(1), QString());

        QDockWidget *dock = window->dock();
        QCOMPARE(dock->windowTitle(), QStringLiteral("Indicator Editor"));
        QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        QCOMPARE(dock->allowedAreas(), Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
        QCOMPARE(window->dockWidgetArea(dock), Qt::BottomDockWidgetArea);
        QCOMPARE(dock->widget(), window->editor());
        QCOMPARE(fakeEditor(window.get())->m_location, m_indicators);

        // The button row, left to right, above the list.
        const QStringList buttons = {"IndicatorFactoryN", "IndicatorFactoryMI", "IndicatorFactoryD",
                                     "IndicatorFactoryE", "IndicatorFactoryA", "IndicatorFactoryAC",
                                     "IndicatorFactoryR"};
        const QStringList tips = {"New Indicator", "More Indicators", "Delete", "Edit", "Add",
                                  "Add to price view / chart", "Refresh"};
        // The central widget holds a vertical layout: item 0 is the row of buttons, item 1 the
        // list.
        auto *columnLayout = qobject_cast<QVBoxLayout *>(window->centralWidget()->layout());
        QVERIFY(columnLayout);
        auto *rowLayout = qobject_cast<QHBoxLayout *>(columnLayout->itemAt(0)->layout());
        QVERIFY(rowLayout);
        QCOMPARE(columnLayout->itemAt(1)->widget(), static_cast<QWidget *>(list));
        QCOMPARE(rowLayout->count(), buttons.size());
        for (int i = 0; i < buttons.size(); ++i) {
            QWidget *button = rowLayout->itemAt(i)->widget();
            QCOMPARE(button->objectName(), buttons.at(i));
            QCOMPARE(button->toolTip(), tips.at(i));
            // Each button is 32 by 32 and has no text, only an icon and a tool tip.
            QCOMPARE(button->size(), QSize(32, 32));
            QVERIFY(qobject_cast<QPushButton *>(button)->text().isEmpty());
        }

        QStringList entries;
        for (const QAction *action : window->contextMenu()->actions())
            entries << action->text();
        // The entries' order sets the indices used in later tests: 0 New, 1 More, 2 Edit, 3 Add
        // View, 4 Add to chart, 5 Delete, 6 Refresh.
        QCOMPARE(entries, QStringList({"&New Indicator", "&More Indicators", "&Edit", "&Add View",
                                       "A&dd to price view / chart", "&Delete", "&Refresh"}));
    }

    // Each icon is drawn at 16 by 16 in ARGB32, so the check compares pixels whatever format the
    // source image has.
    void rowIcons()
    {
        auto window = makeWindow();
        const auto picture = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32); };
        const auto resource = [&](const char *path) { return picture(QIcon(QString::fromLatin1(path))); };
        // The resources must load, or null images would compare equal and the row checks would
        // pass without showing anything.
        for (const char *path : {":/pix/indicator_js.png", ":/pix/indicator_locked.png", ":/pix/indicator.png"})
            QVERIFY2(!QImage(QString::fromLatin1(path)).isNull(), path);
        // The two icons must differ, or a row with the wrong icon could still match.
        QVERIFY(resource(":/pix/indicator_js.png") != resource(":/pix/indicator.png"));
        // The extension tests are case-sensitive: "UPPER.JS" looks built in.
        const QList<QPair<QString, const char *>> rows = {{"Moon.js", ":/pix/indicator_js.png"},
                                                          {"Old.bin", ":/pix/indicator_locked.png"},
                                                          {"DPO", ":/pix/indicator.png"},
                                                          {"UPPER.JS", ":/pix/indicator.png"}};
        for (const auto &expected : rows)
            QCOMPARE(picture(row(window->list(), expected.first)->icon(0)), resource(expected.second));
    }

    // Add needs any selection; Edit needs a single script with a lower-case .js extension; Delete
    // needs a single script with any extension; a built-in never enables Edit or Delete.
    void enablingRules_data()
    {
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<bool>("add");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("remove");
        QTest::newRow("nothing") << QStringList() << false << false << false;
        QTest::newRow("one .js script") << QStringList{"Moon.js"} << true << true << true;
        QTest::newRow("one .bin script") << QStringList{"Old.bin"} << true << false << true;
        QTest::newRow("one built-in") << QStringList{"RSI"} << true << false << false;
        QTest::newRow("script and built-in") << QStringList{"Moon.js", "RSI"} << true << false << false;
        QTest::newRow("two scripts") << QStringList{"Moon.js", "Old.bin"} << true << false << false;
        // The folder listing ignores the case of the extension, the window does not.
        QTest::newRow("extension in capitals") << QStringList{"UPPER.JS"} << true << false << false;
    }

    // Each rule is checked on its button and on its menu entry, by the entry indices set in
    // listAndLook.
    void enablingRules()
    {
        QFETCH(QStringList, selection);
        QFETCH(bool, add);
        QFETCH(bool, edit);
        QFETCH(bool, remove);
        auto window = makeWindow();
        select(window->list(), selection);
        const auto button = [&](const char *name) { return child<QPushButton>(window.get(), name)->isEnabled(); };
        const QList<QAction *> actions = window->contextMenu()->actions();
        const auto entry = [&](int index) { return actions.at(index)->isEnabled(); };

        QCOMPARE(button("IndicatorFactoryA"), add);
        QCOMPARE(button("IndicatorFactoryAC"), add);
        QCOMPARE(entry(3), add);
        QCOMPARE(entry(4), add);
        QCOMPARE(button("IndicatorFactoryE"), edit);
        QCOMPARE(entry(2), edit);
        QCOMPARE(button("IndicatorFactoryD"), remove);
        QCOMPARE(entry(5), remove);
        // New, More Indicators and Refresh stay enabled whatever is selected.
        for (const char *always : {"IndicatorFactoryN", "IndicatorFactoryMI", "IndicatorFactoryR"})
            QVERIFY(button(always));
        QVERIFY(entry(0) && entry(1) && entry(6));
    }

    // Adding from the list, from a menu entry or by double-click sends the selected names, and a
    // drag carries them in the format the chart views read.
    void addingAndDragging()
    {
        auto window = makeWindow();
        QTreeWidget *list = window->list();
        QSignalSpy panes(window.get(), &IndicatorFactoryWidget::addIndicators);
        QSignalSpy onChart(window.get(), &IndicatorFactoryWidget::addChartIndicators);
        select(list, {"RSI", "Moon.js"});
        // The expected names are taken in the list's sorted order: "Moon.js" then "RSI".
        const QStringList selected = column(list, 0).filter(QRegularExpression("^(RSI|Moon\\.js)$"));

        child<QPushButton>(window.get(), "IndicatorFactoryA")->click();
        child<QPushButton>(window.get(), "IndicatorFactoryAC")->click();
        window->contextMenu()->actions().at(3)->trigger();
        window->contextMenu()->actions().at(4)->trigger();
        emit list->itemDoubleClicked(row(list, "RSI"), 0);
        // Three pane requests (the Add button, entry 3, the double-click) and two chart requests
        // (the chart button, entry 4).
        QCOMPARE(panes.count(), 3);
        QCOMPARE(onChart.count(), 2);
        QStringList added = panes.first().first().toStringList();
        std::sort(added.begin(), added.end());
        QCOMPARE(added, selected);
        // The double-click on RSI still sends both selected rows, not just the clicked one.
        QCOMPARE(panes.last().first().toStringList().size(), 2);

        // The drag carries the rows in the item-list form the views read.
        QVERIFY(list->inherits("QVBexorView::IndicatorFactoryTreeWidget"));
        // The view's reader must recover exactly the two selected names from the mime data.
        std::unique_ptr<QMimeData> data(list->model()->mimeData(list->selectionModel()->selectedIndexes()));
        QVERIFY(data->hasFormat(QVBexorView::View::indicatorDragFormat()));
        QStringList dragged = QVBexorView::View::indicatorNames(data.get());
        std::sort(dragged.begin(), dragged.end());
        QCOMPARE(dragged, selected);
    }

    // typed is the answer to the name question, file the file that results, and base the text
    // before the first dot, which replaces XXX in the template. ".js" is added whenever the name
    // does not end in it, so "Sun.bin" becomes "Sun.bin.js"; only the base is checked, so
    // "a.b-c_d" is accepted.
    void newScripts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("base");
        QTest::newRow("preset name") << "NewIndicator.js" << "NewIndicator.js" << "NewIndicator";
        QTest::newRow("no extension") << "Sun" << "Sun.js" << "Sun";
        QTest::newRow(".bin gets .js") << "Sun.bin" << "Sun.bin.js" << "Sun";
        QTest::newRow("identifier characters") << "$my_Ind2.js" << "$my_Ind2.js" << "$my_Ind2";
        // The language and the factory compare names exactly.
        QTest::newRow("a built-in's name in other letters") << "Sma.js" << "Sma.js" << "Sma";
        QTest::newRow("a built-in's name lengthened") << "SMA2" << "SMA2.js" << "SMA2";
        QTest::newRow("a word of the language in capitals") << "CLASS" << "CLASS.js" << "CLASS";
        QTest::newRow("a word of the language capitalised") << "Function.js" << "Function.js" << "Function";
        QTest::newRow("marks after the first dot") << "a.b-c_d" << "a.b-c_d.js" << "a";
    }

    // One answer for the one question; the new file must be the template with every XXX replaced
    // by the base, must pass the script engine's syntax check, and must be listed and loaded into
    // the editor.
    void newScripts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, file);
        QFETCH(QString, base);
        auto window = makeWindow();
        TestSupport::DialogAnswers answers({typed});
        window->slotNew();
        QCOMPARE(answers.asked(), QStringList({"Indicator Name:"}));

        const QString path = m_indicators + "/" + file;
        const QByteArray text = TestSupport::readFile(path);
        QCOMPARE(QString::fromLatin1(text), IndicatorFactoryWidget::jsTemplate().replace("XXX", base));
        QVERIFY(!text.contains("XXX"));
        // Thirty-five newlines, matching the template's 36 split pieces with an empty last one.
        QCOMPARE(text.count('\n'), 35);
        QVERIFY(text.startsWith("// " + base.toLatin1() + " - \n"));
        const QScriptSyntaxCheckResult syntax = QScriptEngine::checkSyntax(QString::fromLatin1(text));
        QVERIFY2(syntax.state() == QScriptSyntaxCheckResult::Valid, qPrintable(syntax.errorMessage()));

        QVERIFY(row(window->list(), file));
        QCOMPARE(fakeEditor(window.get())->loaded, QStringList({path}));
    }

    // Splitting on newlines gives 36 pieces whose last is empty because the text ends in a
    // newline; the chosen lines fix the places where XXX stands.
    void templateText()
    {
        const QStringList lines = IndicatorFactoryWidget::jsTemplate().split('\n');
        QCOMPARE(lines.size(), 36);
        QCOMPARE(lines.last(), QString());
        QCOMPARE(lines.at(0), QStringLiteral("// XXX - "));
        QCOMPARE(lines.at(4), QStringLiteral("    with (XXX) {"));
        QCOMPARE(lines.at(15), QStringLiteral("        createParameter(\"Period\", 75);"));
        QCOMPARE(lines.at(22), QStringLiteral("    XXX.label = \"XXX (\" + XXX.parameter(\"Period\") + \")\";"));
        QCOMPARE(lines.at(27), QStringLiteral("    var XXXBuf = new Array(num);"));
        QCOMPARE(lines.at(33), QStringLiteral("    XXX.setBufferData(\"XXX\", XXXBuf);"));
        QCOMPARE(lines.at(34), QStringLiteral("}"));
        QVERIFY(!IndicatorFactoryWidget::jsTemplate().contains('\t'));
    }

    // Every name the window accepts gives a script that compiles and runs:
    // here over stand-ins of the objects the script engine offers, with a
    // global object of the script's name as the engine gives it.
    void acceptedNamesRun_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"NewIndicator", "$x", "_y", "Moon2", "iBuf", "numbers", "Share", "Math", "class",
                                 "enum", "let", "yield", "static", "int", "await", "of", "get", "set", "async",
                                 "eval", "arguments", "undefined", "NaN", "Infinity", "Object", "String",
                                 "Number", "label", "parameter", "createBuffer", "setBufferData", "XXX", "XXXBuf",
                                 "prototype", "constructor", "toString", "valueOf", "hasOwnProperty", "this",
                                 "null", "true", "function", "debugger", "implements", "package", "Array",
                                 "Shared", "DrawStyle", "init", "start", "num", "i"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    // Names that scriptNameProblem refuses leave the row at once and pass; each accepted name must
    // run the template end to end.
    void acceptedNamesRun()
    {
        QFETCH(QString, name);
        if (!IndicatorFactoryWidget::scriptNameProblem(name + ".js").isEmpty())
            return; // refused: the user never gets such a script
        QScriptEngine engine;
        const QString stand_ins = QStringLiteral(
            "var %1 = { createBuffer: function(n) { this.buffer = n; }, setBufferColor: function() {},"
            "  setBufferDrawStyle: function(n, s) { this.style = s; }, setAutoChangeMaxMin: function() {},"
            "  createParameter: function(n, v) { this.period = v; }, parameter: function(n) { return this.period; },"
            "  setBufferData: function(n, d) { this.data = d.join(','); } };"
            "var Shared = { numberOfQuotes: function() { return 3; }, close: function(i) { return i + 1.5; } };"
            "var DrawStyle = { LINE: 0, HISTOGRAM: 1 };").arg(name);
        engine.evaluate(stand_ins);
        QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
        engine.evaluate(IndicatorFactoryWidget::jsTemplate().replace("XXX", name));
        QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
        engine.evaluate("init(); start();");
        QVERIFY2(!engine.hasUncaughtException(), qPrintable(engine.uncaughtException().toString()));
        // The script's object is the global property of its name; its buffer is named after it,
        // and its label carries the Period value of 75.
        const QScriptValue layer = engine.globalObject().property(name);
        QCOMPARE(layer.property("buffer").toString(), name);
        QCOMPARE(layer.property("label").toString(), name + " (75)");
        QCOMPARE(layer.property("data").toString(), QStringLiteral("1.5,2.5,3.5"));
    }

    // Each row gives the typed answer and a piece of the message that refuses it, grouped by the
    // rule that applies.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // a part of the message shown
        QTest::newRow("empty") << "" << "Can not create an indicator without name";
        QTest::newRow("hyphen") << "my-ind" << "\"my-ind\" cannot name a script";
        QTest::newRow("hyphen with extension") << "my-ind.js" << "\"my-ind\" cannot name a script";
        QTest::newRow("digit first") << "1st.js" << "\"1st\" cannot name a script";
        QTest::newRow("blank") << "my ind" << "\"my ind\" cannot name a script";
        QTest::newRow("keyword") << "var.js" << "\"var\" cannot name a script";
        // Words of the language get a message that ends the first sentence with ". ", unlike the
        // messages with a colon below.
        for (const char *word : {"class", "function", "if", "new", "enum", "this", "arguments"})
            QTest::newRow(word) << QString::fromLatin1(word) << QStringLiteral("\"%1\" cannot name a script. ").arg(word);
        // The indicator a script fetches by its name (getIndicator) takes
        // the script's variable from it.
        const QString builtin = QStringLiteral("cannot name a script: a built-in indicator has the name");
        QTest::newRow("a built-in indicator") << "SMA" << "\"SMA\" " + builtin;
        QTest::newRow("a built-in indicator with extension") << "RSI.js" << "\"RSI\" " + builtin;
        QTest::newRow("a built-in before a dot") << "Volume.v2" << "\"Volume\" " + builtin;
        QTest::newRow("a built-in made by name only") << "Alligator" << "\"Alligator\" " + builtin;
        QTest::newRow("the last built-in") << "OVPriceChangeBulls.js" << "\"OVPriceChangeBulls\" " + builtin;
        QTest::newRow("template's own name")
            << "Shared" << "\"Shared\" cannot name a script: the name is taken by the scripting environment";
        QTest::newRow("template's function")
            << "init.js" << "\"init\" cannot name a script: the new script's template uses the name";
        // The program calls these in every script that defines them, as the
        // sample scripts do; a function of the script's name replaces its
        // variable.
        QTest::newRow("the drawing hook")
            << "draw" << "\"draw\" cannot name a script: the new script's template uses the name";
        QTest::newRow("the closing hook")
            << "deinit.js" << "\"deinit\" cannot name a script: the new script's template uses the name";
        QTest::newRow("the drawing hook before a dot")
            << "draw.v2" << "\"draw\" cannot name a script: the new script's template uses the name";
        // The engine's syntax check reads Latin letters alone in a name.
        const QString latin = QStringLiteral("cannot name a script. The name before the first dot is the script's "
                                             "variable: it starts with a Latin letter (A to Z)");
        QTest::newRow("an accent") << QString::fromUtf8("café") << QString::fromUtf8("\"café\" ") + latin;
        QTest::newRow("an umlaut first") << QString::fromUtf8("ärger.js") << QString::fromUtf8("\"ärger\" ") + latin;
        QTest::newRow("a Greek letter") << QString::fromUtf8("Δ") << QString::fromUtf8("\"Δ\" ") + latin;
        QTest::newRow("Cyrillic") << QString::fromUtf8("сила_тренда")
                                  << QString::fromUtf8("\"сила_тренда\" ") + latin;
        QTest::newRow("a Latin name with one Cyrillic letter")
            << QString::fromUtf8("Trеnd") << QString::fromUtf8("\"Trеnd\" ") + latin;
        // Only an extension leaves an empty name before the dot.
        QTest::newRow("only an extension") << ".js" << "\"\" cannot name a script";
        // Paths, separators, double dots and control characters are all refused with "cannot
        // contain", before any file is written.
        QTest::newRow("parent folder") << "../Evil.js" << "cannot contain";
        QTest::newRow("sub-folder") << "sub/Evil.js" << "cannot contain";
        QTest::newRow("backslash") << "sub\\Evil.js" << "cannot contain";
        QTest::newRow("dots inside") << "Evil..js" << "cannot contain";
        QTest::newRow("control character") << "Ev\nil.js" << "cannot contain";
    }

    // The sub folder exists so that "sub/Evil.js" would have somewhere to land; the test then
    // checks that nothing appeared in the folder, in sub or in the home above it, and that nothing
    // was loaded.
    void refusedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QVERIFY(QDir().mkpath(m_indicators + "/sub"));
        auto window = makeWindow();
        const QStringList before = folderEntries(m_indicators);
        const QStringList parent = folderEntries(m_home->path());
        // An empty answer is passed as a non-null empty string, so it reads as an empty name and
        // not as the cancel that a null QVariant gives.
        TestSupport::DialogAnswers answers({QVariant(typed.isEmpty() ? QStringLiteral("") : typed), MessageBox::Ok});
        window->slotNew();
        // Two questions: the name, then the refusal, which the queued Ok answers; pending() of 0
        // shows that both answers were used.
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY2(answers.asked().at(1).contains(message), qPrintable(answers.asked().at(1)));
        QCOMPARE(answers.pending(), 0);
        QCOMPARE(folderEntries(m_indicators), before);
        QCOMPARE(folderEntries(m_indicators + "/sub"), QStringList());
        QCOMPARE(folderEntries(m_home->path()), parent);
        QVERIFY(fakeEditor(window.get())->loaded.isEmpty());
    }

    // A file put into the folder by hand under a name no script can hold is
    // listed, marked with the reason: a word of the language, or a
    // built-in indicator's name, which the indicator takes over once the
    // script fetches it. Names that differ in their letters' case are other
    // names, to the language and to the factory alike.
    void listedNamesThatCannotBeScripts_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("reason"); // a part of the mark's tool tip; empty for no mark
        const QString word = QStringLiteral("is a word of the script language");
        const QString builtin = QStringLiteral("is a built-in indicator's");
        for (const char *reserved : {"class", "function", "var", "if", "new", "enum", "this", "null", "arguments"})
            QTest::newRow(reserved) << QString::fromLatin1(reserved) + ".js" << "\"" + QString::fromLatin1(reserved) + "\" " + word;
        QTest::newRow("a word of the language before a dot") << "class.v2.js" << "\"class\" " + word;
        QTest::newRow("a compiled script") << "enum.bin" << "\"enum\" " + word;
        for (const char *name : {"SMA", "RSI", "BollingerBands", "Alligator", "OVZelnarPR"})
            QTest::newRow(name) << QString::fromLatin1(name) + ".js" << "\"" + QString::fromLatin1(name) + "\" " + builtin;
        QTest::newRow("a built-in before a dot") << "MACD.v2.js" << "\"MACD\" " + builtin;
        QTest::newRow("a compiled built-in") << "EMA.bin" << "\"EMA\" " + builtin;
        QTest::newRow("a foreign letter") << QString::fromUtf8("Тренд.js") << "Latin letters";
        for (const char *name : {"CLASS.js", "Class.js", "classic.js", "Sma.js", "sma.js", "SMA2.js", "a.b-c_d.js",
                                 "_SMA.js", "Volume_2.js"})
            QTest::newRow(name) << QString::fromLatin1(name) << QString();
    }

    // The file holds plain init and start functions, so only its name can earn a mark; a marked
    // row shows the style's warning icon at 16 by 16 and the same tool tip in both columns.
    void listedNamesThatCannotBeScripts()
    {
        QFETCH(QString, file);
        QFETCH(QString, reason);
        write(m_indicators + "/" + file, "function init() {}\nfunction start() {}\n");
        auto window = makeWindow();
        QTreeWidgetItem *item = row(window->list(), file);
        QVERIFY(item);
        QCOMPARE(item->toolTip(1), item->toolTip(0));
        const QImage warning = window->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16).toImage();
        const bool marked = item->icon(0).pixmap(16, 16).toImage() == warning;
        if (reason.isEmpty()) {
            QVERIFY2(item->toolTip(0).isEmpty(), qPrintable(item->toolTip(0)));
            QVERIFY(!marked);
            return;
        }
        QVERIFY2(item->toolTip(0).contains(reason), qPrintable(item->toolTip(0)));
        QVERIFY(item->toolTip(0).contains("Rename the file"));
        QVERIFY(marked);
    }

    // "Moon" becomes Moon.js, which already exists; after the notice the file is loaded into the
    // editor unchanged.
    void existingFileIsOpenedNotOverwritten()
    {
        auto window = makeWindow();
        const QByteArray before = TestSupport::readFile(m_indicators + "/Moon.js");
        TestSupport::DialogAnswers answers({QStringLiteral("Moon"), MessageBox::Ok});
        window->slotNew();
        QCOMPARE(answers.asked(),
                 QStringList({"Indicator Name:", "This file already exists.Press Ok to open the file"}));
        QCOMPARE(TestSupport::readFile(m_indicators + "/Moon.js"), before);
        QCOMPARE(fakeEditor(window.get())->loaded, QStringList({m_indicators + "/Moon.js"}));
    }

    // A null answer cancels after the name question. With the folder gone, writing fails and the
    // message includes the system's reason; no file is made and nothing is loaded.
    void newCancelledOrUnwritable()
    {
        auto window = makeWindow();
        {
            TestSupport::DialogAnswers answers({QVariant()});
            window->slotNew();
            QCOMPARE(answers.asked(), QStringList({"Indicator Name:"}));
        }
        QVERIFY(QDir(m_indicators).removeRecursively());
        {
            TestSupport::DialogAnswers answers({QStringLiteral("Lost"), MessageBox::Ok});
            window->slotNew();
            QCOMPARE(answers.asked(), QStringList({"Indicator Name:", "Can not create the file: No such file or directory"}));
        }
        QVERIFY(!QFile::exists(m_indicators + "/Lost.js"));
        QVERIFY(fakeEditor(window.get())->loaded.isEmpty());
    }

    // No and an Escape close keep the file; only Yes deletes it and drops its row.
    void deleting()
    {
        auto window = makeWindow();
        QTreeWidget *list = window->list();
        QPushButton *remove = child<QPushButton>(window.get(), "IndicatorFactoryD");

        select(list, {"Moon.js"});
        {
            TestSupport::DialogAnswers answers({MessageBox::No});
            remove->click();
            QCOMPARE(answers.asked(), QStringList({"Are you sure that you want to delete \"Moon.js\""}));
        }
        QVERIFY(QFile::exists(m_indicators + "/Moon.js"));
        {
            TestSupport::DialogAnswers answers({QVariant(0)}); // closed with Escape
            remove->click();
        }
        QVERIFY(QFile::exists(m_indicators + "/Moon.js"));
        {
            TestSupport::DialogAnswers answers({MessageBox::Yes});
            remove->click();
            QCOMPARE(answers.pending(), 0);
        }
        QVERIFY(!QFile::exists(m_indicators + "/Moon.js"));
        QVERIFY(!row(list, "Moon.js"));

        // A file gone behind the window's back cannot be removed; the list
        // shows the folder as it is.
        select(list, {"Old.bin"});
        // The row stays selected while its file is removed outside the window.
        QVERIFY(QFile::remove(m_indicators + "/Old.bin"));
        {
            TestSupport::DialogAnswers answers({MessageBox::Yes, MessageBox::Ok});
            // Entry 5 is Delete; the Ok answers the failure notice that follows the Yes.
            window->contextMenu()->actions().at(5)->trigger();
            QCOMPARE(answers.asked().last(), QStringLiteral("Can not remove the indicator"));
        }
        // The list is read again after the failed delete, so the missing file's row is gone.
        QVERIFY(!row(list, "Old.bin"));

        // A built-in has no file: nothing is asked, nothing removed.
        select(list, {"RSI"});
        // The Yes is queued, but asked() stays empty, so no confirmation is shown for a built-in.
        TestSupport::DialogAnswers answers({MessageBox::Yes});
        window->slotDelete();
        QVERIFY(answers.asked().isEmpty());
    }

    // The window joins the editor by signal and slot names, so each emitted signal must reach the
    // window's own signal, title or dock.
    void editorJoinedByName()
    {
        auto window = makeWindow();
        FakeEditor *editor = fakeEditor(window.get());
        QVERIFY(editor);

        // A compiled script shows up without a refresh.
        write(m_indicators + "/Fresh.bin", "VZE");
        // The new file is not listed until the editor reports a compile.
        QVERIFY(!row(window->list(), "Fresh.bin"));
        emit editor->compileDone();
        QVERIFY(row(window->list(), "Fresh.bin"));

        QSignalSpy panes(window.get(), &IndicatorFactoryWidget::addIndicators);
        QSignalSpy onChart(window.get(), &IndicatorFactoryWidget::addChartIndicators);
        QSignalSpy debugPane(window.get(), &IndicatorFactoryWidget::debugIndicator);
        QSignalSpy debugChart(window.get(), &IndicatorFactoryWidget::debugChartIndicator);
        // The editor's add and debug signals come out of the window's signals of the same names
        // with the same arguments; debug carries the script text and the name.
        emit editor->addIndicators({"Moon.js"});
        emit editor->addChartIndicators({"Old.bin"});
        emit editor->debugIndicator("text one", "Moon.js");
        emit editor->debugChartIndicator("text two", "Sun.js");
        QCOMPARE(panes.count(), 1);
        QCOMPARE(panes.first().first().toStringList(), QStringList({"Moon.js"}));
        QCOMPARE(onChart.first().first().toStringList(), QStringList({"Old.bin"}));
        QCOMPARE(debugPane.count(), 1);
        QCOMPARE(debugPane.first(), QList<QVariant>({"text one", "Moon.js"}));
        QCOMPARE(debugChart.first(), QList<QVariant>({"text two", "Sun.js"}));

        // The editor's title, with its modified mark, becomes the dock's title.
        emit editor->titleChanged("Moon.js *");
        QCOMPARE(window->dock()->windowTitle(), QStringLiteral("Moon.js *"));

        // Edit, from the button and from the menu, loads the folder's file.
        select(window->list(), {"Moon.js"});
        // Edit from the button and from menu entry 2 each load the folder's full path once, giving
        // two entries.
        child<QPushButton>(window.get(), "IndicatorFactoryE")->click();
        window->contextMenu()->actions().at(2)->trigger();
        QCOMPARE(editor->loaded, QStringList({m_indicators + "/Moon.js", m_indicators + "/Moon.js"}));
        // Other menu entries are not taken for Edit.
        window->slotContextMenuActivated(window->contextMenu()->actions().at(6));
        QCOMPARE(editor->loaded.size(), 2);

        // Floating shows the slider and the stored opacity; the slider sets it.
        // (The toolkit keeps a window's opacity in 255 steps.)
        VTools::SettingsStore::setValue("ScriptEditorTransparency", 35);
        window->show();
        window->dock()->setFloating(true);
        // Floating shows the slider and docking hides it, one call each.
        QCOMPARE(editor->sliderShown, QList<bool>({true}));
        QVERIFY(qAbs(window->dock()->windowOpacity() - 0.95) < 0.005);
        emit editor->opacity(100);
        QVERIFY(qAbs(window->dock()->windowOpacity() - 0.3) < 0.005);
        window->dock()->setFloating(false);
        QCOMPARE(editor->sliderShown, QList<bool>({true, false}));
        // The editor's hideDoc hides the whole dock.
        emit editor->hideDoc();
        QVERIFY(window->dock()->isHidden());
        VTools::SettingsStore::setValue("ScriptEditorTransparency", 0);
    }

    // Without a maker, the window puts its own disabled editor in the dock; editing and floating
    // must then pass without warnings or critical messages.
    void placeHolderEditor()
    {
        QVBexorView::setScriptEditorMaker({});
        TestSupport::MessageLog log;
        auto window = makeWindow();
        QVERIFY(window->editor());
        QVERIFY(!window->editor()->isEnabled());
        QCOMPARE(window->dock()->widget(), window->editor());
        select(window->list(), {"Moon.js"});
        window->slotEdit();
        window->dock()->setFloating(true);
        // The offscreen platform's own notes aside, nothing was said.
        const QStringList warnings = log.texts(QtWarningMsg).filter(QRegularExpression("^(?!This plugin does not support)"));
        QCOMPARE(warnings, QStringList());
        QCOMPARE(log.texts(QtCriticalMsg), QStringList());
    }

    // The catcher receives each http link the window opens through the desktop services; the
    // button and entry 1 must each open the same link.
    void moreIndicatorsAndMenu()
    {
        auto window = makeWindow();
        TestSupport::UrlCatcher catcher;
        QDesktopServices::setUrlHandler("http", &catcher, "open");
        child<QPushButton>(window.get(), "IndicatorFactoryMI")->click();
        window->contextMenu()->actions().at(1)->trigger();
        // The handler is removed before the checks, so it does not outlive this test even when a
        // check fails.
        QDesktopServices::unsetUrlHandler("http");
        QCOMPARE(catcher.urls.size(), 2);
        QCOMPARE(catcher.urls.first(), QUrl("http://127.0.0.1:1/indicator/"));

        window->show();
        // A mouse context-menu event at a point inside the shown window must pop up the window's
        // menu, which is hidden again afterwards.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(window.get(), &event);
        QVERIFY(window->contextMenu()->isVisible());
        window->contextMenu()->hide();
    }

    // A file written after the window is built appears only after Refresh, with its display name
    // read from single quotes; a removed file disappears after the Refresh entry, index 6.
    void refreshFollowsTheFolder()
    {
        auto window = makeWindow();
        write(m_indicators + "/Later.js", "fullName = 'Later On'");
        QVERIFY(!row(window->list(), "Later.js"));
        child<QPushButton>(window.get(), "IndicatorFactoryR")->click();
        QCOMPARE(row(window->list(), "Later.js")->text(1), QStringLiteral("Later On"));
        QFile::remove(m_indicators + "/Later.js");
        window->contextMenu()->actions().at(6)->trigger();
        QVERIFY(!row(window->list(), "Later.js"));
    }

    void expertWindow()
    {
        // The experts window lists only the expert folder and gives its editor that folder.
        ExpertsWidget experts(m_experts);
        QVERIFY(experts.expertsMode());
        QCOMPARE(column(experts.list(), 0), QStringList({"Trader.js"}));
        QCOMPARE(column(experts.list(), 1), QStringList({"Trader"}));
        QCOMPARE(fakeEditor(&experts)->m_location, m_experts);

        // One answer names the new expert; its file goes into the expert folder only, and the
        // list, sorted by name, shows it at once.
        TestSupport::DialogAnswers answers({QStringLiteral("Robot")});
        experts.slotNew();
        QVERIFY(QFile::exists(m_experts + "/Robot.js"));
        QVERIFY(!QFile::exists(m_indicators + "/Robot.js"));
        QCOMPARE(column(experts.list(), 0), QStringList({"Robot.js", "Trader.js"}));
    }
};

// Expands to the main function of a test that needs the widget application.
ORVANTA_GUI_TEST_MAIN(TestIndicatorLibrary)
#include "tst_indicatorlibrary.moc"
