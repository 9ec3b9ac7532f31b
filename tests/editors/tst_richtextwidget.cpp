// The embeddable rich-text editor and its button panel: the panel's controls
// and signals, and what a press does in the editor below it.

#include "widgets/App.h"

#include "editors/richtext/EditorPanel.h"
#include "editors/richtext/RichtextEditor.h"
#include "editors/richtext/TextEdit.h"

#include "widgets/ColorWidget.h"

#include "RichtextTestTools.h"
#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>

using QVWidgets::EditorPanel;
using QVWidgets::RichtextEditor;

namespace {

// Finds a panel button by object name, or null when there is none; eachControlSendsItsSignalOnce
// falls back to the File menu on null.
QPushButton *button(QWidget *panel, const char *name)
{
    return panel->findChild<QPushButton *>(QLatin1String(name));
}

void placeCursor(QTextEdit *edit, int position)
{
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(position);
    edit->setTextCursor(cursor);
}

int weightAt(QTextEdit *edit, int position)
{
    QTextCursor cursor(edit->document());
    // As in formatAt, position + 1 reads the character at position.
    cursor.setPosition(position + 1);
    return cursor.charFormat().fontWeight();
}

} // namespace

class TestRichtextWidget : public QObject
{
    Q_OBJECT

private slots:
    // Left to right, with the stretches between the groups.
    void panelLayout()
    {
        EditorPanel panel;
        auto *layout = qobject_cast<QHBoxLayout *>(panel.layout());
        QVERIFY(layout);
        QStringList order;
        for (int i = 0; i < layout->count(); ++i) {
            QLayoutItem *item = layout->itemAt(i);
            // Spacer items are the stretches, written "~"; the colour swatch is matched by type,
            // every other widget as objectName:toolTip.
            if (item->spacerItem())
                order << "~";
            else if (qobject_cast<QVWidgets::ColorWidget *>(item->widget()))
                order << "colour";
            else
                order << item->widget()->objectName() + ":" + item->widget()->toolTip();
        }
        QCOMPARE(order, QStringList({"EditorFile:File", "~", "EditorTextBold:Bold",
                                     "EditorTextItalic:Italic", "EditorTextUnderline:Underline", "~",
                                     "colour", "~", "TextUndo:Undo", "TextRedo:Redo", "~",
                                     "TextCopy:Copy", "TextCut:Cut", "TextPaste:Paste", "~",
                                     "EditorTextAlignLeft:Align Left", "TextAlignCenter:Align Center",
                                     "TextAlignRight:Align Right", "TextAlignJustify:Align Justify"}));
        // The File button carries a menu whose entries are actions, not buttons.
        QPushButton *file = button(&panel, "EditorFile");
        QVERIFY(file->menu());
        QStringList entries;
        for (QAction *entry : file->menu()->actions())
            entries << entry->text();
        QCOMPARE(entries, QStringList({"Open...", "Save", "Save As...", "Print...",
                                       "Print Preview...", "Create PDF"}));
        QCOMPARE(button(&panel, "TextCut")->size(), QSize(24, 24));
        QVERIFY(button(&panel, "TextCut")->isFlat());
        // The swatch starts white.
        QCOMPARE(panel.findChild<QVWidgets::ColorWidget *>()->color(), QColor(Qt::white));
    }

    void eachControlSendsItsSignalOnce_data()
    {
        // A control is either a button's object name or the text of a File-menu entry.
        QTest::addColumn<QString>("control");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("bold") << "EditorTextBold" << QByteArray(SIGNAL(textBold()));
        QTest::newRow("italic") << "EditorTextItalic" << QByteArray(SIGNAL(textItalic()));
        QTest::newRow("underline") << "EditorTextUnderline" << QByteArray(SIGNAL(textUnderline()));
        QTest::newRow("undo") << "TextUndo" << QByteArray(SIGNAL(undo()));
        QTest::newRow("redo") << "TextRedo" << QByteArray(SIGNAL(redo()));
        QTest::newRow("copy") << "TextCopy" << QByteArray(SIGNAL(copy()));
        QTest::newRow("cut") << "TextCut" << QByteArray(SIGNAL(cut()));
        QTest::newRow("paste") << "TextPaste" << QByteArray(SIGNAL(paste()));
        QTest::newRow("left") << "EditorTextAlignLeft" << QByteArray(SIGNAL(textAlignLeft()));
        QTest::newRow("center") << "TextAlignCenter" << QByteArray(SIGNAL(textAlignCenter()));
        QTest::newRow("right") << "TextAlignRight" << QByteArray(SIGNAL(textAlignRight()));
        QTest::newRow("justify") << "TextAlignJustify" << QByteArray(SIGNAL(textAlignJustify()));
        QTest::newRow("Open...") << "Open..." << QByteArray(SIGNAL(fileOpen()));
        QTest::newRow("Save") << "Save" << QByteArray(SIGNAL(fileSave()));
        QTest::newRow("Save As...") << "Save As..." << QByteArray(SIGNAL(fileSaveAs()));
        QTest::newRow("Print...") << "Print..." << QByteArray(SIGNAL(filePrint()));
        QTest::newRow("Print Preview...") << "Print Preview..." << QByteArray(SIGNAL(filePrintPreview()));
        QTest::newRow("Create PDF") << "Create PDF" << QByteArray(SIGNAL(filePrintPdf()));
    }

    void eachControlSendsItsSignalOnce()
    {
        QFETCH(QString, control);
        QFETCH(QByteArray, signal);
        EditorPanel panel;
        QSignalSpy spy(&panel, signal.constData());
        // A found button is clicked; otherwise the control names a File-menu entry, which is
        // looked up through the File button and triggered.
        if (QPushButton *pushButton = button(&panel, qPrintable(control))) {
            QTest::mouseClick(pushButton, Qt::LeftButton);
        } else {
            QAction *entry = RichtextTest::action(button(&panel, "EditorFile"), control);
            QVERIFY(entry);
            entry->trigger();
        }
        // Exactly one emission, so a control wired twice would fail here.
        QCOMPARE(spy.count(), 1);
    }

    // A press on Bold toggles the word under the cursor, back and forth.
    void boldButtonToggles()
    {
        RichtextEditor editor;
        // The panel's presses act on the text area of the TextEdit that the editor holds.
        QTextEdit *edit = editor.textEdit()->textArea();
        edit->setPlainText("plain words");
        placeCursor(edit, 2);
        QPushButton *bold = button(editor.panel(), "EditorTextBold");
        QTest::mouseClick(bold, Qt::LeftButton);
        QCOMPARE(weightAt(edit, 0), int(QFont::Bold));
        QTest::mouseClick(bold, Qt::LeftButton);
        // The second press un-bolds, giving weight 0 like the window's own Bold action.
        QCOMPARE(weightAt(edit, 0), 0);
        QTest::mouseClick(button(editor.panel(), "EditorTextItalic"), Qt::LeftButton);
        QTextCursor cursor(edit->document());
        // Italic reached the word "plain" under the cursor; position 1 reads its first letter.
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().fontItalic());
    }

    void panelRequestsReachTheWindow()
    {
        RichtextEditor editor;
        QTextEdit *edit = editor.textEdit()->textArea();
        edit->setPlainText("copy me");
        edit->selectAll();
        QTest::mouseClick(button(editor.panel(), "TextCopy"), Qt::LeftButton);
        // Copy on the panel reaches the window's editor and the system clipboard.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("copy me"));

        // Undo with nothing to undo does nothing.
        QTest::mouseClick(button(editor.panel(), "TextUndo"), Qt::LeftButton);
        QCOMPARE(edit->toPlainText(), QStringLiteral("copy me"));

        // The empty answer cancels Save As; the panel's Save in an unnamed document opens that
        // dialog just as the window's Save does.
        TestSupport::DialogAnswers answers({QString()});
        RichtextTest::action(button(editor.panel(), "EditorFile"), "Save")->trigger();
        QCOMPARE(answers.asked(), QStringList({"Save as..."}));
    }

    // The swatch's colour reaches the word and the window's colour action,
    // and the swatch keeps it when the cursor moves on.
    void swatchColoursTheWord()
    {
        RichtextEditor editor;
        QTextEdit *edit = editor.textEdit()->textArea();
        edit->setPlainText("one two");
        placeCursor(edit, 1);
        auto *swatch = editor.panel()->findChild<QVWidgets::ColorWidget *>();
        // Called as if the user picked blue on the swatch.
        swatch->slotColorChanged(Qt::blue);
        QTextCursor cursor(edit->document());
        cursor.setPosition(2);
        QCOMPARE(cursor.charFormat().foreground().color(), QColor(Qt::blue));
        QAction *colourAction = RichtextTest::action(editor.textEdit(), "&Color...");
        QCOMPARE(colourAction->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::blue));
        // Position 6 lies in "two", which has no colour: the window's icon goes back to black
        // while the swatch stays blue.
        placeCursor(edit, 6);
        QCOMPARE(swatch->color(), QColor(Qt::blue));
        QCOMPARE(colourAction->icon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::black));
    }

    void htmlAndTextChanged()
    {
        RichtextEditor editor;
        QSignalSpy changed(&editor, &RichtextEditor::textChanged);
        editor.setHtml("<p>Hello <i>you</i></p>");
        // setHtml emits textChanged at least once; the exact count is not fixed.
        QVERIFY(changed.count() > 0);
        QVERIFY(editor.html().contains("font-style:italic"));
        QVERIFY(!editor.html().contains("charset"));
        RichtextEditor other;
        // The exported HTML loads back into a second editor with the same text.
        other.setHtml(editor.html());
        QCOMPARE(other.textEdit()->textArea()->toPlainText(), QStringLiteral("Hello you"));

        changed.clear();
        QTest::keyClicks(editor.textEdit()->textArea(), "!");
        // A single key press emits textChanged once.
        QCOMPARE(changed.count(), 1);
    }

    // Embedded, the window has no Quit: Ctrl+Q cannot hide it for good.
    void noQuitWhenEmbedded()
    {
        RichtextEditor editor;
        editor.show();
        editor.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&editor));
        // The embedded window has no Quit action, so the lookup returns null.
        QVERIFY(!RichtextTest::action(editor.textEdit(), "&Quit"));
        // With no Quit, Ctrl+Q leaves the embedded window visible.
        QTest::keyClick(editor.textEdit()->textArea(), Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(editor.textEdit()->isVisible());

        TextEdit window;
        // A standalone window still has Quit.
        QVERIFY(RichtextTest::action(&window, "&Quit"));
    }
};

ORVANTA_APP_TEST_MAIN(TestRichtextWidget)
#include "tst_richtextwidget.moc"
