/*
 * Answers every question about an exchange from one static table, kRows, which is indexed by the
 * numeric value of StockExchanges::Exchange. Each public accessor first resolves the value through
 * row(), which gives null for anything outside 0 to count-1, so every accessor returns an empty
 * result for NoExchange or a cast-in stray value. Display names are stored untranslated and
 * translated only when read. Flag images come from a resource file that is registered on first use
 * by pixmap(). nameToID() goes the other way, from a short name back to an enum value.
 */
#include "data/StockExchanges.h"

#include <QCoreApplication>

// The flags live in a resource file of this static library; the linker keeps
// it only when something asks for it by name.
static void initFlagResources()
{
    // A function-local static is initialized once, even when several threads arrive at the same
    // time, so the resource is registered a single time however often pixmap() runs.
    static const bool done = [] {
        Q_INIT_RESOURCE(flags);
        return true;
    }();
    // The flag is kept only to hold the one-time initializer; reading it does nothing.
    Q_UNUSED(done)
}

namespace QVBexorData {

namespace {

// One exchange's texts. They are plain Latin-1 literals, turned into QStrings only when asked for.
struct Row
{
    const char *name;
    const char *fullName;
    // Split on "|" by metaNames(); "NYSE|PCX" gives two entries.
    const char *metaNames; // joined by "|"
    const char *code;
    // The base name of a PNG under ":/pix/"; flagPath() adds the folder and extension.
    const char *flag;
};

// Several exchanges of one country share one flag. Four full names end in a
// blank, which is part of the text as translations know it.
const Row kRows[StockExchanges::count] = {
    {"NYSE", QT_TRANSLATE_NOOP("QObject", "NYSE"), "NYSE|PCX", "", "fus"},
    {"NASDAQ", QT_TRANSLATE_NOOP("QObject", "NASDAQ"), "NCM|NGM|NasdaqNM|NasdaqSC|DJI|WCB", "", "fus"},
    {"ASE", QT_TRANSLATE_NOOP("QObject", "AMEX"), "AMEX", "", "fus"},
    {"OTC", QT_TRANSLATE_NOOP("QObject", "OTC Bulletin Board Market"), "OTC BBM", "ob", "fus"},
    {"PinkSheets", QT_TRANSLATE_NOOP("QObject", "Pink Sheets"), "Other OTC|Pink Sheets", "pk", "fus"},
    {"XETRA", QT_TRANSLATE_NOOP("QObject", "XETRA Stock Exchange"), "XETRA", "de", "fde"},
    {"Frankfurt", QT_TRANSLATE_NOOP("QObject", "Frankfurt Stock Exchange"), "Frankfurt", "f", "fde"},
    {"Berlin", QT_TRANSLATE_NOOP("QObject", "Berlin-Bremen Stock Exchange"), "Berlin", "be", "fde"},
    {"Dusseldorf", QT_TRANSLATE_NOOP("QObject", "Dusseldorf Stock Exchange"), "Dusseldorf", "du", "fde"},
    {"Hamburg", QT_TRANSLATE_NOOP("QObject", "Hamburg Stock Exchange"), "Hamburg", "hm", "fde"},
    {"Hanover", QT_TRANSLATE_NOOP("QObject", "Hanover Stock Exchange"), "Hanover", "ha", "fde"},
    {"Munich", QT_TRANSLATE_NOOP("QObject", "Munich Stock Exchange"), "Munich", "mu", "fde"},
    {"Stuttgart", QT_TRANSLATE_NOOP("QObject", "Stuttgart Stock Exchange"), "Stuttgart", "sg", "fde"},
    {"Buenos Aires", QT_TRANSLATE_NOOP("QObject", "Buenos Aires Stock Exchange"), "Buenos Aires", "ba", "farg"},
    {"Wien", QT_TRANSLATE_NOOP("QObject", "Vienna Stock Exchange"), "Vienna", "vi", "foest"},
    {"Australian", QT_TRANSLATE_NOOP("QObject", "Australian Stock Exchange"), "ASX", "ax", "faus"},
    {"Sao Paolo", QT_TRANSLATE_NOOP("QObject", "Sao Paulo Stock Exchange"), "Sao Paolo", "sa", "fbra"},
    {"Toronto", QT_TRANSLATE_NOOP("QObject", "Toronto Stock Exchange"), "Toronto", "to", "fcan"},
    {"TSX", QT_TRANSLATE_NOOP("QObject", "TSX Venture Exchange"), "CDNX", "v", "fcan"},
    {"Shanghai", QT_TRANSLATE_NOOP("QObject", "Shanghai Stock Exchange"), "Shanghai", "ss", "fzh_CN"},
    {"Shenzhen", QT_TRANSLATE_NOOP("QObject", "Shenzhen Stock Exchange"), "Shenzhen", "sz", "fzh_CN"},
    {"Kopenhagen", QT_TRANSLATE_NOOP("QObject", "Copenhagen Stock Exchange"), "Copenhagen", "co", "fdan"},
    {"Paris", QT_TRANSLATE_NOOP("QObject", "Paris Stock Exchange"), "Paris|ENX", "pa", "ffr"},
    {"Hong Kong", QT_TRANSLATE_NOOP("QObject", "Hong Kong Stock Exchange"), "HKSE", "hk", "fhkg"},
    {"Bombay", QT_TRANSLATE_NOOP("QObject", "Bombay Stock Exchange"), "Bombay", "bo", "fhi"},
    {"National", QT_TRANSLATE_NOOP("QObject", "National Stock Exchange of India"), "NSE", "ns", "fhi"},
    {"Jakarta", QT_TRANSLATE_NOOP("QObject", "Jakarta Stock Exchange"), "Jakarta", "jk", "findo"},
    {"Ireland", QT_TRANSLATE_NOOP("QObject", "Ireland Stock Exchange "), "Irish", "ir", "firl"},
    {"Tel Aviv", QT_TRANSLATE_NOOP("QObject", "Tel Aviv Stock Exchange "), "Tel Aviv", "ta", "fizr"},
    {"Milan", QT_TRANSLATE_NOOP("QObject", "Milan Stock Exchange "), "Milan", "mi", "fit"},
    {"MDD", QT_TRANSLATE_NOOP("QObject", "MDD"), "MDD", "mdd", "fit"},
    {"Korea", QT_TRANSLATE_NOOP("QObject", "Korea Stock Exchange "), "KSE", "ks", "fko"},
    {"KOSDAQ", QT_TRANSLATE_NOOP("QObject", "KOSDAQ"), "KOSDAQ", "kq", "fko"},
    {"Mexico", QT_TRANSLATE_NOOP("QObject", "Mexico Stock Exchange"), "Mexico", "mx", "fmex"},
    {"Amsterdam", QT_TRANSLATE_NOOP("QObject", "Amsterdam Stock Exchange"), "Amsterdam", "as", "fnie"},
    {"New Zealand", QT_TRANSLATE_NOOP("QObject", "New Zealand Stock Exchange"), "NZSE", "nz", "fnze"},
    {"Oslo", QT_TRANSLATE_NOOP("QObject", "Oslo Stock Exchange"), "Oslo", "ol", "fnor"},
    {"Lissabon", QT_TRANSLATE_NOOP("QObject", "Lissabon Stock Exchange"), "Lisbon", "ls", "fpt"},
    {"Singapur", QT_TRANSLATE_NOOP("QObject", "Singapore Stock Exchange"), "SES", "si", "fsing"},
    {"Barcelona", QT_TRANSLATE_NOOP("QObject", "Barcelona Stock Exchange"), "Barcelona", "bc", "fes"},
    {"Bilbao", QT_TRANSLATE_NOOP("QObject", "Bilbao Stock Exchange"), "Bilbao", "bi", "fes"},
    {"Madrid Fixed", QT_TRANSLATE_NOOP("QObject", "Madrid Fixed Income Market"), "Madrid Fixed", "mf", "fes"},
    {"Madrid SE", QT_TRANSLATE_NOOP("QObject", "Madrid SE C.A.T.S."), "MCE", "mc", "fes"},
    {"Madrid", QT_TRANSLATE_NOOP("QObject", "Madrid Stock Exchange"), "Madrid", "ma", "fes"},
    {"Stockholm", QT_TRANSLATE_NOOP("QObject", "Stockholm Stock Exchange"), "Stockholm", "st", "fsv"},
    {"Swiss", QT_TRANSLATE_NOOP("QObject", "Swiss Exchange"), "Swiss", "sw", "fschw"},
    {"Virt-X", QT_TRANSLATE_NOOP("QObject", "Virt-X"), "VTX", "vx", "fschw"},
    {"Kuala Lumpur", QT_TRANSLATE_NOOP("QObject", "Kuala Lumpur Stock Exchange"), "Kuala Lumpur", "kl", "fkua"},
    {"Taiwan OTC", QT_TRANSLATE_NOOP("QObject", "Taiwan OTC Stock Exchange"), "Taiwan OTC", "two", "fzhr"},
    {"Taiwan", QT_TRANSLATE_NOOP("QObject", "Taiwan Stock Exchange"), "Taiwan", "tw", "fzhr"},
    {"Thailand", QT_TRANSLATE_NOOP("QObject", "Thailand Stock Exchange"), "Thailand", "bk", "ftai"},
    {"London", QT_TRANSLATE_NOOP("QObject", "London Stock Exchange"), "London|FSI", "l", "fen"},
};

// Row i must describe enum value i, so the table's order must follow the enum's order exactly.
const Row *row(const StockExchanges::Exchange &exchange)
{
    const int value = exchange;
    // NoExchange is 52 and count is 52, so it fails the bound and gets null, as do negative
    // values.
    return value >= 0 && value < StockExchanges::count ? &kRows[value] : nullptr;
}

} // namespace

QString StockExchanges::name(const Exchange &exchange)
{
    const Row *r = row(exchange);
    return r ? QString::fromLatin1(r->name) : QString();
}

QString StockExchanges::fullName(const Exchange &exchange)
{
    const Row *r = row(exchange);
    // Looks up the stored source text itself, so its trailing blank (as in "Ireland Stock Exchange
    // ") must match the translation catalogue exactly.
    return r ? QCoreApplication::translate("QObject", r->fullName) : QString();
}

QStringList StockExchanges::metaNames(const Exchange &exchange)
{
    const Row *r = row(exchange);
    // An empty stored text would still split into one empty entry, but the empty list for no
    // exchange comes from the null row.
    return r ? QString::fromLatin1(r->metaNames).split(QLatin1Char('|')) : QStringList();
}

QString StockExchanges::code(const Exchange &exchange)
{
    const Row *r = row(exchange);
    // The three United States rows store "", which yields an empty string, not a null one.
    return r ? QString::fromLatin1(r->code) : QString();
}

QString StockExchanges::flagPath(const Exchange &exchange)
{
    const Row *r = row(exchange);
    // XETRA's flag "fde" gives ":/pix/fde.png".
    return r ? QStringLiteral(":/pix/%1.png").arg(QLatin1String(r->flag)) : QString();
}

QPixmap StockExchanges::pixmap(const Exchange &exchange)
{
    const QString path = flagPath(exchange);
    // Checked first, so an unknown exchange never registers the resources or touches the pixmap
    // loader.
    if (path.isEmpty())
        return QPixmap();
    // Must run before the QPixmap is built from a ":/" path, or the resource would not be found.
    initFlagResources();
    // A missing or unreadable image gives a null pixmap, not an error.
    return QPixmap(path);
}

StockExchanges::Exchange StockExchanges::nameToID(const QString &name)
{
    // A linear scan over all 52 rows with an exact, case-sensitive match; the first equal name
    // wins. "Hong Kong" gives HongKong (23), while "hong kong" or "Vienna" give NoExchange.
    for (int value = 0; value < count; ++value) {
        if (name == QLatin1String(kRows[value].name))
            return Exchange(value);
    }
    return NoExchange;
}

} // namespace QVBexorData
