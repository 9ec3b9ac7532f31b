#include "data/Downloader.h"

#include "data/HttpRequest.h"
#include "data/RequestPolicy.h"

#include "VTools/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>
#include <QMutexLocker>
#include <QPointer>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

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
// The works whose roads run now on this thread, outermost first, and the
// holds of roads that wait in loops of their own.
thread_local QList<FetchWork *> tWorks;
thread_local int tHolds = 0;

// The actions posted to run after the waits (main thread only).
struct Posted
{
    QPointer<QObject> context;
    QString what;
    std::function<void()> action;
};
QList<Posted> sPosted;
QPointer<AfterWaits> sAfterWaits;
bool sScheduled = false;
bool sRunningPosted = false;

void scheduleAfterWaits();

// Ends the works the user did not ask for that run now: an action of the
// user's waits for them otherwise.
void endBackgroundWorks()
{
    const QList<FetchWork *> works = tWorks;
    for (FetchWork *work : works) {
        if (tWorks.contains(work) && work->isBackground() && !work->isCancelled())
            work->cancel();
    }
}

// Tells the works begun at `depth` (a slot may end one: the list is a copy,
// and each is looked for again before it is told).
void emitToWorks(int depth, void (FetchWork::*signal)())
{
    const QList<FetchWork *> works = tWorks;
    for (FetchWork *work : works) {
        if (work->depth() == depth && tWorks.contains(work))
            (work->*signal)();
    }
}

class RunningScope
{
public:
    explicit RunningScope(Downloader *downloader)
        : m_pDownloader(downloader)
    {
        tRunning.append(downloader);
    }
    ~RunningScope()
    {
        tRunning.removeOne(m_pDownloader);
        scheduleAfterWaits();
    }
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
    // A fetch started with no other wait between its road and the works
    // begun at this depth belongs to them; once they were cancelled, their
    // road gets no further.
    const int depth = tRunning.size();
    bool workCancelled = false;
    m_nWorkDepth = -1;
    m_bHeldBack = false;
    for (const FetchWork *work : qAsConst(tWorks)) {
        if (work->m_nDepth == depth) {
            m_nWorkDepth = depth;
            workCancelled = workCancelled || work->m_bCancelled;
        }
    }
    m_bRefusedAsCancelled = workCancelled || (tCancelFloor >= 0 && tRunning.size() >= tCancelFloor);
    if (m_bRefusedAsCancelled) {
        m_strError = HttpRequest::cancelledText();
        m_nHttpStatus = 0;
        qCDebug(lcDownloader) << "fetch of" << url << "refused: the wait was cancelled";
        if (m_nWorkDepth >= 0)
            noteStopped(m_nWorkDepth);
        m_nWorkDepth = -1;
        return false;
    }
    const RunningScope running(this);
    const auto unowned = qScopeGuard([this] { m_nWorkDepth = -1; });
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
    if (m_nWorkDepth >= 0 && m_pRequest->wasCancelled())
        noteStopped(m_nWorkDepth);
    if (m_bHeldBack)
        emitToWorks(m_nWorkDepth, &FetchWork::resumed);

    m_strError = m_pRequest->errorString();
    m_nHttpStatus = m_pRequest->httpStatus();
    if (!ok)
        qCDebug(lcDownloader) << "fetch of" << url << "failed:" << m_strError;
    return ok;
}

void Downloader::noteStopped(int depth)
{
    for (FetchWork *work : qAsConst(tWorks)) {
        if (work->m_nDepth == depth)
            work->m_bStoppedFetches = true;
    }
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
    // The reply is in, but a wait started inside this one runs: this
    // work's road goes on only once that one has returned.
    if (m_nWorkDepth >= 0 && !tRunning.isEmpty() && tRunning.last() != this) {
        m_bHeldBack = true;
        emitToWorks(m_nWorkDepth, &FetchWork::heldBack);
    }
}

// ---------------------------------------------------------------------------

FetchWork::FetchWork(QObject *parent)
    : QObject(parent)
    , m_nDepth(tRunning.size())
{
    tWorks.append(this);
}

FetchWork::~FetchWork()
{
    tWorks.removeOne(this);
    scheduleAfterWaits();
}

void FetchWork::cancel()
{
    m_bCancelled = true;
    const QList<Downloader *> running = tRunning;
    for (Downloader *downloader : running) {
        if (downloader->m_nWorkDepth == m_nDepth)
            downloader->cancel();
    }
}

bool FetchWork::isCancelled() const
{
    return m_bCancelled;
}

int FetchWork::runningFetches() const
{
    int count = 0;
    for (const Downloader *downloader : qAsConst(tRunning)) {
        if (downloader->m_nWorkDepth == m_nDepth)
            ++count;
    }
    return count;
}

// ---------------------------------------------------------------------------

namespace {

void scheduleAfterWaits()
{
    AfterWaits::schedule();
}

} // namespace

AfterWaits::AfterWaits(QObject *parent)
    : QObject(parent)
{
}

AfterWaits::~AfterWaits()
{
    sPosted.clear();
}

AfterWaits *AfterWaits::instance()
{
    if (!sAfterWaits && QCoreApplication::instance())
        sAfterWaits = new AfterWaits(QCoreApplication::instance());
    return sAfterWaits;
}

bool AfterWaits::waiting()
{
    return !tRunning.isEmpty() || !tWorks.isEmpty() || tHolds > 0 || sRunningPosted;
}

bool AfterWaits::runOrPost(QObject *context, const QString &what, const std::function<void()> &action)
{
    AfterWaits *queue = instance();
    if (!queue || !waiting() || QThread::currentThread() != queue->thread()) {
        action();
        return false;
    }
    // Asked for twice while queued: it runs once.
    for (const Posted &posted : qAsConst(sPosted)) {
        if (posted.context == context && posted.what == what)
            return true;
    }
    sPosted.append({context, what, action});
    emit queue->changed();
    endBackgroundWorks();
    return true;
}

QStringList AfterWaits::pending()
{
    QStringList texts;
    for (const Posted &posted : qAsConst(sPosted)) {
        if (posted.context)
            texts << posted.what;
    }
    return texts;
}

void AfterWaits::schedule()
{
    if (sPosted.isEmpty() || sScheduled || !sAfterWaits)
        return;
    sScheduled = true;
    QTimer::singleShot(0, sAfterWaits.data(), [] {
        sScheduled = false;
        if (sAfterWaits)
            sAfterWaits->runNext();
    });
}

void AfterWaits::runNext()
{
    int dropped = 0;
    for (int i = sPosted.size() - 1; i >= 0; --i) {
        if (!sPosted.at(i).context) {
            sPosted.removeAt(i);
            ++dropped;
        }
    }
    const QPointer<AfterWaits> self(this);
    if (dropped > 0)
        emit changed();
    // Still inside a wait (a fetch ended, its road went on to the next): the
    // end of that one schedules the run again.
    if (sPosted.isEmpty() || !self)
        return;
    if (waiting()) {
        // A refresh may have begun since the action was posted.
        endBackgroundWorks();
        return;
    }
    const Posted next = sPosted.takeFirst();
    sRunningPosted = true;
    const auto after = qScopeGuard([] {
        sRunningPosted = false;
        scheduleAfterWaits();
    });
    emit changed();
    next.action();
}

AfterWaits::Hold::Hold()
{
    ++tHolds;
}

AfterWaits::Hold::~Hold()
{
    --tHolds;
    scheduleAfterWaits();
}

} // namespace QVRequest
