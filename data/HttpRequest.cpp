#include "data/HttpRequest.h"

#include "data/RequestPolicy.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkSession>
#include <QSharedPointer>

#include <limits>

namespace QVRequest {

Q_LOGGING_CATEGORY(lcHttp, "orvanta.http", QtWarningMsg)

namespace {

// The network library registers the types its requests pass between
// threads when a thread makes its first access manager or sends its first
// request, checking for a registration and then making it. Two threads
// doing so at once (the background fundamentals and the chart's update, say)
// both register some of them, and the library prints "Type conversion
// already registered" for the second. They are registered once here, on the
// main thread, while the application object is made.
void registerNetworkTypes()
{
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
    qRegisterMetaType<QSharedPointer<QNetworkSession>>();
QT_WARNING_POP
    const QNetworkAccessManager registering;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerNetworkTypes)

HttpRequest::HttpRequest(QObject *parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(this))
    , m_nMaxBytes(RequestPolicy::defaultMaxBytes)
{
}

HttpRequest::~HttpRequest()
{
    if (m_pReply) {
        m_pReply->disconnect(this);
        m_pReply->abort();
        delete m_pReply;
    }
}

bool HttpRequest::fetchData(const QString &url, QBuffer &buffer)
{
    if (isRunning())
        return refuse(QStringLiteral("a request is already running"));
    if (!buffer.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return refuse(buffer.errorString());
    return fetchInto(url, &buffer);
}

bool HttpRequest::fetchData(const QString &url, QFile *file)
{
    if (isRunning())
        return refuse(QStringLiteral("a request is already running"));
    if (!file || !file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        return refuse(file ? file->errorString() : QStringLiteral("no target file"));
    return fetchInto(url, file);
}

bool HttpRequest::fetchInto(const QString &url, QIODevice *device)
{
    if (isRunning())
        return refuse(QStringLiteral("a request is already running"));
    m_strError.clear();
    m_nHttpStatus = 0;
    m_bCancelled = false;
    const QUrl target = RequestPolicy::toUrl(url);
    if (target.isEmpty())
        return refuse(QStringLiteral("not an http address: %1").arg(url));

    m_pSink = device;
    m_bSinkFailed = false;
    m_pReply = m_pManager->get(RequestPolicy::request(target));
    RequestPolicy::guard(m_pReply, RequestPolicy::timeoutMs(), m_nMaxBytes);
    connect(m_pReply, &QNetworkReply::readyRead, this, [this] {
        if (!m_pReply->isOpen())
            return;
        const QByteArray chunk = m_pReply->readAll();
        if (!m_bSinkFailed && m_pSink->write(chunk) != chunk.size())
            m_bSinkFailed = true;
    });
    connect(m_pReply, &QNetworkReply::downloadProgress, this, &HttpRequest::slotReadProgress);
    // Queued, so that done() never comes before the caller is ready to
    // wait for it, even for a reply that Qt refuses at once.
    connect(m_pReply, &QNetworkReply::finished, this, &HttpRequest::slotDone, Qt::QueuedConnection);
    return true;
}

void HttpRequest::cancel()
{
    if (!m_pReply || m_bCancelled)
        return;
    m_bCancelled = true;
    m_pReply->abort();
}

QString HttpRequest::cancelledText()
{
    return QStringLiteral("cancelled");
}

bool HttpRequest::refuse(const QString &reason)
{
    m_strError = reason;
    m_nHttpStatus = 0;
    qCDebug(lcHttp) << "request refused:" << reason;
    return false;
}

void HttpRequest::slotReadProgress(qint64 done, qint64 total)
{
    emit progress(int(qMin<qint64>(done, std::numeric_limits<int>::max())));
    // Without an announced size there is no share to report.
    if (total > 0)
        emit progressPercent(int(qBound<qint64>(0, done * 100 / total, 100)));
}

void HttpRequest::slotDone()
{
    QNetworkReply *reply = m_pReply;
    if (!reply)
        return;
    // An aborted reply is closed; what it had read is no result anyway.
    const QByteArray rest = reply->isOpen() ? reply->readAll() : QByteArray();
    if (!m_bSinkFailed && m_pSink->write(rest) != rest.size())
        m_bSinkFailed = true;
    m_nHttpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    bool ok = RequestPolicy::succeeded(reply, &m_strError);
    if (m_bCancelled) {
        m_strError = cancelledText();
        ok = false;
    }
    if (ok && m_bSinkFailed) {
        m_strError = m_pSink->errorString();
        ok = false;
    }
    reply->disconnect(this);
    reply->deleteLater();
    m_pReply = nullptr;
    m_pSink = nullptr;
    if (!ok)
        qCDebug(lcHttp) << "request failed:" << m_strError;
    emit done(ok);
}

} // namespace QVRequest
