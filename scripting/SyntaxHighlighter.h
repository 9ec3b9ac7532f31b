// QVBexorView::SyntaxHighlighter: colours a script while it is edited.
//
// Keywords and operators, digits, comments and string literals each take a
// colour of their own (all yellow until the owner sets them); the rest of a
// line from "#" is always pure green. Only the foreground changes; what is
// not coloured keeps the editor's text colour. Each line's end state (code,
// open comment, open string) carries into the next, so opening or closing a
// comment recolours the lines after it. The rules themselves are
// ScriptSyntax's. The colour setters only store; the owner calls
// rehighlight() after setting all four.
#pragma once

#include <QColor>
#include <QSyntaxHighlighter>

namespace QVBexorView {

class SyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit SyntaxHighlighter(QTextDocument *document);

    void setKeywordColor(const QColor &colour) { m_keywordColor = colour; }
    void setNumberColor(const QColor &colour) { m_numberColor = colour; }
    void setCommentaryColor(const QColor &colour) { m_commentaryColor = colour; }
    void setStringColor(const QColor &colour) { m_stringColor = colour; }

    QColor keywordColor() const { return m_keywordColor; }
    QColor numberColor() const { return m_numberColor; }
    QColor commentaryColor() const { return m_commentaryColor; }
    QColor stringColor() const { return m_stringColor; }

    QString getKeyword(int position, const QString &text) const;
    bool isCharOrDigit(const QChar &c) const;

protected:
    void highlightBlock(const QString &text) override;

private:
    QColor m_keywordColor;
    QColor m_numberColor;
    QColor m_commentaryColor;
    QColor m_stringColor;
};

} // namespace QVBexorView
