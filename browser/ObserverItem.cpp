/*
 * Watch-list rows that share a bar series through a ReaderH handle and feed it from the quotes
 * service. fetchChartData() and update() copy the handle before they wait, so the series outlives
 * a row deleted meanwhile. update() passes the day's quote to mergeQuote(), which uses its date to
 * decide whether the quote is appended, replaces the last bar or is dropped.
 */
#include "browser/ObserverItem.h"

namespace QVBexorBrowser {

ObserverItem::ObserverItem(QListWidget *view, int type)
    : QListWidgetItem(view, type)
{
}

ObserverItem::ObserverItem(const QString &text, QListWidget *view, int type)
    : QListWidgetItem(text, view, type)
{
}

ObserverItem::ObserverItem(const QIcon &icon, const QString &text, QListWidget *view, int type)
    : QListWidgetItem(icon, text, view, type)
{
}

ObserverItem::ObserverItem(const ObserverItem &other)
    : QListWidgetItem(other)
{
}

ObserverItem::~ObserverItem() = default;

void ObserverItem::setReader(QVBexorData::ReaderH reader)
{
    // The pointed-to series are compared, so a second handle to the series already held is
    // ignored, as is an empty one.
    if (reader.isNull() || (!m_reader.isNull() && &*reader == &*m_reader))
        return;
    m_reader = reader;
}

bool ObserverItem::fetchChartData(const QString &symbol)
{
    const QVBexorData::ReaderH series = m_reader;
    if (series.isNull())
        return false;
    series->updateChartData(symbol);
    return true;
}

bool ObserverItem::update()
{
    const QVBexorData::ReaderH series = m_reader;
    if (series.isNull())
        return false;
    QVBexorData::Informator informator;
    const QVBexorData::Quote quote = informator.currentDayQuote(text());
    if (!quote.isValid())
        return false;
    mergeQuote(*series, quote);
    return true;
}

void ObserverItem::mergeQuote(QVBexorData::Reader &series, const QVBexorData::Quote &quote)
{
    const QDate day = quote.datetime().date();
    // Example: last bar Monday; a Tuesday quote is appended, a Monday quote replaces bar
    // numberOfQuotes()-1, a Sunday quote is ignored.
    if (series.numberOfQuotes() == 0 || series.lastDate() < day)
        series.appendQuote(quote);
    else if (series.lastDate() == day)
        series.setQuote(series.numberOfQuotes() - 1, quote);
}

} // namespace QVBexorBrowser
