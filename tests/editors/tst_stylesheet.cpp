// The style-sheet editor: how the application object opens it, Apply and
// Reset on the whole program, the tool-tip information, and the document's
// files.

#include "widgets/App.h"

#include "editors/stylesheet/CssDoc.h"
#include "editors/stylesheet/CssEditor.h"

#include "FileSizeLimit.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>

#include <cerrno>

using QVWidgets::App;
using QVWidgets::CssDoc;
using QVWidgets::CssEditor;

namespace {

// Collects every top-level widget that is a CssEditor, in the order QApplication::topLevelWidgets
// gives them; windows are counted through it, so an editor that has been deleted no longer
// appears.
QList<CssEditor *> openEditors()
{
    QList<CssEditor *> editors;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *editor = qobject_cast<CssEditor *>(widget))
            editors << editor;
    }
    return editors;
}

// Turns each action into its text, or "|" for a separator, so a whole menu or tool bar can be
// compared with its expected order in one QCOMPARE.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *action : actions)
        result << (action->isSeparator() ? QStringLiteral("|") : action->text());
    return result;
}

// Looks through every QAction child of the window, whether in a menu or on the tool bar, and
// returns the first whose text matches exactly, mnemonic ampersand included; returns null when no
// action matches.
QAction *actionNamed(QWidget *window, const QString &text)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test. It deletes any editor windows still open and clears the
    // application-wide sheet, so one test's Apply or open window cannot carry into the next.
    void cleanup()
    {
        qDeleteAll(openEditors());
        qApp->setStyleSheet(QString());
    }

    // Each call opens a new empty window; a closed one is deleted.
    void theApplicationOpensNewWindows()
    {
        // CssEditor::install has not run yet, so the application has nothing to open and no editor
        // window appears.
        App::theApp()->slotShowCssEditor();
        QVERIFY(openEditors().isEmpty());

        // Once install has registered the editor, each call opens a further window instead of
        // reusing the first one, which the count of 2 confirms.
        CssEditor::install();
        App::theApp()->slotShowCssEditor();
        App::theApp()->slotShowCssEditor();
        const QList<CssEditor *> editors = openEditors();
        QCOMPARE(editors.size(), 2);
        QVERIFY(editors[0]->isVisible() && editors[1]->isVisible());
        QVERIFY(editors[0]->document()->toPlainText().isEmpty());
        QVERIFY(editors[0]->windowTitle().isEmpty());

        // A QPointer becomes null when its widget is destroyed, so it shows that closing deleted
        // the window and did not merely hide it.
        QPointer<CssEditor> closed = editors[0];
        QVERIFY(closed->close());
        // Closing only posts a deferred delete. Delivering the DeferredDelete events here makes
        // the deletion happen before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(closed.isNull());
        QCOMPARE(openEditors().size(), 1);
        // Clears the factory that install set, so later tests start, as this one did, with none.
        App::setCssEditorFactory(nullptr);
    }

    void menusAndToolBar()
    {
        CssEditor editor;
        // The expected lists fix both the entries and their order. File ends with a separator and
        // places Save As after Apply, and the tool bar takes entries from both menus in its own
        // order.
        QCOMPARE(texts(editor.menuBar()->actions()), QStringList({"&File", "&Help"}));
        QCOMPARE(texts(editor.menuBar()->actions().at(0)->menu()->actions()),
                 QStringList({"&Open...", "&Save", "&SetInfo", "&Apply", "S&ave As...", "|"}));
        QCOMPARE(texts(editor.menuBar()->actions().at(1)->menu()->actions()),
                 QStringList({"&About", "&Reset"}));
        auto *toolBar = editor.findChild<QToolBar *>();
        QVERIFY(toolBar);
        QCOMPARE(toolBar->windowTitle(), QStringLiteral("Operations"));
        QCOMPARE(texts(toolBar->actions()),
                 QStringList({"&Open...", "&Save", "&Apply", "&Reset", "&SetInfo"}));
        // Reset is bound to the bare R key, with no modifier, and Apply to Ctrl+A.
        QCOMPARE(actionNamed(&editor, "&Reset")->shortcut(), QKeySequence(Qt::Key_R));
        QCOMPARE(actionNamed(&editor, "&Apply")->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_A));
        QVERIFY(actionNamed(&editor, "S&ave As...")->shortcut().isEmpty());
    }

    void applyAndReset()
    {
        CssEditor editor;
        const QString sheet = "QLabel { color: blue; }";
        editor.document()->setPlainText(sheet);
        // After Apply, the application's sheet equals the document's text character for character.
        editor.slotApply();
        QCOMPARE(qApp->styleSheet(), sheet);
        // The document keeps its own look under the application's sheet.
        QCOMPARE(editor.document()->styleSheet(),
                 QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));
        QCOMPARE(editor.document()->document()->defaultFont().family(), QStringLiteral("Lucida Console"));

        // Reset clears only the application's sheet and leaves the text in the document, so a
        // later Apply can bring it back.
        editor.slotReset();
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(editor.document()->toPlainText(), sheet);

        // After an Apply of an empty document, the application is left with an empty sheet, not
        // the one applied before.
        editor.slotApply();
        editor.document()->clear();
        editor.slotApply();
        QVERIFY(qApp->styleSheet().isEmpty());
    }

    // R alone resets, but typed into the sheet it is only a letter.
    void resetOnTheRKey()
    {
        CssEditor editor;
        editor.show();
        // Key clicks reach the focus widget and its shortcuts only in an active window, so the
        // editor must be active before any keys are sent.
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));

        qApp->setStyleSheet("QLabel { color: red; }");
        // While the text edit has focus, R is typed in as text, and the red sheet set just before
        // must stay in place.
        editor.document()->setFocus();
        QTest::keyClick(editor.document(), Qt::Key_R);
        QCOMPARE(editor.document()->toPlainText(), QStringLiteral("r"));
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: red; }"));

        auto *toolBar = editor.findChild<QToolBar *>();
        // The tool bar does not take the letter as text, so R reaches the Reset shortcut there;
        // the document keeps its "r".
        toolBar->setFocus();
        QTest::keyClick(toolBar, Qt::Key_R);
        QVERIFY(qApp->styleSheet().isEmpty());
        QCOMPARE(editor.document()->toPlainText(), QStringLiteral("r"));
    }

    // Named widgets get class and object name in front of their tips; the
    // editor's own document never does; a named window with a parent window
    // is reached twice.
    void toolTipInformation()
    {
        // The probe is a separate top-level window that the editor does not own, yet the slot
        // still marks it, so the slot reaches widgets outside the editor's window.
        QWidget probe;
        probe.setObjectName("Probe");
        auto *named = new QPushButton(&probe);
        named->setObjectName("ProbeButton");
        named->setToolTip("tip");
        // This button has no object name, so its tip gets no prefix.
        auto *unnamed = new QPushButton(&probe);
        unnamed->setToolTip("left alone");
        // The dialog is both a window and a child of the probe. Its tip is empty, so after one
        // call it holds nothing but two copies of the prefix.
        auto *dialog = new QDialog(&probe);
        dialog->setObjectName("ProbeDialog");

        CssEditor editor;
        editor.document()->setObjectName("SheetText");
        editor.document()->setToolTip("own");
        // The viewport is a child of the document and is named too. It still gets no tip, so the
        // exclusion of the document also covers its children.
        editor.document()->viewport()->setObjectName("SheetViewport");

        editor.slotApplyToolTipsInfo();
        // Each prefix is the class name, a newline, the object name and a newline, followed by the
        // old tip; the probe had no tip, so its text ends in a newline.
        QCOMPARE(probe.toolTip(), QStringLiteral("QWidget\nProbe\n"));
        QCOMPARE(named->toolTip(), QStringLiteral("QPushButton\nProbeButton\ntip"));
        QCOMPARE(unnamed->toolTip(), QStringLiteral("left alone"));
        QCOMPARE(dialog->toolTip(), QStringLiteral("QDialog\nProbeDialog\nQDialog\nProbeDialog\n"));
        QCOMPARE(editor.document()->toolTip(), QStringLiteral("own"));
        QVERIFY(editor.document()->viewport()->toolTip().isEmpty());

        // A second call does not recognise the prefix already there and adds another one, so a tip
        // grows with every call.
        editor.slotApplyToolTipsInfo();
        QCOMPARE(named->toolTip(),
                 QStringLiteral("QPushButton\nProbeButton\nQPushButton\nProbeButton\ntip"));
    }

    // A new document saves through Save As, whose caption is the path (empty
    // at first); the file holds the text alone; the title is the path.
    void saveAndLoad()
    {
        CssEditor editor;
        CssDoc *doc = editor.document();
        // Counts changeWindowTitle emissions. The editor's window title follows them, as the
        // comparisons with windowTitle show.
        QSignalSpy titles(doc, &CssDoc::changeWindowTitle);
        const QString text = "QPushButton { border: none; }\n/* two lines */";
        doc->setPlainText(text);
        const QString path = QDir::currentPath() + "/mine.qss";
        // DialogAnswers answers each file dialog with the next queued name, and asked() lists what
        // each dialog was given. The first entry is empty because the document has no path yet.
        TestSupport::DialogAnswers answers({path});
        doc->slotSave();
        QCOMPARE(answers.asked(), QStringList({QString()}));
        // The file holds exactly the text in the local 8-bit encoding, with nothing added before
        // or after.
        QCOMPARE(TestSupport::readFile(path), text.toLocal8Bit());
        QCOMPARE(editor.windowTitle(), path);
        QCOMPARE(titles.count(), 1);

        doc->setPlainText("changed");
        // Now that a path is set, Save writes straight to it without a dialog and emits the title
        // once more, bringing the count to 2.
        doc->slotSave();
        QCOMPARE(TestSupport::readFile(path), QByteArray("changed"));
        QCOMPARE(titles.count(), 2);

        const QString other = QDir::currentPath() + "/other.qss";
        QVERIFY(TestSupport::writeFile(other, "QLabel { }"));
        // push queues the answer for the next dialog. slotLoad then replaces the document's text
        // with the file's contents and takes its path as the title.
        answers.push(other);
        doc->slotLoad();
        QCOMPARE(doc->toPlainText(), QStringLiteral("QLabel { }"));
        QCOMPARE(editor.windowTitle(), other);

        // An empty answer cancels Save As. The dialog was given the current path, and the document
        // keeps that path.
        answers.push(QString());
        doc->slotSaveAs();
        QCOMPARE(answers.asked().last(), other);
        QCOMPARE(doc->path(), other);
    }

    // A name that cannot be written leaves path, title and file alone and
    // says why; the next Save goes to the old file.
    void failedSaveAsKeepsTheOldName()
    {
        CssEditor editor;
        CssDoc *doc = editor.document();
        const QString path = QDir::currentPath() + "/kept.qss";
        doc->setPlainText("first");
        TestSupport::DialogAnswers answers({path});
        // The first Save As gives the document a writable path, which the failed Save As below
        // must keep.
        doc->slotSaveAs();

        // The spies start after the first save, so they count only the signals from the failing
        // Save As.
        QSignalSpy titles(doc, &CssDoc::changeWindowTitle);
        QSignalSpy errors(doc, &CssDoc::fileError);
        // A folder that does not exist makes the write fail; the text is changed first so a later
        // Save has something new to write.
        answers.push(QDir::currentPath() + "/no/such/folder/lost.qss");
        doc->setPlainText("second");
        doc->slotSaveAs();
        QCOMPARE(titles.count(), 0);
        QCOMPARE(errors.count(), 1);
        QVERIFY(errors.first().first().toString().contains("lost.qss"));
        QCOMPARE(doc->path(), path);
        QCOMPARE(editor.windowTitle(), path);

        // Save, with no dialog, writes to the path that was kept.
        doc->slotSave();
        QCOMPARE(TestSupport::readFile(path), QByteArray("second"));
    }

    // A save the disk takes only in part keeps the old file and says why.
    void aSaveThatDoesNotFitKeepsTheOldFile()
    {
        CssEditor editor;
        CssDoc *doc = editor.document();
        const QString path = QDir::currentPath() + "/large.qss";
        doc->setPlainText("first");
        TestSupport::DialogAnswers answers({path});
        doc->slotSaveAs();
        QCOMPARE(TestSupport::readFile(path), QByteArray("first"));

        QSignalSpy errors(doc, &CssDoc::fileError);
        // Each repeated line is 23 characters, so 200 of them make 4600 bytes, far more than the
        // 1024-byte limit set below.
        doc->setPlainText(QString("QLabel { color: red; }\n").repeated(200));
        {
            // The block confines the limit to the one save. isActive is checked so the case cannot
            // pass in an environment where the limit did not take effect.
            FileSizeLimit limit(1024);
            QVERIFY(limit.isActive());
            doc->slotSave();
        }
        QCOMPARE(TestSupport::readFile(path), QByteArray("first"));
        QCOMPARE(errors.count(), 1);
        const QString said = errors.first().first().toString();
        // The error must name the file and include the system's text for EFBIG; QVERIFY2 prints
        // what was actually said if the check fails.
        QVERIFY2(said.contains("large.qss") && said.contains(qt_error_string(EFBIG)), qPrintable(said));
    }

    void unreadableFileChangesNothing()
    {
        // The document is used on its own, with no editor window around it.
        CssDoc doc;
        doc.setPlainText("kept");
        QSignalSpy titles(&doc, &CssDoc::changeWindowTitle);
        // The first dialog answers with a file that does not exist and the second with an empty
        // name, as a cancelled dialog would; neither may change the text, the path or the title.
        TestSupport::DialogAnswers answers({QDir::currentPath() + "/missing.qss", QString()});
        doc.slotLoad();
        doc.slotLoad();
        QCOMPARE(doc.toPlainText(), QStringLiteral("kept"));
        QVERIFY(doc.path().isEmpty());
        QCOMPARE(titles.count(), 0);
    }
};

ORVANTA_APP_TEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
