// The script editor's syntax colouring; see SyntaxHighlighter.h.

#include "scripting/SyntaxHighlighter.h"

#include "scripting/ScriptSyntax.h"

namespace QVBexorView {

// All four settable colours start yellow; the directive colour is not stored here.
SyntaxHighlighter::SyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
    , m_keywordColor(Qt::yellow)
    , m_numberColor(Qt::yellow)
    , m_commentaryColor(Qt::yellow)
    , m_stringColor(Qt::yellow)
{
}

QString SyntaxHighlighter::getKeyword(int position, const QString &text) const
{
    return ScriptSyntax::keywordAt(position, text);
}

bool SyntaxHighlighter::isCharOrDigit(const QChar &c) const
{
    return ScriptSyntax::isCharOrDigit(c);
}

void SyntaxHighlighter::highlightBlock(const QString &text)
{
    // previousBlockState() is -1 for the first block, the same value as Normal.
    const int state = ScriptSyntax::colourLine(text, previousBlockState(), [this](int start, int count,
                                                                                 ScriptSyntax::Kind kind) {
        QColor colour;
        switch (kind) {
        case ScriptSyntax::Keyword:
            colour = m_keywordColor;
            break;
        case ScriptSyntax::Number:
            colour = m_numberColor;
            break;
        case ScriptSyntax::Comment:
            colour = m_commentaryColor;
            break;
        case ScriptSyntax::String:
            colour = m_stringColor;
            break;
        case ScriptSyntax::Directive:
            // Directives always get pure green; no setter changes this colour.
            colour = QColor(0, 255, 0);
            break;
        }
        // Passing a QColor sets only the foreground of the run.
        setFormat(start, count, colour);
    });
    // QSyntaxHighlighter rehighlights the next block when this stored state changes, which is how
    // an opened or closed comment spreads down the document.
    setCurrentBlockState(state);
}

} // namespace QVBexorView
