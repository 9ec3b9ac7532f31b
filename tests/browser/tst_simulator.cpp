// The trading simulator panel: its texts, trades and their sums, the report,
// and when the stop loss fires.
#include "browser/Simulator.h"
#include "support/DialogAnswers.h"
#include "support/TestMain.h"
#include "widgets/App.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>

using QVBexorBrowser::Simulator;

namespace {

// Builds the whole text the panel shows and reports for one trade: the symbol banner, the start
// and end values with their dates, the trade's profit, a rule line and the running total. The
// tests compare against it in full, so any change to the panel's layout must be mirrored here.
QString infoText(const QString &symbol, const QString &start, const QString &startDate, const QString &end,
                 const QString &endDate, const QString &profit, const QString &total)
{
    // All seven values are filled in one arg() call, and the literal "%" after %6 and %7 stays as
    // it is because a newline, not a digit, follows it.
    return QStringLiteral("=========Symbol:%1========\nStart Value: %2 (Date: %3)\nEnd Value  : %4 (Date: %5)\n"
                          "Profit: %6%\n---------------------------\nTotal Profit: %7%\n")
        .arg(symbol, start, startDate, end, endDate, profit, total);
}

// What the browser does on "&Buy" and on "&Sale".
void open(Simulator &panel, float price, const QDate &day)
{
    // The click comes first, so the button is checked and reads "&Sale" before the values are set.
    // The end value of -1 and the null end date clear any earlier sale before updateInfo redraws
    // the text.
    panel.buyButton()->click();
    panel.setStartValue(price);
    panel.setStartDate(day);
    panel.setEndValue(-1);
    panel.setEndDate(QDate());
    panel.setCurrentSymbol(QStringLiteral("AAPL"));
    panel.updateInfo();
}

void close(Simulator &panel, float price, const QDate &day)
{
    // The second click unchecks the button. Profit is computed before the total because the total
    // follows the trades' profits: 10 and then -5 give 5 in tradesAddUpAndEnterTheReport.
    panel.buyButton()->click();
    panel.setEndValue(price);
    panel.setEndDate(day);
    panel.calculateProfit();
    panel.calculateTotalProfit();
    panel.updateInfo();
}

} // namespace

// QtTest runs these slots in their declared order. Each one builds its own panel, so no panel
// state carries from one test to the next.
class TestSimulator : public QObject
{
    Q_OBJECT

private slots:
    void newPanel();
    void tradesAddUpAndEnterTheReport();
    void valueTexts();
    void stopLoss_data();
    void stopLoss();
    void stopLossFieldsFollowTheirBox();
    void datesInTheLanguageShown_data();
    void datesInTheLanguageShown();
};

// A fresh panel shows "?" for both values and both dates and 0 for both profits. Next emits
// nextDay even with no position open.
void TestSimulator::newPanel()
{
    Simulator panel;
    QCOMPARE(panel.information()->toPlainText(), infoText("", "?", "?", "?", "?", "0", "0"));
    QCOMPARE(panel.buyButton()->text(), QStringLiteral("&Buy"));
    QCOMPARE(panel.nextDayButton()->text(), QStringLiteral("Next >>"));
    QCOMPARE(panel.report(), QString());
    QSignalSpy next(&panel, &Simulator::nextDay);
    panel.nextDayButton()->click();
    QCOMPARE(next.count(), 1);
}

// Worked numbers: 100 to 110 is (110 - 100) / 100 * 100 = 10 %, and 10 to 9.5 is -5 %, so the
// total is 5. Each closed trade appends its own block to the report.
void TestSimulator::tradesAddUpAndEnterTheReport()
{
    Simulator panel;
    QSignalSpy longs(&panel, &Simulator::goLong);
    QSignalSpy closes(&panel, &Simulator::closePosition);
    const QDate monday(2014, 1, 27);
    const QDate friday(2014, 1, 31);
    const QString mondayText = QStringLiteral("1/27/2014"); // as English writes it
    const QString fridayText = QStringLiteral("1/31/2014");

    open(panel, 100, monday);
    QCOMPARE(panel.buyButton()->text(), QStringLiteral("&Sale"));
    QCOMPARE(panel.report(), QString());
    close(panel, 110, friday);
    QCOMPARE(panel.profit(), 10.0f);
    const QString first = infoText("AAPL", "100", mondayText, "110",
                                   fridayText, "10", "10");
    QCOMPARE(panel.report(), first);

    open(panel, 10, monday);
    close(panel, 9.5f, friday);
    QCOMPARE(panel.profit(), -5.0f);
    QCOMPARE(panel.totalProfit(), 5.0f);
    QCOMPARE(panel.report(), first + infoText("AAPL", "10", mondayText, "9.5",
                                              fridayText, "-5", "5"));
    QCOMPARE(longs.count(), 2);
    QCOMPARE(closes.count(), 2);

    // The report shows until the next opening replaces it.
    panel.reportButton()->click();
    QCOMPARE(panel.information()->toPlainText(), panel.report());
    // Opening after the report button has been clicked rewrites the information text with the new
    // trade, so the report no longer shows.
    open(panel, 20, monday);
    QVERIFY(panel.information()->toPlainText().contains("Start Value: 20 "));

    // A reset keeps the last dates and symbol beside "?" values.
    panel.reset();
    QCOMPARE(panel.report(), QString());
    QVERIFY(panel.information()->toPlainText().startsWith("=========Symbol:AAPL========\nStart Value: ? (Date: "
                                                          + mondayText));
}

// Values are printed with six significant digits. That turns 1234567 into 1.23457e+06, while 0
// stays 0.
void TestSimulator::valueTexts()
{
    Simulator panel;
    panel.setStartValue(0);
    panel.setEndValue(1234567);
    panel.updateInfo();
    QVERIFY(panel.information()->toPlainText().contains("Start Value: 0 "));
    QVERIFY(panel.information()->toPlainText().contains("End Value  : 1.23457e+06 "));
}

void TestSimulator::stopLoss_data()
{
    QTest::addColumn<bool>("boxChecked");
    QTest::addColumn<bool>("positionOpen");
    QTest::addColumn<float>("start");
    QTest::addColumn<float>("low");
    QTest::addColumn<bool>("fires");

    // With a start of 100 and a stop of 10 %, the limit is 90. A low of exactly 90 does not fire;
    // only a low below it, such as 89.99, does.
    QTest::newRow("exactly 10 % down") << true << true << 100.0f << 90.0f << false;
    QTest::newRow("just past 10 %") << true << true << 100.0f << 89.99f << true;
    QTest::newRow("box unchecked") << false << true << 100.0f << 50.0f << false;
    QTest::newRow("no position") << true << false << 100.0f << 50.0f << false;
    // A start of 0 gives no percentage to compare against, so even a low of 0 fires nothing.
    QTest::newRow("start 0, no percentage") << true << true << 0.0f << 0.0f << false;
}

void TestSimulator::stopLoss()
{
    QFETCH(bool, boxChecked);
    QFETCH(bool, positionOpen);
    QFETCH(float, start);
    QFETCH(float, low);
    QFETCH(bool, fires);

    Simulator panel;
    if (boxChecked)
        panel.stopLossBox()->click();
    if (positionOpen)
        open(panel, start, QDate(2014, 1, 27));
    QSignalSpy stops(&panel, &Simulator::stopLos);
    QSignalSpy closes(&panel, &Simulator::closePosition);
    TestSupport::DialogAnswers answers({0x400});
    panel.checkStopLos(low);

    QCOMPARE(stops.count(), fires ? 1 : 0);
    QCOMPARE(answers.asked().size(), fires ? 1 : 0);
    // When the stop fires, the panel emits stopLos with the percent (10) and unchecks Buy, but it
    // never emits closePosition; that signal comes only from the button.
    QCOMPARE(closes.count(), 0);
    if (fires) {
        QCOMPARE(stops.first().first().toInt(), 10);
        QVERIFY(!panel.buyButton()->isChecked());
        QCOMPARE(panel.buyButton()->text(), QStringLiteral("&Buy"));
    } else {
        QCOMPARE(panel.buyButton()->isChecked(), positionOpen);
    }
}

// The label and the spin box are enabled only while the box is checked. The box starts unchecked,
// with a default of 10 and a "%" suffix.
void TestSimulator::stopLossFieldsFollowTheirBox()
{
    Simulator panel;
    QVERIFY(!panel.stopLossLabel()->isEnabled());
    QVERIFY(!panel.stopLossPercent()->isEnabled());
    QCOMPARE(panel.stopLossPercent()->value(), 10);
    QCOMPARE(panel.stopLossPercent()->suffix(), QStringLiteral("%"));
    panel.stopLossBox()->click();
    QVERIFY(panel.stopLossLabel()->isEnabled());
    QVERIFY(panel.stopLossPercent()->isEnabled());
    panel.stopLossBox()->click();
    QVERIFY(!panel.stopLossPercent()->isEnabled());
}

void TestSimulator::datesInTheLanguageShown_data()
{
    // The expected dates depend on the chosen language alone. The German and Russian rows both
    // give 14.04.2015, while English under a German locale still gives 4/14/2015.
    QTest::addColumn<QString>("system"); // the process locale, as LANG sets it
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::newRow("German") << "de_DE" << "de" << "14.04.2015" << "26.12.2017";
    QTest::newRow("Russian") << "ru_RU" << "ru" << "14.04.2015" << "26.12.2017";
    QTest::newRow("Russian under a C locale") << "C" << "ru" << "14.04.2015" << "26.12.2017";
    QTest::newRow("English under a German locale") << "de_DE" << "en" << "4/14/2015" << "12/26/2017";
}

// The report writes its dates as the language of the window does, whatever
// the process locale.
void TestSimulator::datesInTheLanguageShown()
{
    QFETCH(QString, system);
    QFETCH(QString, language);
    QFETCH(QString, start);
    QFETCH(QString, end);
    // The scope guard restores the C locale and English even when a QVERIFY2 below returns early,
    // so later tests see the defaults again.
    QLocale::setDefault(QLocale(system));
    QVWidgets::App::theApp()->setCurrentLanguage(language);
    const auto restore = qScopeGuard([] {
        QLocale::setDefault(QLocale::c());
        QVWidgets::App::theApp()->setCurrentLanguage(QStringLiteral("en"));
    });
    Simulator panel;
    // The float 126.3f is not exact, but six significant digits still print it as 126.3.
    open(panel, 126.3f, QDate(2015, 4, 14));
    close(panel, 130, QDate(2017, 12, 26));
    const QString report = panel.report();
    QVERIFY2(report.contains("Start Value: 126.3 (Date: " + start + ")\n"), qPrintable(report));
    QVERIFY2(report.contains("End Value  : 130 (Date: " + end + ")\n"), qPrintable(report));
}

ORVANTA_APP_TEST_MAIN(TestSimulator)
#include "tst_simulator.moc"
