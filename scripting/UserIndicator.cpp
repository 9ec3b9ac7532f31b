// The script indicator layer; see UserIndicator.h.

#include "scripting/UserIndicator.h"

#include "scripting/Painter.h"
#include "scripting/ScriptConstants.h"
#include "scripting/ScriptEditor.h"
#include "scripting/ScriptFile.h"
#include "scripting/SeriesBridge.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/Intrinsic.h"

#include "chart/CommonData.h"
#include "chart/WorkArea.h"

#include "widgets/App.h"
#include "widgets/MessageBox.h"

#include "VTools/Error.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPainter>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptEngineDebugger>
#include <QScriptSyntaxCheckResult>
#include <QTimer>

#include <exception>

// Entry and exit of every script run; on for tracing only.
Q_LOGGING_CATEGORY(lcScriptRun, "orvanta.scripting.run", QtWarningMsg)

namespace QVBexorView {

namespace {

// Script layers can make and call each other (getIndicator); past this many
// evaluations inside one another the next one is refused.
constexpr int MaxNesting = 16;
int s_nNesting = 0;
int s_nTimeLimit = 10000;
// How often a running script lets the window handle its events.
constexpr int ProcessEventsInterval = 50;

// Stops scripts that run too long. The outermost evaluation outside debug
// mode starts the clock; when it runs out, every evaluation under way that
// is not in debug mode is aborted and learns so from its entry. The engine
// handles events while it runs, which is how the clock's timer fires and
// the window keeps painting. The user's input is held back meanwhile: a
// click could otherwise close the pane, and so delete the very layer and
// engine that are running.
class Watchdog : public QObject
{
public:
    struct Entry
    {
        QScriptEngine *engine;
        bool debug;
        bool aborted;
    };

    static Watchdog &instance()
    {
        static Watchdog watchdog;
        return watchdog;
    }

    void push(QScriptEngine *engine, bool debug)
    {
        if (!debug && !anyTimed() && !m_bPaused) {
            m_timer.start(UserIndicator::timeLimit());
            holdInput(true);
        }
        m_entries.append({engine, debug, false});
    }

    // Whether the evaluation just ended was aborted for its time.
    bool pop()
    {
        const bool aborted = m_entries.takeLast().aborted;
        if (!anyTimed()) {
            m_timer.stop();
            holdInput(false);
        }
        return aborted;
    }

    // A modal box shown for a script does not count against its time.
    void pause()
    {
        if (m_bPaused || !m_timer.isActive())
            return;
        m_bPaused = true;
        m_nRemaining = m_timer.remainingTime();
        m_timer.stop();
        holdInput(false);
    }

    void resume()
    {
        if (!m_bPaused)
            return;
        m_bPaused = false;
        if (anyTimed()) {
            m_timer.start(qMax(m_nRemaining, 0));
            holdInput(true);
        }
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
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            for (Entry &entry : m_entries) {
                if (entry.debug)
                    continue;
                entry.aborted = true;
                if (entry.engine->isEvaluating())
                    entry.engine->abortEvaluation();
            }
        });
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

    bool anyTimed() const
    {
        for (const Entry &entry : m_entries) {
            if (!entry.debug)
                return true;
        }
        return false;
    }

    QVector<Entry> m_entries;
    QTimer m_timer;
    bool m_bPaused = false;
    bool m_bHolding = false;
    int m_nRemaining = 0;
};

// Holds the work area's live price updates off while a script runs, and
// leaves them as they were afterwards.
class PriceUpdatesHold
{
public:
    explicit PriceUpdatesHold(Layer *layer)
    {
        if (CommonData *common = layer->commonData())
            m_pWorkArea = common->viewsContainer();
        if (m_pWorkArea) {
            m_bWasOn = m_pWorkArea->priceUpdatesEnabled();
            m_pWorkArea->slotEnablePriceUpdates(false);
        }
    }
    ~PriceUpdatesHold()
    {
        if (m_pWorkArea)
            m_pWorkArea->slotEnablePriceUpdates(m_bWasOn);
    }
    PriceUpdatesHold(const PriceUpdatesHold &) = delete;
    PriceUpdatesHold &operator=(const PriceUpdatesHold &) = delete;

private:
    WorkArea *m_pWorkArea = nullptr;
    bool m_bWasOn = true;
};

// What the exception being handled says; for use inside a catch block.
// `unknown` stands for one that says nothing.
QString describeCurrentException(const QString &unknown = QStringLiteral("unknown exception"))
{
    try {
        throw;
    } catch (const VTools::Error &error) {
        return QString::fromUtf8(error.message().c_str());
    } catch (const std::exception &error) {
        return QString::fromLocal8Bit(error.what());
    } catch (...) {
        return unknown;
    }
}

// The text of a value a script threw or returned, without running any of
// the script's own code (a toString() of its own could run for ever).
QString safeText(const QScriptValue &value)
{
    if (!value.isObject() || value.isError())
        return value.toString();
    const QScriptValue message = value.property(QStringLiteral("message"));
    if (message.isString())
        return message.toString();
    return QStringLiteral("[object]");
}

QScriptValue scriptMessageBox(QScriptContext *context, QScriptEngine *engine)
{
    const QString text = context->argument(0).toString();
    Watchdog::instance().pause();
    try {
        QVWidgets::MessageBox::critical(nullptr, QObject::tr("Script evaluating error"), text,
                                        QVWidgets::MessageBox::Yes);
    } catch (...) {
        qWarning() << "Script message box failed";
    }
    Watchdog::instance().resume();
    return engine->nullValue();
}

QScriptValue scriptOutput(QScriptContext *context, QScriptEngine *engine)
{
    ScriptEditor::output(context->argument(0).toString());
    return engine->nullValue();
}

QColor named(const QString &name)
{
    QColor colour;
    colour.setNamedColor(name);
    return colour;
}

int storedDebuggerTransparency()
{
    if (auto *app = qobject_cast<QVWidgets::App *>(QCoreApplication::instance()))
        return app->settingsValue(QStringLiteral("TransparencyParameters/Debugger"), 10).toInt();
    return 10;
}

} // namespace

// ---------------------------------------------------------------------------
// The fence.

int ScriptCallFence::qt_metacall(QMetaObject::Call call, int id, void **arguments)
{
    ++m_nScriptCalls;
    int result = id;
    try {
        result = IndicatorLayer::qt_metacall(call, id, arguments);
    } catch (...) {
        nativeFailure(describeCurrentException());
        result = -1;
    }
    --m_nScriptCalls;
    return result;
}

// ---------------------------------------------------------------------------
// Construction and set-up.

UserIndicator::UserIndicator(QObject *parent)
    : ScriptCallFence(parent)
    , m_pEngine(new QScriptEngine(this))
{
}

UserIndicator::~UserIndicator() = default;

int UserIndicator::timeLimit()
{
    return s_nTimeLimit;
}

void UserIndicator::setTimeLimit(int milliseconds)
{
    s_nTimeLimit = qMax(milliseconds, 1);
}

void UserIndicator::setScriptCode(const QString &code)
{
    // First: the bridge takes the engine's built-in objects before anything
    // else runs, the debugger included.
    SeriesBridge::install(m_pEngine);
    QScriptValue global = m_pEngine->globalObject();
    global.setProperty(QStringLiteral("Shared"), m_pEngine->newQObject(this));
    global.setProperty(QStringLiteral("DrawStyle"), m_pEngine->newQObject(new DrawStyle(this)));
    global.setProperty(QStringLiteral("BrushStyle"), m_pEngine->newQObject(new BrushStyle(this)));
    global.setProperty(QStringLiteral("PenStyle"), m_pEngine->newQObject(new PenStyle(this)));
    global.setProperty(QStringLiteral("Image"), m_pEngine->newQObject(new Image(this)));
    global.setProperty(QStringLiteral("messageBox"), m_pEngine->newFunction(scriptMessageBox, 0));
    global.setProperty(QStringLiteral("output"), m_pEngine->newFunction(scriptOutput, 0));
    if (m_bDebugMode)
        setUpDebugger();
    else
        m_pEngine->setProcessEventsInterval(ProcessEventsInterval);
    QString own = name();
    own.remove(m_bCompressed ? QStringLiteral(".bin") : QStringLiteral(".js"), Qt::CaseSensitive);
    if (!own.isEmpty())
        global.setProperty(own, m_pEngine->newQObject(this));
    m_pPainter = new Painter(this);
    global.setProperty(QStringLiteral("Painter"), m_pEngine->newQObject(m_pPainter));

    if (!checkSyntax(code))
        return;
    if (run(code) != Outcome::Done)
        return;
    m_bDrawDefined = global.property(QStringLiteral("draw")).isFunction();
}

void UserIndicator::setUpDebugger()
{
    m_pDebugger = new QScriptEngineDebugger(this);
    m_pDebugger->attachTo(m_pEngine);
    // Stops at the first statement the engine runs: the script's first line.
    m_pDebugger->action(QScriptEngineDebugger::InterruptAction)->trigger();
    QMainWindow *window = m_pDebugger->standardWindow();
    window->setWindowOpacity(qreal(1.3f - float(storedDebuggerTransparency()) / 100.0f));
    window->setWindowTitle(QCoreApplication::applicationName() + tr(" Debugger"));
    for (QScriptEngineDebugger::DebuggerWidget which :
         {QScriptEngineDebugger::LocalsWidget, QScriptEngineDebugger::StackWidget}) {
        if (QWidget *widget = m_pDebugger->widget(which)) {
            if (auto *view = widget->findChild<QAbstractItemView *>())
                view->setAlternatingRowColors(false);
        }
    }
}

bool UserIndicator::checkSyntax(const QString &code)
{
    const QScriptSyntaxCheckResult check = QScriptEngine::checkSyntax(code);
    if (check.state() == QScriptSyntaxCheckResult::Valid)
        return true;
    // The checker names no reason for some mistakes; the engine calls them so.
    const QString reason = check.errorMessage().isEmpty() ? tr("Parse error") : check.errorMessage();
    fail(tr("Syntax Error: ") + reason + QLatin1Char('\n') + tr("Line: ")
         + QString::number(check.errorLineNumber()) + QLatin1Char('\n') + tr("; Column: ")
         + QString::number(check.errorColumnNumber()));
    return false;
}

bool UserIndicator::checkEvaluation(const QScriptValue &result)
{
    if (m_pEngine->hasUncaughtException()) {
        fail(tr("Exception: ") + tr("Line: ") + QString::number(m_pEngine->uncaughtExceptionLineNumber())
             + QLatin1Char('\n') + safeText(result) + tr("\nBacktrace: ")
             + m_pEngine->uncaughtExceptionBacktrace().join(QLatin1Char('\n')));
        return false;
    }
    if (result.isError()) {
        fail(tr("Evaluation Error: ") + safeText(result));
        return false;
    }
    return true;
}

void UserIndicator::fail(const QString &message)
{
    m_bFailed = true;
    ScriptEditor::setError(message);
}

void UserIndicator::nativeFailure(const QString &what)
{
    m_bFailed = true;
    if (m_nRunning > 0) {
        // The first failure is the one worth telling; the script ends here.
        if (m_strNativeError.isEmpty())
            m_strNativeError = what.isEmpty() ? QStringLiteral("unknown exception") : what;
        if (m_pEngine->isEvaluating())
            m_pEngine->abortEvaluation();
    } else {
        qWarning() << "Script indicator" << name() << "failed:" << what;
    }
}

void UserIndicator::nativeBox(const QString &title, const QString &text)
{
    QVWidgets::MessageBox::critical(nullptr, title, text, QVWidgets::MessageBox::Yes);
}

bool UserIndicator::reentrantFromEvent() const
{
    return m_nRunning > 0 && m_nScriptCalls == 0;
}

UserIndicator::Outcome UserIndicator::run(const QString &code)
{
    if (s_nNesting >= MaxNesting) {
        fail(tr("Script error: ") + tr("scripts call each other too deeply (%1 levels)").arg(MaxNesting));
        return Outcome::TooDeep;
    }
    ++s_nNesting;
    ++m_nRunning;
    Watchdog::instance().push(m_pEngine, m_bDebugMode);
    QScriptValue result;
    try {
        result = m_pEngine->evaluate(code);
    } catch (...) {
        nativeFailure(describeCurrentException());
    }
    const bool timedOut = Watchdog::instance().pop();
    --m_nRunning;
    --s_nNesting;

    if (!m_strNativeError.isEmpty() && m_nRunning == 0) {
        qWarning() << "Script indicator" << name() << "failed:" << m_strNativeError;
        m_strNativeError.clear();
        m_bFailed = true;
        m_pEngine->clearExceptions();
        return Outcome::NativeError;
    }
    if (timedOut) {
        fail(tr("Script error: ") + tr("stopped after running longer than %1 seconds")
                                        .arg(QString::number(timeLimit() / 1000.0, 'g', 3)));
        m_pEngine->clearExceptions();
        return Outcome::TimedOut;
    }
    if (m_bFailed && !m_strNativeError.isEmpty())
        return Outcome::NativeError;
    return checkEvaluation(result) ? Outcome::Done : Outcome::ScriptError;
}

// ---------------------------------------------------------------------------
// The life cycle.

void UserIndicator::init()
{
    if (m_bFailed || m_bInitialised || reentrantFromEvent())
        return;
    m_bInitialised = true;
    PriceUpdatesHold hold(this);
    if (run(QStringLiteral("init();")) == Outcome::NativeError)
        nativeBox(tr("EXCEPTION!!!"), tr("Exception"));
}

void UserIndicator::start()
{
    qCDebug(lcScriptRun) << "!!!0";
    if (m_bFailed || reentrantFromEvent())
        return;
    {
        PriceUpdatesHold hold(this);
        if (run(QStringLiteral("start();")) == Outcome::NativeError)
            nativeBox(tr("EXEPTION!!!"), tr("Exeption"));
    }
    qCDebug(lcScriptRun) << "!!!1";
}

void UserIndicator::deinit()
{
    if (m_bFailed || reentrantFromEvent())
        return;
    if (run(QStringLiteral("deinit();")) == Outcome::NativeError)
        ScriptEditor::setError(tr("Exception: ") + tr("the program failed inside deinit()"));
}

void UserIndicator::draw(QPainter *painter)
{
    if (m_bFailed)
        return;
    try {
        if (m_vecAutoChangeMaxMin.size() == 1)
            adjustMaxMin(m_vecAutoChangeMaxMin.at(0));
        else if (m_vecAutoChangeMaxMin.size() == 2)
            adjustMaxMin(m_vecAutoChangeMaxMin.at(0), m_vecAutoChangeMaxMin.at(1));
        IndicatorLayer::draw(painter);
        if (isMaster())
            drawMarginValues(painter);
        if (m_pPainter)
            m_pPainter->setPainter(painter);
        // While the script runs it handles events; a paint then shows what
        // is computed so far and leaves the script's own drawing out.
        if (!m_bDebugMode && m_bDrawDefined && m_nRunning == 0) {
            painter->save();
            const Outcome outcome = run(QStringLiteral("draw();"));
            painter->restore();
            if (outcome == Outcome::NativeError)
                ScriptEditor::setError(tr("Exception: ") + tr("the program failed inside draw()"));
            if (outcome != Outcome::Done) {
                if (m_pPainter)
                    m_pPainter->setPainter(nullptr);
                return;
            }
        }
        for (const Level &level : qAsConst(m_vecLevels))
            Layer::drawLevel(painter, level.value(), named(level.color()), Qt::black);
    } catch (...) {
        fail(tr("Exception: ") + describeCurrentException());
    }
    if (m_pPainter)
        m_pPainter->setPainter(nullptr);
}

QString UserIndicator::name() const
{
    return m_strScriptName + (m_bCompressed ? QStringLiteral(".bin") : QStringLiteral(".js"));
}

// ---------------------------------------------------------------------------
// Files.

QString UserIndicator::indicatorsLocation()
{
    return QVWidgets::App::supportDirectory() + QStringLiteral("UserIndicators");
}

QString UserIndicator::location() const
{
    return indicatorsLocation();
}

QString UserIndicator::getSourceCode(const QString &folder, const QString &fileName, bool *compressed)
{
    if (compressed)
        *compressed = false;
    const ScriptFile::Result file = ScriptFile::read(folder + QLatin1Char('/') + fileName);
    switch (file.status) {
    case ScriptFile::Ok:
        if (compressed)
            *compressed = file.compressed;
        return file.text;
    case ScriptFile::Unreadable:
        return QString();
    case ScriptFile::UnknownFormat:
        QVWidgets::MessageBox::critical(nullptr, tr("Error"), tr("Script error: Unknown binary format"),
                                        QVWidgets::MessageBox::Yes);
        return QStringLiteral("");
    case ScriptFile::TooLong:
        qWarning() << "Script file" << fileName << "is longer than a script may be";
        return QString();
    case ScriptFile::BadStream:
        qWarning() << "Script file" << fileName << "does not uncompress";
        return QString();
    }
    return QString();
}

void UserIndicator::setScriptFile(const QString &fileName)
{
    bool compressed = false;
    const QString text = getSourceCode(location(), fileName, &compressed);
    m_bCompressed = compressed;
    if (text.isEmpty())
        return;
    QString scriptName = fileName;
    scriptName.remove(compressed ? QStringLiteral(".bin") : QStringLiteral(".js"), Qt::CaseSensitive);
    m_strScriptName = scriptName;
    setScriptCode(text);
}

// ---------------------------------------------------------------------------
// The script interface.

void UserIndicator::createParameter(QString name, float value)
{
    parameters().insert(name, value);
}

float UserIndicator::parameter(QString name)
{
    return parameters().value(name, 0.0f);
}

void UserIndicator::createBuffer(QString name)
{
    buffer(name);
}

void UserIndicator::setBufferColor(QString name, QString colour)
{
    buffer(name).color = named(colour);
}

void UserIndicator::setBufferData(QString name, QVector<float> values)
{
    buffer(name).data = values;
}

void UserIndicator::setBufferDrawStyle(QString name, int style)
{
    Buffer &target = buffer(name);
    if (style == Buffer::Line)
        target.drawStyle = Buffer::Line;
    else if (style == Buffer::Histogram)
        target.drawStyle = Buffer::Histogram;
    else
        target.drawStyle = Buffer::Points;
}

void UserIndicator::drawLevel(float value, QString colour)
{
    if (!m_pPainter || !m_pPainter->painter())
        return;
    try {
        Layer::drawLevel(m_pPainter->painter(), value, named(colour), Qt::black);
    } catch (const VTools::Error &error) {
        nativeFailure(QString::fromUtf8(error.message().c_str()));
    } catch (...) {
        nativeFailure(QStringLiteral("drawing a level"));
    }
}

void UserIndicator::setAutoChangeMaxMin(QString name)
{
    m_vecAutoChangeMaxMin.append(name);
}

void UserIndicator::setAutoChangeMaxMin(QString first, QString second)
{
    m_vecAutoChangeMaxMin.append(first);
    m_vecAutoChangeMaxMin.append(second);
}

void UserIndicator::addLevel(float value, QString colour)
{
    m_vecLevels.append(Level(value, colour));
}

void UserIndicator::removeAllLevels()
{
    m_vecLevels.clear();
}

QVector<float> UserIndicator::ema(int period, QVector<float> series)
{
    return Intrinsic::ema(period, series);
}

QVector<float> UserIndicator::sma(int period, QVector<float> series)
{
    return Intrinsic::sma(period, series);
}

QVector<float> UserIndicator::smma(int period, QVector<float> series)
{
    return Intrinsic::smma(period, series);
}

QVector<float> UserIndicator::wma(int period, QVector<float> series)
{
    return Intrinsic::wma(period, series);
}

QVector<float> UserIndicator::shift(int places, QVector<float> series)
{
    return Intrinsic::shift(places, series);
}

QVector<float> UserIndicator::median(int period, QVector<float> series)
{
    return Intrinsic::median(period, series);
}

QVector<float> UserIndicator::stdDev(int period, QVector<float> series)
{
    return Intrinsic::stdDev(period, series);
}

QVector<float> UserIndicator::stdDevNMinus1(int period, QVector<float> series)
{
    return Intrinsic::stdDevNMinus1(period, series);
}

void UserIndicator::drawBox(int i, int num, QString colour, QString label)
{
    if (!m_pPainter || !m_pPainter->painter() || reader().isNull())
        return;
    if (numberOfVisibleQuotes() <= i)
        i = numberOfVisibleQuotes() - 1;
    QColor fill = named(colour);
    fill.setAlpha(127);
    try {
        Layer::drawBox(m_pPainter->painter(), QSize(width(), height()), i, num, fill, label);
    } catch (const VTools::Error &error) {
        nativeFailure(QString::fromUtf8(error.message().c_str()));
    } catch (...) {
        nativeFailure(QStringLiteral("drawing a box"));
    }
}

QObject *UserIndicator::getIndicator(QString name)
{
    try {
        IndicatorLayer *indicator = m_mapIndicators.value(name);
        if (!indicator) {
            indicator = IndicatorFactory::create(name);
            if (!indicator)
                return nullptr;
            indicator->setParent(this);
            m_pEngine->globalObject().setProperty(name, m_pEngine->newQObject(indicator));
            m_mapIndicators.insert(name, indicator);
        }
        indicator->setReader(reader());
        return indicator;
    } catch (...) {
        nativeFailure(describeCurrentException(QStringLiteral("making an indicator")));
    }
    return nullptr;
}

} // namespace QVBexorView
