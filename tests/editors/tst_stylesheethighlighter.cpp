// The style-sheet highlighter, read back from the layouts it formats: every
// line of a case becomes a mask with one letter per character (W white,
// C cyan, G dark grey, N green; "." and " " uncoloured), so a row shows at a
// glance what a user sees.

#include "editors/stylesheet/CssDoc.h"
#include "editors/stylesheet/CssSyntaxHighlighter.h"

#include "support/TestMain.h"

#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextLayout>

using QVWidgets::CssSyntaxHighlighter;

namespace {

// Maps the highlighter's four colours to mask letters. Any other colour gives '?', which no
// expected mask contains, so a stray colour fails the comparison.
QChar letterFor(const QColor &colour)
{
    if (colour == QColor(Qt::white))
        return 'W';
    if (colour == QColor(Qt::cyan))
        return 'C';
    if (colour == QColor(Qt::darkGray))
        return 'G';
    if (colour == QColor(Qt::green))
        return 'N';
    return '?';
}

// One mask per line, from the formats the highlighter left on each layout.
QStringList masks(QTextDocument *document, QStringList *problems)
{
    QStringList result;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The mask starts from the line's own text so it has the same length. Spaces stay spaces
        // and every other character becomes '.', the uncoloured mark.
        QString mask = block.text();
        for (QChar &c : mask)
            c = c == ' ' ? ' ' : '.';
        // QSyntaxHighlighter keeps its ranges on each block's layout rather than in the document's
        // character formats, so they are read back from the layout.
        const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange &range : ranges) {
            // Colouring changes the foreground and nothing else.
            if (range.format.properties().size() != 1 || !range.format.hasProperty(QTextFormat::ForegroundBrush))
                *problems << QString("line %1: format %2").arg(block.blockNumber()).arg(range.format.properties().size());
            // The bound on mask.size() keeps a range that runs past the line's end from writing
            // outside the mask.
            for (int i = range.start; i < range.start + range.length && i < mask.size(); ++i)
                mask[i] = letterFor(range.format.foreground().color());
        }
        result << mask;
    }
    return result;
}

} // namespace

class TestStyleSheetHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colours_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");

        // The braces and the colon are coloured while the letters are not, so single punctuation
        // characters are table entries too.
        QTest::newRow("plain words") << "p { color: red }" << QStringList{". W .....W ... W"};
        // Entries match inside words: "int" within "print", "if" within "modifier", and the digit
        // in "h1".
        QTest::newRow("entries inside words") << "print modifier h1"
                                              << QStringList{"..WWW ...WW... .C"};
        // "foreach" is coloured as one run of seven letters, and "->", ">>" and "<<" each as a
        // pair.
        QTest::newRow("longest entry first") << "foreach a->b>>c<<d"
                                             << QStringList{"WWWWWWW .WW.WW.WW."};
        // "Int" and "Signal" stay plain while "SIGNAL" and "signals" are coloured, so matching
        // depends on case.
        QTest::newRow("case-sensitive") << "Int Signal SIGNAL signals"
                                        << QStringList{"... ...... WWWWWW WWWWWWW"};
        QTest::newRow("decimal number") << "1.5" << QStringList{"CWC"};
        QTest::newRow("hash before comment") << "#x /* y\nz" << QStringList{"NNNNNNN", "."};
        QTest::newRow("line comment hides all") << "a // \"b /* 1\nc"
                                                << QStringList{". GGGGGGGGGG", "."};
        QTest::newRow("nothing inside a string") << "\"// /* # 1 int\""
                                                 << QStringList{"CCCCCCCCCCCCCCC"};
        // The apostrophe closes the string the double quote opened. The final quote then opens a
        // new string that runs on and colours "x" on the next line.
        QTest::newRow("apostrophe ends a double-quoted string")
            << "\"it's\"\nx" << QStringList{"CCCC.C", "C"};
        QTest::newRow("escaped quote") << "\"a\\\"b\" x" << QStringList{"CCCCCC ."};
        // A quote after two backslashes still does not close the string, which runs on to the
        // quote on the next line.
        QTest::newRow("escaped quote after a backslash")
            << "\"a\\\\\"x\ny\" z" << QStringList{"CCCCCC", "CC ."};
        // The string carried over from a line ending in a backslash is closed by a quote at the
        // start of the next line.
        QTest::newRow("quote first on a line closes") << "\"abc\\\n\"x"
                                                      << QStringList{"CCCCC", "C."};
        QTest::newRow("empty string") << "\"\"" << QStringList{"CC"};
        QTest::newRow("shortest comments") << "/*/x /**/y" << QStringList{"GGG. GGGG."};
        QTest::newRow("comments do not nest") << "/* /* */ x" << QStringList{"GGGGGGGG ."};
        QTest::newRow("closing marker in normal text") << "*/" << QStringList{"WW"};
        // An empty line inside a comment keeps the comment open for the line after it.
        QTest::newRow("comment over an empty line") << "a /* b\n\nc */ d"
                                                    << QStringList{". GGGG", "", "GGGG ."};
        QTest::newRow("string over lines") << "'abc\ndef' int"
                                           << QStringList{"CCCC", "CCCC WWW"};
    }

    void colours()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QTextDocument document;
        // A document tells of its changes once it has a layout, as the one
        // of a text edit always has.
        document.documentLayout();
        // The highlighter is parented to the document and is deleted with it. It must exist before
        // setPlainText so the text is coloured as it goes in.
        new CssSyntaxHighlighter(&document);
        document.setPlainText(text);
        QStringList problems;
        QCOMPARE(masks(&document, &problems), expected);
        // Problems are checked after the masks, one per line, so a wrong mask and a wrong format
        // each show up on their own.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Closing a comment on one line recolours the lines after it at once.
    void editsCarryToFollowingLines()
    {
        QTextDocument document;
        document.documentLayout();
        new CssSyntaxHighlighter(&document);
        document.setPlainText("a\nb\nc");
        QTextCursor cursor(&document);
        cursor.insertText("/*");
        QStringList problems;
        QCOMPARE(masks(&document, &problems), QStringList({"GGG", "G", "G"}));
        cursor.movePosition(QTextCursor::End);
        cursor.insertText("*/");
        QCOMPARE(masks(&document, &problems), QStringList({"GGG", "G", "GGG"}));
    }

    void theDocumentHighlightsItsText()
    {
        QVWidgets::CssDoc doc;
        doc.setPlainText("QLabel { color: #ff0000; }");
        QStringList problems;
        // Highlighting comes with the document itself; "#" colours the rest of the line, "; }"
        // included, ten characters in all.
        QCOMPARE(masks(doc.document(), &problems), QStringList({"...... W .....W NNNNNNNNNN"}));
    }

    void getKeywordTakesTheFirstEntryInTableOrder()
    {
        QTextDocument document;
        CssSyntaxHighlighter highlighter(&document);
        // getKeyword takes an index and a text and returns the entry found at that index.
        // "foreach" is returned whole, "fo" matches nothing, and an index past the end returns an
        // empty string.
        QCOMPARE(highlighter.getKeyword(0, "foreach"), QStringLiteral("foreach"));
        QCOMPARE(highlighter.getKeyword(1, "a->"), QStringLiteral("->"));
        QCOMPARE(highlighter.getKeyword(0, "fo"), QString());
        QCOMPARE(highlighter.getKeyword(3, "abc"), QString());
    }
};

ORVANTA_GUI_TEST_MAIN(TestStyleSheetHighlighter)
#include "tst_stylesheethighlighter.moc"
