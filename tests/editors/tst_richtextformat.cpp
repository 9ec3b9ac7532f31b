// The rich-text window's actions and formats: what a new window shows, the
// character formats on the word or selection, point sizes, list styles,
// alignment, colour and the feedback from cursor and clipboard.

#include "editors/richtext/TextEdit.h"

#include "RichtextTestTools.h"
#include "support/TestMain.h"

#include <QClipboard>
#include <QFontComboBox>
#include <QMenuBar>
#include <QMimeData>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>

using RichtextTest::action;

namespace {

// Lists the texts of menu entries in order, with "|" for a separator, so a whole menu compares as
// one list.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList result;
    for (QAction *entry : actions)
        result << (entry->isSeparator() ? QStringLiteral("|") : entry->text());
    return result;
}

// A cursor's charFormat() is the format of the character before it, so position + 1 reads the
// character at position; formatAt(w, 0) reads the first letter.
QTextCharFormat formatAt(TextEdit &window, int position)
{
    QTextCursor cursor(window.textArea()->document());
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

// Moves the editor's visible cursor, which the window's checked actions, combos and colour icon
// follow.
void placeCursor(TextEdit &window, int position)
{
    QTextCursor cursor = window.textArea()->textCursor();
    cursor.setPosition(position);
    window.textArea()->setTextCursor(cursor);
}

// Takes the centre pixel of a 16×16 rendering of the icon; the colour action's icon is filled with
// the current colour.
QColor iconColour(QAction *entry)
{
    return entry->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}

} // namespace

class TestRichtextFormat : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function: formatMenuFollowsTheLayoutDirection switches to right to
    // left and several tests fill the clipboard, so both are reset here.
    void cleanup()
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        QApplication::clipboard()->clear();
    }

    void aNewWindow()
    {
        // Text is on the clipboard before the window exists, so Paste starts enabled.
        QApplication::clipboard()->setText("on the clipboard");
        TextEdit window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // A new window has nothing to save, undo, redo, cut or copy.
        for (const char *text : {"&Save", "&Undo", "&Redo", "Cu&t", "&Copy"})
            QVERIFY2(!action(&window, text)->isEnabled(), text);
        QVERIFY(action(&window, "&Paste")->isEnabled());
        QVERIFY(!window.isWindowModified());
        QCOMPARE(RichtextTest::styleCombo(&window)->currentText(), QStringLiteral("Standard"));
        QCOMPARE(QApplication::focusWidget(), window.textArea());
        QCOMPARE(window.windowTitle(), QStringLiteral("untitled.txt[*] - Rich Text"));

        QCOMPARE(texts(window.menuBar()->actions()), QStringList({"&File", "&Edit", "F&ormat"}));
        QCOMPARE(texts(window.menuBar()->actions().at(0)->menu()->actions()),
                 QStringList({"&New", "&Open...", "|", "&Save", "Save &As...", "|", "&Print...",
                              "Print Preview...", "&Export PDF...", "|", "&Quit"}));
        QVERIFY(action(&window, "Save &As...")->icon().isNull());
        QVERIFY(action(&window, "Save &As...")->shortcut().isEmpty());
        QCOMPARE(action(&window, "&Quit")->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_Q));
        // Our own pictures stand in where the desktop has no icon theme.
        QVERIFY(QFile::exists(":/images/mac/filenew.png"));
        QVERIFY(!action(&window, "&New")->icon().isNull());
        QVERIFY(!action(&window, "Print Preview...")->icon().isNull());

        auto *size = window.findChild<QComboBox *>("comboSize");
        QVERIFY(size && size->isEditable());
        // One entry for each standard font size.
        QCOMPARE(size->count(), QFontDatabase::standardSizes().size());
    }

    void typingAndSelectingEnableTheirActions()
    {
        TextEdit window;
        window.show();
        // Real key clicks go through the editor's signals, enabling Save and Undo and setting the
        // modified mark.
        QTest::keyClicks(window.textArea(), "abc");
        QVERIFY(action(&window, "&Save")->isEnabled());
        QVERIFY(action(&window, "&Undo")->isEnabled());
        QVERIFY(window.isWindowModified());
        window.textArea()->selectAll();
        QVERIFY(action(&window, "Cu&t")->isEnabled());
        QVERIFY(action(&window, "&Copy")->isEnabled());
        // Moving the cursor drops the selection, so Copy turns off again.
        placeCursor(window, 1);
        QVERIFY(!action(&window, "&Copy")->isEnabled());
    }

    void pasteFollowsTheClipboardText()
    {
        TextEdit window;
        // The clipboard takes ownership of the mime data; holding only an image, it leaves Paste
        // disabled until text arrives.
        auto *image = new QMimeData;
        image->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QApplication::clipboard()->setMimeData(image);
        QVERIFY(!action(&window, "&Paste")->isEnabled());
        QApplication::clipboard()->setText("words");
        QVERIFY(action(&window, "&Paste")->isEnabled());
    }

    void formatMenuFollowsTheLayoutDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QStringList>("alignments");
        QTest::newRow("left to right") << false << QStringList({"&Left", "C&enter", "&Right", "&Justify"});
        QTest::newRow("right to left") << true << QStringList({"&Right", "C&enter", "&Left", "&Justify"});
    }

    void formatMenuFollowsTheLayoutDirection()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QStringList, alignments);
        // The direction is set before the window is built; cleanup() resets it. In right to left,
        // Right comes first in the menu and Left third.
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        TextEdit window;
        const QStringList expected = QStringList({"&Bold", "&Italic", "&Underline", "|"}) + alignments
            + QStringList({"|", "&Color..."});
        QCOMPARE(texts(window.menuBar()->actions().at(2)->menu()->actions()), expected);
        // Ctrl+R stays on the action named Right in both directions.
        QCOMPARE(action(&window, "&Right")->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_R));
    }

    // Bold reaches the whole word under the cursor and the text typed next;
    // un-bolding gives weight 0 and shows the action unchecked.
    void boldOnTheWordUnderTheCursor()
    {
        TextEdit window;
        window.textArea()->setPlainText("hello world");
        // Position 2 is inside "hello" (0–4), so Bold covers positions 0 to 4 but not the "w" at
        // 6.
        placeCursor(window, 2);
        QAction *bold = action(&window, "&Bold");
        bold->trigger();
        QCOMPARE(formatAt(window, 0).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(window, 4).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(window, 6).fontWeight(), int(QFont::Normal));
        QCOMPARE(window.textArea()->currentCharFormat().fontWeight(), int(QFont::Bold));

        bold->trigger();
        QCOMPARE(formatAt(window, 0).fontWeight(), 0);
        // Moving away and back refreshes the action from the format under the cursor, not from the
        // trigger itself.
        placeCursor(window, 1);
        placeCursor(window, 3);
        QVERIFY(!bold->isChecked());
    }

    void betweenSpacesOnlyTheNextTextChanges()
    {
        TextEdit window;
        // Position 2 lies between the two spaces, with no word under the cursor, so none of the
        // four characters turns italic; only the "x" typed there does.
        window.textArea()->setPlainText("a  b");
        placeCursor(window, 2);
        action(&window, "&Italic")->trigger();
        for (int i = 0; i < 4; ++i)
            QVERIFY2(!formatAt(window, i).fontItalic(), qPrintable(QString::number(i)));
        QTest::keyClicks(window.textArea(), "x");
        QVERIFY(formatAt(window, 2).fontItalic());
    }

    void pointSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        // The word starts at 12pt, and any row without a valid size leaves 12. Accepted sizes are
        // positive, finite and at most 1000: "10.5" and "1000" apply, "1000.5", "inf" and "nan" do
        // not.
        const double unchanged = 12;
        QTest::newRow("zero") << "0" << unchanged;
        QTest::newRow("negative") << "-2" << unchanged;
        QTest::newRow("not a number") << "abc" << unchanged;
        QTest::newRow("empty") << "" << unchanged;
        QTest::newRow("infinite") << "inf" << unchanged;
        QTest::newRow("nan") << "nan" << unchanged;
        QTest::newRow("above the bound") << "1000.5" << unchanged;
        QTest::newRow("far above") << "1e30" << unchanged;
        QTest::newRow("fraction") << "10.5" << 10.5;
        QTest::newRow("the bound itself") << "1000" << 1000.0;
    }

    void pointSizes()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        TextEdit window;
        window.textArea()->setHtml("<p><span style=\"font-size:12pt\">word</span></p>");
        // Cursor inside "word", so the new size reaches the whole word; formatAt(…, 0) reads its
        // "w".
        placeCursor(window, 2);
        window.textSize(text);
        QCOMPARE(formatAt(window, 0).fontPointSize(), expected);
    }

    // Style 1 on an indented paragraph in no list: a disc list one deeper,
    // the paragraph's own indent gone, all of it one undo step.
    void listFromAnIndentedParagraph()
    {
        TextEdit window;
        window.textArea()->setPlainText("item");
        QTextCursor cursor = window.textArea()->textCursor();
        QTextBlockFormat indented;
        indented.setIndent(2);
        cursor.setBlockFormat(indented);
        // Clearing the stacks makes the one undo below exactly the list step.
        window.textArea()->document()->clearUndoRedoStacks();

        window.textStyle(1);
        QTextBlock block = window.textArea()->document()->begin();
        QVERIFY(block.textList());
        QCOMPARE(block.textList()->format().style(), QTextListFormat::ListDisc);
        // The list sits one level deeper than the paragraph: indent 2 + 1 = 3, and the paragraph's
        // own indent drops to 0.
        QCOMPARE(block.textList()->format().indent(), 3);
        QCOMPARE(block.blockFormat().indent(), 0);

        window.slotUndo();
        block = window.textArea()->document()->begin();
        QVERIFY(!block.textList());
        QCOMPARE(block.blockFormat().indent(), 2);
        // Nothing left to undo shows that list and indent change were a single step.
        QVERIFY(!window.textArea()->document()->isUndoAvailable());
    }

    void listStyleOnAListKeepsItsIndent()
    {
        TextEdit window;
        window.textArea()->setPlainText("item");
        QTextListFormat decimal;
        decimal.setStyle(QTextListFormat::ListDecimal);
        decimal.setIndent(4);
        window.textArea()->textCursor().createList(decimal);
        // Style 5 changes only the style of the existing list, to lower alpha; the indent stays 4
        // instead of moving a level deeper.
        window.textStyle(5);
        const QTextBlock block = window.textArea()->document()->begin();
        QCOMPARE(block.textList()->format().style(), QTextListFormat::ListLowerAlpha);
        QCOMPARE(block.textList()->format().indent(), 4);
    }

    void standardStyleOnPlainTextChangesNothing()
    {
        TextEdit window;
        window.textArea()->setPlainText("plain");
        // Identical HTML before and after: style 0 on a paragraph in no list changes nothing.
        const QString before = window.html();
        window.textStyle(0);
        QCOMPARE(window.html(), before);
    }

    void alignment_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("checked");
        // Left and Right carry AlignAbsolute, so they do not swap sides in a right-to-left layout;
        // Center and Justify have no such flag.
        QTest::newRow("left") << "slotTextAlignLeft" << int(Qt::AlignLeft | Qt::AlignAbsolute) << "&Left";
        QTest::newRow("center") << "slotTextAlignCenter" << int(Qt::AlignHCenter) << "C&enter";
        QTest::newRow("right") << "slotTextAlignRight" << int(Qt::AlignRight | Qt::AlignAbsolute) << "&Right";
        QTest::newRow("justify") << "slotTextAlignJustify" << int(Qt::AlignJustify) << "&Justify";
    }

    // The panel's slots align the paragraph; the actions' checks follow
    // when the cursor moves.
    void alignment()
    {
        QFETCH(QString, slot);
        QFETCH(int, alignment);
        QFETCH(QString, checked);
        TextEdit window;
        window.textArea()->setPlainText("one line\nanother");
        // In "one line\nanother" the second paragraph starts at 9, so 12 lies in "another"; only
        // that paragraph changes and the first stays AlignLeft.
        placeCursor(window, 12);
        QVERIFY(QMetaObject::invokeMethod(&window, qPrintable(slot)));
        QCOMPARE(int(window.textArea()->document()->lastBlock().blockFormat().alignment()), alignment);
        QCOMPARE(int(window.textArea()->document()->firstBlock().blockFormat().alignment()),
                 int(Qt::AlignLeft));
        // A move within the same paragraph fires the cursor handler that sets the checked action.
        placeCursor(window, 13);
        QVERIFY(action(&window, checked)->isChecked());
    }

    // The colour reaches the word and the action's icon; an invalid colour
    // changes neither; plain text turns the icon black again.
    void colour()
    {
        TextEdit window;
        window.textArea()->setPlainText("red black");
        placeCursor(window, 1);
        QAction *colourAction = action(&window, "&Color...");
        // Cursor in "red", so only that word takes the colour.
        window.slotColorChanged(Qt::red);
        QCOMPARE(formatAt(window, 0).foreground().color(), QColor(Qt::red));
        QCOMPARE(iconColour(colourAction), QColor(Qt::red));

        // An invalid colour is ignored: word and icon stay red.
        window.slotColorChanged(QColor());
        QCOMPARE(formatAt(window, 0).foreground().color(), QColor(Qt::red));
        QCOMPARE(iconColour(colourAction), QColor(Qt::red));

        // Position 7 lies in "black", which has no colour set, so the icon shows black.
        placeCursor(window, 7);
        QCOMPARE(iconColour(colourAction), QColor(Qt::black));
    }

    // A family the combo lacks, or a size in pixels, leaves no current item.
    void combosWithoutAMatch()
    {
        TextEdit window;
        window.textArea()->setPlainText("x");
        auto *family = window.findChild<QFontComboBox *>();
        auto *size = window.findChild<QComboBox *>("comboSize");
        QTextCharFormat format;
        QFont font = window.textArea()->font();
        // A size given only in pixels has no point size to look up, so the size combo has no
        // current item.
        font.setPixelSize(17);
        format.setFont(font);
        window.textArea()->setCurrentCharFormat(format);
        QCOMPARE(size->currentIndex(), -1);

        format = QTextCharFormat();
        format.setFontPointSize(12);
        format.setFontFamily("No Such Family Anywhere");
        window.textArea()->setCurrentCharFormat(format);
        QCOMPARE(size->currentText(), QStringLiteral("12"));
        // The font system may swap an unknown family for one the combo lists, so -1 is checked
        // only when the resolved family really is missing.
        if (family->findText(QFontInfo(format.font()).family()) < 0)
            QCOMPARE(family->currentIndex(), -1);
    }
};

ORVANTA_GUI_TEST_MAIN(TestRichtextFormat)
#include "tst_richtextformat.moc"
