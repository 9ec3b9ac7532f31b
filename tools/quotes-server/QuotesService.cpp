/*
 * Answers HTTP request targets from a data folder of CSV files and pages. answer() decodes the
 * path and hands the raw query to one handler per service: CSV quotes, daily history tables, JSON
 * or JSONP suggestions, index lists, fixed pages and company pages. The "/translate" path goes
 * back into answer() with the page named in its query. Every call reads its files afresh, and the
 * folder is the only stored state. plain() sets only status and body and data() only content type
 * and body, so all other fields come from Reply's defaults.
 */
#include "QuotesService.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <algorithm>
#include <functional>

namespace {

// table() always writes this header, while readHistory accepts any first line that starts with
// "Date,Open".
const char storageHeader[] = "Date,Open,High,Low,Close,Volume,Adj Close";

// A newline is added so a text reply ends its line.
QuotesService::Reply plain(int status, const QByteArray &text)
{
    QuotesService::Reply reply;
    reply.status = status;
    reply.body = text + '\n';
    return reply;
}

QuotesService::Reply data(const QByteArray &contentType, const QByteArray &body)
{
    QuotesService::Reply reply;
    reply.contentType = contentType;
    reply.body = body;
    return reply;
}

// The keys of a query in order, each with its value still percent-encoded:
// the "s" of a CSV query is split at its literal "+" before decoding, so
// that an encoded "%2B" stays inside its symbol.
using Query = QList<QPair<QString, QByteArray>>;

// For "s=AAPL+MSFT&&f=sl1&x" the result is (s, "AAPL+MSFT"), (f, "sl1"), (x, ""): empty items are
// skipped, and a key without "=" gets an empty value. Keys are decoded and values are not.
// Duplicate keys are all kept.
Query parseQuery(const QByteArray &query)
{
    Query items;
    for (const QByteArray &item : query.split('&')) {
        if (item.isEmpty())
            continue;
        const int eq = item.indexOf('=');
        const QByteArray key = eq < 0 ? item : item.left(eq);
        items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(key)),
                      eq < 0 ? QByteArray() : item.mid(eq + 1)});
    }
    return items;
}

bool hasKey(const Query &query, const QString &key)
{
    // hasKey tells a key with an empty value apart from an absent key, which value() cannot do.
    return std::any_of(query.cbegin(), query.cend(),
                       [&key](const QPair<QString, QByteArray> &item) { return item.first == key; });
}

QByteArray rawValue(const Query &query, const QString &key)
{
    // With duplicate keys, the first one wins.
    for (const auto &item : query)
        if (item.first == key)
            return item.second;
    return QByteArray();
}

QString decoded(const QByteArray &raw)
{
    // fromPercentEncoding decodes only %XX sequences, so a literal "+" stays a plus sign and does
    // not become a blank.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
}

QString value(const Query &query, const QString &key)
{
    return decoded(rawValue(query, key));
}

// The file in `folder` whose name, compared as `same` says, is `name`.
QString findFile(const QString &folder, const std::function<bool(const QString &)> &same)
{
    // The folder is scanned by name instead of opened directly, so that `same` can compare without
    // case (history) or exactly (index). Only readable files are considered, hidden ones included.
    const QDir dir(folder);
    for (const QString &file : dir.entryList(QDir::Files | QDir::Readable | QDir::Hidden))
        if (same(file))
            return dir.filePath(file);
    return QString();
}

// One CSV line: fields split at commas outside double quotes, quotes removed.
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else
            field += c;
    }
    fields << field;
    return fields;
}

// A stored history row: its date, the trimmed line as stored for table() to copy, and its seven
// fields in header order, where index 4 is Close.
struct Bar
{
    QDate date;
    QByteArray line;
    QList<QByteArray> fields;
};

// Missing means an empty symbol or no file. Broken means a file that cannot be opened or lacks the
// header.
enum class Lookup { Found, Missing, Broken };

// The bars of `symbol`, newest first; rows that do not parse are skipped.
// A file without the storage header is broken.
Lookup readHistory(const QString &folder, const QString &symbol, QList<Bar> *bars)
{
    // The comparison ignores case, so "aapl" finds "AAPL.csv".
    const QString wanted = (symbol + QStringLiteral(".csv")).toUpper();
    const QString path = findFile(folder + QStringLiteral("/history"), [&wanted](const QString &f) {
        return f.toUpper() == wanted;
    });
    // The empty-symbol check comes after the lookup, so a file named just ".csv" never counts as a
    // symbol's history.
    if (symbol.isEmpty() || path.isEmpty())
        return Lookup::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Lookup::Broken;
    // Splitting at LF and trimming each line lets CR LF files work. A trailing blank line has an
    // invalid date and is skipped.
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.first().trimmed().startsWith("Date,Open"))
        return Lookup::Broken;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const QList<QByteArray> fields = line.split(',');
        const QDate date = QDate::fromString(QString::fromLatin1(fields.first()), Qt::ISODate);
        // A row needs exactly seven fields and a yyyy-MM-dd date. Anything else is dropped without
        // error.
        if (fields.size() == 7 && date.isValid())
            bars->append({date, line, fields});
    }
    // stable_sort keeps rows of the same date in file order, so the first of them counts as
    // newest.
    std::stable_sort(bars->begin(), bars->end(),
                     [](const Bar &a, const Bar &b) { return a.date > b.date; });
    return Lookup::Found;
}

// fundamentals.csv: symbol (upper case) -> field code -> value.
QHash<QString, QHash<QString, QString>> readFundamentals(const QString &folder)
{
    // A missing or unreadable file gives an empty table, and every symbol is then unknown.
    QHash<QString, QHash<QString, QString>> table;
    QFile file(folder + QStringLiteral("/fundamentals.csv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    // The header row gives the field codes. Each row maps codes to values position by position,
    // and fields beyond the header are dropped. The first field is the key, upper-cased, whatever
    // its header says, and a repeated symbol replaces the earlier row.
    const QStringList codes = csvFields(QString::fromLatin1(file.readLine()).trimmed());
    while (!file.atEnd()) {
        const QStringList fields = csvFields(QString::fromLatin1(file.readLine()).trimmed());
        if (fields.size() < 2 || fields.first().isEmpty())
            continue;
        QHash<QString, QString> row;
        for (int i = 0; i < codes.size() && i < fields.size(); ++i)
            row.insert(codes.at(i), fields.at(i));
        table.insert(fields.first().toUpper(), row);
    }
    return table;
}

// "l1d1t1ohgv" -> l1, d1, t1, o, h, g, v: a letter and at most one digit.
QStringList fieldCodes(const QString &fields)
{
    // A digit is taken only right after a letter, so "c44" gives "c4" and "4".
    QStringList codes;
    for (int i = 0; i < fields.size(); ++i) {
        QString code(fields.at(i));
        if (i + 1 < fields.size() && fields.at(i + 1).isDigit())
            code += fields.at(++i);
        codes << code;
    }
    return codes;
}

QByteArray quoted(const QString &text)
{
    // Characters outside Latin-1 become "?" through toLatin1.
    return '"' + text.toLatin1() + '"';
}

QByteArray signedNumber(double value)
{
    // 1.5 gives "+1.50", 0 gives "+0.00", and -0.25 gives "-0.25".
    return (value >= 0 ? "+" : "") + QByteArray::number(value, 'f', 2);
}

// One field of a CSV query: the live fields from the newest bars, the rest
// from the fundamentals row; text fields in double quotes; what is not
// known is N/A.
QByteArray fieldValue(const QString &code, const QString &symbol,
                      const QHash<QString, QString> &row, const QList<Bar> &bars)
{
    static const QStringList textCodes = {QStringLiteral("n"), QStringLiteral("x"),
                                          QStringLiteral("q"), QStringLiteral("r1"),
                                          QStringLiteral("c4")};
    // Codes mapped to bar field indexes: o Open, h High, g Low, l1 Close, v Volume.
    static const QHash<QString, int> barColumns = {{QStringLiteral("o"), 1},
                                                   {QStringLiteral("h"), 2},
                                                   {QStringLiteral("g"), 3},
                                                   {QStringLiteral("l1"), 4},
                                                   {QStringLiteral("v"), 5}};
    // The symbol is echoed as asked, upper-cased, even when nothing is stored for it.
    if (code == QLatin1String("s"))
        return quoted(symbol.toUpper());
    if (barColumns.contains(code))
        return bars.isEmpty() ? "N/A" : bars.first().fields.at(barColumns.value(code));
    if (code == QLatin1String("d1"))
        return bars.isEmpty() ? "N/A" : quoted(bars.first().date.toString(QStringLiteral("M/d/yyyy")));
    if (code == QLatin1String("t1"))
        return bars.isEmpty() ? "N/A" : quoted(QStringLiteral("4:00pm"));
    // The previous close is the Close of the second-newest bar.
    if (code == QLatin1String("p"))
        return bars.size() < 2 ? "N/A" : bars.at(1).fields.at(4);
    // With closes 110 and 100, change is 10 and percent is 10, giving "+10.00 - +10.00%" in
    // quotes. A previous close of zero or less gives a percent of 0.
    if (code == QLatin1String("c")) {
        if (bars.size() < 2)
            return "N/A";
        const double last = bars.at(0).fields.at(4).toDouble();
        const double previous = bars.at(1).fields.at(4).toDouble();
        const double change = last - previous;
        const double percent = previous > 0 ? change * 100.0 / previous : 0.0;
        return quoted(QString::fromLatin1(signedNumber(change) + " - " + signedNumber(percent) + '%'));
    }
    // All other codes come from the fundamentals row, or N/A when the code or row is missing. Text
    // codes are quoted even when their value is N/A.
    const QString text = row.value(code, QStringLiteral("N/A"));
    if (textCodes.contains(code))
        return quoted(text);
    return text.toLatin1();
}

// Index and page file names: letters, digits, "_", "-", "=" and dots, not
// leading; nothing that could leave the folder.
bool isPlainFileName(const QString &name)
{
    // The first character may not be a dot, so "." and ".." fail, and "/" is never allowed.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_=-][A-Za-z0-9_.=-]*$"));
    return plain.match(name).hasMatch();
}

QByteArray jsonString(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
            out += '\\' + QString(c).toUtf8();
        else if (c.unicode() < 0x20)
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toLatin1();
        else
            out += QString(c).toUtf8();
    }
    return out;
}

const char homePage[] =
    "<!DOCTYPE html>\n<html><head><title>Orvanta loopback service</title></head><body>\n"
    "<h1>Orvanta loopback service</h1>\n"
    "<p>The local quotes service and maker's site of Orvanta, serving sample data.</p>\n"
    "<ul><li><a href=\"/d/quotes.csv?s=AAPL&amp;f=snl1d1t1&amp;e=.csv\">/d/quotes.csv</a></li>\n"
    "<li><a href=\"/table.csv?s=AAPL&amp;g=d\">/table.csv</a></li>\n"
    "<li><a href=\"/autoc?query=a\">/autoc</a></li>\n"
    "<li><a href=\"/ov/index/_ov5.csv\">/ov/index/_ov5.csv</a></li>\n"
    "<li><a href=\"/updates.htm\">/updates.htm</a></li></ul>\n</body></html>\n";

const char updatesPage[] =
    "<!DOCTYPE html>\n<html><head><title>Orvanta updates</title></head><body>\n"
    "<h1>Orvanta updates</h1>\n<p>This loopback site offers no downloads.</p>\n</body></html>\n";

QByteArray htmlText(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// The web information tabs' pages, each a path and the query key that
// carries the symbol; a path ending in "/" takes the symbol as its last
// part instead.
struct InfoPage
{
    const char *path;
    const char *key;
};
// Each entry either has a key and matches its path exactly, or has no key, ends in "/", and takes
// one more path segment as the symbol.
const InfoPage infoPages[] = {
    {"/q", "s"},
    {"/finance", "q"},
    {"/detail/stock_quote", "Symbol"},
    {"/quotes/main.html", "symbol_or_name"},
    {"/quotes/", nullptr},
    {"/stock/", nullptr},
    {"/eresearch/goto/evaluate/news/basicNews.jhtml", "symbols"},
    {"/quote/quote.html", "symb"},
    {"/apps/quote", "ticker"},
    {"/suchergebnis.asp", "frmAktiensucheTextfeld"},
};

} // namespace

QuotesService::QuotesService(const QString &dataFolder)
    : m_strDataFolder(dataFolder)
{
}

// Used for the status line. Codes not listed get "Unknown".
QByteArray QuotesService::reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    default: return "Unknown";
    }
}

QuotesService::Reply QuotesService::answer(const QByteArray &target) const
{
    if (!target.startsWith('/'))
        return plain(400, "Bad request target");
    const int mark = target.indexOf('?');
    // The path is decoded before matching, while the query stays raw for parseQuery.
    const QString path = decoded(mark < 0 ? target : target.left(mark));
    const QByteArray query = mark < 0 ? QByteArray() : target.mid(mark + 1);

    if (path == QLatin1String("/d/quotes.csv"))
        return quotes(query);
    if (path == QLatin1String("/table.csv"))
        return table(query);
    if (path == QLatin1String("/autoc"))
        return suggestions(query);
    const QString indexPrefix = QStringLiteral("/ov/index/");
    // "/ov/index/_ov5.csv" passes "_ov5.csv", whose name indexMembers checks before any file
    // lookup.
    if (path.startsWith(indexPrefix) && path.endsWith(QLatin1String(".csv")))
        return indexMembers(path.mid(indexPrefix.size()));
    if (path == QLatin1String("/updates.htm"))
        return page(QStringLiteral("updates.htm"), "text/html; charset=ISO-8859-1");
    if (path == QLatin1String("/updates/"))
        return data("text/html", updatesPage);
    if (path == QLatin1String("/"))
        return data("text/html", homePage);
    if (path == QLatin1String("/translate"))
        return translated(query);
    // The first matching entry wins. "/quotes/main.html" meets its keyed entry before the
    // "/quotes/" prefix could take "main.html" as a symbol.
    for (const InfoPage &info : infoPages) {
        const QString infoPath = QLatin1String(info.path);
        if (info.key && path == infoPath)
            return companyPage(value(parseQuery(query), QLatin1String(info.key)));
        // "/stock/AAPL" gives "AAPL". "/stock/" alone and "/stock/a/b" fall through to the 404.
        if (!info.key && path.startsWith(infoPath) && path.size() > infoPath.size()
            && !path.midRef(infoPath.size()).contains(QLatin1Char('/')))
            return companyPage(path.mid(infoPath.size()));
    }
    return plain(404, "Not found");
}

QuotesService::Reply QuotesService::translated(const QByteArray &query) const
{
    // There is nothing to translate here: the page named by "u" is served as
    // it is, when it is one of this service's own (whatever its host).
    const QByteArray page = QUrl(value(parseQuery(query), QStringLiteral("u"))).toEncoded(
        QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!page.startsWith('/') || page.startsWith("/translate"))
        return plain(404, "Not found");
    return answer(page);
}

QuotesService::Reply QuotesService::companyPage(const QString &asked) const
{
    // The tabs write the symbol in their sites' forms: "NASDAQ:AAPL",
    // "ADS" for "ADS.DE", ".OV5" for the index "^OV5". The part after an
    // exchange prefix is looked up as it is, then as a stored symbol
    // without its extension.
    QString symbol = asked.trimmed().toUpper();
    // "NASDAQ:AAPL" gives "AAPL". Without a colon, lastIndexOf is -1 and the whole text stays.
    symbol = symbol.mid(symbol.lastIndexOf(QLatin1Char(':')) + 1);
    // ".OV5" becomes "^OV5".
    if (symbol.startsWith(QLatin1Char('.')))
        symbol.replace(0, 1, QLatin1Char('^'));
    const auto fundamentals = readFundamentals(m_strDataFolder);
    // If the symbol is not stored as it is, the sorted keys are searched for the first one whose
    // part before its first dot matches, so "ADS" finds "ADS.DE". Sorting keeps the pick from
    // depending on hash order.
    if (!symbol.isEmpty() && !fundamentals.contains(symbol)) {
        QStringList keys = fundamentals.keys();
        keys.sort();
        for (const QString &key : qAsConst(keys))
            if (key.section(QLatin1Char('.'), 0, 0) == symbol) {
                symbol = key;
                break;
            }
    }
    // The asked text is HTML-escaped before it goes into the 404 page.
    if (symbol.isEmpty() || !fundamentals.contains(symbol)) {
        Reply reply = data("text/html; charset=utf-8",
                           "<!DOCTYPE html>\n<html><head><title>Unknown symbol</title></head><body>\n"
                           "<h1>Unknown symbol</h1>\n<p>The sample data has no company "
                               + htmlText(asked) + ".</p>\n</body></html>\n");
        reply.status = 404;
        return reply;
    }
    const auto row = fundamentals.value(symbol);
    QList<Bar> bars;
    // A missing or broken history is not an error here: the page then shows "no quote stored".
    readHistory(m_strDataFolder, symbol, &bars);
    const QString name = row.value(QStringLiteral("n"), symbol);
    QByteArray quote = "no quote stored";
    if (!bars.isEmpty())
        quote = bars.first().fields.at(4) + " (" + bars.first().date.toString(Qt::ISODate).toLatin1() + ')';
    const QByteArray body =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + htmlText(name)
        + "</title></head>\n<body style=\"font-family: sans-serif; margin: 24px;\">\n"
          "<div style=\"background: #2a9d8f; height: 10px;\"></div>\n<h1>"
        + htmlText(name) + "</h1>\n<table>\n<tr><th align=\"left\">Symbol</th><td>" + htmlText(symbol)
        + "</td></tr>\n<tr><th align=\"left\">Exchange</th><td>"
        + htmlText(row.value(QStringLiteral("x"), QStringLiteral("N/A")))
        + "</td></tr>\n<tr><th align=\"left\">Last quote</th><td>" + quote
        + "</td></tr>\n</table>\n<p>From the sample data of the Orvanta loopback service.</p>\n"
          "</body></html>\n";
    return data("text/html; charset=utf-8", body);
}

QuotesService::Reply QuotesService::quotes(const QByteArray &query) const
{
    const Query items = parseQuery(query);
    // Both keys must be present, though either may be empty.
    if (!hasKey(items, QStringLiteral("s")) || !hasKey(items, QStringLiteral("f")))
        return plain(400, "The keys s and f are required");
    const QStringList codes = fieldCodes(value(items, QStringLiteral("f")));
    const auto fundamentals = readFundamentals(m_strDataFolder);
    QByteArray body;
    // The raw value is split at literal "+" before decoding, so "AAPL+BRK%2BB" gives "AAPL" and
    // "BRK+B". Empty pieces such as those of "++" are skipped.
    for (const QByteArray &raw : rawValue(items, QStringLiteral("s")).split('+')) {
        const QString symbol = decoded(raw);
        if (symbol.isEmpty())
            continue;
        QList<Bar> bars;
        // A symbol without history still gets a line of N/A, but one broken file fails the whole
        // reply.
        if (readHistory(m_strDataFolder, symbol, &bars) == Lookup::Broken)
            return plain(500, "The history of " + symbol.toLatin1() + " cannot be read");
        QByteArrayList fields;
        const auto row = fundamentals.value(symbol.toUpper());
        for (const QString &code : codes)
            fields << fieldValue(code, symbol, row, bars);
        // Rows end in CR LF. With no symbols the body is empty and the reply is still data().
        body += fields.join(',') + "\r\n";
    }
    return data("text/csv", body);
}

QuotesService::Reply QuotesService::table(const QByteArray &query) const
{
    const Query items = parseQuery(query);
    const QString symbol = value(items, QStringLiteral("s"));
    if (symbol.isEmpty())
        return plain(400, "The key s is required");
    const QString interval = value(items, QStringLiteral("g"));
    // Only an absent or empty "g", or "d", is accepted.
    if (!interval.isEmpty() && interval != QLatin1String("d"))
        return plain(400, "Only daily bars (g=d) are served");

    // The date keys: e/d/f the end, b/a/c the start, day, month counted from
    // 0, year. A missing date is open; a key that is not a number is an error.
    bool ok = true;
    // An absent key gives `missing`. A present key that is empty or not a number clears ok, which
    // makes the whole request a 400.
    auto number = [&](const char *key, int missing) {
        const QString text = value(items, QLatin1String(key));
        if (!hasKey(items, QLatin1String(key)))
            return missing;
        bool isNumber = false;
        const int n = text.toInt(&isNumber);
        ok = ok && isNumber;
        return n;
    };
    const bool hasEnd = hasKey(items, QStringLiteral("e")) || hasKey(items, QStringLiteral("d"))
                        || hasKey(items, QStringLiteral("f"));
    const bool hasStart = hasKey(items, QStringLiteral("b")) || hasKey(items, QStringLiteral("a"))
                          || hasKey(items, QStringLiteral("c"));
    // The month is counted from 0, so d=0 is January. If any end key is given, the others must be
    // too: "e" alone gives year 0 and month 0, an invalid date, and so a 400. Without any end key
    // the widest date is used.
    const QDate to = hasEnd ? QDate(number("f", 0), number("d", -1) + 1, number("e", 0))
                            : QDate(9999, 12, 31);
    const QDate from = hasStart ? QDate(number("c", 0), number("a", -1) + 1, number("b", 0))
                                : QDate(1, 1, 1);
    if (!ok || !to.isValid() || !from.isValid())
        return plain(400, "The date keys e, d, f and b, a, c must form valid dates");

    QList<Bar> bars;
    switch (readHistory(m_strDataFolder, symbol, &bars)) {
    case Lookup::Missing:
        return plain(404, "No history for " + symbol.toLatin1());
    case Lookup::Broken:
        return plain(500, "The history of " + symbol.toLatin1() + " cannot be read");
    case Lookup::Found:
        break;
    }
    // Rows come newest first and both ends are inclusive. A range with no bars gives the header
    // alone.
    QByteArray body = QByteArray(storageHeader) + '\n';
    for (const Bar &bar : bars)
        if (bar.date >= from && bar.date <= to)
            body += bar.line + '\n';
    return data("text/csv", body);
}

QuotesService::Reply QuotesService::suggestions(const QByteArray &query) const
{
    const Query items = parseQuery(query);
    const QString text = value(items, QStringLiteral("query")).trimmed();
    QString callback = value(items, QStringLiteral("callback"));
    // A callback that does not look like a script name is dropped, and plain JSON is sent instead
    // of the wrapped form.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_$][A-Za-z0-9_.$]*$"));
    if (!name.match(callback).hasMatch())
        callback.clear();

    // The exchanges of the sample table as the suggestion service names them.
    static const QHash<QString, QPair<QString, QString>> exchanges = {
        {QStringLiteral("NasdaqNM"), {QStringLiteral("NMS"), QStringLiteral("NASDAQ")}},
        {QStringLiteral("NYSE"), {QStringLiteral("NYQ"), QStringLiteral("NYSE")}},
        {QStringLiteral("DJI"), {QStringLiteral("DJI"), QStringLiteral("Dow Jones")}},
    };
    const auto fundamentals = readFundamentals(m_strDataFolder);
    QStringList symbols = fundamentals.keys();
    symbols.sort();
    QByteArrayList results;
    for (const QString &symbol : symbols) {
        const auto row = fundamentals.value(symbol);
        const QString company = row.value(QStringLiteral("n"));
        // An empty query matches nothing. Otherwise the text is looked for, ignoring case, in the
        // symbol or the company name.
        if (text.isEmpty()
            || (!symbol.contains(text, Qt::CaseInsensitive)
                && !company.contains(text, Qt::CaseInsensitive)))
            continue;
        const QString exchange = row.value(QStringLiteral("x"));
        // An exchange not in the table uses its own name for both code and display.
        const auto names = exchanges.value(exchange, {exchange, exchange});
        // Symbols starting with "^" are reported as indexes.
        const bool index = symbol.startsWith(QLatin1Char('^'));
        // Spacing as the suggestion service writes it: a blank after the
        // colon of name, exch and type, none after the others.
        results << "{\"symbol\":\"" + jsonString(symbol) + "\",\"name\": \"" + jsonString(company)
                       + "\",\"exch\": \"" + jsonString(names.first) + "\",\"type\": \""
                       + (index ? "I" : "S") + "\",\"exchDisp\":\"" + jsonString(names.second)
                       + "\",\"typeDisp\":\"" + (index ? "Index" : "Equity") + "\"}";
        // At most ten results are sent, taken in sorted symbol order.
        if (results.size() == 10)
            break;
    }
    const QByteArray json = "{\"ResultSet\":{\"Query\":\"" + jsonString(text) + "\",\"Result\":["
                            + results.join(',') + "]}}";
    if (callback.isEmpty())
        return data("application/json", json);
    // With callback "cb" the body is cb({...}); and the content type is script.
    return data("text/javascript", callback.toLatin1() + '(' + json + ");");
}

QuotesService::Reply QuotesService::indexMembers(const QString &name) const
{
    if (!isPlainFileName(name))
        return plain(404, "Index not found");
    // The name must match exactly, case included, unlike history lookups.
    const QString path = findFile(m_strDataFolder + QStringLiteral("/index"),
                                  [&name](const QString &f) { return f == name; });
    if (path.isEmpty())
        return plain(404, "Index not found");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return plain(500, "The index list cannot be read");
    return data("text/csv", file.readAll());
}

QuotesService::Reply QuotesService::page(const QString &fileName, const QByteArray &contentType) const
{
    // fileName is fixed by answer(), never taken from the request. A missing file gives 404 and an
    // unreadable one 500.
    QFile file(m_strDataFolder + QLatin1Char('/') + fileName);
    if (!file.exists())
        return plain(404, "Not found");
    if (!file.open(QIODevice::ReadOnly))
        return plain(500, "The page cannot be read");
    return data(contentType, file.readAll());
}
