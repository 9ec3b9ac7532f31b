// QuotesService: the answers of our loopback quotes service and maker's site.
//
// Turns one HTTP request target into a reply, from the files of a data
// folder, read afresh on every request so that tests may change them while
// the service runs:
//   history/<SYMBOL>.csv   daily bars in the storage format, newest first
//   fundamentals.csv       one row per symbol, one column per field code
//   index/<name>.csv       index member lists ("symbol,name" lines)
//   updates.htm            the maker's updates page
//
// Paths answered:
//   /d/quotes.csv?s=A+B&f=codes&e=.csv       one CSV line per symbol
//   /table.csv?s=SYM&e=&d=&f=&g=d&b=&a=&c=   history between two dates
//   /autoc?query=text&callback=name          symbol suggestions (JSONP)
//   /ov/index/<name>.csv                     index members
//   /updates.htm, /updates/, /               the maker's pages
//   the web information tabs' quote pages    a company page from the sample
//     (/q?s=, /finance?q=, /quotes/SYM ...)  data: name, exchange, last quote
//   /translate?u=<page>                      the page u names, untranslated,
//                                            when it is one of these
// A malformed request gets 400, an unknown symbol, index or page 404, and a
// data file that cannot be read as what it should be 500.
#pragma once

#include <QByteArray>
#include <QString>

class QuotesService
{
public:
    struct Reply
    {
        int status = 200;
        QByteArray contentType = "text/plain";
        QByteArray body;
    };

    explicit QuotesService(const QString &dataFolder);

    QString dataFolder() const { return m_strDataFolder; }

    // The reply to a GET of `target` (path and query, as sent).
    Reply answer(const QByteArray &target) const;

    static QByteArray reasonPhrase(int status);

private:
    Reply quotes(const QByteArray &query) const;
    Reply table(const QByteArray &query) const;
    Reply suggestions(const QByteArray &query) const;
    Reply indexMembers(const QString &name) const;
    Reply page(const QString &fileName, const QByteArray &contentType) const;
    Reply companyPage(const QString &symbol) const;
    Reply translated(const QByteArray &query) const;

    QString m_strDataFolder;
};
