// QVBexorView::ScriptSyntax: the colouring rules of the script editor, free
// of any widget or document.
//
// colourLine() takes one line of a script and the state in which the line
// before it ended (normal code, inside a "/*" comment, inside a string) and
// reports the runs of characters that take a colour of their own: keywords
// and operators, digits, comments, strings, and the rest of a line from "#".
// Characters it does not report keep the editor's text colour. The result is
// the state the line ends in, which the next line starts from.
//
// The rules are lexical on purpose: either quote ends a string whichever
// began it, a quote after a backslash never ends one, "*/" in code is two
// operators, and digits are coloured one by one wherever they stand.
#pragma once

#include <QString>

#include <functional>

namespace QVBexorView {

class ScriptSyntax
{
public:
    ScriptSyntax() = delete;

    enum State { Normal = -1, InComment = 0, InString = 1 };
    enum Kind { Keyword, Number, Comment, String, Directive };

    // Called for each coloured run: start, length, kind.
    using Sink = std::function<void(int, int, Kind)>;

    // Colours `line` starting in `state` (anything but InComment and
    // InString counts as Normal); returns the state at the line's end.
    static int colourLine(const QString &line, int state, const Sink &sink);

    // The first entry of the keyword table that matches at `position`, or an
    // empty string. Operators match anywhere; words only between delimiters.
    static QString keywordAt(int position, const QString &line);

    // ASCII letters and digits; everything else delimits a word.
    static bool isCharOrDigit(QChar c);
};

} // namespace QVBexorView
