// Informator's symbol conversions for information sites.
//
// A quotes-service symbol is a ticker with, outside the United States, a
// dot and an exchange suffix ("ADS.DE"); index symbols begin with "^". The
// site conversions work on the lower-cased symbol, match it against the
// lower-case suffix texts of the tables below and upper-case the result, so
// they ignore the case of their input. The standard form alone keeps the
// case and converts lower-case suffixes only.
//
// Every suffix text begins with "." and holds no other ".", so a symbol ends
// with at most one of them and the order of the rows never decides a match.

#include "data/Informator.h"

namespace QVBexorData {

namespace {

struct SuffixRow
{
    const char *suffix;
    const char *google; // market prefix put in front of the ticker
    const char *iesf;   // code that takes the suffix's place
};

// Suffixes without a Google Finance or IESF text have none (nullptr).
const SuffixRow suffixRows[] = {
    {".de", "ETR:", "-XET"},   {".f", "FSE:", "-FRA"},   {".be", "BER:", "-BER"},
    {".du", "DUS:", "-DUS"},   {".hm", "HAM:", "-HAM"},  {".ha", "HAN:", "-HAN"},
    {".mu", "MUN:", "-MUN"},   {".sg", "STU:", nullptr}, {".ax", "ASX:", "-ASX"},
    {".hk", "HKG:", "-HKG"},   {".ir", "ISE:", "-DUB"},  {".kq", "KDQ:", "-KOQ"},
    {".ks", "SEO:", "-KOR"},   {".ss", "SHA:", "-SHG"},  {".ol", "OSL:", "-OSE"},
    {".to", "TSE:", "-TC"},    {".v", "CVE:", "-VC"},    {".mx", "MXK:", "-MEX"},
    {".ma", "MCE:", "-MAC"},   {".mi", "BIT:", "-MIL"},  {".vi", "WBAG:", "-VIE"},
    {".bo", "BOM:", "-BOM"},   {".jk", "JAK:", "-JKT"},  {".l", "LON:", "-LON"},
    {".nz", "NZE:", "-NZX"},   {".sa", "SAO:", "-BSP"},  {".sw", "BRN:", "-SWX"},
    {".tw", "TPE:", "-TAI"},   {".two", "TPE:", "-GTS"}, {".ba", "BUE:", "-BUE"},
    {".sz", "SHE:", "-SHE"},   {".co", "CPH:", "-OMX"},  {".pa", "EPA:", "-PAR"},
    {".ns", "NSE:", "-NSE"},   {".ta", "TLV:", nullptr}, {".as", "AMS:", nullptr},
    {".ls", "ELI:", nullptr},  {".si", "SIN:", "-SGX"},  {".bc", "BCN:", nullptr},
    // Bilbao trades on the Spanish exchanges' common platform, BME.
    {".bi", "BME:", nullptr},  {".mc", "MCE:", "-MRV"},  {".st", "STO:", "-OMX"},
    {".vx", "VTX:", "-SWX"},   {".bk", "BAK:", "-SET"},  {".mdd", nullptr, nullptr},
    {".mf", nullptr, nullptr},
};

// MSN Money names markets by country; a symbol with a suffix of a group
// loses every suffix of that group, in the order listed, and gains the
// country prefix.
struct CountryGroup
{
    const char *prefix;
    const char *suffixes[8]; // unused places stay nullptr
};

const CountryGroup msnGroups[] = {
    {"DE:", {".de", ".f", ".du", ".hm", ".ha", ".mu", ".sg", ".be"}},
    {"IT:", {".mi", ".mdd"}},
    {"ES:", {".ma", ".mc", ".mf", ".bc", ".bi"}},
    {"SE:", {".st"}},
    {"FR:", {".pa"}},
    {"GB:", {".l"}},
    {"NL:", {".as"}},
    {"AU:", {".ax"}},
    {"CA:", {".to", ".v"}},
};

// The German exchanges' suffixes and their standard forms, in the order in
// which they are replaced.
const std::pair<const char *, const char *> standardSuffixes[] = {
    {".de", ".etr"}, {".f", ".fse"}, {".be", ".ber"}, {".hm", ".ham"},
    {".mu", ".mun"}, {".sg", ".stu"}, {".ha", ".han"}, {".du", ".dus"},
};

const SuffixRow *rowOf(const QString &lowerSymbol)
{
    for (const SuffixRow &row : suffixRows)
        if (lowerSymbol.endsWith(QLatin1String(row.suffix)))
            return &row;
    return nullptr;
}

bool hasDot(const QString &symbol)
{
    return symbol.contains(QLatin1Char('.'));
}

} // namespace

QString Informator::convertYahooSymbolToGoogle(const QString &symbol)
{
    QString s = symbol.toLower();
    const SuffixRow *row = rowOf(s);
    if (row && row->google) {
        s.remove(QLatin1String(row->suffix));
        s.prepend(QLatin1String(row->google));
    } else if (!hasDot(s)) {
        s.replace(QLatin1Char('^'), QLatin1Char('.'));
        s.prepend(s.size() >= 4 ? QStringLiteral("NASDAQ:") : QStringLiteral("NYSE:"));
    }
    return s.toUpper();
}

QString Informator::convertYahooSymbolToWikiInvest(const QString &symbol)
{
    return convertYahooSymbolToGoogle(symbol)
        .remove(QStringLiteral("NASDAQ:"))
        .remove(QStringLiteral("NYSE:"));
}

QString Informator::convertYahooSymbolToMSN(const QString &symbol)
{
    QString s = symbol.toLower();
    for (const CountryGroup &group : msnGroups) {
        bool member = false;
        for (const char *suffix : group.suffixes)
            member = member || (suffix && s.endsWith(QLatin1String(suffix)));
        if (!member)
            continue;
        for (const char *suffix : group.suffixes)
            if (suffix)
                s.remove(QLatin1String(suffix));
        return (QLatin1String(group.prefix) + s).toUpper();
    }
    if (!hasDot(s))
        s.replace(QStringLiteral("^dji"), QStringLiteral("$indu"));
    return s.toUpper();
}

QString Informator::convertYahooSymbolToCNBC(const QString &symbol)
{
    QString s = symbol.toLower();
    if (!hasDot(s))
        s.replace(QLatin1Char('^'), QLatin1Char('.'));
    return s.toUpper();
}

QString Informator::convertYahooSymbolToIESF(const QString &symbol)
{
    QString s = symbol.toLower();
    const SuffixRow *row = rowOf(s);
    if (row && row->iesf)
        s.replace(QLatin1String(row->suffix), QLatin1String(row->iesf));
    return s.toUpper();
}

QString Informator::convertYahooSymbolToStandard(const QString &symbol)
{
    // One pass from left to right, so that text put in by one replacement
    // (".hm" gives ".ham") is never matched by a later one (".ha").
    QString result;
    result.reserve(symbol.size() + 8);
    int i = 0;
    while (i < symbol.size()) {
        bool replaced = false;
        for (const auto &suffix : standardSuffixes) {
            const QLatin1String from(suffix.first);
            if (symbol.midRef(i).startsWith(from)) {
                result += QLatin1String(suffix.second);
                i += from.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += symbol.at(i++);
    }
    if (!hasDot(result))
        result += QStringLiteral(".nas");
    return result;
}

QString Informator::skipSymbolExtension(const QString &symbol)
{
    return symbol.section(QLatin1Char('.'), 0, 0);
}

QString Informator::locationToSymbol(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).remove(QStringLiteral(".csv"));
}

QString Informator::symbolToWKN(const QString &)
{
    return QString();
}

QString Informator::symbolToISIN(const QString &)
{
    return QString();
}

} // namespace QVBexorData
