// The style-sheet editor the application object opens: apply, reset, and
// saving through the file chooser.

#include "widgets/App.h"
#include "widgets/CssEditor.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QMenuBar>

using QVWidgets::App;
using QVWidgets::CssEditor;

class TestCssEditor : public QObject
{
    Q_OBJECT

private slots:
    void theApplicationOpensOne()
    {
        // The editor is found by its class name after the slot runs, so the test relies on the
        // slot itself creating and showing the editor as a top-level widget.
        App::theApp()->slotShowCssEditor();
        auto *editor = qobject_cast<CssEditor *>(App::getWidgetByClassName("QVWidgets::CssEditor"));
        QVERIFY(editor);
        QVERIFY(editor->isVisible());
        QStringList menus;
        for (QAction *action : editor->menuBar()->actions())
            menus << action->text();
        // The menu bar must hold exactly File and Help, in that order; any other top-level menu
        // fails the comparison.
        QCOMPARE(menus, QStringList({"&File", "&Help"}));
        editor->close();
    }

    void applyAndReset()
    {
        // The sheet is set before the editor is built because the editor is expected to start from
        // the sheet in force at construction; the last line clears it for later tests.
        qApp->setStyleSheet("QLabel { color: red; }");
        CssEditor editor;
        QCOMPARE(editor.text(), QStringLiteral("QLabel { color: red; }"));
        editor.setText("QLabel { color: blue; }");
        editor.slotApply();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: blue; }"));
        // Reset must bring back the sheet seen at construction, not the last applied one, in both
        // the application and the editor.
        editor.slotReset();
        QCOMPARE(qApp->styleSheet(), QStringLiteral("QLabel { color: red; }"));
        QCOMPARE(editor.text(), QStringLiteral("QLabel { color: red; }"));
        qApp->setStyleSheet(QString());
    }

    void saveAndOpen()
    {
        CssEditor editor;
        editor.setText("QPushButton { border: none; }");
        const QString path = QDir::currentPath() + "/mine.qss";
        // Two answers, one for each chooser in the order asked: save first, then open.
        TestSupport::DialogAnswers answers({path, path});
        editor.slotSave();
        QCOMPARE(TestSupport::readFile(path), QByteArray("QPushButton { border: none; }"));
        QCOMPARE(editor.fileName(), path);
        // Changing the text first shows that opening rereads the file instead of keeping the
        // editor's text.
        editor.setText("changed");
        editor.slotOpen();
        QCOMPARE(editor.text(), QStringLiteral("QPushButton { border: none; }"));
        QCOMPARE(answers.asked(), QStringList({"Save Style Sheet", "Open Style Sheet"}));
    }
};

ORVANTA_APP_TEST_MAIN(TestCssEditor)
#include "tst_csseditor.moc"
