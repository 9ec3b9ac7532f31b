// The indicator factory's name table and the listings of the script folders;
// see IndicatorFactory.h.

#include "indicators/IndicatorFactory.h"

#include "chart/IndicatorLayer.h"
#include "chart/IndicatorRegistry.h"

#include "indicators/AC.h"
#include "indicators/AD.h"
#include "indicators/ADX.h"
#include "indicators/Alligator.h"
#include "indicators/AO.h"
#include "indicators/ATR.h"
#include "indicators/Bears.h"
#include "indicators/BollingerBands.h"
#include "indicators/Bulls.h"
#include "indicators/CCI.h"
#include "indicators/CHO.h"
#include "indicators/CHV.h"
#include "indicators/Consolidation.h"
#include "indicators/DeMarker.h"
#include "indicators/DI.h"
#include "indicators/DPO.h"
#include "indicators/EMA.h"
#include "indicators/Envelopes.h"
#include "indicators/Fractals.h"
#include "indicators/FRC.h"
#include "indicators/Gator.h"
#include "indicators/Impuls.h"
#include "indicators/MACD.h"
#include "indicators/Median.h"
#include "indicators/MedianPrice.h"
#include "indicators/MFaI.h"
#include "indicators/MFI.h"
#include "indicators/Momentum.h"
#include "indicators/OBV.h"
#include "indicators/OsMA.h"
#include "indicators/OVPriceChange.h"
#include "indicators/OVPriceChangeBulls.h"
#include "indicators/OVPriceChangeO.h"
#include "indicators/OVVolatility.h"
#include "indicators/OVZelnar.h"
#include "indicators/OVZelnarPR.h"
#include "indicators/ROC.h"
#include "indicators/RSI.h"
#include "indicators/RVI.h"
#include "indicators/SMA.h"
#include "indicators/SMMA.h"
#include "indicators/StdDev.h"
#include "indicators/Stochastic.h"
#include "indicators/Volume.h"
#include "indicators/VROC.h"
#include "indicators/WilliamsBars.h"
#include "indicators/WilliamsPR.h"
#include "indicators/WMA.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace QVBexorView {

namespace {

// There is one creator per built-in class, so the table can hold a plain function pointer. Each
// call makes a new layer without parent, which the caller owns.
template<class Indicator>
IndicatorLayer *make()
{
    return new Indicator;
}

// Offered rows are listed by availableIndicators(). ByNameOnly rows are still found by create(),
// fullName(), isBuiltinName() and builtinNames().
enum Offer { Offered, ByNameOnly };

// One row of the name table: the exact name that create() matches, whether the library lists it,
// the untranslated display name and the creator.
struct Builtin
{
    const char *name;
    Offer offer;
    const char *fullName; // translated in the context "QObject"
    IndicatorLayer *(*create)();
};

// The library lists the offered rows in this order; the last nine rows are
// made by name only (templates, scripts, the browser's filters).
const Builtin builtins[] = {
    {"Volume", Offered, QT_TRANSLATE_NOOP("QObject", "Volume"), &make<Volume>},
    {"RSI", Offered, QT_TRANSLATE_NOOP("QObject", "Relative Strength Index"), &make<RSI>},
    {"EMA", Offered, QT_TRANSLATE_NOOP("QObject", "Exponential Moving Average"), &make<EMA>},
    {"WMA", Offered, QT_TRANSLATE_NOOP("QObject", "Weighted Moving Average"), &make<WMA>},
    {"SMA", Offered, QT_TRANSLATE_NOOP("QObject", "Simple Moving Average"), &make<SMA>},
    {"SMMA", Offered, QT_TRANSLATE_NOOP("QObject", "Smoothed Moving Average"), &make<SMMA>},
    {"Median", Offered, QT_TRANSLATE_NOOP("QObject", "Median"), &make<Median>},
    {"MACD", Offered, QT_TRANSLATE_NOOP("QObject", "Moving Average Convergence/Divergence"), &make<MACD>},
    {"FRC", Offered, QT_TRANSLATE_NOOP("QObject", "Force Index"), &make<FRC>},
    {"OsMA", Offered, QT_TRANSLATE_NOOP("QObject", "Oscillator Moving Average"), &make<OsMA>},
    {"AD", Offered, QT_TRANSLATE_NOOP("QObject", "Accumulation/Distribution"), &make<AD>},
    {"OBV", Offered, QT_TRANSLATE_NOOP("QObject", "On Balance Volume"), &make<OBV>},
    {"ROC", Offered, QT_TRANSLATE_NOOP("QObject", "Price Rate of Change"), &make<ROC>},
    {"VROC", Offered, QT_TRANSLATE_NOOP("QObject", "Volume Rate of Change"), &make<VROC>},
    {"ATR", Offered, QT_TRANSLATE_NOOP("QObject", "Average True Range"), &make<ATR>},
    {"Momentum", Offered, QT_TRANSLATE_NOOP("QObject", "Momentum"), &make<Momentum>},
    {"CHO", Offered, QT_TRANSLATE_NOOP("QObject", "Chaikin Oscillator"), &make<CHO>},
    {"CHV", Offered, QT_TRANSLATE_NOOP("QObject", "Chaikin Volatility"), &make<CHV>},
    {"CCI", Offered, QT_TRANSLATE_NOOP("QObject", "Commodity Channel Index"), &make<CCI>},
    {"MedianPrice", Offered, QT_TRANSLATE_NOOP("QObject", "Median Price"), &make<MedianPrice>},
    {"AO", Offered, QT_TRANSLATE_NOOP("QObject", "Awesome Oscillator"), &make<AO>},
    {"AC", Offered, QT_TRANSLATE_NOOP("QObject", "Acceleration/Deceleration"), &make<AC>},
    {"Bears", Offered, QT_TRANSLATE_NOOP("QObject", "Bears Power"), &make<Bears>},
    {"Bulls", Offered, QT_TRANSLATE_NOOP("QObject", "Bulls Power"), &make<Bulls>},
    {"DeMarker", Offered, QT_TRANSLATE_NOOP("QObject", "DeMarker"), &make<DeMarker>},
    {"MFaI", Offered, QT_TRANSLATE_NOOP("QObject", "Money Facilitation Index"), &make<MFaI>},
    {"StdDev", Offered, QT_TRANSLATE_NOOP("QObject", "Standard Deviation"), &make<StdDev>},
    {"WilliamsPR", Offered, QT_TRANSLATE_NOOP("QObject", "Williams %R"), &make<WilliamsPR>},
    {"RVI", Offered, QT_TRANSLATE_NOOP("QObject", "Relative Vigor Index"), &make<RVI>},
    {"MFI", Offered, QT_TRANSLATE_NOOP("QObject", "Money Flow Index"), &make<MFI>},
    {"Stochastic", Offered, QT_TRANSLATE_NOOP("QObject", "Stochastic Oscillator"), &make<Stochastic>},
    {"OVVolatility", Offered, QT_TRANSLATE_NOOP("QObject", "Orvanta Volatility"), &make<OVVolatility>},
    {"OVPriceChange", Offered, QT_TRANSLATE_NOOP("QObject", "Orvanta Price Change"), &make<OVPriceChange>},
    {"Impuls", Offered, QT_TRANSLATE_NOOP("QObject", "Impuls System"), &make<Impuls>},
    {"Envelopes", Offered, QT_TRANSLATE_NOOP("QObject", "Envelopes"), &make<Envelopes>},
    {"BollingerBands", Offered, QT_TRANSLATE_NOOP("QObject", "Bollinger Bands"), &make<BollingerBands>},
    {"DPO", Offered, QT_TRANSLATE_NOOP("QObject", "Detrended Price Oscillator"), &make<DPO>},
    {"DI", Offered, QT_TRANSLATE_NOOP("QObject", "Directional Index"), &make<DI>},
    {"ADX", Offered, QT_TRANSLATE_NOOP("QObject", "Average Directional Movement"), &make<ADX>},
    {"Consolidation", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Consolidation"), &make<Consolidation>},
    {"Alligator", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Alligator"), &make<Alligator>},
    {"Fractals", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Fractals"), &make<Fractals>},
    {"Gator", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Gator Oscillator"), &make<Gator>},
    {"WilliamsBars", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Williams Bull & Bear Bars"), &make<WilliamsBars>},
    {"OVZelnar", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Orvanta Zelnar"), &make<OVZelnar>},
    {"OVZelnarPR", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Orvanta Zelnar %"), &make<OVZelnarPR>},
    {"OVPriceChangeO", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Orvanta Price Change Oscillator"), &make<OVPriceChangeO>},
    {"OVPriceChangeBulls", ByNameOnly, QT_TRANSLATE_NOOP("QObject", "Orvanta Price Change Bulls Only"), &make<OVPriceChangeBulls>},
};

// A linear search in table order with an exact, case-sensitive comparison: "RSI" finds its row,
// while "rsi" gives null. The table holds 48 rows.
const Builtin *findBuiltin(const QString &name)
{
    for (const Builtin &builtin : builtins) {
        if (name == QLatin1String(builtin.name))
            return &builtin;
    }
    return nullptr;
}

// What the last listings found; see IndicatorFactory.h.
struct ScriptListings
{
    // The hooks installed last, stored whole by installScriptSupport.
    IndicatorFactory::ScriptSupport support;
    // File names found by the last availableIndicators(). create() makes an indicator script only
    // for a name held here.
    QStringList indicators;
    // File names found by the last availableExperts(). create() makes an expert only for a name
    // held here and not in indicators.
    QStringList experts;
    // Display names of every script listed since the support was installed;
    // a deleted script keeps its entry, which is harmless as create() and
    // the library go by the lists.
    QMap<QString, QString> fullNames;
};

// One function-local static shared by every static method of the factory. It is built on first
// use, so its readiness does not depend on the order of start-up.
ScriptListings &listings()
{
    static ScriptListings state;
    return state;
}

// The script files of `folder`, "*.js" and "*.bin" in any letter case. The
// folder's own order is whatever the file system yields, so the names are
// sorted ignoring case, to show the library in the same order every time.
QStringList scriptFiles(const QString &folder)
{
    // An empty location gives no scripts, rather than the entries of the current directory that
    // QDir reads for an empty path.
    if (folder.isEmpty())
        return {};
    // Only files are taken, so a folder named like a script is left out. QDir::Unsorted leaves all
    // ordering to the sort below.
    QStringList files = QDir(folder).entryList({QStringLiteral("*.js"), QStringLiteral("*.bin")},
                                               QDir::Files, QDir::Unsorted);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const int order = QString::compare(a, b, Qt::CaseInsensitive);
        // Names that are equal but for case fall back to the exact comparison, so the order is
        // total. "a.js" and "A.js" compare equal ignoring case, and then "A.js" comes first
        // because 'A' sorts before 'a'.
        return order != 0 ? order < 0 : a < b;
    });
    return files;
}

// Rebuilds `list` from the folder that `location` gives and returns a copy of it. The list lives
// in the shared state, so create() knows exactly what was last returned. A file is dropped only
// when its text is empty and an installed offered() rejects it.
QStringList listScripts(const std::function<QString()> &location, QStringList *list)
{
    ScriptListings &state = listings();
    // An empty location function counts as no folder.
    const QString folder = location ? location() : QString();
    // The list is cleared first, so a missing folder or missing support also empties the previous
    // listing.
    list->clear();
    for (const QString &file : scriptFiles(folder)) {
        const QString source = state.support.sourceCode ? state.support.sourceCode(folder, file) : QString();
        if (source.isEmpty() && state.support.offered && !state.support.offered(folder, file))
            continue;
        list->append(file);
        // Each kept file records the display name found in its text, and an unreadable file
        // records an empty one. insert replaces the entry of a file listed before.
        state.fullNames.insert(file, fullNameInSource(source));
    }
    return *list;
}

} // namespace

// Resets the whole state, lists and display names included, before storing the new hooks. Nothing
// found through an older support outlives it, and scripts are known again only after the next
// listing.
void IndicatorFactory::installScriptSupport(ScriptSupport support)
{
    ScriptListings &state = listings();
    state = ScriptListings();
    state.support = std::move(support);
}

QStringList IndicatorFactory::scriptEnvironmentNames()
{
    const ScriptListings &state = listings();
    // Forwards to the support's hook, or gives an empty list when none is installed.
    return state.support.environmentNames ? state.support.environmentNames() : QStringList();
}

bool IndicatorFactory::isScriptIdentifier(const QString &word)
{
    // Built once, and the anchors make the whole word match. "_x1" and "$" pass. "1x", "a-b" and
    // "café" fail, because the classes hold only ASCII letters.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_$]*$"));
    return identifier.match(word).hasMatch();
}

bool IndicatorFactory::isReservedWord(const QString &word)
{
    static const QStringList reserved = {
        // keywords and literals
        "break", "case", "catch", "continue", "debugger", "default", "delete", "do", "else", "false",
        "finally", "for", "function", "if", "in", "instanceof", "new", "null", "return", "switch",
        "this", "throw", "true", "try", "typeof", "var", "void", "while", "with",
        // words reserved for later use
        "abstract", "boolean", "byte", "char", "class", "const", "double", "enum", "export",
        "extends", "final", "float", "goto", "implements", "import", "int", "interface", "let",
        "long", "native", "package", "private", "protected", "public", "short", "static", "super",
        "synchronized", "throws", "transient", "volatile", "yield", "arguments"};
    // QStringList::contains compares case-sensitively by default, so "class" is reserved but
    // "Class" is not.
    return reserved.contains(word);
}

bool IndicatorFactory::isBuiltinName(const QString &name)
{
    return findBuiltin(name) != nullptr;
}

QString IndicatorFactory::scriptVariableProblem(const QString &variable)
{
    // An empty variable gives no message.
    if (variable.isEmpty())
        return QString();
    // For example, the file "2go.js" has the variable "2go", which fails the identifier test, so
    // the first message is returned. The reserved-word test is reached only by a valid identifier.
    if (!isScriptIdentifier(variable)) {
        return QCoreApplication::translate("QVBexorView::IndicatorFactory",
                                           "The script's name \"%1\" cannot stand in its text: the name before the "
                                           "first dot is the script's variable, and the script engine takes only "
                                           "Latin letters (A to Z), digits, \"_\" and \"$\" in a name, no digit "
                                           "first. Rename the file.")
            .arg(variable);
    }
    if (isReservedWord(variable)) {
        return QCoreApplication::translate("QVBexorView::IndicatorFactory",
                                           "The script's name \"%1\" cannot stand in its text: the name before the "
                                           "first dot is the script's variable, and \"%1\" is a word of the script "
                                           "language. Rename the file.")
            .arg(variable);
    }
    return QString();
}

QString IndicatorFactory::scriptVariableClash(const QString &variable)
{
    // Every built-in name clashes, whether offered or ByNameOnly, since the table's by-name-only
    // rows are also made for scripts.
    if (!isBuiltinName(variable))
        return QString();
    return QCoreApplication::translate("QVBexorView::IndicatorFactory",
                                       "The script's name \"%1\" is a built-in indicator's: the name before the "
                                       "first dot is the script's variable, and once the script fetches that "
                                       "indicator (Shared.getIndicator(\"%1\")) the name stands for the "
                                       "indicator instead. Rename the file.")
        .arg(variable);
}

IndicatorLayer *IndicatorFactory::create(const QString &name)
{
    // Built-ins are looked up first. No name in the table holds a dot, while every listed script's
    // name carries its extension, so this order never hides a listed script.
    if (const Builtin *builtin = findBuiltin(name))
        return builtin->create();
    // A name in both script folders is the indicator's, never the expert's.
    const ScriptListings &state = listings();
    // A listed script without an installed constructor gives null, just as an unknown name does.
    if (state.indicators.contains(name))
        return state.support.createIndicator ? state.support.createIndicator(name) : nullptr;
    if (state.experts.contains(name))
        return state.support.createExpert ? state.support.createExpert(name) : nullptr;
    return nullptr;
}

QStringList IndicatorFactory::availableIndicators()
{
    QStringList names;
    // Only the offered rows are taken, in table order, and scripts follow them. This listing also
    // refreshes the indicator list that create() consults.
    for (const Builtin &builtin : builtins) {
        if (builtin.offer == Offered)
            names << QLatin1String(builtin.name);
    }
    ScriptListings &state = listings();
    // The + joins the built-ins with the copy that listScripts returns; the stored list holds only
    // the scripts.
    return names + listScripts(state.support.indicatorsLocation, &state.indicators);
}

QStringList IndicatorFactory::availableExperts()
{
    ScriptListings &state = listings();
    // Experts have no built-ins, so the result is the expert folder's scripts alone.
    return listScripts(state.support.expertsLocation, &state.experts);
}

QString IndicatorFactory::fullName(const QString &name)
{
    if (const Builtin *builtin = findBuiltin(name))
        return QCoreApplication::translate("QObject", builtin->fullName);
    // A script's name comes from the record that listScripts filled. A name never listed gives an
    // empty string.
    return listings().fullNames.value(name);
}

QStringList IndicatorFactory::builtinNames()
{
    QStringList names;
    // Every row is included, ByNameOnly ones too.
    for (const Builtin &builtin : builtins)
        names << QLatin1String(builtin.name);
    return names;
}

void IndicatorFactory::install()
{
    // Hands both functions to the chart's registry as plain function pointers.
    IndicatorRegistry::install(&IndicatorFactory::create, &IndicatorFactory::fullName);
}

QString fullNameInSource(const QString &source)
{
    // Only the first occurrence counts, even inside a comment or a longer word such as
    // "fullNames".
    const int word = source.indexOf(QLatin1String("fullName"));
    if (word < 0)
        return QString();
    const int doubleQuote = source.indexOf(QLatin1Char('"'), word);
    const int singleQuote = source.indexOf(QLatin1Char('\''), word);
    int open = doubleQuote;
    // Whichever quote comes first after the word is taken. In fullName = 'Moon "Trend"' the single
    // quote comes first, so the text runs to the next single quote and gives Moon "Trend".
    if (open < 0 || (singleQuote >= 0 && singleQuote < open))
        open = singleQuote;
    if (open < 0)
        return QString();
    // The closing quote is searched for as the same character that opened; without one, the rest
    // of the text is returned.
    const int close = source.indexOf(source.at(open), open + 1);
    return close < 0 ? source.mid(open + 1) : source.mid(open + 1, close - open - 1);
}

} // namespace QVBexorView
