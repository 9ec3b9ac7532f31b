#include "data/Informator.h"

#include "data/Downloader.h"
#include "data/RequestPolicy.h"

#include "VTools/SettingsStore.h"
#include "VTools/UserFolders.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QUrl>

namespace QVBexorData {

namespace {

QString unquoted(QString text)
{
    return text.remove(QLatin1Char('"')).trimmed();
}

// "M/d/yyyy", the form of the service's trade date.
QDate parseTradeDate(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QDate();
    return QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
}

// "h:mmap", the form of the service's trade time ("4:00pm"). Read by hand
// rather than through QTime::fromString, whose am/pm texts follow a locale:
// the service always writes the English ones.
QTime parseTradeTime(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})([ap]m)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return QTime();
    const int hour = m.captured(1).toInt();
    if (hour < 1 || hour > 12)
        return QTime();
    const bool pm = m.captured(3).compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
    return QTime(hour % 12 + (pm ? 12 : 0), m.captured(2).toInt());
}

// The lines of a reply, each without its line end: the service ends its
// lines with CR LF, but a proxy or another service may send bare LF. The
// piece after the final line end is empty and left out; a last line without
// its line end is kept.
QStringList replyLines(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

Informator::Informator(QObject *parent)
    : QObject(parent)
{
}

QString Informator::storagePath()
{
    return VTools::UserFolders::supportDirectory() + QStringLiteral("Storage/");
}

QString Informator::quotesServiceUrl()
{
    return baseUrl(QStringLiteral("QuotesServiceUrl"));
}

QString Informator::baseUrl(const QString &key)
{
    // Through the request rules, which answer a worker thread from the
    // settings it was handed.
    QString url = QVRequest::RequestPolicy::setting(key, defaultServiceUrl()).toString().trimmed();
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url.isEmpty() ? defaultServiceUrl() : url;
}

QString Informator::makerSiteUrl()
{
    return baseUrl(QStringLiteral("MakerSiteUrl"));
}

QString Informator::encodeQueryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString Informator::quotesQuery(const QStringList &symbols, const QString &fields)
{
    QStringList encoded;
    encoded.reserve(symbols.size());
    for (const QString &symbol : symbols)
        encoded << encodeQueryValue(symbol);
    return quotesServiceUrl() + QStringLiteral("/d/quotes.csv?s=") + encoded.join(QLatin1Char('+'))
           + QStringLiteral("&f=") + encodeQueryValue(fields) + QStringLiteral("&e=.csv");
}

QStringList Informator::defaultSymbols()
{
    return {QStringLiteral("ADS.DE"), QStringLiteral("MAN.DE"), QStringLiteral("AAPL"),
            QStringLiteral("MSFT"), QStringLiteral("UTX")};
}

QString Informator::fetchText(const QString &url, QString *failure)
{
    QVRequest::Downloader downloader;
    const QByteArray reply = downloader.get(url, QEventLoop::AllEvents);
    if (failure) {
        failure->clear();
        if (reply.isEmpty() && !downloader.errorString().isEmpty())
            *failure = QVRequest::RequestPolicy::failureText(tr("the quotes service"),
                                                             downloader.httpStatus(),
                                                             downloader.errorString());
    }
    const int nul = reply.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? reply : reply.left(nul));
}

Quote Informator::currentDayQuote(const QString &symbol)
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // One symbol, one row: anything after the first line is not its quote.
    const QStringList lines = replyLines(fetchText(quotesQuery({symbol}, QStringLiteral("l1d1t1ohgv"))));
    const QStringList parts = lines.isEmpty() ? QStringList() : lines.first().split(QLatin1Char(','));
    if (parts.size() < 7)
        return Quote();
    // The service's numbers always use a dot: QString's number reading is
    // the C locale's whatever the user's locale is.
    const float close = parts.at(0).trimmed().toFloat();
    const QDate date = parseTradeDate(unquoted(parts.at(1)));
    const QTime time = parseTradeTime(unquoted(parts.at(2)));
    const float open = parts.at(3).trimmed().toFloat();
    const float high = parts.at(4).trimmed().toFloat();
    const float low = parts.at(5).trimmed().toFloat();
    const qint64 volume = parts.at(6).trimmed().toLongLong(nullptr, 10);
    // A price no market has would be merged into the shown series as today's
    // bar; such a reply is no quote at all.
    for (const float price : {open, high, low, close})
        if (!Quote::isStorablePrice(double(price)))
            return Quote();
    return Quote(QDateTime(date, time, Qt::LocalTime), open, high, low, close, volume);
}

QString Informator::symbolToName(const QString &symbol)
{
    return getSymbolData(symbol, QStringLiteral("n"));
}

QString Informator::getSymbolData(const QString &symbol, const QString &fields, QString *failure)
{
    return fetchText(quotesQuery({symbol}, fields), failure);
}

QStringList Informator::getSymbolsDataInternal(const QStringList &symbols, const QString &fields)
{
    QString text = fetchText(quotesQuery(symbols, fields));
    text.remove(QLatin1Char('"'));
    return replyLines(text);
}

QStringList Informator::getSymbolsData(const QStringList &symbols, const QString &fields)
{
    QStringList result;
    QStringList batch;
    int size = firstBatchSize;
    for (const QString &symbol : symbols) {
        batch << symbol;
        if (batch.size() == size) {
            result += getSymbolsDataInternal(batch, fields);
            batch.clear();
            size = batchSize;
        }
    }
    // The last request goes out in every case, also with no symbol left.
    result += getSymbolsDataInternal(batch, fields);
    return result;
}

QStringList Informator::symbolsToNames(const QStringList &symbols)
{
    return getSymbolsData(symbols, QStringLiteral("n"));
}

} // namespace QVBexorData
