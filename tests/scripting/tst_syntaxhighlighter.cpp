// The script editor's syntax colouring: what colour each character of a line
// takes and in which state the line ends, given the state the line before
// ended in; and how states carry from line to line in a real document.

#include "scripting/SyntaxHighlighter.h"

#include "support/TestMain.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace QVBexorView;

namespace {

const QColor KeywordColour("#ff0000");
const QColor NumberColour("#0000ff");
const QColor CommentColour("#808080");
const QColor StringColour("#ff00ff");
// DirectiveColour is never passed to the highlighter; "g" matches only because the highlighter's
// own colour for "#" is this green.
const QColor DirectiveColour("#00ff00");

SyntaxHighlighter *makeHighlighter(QTextDocument *document)
{
    auto *highlighter = new SyntaxHighlighter(document);
    highlighter->setKeywordColor(KeywordColour);
    highlighter->setNumberColor(NumberColour);
    highlighter->setCommentaryColor(CommentColour);
    highlighter->setStringColor(StringColour);
    // rehighlight applies the colours just set to text already in the document.
    highlighter->rehighlight();
    return highlighter;
}

// One letter per character of the block: "." keeps the text colour, "k"
// keyword, "n" number, "c" comment, "s" string, "g" the green of "#", "?"
// any other colour.
QString colourCodes(const QTextBlock &block)
{
    // block.length() counts the block's trailing separator, so one is taken off; the loop bound
    // below clips any range that runs past the text.
    QString codes(block.length() - 1, QLatin1Char('.'));
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        const QColor colour = range.format.foreground().color();
        QChar code = QLatin1Char('?');
        if (!range.format.hasProperty(QTextFormat::ForegroundBrush))
            code = QLatin1Char('.');
        else if (colour == KeywordColour)
            code = QLatin1Char('k');
        else if (colour == NumberColour)
            code = QLatin1Char('n');
        else if (colour == CommentColour)
            code = QLatin1Char('c');
        else if (colour == StringColour)
            code = QLatin1Char('s');
        else if (colour == DirectiveColour)
            code = QLatin1Char('g');
        // Later ranges overwrite earlier ones where they overlap.
        for (int i = range.start; i < range.start + range.length && i < codes.size(); ++i)
            codes[i] = code;
    }
    return codes;
}

} // namespace

class TestSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void line_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("incoming");
        QTest::addColumn<QString>("colours");
        QTest::addColumn<int>("outgoing");

        // Comments.
        QTest::newRow("slash star slash is a whole comment") << "/*/ x" << -1 << "ccc.." << -1;
        // Outgoing state 0 means a block comment is still open at the end of the line, 1 a string,
        // and -1 neither.
        QTest::newRow("open comment runs to the end") << "a /* ' # //" << -1 << "..ccccccccc" << 0;
        QTest::newRow("comment closes on a carried line") << "a */ b" << 0 << "cccc.." << -1;
        // Outside a comment, * and / are each coloured as keywords.
        QTest::newRow("star slash in code is two operators") << "a */ b" << -1 << "..kk.." << -1;
        QTest::newRow("line comment hides a quote") << "x // \"y" << -1 << "..ccccc" << -1;
        QTest::newRow("empty line keeps a comment open") << "" << 0 << "" << 0;

        // Strings.
        QTest::newRow("an apostrophe ends a double-quoted string") << "\"it's\"" << -1 << "ssss.s" << 1;
        QTest::newRow("escaped quote stays inside") << "\"a\\\"b\"" << -1 << "ssssss" << -1;
        // The quote after two backslashes still counts as escaped, so the string stays open and
        // the line ends in state 1.
        QTest::newRow("escaped backslash still escapes the quote") << "\"a\\\\\"" << -1 << "sssss" << 1;
        // A string carried from the previous line closes at its first quote; the rest of the line
        // then colours normally, with + as an operator and 1 as a number.
        QTest::newRow("carried string ends at a quote") << "x' + 1" << 1 << "ss.k.n" << -1;
        QTest::newRow("quote first on a carried line ends it") << "'a" << 1 << "s." << -1;
        QTest::newRow("carried string runs on") << "a // # b" << 1 << "ssssssss" << 1;
        QTest::newRow("empty line keeps a string open") << "" << 1 << "" << 1;
        QTest::newRow("hash and slashes inside a string") << "\"#//\"" << -1 << "sssss" << -1;

        // "#".
        QTest::newRow("hash turns the rest green") << "a = b # c // d" << -1 << "..k...gggggggg" << -1;

        // Words, digits and operators.
        QTest::newRow("identifiers with digits") << "ema1 = int2 + is_int;" << -1 << "...n.k....n.k....kkkk" << -1;
        QTest::newRow("word inside a longer word") << "print(int)" << -1 << ".....kkkkk" << -1;
        QTest::newRow("matching is case-sensitive") << "If x" << -1 << "...." << -1;
        QTest::newRow("words not in the table") << "while(x)" << -1 << ".....k.k" << -1;
        // The decimal point is coloured as an operator between the digits.
        QTest::newRow("decimal number") << "3.14" << -1 << "nknn" << -1;
        // Any character that Unicode classes as a digit is coloured as a number, here an
        // Arabic-Indic three.
        QTest::newRow("other digits count too") << QString::fromUtf8("x\u0663") << -1 << ".n" << -1;
        QTest::newRow("pairs colour as single operators") << "a->b<<c" << -1 << ".kk.kk." << -1;
        QTest::newRow("uncoloured operators") << "%^~?" << -1 << "...." << -1;
        QTest::newRow("keyword after a delimiter") << "$var _new" << -1 << ".kkk..kkk" << -1;
    }

    void line()
    {
        QFETCH(QString, line);
        QFETCH(int, incoming);
        QFETCH(QString, colours);
        QFETCH(int, outgoing);

        // A first line that ends in the incoming state.
        const QString first = incoming == 0 ? QStringLiteral("/*") : incoming == 1 ? QStringLiteral("'")
                                                                                   : QStringLiteral("x");
        QTextDocument document;
        document.setPlainText(first + QLatin1Char('\n') + line);
        makeHighlighter(&document);
        QCOMPARE(document.firstBlock().userState(), incoming);
        const QTextBlock block = document.findBlockByNumber(1);
        QCOMPARE(colourCodes(block), colours);
        QCOMPARE(block.userState(), outgoing);
    }

    void openingACommentRecoloursTheLinesBelow()
    {
        // As in a text area: a laid-out document reports its edits.
        QTextDocument document;
        // Creating the layout makes later edits report contents changes, so the highlighter
        // recolours the edited block and the following blocks whose incoming state changes.
        document.documentLayout();
        document.setPlainText(QStringLiteral("x\nvar a = 1;\n\"b\"\nc */ d"));
        makeHighlighter(&document);
        QCOMPARE(colourCodes(document.findBlockByNumber(1)), QStringLiteral("kkk...k.nk"));

        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("/*"));
        QCOMPARE(colourCodes(document.findBlockByNumber(1)), QStringLiteral("cccccccccc"));
        QCOMPARE(colourCodes(document.findBlockByNumber(2)), QStringLiteral("ccc"));
        QCOMPARE(colourCodes(document.findBlockByNumber(3)), QStringLiteral("cccc.."));
        QCOMPARE(document.findBlockByNumber(3).userState(), -1);

        // Deleting the "*" leaves "/x", so no comment is open and the lines below colour again as
        // a string and as two operators.
        cursor.deletePreviousChar();
        QCOMPARE(colourCodes(document.findBlockByNumber(2)), QStringLiteral("sss"));
        QCOMPARE(colourCodes(document.findBlockByNumber(3)), QStringLiteral("..kk.."));
    }

    void everythingIsYellowUntilColoursAreSet()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("if (1) // c"));
        SyntaxHighlighter highlighter(&document);
        highlighter.rehighlight();
        const QVector<QTextLayout::FormatRange> ranges = document.firstBlock().layout()->formats();
        // The ranges must be non-empty, or the loop below would pass without checking anything;
        // with no colours set, every range is yellow.
        QVERIFY(!ranges.isEmpty());
        for (const QTextLayout::FormatRange &range : ranges)
            QCOMPARE(range.format.foreground().color(), QColor(Qt::yellow));
    }

    void keywordLookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("word") << "var x" << 0 << "var";
        QTest::newRow("word inside a word") << "avar" << 1 << "";
        QTest::newRow("single character first") << "->" << 0 << "-";
        QTest::newRow("operator between letters") << "a.b" << 1 << ".";
        // getKeyword returns the table entry at position: a whole word only when no letter comes
        // before it, a single operator character even when a pair starts there, and an empty
        // string when nothing matches or position is past the end.
        QTest::newRow("nothing") << "x" << 0 << "";
        QTest::newRow("past the end") << "x" << 5 << "";
    }

    void keywordLookup()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, keyword);
        QTextDocument document;
        // Built over an empty document and called through a const highlighter, getKeyword depends
        // only on the text and position it is given.
        const SyntaxHighlighter highlighter(&document);
        QCOMPARE(highlighter.getKeyword(position, text), keyword);
    }
};

ORVANTA_GUI_TEST_MAIN(TestSyntaxHighlighter)

#include "tst_syntaxhighlighter.moc"
