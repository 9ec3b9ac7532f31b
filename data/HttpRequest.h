// QVRequest::HttpRequest: one HTTP GET whose body goes into a device as it
// arrives, reporting progress and its end.
//
// The layer beneath Downloader, which waits for done(). Every request obeys
// RequestPolicy: a time-out, a size cap, and only an HTTP 200 counts as a
// result. done(true) means the body arrived whole; done(false) means it did
// not, and errorString() and httpStatus() say why. One request at a time: a
// new fetchData while one runs is refused.
#pragma once

#include <QObject>
#include <QString>

class QBuffer;
class QFile;
class QIODevice;
class QNetworkAccessManager;
class QNetworkReply;

namespace QVRequest {

class HttpRequest : public QObject
{
    Q_OBJECT

public:
    explicit HttpRequest(QObject *parent = nullptr);
    // Aborts a request still running; its done() is not emitted.
    ~HttpRequest() override;

    // Starts a GET of `url` whose body is written into the target, opened
    // here for writing (an existing file is emptied). False when nothing was
    // sent: the target cannot be opened, the address is not http(s), or a
    // request runs already. Otherwise done() follows from the event loop.
    virtual bool fetchData(const QString &url, QBuffer &buffer);
    virtual bool fetchData(const QString &url, QFile *file);
    // The same for any device the caller has already opened for writing.
    bool fetchInto(const QString &url, QIODevice *device);

    bool isRunning() const { return m_pReply != nullptr; }
    // Ends the running request as failed, with cancelledText() as its
    // reason; done(false) follows from the event loop as for any end.
    // Nothing happens when no request runs.
    void cancel();
    // Whether the last request ended through cancel().
    bool wasCancelled() const { return m_bCancelled; }
    static QString cancelledText();
    // Of the last request: why it failed (empty after a success) and the
    // HTTP status it got (0 when no reply came).
    QString errorString() const { return m_strError; }
    int httpStatus() const { return m_nHttpStatus; }

    void setMaxBytes(qint64 maxBytes) { m_nMaxBytes = maxBytes; }
    qint64 maxBytes() const { return m_nMaxBytes; }

signals:
    void done(bool ok);
    // Bytes received so far, and the share of the announced size in percent;
    // the percentage is only sent when the reply announces its size.
    void progress(int done);
    void progressPercent(int percent);

public slots:
    void slotReadProgress(qint64 done, qint64 total);
    void slotDone();

private:
    bool refuse(const QString &reason);

    QNetworkAccessManager *m_pManager;
    QNetworkReply *m_pReply = nullptr;
    QIODevice *m_pSink = nullptr;
    bool m_bSinkFailed = false;
    bool m_bCancelled = false;
    qint64 m_nMaxBytes;
    QString m_strError;
    int m_nHttpStatus = 0;
};

} // namespace QVRequest
