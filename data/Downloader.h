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
#include <QStringList>

#include <functional>

class QIODevice;

namespace QVRequest {

class FetchWork;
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
    // A fetch of the works begun at `depth` ended through a cancel, or was
    // refused after one.
    static void noteStopped(int depth);

    QMutex m_mutex;
    HttpRequest *m_pRequest;
    // The depth of the work this fetch belongs to (FetchWork); -1 for none.
    int m_nWorkDepth = -1;
    // Its reply came while a wait started inside it still ran.
    bool m_bHeldBack = false;
    bool m_bFinished = false;
    bool m_bBusy = false;
    bool m_bRefusedAsCancelled = false;
    QEventLoop m_loop;
    qint64 m_nMaxBytes;
    QString m_strError;
    int m_nHttpStatus = 0;

    friend class FetchWork;
};

// One piece of work the user sees on a progress row and can stop (an add, a
// list load, a bulk update), made on the stack of the road that does it.
// The fetches that road starts are its own: those started while no wait of
// another fetch lies between the road and them. What other actions start
// inside its waits (a row opened meanwhile) is theirs, and a cancel of this
// work leaves it alone. Works begun at one depth, one inside another (an add
// of a list load), are one work: a cancel of any ends them all.
class FetchWork : public QObject
{
    Q_OBJECT

public:
    explicit FetchWork(QObject *parent = nullptr);
    ~FetchWork() override;

    // Ends the fetches of this work that run now (their waits end with a
    // failure whose errorString() is HttpRequest::cancelledText()) and
    // refuses the ones it would start later the same way.
    void cancel();
    bool isCancelled() const;
    // Whether a fetch of this work ended through a cancel, or was refused
    // after one: false when every reply it waited for was in before the
    // cancel came (its road then did its work whole).
    bool stoppedFetches() const { return m_bStoppedFetches; }
    // A work the user did not ask for (a timer's refresh) gives way: an
    // action posted to AfterWaits while it runs ends it with cancel(), so
    // that the action starts at once; the timer asks again later.
    void setBackground(bool on) { m_bBackground = on; }
    bool isBackground() const { return m_bBackground; }
    // How many fetches of this work run now.
    int runningFetches() const;
    // How many fetches ran on this thread when it began.
    int depth() const { return m_nDepth; }

signals:
    // A fetch of this work has its reply, but the wait of another action
    // runs inside its own: the road goes on when that one has ended.
    void heldBack();
    // The held-back fetch has returned: the road goes on.
    void resumed();

private:
    friend class Downloader;
    int m_nDepth;
    bool m_bCancelled = false;
    bool m_bStoppedFetches = false;
    bool m_bBackground = false;
};

// What the user asked for during a blocking wait, run once no wait runs.
//
// A fetch waits in a nested event loop; an action that waited in its turn
// inside it would hold the first one's result back until it was over. A long
// action (a bulk update, an import, a dialog that fetches) asked for while
// waiting() is posted here instead: the posted ones start one after another,
// in the order asked, each once the waits and the one before have returned.
// One whose context is deleted first is dropped; a background work that
// runs meanwhile is ended (FetchWork::setBackground). Main thread only.
class AfterWaits : public QObject
{
    Q_OBJECT

public:
    // The queue of the application; made on first use, gone with it.
    static AfterWaits *instance();
    ~AfterWaits() override;

    // Whether a blocking wait runs on this thread: a fetch, a FetchWork's
    // road, a Hold, or a posted action.
    static bool waiting();
    // Runs `action` (at once when nothing waits); `what` names it to the
    // user while it is queued. True when it was queued.
    static bool runOrPost(QObject *context, const QString &what, const std::function<void()> &action);
    // What is queued, first first.
    static QStringList pending();
    // A wait ended: the queue is tried once the event loop runs again.
    static void schedule();

    // Makes waiting() true while it lives: for a road that waits in a loop
    // of its own (a lock held by another instance).
    class Hold
    {
    public:
        Hold();
        ~Hold();
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;
    };

signals:
    // The queue changed: an action was posted, started or dropped.
    void changed();

private:
    explicit AfterWaits(QObject *parent);
    void runNext();
};

} // namespace QVRequest
