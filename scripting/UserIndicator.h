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
// Errors never open a box: syntax and evaluation errors and uncaught script
// exceptions go to every script editor's output pane and leave the layer
// failed for the rest of its life (it then draws nothing and runs nothing).
// Outside debug mode a script that runs longer than timeLimit() is stopped
// and reported the same way, while the window keeps handling its events. A
// native exception (a quote read without series, for instance) is caught
// where the script called into the program, reported in a box, and fails
// the layer; none unwinds through the engine or a paint.
//
// While the script's init() or start() runs, the work area's live price
// updates are held off, and afterwards they are as they were before.
#pragma once

#include "chart/IndicatorLayer.h"

#include <QMap>
#include <QPointer>
#include <QScriptValue>
#include <QString>
#include <QVector>

class QScriptEngine;
class QScriptEngineDebugger;

namespace QVBexorView {

class Painter;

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

// The fence between the script engine and the layer's inherited slots and
// properties: every call the engine makes into them passes here, so that
// a native exception stops at this frame and is handed to the layer.
class ScriptCallFence : public IndicatorLayer
{
public:
    using IndicatorLayer::IndicatorLayer;

    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override;

protected:
    // Called with the reason when a call from the script threw.
    virtual void nativeFailure(const QString &what) = 0;
    // How many calls from the script are under way.
    int m_nScriptCalls = 0;
};

class UserIndicator : public ScriptCallFence
{
    Q_OBJECT
    Q_PROPERTY(QString label READ label WRITE setLabel)
    Q_PROPERTY(QString fullName READ fullName WRITE setFullName)
    Q_PROPERTY(float max READ max WRITE setMax)
    Q_PROPERTY(float min READ min WRITE setMin)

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
    // compressed file. A compressed file without its magic shows an error box.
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
    QVector<float> ema(int period, QVector<float> series);
    QVector<float> sma(int period, QVector<float> series);
    QVector<float> smma(int period, QVector<float> series);
    QVector<float> wma(int period, QVector<float> series);
    QVector<float> shift(int places, QVector<float> series);
    QVector<float> median(int period, QVector<float> series);
    QVector<float> stdDev(int period, QVector<float> series);
    QVector<float> stdDevNMinus1(int period, QVector<float> series);
    void drawBox(int i, int num, QString colour, QString label = QString());
    QObject *getIndicator(QString name);

protected:
    void nativeFailure(const QString &what) override;

private:
    enum class Outcome { Done, ScriptError, NativeError, TimedOut, TooDeep };

    // Evaluates `code` in the engine, fenced: time limit, nesting limit,
    // native exceptions. Reports script errors through checkEvaluation().
    Outcome run(const QString &code);
    void setUpDebugger();
    void fail(const QString &message);
    void nativeBox(const QString &title, const QString &text);
    // A call from an event handled while this layer's script runs, not from
    // the script itself: it must wait.
    bool reentrantFromEvent() const;

    QScriptEngine *m_pEngine = nullptr;
    QScriptEngineDebugger *m_pDebugger = nullptr;
    Painter *m_pPainter = nullptr;
    QString m_strScriptName;
    QVector<QString> m_vecAutoChangeMaxMin;
    QVector<Level> m_vecLevels;
    bool m_bDebugMode = false;
    bool m_bInitialised = false;
    bool m_bDrawDefined = false;
    bool m_bCompressed = false;
    QMap<QString, QPointer<IndicatorLayer>> m_mapIndicators;
    bool m_bFailed = false;
    QString m_strFullName;

    int m_nRunning = 0;
    QString m_strNativeError;
};

} // namespace QVBexorView
