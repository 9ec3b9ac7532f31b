// QVBexorData::Informator: functions over the quotes service and the store.
//
// The queries ask the quotes service's CSV interface ("/d/quotes.csv" with
// the keys "s", "f" and "e") for today's quote, names and any quote fields of
// one or many symbols. Each blocks its caller in a Downloader of its own
// until the reply is in (or has failed: then the result is empty), so code
// run meanwhile may query too. The object keeps no state: callers use a
// short-lived instance or hold one.
//
// The service is reached through the base URL in the setting
// "QuotesServiceUrl", host and port included; every symbol and field code is
// percent-encoded into the query, so no symbol can add a key or cut the
// request ("^GDAXI" goes out as "%5EGDAXI").
//
// The symbol conversions for information sites live here too, implemented in
// SymbolConversions.cpp: they turn a quotes-service symbol ("ADS.DE", "AAPL",
// "^DJI") into the form each site expects.
#pragma once

#include "data/Quote.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace QVBexorData {

class Informator : public QObject
{
    Q_OBJECT

public:
    explicit Informator(QObject *parent = nullptr);

    // The symbols per request of getSymbolsData: the first request carries
    // firstBatchSize symbols, every later full one batchSize.
    static constexpr int firstBatchSize = 102;
    static constexpr int batchSize = 101;

    // Today's bar of `symbol` (last price as close, the date and time of the
    // last trade) from the reply's first line, or the empty bar when the
    // reply is missing or short.
    Quote currentDayQuote(const QString &symbol);
    // The name query's reply as received: the name in double quotes and its
    // line end; empty on failure.
    QString symbolToName(const QString &symbol);
    // The reply to a query of `fields` for one symbol, as received. When
    // the fetch fails the reply is empty and `failure`, when given, says
    // why in words (RequestPolicy::failureText); after a fetch that
    // succeeded it is empty, also for an empty reply.
    QString getSymbolData(const QString &symbol, const QString &fields,
                          QString *failure = nullptr);
    // The reply lines for many symbols, without double quotes and line ends
    // (CR LF or LF),
    // in batches (see above); the last request goes out in every case, also
    // with no symbol left. A failed batch adds no line.
    QStringList getSymbolsData(const QStringList &symbols, const QString &fields);
    // One request for all `symbols`; the reply lines.
    QStringList getSymbolsDataInternal(const QStringList &symbols, const QString &fields);
    QStringList symbolsToNames(const QStringList &symbols);

    // The five symbols a new installation starts with.
    static QStringList defaultSymbols();

    // The quote storage folder: the support folder + "Storage/", ending with
    // "/". Not created here; writers create it when they first store a file.
    static QString storagePath();

    // The base URLs of the quotes service and of the maker's web site, from
    // the settings "QuotesServiceUrl" and "MakerSiteUrl" (both
    // "http://127.0.0.1:8642" by default), without a trailing slash.
    static QString quotesServiceUrl();
    static QString makerSiteUrl();
    static QString defaultServiceUrl() { return QStringLiteral("http://127.0.0.1:8642"); }
    // The site address held in the setting `key`, by the same rule: trimmed,
    // without a trailing slash, our loopback service when unset or empty.
    static QString baseUrl(const QString &key);

    // `value` percent-encoded for a URL query: everything but letters,
    // digits and "-._~" is escaped, so "^" becomes "%5E", "&" "%26", "+" "%2B".
    static QString encodeQueryValue(const QString &value);

    // The full CSV query URL for `symbols` (joined by "+") and `fields`.
    static QString quotesQuery(const QStringList &symbols, const QString &fields);

    // Symbol conversions for information sites (SymbolConversions.cpp). Each
    // takes any text, the empty one included, and never fails.
    static QString convertYahooSymbolToGoogle(const QString &symbol);
    static QString convertYahooSymbolToWikiInvest(const QString &symbol);
    static QString convertYahooSymbolToMSN(const QString &symbol);
    static QString convertYahooSymbolToCNBC(const QString &symbol);
    static QString convertYahooSymbolToIESF(const QString &symbol);
    static QString convertYahooSymbolToStandard(const QString &symbol);
    // The symbol without its exchange suffix: the text before the first ".".
    static QString skipSymbolExtension(const QString &symbol);
    // The symbol a quote file holds: its name after the last "/" without ".csv".
    static QString locationToSymbol(const QString &path);
    // No source for these numbers is known: always empty.
    static QString symbolToWKN(const QString &symbol);
    static QString symbolToISIN(const QString &symbol);

private:
    // The reply to `url` as Latin-1 text up to its first NUL byte; empty on
    // failure, and then `failure` (when given) says why.
    static QString fetchText(const QString &url, QString *failure = nullptr);
};

} // namespace QVBexorData
