/*
 * Starts GET requests without blocking through one QNetworkAccessManager and turns each finished
 * reply into done() or into error() then failed(). download() has RequestPolicy check the address
 * and guard the reply with its time-out and size cap. The manager's finished signal brings every
 * reply to slotFinished, which asks RequestPolicy whether it counts as a success.
 */
#include "data/DownloadManager.h"

#include "data/RequestPolicy.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace QVRequest {

Q_LOGGING_CATEGORY(lcDownloadManager, "orvanta.downloadmanager", QtWarningMsg)

DownloadManager::DownloadManager(QObject *parent)
    : QObject(parent)
    , m_pManager(new QNetworkAccessManager(this))
    , m_nMaxBytes(RequestPolicy::defaultMaxBytes)
{
    connect(m_pManager, &QNetworkAccessManager::finished, this, &DownloadManager::slotFinished);
}

void DownloadManager::download(const QUrl &url)
{
    // An empty result means RequestPolicy turned the address down; the failure then names the
    // address as the caller gave it.
    const QUrl target = RequestPolicy::toUrl(url.toString(QUrl::FullyEncoded));
    if (target.isEmpty()) {
        // Reported from the event loop like every other ending, so that a
        // caller sees the same order of events whatever went wrong.
        QTimer::singleShot(0, this, [this, url] {
            emit error();
            emit failed(url, QStringLiteral("not an http address"));
        });
        return;
    }
    QNetworkReply *reply = m_pManager->get(RequestPolicy::request(target));
    // The cap is read here, so setMaxBytes() changes only downloads started after this call.
    RequestPolicy::guard(reply, RequestPolicy::timeoutMs(), m_nMaxBytes);
    connect(reply, &QNetworkReply::downloadProgress, this, &DownloadManager::downloadProgress);
}

void DownloadManager::slotFinished(QNetworkReply *reply)
{
    QString reason;
    if (RequestPolicy::succeeded(reply, &reason)) {
        const QByteArray body = reply->readAll();
        qCDebug(lcDownloadManager) << "done" << reply->url() << body.size() << "bytes";
        emit done(reply->url(), body);
    } else {
        qCDebug(lcDownloadManager) << "failed" << reply->url() << reason;
        emit error();
        emit failed(reply->url(), reason);
    }
    // deleteLater, not delete: the reply is still inside the finished signal that called this
    // slot.
    reply->deleteLater();
}

} // namespace QVRequest
