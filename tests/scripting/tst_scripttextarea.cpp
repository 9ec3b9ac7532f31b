// The script text area and its line-number gutter: loading and saving with
// the title that follows them, the save chooser's names, and the numbers the
// gutter shows beside the visible lines, scrolled and zoomed.

#include "widgets/App.h"

#include "scripting/DocWindow.h"
#include "scripting/LineTextWidget.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace QVBexorView;

namespace {

// Builds count lines of the form "var lineN = N;" joined by newlines with no trailing newline, so
// the document has exactly count blocks; lines(3) gives "var line1 = 1;\nvar line2 = 2;\nvar line3
// = 3;".
QString lines(int count)
{
    QStringList text;
    for (int i = 1; i <= count; ++i)
        text << QStringLiteral("var line%1 = %1;").arg(i);
    return text.join(QLatin1Char('\n'));
}

// A text area with its gutter, side by side as the editor places them.
struct Pair
{
    QWidget window;
    // Both widgets are created here and become children of window when the constructor adds them
    // to its layout, so window deletes them.
    DocWindow *doc = new DocWindow;
    LineTextWidget *gutter = new LineTextWidget;

    Pair()
    {
        auto *layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(gutter);
        layout->addWidget(doc);
        // The right-alignment check in gutterNumbersEveryVisibleLineAtTheEnd measures against this
        // width through gutter->width().
        gutter->setFixedWidth(35);
        gutter->setDocWindow(doc);
        gutter->setForeground(Qt::white);
        // This colour must match the background constant in inkColumns, which counts every pixel
        // of any other colour as ink.
        gutter->setBackground(QColor("#000040"));
        // Without wrapping, each block is a single visual line, so the cursor rectangle at a
        // block's start spans that line's full height band, which checkNumbers compares baselines
        // with.
        doc->setLineWrapMode(QTextEdit::NoWrap);
        doc->document()->setDefaultFont(QFont(QStringLiteral("Lucida Console"), 11));
        window.resize(320, 240);
        window.show();
        // The geometry checks need a mapped, laid-out window; if exposure times out, the test
        // stops here instead of comparing coordinates from a window that was never laid out.
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the test window did not show");
    }

    void cursorToLine(int line)
    {
        QTextCursor cursor(doc->document()->findBlockByNumber(line - 1));
        doc->setTextCursor(cursor);
        doc->ensureCursorVisible();
    }

    // Where line `line` lies, independently of the gutter: the text cursor's
    // rectangle at the line's start, in the gutter's coordinates.
    QRect lineRect(int line) const
    {
        const QTextCursor cursor(doc->document()->findBlockByNumber(line - 1));
        const QRect inViewport = doc->cursorRect(cursor);
        // cursorRect is in viewport coordinates, and this is the offset from the gutter's origin
        // to the viewport's origin, both measured in the shared window; adding it lets the
        // rectangle be compared with the gutter's baselines.
        const QPoint origin = doc->viewport()->mapTo(&window, QPoint()) - gutter->mapTo(&window, QPoint());
        return inViewport.translated(origin);
    }

    // Every line whose cursor rectangle shows in the viewport, top down.
    QList<int> linesInView() const
    {
        QList<int> shown;
        const int height = doc->viewport()->height();
        for (int line = 1; line <= doc->document()->blockCount(); ++line) {
            const QRect rect = doc->cursorRect(QTextCursor(doc->document()->findBlockByNumber(line - 1)));
            // Partly shown lines count too: a line cut off at the top still has bottom >= 0, and a
            // line cut off at the foot still has top < height.
            if (rect.bottom() >= 0 && rect.top() < height)
                shown << line;
        }
        return shown;
    }
};

// The gutter's numbers against the lines in view: every visible line has
// its number, on that line, in order; only the cursor's line is bold.
void checkNumbers(const Pair &pair, int cursorLine)
{
    const QVector<LineTextWidget::Number> numbers = pair.gutter->visibleNumbers();
    QList<int> drawn;
    for (const LineTextWidget::Number &number : numbers) {
        drawn << number.number;
        const QRect rect = pair.lineRect(number.number);
        // A baseline must lie below the line's top and at most one pixel past QRect::bottom(),
        // which is top + height - 1; for a rectangle with top 20 and height 17, bottom is 36, so
        // baselines 21 to 37 pass.
        QVERIFY2(number.baseline > rect.top() && number.baseline <= rect.bottom() + 1,
                 qPrintable(QStringLiteral("number %1 at %2, line at %3..%4")
                                .arg(number.number)
                                .arg(number.baseline)
                                .arg(rect.top())
                                .arg(rect.bottom())));
        // Bold must match exactly, true on the cursor's line and false on every other, so a gutter
        // that bolds several lines fails here.
        QCOMPARE(number.bold, number.number == cursorLine);
    }
    const QList<int> shown = pair.linesInView();
    // The reverse check: every line the viewport shows must have a number, though the gutter may
    // also list lines beyond the viewport.
    for (const int line : shown)
        QVERIFY2(drawn.contains(line), qPrintable(QStringLiteral("line %1 has no number").arg(line)));
    // Numbers must be consecutive with no gaps or repeats, such as 58, 59, 60.
    for (int i = 1; i < drawn.size(); ++i)
        QCOMPARE(drawn.at(i), drawn.at(i - 1) + 1);
}

// Columns of the gutter picture that hold ink in the rows of one number.
QPair<int, int> inkColumns(QWidget *gutter, int baseline, int ascent)
{
    const QImage image = gutter->grab().toImage();
    const QColor background("#000040");
    int first = -1, last = -1;
    // Only the rows from baseline - ascent to the baseline are scanned, clamped to the image, so
    // numbers on neighbouring lines are mostly left out; if no pixel differs from the background,
    // both ends stay -1.
    for (int y = qMax(0, baseline - ascent); y <= qMin(image.height() - 1, baseline); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) {
                if (first < 0 || x < first)
                    first = x;
                last = qMax(last, x);
            }
    return {first, last};
}

} // namespace

class TestScriptTextArea : public QObject
{
    Q_OBJECT

private slots:
    void loadSaveAndTitle()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("Moon.js");
        // The file holds non-ASCII characters encoded as UTF-8, so the text comparison after
        // loading shows the load decodes UTF-8.
        QVERIFY(TestSupport::writeFile(path, QString::fromUtf8("var µ = \"é\";\n").toUtf8()));
        DocWindow doc;
        QSignalSpy titles(&doc, &DocWindow::changeWindowTitle);

        QVERIFY(doc.slotLoad(path));
        QCOMPARE(doc.toPlainText(), QString::fromUtf8("var µ = \"é\";\n"));
        QCOMPARE(doc.fileName(), path);
        // After a load, the title is the path alone; one keystroke adds " [modified]", and a
        // successful save removes it again.
        QCOMPARE(titles.last().at(0).toString(), path);

        QTest::keyClick(&doc, Qt::Key_X);
        QCOMPARE(titles.last().at(0).toString(), path + " [modified]");

        QVERIFY(doc.slotSave());
        QCOMPARE(titles.last().at(0).toString(), path);
        // The bytes on disk, decoded as UTF-8, equal the edited text, including the typed x.
        QCOMPARE(QString::fromUtf8(TestSupport::readFile(path)), doc.toPlainText());
    }

    void aFileThatCannotBeReadChangesNothing()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("A.js");
        QVERIFY(TestSupport::writeFile(path, "a"));
        DocWindow doc;
        QVERIFY(doc.slotLoad(path));
        // The spy is attached only after the successful load, so any title signal from the failed
        // load below would be counted.
        QSignalSpy titles(&doc, &DocWindow::changeWindowTitle);

        QVERIFY(!doc.slotLoad(folder.filePath("Missing.js")));
        QVERIFY(doc.errorString().contains("Missing.js"));
        QCOMPARE(doc.toPlainText(), QStringLiteral("a"));
        QCOMPARE(doc.fileName(), path);
        // A failed load returns false, names the missing file in errorString, and leaves the text,
        // file name and title unchanged.
        QCOMPARE(titles.count(), 0);
    }

    void aFailedWriteKeepsTheNameAndTheMark()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("A.js");
        QVERIFY(TestSupport::writeFile(path, "a"));
        DocWindow doc;
        QVERIFY(doc.slotLoad(path));
        QTest::keyClick(&doc, Qt::Key_B);
        QSignalSpy titles(&doc, &DocWindow::changeWindowTitle);

        // The file's place is taken by a folder: nothing can be written there.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkdir(path));
        // The failed save emits no title change, so the window keeps its modified mark, and
        // fileName still holds the old path.
        QVERIFY(!doc.slotSave());
        QVERIFY(!doc.errorString().isEmpty());
        QCOMPARE(titles.count(), 0);
        QCOMPARE(doc.fileName(), path);
    }

    void saveChooserNames_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "abc" << "abc.js";
        QTest::newRow("extension") << "abc.js" << "abc.js";
        // A ".js" suffix is added unless the answer already ends in lowercase ".js"; the check is
        // case-sensitive, so "abc.JS" becomes "abc.JS.js".
        QTest::newRow("extension in capitals") << "abc.JS" << "abc.JS.js";
    }

    void saveChooserNames()
    {
        QFETCH(QString, answer);
        QFETCH(QString, saved);
        QTemporaryDir folder;
        // DialogAnswers supplies the chooser's answers in order and records the titles it was
        // asked under; a document with no file name asks exactly once.
        TestSupport::DialogAnswers answers({folder.filePath(answer)});
        DocWindow doc;
        doc.setPlainText("x");
        QVERIFY(doc.slotSave());
        QCOMPARE(answers.asked(), QStringList({"Save Script file"}));
        QCOMPARE(doc.fileName(), folder.filePath(saved));
        QCOMPARE(TestSupport::readFile(folder.filePath(saved)), QByteArray("x"));
        // A save through the chooser also sets the application's remembered save folder to the
        // chosen one.
        QCOMPARE(QVWidgets::App::theApp()->saveDirPath(), folder.path());
    }

    void aCancelledChooserSavesNothing()
    {
        // An empty answer stands for a cancelled chooser: the save fails, no file name is set, and
        // an error text is left.
        TestSupport::DialogAnswers answers({QString()});
        DocWindow doc;
        doc.setPlainText("x");
        QVERIFY(!doc.slotSave());
        QVERIFY(doc.fileName().isEmpty());
        QVERIFY(!doc.errorString().isEmpty());
    }

    void gutterNumbersEveryVisibleLineAtTheEnd()
    {
        Pair pair;
        pair.doc->setPlainText(lines(120));
        pair.cursorToLine(120);
        QScrollBar *bar = pair.doc->verticalScrollBar();
        bar->setValue(bar->maximum());
        // 120 lines cannot fit in a window 240 pixels high, so the bar must have moved from 0.
        QVERIFY(bar->value() > 0);

        const QVector<LineTextWidget::Number> numbers = pair.gutter->visibleNumbers();
        QVERIFY(numbers.size() > 5);
        QCOMPARE(numbers.last().number, 120);
        QVERIFY(numbers.last().bold);
        checkNumbers(pair, 120);

        // Drawn right-aligned, ending six pixels before the right edge.
        const QFontMetrics metrics(pair.doc->document()->defaultFont());
        // Ink is looked for only in the rows of the last number, from its baseline up by the
        // font's ascent.
        const QPair<int, int> ink = inkColumns(pair.gutter, numbers.last().baseline, metrics.ascent());
        QVERIFY(ink.first >= 0);
        // In a 35-pixel gutter, the rightmost ink pixel must lie in columns 25 to 29, which is 6
        // to 10 pixels from the right edge.
        QVERIFY2(ink.second <= pair.gutter->width() - 6 && ink.second >= pair.gutter->width() - 10,
                 qPrintable(QString::number(ink.second)));
    }

    void gutterFollowsScrollAndZoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("cursorLine");
        QTest::newRow("plain, middle") << 0 << 60;
        QTest::newRow("larger, middle") << 8 << 61;
        QTest::newRow("smaller, end") << -4 << 120;
        // Positive zoom values go to zoomIn and negative ones to zoomOut; the rows place the
        // cursor in the middle, at the end and at the start of the 120 lines.
        QTest::newRow("larger, start") << 5 << 1;
    }

    void gutterFollowsScrollAndZoom()
    {
        QFETCH(int, zoom);
        QFETCH(int, cursorLine);
        Pair pair;
        pair.doc->setPlainText(lines(120));
        // Zoom changes the document's font only, not the widget's.
        if (zoom > 0)
            pair.doc->zoomIn(zoom);
        else
            pair.doc->zoomOut(-zoom);
        pair.cursorToLine(cursorLine);
        // Scrolled by a part of a line, too.
        pair.doc->verticalScrollBar()->setValue(pair.doc->verticalScrollBar()->value() + 3);
        // Checked after the partial scroll, so a top line that is cut off must still carry its
        // number within its band.
        checkNumbers(pair, cursorLine);
    }

    void boldOnlyOnTheCursorsLine()
    {
        Pair pair;
        pair.doc->setPlainText(lines(3));
        pair.cursorToLine(2);
        const QFontMetrics metrics(pair.doc->document()->defaultFont());
        const QVector<LineTextWidget::Number> numbers = pair.gutter->visibleNumbers();
        QCOMPARE(numbers.size(), 3);
        const QPair<int, int> boldInk = inkColumns(pair.gutter, numbers.at(1).baseline, metrics.ascent());
        pair.cursorToLine(3);
        const QPair<int, int> plainInk = inkColumns(pair.gutter, numbers.at(1).baseline, metrics.ascent());
        // The same digit, bold and then not: the bold one is at least as wide.
        QVERIFY(boldInk.second - boldInk.first >= plainInk.second - plainInk.first);
        QCOMPARE(pair.gutter->visibleNumbers().at(1).bold, false);
        QCOMPARE(pair.gutter->visibleNumbers().at(2).bold, true);
    }

    void anEmptyDocumentShowsOne()
    {
        Pair pair;
        const QVector<LineTextWidget::Number> numbers = pair.gutter->visibleNumbers();
        // A new text area's document has one empty block, so the gutter shows a single 1, bold
        // because the cursor is in it.
        QCOMPARE(numbers.size(), 1);
        QCOMPARE(numbers.first().number, 1);
        QVERIFY(numbers.first().bold);
    }

    void aGutterWithoutTextAreaDrawsNothing()
    {
        // An empty setting leaves the gutter's background invalid, and a gutter with no text area
        // lists no numbers.
        QVWidgets::App::theApp()->setSettingsValue("ScriptEditorParameters/Background", "");
        LineTextWidget gutter;
        QVERIFY(!gutter.background().isValid());
        QVERIFY(gutter.visibleNumbers().isEmpty());
        gutter.resize(35, 50);
        QImage image(gutter.size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        // The image is filled with magenta and the gutter is rendered over it; if pixel (10, 10)
        // stays magenta, the gutter painted nothing there.
        gutter.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::magenta));

        QVWidgets::App::theApp()->setSettingsValue("ScriptEditorParameters/Background", "#102030");
        LineTextWidget stored;
        // A setting stored before construction is picked up by the constructor as the gutter's
        // background.
        QCOMPARE(stored.background(), QColor("#102030"));
    }
};

ORVANTA_APP_TEST_MAIN(TestScriptTextArea)

#include "tst_scripttextarea.moc"
