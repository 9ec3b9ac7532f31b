// The RSI's trading rule and its calibration report: the rule over given RSI
// values, the window that starts at the first value, the profit of a trade,
// which rows the report keeps, the report over real bars checked against a
// separate double-precision recomputation, and the failures that write no
// report but say why.

#include "indicators/RSI.h"

#include "BarsFixture.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <cmath>
#include <limits>

using QVBexorView::BayAndSale;
using QVBexorView::RSI;

Q_DECLARE_METATYPE(QVector<float>)

namespace {

using Trades = QVector<QPair<int, int>>;

Trades pairs(const QVector<BayAndSale> &trades)
{
    Trades result;
    for (const BayAndSale &trade : trades)
        result.append({trade.bay(), trade.sale()});
    return result;
}

// An RSI of period 7 whose buffer holds the seven warm-up zeros and then
// `values`, as start() would leave it; simulating with period 7 keeps it.
std::unique_ptr<RSI> rsiWithValues(const QVector<float> &values)
{
    auto rsi = std::make_unique<RSI>();
    QVector<float> buffer(7, 0.0f);
    buffer += values;
    rsi->buffer(QStringLiteral("RSI")).data = buffer;
    return rsi;
}

QStringList reportLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

class TestRsiSimulation : public QObject
{
    Q_OBJECT

private slots:
    void ruleOverValues_data()
    {
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<Trades>("expected"); // indices among `values`

        // Bought at 35, sold at 65; bought again at 40, still open at the end.
        QTest::newRow("one trade, one left open")
            << QVector<float>{50, 25, 35, 75, 65, 20, 40} << 30 << 70 << Trades{{2, 4}};
        // A value on the level has reached it, but buying needs one beyond it.
        QTest::newRow("bought only above the level")
            << QVector<float>{30, 30, 30.5f, 75, 65} << 30 << 70 << Trades{{2, 4}};
        QTest::newRow("bought at once above the high level")
            << QVector<float>{20, 80, 50} << 30 << 70 << Trades{{1, 2}};
        // The dip to 10 while holding is forgotten at 50, so 45 buys nothing.
        QTest::newRow("the middle band forgets a visit below")
            << QVector<float>{20, 40, 10, 50, 80, 60, 45, 75, 65} << 30 << 70 << Trades{{1, 5}};
        QTest::newRow("never on the same bar") << QVector<float>{20, 80, 80, 60} << 30 << 70 << Trades{{1, 3}};
        QTest::newRow("two trades") << QVector<float>{10, 40, 90, 50, 5, 31, 71, 69} << 30 << 70
                                    << Trades{{1, 3}, {5, 7}};
    }

    void ruleOverValues()
    {
        QFETCH(QVector<float>, values);
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(Trades, expected);
        std::unique_ptr<RSI> rsi = rsiWithValues(values);
        Trades shifted;
        for (const auto &trade : expected)
            shifted.append({trade.first + 7, trade.second + 7});
        QCOMPARE(pairs(rsi->simulate(values.size(), 7, low, high)), shifted);
    }

    void windowStartsAtTheFirstValue()
    {
        // Over the whole buffer the warm-up zeros would count as a visit
        // below the low level and buy at 50; the rule starts at 50 instead
        // and buys at 35.
        std::unique_ptr<RSI> rsi = rsiWithValues({50, 25, 35, 75, 65});
        QCOMPARE(pairs(rsi->simulate(12, 7, 30, 70)), Trades({{9, 11}}));
        QCOMPARE(pairs(rsi->simulate(1000, 7, 30, 70)), Trades({{9, 11}}));
        // The last three values alone: no visit below before 35.
        QCOMPARE(pairs(rsi->simulate(3, 7, 30, 70)), Trades());
        QVERIFY(rsi->simulate(0, 7, 30, 70).isEmpty());
        QVERIFY(rsi->simulate(-5, 7, 30, 70).isEmpty());
    }

    void periodChangeRecomputes()
    {
        const QVBexorData::ReaderH bars = IndicatorTest::realBars();
        RSI rsi;
        rsi.setReader(bars);
        rsi.init();
        const QString label = rsi.label();
        rsi.buffer(QStringLiteral("RSI")).data = QVector<float>(bars->numberOfQuotes(), 50.0f);
        // The same period keeps the buffer as it is.
        rsi.simulate(100, 7, 30, 70);
        QCOMPARE(rsi.buffer(QStringLiteral("RSI")).data, QVector<float>(bars->numberOfQuotes(), 50.0f));
        // Another one becomes the parameter and the RSI of that period.
        rsi.simulate(100, 12, 30, 70);
        QCOMPARE(rsi.parameters().value("Period"), 12.0f);
        auto fresh = IndicatorTest::run<RSI>(bars, {{"Period", 12.0f}});
        QCOMPARE(rsi.buffer(QStringLiteral("RSI")).data, fresh->buffer(QStringLiteral("RSI")).data);
        QCOMPARE(rsi.label(), label);
        // Too few bars for the period: no value, no trade, no read outside.
        RSI shortRsi;
        shortRsi.setReader(IndicatorTest::flatBars({1, 2, 3, 2, 1}));
        QVERIFY(shortRsi.simulate(1000, 7, 30, 70).isEmpty());
        QVERIFY(shortRsi.simulate(1000, 0, 30, 70).isEmpty());
    }

    void tradeProfit()
    {
        QVector<float> closes(20, 50.0f);
        closes[4] = 100.0f;
        closes[9] = 110.0f;
        const RSI::TradeSummary one = RSI::summarize(closes, {BayAndSale(4, 9)});
        QCOMPARE(one.trades, 1);
        QCOMPARE(one.days, 5);
        QCOMPARE(RSI::reportRow(12, 20, 70, one), QStringLiteral("12,20,70,1,1.81818,5,9.09091"));

        // A loss counts against the gains; the days add up.
        closes[12] = 110.0f;
        closes[14] = 100.0f;
        const RSI::TradeSummary two = RSI::summarize(closes, {BayAndSale(4, 9), BayAndSale(12, 14)});
        QCOMPARE(two.days, 7);
        QCOMPARE(two.total, float(10.0f / 110.0f * 100.0f) + (-10.0f / 100.0f * 100.0f));

        QVERIFY(std::isnan(RSI::summarize(closes, {}).dayProfit));
    }

    void calibrationFindsTheTrade()
    {
        // A long fall holds the RSI at 0; a purchase at 100 and, five bars
        // later after a climb, a sale at 110 on the last bar. Some pairs see
        // exactly that trade: 10 / 110 = 9.09091 %, 1.81818 % per bar held.
        QVector<float> closes;
        for (int i = 0; i < 60; ++i)
            closes.append(300.0f - 3.5f * i);
        closes += QVector<float>{100, 115, 120, 125, 130, 110};
        QVBexorData::ReaderH bars = IndicatorTest::flatBars(closes);
        bars->setSymbol(QStringLiteral("RISE"));
        RSI rsi;
        rsi.setReader(bars);
        rsi.init();
        rsi.calibrate(7, 0);
        const QStringList lines = reportLines(QStringLiteral("Calibrator/RSI_RISE_7.csv"));
        QVERIFY(lines.size() > 2);
        bool found = false;
        for (const QString &line : lines)
            found = found || line.endsWith(QLatin1String(",1,1.81818,5,9.09091"));
        QVERIFY2(found, qPrintable(lines.join('\n')));
    }

    void reportedRows_data()
    {
        QTest::addColumn<float>("dayProfit");
        QTest::addColumn<float>("last");
        QTest::addColumn<bool>("reported");
        QTest::newRow("first profitable row") << 1.81818f << 0.0f << true;
        QTest::newRow("equal to the row before") << 1.81818f << 1.81818f << false;
        QTest::newRow("equal to an earlier row only") << 1.81818f << 2.5f << true;
        QTest::newRow("the float nearest 0.3 lies above it") << 0.3f << 0.0f << true;
        QTest::newRow("below") << 0.29f << 0.0f << false;
        QTest::newRow("loss") << -2.0f << 0.0f << false;
        QTest::newRow("no trade") << std::numeric_limits<float>::quiet_NaN() << 0.0f << false;
    }

    void reportedRows()
    {
        QFETCH(float, dayProfit);
        QFETCH(float, last);
        QFETCH(bool, reported);
        QCOMPARE(RSI::isReported(dayProfit, last), reported);
    }

    void calibrationReport()
    {
        QVBexorData::ReaderH bars = IndicatorTest::realBars();
        bars->setSymbol(QStringLiteral("ADS.DE"));
        RSI rsi;
        rsi.setReader(bars);
        rsi.init();
        QSignalSpy progress(&rsi, &RSI::progress);
        QSignalSpy failed(&rsi, &RSI::calibrationFailed);
        rsi.calibrate(65, 0);

        QCOMPARE(failed.count(), 0);
        QVERIFY(rsi.calibrationError().isEmpty());
        QCOMPARE(progress.count(), 98);
        for (int i = 0; i < progress.count(); ++i)
            QCOMPARE(progress.at(i).at(0).toInt(), i + 2);
        QCOMPARE(rsi.parameters().value("Period"), 99.0f);

        QStringList lines = reportLines(QStringLiteral("Calibrator/RSI_ADS.DE_65.csv"));
        QVERIFY(lines.size() > 2);
        QCOMPARE(lines.first(), QStringLiteral("Period,LowLevel,HighLevel,Trades,DayProfit, Days, TotalProfit"));
        QCOMPARE(lines.last(), QString()); // the last row ends with a line end
        lines = lines.mid(1, lines.size() - 2);

        // Each row again, from the rule's trades and the closes in double
        // precision; rows in the order of the search, none equal in its
        // profit per bar to the row before it.
        const IndicatorTest::Series closes(bars);
        QVector<int> previousKey{0, 0, 0};
        double previousDayProfit = 0.0;
        RSI check;
        check.setReader(bars);
        check.start();
        for (const QString &line : qAsConst(lines)) {
            const QStringList fields = line.split(QLatin1Char(','));
            QCOMPARE(fields.size(), 7);
            const int period = fields[0].toInt();
            const int low = fields[1].toInt();
            const int high = fields[2].toInt();
            QVERIFY2(period >= 2 && period <= 99 && low >= 1 && high <= 98 && high - low >= 33, qPrintable(line));
            const QVector<int> key{period, high, low};
            QVERIFY2(previousKey < key, qPrintable(line));
            previousKey = key;

            const QVector<BayAndSale> trades = check.simulate(65, period, low, high);
            double total = 0.0;
            int days = 0;
            for (const BayAndSale &trade : trades) {
                QVERIFY(trade.bay() >= bars->numberOfQuotes() - 65 && trade.sale() > trade.bay());
                total += (closes.close[trade.sale()] - closes.close[trade.bay()]) / closes.close[trade.sale()] * 100.0;
                days += trade.sale() - trade.bay();
            }
            QCOMPARE(fields[3].toInt(), trades.size());
            QCOMPARE(fields[5].toInt(), days);
            const double dayProfit = fields[4].toDouble();
            QVERIFY2(std::abs(dayProfit - total / days) < 1e-3 * std::max(1.0, std::abs(dayProfit)), qPrintable(line));
            QVERIFY2(std::abs(fields[6].toDouble() - total) < 1e-3 * std::max(1.0, std::abs(total)), qPrintable(line));
            QVERIFY2(dayProfit > 0.3, qPrintable(line));
            QVERIFY2(dayProfit != previousDayProfit, qPrintable(line));
            previousDayProfit = dayProfit;
        }
    }

    void refusedCalibrations_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("blocked"); // the report's path is taken by a folder
        QTest::newRow("symbol reaching another folder") << QStringLiteral("../../escape") << false;
        QTest::newRow("symbol with a separator") << QStringLiteral("A/B") << false;
        QTest::newRow("no symbol") << QString() << false;
        QTest::newRow("report cannot be written") << QStringLiteral("AAPL") << true;
    }

    void refusedCalibrations()
    {
        QFETCH(QString, symbol);
        QFETCH(bool, blocked);
        QVBexorData::ReaderH bars = IndicatorTest::realBars();
        bars->setSymbol(symbol);
        const QString blockedPath = QStringLiteral("Calibrator/RSI_AAPL_40.csv");
        if (blocked)
            QVERIFY(QDir().mkpath(blockedPath));
        const QStringList before = QDir(QStringLiteral("Calibrator")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        RSI rsi;
        rsi.setReader(bars);
        rsi.init();
        QSignalSpy progress(&rsi, &RSI::progress);
        QSignalSpy failed(&rsi, &RSI::calibrationFailed);
        rsi.calibrate(40, 0); // returns: the caller's completion report follows

        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
        QCOMPARE(rsi.calibrationError(), failed.first().first().toString());
        QCOMPARE(progress.count(), 0);
        QCOMPARE(QDir(QStringLiteral("Calibrator")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        if (blocked)
            QVERIFY(QDir().rmpath(blockedPath));
    }

    void calibrationWithoutSeries()
    {
        RSI rsi;
        QSignalSpy failed(&rsi, &RSI::calibrationFailed);
        rsi.calibrate(65, 0);
        QCOMPARE(failed.count(), 1);
    }
};

ORVANTA_GUI_TEST_MAIN(TestRsiSimulation)
#include "tst_rsisimulation.moc"
