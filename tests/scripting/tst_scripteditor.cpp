// The script editor window: disabled until a file is loaded, Run and Debug
// that save first and stop when the save fails, Release and its compressed
// file, title, status line, zoom, opacity, undo and redo; and the output
// channel that writes plain text into the pane of every editor.

#include "widgets/App.h"

#include "scripting/DocWindow.h"
#include "scripting/LineTextWidget.h"
#include "scripting/ScriptEditor.h"
#include "scripting/ScriptEditorSettings.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "VTools/SettingsStore.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QTextBlock>

#include <memory>

using namespace QVBexorView;

namespace {

// Finds an editor button by object name; null when no such button exists.
QPushButton *button(ScriptEditor &editor, const char *name)
{
    return editor.findChild<QPushButton *>(QLatin1String(name));
}

// Looks up an entry of the Edit button's menu by its exact text, returning null when none matches;
// callers trigger the result directly.
QAction *menuEntry(ScriptEditor &editor, const QString &text)
{
    for (QAction *action : button(editor, "ScriptEditorEdit")->menu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A script folder with one script file in it.
struct Folder
{
    // The folder is deleted with this object, so each test gets a fresh, empty place.
    QTemporaryDir dir;
    // Writes the text to a file of that name in the folder and returns its full path.
    QString script(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        TestSupport::writeFile(path, text);
        return path;
    }
};

} // namespace

// Each test builds its own editors and folders; the shared output list and the zoom and
// transparency settings are the only state carried between them.
class TestScriptEditor : public QObject
{
    Q_OBJECT

private slots:
    // With no editor, the output list is empty, so output and errors here must be dropped without
    // a crash.
    void initTestCase()
    {
        // Before any editor exists the channel has nowhere to write.
        QVERIFY(ScriptEditor::m_lstOuputAreas.isEmpty());
        ScriptEditor::output(QStringLiteral("nobody"));
        ScriptEditor::setError(QStringLiteral("nobody"));
    }

    // Removing the stored zoom and transparency means each test starts from the defaults unless it
    // sets them itself.
    void init()
    {
        VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey("ScriptEditorZoom"));
        VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey("ScriptEditorTransparency"));
    }

    void disabledUntilAFileLoaded()
    {
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        QVERIFY(!editor.isEnabled());
        // Every one of these buttons must exist and be disabled.
        for (const char *name : {"ScriptEditorEdit", "ScriptEditorS", "ScriptEditorR", "ScriptEditorUndo",
                                 "ScriptEditorRedo", "ScriptEditorRC", "ScriptEditorRV", "ScriptEditorDC",
                                 "ScriptEditorDV"}) {
            QVERIFY2(button(editor, name), name);
            QVERIFY2(!button(editor, name)->isEnabled(), name);
        }
        QVERIFY(!editor.docWindow()->isEnabled());
        QVERIFY(!editor.outputArea()->isEnabled());

        // A file that cannot be read does not become the editor's file.
        editor.slotLoad(folder.dir.filePath("Missing.js"));
        // The failed load leaves the editor disabled and without a file, but names the missing
        // file in the output pane.
        QVERIFY(!editor.isEnabled());
        QVERIFY(editor.fileName().isEmpty());
        QVERIFY(editor.outputArea()->toPlainText().contains("Missing.js"));

        const QString path = folder.script("MyIndicator.js", "var a;");
        QSignalSpy titles(&editor, &ScriptEditor::titleChanged);
        editor.slotLoad(path);
        QVERIFY(editor.isEnabled());
        QVERIFY(button(editor, "ScriptEditorRC")->isEnabled());
        QCOMPARE(editor.fileName(), path);
        QCOMPARE(editor.docWindow()->toPlainText(), QStringLiteral("var a;"));
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("MyIndicator.js"));
        // A key press changes the text, which adds the " [modified]" mark to the title.
        QTest::keyClick(editor.docWindow(), Qt::Key_X);
        QCOMPARE(titles.last().at(0).toString(), QStringLiteral("MyIndicator.js [modified]"));
    }

    // New colours re-highlight every open script; that changes no text, so
    // an unchanged script keeps its plain title and a changed one its mark.
    void applyingColoursLeavesTheModifiedMarkAlone_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("title");
        QTest::newRow("unchanged") << false << "MyIndicator.js";
        QTest::newRow("edited") << true << "MyIndicator.js [modified]";
        QTest::newRow("edited and saved") << true << "MyIndicator.js";
    }
    // Applying the settings page and re-highlighting must only restore the title already shown:
    // plain, marked, or plain again after a save.
    void applyingColoursLeavesTheModifiedMarkAlone()
    {
        QFETCH(bool, edited);
        QFETCH(QString, title);
        Folder folder;
        const QString path = folder.script("MyIndicator.js", "function start() { var a = 1; }\n");
        ScriptEditor editor(folder.dir.path());
        QSignalSpy titles(&editor, &ScriptEditor::titleChanged);
        editor.slotLoad(path);
        if (edited)
            QTest::keyClick(editor.docWindow(), Qt::Key_X);
        // Only the third row saves, by the Save button, after its edit.
        if (QTest::currentDataTag() == QByteArray("edited and saved"))
            QTest::mouseClick(button(editor, "ScriptEditorS"), Qt::LeftButton);
        // A settings page's apply, then the editor's re-highlight, which is what new colours
        // trigger.
        ScriptEditorSettings page;
        page.slotApply();
        editor.slotApplyHighlighter();
        QCOMPARE(titles.last().at(0).toString(), title);
    }

    // Loading A then a missing B must leave A loaded, so running still announces A.js.
    void aFailedLoadKeepsTheFileThatRuns()
    {
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        const QString path = folder.script("A.js", "a");
        editor.slotLoad(path);
        editor.slotLoad(folder.dir.filePath("B.js"));
        QCOMPARE(editor.fileName(), path);
        QCOMPARE(editor.docWindow()->toPlainText(), QStringLiteral("a"));
        QSignalSpy added(&editor, &ScriptEditor::addIndicators);
        editor.slotRunInSeparateView();
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().at(0).toStringList(), QStringList({"A.js"}));
    }

    // A file holding a released script is not loaded as text, and the load does not rewrite it.
    void aReleasedScriptIsNotOpenedAsText()
    {
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        const QString path = folder.script("Moon.bin", ScriptEditor::compressedScript("var a;"));
        editor.slotLoad(path);
        QVERIFY(!editor.isEnabled());
        QVERIFY(editor.docWindow()->toPlainText().isEmpty());
        QCOMPARE(TestSupport::readFile(path), ScriptEditor::compressedScript("var a;"));
    }

    // Each row names a slot to call, the signal it must emit, the script's file name, and the
    // signal's expected arguments.
    void runAndDebugSaveFirst_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("signal");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QVariantList>("arguments");
        const QString text = QStringLiteral("var changed = 1;\nvar a;");
        QTest::newRow("run in separate view")
            << "slotRunInSeparateView" << "addIndicators" << "MyIndicator.js"
            << QVariantList{QStringList{"MyIndicator.js"}};
        QTest::newRow("run in price view") << "slotRunInChartView" << "addChartIndicators" << "MyIndicator.js"
                                           << QVariantList{QStringList{"MyIndicator.js"}};
        QTest::newRow("debug in price view") << "slotDebugInChartView" << "debugChartIndicator"
                                             << "MyIndicator.js" << QVariantList{text, "MyIndicator"};
        QTest::newRow("debug in separate view")
            << "slotDebugInSeparateView" << "debugIndicator" << "MyIndicator.js" << QVariantList{text, "MyIndicator"};
        // Debug names drop every ".js": "x.js.js" becomes "x".
        QTest::newRow("every .js goes") << "slotDebugInChartView" << "debugChartIndicator"
                                        << "x.js.js" << QVariantList{text, "x"};
        // An inner ".js" goes as well: "a.js.b.js" becomes "a.b"; run signals keep the file name
        // whole.
        QTest::newRow("inner .js goes") << "slotDebugInSeparateView" << "debugIndicator"
                                        << "a.js.b.js" << QVariantList{text, "a.b"};
    }

    // An unsaved edit is made, then each slot must emit its signal once, with the edited text
    // already on disk at that moment.
    void runAndDebugSaveFirst()
    {
        QFETCH(QString, slot);
        QFETCH(QString, signal);
        QFETCH(QString, fileName);
        QFETCH(QVariantList, arguments);
        Folder folder;
        const QString path = folder.script(fileName, "var a;");
        ScriptEditor editor(folder.dir.path());
        editor.slotLoad(path);
        // The edit goes in through a cursor, so the document changes without saving.
        QTextCursor cursor(editor.docWindow()->document());
        cursor.insertText(QStringLiteral("var changed = 1;\n"));

        // What the file holds at the moment the script is announced.
        QList<QByteArray> onDisk;
        QList<QVariantList> emitted;
        // Reads the file at the moment each signal arrives, so a save made only after the emit
        // would show the old text.
        auto record = [&](const QVariantList &values) {
            onDisk << TestSupport::readFile(path);
            emitted << values;
        };
        connect(&editor, &ScriptEditor::addIndicators, this, [&](const QStringList &n) { record({n}); });
        connect(&editor, &ScriptEditor::addChartIndicators, this, [&](const QStringList &n) { record({n}); });
        connect(&editor, &ScriptEditor::debugIndicator, this,
                [&](const QString &c, const QString &n) { record({c, n}); });
        connect(&editor, &ScriptEditor::debugChartIndicator, this,
                [&](const QString &c, const QString &n) { record({c, n}); });
        // The spy is built from a signature string: the "2" prefix is what Qt's SIGNAL macro adds,
        // and debug signals carry two strings while run signals carry a list.
        QSignalSpy spy(&editor, ("2" + signal + (signal.startsWith("debug") ? "(QString,QString)" : "(QStringList)"))
                                    .toLatin1()
                                    .constData());
        QVERIFY(spy.isValid());

        // The slot is called by name through the meta-object system, so one data-driven test
        // covers all four.
        QVERIFY(QMetaObject::invokeMethod(&editor, slot.toLatin1().constData()));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(emitted.size(), 1);
        QCOMPARE(emitted.first(), arguments);
        // The file on disk holds the inserted line followed by the original text.
        QCOMPARE(onDisk.first(), QByteArray("var changed = 1;\nvar a;"));
    }

    void aFailedSaveStopsRunAndDebug_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("notice");
        QTest::newRow("run") << "slotRunInChartView" << "Not run";
        QTest::newRow("debug") << "slotDebugInSeparateView" << "Not debugged";
    }

    // When saving fails, neither a run nor a debug slot may emit anything, and the pane must say
    // so and name the file.
    void aFailedSaveStopsRunAndDebug()
    {
        QFETCH(QString, slot);
        QFETCH(QString, notice);
        Folder folder;
        const QString path = folder.script("MyIndicator.js", "var a;");
        ScriptEditor editor(folder.dir.path());
        editor.slotLoad(path);
        // The file's place is taken by a folder: the save cannot succeed.
        QVERIFY(QFile::remove(path));
        // A directory at the file's path makes the save fail.
        QVERIFY(QDir().mkdir(path));
        QSignalSpy added(&editor, &ScriptEditor::addIndicators);
        QSignalSpy addedToChart(&editor, &ScriptEditor::addChartIndicators);
        QSignalSpy debugged(&editor, &ScriptEditor::debugIndicator);
        QSignalSpy debuggedInChart(&editor, &ScriptEditor::debugChartIndicator);

        QVERIFY(QMetaObject::invokeMethod(&editor, slot.toLatin1().constData()));
        QCOMPARE(added.count() + addedToChart.count() + debugged.count() + debuggedInChart.count(), 0);
        const QString said = editor.outputArea()->toPlainText();
        QVERIFY2(said.contains(notice) && said.contains(path), qPrintable(said));
    }

    // With no file loaded, debugging first asks for a file name; here the chooser gets an empty
    // answer.
    void aCancelledChooserStopsDebug()
    {
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        TestSupport::DialogAnswers answers({QString()});
        QSignalSpy debugged(&editor, &ScriptEditor::debugChartIndicator);
        editor.slotDebugInChartView();
        // Exactly one dialog was asked, the save chooser.
        QCOMPARE(answers.asked(), QStringList({"Save Script file"}));
        QCOMPARE(debugged.count(), 0);
        QVERIFY(editor.outputArea()->toPlainText().contains("Not debugged"));
    }

    // Rows for removeSpaces: only spaces right after a line break go; a tab stops the removal; the
    // first line and blanks inside a line are kept.
    void removeSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        QTest::newRow("indentation goes") << "a\n    b\n\t  c\n  d" << "a\nb\n\t  c\nd";
        QTest::newRow("first line keeps its blanks") << "  a\n b" << "  a\nb";
        QTest::newRow("blanks inside a line stay") << "a  b\n c  d " << "a  b\nc  d ";
        QTest::newRow("blank lines") << "a\n   \n\n  b" << "a\n\n\nb";
        // Lines inside a string literal continued by a backslash lose their leading spaces too.
        QTest::newRow("string literal lines too") << "\"a\\\n   b\"" << "\"a\\\nb\"";
        QTest::newRow("empty") << "" << "";
    }

    void removeSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, result);
        QCOMPARE(ScriptEditor::removeSpaces(text), result);
    }

    // The released file takes the script's name with every ".js" removed and ".bin" appended.
    void releaseWritesTheCompressedScript_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("released");
        QTest::newRow("plain") << "Moon.js" << "Moon.bin";
        QTest::newRow("every .js goes") << "x.js.js" << "x.bin";
        QTest::newRow("inner .js") << "a.js.b.js" << "a.b.bin";
    }

    // Release writes into the editor's folder even when the script was loaded from elsewhere, and
    // uses the edited text with its indentation removed.
    void releaseWritesTheCompressedScript()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, released);
        Folder folder;
        // The script lies outside the editor's folder, so the released file cannot land next to it
        // by chance.
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath(fileName);
        QVERIFY(TestSupport::writeFile(path, "a\n    b\n\t  c\n  d\n"));
        ScriptEditor editor(folder.dir.path());
        editor.slotLoad(path);
        QTextCursor cursor(editor.docWindow()->document());
        cursor.movePosition(QTextCursor::End);
        // An unsaved, non-ASCII edit at the end, to check what is released and how it is encoded.
        cursor.insertText(QString::fromUtf8("é"));
        QSignalSpy done(&editor, &ScriptEditor::compileDone);

        editor.slotCompile();
        QCOMPARE(done.count(), 1);
        const QByteArray bytes = TestSupport::readFile(folder.dir.filePath(released));
        // The file starts with three marker bytes, and everything after them is qCompress output.
        QCOMPARE(bytes.left(3), QByteArray("VZE"));
        // qCompress stores the uncompressed size as four big-endian bytes: 12 here, being
        // "a\nb\n\t  c\nd\n" (11 bytes) plus the é as one byte.
        QCOMPARE(bytes.mid(3, 4), QByteArray("\x00\x00\x00\x0c", 4));
        // The é is released as the single byte 0xE9, not as UTF-8.
        QCOMPARE(qUncompress(bytes.mid(3)), QByteArray("a\nb\n\t  c\nd\n\xe9"));
        // The plain file is left as it was, unsaved change and all.
        QCOMPARE(TestSupport::readFile(path), QByteArray("a\n    b\n\t  c\n  d\n"));

        // Released again: the file is replaced.
        editor.docWindow()->setPlainText("abc");
        // A second release replaces the earlier file: the size field now reads 3, for "abc".
        editor.slotCompile();
        QCOMPARE(done.count(), 2);
        const QByteArray again = TestSupport::readFile(folder.dir.filePath(released));
        QCOMPARE(again.mid(3, 4), QByteArray("\x00\x00\x00\x03", 4));
        QCOMPARE(qUncompress(again.mid(3)), QByteArray("abc"));
    }

    // When the editor's folder does not exist, release emits no compileDone, says "Not released"
    // and writes no file.
    void aReleaseThatCannotBeWrittenSaysSo()
    {
        Folder folder;
        const QString path = folder.script("Moon.js", "var \u20ac;");
        // The editor is given a folder that was never created.
        ScriptEditor editor(folder.dir.filePath("NoSuchFolder"));
        editor.slotLoad(path);
        QSignalSpy done(&editor, &ScriptEditor::compileDone);
        editor.slotCompile();
        QCOMPARE(done.count(), 0);
        QVERIFY(editor.outputArea()->toPlainText().contains("Not released"));
        QVERIFY(!QFile::exists(folder.dir.filePath("NoSuchFolder/Moon.bin")));
    }

    // The status line is empty before a load and then shows the cursor's place, counted from one.
    void statusLine()
    {
        Folder folder;
        QByteArray text;
        for (int i = 1; i <= 15; ++i)
            text += "line number " + QByteArray::number(i) + "\n";
        ScriptEditor editor(folder.dir.path());
        QVERIFY(editor.infoLabel()->text().isEmpty());
        editor.slotLoad(folder.script("A.js", text));
        QTextCursor cursor(editor.docWindow()->document()->findBlockByNumber(11));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
        editor.docWindow()->setTextCursor(cursor);
        QCOMPARE(editor.infoLabel()->text(), QStringLiteral("Line:12 , Column:5"));
    }

    // A zoom step is a pixel of the fonts, which are sized in pixels.
    void zoomStepsAreStored()
    {
        Folder folder;
        ScriptEditor plain(folder.dir.path());
        // The default font is 11 pixels, and each zoom step adds one: zoom 3 gives 14.
        QCOMPARE(plain.docWindow()->document()->defaultFont().pixelSize(), 11);
        QVWidgets::App::theApp()->setSettingsValue("ScriptEditorZoom", 3);
        ScriptEditor editor(folder.dir.path());
        QCOMPARE(editor.zoom(), 3);
        QCOMPARE(editor.docWindow()->document()->defaultFont().pixelSize(), 14);
        QVERIFY(plain.outputArea()->document()->defaultFont().pixelSize() > 0);
        QCOMPARE(editor.outputArea()->document()->defaultFont().pixelSize(),
                 plain.outputArea()->document()->defaultFont().pixelSize() + 3);

        // Two steps out from 3 give 1, stored in the setting and shown as 12 pixels; one step in
        // gives 2, at 13.
        menuEntry(editor, "Zoom Out")->trigger();
        menuEntry(editor, "Zoom Out")->trigger();
        QCOMPARE(editor.zoom(), 1);
        QCOMPARE(QVWidgets::App::theApp()->settingsValue("ScriptEditorZoom").toInt(), 1);
        QCOMPARE(editor.docWindow()->document()->defaultFont().pixelSize(), 12);
        menuEntry(editor, "Zoom In")->trigger();
        QCOMPARE(editor.zoom(), 2);
        QCOMPARE(editor.docWindow()->document()->defaultFont().pixelSize(), 13);

        // Re-colouring keeps the zoomed font.
        editor.slotApplyHighlighter();
        QCOMPARE(editor.docWindow()->document()->defaultFont().pixelSize(), 13);
    }

    // The gutter is 35 pixels wide and its numbers end 7 pixels before its
    // right edge: at the editor's font a script of thousands of lines shows
    // them whole, the cursor's line in bold too.
    void gutterHoldsFourDigits()
    {
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        QFont font = editor.docWindow()->document()->defaultFont();
        font.setBold(true);
        // Room for the digits is 35 minus 7, or 28 pixels.
        QCOMPARE(editor.lineWidget()->width(), 35);
        const int room = editor.lineWidget()->width() - 7;
        // The widest four-digit number is measured in bold, as the cursor's line is drawn.
        const int needed = QFontMetrics(font).horizontalAdvance(QStringLiteral("9999"));
        QVERIFY2(needed <= room, qPrintable(QString("9999 needs %1 of %2").arg(needed).arg(room)));
    }

    void opacitySlider()
    {
        // The stored transparency sets the slider's start value.
        QVWidgets::App::theApp()->setSettingsValue("ScriptEditorTransparency", 20);
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        QCOMPARE(editor.opacitySlider()->value(), 20);
        // The slider stays hidden until slotShowSlider(true).
        QVERIFY(editor.opacitySlider()->isHidden());
        editor.slotShowSlider(true);
        QVERIFY(!editor.opacitySlider()->isHidden());
        editor.slotShowSlider(false);
        QVERIFY(editor.opacitySlider()->isHidden());

        QSignalSpy opacity(&editor, &ScriptEditor::opacity);
        // Moving the slider emits opacity once with the new value and stores it in the setting.
        editor.opacitySlider()->setValue(50);
        QCOMPARE(opacity.count(), 1);
        QCOMPARE(opacity.first().at(0).toInt(), 50);
        QCOMPARE(QVWidgets::App::theApp()->settingsValue("ScriptEditorTransparency").toInt(), 50);
    }

    void undoAndRedoFollowTheText()
    {
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        editor.slotLoad(folder.script("A.js", "a"));
        QPushButton *undo = button(editor, "ScriptEditorUndo");
        QPushButton *redo = button(editor, "ScriptEditorRedo");
        // Freshly loaded text has no undo history, so both buttons start disabled.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        QTest::keyClick(editor.docWindow(), Qt::Key_B);
        QVERIFY(undo->isEnabled());
        // Undoing the typed character brings back the loaded text and enables redo.
        undo->click();
        QVERIFY(redo->isEnabled());
        QCOMPARE(editor.docWindow()->toPlainText(), QStringLiteral("a"));
    }

    // Closing the editor window emits hideDoc once.
    void closingHidesTheDock()
    {
        Folder folder;
        ScriptEditor editor(folder.dir.path());
        QSignalSpy hide(&editor, &ScriptEditor::hideDoc);
        editor.show();
        QVERIFY(editor.close());
        QCOMPARE(hide.count(), 1);
    }

    // Output goes to every editor's pane as plain text: markup and entities appear literally, each
    // call on its own line, and errors in red.
    void outputIsPlainTextInEveryPane()
    {
        Folder folder;
        ScriptEditor first(folder.dir.path());
        ScriptEditor second(folder.dir.path());
        ScriptEditor::output(QStringLiteral("a <b>bold</b> &amp;\nsecond line"));
        ScriptEditor::setError(QStringLiteral("bad <i>x</i>"));
        for (ScriptEditor *editor : {&first, &second}) {
            QTextDocument *document = editor->outputArea()->document();
            QCOMPARE(editor->outputArea()->toPlainText(),
                     QStringLiteral("a <b>bold</b> &amp;\nsecond line\nbad <i>x</i>"));
            const QTextBlock error = document->lastBlock();
            QCOMPARE(error.text(), QStringLiteral("bad <i>x</i>"));
            // Only the error's text is red; the first line carries no foreground setting at all.
            QCOMPARE(error.begin().fragment().charFormat().foreground().color(), QColor(Qt::red));
            QVERIFY(!document->firstBlock().begin().fragment().charFormat().hasProperty(
                QTextFormat::ForegroundBrush));
        }

        // After an error, plain output is not red.
        ScriptEditor::output(QStringLiteral("after"));
        QVERIFY(!first.outputArea()->document()->lastBlock().begin().fragment().charFormat().hasProperty(
            QTextFormat::ForegroundBrush));

        // "Clear Output" clears its own pane only.
        menuEntry(first, "Clear Output")->trigger();
        // Clear Output empties only the pane of the editor it belongs to.
        QVERIFY(first.outputArea()->toPlainText().isEmpty());
        QVERIFY(!second.outputArea()->toPlainText().isEmpty());
        // Later output still reaches the cleared pane.
        ScriptEditor::output(QStringLiteral("again"));
        QCOMPARE(first.outputArea()->toPlainText(), QStringLiteral("again"));
    }

    // Destroying an editor removes its pane from the output list and itself from the settings
    // page's editor list, so neither is reached later.
    void aDestroyedEditorIsNeverReached()
    {
        Folder folder;
        ScriptEditor kept(folder.dir.path());
        auto gone = std::make_unique<ScriptEditor>(folder.dir.path());
        // The guarded pointer turns null when the pane is deleted with its editor.
        QPointer<QTextEdit> pane = gone->outputArea();
        const int panes = ScriptEditor::m_lstOuputAreas.size();
        const int editors = ScriptEditorSettings::m_lstScriptEditors.size();
        gone.reset();
        QVERIFY(pane.isNull());
        QCOMPARE(ScriptEditor::m_lstOuputAreas.size(), panes - 1);
        QCOMPARE(ScriptEditorSettings::m_lstScriptEditors.size(), editors - 1);

        // A pane deleted on its own is skipped, too.
        auto *stray = new QTextEdit;
        // A pane deleted while still in the list must be passed over by output and setError.
        ScriptEditor::m_lstOuputAreas.append(stray);
        delete stray;
        ScriptEditor::output(QStringLiteral("still here"));
        ScriptEditor::setError(QStringLiteral("and here"));
        // The remaining editor gets both lines, in order.
        QCOMPARE(kept.outputArea()->toPlainText(), QStringLiteral("still here\nand here"));
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptEditor)

#include "tst_scripteditor.moc"
