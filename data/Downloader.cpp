#include "data/Downloader.h"

#include "data/HttpRequest.h"
#include "data/RequestPolicy.h"

#include "VTools/WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QSaveFile>
#include <QThread>

namespace QVRequest {

Q_LOGGING_CATEGORY(lcDownloader, "orvanta.downloader", QtWarningMsg)

namespace {

// Clears the busy flag and marks the fetch finished however `fetch` is
// left, an exception from code run in the nested loop included.
class FetchScope
{
public:
    FetchScope(bool &busy, bool &finished)
        : m_busy(busy)
        , m_finished(finished)
    {
        m_busy = true;
        m_finished = false;
    }
    ~FetchScope()
    {
        m_finished = true;
        m_busy = false;
    }
    FetchScope(const FetchScope &) = delete;
    FetchScope &operator=(const FetchScope &) = delete;

private:
    bool &m_busy;
    bool &m_finished;
};

// The downloaders fetching now, per thread: a cancellation may only reach
// the requests of its own thread.
thread_local QList<Downloader *> tRunning;
// Fetches that start with this many others running fail as cancelled; -1:
// none do.
thread_local int tCancelFloor = -1;

class RunningScope
{
public:
    explicit RunningScope(Downloader *downloader)
        : m_pDownloader(downloader)
    {
        tRunning.append(downloader);
    }
    ~RunningScope() { tRunning.removeOne(m_pDownloader); }
    RunningScope(const RunningScope &) = delete;
    RunningScope &operator=(const RunningScope &) = delete;

private:
    Downloader *m_pDownloader;
};

} // namespace

Downloader::Downloader(QObject *parent)
    : QObject(parent)
    , m_pRequest(new HttpRequest(this))
    , m_nMaxBytes(RequestPolicy::defaultMaxBytes)
{
    connect(m_pRequest, &HttpRequest::done, this, &Downloader::slotFinished);
    connect(m_pRequest, &HttpRequest::progress, this, &Downloader::progress);
    connect(m_pRequest, &HttpRequest::progressPercent, this, &Downloader::progressPercent);
}

Downloader::~Downloader() = default;

QByteArray Downloader::get(const QString &url, QEventLoop::ProcessEventsFlags flags)
{
    if (m_bBusy)
        return QByteArray();
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    if (!fetch(url, &buffer, flags))
        return QByteArray();
    return body;
}

bool Downloader::getToFile(const QString &url, const QString &fileName,
                           QEventLoop::ProcessEventsFlags flags)
{
    if (m_bBusy)
        return false;
    {
        // A file that cannot be written is known before anything is asked.
        QSaveFile probe(fileName);
        if (!probe.open(QIODevice::WriteOnly)) {
            m_strError = probe.errorString();
            m_nHttpStatus = 0;
            return false;
        }
        probe.cancelWriting();
    }
    // The body is held in memory (the size cap bounds it) and written whole
    // at the end: a buffered QSaveFile commits a file whose last write was
    // taken only in part (a full disk, a file-size limit) as if whole.
    QByteArray body;
    QBuffer buffer(&body);
    buffer.open(QIODevice::WriteOnly);
    if (!fetch(url, &buffer, flags))
        return false;
    QString error;
    if (!VTools::WholeFile::write(fileName, body, &error)) {
        m_strError = tr("%1 could not be written: %2").arg(QDir::toNativeSeparators(fileName), error);
        return false;
    }
    return true;
}

bool Downloader::fetch(const QString &url, QIODevice *sink, QEventLoop::ProcessEventsFlags flags)
{
    const FetchScope scope(m_bBusy, m_bFinished);
    m_bRefusedAsCancelled = tCancelFloor >= 0 && tRunning.size() >= tCancelFloor;
    if (m_bRefusedAsCancelled) {
        m_strError = HttpRequest::cancelledText();
        m_nHttpStatus = 0;
        qCDebug(lcDownloader) << "fetch of" << url << "refused: the wait was cancelled";
        return false;
    }
    const RunningScope running(this);
    const QMutexLocker lock(&m_mutex);
    m_pRequest->setMaxBytes(m_nMaxBytes);

    bool ok = false;
    const QMetaObject::Connection outcome =
        connect(m_pRequest, &HttpRequest::done, this, [&ok](bool result) { ok = result; });
    // The request reports its end from the event loop, never from inside
    // fetchInto, so the loop cannot miss it.
    if (m_pRequest->fetchInto(url, sink))
        m_loop.exec(flags);
    disconnect(outcome);

    m_strError = m_pRequest->errorString();
    m_nHttpStatus = m_pRequest->httpStatus();
    if (!ok)
        qCDebug(lcDownloader) << "fetch of" << url << "failed:" << m_strError;
    return ok;
}

void Downloader::cancel()
{
    m_pRequest->cancel();
}

int Downloader::cancelRunning(int keep)
{
    // A copy: a cancellation only ends a wait from the event loop, but the
    // list must not change under the walk whatever cancel() comes to do.
    const QList<Downloader *> running = tRunning.mid(qMax(0, keep));
    tCancelFloor = qMax(0, keep);
    for (Downloader *downloader : running)
        downloader->cancel();
    return running.size();
}

void Downloader::stopCancelling()
{
    tCancelFloor = -1;
}

int Downloader::runningCount()
{
    return tRunning.size();
}

bool Downloader::wasCancelled() const
{
    return m_bRefusedAsCancelled || m_pRequest->wasCancelled();
}

void Downloader::slotFinished()
{
    m_loop.exit(0);
}

} // namespace QVRequest
