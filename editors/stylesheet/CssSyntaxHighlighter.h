// QVWidgets::CssSyntaxHighlighter: colours the style-sheet editor's text.
//
// A fixed table of words and operator symbols is shown white, quoted strings
// and single number characters cyan, "//" and "/* */" comments dark grey, and
// everything from a "#" to the end of the line green. Only the foreground
// colour changes. The table is matched anywhere, also inside longer words, and
// in table order, which lists every longer entry before the shorter one it
// begins with ("foreach" before "for", "->" before "-"), so the first match is
// the longest. A string or "/*" comment left open at a line's end carries on
// into the following lines through the block state: -1 normal text, 0 inside a
// comment, 1 inside a string.
#pragma once

#include <QStringList>
#include <QSyntaxHighlighter>

class QTextDocument;

namespace QVWidgets {

class CssSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    // Attaches itself to `document`, which becomes its parent and owner.
    explicit CssSyntaxHighlighter(QTextDocument *document);
    ~CssSyntaxHighlighter() override;

    // The first table entry that the text holds at `position`, or an empty
    // string; no word-boundary test.
    QString getKeyword(int position, const QString &text) const;

protected:
    void highlightBlock(const QString &text) override;

private:
    QStringList keywords;
};

} // namespace QVWidgets
