// QVBexorView::ScriptRun: the rules every evaluation of a user's script
// runs under, in one place.
//
// A script is outside input. Whatever it does, the program keeps running:
//
// - Time. Every evaluation outside debug mode is timed by its own running
//   and by that of the evaluations its script asked for by a call (another
//   script layer's start(), say): its clock runs while it or one of those
//   is the innermost evaluation, and stands while a box is up or another
//   layer's evaluation runs in an event it handled. One that has run
//   longer than the limit is aborted, with what it asked for, and learns so
//   from end(); the others under way go on.
//   The engine handles events while it runs, which is how the clock fires,
//   the window keeps painting and another layer's script may run inside
//   it; the user's input is held back meanwhile, since a click could close
//   the pane and so delete the very layer and engine that are running. It
//   is not lost: once no timed evaluation is under way, it reaches its
//   receivers in its order.
// - Native calls. Every call a script makes into the program passes
//   fenced(): an exception thrown there stops at that frame (the engine's
//   own frames carry no unwind tables) and becomes a script exception with
//   its message in the engine whose script made the call. A script may
//   catch it; end() tells whether one happened.
// - Long native calls. No event reaches the clock while the program
//   computes for a script, so the computations whose time grows with the
//   values times the period look at the Deadline (indicators/Deadline.h),
//   whose hook is deadlinePassed(). Once the evaluation has run longer than
//   the limit, the Deadline's exception stops the computation, and the
//   fence ends the evaluation as the clock would have: aborted, and told
//   so by end().
// - Signals. A script calls the slots of the objects it is given, never
//   their signals: sending one (destroyed() above all, which the engine's
//   own bookkeeping listens to) would run the program's and the engine's
//   handlers on a lie. The meta-call fences refuse such a call; the script
//   gets an exception that names the signal.
// - Texts. A text is drawn, measured and laid out in time that grows with
//   its length, and no clock stops that either: the fences refuse a text
//   longer than ScriptBounds::MaxTextLength, naming the argument.
// - Paints. A script's draw() runs inside a paint of its window and
//   handles events like any run; a paint of that window meanwhile would go
//   into the very picture the draw's painter still holds open. A PaintHold
//   keeps the window's paint requests back for the draw's time and hands
//   them on when it ends.
// - Boxes. A box shown while a script runs goes through box(), which stops
//   the clock and lets the user's input through until it is answered.
//
// GUI thread only; the engines run there.
#pragma once

#include <QByteArray>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <exception>

class QPaintDevice;
class QScriptEngine;

namespace QVBexorView {

// Thrown by a native call that refuses what the script asked for; the
// script sees an exception with this reason.
class ScriptRefusal : public std::exception
{
public:
    explicit ScriptRefusal(const QString &reason) : m_reason(reason), m_bytes(reason.toUtf8()) {}
    const char *what() const noexcept override { return m_bytes.constData(); }
    QString reason() const { return m_reason; }

private:
    QString m_reason;
    QByteArray m_bytes;
};

class ScriptRun
{
public:
    ScriptRun() = delete;

    struct Outcome
    {
        bool timedOut = false;
        // The first native failure of the evaluation; empty when none.
        QString nativeError;
    };

    // An evaluation of `engine` starts; every begin() has its end().
    static void begin(QScriptEngine *engine, bool debug);
    static Outcome end();
    // How many evaluations are under way, nested.
    static int depth();
    // Whether an evaluation is under way, or input one held back still
    // waits to be handed on. A window the program opens of its own accord
    // waits for both: inside a run the user's input would never reach it,
    // and input held back belongs to what the user saw before it opened.
    static bool underWay();
    // The engine whose script runs now, the innermost; null when none does.
    static QScriptEngine *innermostEngine();

    // How long a script call may run outside debug mode, in milliseconds.
    static int timeLimit();
    static void setTimeLimit(int milliseconds);

    // Runs `call`, a call a script made into the program, and returns its
    // result; a native exception gives `failed` and a script exception.
    template <typename Call>
    static auto fenced(Call &&call, decltype(call()) failed) noexcept -> decltype(call())
    {
        const NativeCall span;
        try {
            return call();
        } catch (...) {
            currentExceptionToScript();
        }
        return failed;
    }
    // Hands a native failure to the script that made the call under way.
    static void nativeFailure(const QString &what);
    // Hands the exception being handled to the script that made the call
    // under way: a passed Deadline as its time running out, any other as a
    // native failure. Inside a catch block only.
    static void currentExceptionToScript();

    // The span of a fenced call, for the Deadline. Between the fence and the
    // computation that throws there must be nothing the exception may not
    // cross: no frame of the engine and no event handler. So a span counts
    // only while it is the innermost, the evaluation it began in is the
    // innermost, and no event has been handled since it began (an event,
    // or script code that the call ran and that handled one, may have run
    // the computation for someone else).
    class NativeCall
    {
    public:
        NativeCall() noexcept;
        ~NativeCall();
        NativeCall(const NativeCall &) = delete;
        NativeCall &operator=(const NativeCall &) = delete;

    private:
        friend class ScriptRun;
        const NativeCall *m_pOuter;
        int m_nDepth;
        quint64 m_nEvents;
    };
    // Whether the innermost span counts and its evaluation has run longer
    // than the limit: the Deadline's hook. False on any other thread.
    static bool deadlinePassed();
    // The text of the exception being handled; inside a catch block only.
    static QString describeCurrentException();

    // Throws ScriptRefusal when `call` invokes a signal of `meta`; `id` is
    // the method's absolute index. Signals that C++ code connects to go
    // through the classes' static meta-calls and never pass here.
    static void refuseSignal(const QMetaObject *meta, QMetaObject::Call call, int id);
    // Throws ScriptRefusal naming the argument when `call` hands a method
    // or a property of `meta` a text longer than a script may give
    // (ScriptBounds::MaxTextLength); `arguments` are the meta-call's.
    static void refuseLongTexts(const QMetaObject *meta, QMetaObject::Call call, int id, void **arguments);

    // Holds back the paint requests of the window that `device` belongs to
    // for its life, when `device` is a widget (a picture or an image has no
    // window), and posts them again when it goes. Other windows, a box's
    // among them, paint as usual.
    class PaintHold
    {
    public:
        explicit PaintHold(QPaintDevice *device);
        ~PaintHold();
        PaintHold(const PaintHold &) = delete;
        PaintHold &operator=(const PaintHold &) = delete;

    private:
        QObject *m_pFilter = nullptr;
    };

    // Shows a critical box with only a Yes button; the pressed button.
    static int box(const QString &title, const QString &text);

    // Stop the clock and let input through, for as long as a box is up.
    // Nested pairs count.
    static void pause();
    static void resume();

    // A meta-call of an object that scripts call, fenced whole: `meta` and
    // `id` are the object's meta-object and the call's absolute index, so
    // that a signal, and an overlong text in `arguments`, are refused;
    // `base` is the base class's meta-call, which returns the id counted
    // from the class's own methods (or below 0 when it handled the call);
    // `own` runs such an own method and returns -1, or gives the id back
    // when the method is a subclass's. moc runs a class's
    // own methods only after its base's meta-call has returned, outside any
    // fence the base could put up; the fence therefore runs them itself.
    template <typename Base, typename Own>
    static int metacall(const QMetaObject *meta, QMetaObject::Call call, int id, void **arguments, Base &&base,
                        Own &&own) noexcept
    {
        return fenced(
            [&]() -> int {
                refuseSignal(meta, call, id);
                refuseLongTexts(meta, call, id, arguments);
                const int rest = base();
                if (rest < 0 || call != QMetaObject::InvokeMetaMethod)
                    return rest;
                return own(rest);
            },
            -1);
    }

    // Ends every evaluation of `engine` under way, debug-mode ones and one
    // its debugger holds at a statement included: the innermost at once,
    // one further out as soon as it is the innermost again. Each learns so
    // from end() (as an evaluation stopped for its time does). For a layer
    // taken off while its script runs.
    static void abort(QScriptEngine *engine);

    // The program quits: every evaluation under way ends, debug-mode ones
    // and one the debugger holds at a statement included (the innermost at
    // once, each further out as soon as it is the innermost again), and from
    // now on allAborted() is true, so that no script starts any more.
    // Control then returns to the program's main loop, however long the
    // scripts would have run. There is no way back.
    static void abortAll();
    static bool allAborted();
};

// The base of the program's plain objects that scripts reach (the Painter
// and the constant objects): every meta-call passes the fence. A subclass
// with slots of its own writes ORVANTA_SCRIPT_OWN_DISPATCH(Class).
class ScriptObject : public QObject
{
public:
    using QObject::QObject;

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override
    {
        return ScriptRun::metacall(
            metaObject(), call, id, arguments, [&] { return QObject::qt_metacall(call, id, arguments); },
            [&](int own) { return dispatchOwn(own, arguments); });
    }

protected:
    // Runs the own method `id` (counted from the class's first own method)
    // and returns -1, or returns `id` when it is not the class's own.
    virtual int dispatchOwn(int id, void ** /*arguments*/) { return id; }
};

} // namespace QVBexorView

// The dispatch of a scripted class's own methods inside the fence.
#define ORVANTA_SCRIPT_OWN_DISPATCH(Class)                                                                       \
protected:                                                                                                       \
    int dispatchOwn(int id, void **arguments) override                                                           \
    {                                                                                                            \
        if (id >= Class::staticMetaObject.methodCount() - Class::staticMetaObject.methodOffset())                \
            return id;                                                                                           \
        qt_static_metacall(this, QMetaObject::InvokeMetaMethod, id, arguments);                                  \
        return -1;                                                                                               \
    }                                                                                                            \
                                                                                                                 \
private:
