// The series primitives: the worked values, the lengths of short series, and
// the bounds that scripts may pass.

#include "indicators/Intrinsic.h"

#include "support/TestMain.h"

#include <cmath>
#include <functional>

using QVBexorView::Intrinsic;

using Operation = std::function<QVector<float>(int, const QVector<float> &)>;
Q_DECLARE_METATYPE(Operation)

namespace {

const QMap<QString, Operation> &operations()
{
    static const QMap<QString, Operation> all = {
        {QStringLiteral("ema"), &Intrinsic::ema},
        {QStringLiteral("wma"), &Intrinsic::wma},
        {QStringLiteral("sma"), &Intrinsic::sma},
        {QStringLiteral("smma"), &Intrinsic::smma},
        {QStringLiteral("shift"), &Intrinsic::shift},
        {QStringLiteral("median"), &Intrinsic::median},
        {QStringLiteral("stdDev"), &Intrinsic::stdDev},
        {QStringLiteral("stdDevNMinus1"), &Intrinsic::stdDevNMinus1},
    };
    return all;
}

} // namespace

class TestIntrinsic : public QObject
{
    Q_OBJECT

private slots:
    void values_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("period");
        QTest::addColumn<QVector<float>>("series");
        QTest::addColumn<QVector<float>>("expected");

        const float third = 1.0f / 3.0f;
        QTest::newRow("ema") << "ema" << 3 << QVector<float>{1, 2, 3, 4} << QVector<float>{1, 1.5f, 2.25f, 3.125f};
        QTest::newRow("sma") << "sma" << 3 << QVector<float>{1, 2, 3, 4, 5} << QVector<float>{0, 0, 2, 3, 4};
        QTest::newRow("wma") << "wma" << 3 << QVector<float>{1, 2, 3, 4}
                             << QVector<float>{0, 0, 2 + third, 3 + third};
        QTest::newRow("smma") << "smma" << 2 << QVector<float>{2, 4, 6} << QVector<float>{0, 3, 4.5f};
        QTest::newRow("median even") << "median" << 4 << QVector<float>{4, 1, 3, 2, 8}
                                     << QVector<float>{0, 0, 0, 2.5f, 2.5f};
        QTest::newRow("median odd") << "median" << 3 << QVector<float>{5, 1, 3, 9}
                                    << QVector<float>{0, 0, 3, 3};
        QTest::newRow("shift") << "shift" << 2 << QVector<float>{5, 6} << QVector<float>{0, 0, 5, 6};
        QTest::newRow("stdDev offset windows") << "stdDev" << 2 << QVector<float>{1, 2, 4}
                                               << QVector<float>{0, 0, std::sqrt(2.5f)};
        QTest::newRow("stdDevNMinus1") << "stdDevNMinus1" << 2 << QVector<float>{1, 2, 4}
                                       << QVector<float>{0, 0, std::sqrt(5.0f)};
        QTest::newRow("stdDev period 1") << "stdDev" << 1 << QVector<float>{3, 5, 4}
                                         << QVector<float>{0, 2, 1};
        QTest::newRow("stdDev longer than series") << "stdDev" << 5 << QVector<float>{1, 2, 3}
                                                   << QVector<float>(5, 0.0f);
        QTest::newRow("stdDev empty") << "stdDev" << 3 << QVector<float>() << QVector<float>(3, 0.0f);
        QTest::newRow("shift empty") << "shift" << 2 << QVector<float>() << QVector<float>(2, 0.0f);

        // A series of exactly one window, and period 1, for every average.
        for (const char *name : {"ema", "wma", "sma", "smma", "median"}) {
            QTest::addRow("%s exact window", name) << name << 3 << QVector<float>{1, 2, 3} << QVector<float>(3, 0.0f);
            QTest::addRow("%s period 1", name) << name << 1 << QVector<float>{7, 8, 9} << QVector<float>{7, 8, 9};
            QTest::addRow("%s one value", name) << name << 1 << QVector<float>{7} << QVector<float>{0};
            QTest::addRow("%s empty", name) << name << 2 << QVector<float>() << QVector<float>();
        }
    }

    void values()
    {
        QFETCH(QString, operation);
        QFETCH(int, period);
        QFETCH(QVector<float>, series);
        QFETCH(QVector<float>, expected);

        const QVector<float> input = series;
        const QVector<float> result = operations().value(operation)(period, series);
        QCOMPARE(series, input);
        QCOMPARE(result.size(), expected.size());
        for (int i = 0; i < result.size(); ++i)
            QVERIFY2(qFuzzyCompare(1.0f + result[i], 1.0f + expected[i]),
                     qPrintable(QStringLiteral("at %1: %2, expected %3").arg(i).arg(result[i]).arg(expected[i])));
    }

    // The sample deviation of period 1 divides by zero: infinity, or NaN
    // where the squares sum to 0.
    void sampleDeviationOfOneValue()
    {
        const QVector<float> result = Intrinsic::stdDevNMinus1(1, {2, 3, 3});
        QVERIFY(std::isinf(result[1]));
        QVERIFY(std::isnan(result[2]));
    }

    // Scripts may pass any period; nothing outside the series is touched and
    // the results keep their usual lengths.
    void periodsScriptsMayPass_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("period");
        for (const QString &name : operations().keys()) {
            for (int period : {0, -1, -1000, std::numeric_limits<int>::min()})
                QTest::addRow("%s %d", qPrintable(name), period) << name << period;
        }
    }

    void periodsScriptsMayPass()
    {
        QFETCH(QString, operation);
        QFETCH(int, period);
        const QVector<float> series{1, 2, 3, 4};
        const QVector<float> result = operations().value(operation)(period, series);
        QCOMPARE(result.size(), series.size());
        if (operation != QLatin1String("shift"))
            QCOMPARE(result, QVector<float>(series.size(), 0.0f));
        else
            QCOMPARE(result, series);
    }
};

ORVANTA_TEST_MAIN(TestIntrinsic)
#include "tst_intrinsic.moc"
