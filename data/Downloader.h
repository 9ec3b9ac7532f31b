// QVRequest::Downloader: fetches one URL, blocking its caller until the
// request has ended.
//
// The caller waits in a nested event loop that, with the usual
// QEventLoop::AllEvents, lets every event through: the user interface stays
// live, and code run meanwhile may start fetches of its own on other
// downloaders, which nest inside this one. A downloader that is already
// fetching turns a second request away at once with an empty result.
//
// Each caller builds its own downloader on the stack for one call. The
// request itself is carried by an HttpRequest, its child. Every fetch obeys
// RequestPolicy: a time-out, a size cap, and only an HTTP 200 is a
// result. A failed fetch gives an empty body (get) or leaves the target file
// as it was (getToFile); errorString() and httpStatus() then tell why.
#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QMutex>
#include <QObject>
#include <QString>

class QIODevice;

namespace QVRequest {

class HttpRequest;

class Downloader : public QObject
{
    Q_OBJECT

public:
    explicit Downloader(QObject *parent = nullptr);
    ~Downloader() override;

    // The body of a 200 reply to a GET of `url`; empty on any failure and at
    // once when this downloader is busy.
    QByteArray get(const QString &url,
                   QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // Fetches `url` into `fileName`, which is replaced only when the whole
    // body arrived and every byte of it is on disk; a failed fetch or write
    // leaves the file as it was. False when the fetch failed, the downloader
    // was busy or the file could not be written (a full disk, a file-size
    // limit: errorString() names it).
    bool getToFile(const QString &url, const QString &fileName,
                   QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents);

    // False before the first fetch has ended and while one runs.
    bool isFinished() const { return m_bFinished; }
    bool isBusy() const { return m_bBusy; }

    // Of the last fetch: why it failed (empty after a success), and the HTTP
    // status it got (0 when no reply came).
    QString errorString() const { return m_strError; }
    int httpStatus() const { return m_nHttpStatus; }

    // Ends the fetch that runs now (its caller's wait ends at once with a
    // failure whose errorString() is HttpRequest::cancelledText()); nothing
    // happens while none runs.
    void cancel();
    // Whether the last fetch ended through cancel().
    bool wasCancelled() const;
    // Cancels the fetches that run now on the calling thread, as cancel()
    // does, but for the first `keep` of them in the order they started (the
    // waits a road was started inside, which are not its own); returns how
    // many were cancelled. A wait the user is shown can so be ended by its
    // Cancel, whichever road of the program started the fetch it waits for.
    // Until stopCancelling(), a fetch that starts on this thread with at
    // least `keep` others running fails at once the same way, so the road
    // whose wait was cancelled does not go on to wait for its next fetch.
    static int cancelRunning(int keep = 0);
    static void stopCancelling();
    // How many fetches run now on the calling thread.
    static int runningCount();

    // The size cap of later fetches, in bytes (RequestPolicy's default first).
    void setMaxBytes(qint64 maxBytes) { m_nMaxBytes = maxBytes; }
    qint64 maxBytes() const { return m_nMaxBytes; }

signals:
    // Bytes received so far, and the share of the announced size in percent;
    // the percentage is only sent when the reply announces its size.
    void progress(int done);
    void progressPercent(int percent);

public slots:
    void slotFinished();

private:
    // Runs one GET whose body goes to `sink` as it arrives; true on success.
    bool fetch(const QString &url, QIODevice *sink, QEventLoop::ProcessEventsFlags flags);

    QMutex m_mutex;
    HttpRequest *m_pRequest;
    bool m_bFinished = false;
    bool m_bBusy = false;
    bool m_bRefusedAsCancelled = false;
    QEventLoop m_loop;
    qint64 m_nMaxBytes;
    QString m_strError;
    int m_nHttpStatus = 0;
};

} // namespace QVRequest
