// The rules of a script's run; see ScriptRun.h.

#include "scripting/ScriptRun.h"

#include "scripting/ScriptBounds.h"

#include "indicators/Deadline.h"

#include "widgets/MessageBox.h"

#include "VTools/Error.h"

#include <QCoreApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QExposeEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointer>
#include <QScriptContext>
#include <QScriptEngine>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QWidget>
#include <QWindow>

#include <new>

namespace QVBexorView {

namespace {

int s_nTimeLimit = 10000;

// The clock and the input hold. Each evaluation is timed by its own
// running: its clock runs while it is the innermost evaluation under way
// and stands while one nested in it runs (another layer's, in an event the
// engine handled, or its own script's call of a life-cycle function) and
// while a box is up. So the limit stops only an evaluation that has itself
// run too long, never a sound one beside it, and the one it stops is always
// the one whose engine runs now: no engine is aborted from inside another.
// An evaluation that starts while a box is up (a paint of another layer, in
// the box's own event loop) is timed the same way. Debug-mode evaluations
// are never timed.
class Watchdog : public QObject
{
public:
    struct Entry
    {
        QPointer<QScriptEngine> engine;
        bool debug;
        bool aborted;
        QString nativeError;
        int level;    // how many boxes were up when it started
        qint64 ran;   // milliseconds it ran before its current stretch
        qint64 since; // the clock when its current stretch began; -1 while it stands
    };

    static Watchdog &instance()
    {
        static Watchdog watchdog;
        return watchdog;
    }

    void push(QScriptEngine *engine, bool debug)
    {
        stopInnermost();
        m_entries.append({engine, debug, false, QString(), m_nPaused, 0, -1});
        startInnermost();
        holdInput(m_nPaused == 0 && anyTimed());
    }

    Entry pop()
    {
        stopInnermost();
        const Entry entry = m_entries.takeLast();
        // An evaluation of the engine just stopped, further out: its engine
        // runs now, and its script stops too.
        Entry *outer = innermost();
        if (outer && outer->aborted && outer->engine && outer->engine->isEvaluating())
            outer->engine->abortEvaluation();
        startInnermost();
        holdInput(m_nPaused == 0 && anyTimed());
        return entry;
    }

    Entry *innermost() { return m_entries.isEmpty() ? nullptr : &m_entries.last(); }
    int depth() const { return m_entries.size(); }

    void pause()
    {
        stopInnermost();
        ++m_nPaused;
        holdInput(false);
    }

    void resume()
    {
        if (m_nPaused == 0)
            return;
        --m_nPaused;
        startInnermost();
        holdInput(m_nPaused == 0 && anyTimed());
    }

    // Ends the innermost evaluation, whose time ran out inside a native
    // call (the Deadline).
    void abortInnermost()
    {
        stopInnermost();
        if (Entry *entry = innermost())
            abort(*entry);
    }

    // Whether the evaluation that is the innermost at `depth` has run
    // longer than the limit, or was aborted already, and still is the
    // innermost, on the clock.
    bool outOfTime(int depth) const
    {
        if (depth != m_entries.size() || depth == 0)
            return false;
        const Entry &entry = m_entries.last();
        if (entry.debug)
            return false;
        if (entry.aborted)
            return true;
        if (entry.since < 0 || entry.level != m_nPaused)
            return false;
        return entry.ran + (m_clock.elapsed() - entry.since) >= s_nTimeLimit;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Drop:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
            return true;
        case QEvent::Close:
            if (event->spontaneous()) {
                event->ignore();
                return true;
            }
            return false;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    Watchdog()
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            stopInnermost();
            Entry *entry = innermost();
            if (entry && entry->ran >= s_nTimeLimit)
                abort(*entry);
            // A timer may fire a little early: the rest is waited for.
            startInnermost();
        });
        Deadline::install(&ScriptRun::deadlinePassed);
    }

    void abort(Entry &entry)
    {
        entry.aborted = true;
        if (!entry.engine)
            return;
        // The whole of the engine's script stops: an evaluation of the same
        // engine further out (the script called one of its own life-cycle
        // functions) is aborted once it is the innermost again (pop()).
        for (Entry &other : m_entries) {
            if (other.engine == entry.engine && !other.debug)
                other.aborted = true;
        }
        if (entry.engine->isEvaluating())
            entry.engine->abortEvaluation();
    }

    // Stops the clock of the innermost evaluation and adds up what it ran.
    void stopInnermost()
    {
        m_timer.stop();
        Entry *entry = innermost();
        if (entry && entry->since >= 0) {
            entry->ran += m_clock.elapsed() - entry->since;
            entry->since = -1;
        }
    }

    // Starts the clock of the innermost evaluation, when it is timed, has
    // not been aborted and no box that came up since it started is still up.
    void startInnermost()
    {
        Entry *entry = innermost();
        if (!entry || entry->debug || entry->aborted || entry->level != m_nPaused)
            return;
        entry->since = m_clock.elapsed();
        m_timer.start(int(qMax<qint64>(0, s_nTimeLimit - entry->ran)));
    }

    void holdInput(bool on)
    {
        if (on == m_bHolding || !QCoreApplication::instance())
            return;
        m_bHolding = on;
        if (on)
            QCoreApplication::instance()->installEventFilter(this);
        else
            QCoreApplication::instance()->removeEventFilter(this);
    }

    // Whether an evaluation of the current pause level is on the clock.
    bool anyTimed() const
    {
        for (const Entry &entry : m_entries) {
            if (!entry.debug && entry.level == m_nPaused)
                return true;
        }
        return false;
    }

    QVector<Entry> m_entries;
    QElapsedTimer m_clock;
    QTimer m_timer;
    int m_nPaused = 0;
    bool m_bHolding = false;
};

// How many events the application has handed out on its thread since the
// first native call, to tell a native call that an event handler may have
// run inside it (ScriptRun::NativeCall).
class EventCount : public QObject
{
public:
    static EventCount &instance()
    {
        static EventCount count;
        return count;
    }

    // Counts from now on; the application's thread only.
    void watch()
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (application && application != m_pApplication && application->thread() == QThread::currentThread()) {
            m_pApplication = application;
            application->installEventFilter(this);
        }
    }

    quint64 count() const { return m_nCount; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        ++m_nCount;
        return QObject::eventFilter(watched, event);
    }

private:
    EventCount() = default;

    QPointer<QCoreApplication> m_pApplication;
    quint64 m_nCount = 0;
};

// The innermost native call of this thread; none on other threads.
thread_local const ScriptRun::NativeCall *t_pInnermostCall = nullptr;

// The filter of a PaintHold, on the held window's widget and its window
// handle, which is where the toolkit sends paint requests (update requests
// and exposures) that end in a paint of the whole window.
class WindowPaintHold : public QObject
{
public:
    explicit WindowPaintHold(QWidget *window)
        : m_pWindow(window)
        , m_pHandle(window->windowHandle())
    {
        m_pWindow->installEventFilter(this);
        if (m_pHandle)
            m_pHandle->installEventFilter(this);
    }

    ~WindowPaintHold() override
    {
        if (m_pWindow)
            m_pWindow->removeEventFilter(this);
        if (m_pHandle)
            m_pHandle->removeEventFilter(this);
        // A request taken is not sent again by the toolkit (it waits for
        // the one it posted), so each is posted anew.
        // An exposure with no region tells that the window went out of
        // sight: it is handed on too, and the window reads its state anew.
        if (m_pHandle && m_bExposeHeld)
            QCoreApplication::postEvent(m_pHandle, new QExposeEvent(m_exposed));
        for (const QPointer<QObject> &receiver : qAsConst(m_requests)) {
            if (receiver)
                QCoreApplication::postEvent(receiver, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::UpdateRequest:
            for (const QPointer<QObject> &receiver : qAsConst(m_requests)) {
                if (receiver == watched)
                    return true;
            }
            m_requests.append(watched);
            return true;
        case QEvent::Expose:
            if (watched == m_pHandle) {
                m_bExposeHeld = true;
                m_exposed += static_cast<QExposeEvent *>(event)->region();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    QPointer<QWidget> m_pWindow;
    QPointer<QWindow> m_pHandle;
    QVector<QPointer<QObject>> m_requests;
    bool m_bExposeHeld = false;
    QRegion m_exposed;
};

} // namespace

ScriptRun::PaintHold::PaintHold(QPaintDevice *device)
{
    if (!device || device->devType() != QInternal::Widget)
        return;
    QWidget *window = static_cast<QWidget *>(device)->window();
    m_pFilter = new WindowPaintHold(window);
}

ScriptRun::PaintHold::~PaintHold()
{
    delete m_pFilter;
}

void ScriptRun::begin(QScriptEngine *engine, bool debug)
{
    Watchdog::instance().push(engine, debug);
}

ScriptRun::Outcome ScriptRun::end()
{
    const Watchdog::Entry entry = Watchdog::instance().pop();
    if (allAborted())
        Watchdog::instance().abortInnermost();
    return {entry.aborted, entry.nativeError};
}

int ScriptRun::depth()
{
    return Watchdog::instance().depth();
}

QScriptEngine *ScriptRun::innermostEngine()
{
    Watchdog::Entry *entry = Watchdog::instance().innermost();
    return entry ? entry->engine.data() : nullptr;
}

int ScriptRun::timeLimit()
{
    return s_nTimeLimit;
}

void ScriptRun::setTimeLimit(int milliseconds)
{
    s_nTimeLimit = qMax(milliseconds, 1);
}

ScriptRun::NativeCall::NativeCall() noexcept
    : m_pOuter(t_pInnermostCall)
    , m_nDepth(Watchdog::instance().depth())
{
    EventCount &events = EventCount::instance();
    events.watch();
    m_nEvents = events.count();
    t_pInnermostCall = this;
}

ScriptRun::NativeCall::~NativeCall()
{
    t_pInnermostCall = m_pOuter;
}

bool ScriptRun::deadlinePassed()
{
    const NativeCall *call = t_pInnermostCall;
    if (!call || call->m_nEvents != EventCount::instance().count())
        return false;
    return Watchdog::instance().outOfTime(call->m_nDepth);
}

void ScriptRun::currentExceptionToScript()
{
    try {
        throw;
    } catch (const Deadline::Passed &) {
        Watchdog::instance().abortInnermost();
    } catch (...) {
        nativeFailure(describeCurrentException());
    }
}

void ScriptRun::nativeFailure(const QString &what)
{
    const QString message = what.isEmpty() ? QStringLiteral("unknown exception") : what;
    Watchdog::Entry *entry = Watchdog::instance().innermost();
    if (!entry) {
        qWarning() << "Script call failed outside any script:" << message;
        return;
    }
    if (entry->nativeError.isEmpty())
        entry->nativeError = message;
    if (entry->engine && entry->engine->isEvaluating())
        entry->engine->currentContext()->throwError(message);
}

QString ScriptRun::describeCurrentException()
{
    try {
        throw;
    } catch (const ScriptRefusal &refusal) {
        return refusal.reason();
    } catch (const VTools::Error &error) {
        return QString::fromUtf8(error.message().c_str());
    } catch (const std::bad_alloc &) {
        return QStringLiteral("out of memory");
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

void ScriptRun::refuseSignal(const QMetaObject *meta, QMetaObject::Call call, int id)
{
    if (call != QMetaObject::InvokeMetaMethod || !meta || id < 0 || id >= meta->methodCount())
        return;
    const QMetaMethod method = meta->method(id);
    if (method.methodType() == QMetaMethod::Signal)
        throw ScriptRefusal(QCoreApplication::translate("QVBexorView::UserIndicator", "A script may not send the signal %1")
                                .arg(QString::fromLatin1(method.methodSignature())));
}

void ScriptRun::refuseLongTexts(const QMetaObject *meta, QMetaObject::Call call, int id, void **arguments)
{
    if (!meta || id < 0 || !arguments)
        return;
    if (call == QMetaObject::InvokeMetaMethod && id < meta->methodCount()) {
        const QMetaMethod method = meta->method(id);
        const QList<QByteArray> names = method.parameterNames();
        for (int i = 0; i < method.parameterCount(); ++i) {
            if (method.parameterType(i) == QMetaType::QString && arguments[i + 1])
                ScriptBounds::requireText(names.value(i, QByteArrayLiteral("text")).constData(),
                                          *static_cast<const QString *>(arguments[i + 1]));
        }
    } else if (call == QMetaObject::WriteProperty && id < meta->propertyCount()) {
        const QMetaProperty property = meta->property(id);
        if (property.userType() == QMetaType::QString && arguments[0])
            ScriptBounds::requireText(property.name(), *static_cast<const QString *>(arguments[0]));
    }
}

int ScriptRun::box(const QString &title, const QString &text)
{
    pause();
    int answer = 0;
    try {
        answer = QVWidgets::MessageBox::critical(nullptr, title, text, QVWidgets::MessageBox::Yes);
    } catch (...) {
        qWarning() << "A script's message box failed:" << describeCurrentException();
    }
    resume();
    return answer;
}

void ScriptRun::pause()
{
    Watchdog::instance().pause();
}

void ScriptRun::resume()
{
    Watchdog::instance().resume();
}

namespace {
bool s_bAllAborted = false;
} // namespace

void ScriptRun::abortAll()
{
    s_bAllAborted = true;
    Watchdog::instance().abortInnermost();
}

bool ScriptRun::allAborted()
{
    return s_bAllAborted;
}

} // namespace QVBexorView
