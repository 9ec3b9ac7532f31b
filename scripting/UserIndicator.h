// QVBexorView::UserIndicator: an indicator layer computed and drawn by a
// script the user wrote.
//
// The layer runs its script in a QScriptEngine of its own. setScriptCode()
// places the globals the script works with ("Shared" and the script's own
// name for this layer, the constant objects, "Painter", "messageBox" and
// "output"), checks the text and runs it once; init() then runs the
// script's init() once, start() its start() on every call, and every paint
// draws the buffers, runs the script's draw() with the Painter and draws
// the levels. Made by the indicator factory for a script file
// (setScriptFile) or by the work area for the editor's text in debug mode,
// where the script debugger stops at the first statement.
//
// A script is outside input; every evaluation runs under ScriptRun's rules
// (time limit, native-call fence, boxes that can be answered). Syntax and
// evaluation errors, uncaught script exceptions and scripts stopped for
// their time go to every script editor's output pane and leave the layer
// failed for the rest of its life (it then draws nothing and runs nothing).
// A native exception from a call the script made reaches the script as an
// exception; left uncaught in init() or start() it also shows a box.
//
// What a script reaches is this layer, its Painter and constant objects,
// the indicators getIndicator() made for it, and the two functions; all
// wrapped so that it can neither delete nor reach their children, nor
// connect their signals to its code, nor send their signals. None of them can be freed while the
// engine holds them: they are the layer's children, the engine goes first
// when the layer is destroyed, and a made indicator is reached through a
// guard that refuses calls once the indicator is gone.
//
// While the script's init() or start() runs, the work area's live price
// updates are held off, and afterwards they are as they were before.
#pragma once

#include "chart/IndicatorLayer.h"
#include "scripting/Painter.h"
#include "scripting/ScriptRun.h"

#include <QMap>
#include <QPointer>
#include <QScriptValue>
#include <QScriptable>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QScriptEngine;
class QScriptEngineDebugger;

namespace QVBexorView {

// A horizontal level of a script indicator: a value and a colour name.
class Level
{
public:
    Level() = default;
    Level(float value, const QString &color) : m_fValue(value), m_strColor(color) {}

    float value() const { return m_fValue; }
    QString color() const { return m_strColor; }

private:
    float m_fValue = 0.0f;
    QString m_strColor = QStringLiteral("#FF0000");
};

// The fence between the script engine and the layer: every meta-call the
// engine makes into the layer, its own slots included, passes here, so
// that a native exception stops at this frame (ScriptRun::metacall).
class ScriptCallFence : public IndicatorLayer
{
public:
    using IndicatorLayer::IndicatorLayer;

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

protected:
    // Runs the subclass's own method `id`; see ORVANTA_SCRIPT_OWN_DISPATCH.
    virtual int dispatchOwn(int id, void **arguments) { Q_UNUSED(arguments) return id; }
    // How many calls from the script are under way.
    int m_nScriptCalls = 0;
};

// QScriptable gives a slot the script's call under way, whose arguments
// are the numbers the script gave (count()); the engine finds it only as a
// public base.
class UserIndicator : public ScriptCallFence, public QScriptable
{
    Q_OBJECT
    ORVANTA_SCRIPT_OWN_DISPATCH(UserIndicator)
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName)
    Q_PROPERTY(float max READ max WRITE setMax)
    Q_PROPERTY(float min READ min WRITE setMin)
    // Read by the work area (IndicatorRegistry::isFailed); scripts may read it too.
    Q_PROPERTY(bool failed READ isFailed)

public:
    explicit UserIndicator(QObject *parent = nullptr);
    ~UserIndicator() override;

    using IndicatorLayer::draw;
    using Layer::drawBox;
    using Layer::drawLevel;

    void setDebugMode(bool on) { m_bDebugMode = on; }
    bool debugMode() const { return m_bDebugMode; }
    void setScriptName(const QString &name) { m_strScriptName = name; }
    QString scriptName() const { return m_strScriptName; }
    // Sets up the engine and runs the whole text once; meant once per layer.
    void setScriptCode(const QString &code);
    // The globals a script meets in its engine before it runs: the engine's
    // own and those the layer places, less the script's own name.
    static QStringList environmentNames();

    bool checkSyntax(const QString &code);
    bool checkEvaluation(const QScriptValue &result);

    // The life cycle; the scripts reach them as the base's slots, so that
    // their calls pass the fence.
    void init() override;
    void start() override;
    void deinit() override;
    void draw(QPainter *painter) override;
    // The script name with ".bin" for a compressed script, else ".js".
    QString name() const override;
    // Taken off while its script runs or its debugger holds it: the run
    // ends, the debugger's window goes, and the layer is deleted once the
    // run has returned; it runs nothing more meanwhile.
    void discard() override;

    // Reads the file `fileName` of location() and runs it.
    virtual void setScriptFile(const QString &fileName);
    virtual QString location() const;

    bool isFailed() const { return m_bFailed; }
    bool isCompressed() const { return m_bCompressed; }
    QScriptEngine *engine() const { return m_pEngine; }
    QScriptEngineDebugger *debugger() const { return m_pDebugger; }
    Painter *painterObject() const { return m_pPainter; }
    const QVector<Level> &levels() const { return m_vecLevels; }
    const QVector<QString> &autoRangeBuffers() const { return m_vecAutoChangeMaxMin; }

    // The folder of the user's indicator scripts (no trailing slash).
    static QString indicatorsLocation();
    // The text of `folder`/`fileName`; `compressed` tells whether it came from a
    // compressed file. A compressed file that gives no text (no magic, a
    // damaged stream, a length past the cap) shows an error box that names
    // it, once per file while the program runs.
    static QString getSourceCode(const QString &folder, const QString &fileName, bool *compressed);

    // How long a script call may run outside debug mode, in milliseconds.
    static int timeLimit();
    static void setTimeLimit(int milliseconds);

public slots:
    void setFullName(QString name) { m_strFullName = name; }
    QString fullName() const { return m_strFullName; }
    void createParameter(QString name, float value);
    float parameter(QString name);
    void createBuffer(QString name);
    void setBufferColor(QString name, QString colour);
    void setBufferData(QString name, QVector<float> values);
    void setBufferDrawStyle(QString name, int style);
    void drawLevel(float value, QString colour);
    void setAutoChangeMaxMin(QString name);
    void setAutoChangeMaxMin(QString first, QString second);
    void addLevel(float value, QString colour);
    void removeAllLevels();
    // The series operations of Intrinsic. Called by a script, they check the
    // period (the places) as the number the script gave, not as the int the
    // engine made of it, so that NaN, the infinities, 1e300 and counts
    // below 0 are the script's error, naming the argument (ScriptBounds).
    // Each gives one value per value of the series, shift() the places more.
    QVector<float> ema(int period, QVector<float> series);
    QVector<float> sma(int period, QVector<float> series);
    QVector<float> smma(int period, QVector<float> series);
    QVector<float> wma(int period, QVector<float> series);
    QVector<float> shift(int places, QVector<float> series);
    QVector<float> median(int period, QVector<float> series);
    QVector<float> stdDev(int period, QVector<float> series);
    QVector<float> stdDevNMinus1(int period, QVector<float> series);
    void drawBox(int i, int num, QString colour, QString label = QString());
    // The script's handle of the indicator `name`, made once; null for a
    // name the factory does not know.
    QScriptValue getIndicator(QString name);

public:
    // The indicator getIndicator() made for `name`; null when none is.
    IndicatorLayer *subIndicator(const QString &name) const { return m_mapIndicators.value(name); }

private:
    // Stopped: the program quits (ScriptRun::abortAll()).
    enum class Outcome { Done, ScriptError, NativeError, TimedOut, TooDeep, Stopped };

    // Evaluates `code` in the engine, fenced: time limit, nesting limit,
    // native exceptions. Reports script errors through checkEvaluation().
    Outcome run(const QString &code);
    // Places the globals a script works with (and the debugger in debug
    // mode); the first step of setScriptCode.
    void setUpEngine();
    void setUpDebugger();
    // Hides the debugger's window and has the debugger let the script go
    // whenever it holds it, from now on.
    void releaseDebugger();
    // The name without its extension ("Ab.c"), the global that stands for
    // the layer.
    QString ownName() const;
    // A wrapper of `object` for the engine: no deleteLater(), no children.
    QScriptValue wrap(QObject *object);
    // The count that the argument `index` of the call under way gives, named
    // `argument` and bounded by `limit` (ScriptBounds::requireCount): read
    // from the number the script gave when a script made the call, else
    // `converted`, the int the slot was called with.
    int count(const char *argument, int index, int converted, qint64 limit) const;
    void fail(const QString &message);
    // A call from an event handled while this layer's script runs, not from
    // the script itself: it must wait.
    bool reentrantFromEvent() const;

    QScriptEngine *m_pEngine = nullptr;
    QScriptEngineDebugger *m_pDebugger = nullptr;
    QPointer<Painter> m_pPainter;
    QString m_strScriptName;
    QVector<QString> m_vecAutoChangeMaxMin;
    QVector<Level> m_vecLevels;
    bool m_bDebugMode = false;
    bool m_bInitialised = false;
    bool m_bDrawDefined = false;
    bool m_bCompressed = false;
    QMap<QString, QPointer<IndicatorLayer>> m_mapIndicators;
    // The script's handles of those indicators, and the guards that stand
    // for the built-in ones (not in the object tree: nothing finds them).
    QMap<QString, QScriptValue> m_mapHandles;
    std::vector<std::unique_ptr<QObject>> m_guards;
    bool m_bFailed = false;
    QString m_strFullName;

    int m_nRunning = 0;
    bool m_bDiscarded = false;
};

} // namespace QVBexorView
