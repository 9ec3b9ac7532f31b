// The script indicator layer; see UserIndicator.h.

#include "scripting/UserIndicator.h"

#include "scripting/Painter.h"
#include "scripting/ScriptBounds.h"
#include "scripting/ScriptConstants.h"
#include "scripting/ScriptEditor.h"
#include "scripting/ScriptFile.h"
#include "scripting/SeriesBridge.h"

#include "indicators/IndicatorFactory.h"
#include "indicators/Intrinsic.h"

#include "chart/CommonData.h"
#include "chart/WorkArea.h"

#include "widgets/App.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPainter>
#include <QScriptContext>
#include <QScriptEngine>
#include <QScriptEngineDebugger>
#include <QScriptSyntaxCheckResult>
#include <QScriptValueIterator>
#include <QSet>

// Entry and exit of every script run; on for tracing only.
Q_LOGGING_CATEGORY(lcScriptRun, "orvanta.scripting.run", QtWarningMsg)

namespace QVBexorView {

namespace {

// Script layers can make and call each other (getIndicator); past this many
// evaluations inside one another the next one is refused.
constexpr int MaxNesting = 16;
// How often a running script lets the window handle its events.
constexpr int ProcessEventsInterval = 50;

// Refuses what a script hands the slots and properties every indicator
// layer has, when it is no finite number: the scale (max, min), which the
// pane's scale would show as "nan" and "inf", and a parameter's value,
// which everything the indicator computes then carries. `meta` is the
// called object's meta-object and `id` the call's absolute index.
void requireSoundNumbers(const QMetaObject *meta, QMetaObject::Call call, int id, void **arguments)
{
    static const int setMax = Layer::staticMetaObject.indexOfMethod("setMax(float)");
    static const int setMin = Layer::staticMetaObject.indexOfMethod("setMin(float)");
    static const int setParameter = IndicatorLayer::staticMetaObject.indexOfMethod("setParameter(QString,float)");
    if (call == QMetaObject::InvokeMetaMethod) {
        if (id == setMax)
            ScriptBounds::requireFinite("max", *static_cast<const float *>(arguments[1]));
        else if (id == setMin)
            ScriptBounds::requireFinite("min", *static_cast<const float *>(arguments[1]));
        else if (id == setParameter)
            ScriptBounds::requireFinite("value", *static_cast<const float *>(arguments[2]));
    } else if (call == QMetaObject::WriteProperty && id >= 0 && id < meta->propertyCount()) {
        const char *name = meta->property(id).name();
        if (qstrcmp(name, "max") == 0)
            ScriptBounds::requireFinite("max", *static_cast<const float *>(arguments[0]));
        else if (qstrcmp(name, "min") == 0)
            ScriptBounds::requireFinite("min", *static_cast<const float *>(arguments[0]));
    }
}

// Refuses a series longer than a script may give, handed to a slot of the
// layer: the bridge reads no such array and gives one value more than the
// bound instead (SeriesBridge). The length named is that of the script's
// own array, read from `call` when a script made the call.
void requireWholeSeries(const QMetaObject *meta, QMetaObject::Call call, int id, void **arguments,
                        const QScriptContext *script)
{
    if (call != QMetaObject::InvokeMetaMethod || id < 0 || id >= meta->methodCount())
        return;
    static const int seriesType = qMetaTypeId<QVector<float>>();
    const QMetaMethod method = meta->method(id);
    for (int i = 0; i < method.parameterCount(); ++i) {
        if (method.parameterType(i) != seriesType || !arguments[i + 1])
            continue;
        const qint64 size = static_cast<const QVector<float> *>(arguments[i + 1])->size();
        if (size <= qint64(SeriesBridge::MaxSeriesLength))
            continue;
        qint64 length = size;
        if (script && i < script->argumentCount())
            length = qMax<qint64>(length, script->argument(i).property(QStringLiteral("length")).toUInt32());
        ScriptBounds::requireSeriesLength(method.parameterNames().value(i, QByteArrayLiteral("series")).constData(),
                                          length, SeriesBridge::MaxSeriesLength);
    }
}

// What a script holds of a built-in indicator that getIndicator() made: a
// stand-in with the indicator's own meta-object, so that the script sees
// the indicator's slots, whose every call passes the fence and is refused
// once the indicator is gone. Built-in indicators declare no properties of
// their own; one that did is not handed out (the toolkit would read such a
// property straight from the stand-in).
//
// A built-in reads its parameters as periods, shifts and levels and sizes
// its buffers by them; a value the script sets is bounded as a count over
// the indicator's bars (ScriptBounds), and must be a finite number. A
// period, a shift or a number of bars below 0 counts nothing (the built-in
// would quietly draw zeros) and is refused too; the parameters that are no
// count may be below 0.
class IndicatorGuard : public QObject
{
public:
    explicit IndicatorGuard(IndicatorLayer *indicator)
        : m_pIndicator(indicator)
        , m_pMetaObject(indicator->metaObject())
        , m_setParameter(IndicatorLayer::staticMetaObject.indexOfMethod("setParameter(QString,float)"))
    {
    }

    static bool canStandFor(const IndicatorLayer *indicator)
    {
        return indicator->metaObject()->propertyCount() == QObject::staticMetaObject.propertyCount();
    }

    const QMetaObject *metaObject() const override { return m_pMetaObject; }
    int qt_metacall(QMetaObject::Call call, int id, void **arguments) override
    {
        // The indicator's own meta-call runs all of its methods: none is
        // left for the stand-in to run.
        return ScriptRun::metacall(
            m_pMetaObject, call, id, arguments,
            [&]() -> int {
                if (!m_pIndicator)
                    throw ScriptRefusal(QCoreApplication::translate("QVBexorView::UserIndicator",
                                                                    "The indicator no longer exists"));
                requireSoundNumbers(m_pMetaObject, call, id, arguments);
                if (call == QMetaObject::InvokeMetaMethod && id == m_setParameter) {
                    const QVBexorData::ReaderH bars = m_pIndicator->reader();
                    const double value = *static_cast<const float *>(arguments[2]);
                    ScriptBounds::requireWithin(
                        "value", value, double(ScriptBounds::countLimit(bars.isNull() ? 0 : bars->numberOfQuotes(), 0)));
                    if (isCount(*static_cast<const QString *>(arguments[1])))
                        ScriptBounds::requireNotNegative("value", value);
                }
                return m_pIndicator->qt_metacall(call, id, arguments);
            },
            [](int rest) { return rest; });
    }

private:
    // Whether the built-in parameter `name` is a period, a shift or a number
    // of bars; the others are levels (LevelUp, LevelDown, below 0 on
    // Williams' %R), band widths, a range and a kind.
    static bool isCount(const QString &name)
    {
        static const QSet<QString> others = {QStringLiteral("LevelUp"), QStringLiteral("LevelDown"),
                                             QStringLiteral("Deviation"), QStringLiteral("Interval"),
                                             QStringLiteral("Typ")};
        return !others.contains(name);
    }

    QPointer<IndicatorLayer> m_pIndicator;
    const QMetaObject *m_pMetaObject;
    const int m_setParameter;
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
    return ScriptRun::fenced(
        [&] {
            const QString text = context->argument(0).toString();
            ScriptBounds::requireText("text", text);
            ScriptRun::box(QObject::tr("Script evaluating error"), text);
            return engine->nullValue();
        },
        QScriptValue());
}

QScriptValue scriptOutput(QScriptContext *context, QScriptEngine *engine)
{
    return ScriptRun::fenced(
        [&] {
            const QString text = context->argument(0).toString();
            ScriptBounds::requireText("text", text);
            ScriptEditor::output(text);
            return engine->nullValue();
        },
        QScriptValue());
}

// Takes from the engine's built-in objects what would let a script reach
// past the objects it is given: the QObject wrappers' findChild() and
// findChildren() (any child, unwrapped), and the functions' connect() and
// disconnect() (script code run by a signal, outside any fence or clock).
void scrubEngine(QScriptEngine *engine, const QScriptValue &wrapper)
{
    for (QScriptValue level = wrapper.prototype(); level.isObject(); level = level.prototype()) {
        for (const char *name : {"findChild", "findChildren"})
            level.setProperty(QLatin1String(name), QScriptValue());
    }
    QScriptValue functions = engine->globalObject().property(QStringLiteral("Function")).property(QStringLiteral("prototype"));
    for (const char *name : {"connect", "disconnect"})
        functions.setProperty(QLatin1String(name), QScriptValue());
}

// Whether the damaged script file at `path` is news: every listing of the
// script folders reads it again, and the user hears of a file once while
// the program runs. A file put in its place later (another size or time)
// is news again.
bool firstReportOf(const QString &path)
{
    static QSet<QString> reported;
    const QFileInfo info(path);
    const QString key = info.absoluteFilePath() + QLatin1Char('|') + QString::number(info.size()) + QLatin1Char('|')
                        + QString::number(info.lastModified().toMSecsSinceEpoch());
    if (reported.contains(key))
        return false;
    reported.insert(key);
    return true;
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
    const int result = ScriptRun::metacall(
        metaObject(), call, id, arguments,
        [&] {
            requireSoundNumbers(metaObject(), call, id, arguments);
            const auto *scriptable = dynamic_cast<const QScriptable *>(this);
            requireWholeSeries(metaObject(), call, id, arguments, scriptable ? scriptable->context() : nullptr);
            return IndicatorLayer::qt_metacall(call, id, arguments);
        },
        [&](int own) { return dispatchOwn(own, arguments); });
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

UserIndicator::~UserIndicator()
{
    // The engine goes first, while everything its wrappers stand for is
    // still whole; the guards after it.
    delete m_pDebugger;
    delete m_pEngine;
    m_guards.clear();
}

int UserIndicator::timeLimit()
{
    return ScriptRun::timeLimit();
}

void UserIndicator::setTimeLimit(int milliseconds)
{
    ScriptRun::setTimeLimit(milliseconds);
}

QScriptValue UserIndicator::wrap(QObject *object)
{
    const QScriptValue wrapper = m_pEngine->newQObject(
        object, QScriptEngine::QtOwnership, QScriptEngine::ExcludeDeleteLater | QScriptEngine::ExcludeChildObjects);
    scrubEngine(m_pEngine, wrapper);
    return wrapper;
}

void UserIndicator::setScriptCode(const QString &code)
{
    setUpEngine();
    if (!checkSyntax(code))
        return;
    if (run(code) != Outcome::Done)
        return;
    m_bDrawDefined = m_pEngine->globalObject().property(QStringLiteral("draw")).isFunction();
}

QStringList UserIndicator::environmentNames()
{
    // A layer without a name gets no global of its own: what is left is
    // what every script meets.
    UserIndicator layer;
    layer.setUpEngine();
    QStringList names;
    QScriptValueIterator global(layer.m_pEngine->globalObject());
    while (global.hasNext()) {
        global.next();
        names.append(global.name());
    }
    return names;
}

void UserIndicator::setUpEngine()
{
    // First: the bridge takes the engine's built-in objects before anything
    // else runs, the debugger included.
    SeriesBridge::install(m_pEngine);
    QScriptValue global = m_pEngine->globalObject();
    global.setProperty(QStringLiteral("Shared"), wrap(this));
    global.setProperty(QStringLiteral("DrawStyle"), wrap(new DrawStyle(this)));
    global.setProperty(QStringLiteral("BrushStyle"), wrap(new BrushStyle(this)));
    global.setProperty(QStringLiteral("PenStyle"), wrap(new PenStyle(this)));
    global.setProperty(QStringLiteral("Image"), wrap(new Image(this)));
    global.setProperty(QStringLiteral("messageBox"), m_pEngine->newFunction(scriptMessageBox, 0));
    global.setProperty(QStringLiteral("output"), m_pEngine->newFunction(scriptOutput, 0));
    if (m_bDebugMode)
        setUpDebugger();
    // In debug mode too: the debugger gives the window a turn only between
    // statements, and a loop with none in it ("while (true) {}") would then
    // never handle an event again, neither the debugger's Interrupt nor a quit.
    m_pEngine->setProcessEventsInterval(ProcessEventsInterval);
    const QString own = ownName();
    if (!own.isEmpty())
        global.setProperty(own, wrap(this));
    // The indicator library names a new script's variable by the file name
    // up to its first dot ("Ab.c.js" writes `with (Ab)`), so that name
    // stands for the layer too.
    const QString variable = own.section(QLatin1Char('.'), 0, 0);
    if (!variable.isEmpty() && variable != own)
        global.setProperty(variable, wrap(this));
    m_pPainter = new Painter(this);
    global.setProperty(QStringLiteral("Painter"), wrap(m_pPainter));
}

QString UserIndicator::ownName() const
{
    return QString(name()).remove(m_bCompressed ? QStringLiteral(".bin") : QStringLiteral(".js"), Qt::CaseSensitive);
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
    // A file named by hand ("Тренд.js") whose text uses its name fails on a
    // character of that name: the engine's word for it says nothing of the
    // file name, where the fault lies.
    const QString variable = ownName().section(QLatin1Char('.'), 0, 0);
    const QString misnamed = code.contains(variable) ? IndicatorFactory::scriptVariableProblem(variable) : QString();
    if (!misnamed.isEmpty()) {
        fail(tr("Syntax Error: ") + misnamed);
        return false;
    }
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
    // A message carries what the script threw, a text of any length: the
    // pane gets the start of it, as long a text as a script may write there
    // itself.
    if (message.size() <= ScriptBounds::MaxTextLength) {
        ScriptEditor::setError(message);
        return;
    }
    int kept = ScriptBounds::MaxTextLength;
    if (message.at(kept - 1).isHighSurrogate())
        --kept;
    ScriptEditor::setError(message.left(kept) + QChar(0x2026));
}

bool UserIndicator::reentrantFromEvent() const
{
    return m_nRunning > 0 && m_nScriptCalls == 0;
}

UserIndicator::Outcome UserIndicator::run(const QString &code)
{
    if (ScriptRun::allAborted() || m_bDiscarded)
        return Outcome::Stopped;
    if (ScriptRun::depth() >= MaxNesting) {
        fail(tr("Script error: ") + tr("scripts call each other too deeply (%1 levels)").arg(MaxNesting));
        return Outcome::TooDeep;
    }
    ++m_nRunning;
    ScriptRun::begin(m_pEngine, m_bDebugMode);
    // Native calls are fenced one by one; this catches what the engine's
    // own code might throw (it allocates).
    const QScriptValue result = ScriptRun::fenced([&] { return m_pEngine->evaluate(code); }, QScriptValue());
    const ScriptRun::Outcome outcome = ScriptRun::end();
    --m_nRunning;

    // Taken off meanwhile: the run was ended for that, not for a fault of
    // the script. The layer goes once nothing of the run is left.
    if (m_bDiscarded) {
        m_pEngine->clearExceptions();
        if (m_nRunning == 0)
            deleteLater();
        return Outcome::Stopped;
    }

    // Stopped because the program quits, through no fault of the script: the
    // layer is not failed, so that the chart saved on the way out keeps it.
    if (ScriptRun::allAborted()) {
        m_pEngine->clearExceptions();
        return Outcome::Stopped;
    }
    if (outcome.timedOut) {
        fail(tr("Script error: ") + tr("stopped after running longer than %1 seconds")
                                        .arg(QString::number(timeLimit() / 1000.0, 'g', 3)));
        m_pEngine->clearExceptions();
        return Outcome::TimedOut;
    }
    const bool uncaught = m_pEngine->hasUncaughtException();
    if (!checkEvaluation(result)) {
        m_pEngine->clearExceptions();
        // A native failure the script did not catch ended it.
        return uncaught && !outcome.nativeError.isEmpty() ? Outcome::NativeError : Outcome::ScriptError;
    }
    return Outcome::Done;
}

void UserIndicator::discard()
{
    if (m_nRunning == 0) {
        delete this;
        return;
    }
    if (m_bDiscarded)
        return;
    m_bDiscarded = true;
    // Whatever goes before the run returns (its view, a closed pane) does
    // not take the layer along: its engine and debugger are under the run.
    setParent(nullptr);
    ScriptRun::abort(m_pEngine);
    if (m_pDebugger)
        releaseDebugger();
}

void UserIndicator::releaseDebugger()
{
    m_pDebugger->setAutoShowStandardWindow(false);
    m_pDebugger->standardWindow()->hide();
    // The script's end is an exception, at which the debugger would stop
    // once more: it goes on at every stop, as the user's Continue does.
    // Continue is enabled exactly while the debugger holds the script
    // (state() says the opposite in this Qt version).
    QAction *go = m_pDebugger->action(QScriptEngineDebugger::ContinueAction);
    connect(m_pDebugger, &QScriptEngineDebugger::evaluationSuspended, go, &QAction::trigger);
    if (go->isEnabled())
        go->trigger();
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
        ScriptRun::box(tr("EXCEPTION!!!"), tr("Exception"));
}

void UserIndicator::start()
{
    qCDebug(lcScriptRun) << "!!!0";
    if (m_bFailed || reentrantFromEvent())
        return;
    {
        PriceUpdatesHold hold(this);
        if (run(QStringLiteral("start();")) == Outcome::NativeError)
            ScriptRun::box(tr("EXEPTION!!!"), tr("Exeption"));
    }
    qCDebug(lcScriptRun) << "!!!1";
}

void UserIndicator::deinit()
{
    if (m_bFailed || reentrantFromEvent())
        return;
    run(QStringLiteral("deinit();"));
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
        QVector<float> badges;
        for (const Level &level : qAsConst(m_vecLevels))
            badges.append(level.value());
        setMarginBadges(badges);
        if (isMaster())
            drawMarginValues(painter);
        if (m_pPainter)
            m_pPainter->setPainter(painter);
        // While the script runs it handles events; a paint then shows what
        // is computed so far and leaves the script's own drawing out.
        if (!m_bDebugMode && m_bDrawDefined && m_nRunning == 0) {
            painter->save();
            Outcome outcome;
            {
                const ScriptRun::PaintHold hold(painter->device());
                outcome = run(QStringLiteral("draw();"));
            }
            painter->restore();
            if (outcome != Outcome::Done) {
                if (m_pPainter)
                    m_pPainter->setPainter(nullptr);
                return;
            }
        }
        for (const Level &level : qAsConst(m_vecLevels))
            Layer::drawLevel(painter, level.value(), named(level.color()), Qt::black);
    } catch (...) {
        fail(tr("Exception: ") + ScriptRun::describeCurrentException());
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
    const QString path = folder + QLatin1Char('/') + fileName;
    const ScriptFile::Result file = ScriptFile::read(path);
    switch (file.status) {
    case ScriptFile::Ok:
        if (compressed)
            *compressed = file.compressed;
        return file.text;
    case ScriptFile::Unreadable:
        return QString();
    case ScriptFile::UnknownFormat:
    case ScriptFile::TooLong:
    case ScriptFile::BadStream:
        // A compressed file that gives no script, for whatever reason, is
        // told of in one box. Also read while a script runs (its
        // getIndicator()): the box must take the user's answer then too.
        if (firstReportOf(path))
            ScriptRun::box(tr("Error"), tr("Script error: Unknown binary format") + QLatin1Char('\n') + QDir::toNativeSeparators(path));
        return file.status == ScriptFile::UnknownFormat ? QStringLiteral("") : QString();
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
    // The dialog shows it, templates store it, and the script computes with it.
    ScriptBounds::requireFinite("value", value);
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
    Layer::drawLevel(m_pPainter->painter(), value, named(colour), Qt::black);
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

// The bound of a period or a count of places over `series` on this chart;
// see ScriptBounds.
static int countLimit(const Layer &layer, const QVector<float> &series)
{
    const QVBexorData::ReaderH bars = layer.reader();
    return ScriptBounds::countLimit(bars.isNull() ? 0 : bars->numberOfQuotes(), series.size());
}

int UserIndicator::count(const char *argument, int index, int converted, qint64 limit) const
{
    // The engine made an int of the script's number (NaN, the infinities and
    // 1e300 gave 0, 2^32 + 5 gave 5); the script's call still holds the
    // number itself. It is read as the engine read it: a text or an object
    // that stands for a number gives that number (an object's valueOf()
    // runs once more).
    const QScriptContext *call = context();
    const double given = call && index < call->argumentCount() ? call->argument(index).toNumber() : double(converted);
    return ScriptBounds::requireCount(argument, given, limit);
}

QVector<float> UserIndicator::ema(int period, QVector<float> series)
{
    return Intrinsic::ema(count("period", 0, period, countLimit(*this, series)), series);
}

QVector<float> UserIndicator::sma(int period, QVector<float> series)
{
    return Intrinsic::sma(count("period", 0, period, countLimit(*this, series)), series);
}

QVector<float> UserIndicator::smma(int period, QVector<float> series)
{
    return Intrinsic::smma(count("period", 0, period, countLimit(*this, series)), series);
}

QVector<float> UserIndicator::wma(int period, QVector<float> series)
{
    return Intrinsic::wma(count("period", 0, period, countLimit(*this, series)), series);
}

QVector<float> UserIndicator::shift(int places, QVector<float> series)
{
    // The result holds the places and the series: no longer than a script
    // may be handed.
    const qint64 room = qint64(SeriesBridge::MaxSeriesLength) - series.size();
    return Intrinsic::shift(count("places", 0, places, qMin<qint64>(countLimit(*this, series), room)), series);
}

QVector<float> UserIndicator::median(int period, QVector<float> series)
{
    return Intrinsic::median(count("period", 0, period, countLimit(*this, series)), series);
}

// A script gets one value per value of its series from the deviations too,
// as from every average: the library's give `period` zeros for a series
// no longer than the period, which the built-in StdDev draws, but a script
// indexes the result by its own series. The sample form over one value
// divides by zero there; a spread over one value is 0.
QVector<float> UserIndicator::stdDev(int period, QVector<float> series)
{
    const int p = count("period", 0, period, countLimit(*this, series));
    if (series.size() <= p)
        return QVector<float>(series.size(), 0.0f);
    return Intrinsic::stdDev(p, series);
}

QVector<float> UserIndicator::stdDevNMinus1(int period, QVector<float> series)
{
    const int p = count("period", 0, period, countLimit(*this, series));
    if (series.size() <= p || p == 1)
        return QVector<float>(series.size(), 0.0f);
    return Intrinsic::stdDevNMinus1(p, series);
}

void UserIndicator::drawBox(int i, int num, QString colour, QString label)
{
    if (!m_pPainter || !m_pPainter->painter() || reader().isNull())
        return;
    const int visible = numberOfVisibleQuotes();
    if (visible <= i)
        i = visible - 1;
    // A script gives any count; no box is wider than the bars in view.
    num = qBound(0, num, visible);
    QColor fill = named(colour);
    fill.setAlpha(127);
    Layer::drawBox(m_pPainter->painter(), QSize(width(), height()), i, num, fill, label);
}

QScriptValue UserIndicator::getIndicator(QString name)
{
    // Called by the script only: its exceptions become the script's.
    IndicatorLayer *indicator = m_mapIndicators.value(name);
    if (!indicator) {
        if (m_mapHandles.contains(name))
            throw ScriptRefusal(tr("The indicator %1 no longer exists").arg(name));
        std::unique_ptr<IndicatorLayer> made(IndicatorFactory::create(name));
        if (!made)
            return QScriptValue(QScriptValue::NullValue);
        QScriptValue handle;
        if (qobject_cast<UserIndicator *>(made.get())) {
            // A script layer fences its own calls.
            handle = wrap(made.get());
        } else if (IndicatorGuard::canStandFor(made.get())) {
            m_guards.push_back(std::make_unique<IndicatorGuard>(made.get()));
            handle = wrap(m_guards.back().get());
        } else {
            throw ScriptRefusal(tr("The indicator %1 can not be handed to a script").arg(name));
        }
        indicator = made.release();
        indicator->setParent(this);
        m_pEngine->globalObject().setProperty(name, handle);
        m_mapIndicators.insert(name, indicator);
        m_mapHandles.insert(name, handle);
    }
    indicator->setReader(reader());
    return m_mapHandles.value(name);
}

} // namespace QVBexorView
