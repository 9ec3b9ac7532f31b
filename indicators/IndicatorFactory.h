// QVBexorView::IndicatorFactory: every indicator of the program by name.
//
// A built-in indicator is known by its class name ("RSI"), a script written
// by the user by its file name with the extension ("Moon.bin"). create()
// turns such a name into a new indicator layer without parent, owned by the
// caller, or gives null for a name it does not know; every caller tests the
// result and skips such a name. Names are compared exactly: "rsi" is no name.
//
// The name table below is the one place that lists the built-ins: their
// order in the library window, their display names, and which of them the
// library offers (nine are made only by name, for templates and scripts).
//
// Scripts reach the factory only through its listings: availableIndicators()
// and availableExperts() read the script folders and remember what they
// found, and create() knows a script only while the last listing holds it.
// The scripting library lives above this one, so it hands its folders, its
// reader of script text, its test of a file that can give none and its two
// constructors over at start-up (installScriptSupport); without them no
// script is listed or made. A file that can never give a script is not
// listed.
//
// install() puts create() and fullName() into the chart's IndicatorRegistry,
// through which the views and the work area make indicators by name.
// GUI thread only: the listings are not locked.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace QVBexorView {

class IndicatorLayer;

class IndicatorFactory
{
public:
    IndicatorFactory() = delete;

    // What the factory needs of the scripting library. Any member may be
    // left empty; what it would have given is then missing (no folder: no
    // script listed; no constructor: such a script is not made).
    struct ScriptSupport
    {
        // The folders of the user's indicator and expert scripts.
        std::function<QString()> indicatorsLocation;
        std::function<QString()> expertsLocation;
        // The text of `fileName` in `folder` (decompressed for ".bin"); empty
        // when the file cannot be read.
        std::function<QString(const QString &folder, const QString &fileName)> sourceCode;
        // Whether `fileName` in `folder` is offered at all: not a file that
        // can never give a script, such as a compressed script whose stream
        // is damaged. Asked only of a file whose text is empty; left empty,
        // every file is offered.
        std::function<bool(const QString &folder, const QString &fileName)> offered;
        // A new script layer without parent that has been given the file.
        std::function<IndicatorLayer *(const QString &fileName)> createIndicator;
        std::function<IndicatorLayer *(const QString &fileName)> createExpert;
        // The globals a script's engine holds before the script runs: the
        // engine's own and the objects and functions the layer places there.
        std::function<QStringList()> environmentNames;
    };

    // Replaces the script support and forgets the previous listings, which
    // belonged to the support they came from.
    static void installScriptSupport(ScriptSupport support);

    // The installed support's environmentNames(); empty without one.
    static QStringList scriptEnvironmentNames();

    // Whether `word` can stand as a name in a script's text: the script
    // engine's syntax check takes Latin letters, digits, "_" and "$" alone,
    // and no digit first, so "café" or "Тренд" can be no script's variable.
    static bool isScriptIdentifier(const QString &word);
    // Whether `word` is a word of the script language (a keyword, a literal
    // or a word kept for later use) or "arguments", which every function
    // holds for itself: no script's variable can be one. Compared exactly,
    // as the language does ("Class" is a name like any other).
    static bool isReservedWord(const QString &word);
    // Whether a built-in indicator goes by `name`, offered or not, compared
    // exactly as create() does.
    static bool isBuiltinName(const QString &name);
    // Empty, or why a script cannot name itself in its own text by
    // `variable`, the name of its file before the first dot: a name the
    // engine does not read as one, or a word of the language.
    static QString scriptVariableProblem(const QString &variable);
    // Empty, or why `variable` is a poor script variable although the text
    // reads: a built-in indicator's name, which the script's engine gives
    // to that indicator once the script fetches it (getIndicator), so that
    // the script's own variable is gone.
    static QString scriptVariableClash(const QString &variable);

    // A new indicator without parent for `name`; null for a name that is
    // neither built in nor held by the last listing of the script folders.
    static IndicatorLayer *create(const QString &name);

    // The built-in names the library offers, in the library's order, then
    // the user's indicator scripts (sorted, ignoring case). Refreshes what
    // create() and fullName() know of the indicator scripts.
    static QStringList availableIndicators();
    // The user's expert scripts alone, sorted ignoring case; refreshes what
    // create() and fullName() know of them.
    static QStringList availableExperts();

    // The display name of a built-in ("Relative Strength Index", translated)
    // or of a listed script (read from its source); empty for any other name.
    static QString fullName(const QString &name);

    // All built-in names, offered or not, in the table's order.
    static QStringList builtinNames();

    // Installs create() and fullName() into IndicatorRegistry.
    static void install();
};

// The display name a script declares: the quoted text after the first
// "fullName" in `source` (single or double quotes, whichever comes first; to
// the end of the text when the quote is never closed); empty when there is
// no such word or no quote after it.
QString fullNameInSource(const QString &source);

} // namespace QVBexorView
