// QVBexorData::FundamentalsQueue: fetches the fundamentals of symbols that
// have no record yet, one request at a time, without ever blocking.
//
// The browser lists rows from what the store holds and hands the symbols
// without a record here; the records then come in while the window answers,
// instead of one blocking wait per row before it. Each reply is judged as
// MetaData::parseReply judges a blocking one and stored through
// MetaData::storeDownloaded; fetched() follows, so the rows can show it.
//
// A time-out ends the run: the host is silent, and the rows left get their
// record when they are opened (or at the next run). Any other failure (an
// error status, a reply that is no record, a reset) is reported by failed()
// and the next symbol follows. cancel() ends the run at once.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace QVRequest {
class HttpRequest;
}

namespace QVBexorData {

class FundamentalsQueue : public QObject
{
    Q_OBJECT

public:
    explicit FundamentalsQueue(QObject *parent = nullptr);
    ~FundamentalsQueue() override;

    // Adds the symbols (upper-cased, each once) that still need a download
    // (MetaData::needsDownload); they are fetched once start() was called.
    void enqueue(const QStringList &symbols);
    // Starts fetching, or goes on after a time-out or a cancel.
    void start();
    // Ends the request that runs and forgets the symbols left.
    void cancel();

    bool isRunning() const;
    // The symbols not yet asked for, the one being asked for first.
    QStringList pending() const;

signals:
    // The record of `symbol` is stored (MetaData::known finds it).
    void fetched(const QString &symbol);
    void failed(const QString &symbol, const QString &reason);
    // The run is over: no symbol left, a time-out, or cancel().
    void finished();

private:
    void next();
    void slotDone(bool ok);

    QVRequest::HttpRequest *m_pRequest;
    QByteArray m_body;
    QBuffer m_buffer;
    QStringList m_lstQueue;
    QString m_strCurrent;
    bool m_bStarted = false;
};

} // namespace QVBexorData
