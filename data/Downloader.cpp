#include "data/Downloader.h"

#include "data/RequestPolicy.h"

#include <QBuffer>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>

#include <limits>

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

} // namespace

Downloader::Downloader(QObject *parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(this))
    , m_nMaxBytes(RequestPolicy::defaultMaxBytes)
{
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
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        m_strError = file.errorString();
        m_nHttpStatus = 0;
        return false;
    }
    if (!fetch(url, &file, flags)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_strError = file.errorString();
        return false;
    }
    return true;
}

bool Downloader::fetch(const QString &url, QIODevice *sink, QEventLoop::ProcessEventsFlags flags)
{
    const FetchScope scope(m_bBusy, m_bFinished);
    const QMutexLocker lock(&m_mutex);
    m_strError.clear();
    m_nHttpStatus = 0;

    const QUrl target = RequestPolicy::toUrl(url);
    if (target.isEmpty()) {
        m_strError = QStringLiteral("not an http address: %1").arg(url);
        return false;
    }

    QNetworkReply *reply = m_pManager->get(RequestPolicy::request(target));
    RequestPolicy::guard(reply, RequestPolicy::timeoutMs(), m_nMaxBytes);
    bool sinkFailed = false;
    connect(reply, &QNetworkReply::readyRead, this, [reply, sink, &sinkFailed] {
        if (!reply->isOpen())
            return;
        const QByteArray chunk = reply->readAll();
        if (!sinkFailed && sink->write(chunk) != chunk.size())
            sinkFailed = true;
    });
    connect(reply, &QNetworkReply::downloadProgress, this, &Downloader::slotReadProgress);
    connect(reply, &QNetworkReply::finished, this, &Downloader::slotFinished);

    // A reply may already have ended (an address Qt refuses at once); the
    // loop would then wait for an exit that has already been asked for.
    if (!reply->isFinished())
        m_loop.exec(flags);

    // An aborted reply is closed; what it had read is no result anyway.
    const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
    if (!sinkFailed && sink->write(rest) != rest.size())
        sinkFailed = true;
    m_nHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = RequestPolicy::succeeded(reply, &m_strError);
    if (ok && sinkFailed) {
        m_strError = sink->errorString();
        ok = false;
    }
    reply->disconnect(this);
    delete reply;
    if (!ok)
        qCDebug(lcDownloader) << "fetch of" << url << "failed:" << m_strError;
    return ok;
}

void Downloader::slotFinished()
{
    m_loop.exit(0);
}

void Downloader::slotReadProgress(qint64 done, qint64 total)
{
    const int doneInt = int(qMin<qint64>(done, std::numeric_limits<int>::max()));
    emit progress(doneInt);
    // Without an announced size there is no share to report.
    if (total <= 0)
        return;
    const int percent = int(qBound<qint64>(0, done * 100 / total, 100));
    emit progressPercent(percent);
    qCDebug(lcDownloader) << "ProgressDone=" << done << "; ProgressTotal=" << total << ";"
                          << percent << "%";
}

} // namespace QVRequest
