#include "editors/stylesheet/CssSyntaxHighlighter.h"

namespace QVWidgets {

namespace {
enum BlockState { Normal = -1, InComment = 0, InString = 1 };

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}
} // namespace

CssSyntaxHighlighter::CssSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    // The order matters: a longer entry stands before every shorter entry
    // that it begins with, so that the first match is the longest.
    keywords << "foreach" << "bool" << "int" << "void" << "double" << "float" << "char" << "delete"
             << "class" << "const" << "virtual" << "mutable" << "this" << "struct" << "union" << "throw"
             << "for" << "if" << "else" << "false" << "namespace" << "switch" << "case" << "public"
             << "private" << "protected" << "new" << "return" << "using" << "true"
             << "->" << ">>" << "<<" << ">" << "<" << "(" << ")" << "{" << "}" << "[" << "]"
             << "+" << "-" << "*" << "/" << "=" << "!" << "." << "," << ";" << ":" << "&"
             << "emit" << "connect" << "SIGNAL" << "|" << "SLOT" << "slots" << "signals";
}

CssSyntaxHighlighter::~CssSyntaxHighlighter() = default;

QString CssSyntaxHighlighter::getKeyword(int position, const QString &text) const
{
    for (const QString &keyword : keywords) {
        if (text.midRef(position, keyword.length()) == keyword)
            return keyword;
    }
    return QString();
}

void CssSyntaxHighlighter::highlightBlock(const QString &text)
{
    int state = previousBlockState();
    // Where the string or comment being scanned began; one carried over from
    // the line above begins at 0.
    int start = 0;
    const int length = text.length();

    for (int i = 0; i < length; ++i) {
        const QChar c = text.at(i);
        if (state == InString) {
            // A quote at the start of the line has nothing before it and so
            // always closes the string.
            if (isQuote(c) && (i == 0 || text.at(i - 1) != QLatin1Char('\\'))) {
                setFormat(start, i - start + 1, QColor(Qt::cyan));
                state = Normal;
            }
        } else if (state == InComment) {
            if (text.midRef(i, 2) == QLatin1String("*/")) {
                setFormat(start, i - start + 2, QColor(Qt::darkGray));
                state = Normal;
                ++i;
            }
        } else if (text.midRef(i, 2) == QLatin1String("//")) {
            setFormat(i, length - i, QColor(Qt::darkGray));
            break;
        } else if (c == QLatin1Char('#')) {
            setFormat(i, length - i, QColor(Qt::green));
            break;
        } else if (c.isNumber()) {
            setFormat(i, 1, QColor(Qt::cyan));
        } else if (text.midRef(i, 2) == QLatin1String("/*")) {
            // Scanning goes on at the "*", which may also begin the "*/".
            state = InComment;
            start = i;
        } else if (isQuote(c)) {
            state = InString;
            start = i;
        } else {
            const QString keyword = getKeyword(i, text);
            if (!keyword.isEmpty()) {
                setFormat(i, keyword.length(), QColor(Qt::white));
                i += keyword.length() - 1;
            }
        }
    }

    if (state == InString)
        setFormat(start, length - start, QColor(Qt::cyan));
    else if (state == InComment)
        setFormat(start, length - start, QColor(Qt::darkGray));
    setCurrentBlockState(state);
}

} // namespace QVWidgets
