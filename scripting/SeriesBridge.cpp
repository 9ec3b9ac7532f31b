#include "scripting/SeriesBridge.h"

#include "scripting/ScriptRun.h"

#include "indicators/Deadline.h"

#include <QScriptEngine>

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace QVBexorView {

namespace {

// How many series, and how many arrays handed out of each, are kept. A
// start() rarely holds more than a few series at once; every kept array
// stays alive in the engine until it drops out.
constexpr std::size_t KeptSeries = 4;
constexpr std::size_t KeptHandOuts = 2;

// Strict equality, except that 0 and -0 differ: a float series keeps its
// sign of zero, so an array whose zero changed sign was changed.
const char SameSource[] = "(function (changed, pristine) {\n"
                          "  var n = pristine.length;\n"
                          "  if (changed.length !== n) return false;\n"
                          "  for (var i = 0; i < n; ++i) {\n"
                          "    var a = changed[i], b = pristine[i];\n"
                          "    if (a !== b || (a === 0 && 1 / a !== 1 / b)) return false;\n"
                          "  }\n"
                          "  return true;\n"
                          "})";

// About what the engine allocates for an array of one value per element,
// growth included, and the length from which that is asked for first.
constexpr std::size_t EngineBytesPerValue = 32;
constexpr int RoomAskedFrom = 1 << 16;

// The engine's own code has no unwind tables: an allocation that fails in
// there ends the program. Before it builds a long array of `values`
// numbers, the room it needs is asked for here, where a failure is still
// the script's error.
void requireRoomForArray(int values)
{
    if (values < RoomAskedFrom)
        return;
    void *room = std::malloc(std::size_t(values) * EngineBytesPerValue + 1);
    if (!room)
        throw std::bad_alloc();
    std::free(room);
}

SeriesBridge *bridgeOf(QScriptEngine *engine)
{
    return engine ? engine->findChild<SeriesBridge *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// The engine calls these from its own frames, as it does the slots: both
// pass the script fence.
QScriptValue bridgeToScript(QScriptEngine *engine, const QVector<float> &series)
{
    return ScriptRun::fenced(
        [&] {
            SeriesBridge *bridge = bridgeOf(engine);
            return bridge ? bridge->toScript(series) : QScriptValue();
        },
        QScriptValue());
}

void bridgeFromScript(const QScriptValue &value, QVector<float> &series)
{
    series = ScriptRun::fenced(
        [&] {
            SeriesBridge *bridge = bridgeOf(value.engine());
            return bridge ? bridge->fromScript(value) : QVector<float>();
        },
        QVector<float>());
}

} // namespace

SeriesBridge *SeriesBridge::install(QScriptEngine *engine)
{
    if (SeriesBridge *bridge = bridgeOf(engine))
        return bridge;
    auto *bridge = new SeriesBridge(engine);
    qScriptRegisterMetaType<QVector<float>>(engine, bridgeToScript, bridgeFromScript);
    return bridge;
}

SeriesBridge::SeriesBridge(QScriptEngine *engine)
    : QObject(engine)
    , m_pEngine(engine)
    , m_slice(engine->globalObject().property(QStringLiteral("Array")).property(QStringLiteral("prototype"))
                  .property(QStringLiteral("slice")))
    , m_same(engine->evaluate(QLatin1String(SameSource)))
{
}

QScriptValue SeriesBridge::toScript(const QVector<float> &series)
{
    if (quint32(series.size()) > MaxSeriesLength)
        throw ScriptRefusal(QCoreApplication::translate("QVBexorView::SeriesBridge",
                                                        "A series of %1 values is longer than the %2 a script may be given")
                                .arg(series.size())
                                .arg(MaxSeriesLength));
    requireRoomForArray(series.size());
    if (series.size() < MinKeptLength)
        return newArray(series);
    Kept &kept = keep(series);
    QScriptValue copy = m_slice.call(kept.pristine, QScriptValueList() << 0);
    kept.handedOut.push_front(copy);
    if (kept.handedOut.size() > KeptHandOuts)
        kept.handedOut.pop_back();
    return copy;
}

QVector<float> SeriesBridge::fromScript(const QScriptValue &value)
{
    if (!value.isArray())
        return QVector<float>();
    // The comparison is a script; a debugger watching the engine would stop
    // in it while the user steps through theirs.
    if (m_pEngine->agent())
        return readArray(value);
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
        for (const QScriptValue &handedOut : kept->handedOut) {
            if (!handedOut.strictlyEquals(value))
                continue;
            if (!m_same.call(QScriptValue(), QScriptValueList() << value << kept->pristine).toBool())
                return readArray(value);
            QVector<float> series = kept->series;
            if (kept != m_kept.begin())
                std::rotate(m_kept.begin(), kept, kept + 1);
            return series;
        }
    }
    return readArray(value);
}

SeriesBridge::Kept &SeriesBridge::keep(const QVector<float> &series)
{
    // A kept series shares its data with whoever has it, so its data cannot
    // change under the same address while it is kept: the address names it.
    auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept &candidate) {
        return candidate.series.constData() == series.constData() && candidate.series.size() == series.size();
    });
    if (kept != m_kept.end()) {
        std::rotate(m_kept.begin(), kept, kept + 1);
    } else {
        m_kept.push_front(Kept{series, newArray(series), {}});
        if (m_kept.size() > KeptSeries)
            m_kept.pop_back();
    }
    return m_kept.front();
}

QScriptValue SeriesBridge::newArray(const QVector<float> &series)
{
    // The engine turns a whole variant list into an array without a call per
    // element; the list's variants are kept and only given new values, so
    // that a series costs no allocation per element either.
    const int size = series.size();
    if (m_numbers.size() > size)
        m_numbers.erase(m_numbers.begin() + size, m_numbers.end());
    m_numbers.reserve(size);
    while (m_numbers.size() < size)
        m_numbers.append(0.0);
    for (int i = 0; i < size; ++i)
        m_numbers[i].setValue(double(series.at(i)));
    return m_pEngine->toScriptValue(m_numbers);
}

QVector<float> SeriesBridge::readArray(const QScriptValue &value)
{
    const quint32 length = value.property(QStringLiteral("length")).toUInt32();
    if (length > MaxSeriesLength)
        return QVector<float>(int(MaxSeriesLength) + 1, 0.0f);
    QVector<float> series(static_cast<int>(length));
    for (int i = 0; i < series.size(); ++i) {
        series[i] = float(value.property(quint32(i)).toNumber());
        // An element costs about a microsecond (more in an instrumented
        // build): a look at the script's time every few milliseconds.
        if (i % 4096 == 4095)
            Deadline::check();
    }
    return series;
}

} // namespace QVBexorView
