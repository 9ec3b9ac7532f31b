// Series between a script engine and the program: whatever a script did to
// an array, the series read back equals its elements as an independent
// element-by-element reading sees them, and only an untouched array comes
// back as the very series it was made from.
#include "support/TestMain.h"

#include "scripting/SeriesBridge.h"

#include <QScriptEngine>
#include <QScriptEngineAgent>

#include <cmath>
#include <cstring>

using namespace QVBexorView;

namespace {

// A long series with the values that compare in unusual ways: both zeros,
// negatives, a tiny and a large magnitude.
QVector<float> longSeries()
{
    // Values start at -50 and rise by 0.37 per index, so element 500 is about 135; the first four
    // elements are then replaced with the special values.
    QVector<float> series(1000);
    for (int i = 0; i < series.size(); ++i)
        series[i] = float(i) * 0.37f - 50.0f;
    series[0] = 0.0f;
    // -0.0f compares equal to 0.0f with ==, so only a bitwise comparison like sameBits can tell
    // the two apart.
    series[1] = -0.0f;
    series[2] = 1e-30f;
    series[3] = 3.4e38f;
    return series;
}

// The array's elements as numbers, read one by one apart from the bridge.
QVector<float> readApart(const QScriptValue &array)
{
    // Reads length and each index through plain property lookups rather than the bridge, so it
    // sees exactly what the script left; a hole or 'x' reads as NaN and null reads as 0.
    QVector<float> series(int(array.property(QStringLiteral("length")).toUInt32()));
    for (int i = 0; i < series.size(); ++i)
        series[i] = float(array.property(quint32(i)).toNumber());
    return series;
}

// Equal element by element, NaN equal to NaN and the sign of zero counted.
bool sameBits(const QVector<float> &a, const QVector<float> &b)
{
    // memcmp compares raw bytes, so 0 and -0 differ, and two NaNs match only when their bits are
    // identical.
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(float) * size_t(a.size())) == 0;
}

QScriptValue apply(QScriptEngine &engine, const QString &change, const QScriptValue &array)
{
    engine.globalObject().setProperty(QStringLiteral("a"), array);
    engine.evaluate(change);
    // The array is stored as the global a, the script runs, and the global is read back, so a
    // script that assigns a new value to a returns that new value; any exception is left in the
    // engine for the caller to check.
    return engine.globalObject().property(QStringLiteral("a"));
}

// An agent with no overrides; installing it is enough to make the engine watched.
class WatchingAgent : public QScriptEngineAgent
{
public:
    using QScriptEngineAgent::QScriptEngineAgent;
};

} // namespace

class TestSeriesBridge : public QObject
{
    Q_OBJECT

private slots:
    void untouchedArrayComesBackAsTheSeries()
    {
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        // Installing on the same engine a second time returns the bridge already installed.
        QCOMPARE(SeriesBridge::install(&engine), bridge);
        const QVector<float> series = longSeries();
        const QScriptValue array = bridge->toScript(series);
        QVERIFY(array.isArray());
        QVERIFY(sameBits(readApart(array), series));
        const QVector<float> back = bridge->fromScript(array);
        QVERIFY(sameBits(back, series));
        // An untouched array returns the very series, with the same data pointer, not a copy.
        QCOMPARE(back.constData(), series.constData());
        // Through the engine's own conversion too.
        QCOMPARE(qscriptvalue_cast<QVector<float>>(engine.toScriptValue(series)).constData(), series.constData());
    }

    void everyHandOutIsAnArrayOfItsOwn()
    {
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        const QVector<float> series = longSeries();
        QScriptValue first = bridge->toScript(series);
        const QScriptValue second = bridge->toScript(series);
        // Each hand-out of one series is a separate array object, so writing to first leaves
        // second and every later hand-out as the series is.
        QVERIFY(!first.strictlyEquals(second));
        first.setProperty(5, 42.0);
        QVERIFY(sameBits(readApart(second), series));
        QVERIFY(sameBits(readApart(bridge->toScript(series)), series));
        QCOMPARE(bridge->fromScript(first).at(5), 42.0f);
        // The written array reads back with its change (42 at index 5), while the untouched one
        // still returns the shared series.
        QCOMPARE(bridge->fromScript(second).constData(), series.constData());
    }

    void changedArrayIsReadAsItStands_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("shared");
        // shared is true only in rows where every element keeps its bits: writing an element's own
        // value back, or adding a named property.
        QTest::newRow("element") << "a[10] = 7" << false;
        QTest::newRow("zero to minus zero") << "a[0] = -0" << false;
        QTest::newRow("minus zero to zero") << "a[1] = 0" << false;
        // 'x' cannot be read as a number, so it comes back as NaN, and the changed bits rule out
        // sharing.
        QTest::newRow("not a number") << "a[4] = 'x'" << false;
        QTest::newRow("hole") << "delete a[2]" << false;
        QTest::newRow("pushed") << "a.push(1)" << false;
        QTest::newRow("shortened") << "a.length = 10" << false;
        QTest::newRow("reversed") << "a.reverse()" << false;
        QTest::newRow("sorted") << "a.sort()" << false;
        QTest::newRow("replaced") << "a = a.slice(0)" << false;
        QTest::newRow("literal") << "a = [1, 2, 3]" << false;
        // a[0] holds +0, and writing 0 stores +0 again, so the bits do not change.
        QTest::newRow("same value written") << "a[7] = a[7]; a[0] = 0" << true;
        QTest::newRow("other property") << "a.name = 'closes'" << true;
    }
    void changedArrayIsReadAsItStands()
    {
        QFETCH(QString, change);
        QFETCH(bool, shared);
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        const QVector<float> series = longSeries();
        const QScriptValue array = apply(engine, change, bridge->toScript(series));
        QVERIFY(!engine.hasUncaughtException());
        const QVector<float> back = bridge->fromScript(array);
        QVERIFY(sameBits(back, readApart(array)));
        // The read-back must equal an independent reading in bits, and it shares the original
        // buffer exactly when the row says it should.
        QCOMPARE(back.constData() == series.constData(), shared);
        // The next hand-out is as the series is.
        QVERIFY(sameBits(readApart(bridge->toScript(series)), series));
    }

    void seriesWithoutSelfEqualValuesAreReadBack()
    {
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        QVector<float> series = longSeries();
        // NaN is not equal to itself, so a value-by-value equality check could never find this
        // array unchanged; the read-back must still hold a NaN at index 20.
        series[20] = std::nanf("");
        const QVector<float> back = bridge->fromScript(bridge->toScript(series));
        QVERIFY(std::isnan(back.at(20)));
        // The NaN's bits are not required to survive the round trip, so the one read back is
        // copied in before the bitwise comparison.
        series[20] = back.at(20);
        QVERIFY(sameBits(back, series));
    }

    void shortAndNonArrayValues()
    {
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        const QVector<float> shortSeries{1.5f, -2.0f, 3.25f};
        const QScriptValue array = bridge->toScript(shortSeries);
        QVERIFY(array.isArray());
        QCOMPARE(bridge->fromScript(array), shortSeries);
        QCOMPARE(bridge->toScript(QVector<float>()).property(QStringLiteral("length")).toInt32(), 0);
        QVERIFY(bridge->fromScript(QScriptValue(5)).isEmpty());
        QVERIFY(bridge->fromScript(engine.evaluate(QStringLiteral("({length: 3, 0: 1})"))).isEmpty());
        // A number or an array-like object reads as empty, while a real array reads with its full
        // length whatever its elements hold, here 3.
        QCOMPARE(bridge->fromScript(engine.evaluate(QStringLiteral("[1, 'x', null]"))).size(), 3);
    }

    void scriptsChangingTheBuiltInsReachNothingKept()
    {
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        // Replacing slice and Function.prototype.call in script must change neither what the
        // bridge reads back nor what it hands out later.
        engine.evaluate(QStringLiteral("Array.prototype.slice = function () { return this; };"
                                       "Function.prototype.call = function () { return true; };"));
        const QVector<float> series = longSeries();
        QScriptValue first = bridge->toScript(series);
        first.setProperty(0, 99.0);
        QCOMPARE(bridge->fromScript(first).at(0), 99.0f);
        QVERIFY(sameBits(readApart(bridge->toScript(series)), series));
    }

    void manySeriesAtOnce()
    {
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        QVector<QVector<float>> series;
        QVector<QScriptValue> arrays;
        for (int k = 0; k < 20; ++k) {
            QVector<float> values = longSeries();
            // The twenty series differ only at element 500, so any mix-up between them shows
            // there.
            values[500] = float(k);
            series << values;
            arrays << bridge->toScript(values);
        }
        for (int k = 0; k < 20; ++k)
            QVERIFY2(sameBits(bridge->fromScript(arrays.at(k)), series.at(k)), qPrintable(QString::number(k)));
    }

    void watchedEngineReadsEveryElement()
    {
        QScriptEngine engine;
        SeriesBridge *bridge = SeriesBridge::install(&engine);
        WatchingAgent agent(&engine);
        engine.setAgent(&agent);
        const QVector<float> series = longSeries();
        const QVector<float> back = bridge->fromScript(bridge->toScript(series));
        QVERIFY(sameBits(back, series));
        // With an agent installed, the read-back still equals the series in bits, but it is a new
        // buffer rather than the shared one.
        QVERIFY(back.constData() != series.constData());
        // The agent is destroyed before the engine, so it is detached first.
        engine.setAgent(nullptr);
    }
};

ORVANTA_TEST_MAIN(TestSeriesBridge)
#include "tst_seriesbridge.moc"
