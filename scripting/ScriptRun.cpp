// The rules of a script's run; see ScriptRun.h.

#include "scripting/ScriptRun.h"

#include "scripting/ScriptBounds.h"

#include "indicators/Deadline.h"

#include "widgets/MessageBox.h"

#include "VTools/Error.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QScriptContext>
#include <QScriptEngine>
#include <QShortcut>
#include <QShortcutEvent>
#include <QThread>
#include <QTimer>
#include <QVector>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <new>
#include <vector>

namespace QVBexorView {

namespace {

int s_nTimeLimit = 10000;

// The clock and the input hold. Each evaluation is timed by its own
// running and by that of the evaluations it asked for: its clock runs while
// it is the innermost evaluation under way, and while one runs that it
// started by a call its script made (Shared.getIndicator(...).start(), or
// a nested evaluation of its own script), so that a loop of such calls is
// stopped at the limit like any loop. Its clock stands while another
// layer's evaluation runs in an event the engine handled (that one is
// timed alone), and while a box is up. So the limit stops only an
// evaluation that has itself, with what it asked for, run too long, never a
// sound one beside it. The engine aborted is always the one that runs now;
// one further out whose time ran out too stops as soon as it runs again
// (pop()). An evaluation that starts while a box is up (a paint of another
// layer, in the box's own event loop) is timed the same way. Debug-mode
// evaluations are never timed, and the time of one does not count for the
// evaluation that asked for it (the user steps through it).
//
// The user's input is held back while a timed evaluation is under way and
// no box is up: a click could close the pane and so delete the very layer
// and engine that are running. Nothing is lost: each event is copied (with
// what it carries, a drop's data too) and handed to its receiver, in order,
// once no evaluation is timed any more, from the event loop rather than
// from inside end(). Input that comes meanwhile waits behind it, also when
// it comes in an event loop that held input started (a dialog's).
//
// Held input goes where it would have gone had it come once the input
// before it was handled, since that may have changed where it goes: a
// shortcut or a click may have opened a modal dialog. A key goes, as a
// typed one does, to the focus widget of its window at the time it is
// handed on; when a modal window shown since blocks that window, to the
// modal window's, and only once the window system has given that window
// the keyboard (on activation a dialog gives its focus to its first
// field), as a key typed then would. A shortcut whose window is blocked so
// would never have matched: its keys go there as typed. A press, release
// or move over a modal window shown since goes to that window, at that
// place on the screen. Input the program posted to a widget keeps its
// receiver.
class Watchdog : public QObject
{
public:
    struct Entry
    {
        QPointer<QScriptEngine> engine;
        bool debug;
        bool asked;   // started by a call that the evaluation directly outside made
        bool aborted;
        QString nativeError;
        int level;    // how many boxes were up when it started
        qint64 ran;   // milliseconds it (and what it asked for) ran before its current stretch
        qint64 since; // the clock when its current stretch began; -1 while it stands
    };

    static Watchdog &instance()
    {
        static Watchdog watchdog;
        return watchdog;
    }

    void push(QScriptEngine *engine, bool debug, bool asked)
    {
        stopClocks();
        m_entries.append({engine, debug, asked && !m_entries.isEmpty(), false, QString(), m_nPaused, 0, -1});
        startClocks();
        updateHold();
    }

    Entry pop()
    {
        stopClocks();
        const Entry entry = m_entries.takeLast();
        // An evaluation further out that was aborted (of the engine just
        // stopped, or one whose time ran out with this one's): its engine
        // runs now, and its script stops too.
        Entry *outer = innermost();
        if (outer && outer->aborted && outer->engine && outer->engine->isEvaluating())
            outer->engine->abortEvaluation();
        startClocks();
        updateHold();
        return entry;
    }

    Entry *innermost() { return m_entries.isEmpty() ? nullptr : &m_entries.last(); }
    int depth() const { return m_entries.size(); }
    bool underWay() const { return !m_entries.isEmpty() || !m_held.empty(); }

    void pause()
    {
        stopClocks();
        ++m_nPaused;
        updateHold();
    }

    void resume()
    {
        if (m_nPaused == 0)
            return;
        --m_nPaused;
        startClocks();
        updateHold();
    }

    // Ends the innermost evaluation, whatever it is; one whose time, or
    // that of an evaluation that asked for it, ran out inside a native call
    // (the Deadline) ends with what asked for it.
    void abortInnermost()
    {
        if (m_entries.isEmpty())
            return;
        stopClocks();
        const int from = firstExpired();
        if (from >= 0)
            abortFrom(from);
        else
            abort(m_entries.last());
        startClocks();
    }

    // Marks every evaluation of `engine` aborted, debug-mode ones too, and
    // stops it when it is the one that runs now; pop() stops the others.
    void abortEngine(QScriptEngine *engine)
    {
        stopClocks();
        for (Entry &entry : m_entries) {
            if (entry.engine == engine)
                entry.aborted = true;
        }
        const Entry *running = innermost();
        if (engine && running && running->engine == engine && engine->isEvaluating())
            engine->abortEvaluation();
        startClocks();
    }

    // Whether the evaluation that is the innermost at `depth`, or one that
    // asked for it, has run longer than the limit, or was aborted already;
    // and it still is the innermost, on the clock.
    bool outOfTime(int depth) const
    {
        if (depth != m_entries.size() || depth == 0)
            return false;
        const qint64 now = m_clock.elapsed();
        for (int i = chainStart(); i < m_entries.size(); ++i) {
            const Entry &entry = m_entries.at(i);
            if (entry.debug)
                continue;
            if (entry.aborted)
                return true;
            if (entry.since >= 0 && entry.ran + (now - entry.since) >= s_nTimeLimit)
                return true;
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!holdsInput())
            return QObject::eventFilter(watched, event);
        switch (event->type()) {
        case QEvent::MouseMove:
            // Moves go through, unless a press or a key is waiting: then
            // they keep their place behind it.
            if (m_held.empty())
                return false;
            break;
        case QEvent::Drop:
            // A window hands its drop to the widget under it, where it is
            // held; held at the window it would find no drag target later.
            if (watched->isWindowType())
                return false;
            break;
        case QEvent::Close:
            // A close the program asks for itself goes through; the user's
            // (the window system's) waits.
            if (!event->spontaneous())
                return false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Shortcut:
            break;
        default:
            // ShortcutOverride among them: it only asks whether the focus
            // widget takes the key itself, and the key is held afterwards.
            return QObject::eventFilter(watched, event);
        }
        m_held.push_back({watched, copyOfInput(event)});
        if (event->type() == QEvent::Close)
            event->ignore();
        return true;
    }

    bool event(QEvent *event) override
    {
        if (event->type() != deliveryType())
            return QObject::event(event);
        m_bDeliveryPosted = false;
        deliverHeld();
        return true;
    }

private:
    // An input event held back, for its receiver.
    struct Held
    {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };

    // A drop whose data is its own: the drag's goes with the drag.
    class HeldDrop : public QDropEvent
    {
    public:
        explicit HeldDrop(const QDropEvent &drop)
            : QDropEvent(drop)
            , m_data(new QMimeData)
        {
            if (const QMimeData *source = drop.mimeData()) {
                const QStringList formats = source->formats();
                for (const QString &format : formats)
                    m_data->setData(format, source->data(format));
                // These two live as values, not as bytes.
                if (source->hasImage())
                    m_data->setImageData(source->imageData());
                if (source->hasColor())
                    m_data->setColorData(source->colorData());
            }
            mdata = m_data.get();
        }

    private:
        std::unique_ptr<QMimeData> m_data;
    };

    // A mouse event at the same place on the screen, for another window; it
    // keeps whether it came from the window system.
    class MovedMouse : public QMouseEvent
    {
    public:
        MovedMouse(const QMouseEvent &mouse, const QWindow *window)
            : QMouseEvent(mouse)
        {
            const QPointF at = screenPos() - QPointF(window->mapToGlobal(QPoint(0, 0)));
            l = at;
            w = at;
        }
    };

    // A copy of `event`, one of the held kinds. A copy keeps whether the
    // event came from the window system, which decides how the toolkit
    // hands it on (a wheel turn goes to the parents of a widget that does
    // not take it only then).
    static std::unique_ptr<QEvent> copyOfInput(const QEvent *event)
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return std::make_unique<QKeyEvent>(*static_cast<const QKeyEvent *>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return std::make_unique<QMouseEvent>(*static_cast<const QMouseEvent *>(event));
        case QEvent::Wheel:
            return std::make_unique<QWheelEvent>(*static_cast<const QWheelEvent *>(event));
        case QEvent::ContextMenu:
            return std::make_unique<QContextMenuEvent>(*static_cast<const QContextMenuEvent *>(event));
        case QEvent::Drop:
            return std::make_unique<HeldDrop>(*static_cast<const QDropEvent *>(event));
        case QEvent::Shortcut:
            return std::make_unique<QShortcutEvent>(*static_cast<const QShortcutEvent *>(event));
        case QEvent::Close:
            return std::make_unique<QCloseEvent>(*static_cast<const QCloseEvent *>(event));
        default:
            return std::make_unique<QEvent>(*event);
        }
    }

    static QEvent::Type deliveryType()
    {
        static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
        return type;
    }

    Watchdog()
    {
        m_clock.start();
        m_timer.setSingleShot(true);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            stopClocks();
            const int from = firstExpired();
            if (from >= 0)
                abortFrom(from);
            // A timer may fire a little early: the rest is waited for.
            startClocks();
        });
        Deadline::install(&ScriptRun::deadlinePassed);
        m_keyboardRetry.setSingleShot(true);
        m_keyboardRetry.setInterval(10);
        connect(&m_keyboardRetry, &QTimer::timeout, this, [this] {
            if (!m_held.empty() && mayDeliver())
                postDelivery();
        });
    }

    // The first of the evaluations whose clocks run together: the innermost
    // and, outwards, each that asked for the one inside it. A debug-mode
    // evaluation ends the chain.
    int chainStart() const
    {
        int i = m_entries.size() - 1;
        while (i > 0 && m_entries.at(i).asked && !m_entries.at(i).debug)
            --i;
        return i;
    }

    // The outermost evaluation of the chain that ran out of time or was
    // aborted; -1 when none. The clocks stand.
    int firstExpired() const
    {
        if (m_entries.isEmpty())
            return -1;
        for (int i = chainStart(); i < m_entries.size(); ++i) {
            const Entry &entry = m_entries.at(i);
            if (!entry.debug && (entry.aborted || entry.ran >= s_nTimeLimit))
                return i;
        }
        return -1;
    }

    // Aborts the evaluation `from` and everything it asked for, inwards.
    // Only the innermost engine runs now and stops at once; the others
    // stop when they run again (pop()).
    void abortFrom(int from)
    {
        for (int i = from; i < m_entries.size(); ++i) {
            if (!m_entries.at(i).debug)
                markAborted(m_entries[i]);
        }
        const Entry &running = m_entries.last();
        if (running.aborted && running.engine && running.engine->isEvaluating())
            running.engine->abortEvaluation();
    }

    // Aborts `entry`, the innermost evaluation.
    void abort(Entry &entry)
    {
        markAborted(entry);
        if (entry.engine && entry.engine->isEvaluating())
            entry.engine->abortEvaluation();
    }

    // The whole of the entry's script stops: an evaluation of the same
    // engine further out (the script called one of its own life-cycle
    // functions) is aborted once it is the innermost again (pop()).
    void markAborted(Entry &entry)
    {
        entry.aborted = true;
        if (!entry.engine)
            return;
        for (Entry &other : m_entries) {
            if (other.engine == entry.engine && !other.debug)
                other.aborted = true;
        }
    }

    // Stops every clock that runs and adds up what each ran.
    void stopClocks()
    {
        m_timer.stop();
        const qint64 now = m_clock.elapsed();
        for (Entry &entry : m_entries) {
            if (entry.since >= 0) {
                entry.ran += now - entry.since;
                entry.since = -1;
            }
        }
    }

    // Starts the clocks of the chain's evaluations that are timed, have not
    // been aborted and saw no box come up that is still up, and sets the
    // timer for the first of them to run out.
    void startClocks()
    {
        if (m_entries.isEmpty())
            return;
        const qint64 now = m_clock.elapsed();
        qint64 next = -1;
        for (int i = chainStart(); i < m_entries.size(); ++i) {
            Entry &entry = m_entries[i];
            if (entry.debug || entry.aborted || entry.level != m_nPaused)
                continue;
            entry.since = now;
            const qint64 rest = qMax<qint64>(0, s_nTimeLimit - entry.ran);
            next = next < 0 ? rest : qMin(next, rest);
        }
        if (next >= 0)
            m_timer.start(int(next));
    }

    // Whether an evaluation of the current pause level is on the clock
    // above every debug-mode one. Beneath an evaluation that the user steps
    // through, or that the debugger holds at a statement, the timed ones
    // wait for it as for a box: the debugger must take the user's input, or
    // nothing could ever let the runs go on.
    bool anyTimed() const
    {
        for (int i = m_entries.size() - 1; i >= 0; --i) {
            const Entry &entry = m_entries.at(i);
            if (entry.debug)
                return false;
            if (entry.level == m_nPaused)
                return true;
        }
        return false;
    }

    // Whether held input may reach its receivers: no timed evaluation is
    // under way above every debug-mode one, nor a box up (the box's window
    // would refuse input meant for the windows under it).
    bool mayDeliver() const
    {
        return m_nPaused == 0 && (m_entries.isEmpty() || m_entries.last().debug);
    }

    // Whether the user's input is held now: a timed evaluation runs and no
    // box is up, or held input waits to be handed on and fresh input must
    // not pass it. What a handed-on event sends on as it goes (a window
    // hands a key to its focus widget) passes; what comes in an event loop
    // that the handed-on event started is fresh input.
    bool holdsInput() const
    {
        if (m_nPaused == 0 && anyTimed())
            return true;
        if (m_held.empty() || !mayDeliver())
            return false;
        return m_deliveryLevels.isEmpty() || loopLevel() > m_deliveryLevels.last();
    }

    static int loopLevel() { return QThread::currentThread()->loopLevel(); }

    void updateHold()
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (!application)
            return;
        const bool filter = (m_nPaused == 0 && anyTimed()) || !m_held.empty();
        if (filter != m_bFiltering) {
            m_bFiltering = filter;
            if (filter)
                application->installEventFilter(this);
            else
                application->removeEventFilter(this);
        }
        // While a key waits for its window to get the keyboard, the retry
        // hands it on.
        if (!m_held.empty() && mayDeliver() && !m_keyboardRetry.isActive())
            postDelivery();
    }

    void postDelivery()
    {
        if (m_bDeliveryPosted)
            return;
        m_bDeliveryPosted = true;
        QCoreApplication::postEvent(this, new QEvent(deliveryType()));
    }

    // Hands the held input to its receivers, in order; a receiver deleted
    // meanwhile gets nothing. The event goes through the application as
    // the window system's own would, not as a posted one.
    void deliverHeld()
    {
        while (!m_held.empty() && mayDeliver()) {
            Route route = routeOf(m_held.front().receiver, m_held.front().event.get());
            if (route.keyboard && route.keyboard != QGuiApplication::focusWindow()) {
                // Not for ever: a window the window system does not
                // activate gets the key as it is.
                if (!m_keyboardWait.isValid())
                    m_keyboardWait.start();
                if (m_keyboardWait.elapsed() < KeyboardWait) {
                    m_keyboardRetry.start();
                    break;
                }
            }
            m_keyboardWait.invalidate();
            Held next = std::move(m_held.front());
            m_held.pop_front();
            // What this event starts may run an event loop of its own (a
            // dialog): the rest is handed on from there.
            if (!m_held.empty())
                postDelivery();
            if (route.receiver) {
                m_deliveryLevels.append(loopLevel());
                if (route.instead.empty()) {
                    deliver(route.receiver, next.event.get());
                } else {
                    for (const std::unique_ptr<QEvent> &event : route.instead) {
                        if (route.receiver)
                            QCoreApplication::instance()->notify(route.receiver, event.get());
                    }
                }
                m_deliveryLevels.removeLast();
            }
        }
        updateHold();
    }

    // How long a key waits for the modal window it goes to to get the
    // keyboard, in milliseconds.
    static constexpr int KeyboardWait = 1000;

    // Where a held event goes now, and what goes there.
    struct Route
    {
        QPointer<QObject> receiver;
        // Sent in place of the held event, when not empty.
        std::vector<std::unique_ptr<QEvent>> instead;
        // The window that must have the keyboard before.
        QPointer<QWindow> keyboard;
    };

    static Route routeOf(QObject *receiver, const QEvent *event)
    {
        Route route;
        route.receiver = receiver;
        // A shortcut comes from the keyboard, though the toolkit sends it
        // as its own event.
        if (!receiver || (!event->spontaneous() && event->type() != QEvent::Shortcut))
            return route;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (QWindow *blocker = blockerOf(windowOf(receiver))) {
                route.receiver = blocker;
                route.keyboard = blocker;
            }
            break;
        case QEvent::Shortcut:
            if (QWindow *blocker = blockerOfShortcut(receiver)) {
                route.receiver = blocker;
                route.keyboard = blocker;
                route.instead = keysOf(static_cast<const QShortcutEvent *>(event)->key());
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (receiver->isWindowType()) {
                const auto *mouse = static_cast<const QMouseEvent *>(event);
                QWindow *blocker = blockerOf(windowOf(receiver));
                if (blocker && blocker->geometry().contains(mouse->screenPos().toPoint())) {
                    route.receiver = blocker;
                    route.instead.push_back(std::make_unique<MovedMouse>(*mouse, blocker));
                }
            }
            break;
        default:
            break;
        }
        return route;
    }

    // The top-level window of a window or a widget; that of the window a
    // menu opens from for a menu, which has its own.
    static QWindow *windowOf(QObject *object)
    {
        if (!object)
            return nullptr;
        if (object->isWindowType()) {
            auto *window = static_cast<QWindow *>(object);
            while (window->parent())
                window = window->parent();
            return window;
        }
        if (!object->isWidgetType())
            return nullptr;
        QWidget *widget = static_cast<QWidget *>(object)->window();
        while (widget->windowType() == Qt::Popup && widget->parentWidget())
            widget = widget->parentWidget()->window();
        return widget->windowHandle();
    }

    // The modal window that keeps input from `window` now, as the toolkit
    // decides it: an application-modal one blocks every window but its
    // own, a window-modal one the windows it belongs to. Null when none.
    static QWindow *blockerOf(QWindow *window)
    {
        QWindow *modal = QGuiApplication::modalWindow();
        if (!window || !modal || modal == window || !modal->isVisible())
            return nullptr;
        if (modal->isAncestorOf(window, QWindow::IncludeTransients))
            return nullptr;
        switch (modal->modality()) {
        case Qt::ApplicationModal:
            return modal;
        case Qt::WindowModal:
            return window->isAncestorOf(modal, QWindow::IncludeTransients) ? modal : nullptr;
        default:
            return nullptr;
        }
    }

    // The modal window that keeps a shortcut of `receiver`, an action or a
    // shortcut, from matching now: every window it is a shortcut of is
    // blocked by it. Null when none.
    static QWindow *blockerOfShortcut(QObject *receiver)
    {
        QList<QWidget *> widgets;
        if (const auto *action = qobject_cast<const QAction *>(receiver))
            widgets = action->associatedWidgets();
        else if (const auto *shortcut = qobject_cast<const QShortcut *>(receiver))
            widgets << shortcut->parentWidget();
        QWindow *found = nullptr;
        for (QWidget *widget : qAsConst(widgets)) {
            QWindow *blocker = blockerOf(windowOf(widget));
            if (!blocker)
                return nullptr;
            found = blocker;
        }
        return found;
    }

    // The key presses of `sequence`, as typed; their releases were held as
    // they came.
    static std::vector<std::unique_ptr<QEvent>> keysOf(const QKeySequence &sequence)
    {
        std::vector<std::unique_ptr<QEvent>> keys;
        for (int i = 0; i < sequence.count(); ++i) {
            const int combined = sequence[uint(i)];
            const int key = combined & ~int(Qt::KeyboardModifierMask);
            const auto modifiers = Qt::KeyboardModifiers(combined & int(Qt::KeyboardModifierMask));
            QString text;
            if (!(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && key < Qt::Key_Escape) {
                const uint character = uint(key);
                text = QString::fromUcs4(&character, 1);
                if (!(modifiers & Qt::ShiftModifier))
                    text = text.toLower();
            }
            keys.push_back(std::make_unique<QKeyEvent>(QEvent::KeyPress, key, modifiers, text));
        }
        return keys;
    }

    static void deliver(QObject *receiver, QEvent *event)
    {
        QCoreApplication *application = QCoreApplication::instance();
        if (event->type() == QEvent::Drop) {
            // The toolkit hands a drop to the widget that took the drag's
            // entry, and forgot it when the drop was held: the entry comes
            // again first, and a receiver that no longer takes it gets no
            // drop.
            const auto *drop = static_cast<const QDropEvent *>(event);
            QDragEnterEvent enter(drop->pos(), drop->possibleActions(), drop->mimeData(), drop->mouseButtons(),
                                  drop->keyboardModifiers());
            application->notify(receiver, &enter);
            if (!enter.isAccepted())
                return;
        } else if (event->type() == QEvent::Shortcut) {
            // The toolkit hands a shortcut only to an action that is
            // enabled and has it; one that changed meanwhile gets nothing.
            const QKeySequence key = static_cast<const QShortcutEvent *>(event)->key();
            if (const auto *action = qobject_cast<const QAction *>(receiver)) {
                if (!action->isEnabled() || !action->shortcuts().contains(key))
                    return;
            } else if (const auto *shortcut = qobject_cast<const QShortcut *>(receiver)) {
                if (!shortcut->isEnabled() || shortcut->key() != key)
                    return;
            }
        }
        application->notify(receiver, event);
    }

    QVector<Entry> m_entries;
    QElapsedTimer m_clock;
    QTimer m_timer;
    int m_nPaused = 0;
    std::deque<Held> m_held;
    bool m_bFiltering = false;
    bool m_bDeliveryPosted = false;
    // The event loop levels that held events are being handed on in.
    QVector<int> m_deliveryLevels;
    QElapsedTimer m_keyboardWait;
    QTimer m_keyboardRetry;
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
    // Asked for by the evaluation under way when a call its script made is
    // the innermost native call and no event has been handled since it
    // began: another layer's run in an event the engine handled is not.
    const NativeCall *call = t_pInnermostCall;
    const bool asked = call && call->m_nDepth == Watchdog::instance().depth()
                       && call->m_nEvents == EventCount::instance().count();
    Watchdog::instance().push(engine, debug, asked);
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

bool ScriptRun::underWay()
{
    return Watchdog::instance().underWay();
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

void ScriptRun::abort(QScriptEngine *engine)
{
    Watchdog::instance().abortEngine(engine);
}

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
