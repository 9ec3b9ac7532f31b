// The script editor's colouring rules; see ScriptSyntax.h.

#include "scripting/ScriptSyntax.h"

namespace QVBexorView {

namespace {

// Tried in this order, first match wins: the single characters "-", "<" and
// ">" come before "->", "<<" and ">>", so those pairs colour as two operators.
const char *const Keywords[] = {
    "|",      ">",        "with",   "true",   "prototype", ")",       "<",         "else",
    "const",  "native",   "(",      ";",      "this",      "typeof",  "boolean",   "!",
    "-",      "byte",     "switch", "function", "&",       "*",       "char",      "float",
    "throws", ".",        "/",      "enum",   "return",    "finally", "{",         ",",
    "int",    "import",   "implements", "}",  "->",        "new",     "short",     "interface",
    "[",      "<<",       "for",    "delete", "foreach",   "]",       ">>",        "try",
    "false",  "double",   "+",      "in",     "var",       "goto",    "connect",   "=",
    "do",     "case",     "throw",  ":",      "if",        "long",    "export",
};

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// Any Unicode number category counts, so a Roman numeral character or a superscript digit is
// coloured as a number too.
bool isNumber(QChar c)
{
    switch (c.category()) {
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

// The bounds test comes first, so a lone "/" or "*" in the last column never reads past the line.
bool pairAt(const QString &line, int i, char first, char second)
{
    return i + 1 < line.size() && line.at(i) == QLatin1Char(first) && line.at(i + 1) == QLatin1Char(second);
}

} // namespace

bool ScriptSyntax::isCharOrDigit(QChar c)
{
    // ASCII only: an underscore or an accented letter delimits a word, so the "if" in "my_if" is
    // coloured.
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

QString ScriptSyntax::keywordAt(int position, const QString &line)
{
    // A negative position or one past the end yields an empty string, which callers read as no
    // keyword.
    if (position < 0 || position >= line.size())
        return QString();
    for (const char *entry : Keywords) {
        const QLatin1String word(entry);
        const int end = position + word.size();
        // Entries longer than the rest of the line are skipped before any comparison.
        if (end > line.size() || QStringRef(&line, position, word.size()) != word)
            continue;
        // Only entries that begin with an ASCII letter or digit need delimiters; operators match
        // anywhere, so "==" colours as two "=" operators.
        if (isCharOrDigit(QLatin1Char(entry[0]))) {
            if (position > 0 && isCharOrDigit(line.at(position - 1)))
                continue;
            // For example "format" rejects "for" because "m" follows it, while "foreach" still
            // rejects "for" and then matches its own later entry.
            if (end < line.size() && isCharOrDigit(line.at(end)))
                continue;
        }
        return word;
    }
    return QString();
}

int ScriptSyntax::colourLine(const QString &line, int state, const Sink &sink)
{
    const int length = line.size();
    int mark = 0;
    for (int i = 0; i < length; ++i) {
        const QChar c = line.at(i);
        // The run starts at mark, the opening quote or 0 when the string came from the line
        // before, and includes the closing quote: in a "b" c the run is start 2, length 3.
        if (state == InString) {
            // Only the single character before the quote is tested, so a quote in column 0 of a
            // carried string always closes it.
            if (isQuote(c) && (i == 0 || line.at(i - 1) != QLatin1Char('\\'))) {
                sink(mark, i - mark + 1, String);
                state = Normal;
            }
            continue;
        }
        if (state == InComment) {
            if (pairAt(line, i, '*', '/')) {
                sink(mark, i + 2 - mark, Comment);
                state = Normal;
                ++i;
            }
            continue;
        }
        // Any incoming state other than the two open ones is treated as Normal from here on.
        state = Normal;
        // Checked before the keyword table, whose "/" would otherwise take the first slash; the
        // rest of the line is comment and the line ends Normal.
        if (pairAt(line, i, '/', '/')) {
            sink(i, length - i, Comment);
            return state;
        }
        // A "#" anywhere outside a string or comment colours the remainder as a directive.
        if (c == QLatin1Char('#')) {
            sink(i, length - i, Directive);
            return state;
        }
        // The number test comes before the keyword lookup, and each digit is reported on its own,
        // also inside identifiers.
        if (isNumber(c)) {
            sink(i, 1, Number);
        } else if (pairAt(line, i, '/', '*')) {
            // The star may also close the comment: "/*/" is a whole comment.
            state = InComment;
            mark = i;
        } else if (isQuote(c)) {
            state = InString;
            mark = i;
        } else {
            const QString keyword = keywordAt(i, line);
            if (!keyword.isEmpty()) {
                sink(i, keyword.size(), Keyword);
                // Minus one because the loop's ++i advances once more.
                i += keyword.size() - 1;
            }
        }
    }
    // A line that finishes in code ends Normal, whatever state it came in with.
    if (state != InString && state != InComment)
        return Normal;
    // An empty line carries the state on and colours nothing.
    if (mark < length)
        sink(mark, length - mark, state == InString ? String : Comment);
    // An open comment or string is returned so that the next line resumes it.
    return state;
}

} // namespace QVBexorView
