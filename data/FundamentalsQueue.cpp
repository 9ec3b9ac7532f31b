/*
 * Runs the fetch queue for symbols that still lack a record. enqueue() gathers upper-cased
 * symbols, and start() sets the run flag. next() takes symbols off the front until a request for
 * one is sent, so at most one request runs at a time, and m_strCurrent names its symbol.
 * slotDone() stores the reply or reports the failure, then calls next() or emits finished(). A
 * symbol whose request cannot be sent is reported by failed() and skipped at once.
 */
#include "data/FundamentalsQueue.h"

#include "data/HttpRequest.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/RequestPolicy.h"

#include <QCoreApplication>
#include <QTimer>

namespace QVBexorData {

FundamentalsQueue::FundamentalsQueue(QObject *parent)
    : QObject(parent)
    , m_pRequest(new QVRequest::HttpRequest(this))
    , m_buffer(&m_body)
{
    // A record is a line; a page far larger is no record.
    m_pRequest->setMaxBytes(64 * 1024);
    connect(m_pRequest, &QVRequest::HttpRequest::done, this, &FundamentalsQueue::slotDone);
}

FundamentalsQueue::~FundamentalsQueue() = default;

void FundamentalsQueue::enqueue(const QStringList &symbols)
{
    for (const QString &symbol : symbols) {
        const QString upper = symbol.toUpper();
        // Skips the symbol in flight, symbols already queued and those the store already holds;
        // "aapl" and "AAPL" end up as one "AAPL" entry.
        if (upper == m_strCurrent || m_lstQueue.contains(upper) || !MetaData::needsDownload(upper))
            continue;
        m_lstQueue.append(upper);
    }
    // Before start() symbols only gather; once started, new symbols begin fetching when no request
    // is in flight.
    if (m_bStarted && !isRunning())
        next();
}

void FundamentalsQueue::start()
{
    m_bStarted = true;
    if (!isRunning())
        next();
}

void FundamentalsQueue::cancel()
{
    m_bStarted = false;
    m_lstQueue.clear();
    // The aborted request still ends in slotDone, which reports the symbol failed and, since
    // m_bStarted is false, emits finished().
    if (isRunning())
        m_pRequest->cancel();
}

bool FundamentalsQueue::isRunning() const
{
    return !m_strCurrent.isEmpty();
}

QStringList FundamentalsQueue::pending() const
{
    return isRunning() ? QStringList(m_strCurrent) + m_lstQueue : m_lstQueue;
}

void FundamentalsQueue::next()
{
    while (!m_lstQueue.isEmpty()) {
        const QString symbol = m_lstQueue.takeFirst();
        // A row opened meanwhile may have brought the record already.
        if (!MetaData::needsDownload(symbol))
            continue;
        // Each symbol starts from an empty body.
        m_body.clear();
        m_buffer.close();
        m_buffer.open(QIODevice::WriteOnly | QIODevice::Truncate);
        const QString url = Informator::quotesQuery({symbol}, MetaData::serviceFields());
        if (!m_pRequest->fetchInto(url, &m_buffer)) {
            emit failed(symbol, QVRequest::RequestPolicy::failureText(
                                    tr("the quotes service"), 0, m_pRequest->errorString()));
            continue;
        }
        m_strCurrent = symbol;
        return;
    }
    // Also reached at once when start() finds nothing to fetch.
    m_bStarted = false;
    emit finished();
}

void FundamentalsQueue::slotDone(bool ok)
{
    const QString symbol = m_strCurrent;
    m_strCurrent.clear();
    m_buffer.close();
    // A done() with no current symbol has nothing to report.
    if (symbol.isEmpty())
        return;
    QString reason;
    if (ok) {
        // The reply is cut at the first NUL byte and read as Latin-1.
        const int nul = m_body.indexOf('\0');
        const QString reply = QString::fromLatin1(nul < 0 ? m_body : m_body.left(nul));
        MetaData::Record record;
        if (MetaData::parseReply(symbol, reply, &record, &reason)) {
            MetaData::storeDownloaded(record);
            emit fetched(symbol);
        } else {
            emit failed(symbol, reason);
        }
    } else {
        reason = QVRequest::RequestPolicy::failureText(tr("the quotes service"),
                                                        m_pRequest->httpStatus(),
                                                        m_pRequest->errorString());
        emit failed(symbol, reason);
    }
    const QUrl url = QVRequest::RequestPolicy::toUrl(Informator::quotesServiceUrl());
    // Only a failure that was not a cancel and came with a recent time-out on the quotes host
    // drops the rest.
    if (!ok && !m_pRequest->wasCancelled() && QVRequest::RequestPolicy::timedOutRecently(url)) {
        // A silent host: what is left is fetched when its row is opened.
        m_lstQueue.clear();
    }
    if (!m_bStarted || m_lstQueue.isEmpty()) {
        m_bStarted = false;
        emit finished();
        return;
    }
    next();
}

} // namespace QVBexorData
