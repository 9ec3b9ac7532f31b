// QVRequest::DownloadManager: downloads without blocking, several at a time.
//
// download() starts a GET and returns at once; each request ends in exactly
// one done(url, body) or one error()/failed(url, reason), in the order the
// requests finish. The same rules as for the blocking Downloader hold: a
// time-out, a size cap, and only an HTTP 200 counts as done.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace QVRequest {

class DownloadManager : public QObject
{
    Q_OBJECT

public:
    explicit DownloadManager(QObject *parent = nullptr);

    void download(const QUrl &url);

    // The size cap of later downloads, in bytes.
    void setMaxBytes(qint64 maxBytes) { m_nMaxBytes = maxBytes; }

signals:
    // Relayed from every running request alike, without telling them apart.
    void downloadProgress(qint64 received, qint64 total);
    void done(const QUrl &url, const QByteArray &body);
    // A request failed; error() says only that, failed() also which and why.
    void error();
    void failed(const QUrl &url, const QString &reason);

public slots:
    void slotFinished(QNetworkReply *reply);

private:
    QNetworkAccessManager *m_pManager;
    qint64 m_nMaxBytes;
};

} // namespace QVRequest
