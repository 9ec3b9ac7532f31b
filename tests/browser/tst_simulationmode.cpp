// The browser's simulation mode, benchmark panel and pair series, driven
// through the pane's buttons and the panels' signals: the days limit and
// the bars the chart gets, the trades the simulator panel records, the stop
// loss, and the guards for an empty series or no selection.

#include "SampleStore.h"
#include "support/DialogAnswers.h"
#include "support/LateService.h"
#include "support/LoopbackService.h"
#include "support/TestMain.h"

#include "browser/Benchmarking.h"
#include "browser/Simulator.h"
#include "browser/StockList.h"
#include "browser/StorageBrowser.h"
#include "data/Informator.h"
#include "data/Reader.h"
#include "widgets/App.h"
#include "widgets/BusyIndicators.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>

using QVBexorBrowser::Benchmarking;
using QVBexorBrowser::StockList;
using QVBexorBrowser::StorageBrowser;
using QVBexorData::Reader;
using TestSupport::DialogAnswers;
using TestSupport::LoopbackService;

Q_DECLARE_METATYPE(QVBexorData::Reader::TimeFrameMode)

namespace {

using SampleStore::storage;

// A stored series of daily bars from 2020-01-01 on, one (low, close) pair
// per bar, oldest first; written newest first as the store keeps it.
void storeSeries(const QString &symbol, const QVector<QPair<double, double>> &bars)
{
    QByteArray text = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    const QDate first(2020, 1, 1);
    for (int i = bars.size() - 1; i >= 0; --i) {
        const double low = bars.at(i).first;
        const double close = bars.at(i).second;
        const double high = qMax(low, close) + 1;
        text += QStringLiteral("%1,%2,%3,%4,%5,1000,%5\n")
                    .arg(first.addDays(i).toString(Qt::ISODate))
                    .arg(close)
                    .arg(high)
                    .arg(low)
                    .arg(close)
                    .toLatin1();
    }
    QVERIFY(TestSupport::writeFile(storage() + symbol + ".csv", text));
}

// The store's TSLA: the `count` newest real bars of the fixture up to
// `newest`, as the store keeps them.
void storeTeslaUpTo(const QDate &newest, int count)
{
    const QByteArray fixture = TestSupport::readFile(TestSupport::sourcePath("tests/browser/fixtures/TSLA.csv"));
    QList<QByteArray> lines = fixture.trimmed().split('\n');
    QByteArray text = lines.takeFirst() + '\n';
    for (const QByteArray &line : qAsConst(lines)) {
        if (count > 0 && QDate::fromString(QString::fromLatin1(line.left(10)), Qt::ISODate) <= newest) {
            text += line + '\n';
            --count;
        }
    }
    QCOMPARE(count, 0);
    QVERIFY(TestSupport::writeFile(storage() + "TSLA.csv", text));
}

// 70 bars closing at 100, then the given (low, close) bars.
QVector<QPair<double, double>> flatThen(const QVector<QPair<double, double>> &tail)
{
    QVector<QPair<double, double>> bars(70, qMakePair(100.0, 100.0));
    return bars + tail;
}

struct Chart
{
    QList<QVBexorData::ReaderH> readers;
    int bars() const { return readers.isEmpty() ? -1 : readers.last()->numberOfQuotes(); }
    QString symbol() const { return readers.isEmpty() ? QString() : readers.last()->symbol(); }
};

QTreeWidgetItem *row(StorageBrowser &pane, const QString &symbol)
{
    const QList<QTreeWidgetItem *> found =
        pane.stockList()->findItems(symbol, Qt::MatchExactly, StockList::SymbolColumn);
    return found.isEmpty() ? nullptr : found.first();
}

} // namespace

class TestSimulationMode : public QObject
{
    Q_OBJECT

    LoopbackService *m_service = nullptr;
    Chart m_chart;
    // The frame the chart shows; like the work area, it turns every series
    // it gets into that frame, in place.
    Reader::TimeFrameMode m_frame = Reader::Day;

    void watch(StorageBrowser &pane)
    {
        m_chart = Chart();
        connect(&pane, &StorageBrowser::chartItemSeletected, &pane, [this](QVBexorData::ReaderH reader) {
            reader->setTimeFrameMode(m_frame);
            m_chart.readers.append(reader);
        });
    }

private slots:
    void initTestCase()
    {
        m_service = new LoopbackService;
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        QVERIFY(SampleStore::put("_meta.tdb"));
    }

    void cleanupTestCase() { delete m_service; }

    void init()
    {
        m_service->useAsService();
        for (const char *symbol : {"AAPL", "MSFT", "UTX"}) {
            QVERIFY(SampleStore::put(QLatin1String(symbol) + ".csv"));
        }
        QFile::remove(StorageBrowser::lastKnownSymbolsPath());
        Reader::setDaysLimit(-1);
    }

    void cleanup()
    {
        Reader::setDaysLimit(-1);
        m_frame = Reader::Day;
    }

    // Entering shows the oldest 70 bars, Next one more, leaving all again;
    // a No keeps the mode as it was.
    void modeCutsTheSeriesToTheReplayedDays()
    {
        StorageBrowser pane;
        watch(pane);
        QSignalSpy off(&pane, &StorageBrowser::simulatorOff);
        pane.slotSetSymbols({"AAPL", "MSFT"});
        row(pane, "AAPL")->setSelected(true);
        QCOMPARE(m_chart.bars(), 753);
        const QDate oldest = m_chart.readers.last()->quote(0).datetime().date();

        pane.simulatorButton()->click();
        QCOMPARE(Reader::daysLimit(), 70);
        QVERIFY(pane.simulator()->isVisibleTo(&pane));
        QCOMPARE(off.takeFirst().at(0).toBool(), false);
        QCOMPARE(m_chart.symbol(), QString("AAPL"));
        QCOMPARE(m_chart.bars(), 70);
        QCOMPARE(m_chart.readers.last()->quote(0).datetime().date(), oldest);

        pane.simulator()->nextDayButton()->click();
        QCOMPARE(m_chart.bars(), 71);
        QCOMPARE(pane.currentReader()->numberOfQuotes(), 71);

        {
            DialogAnswers answers({QVWidgets::MessageBox::No});
            pane.simulatorButton()->click();
            QCOMPARE(answers.asked().size(), 1);
            QVERIFY(answers.asked().first().startsWith("You are about to leave the simulation mode."));
        }
        QVERIFY(pane.simulatorButton()->isChecked());
        QCOMPARE(Reader::daysLimit(), 71);
        QCOMPARE(m_chart.bars(), 71);
        QVERIFY(off.isEmpty());

        {
            DialogAnswers answers({QVWidgets::MessageBox::Yes});
            pane.simulatorButton()->click();
        }
        QVERIFY(!pane.simulatorButton()->isChecked());
        QCOMPARE(Reader::daysLimit(), -1);
        QVERIFY(!pane.simulator()->isVisibleTo(&pane));
        QCOMPARE(off.takeFirst().at(0).toBool(), true);
        QCOMPARE(m_chart.bars(), 753);
    }

    // Buying at a close of 100 and selling at 110 makes 10 %; the list is
    // locked to the symbol while the position is open.
    void tradeRecordsProfit()
    {
        storeSeries("SIMA", flatThen({{100, 110}}));
        StorageBrowser pane;
        watch(pane);
        pane.slotSetSymbols({"SIMA"});
        row(pane, "SIMA")->setSelected(true);
        pane.simulatorButton()->click();
        QVERIFY(pane.simulator()->buyButton()->isEnabled());

        pane.simulator()->buyButton()->click();
        QCOMPARE(pane.simulator()->startValue(), 100.0f);
        QVERIFY(!pane.stockList()->isEnabled());
        pane.simulator()->nextDayButton()->click();
        QCOMPARE(m_chart.bars(), 71);
        pane.simulator()->buyButton()->click();
        QVERIFY(pane.stockList()->isEnabled());
        QCOMPARE(pane.simulator()->profit(), 10.0f);
        QCOMPARE(pane.simulator()->totalProfit(), 10.0f);
        QVERIFY(pane.simulator()->report().contains("=========Symbol:SIMA========\nStart Value: 100 "));
        QVERIFY(pane.simulator()->report().contains("End Value  : 110 "));

        // Leaving with a position open frees the list again.
        pane.simulator()->buyButton()->click();
        QVERIFY(!pane.stockList()->isEnabled());
        DialogAnswers answers({QVWidgets::MessageBox::Yes});
        pane.simulatorButton()->click();
        QVERIFY(pane.stockList()->isEnabled());
        QVERIFY(!pane.simulator()->buyButton()->isChecked());
    }

    // The stop is tested against the low of the day stepped to, whatever
    // frame the chart shows: the purchase is on Tue 2020-03-10, and the
    // Monday before it, in the same week, month, quarter and year, has a
    // low of `earlier`.
    void stopLoss_data()
    {
        QTest::addColumn<Reader::TimeFrameMode>("frame");
        QTest::addColumn<bool>("boxChecked");
        QTest::addColumn<bool>("positionOpen");
        QTest::addColumn<double>("earlier");
        QTest::addColumn<double>("low");
        QTest::addColumn<bool>("fires");
        QTest::newRow("low 90 stays") << Reader::Day << true << true << 100.0 << 90.0 << false;
        QTest::newRow("low 89.99 fires") << Reader::Day << true << true << 100.0 << 89.99 << true;
        QTest::newRow("box unchecked") << Reader::Day << false << true << 100.0 << 50.0 << false;
        QTest::newRow("no position") << Reader::Day << true << false << 100.0 << 50.0 << false;
        const QList<QPair<const char *, Reader::TimeFrameMode>> frames = {
            {"D", Reader::Day}, {"W", Reader::Week}, {"M", Reader::Month}, {"Q", Reader::Quarter}, {"Y", Reader::Year}};
        for (const auto &frame : frames) {
            QTest::addRow("%s: a low before the purchase stays", frame.first)
                << frame.second << true << true << 50.0 << 90.0 << false;
            QTest::addRow("%s: the day's own low fires", frame.first)
                << frame.second << true << true << 50.0 << 89.99 << true;
        }
    }

    void stopLoss()
    {
        QFETCH(Reader::TimeFrameMode, frame);
        QFETCH(bool, boxChecked);
        QFETCH(bool, positionOpen);
        QFETCH(double, earlier);
        QFETCH(double, low);
        QFETCH(bool, fires);
        QVector<QPair<double, double>> bars = flatThen({{low, 95}});
        bars[68].first = earlier;
        storeSeries("SIMB", bars);
        m_frame = frame;
        StorageBrowser pane;
        watch(pane);
        pane.slotSetSymbols({"SIMB"});
        row(pane, "SIMB")->setSelected(true);
        pane.simulatorButton()->click();
        if (boxChecked)
            pane.simulator()->stopLossBox()->click();
        QCOMPARE(pane.simulator()->stopLossPercent()->value(), 10);
        if (positionOpen)
            pane.simulator()->buyButton()->click();

        DialogAnswers answers({QVWidgets::MessageBox::Ok});
        pane.simulator()->nextDayButton()->click();
        QCOMPARE(m_chart.readers.last()->timeFrameMode(), frame);
        QCOMPARE(Reader::daysLimit(), 71);
        if (frame == Reader::Day)
            QCOMPARE(m_chart.bars(), 71);
        QCOMPARE(answers.asked().size(), fires ? 1 : 0);
        if (fires) {
            QCOMPARE(pane.simulator()->profit(), -10.0f);
            QCOMPARE(pane.simulator()->totalProfit(), -10.0f);
            QVERIFY(pane.simulator()->report().contains("End Value  : 0 (Date: "
                                                        + QStringLiteral("3/11/2020") + ")"));
            QVERIFY(!pane.simulator()->buyButton()->isChecked());
            QVERIFY(pane.stockList()->isEnabled());
        } else {
            QCOMPARE(pane.simulator()->buyButton()->isChecked(), positionOpen);
            QVERIFY(pane.simulator()->report().isEmpty());
        }
        DialogAnswers leave({QVWidgets::MessageBox::Yes});
        pane.simulatorButton()->click();
    }

    // Bought at the close of the newest stored day, the position meets no
    // later day: Next shows that day again, and the stop is not tested
    // against a low that came before the purchase. A day after it still
    // fires the stop.
    void stopWaitsForADayAfterThePurchase_data()
    {
        QTest::addColumn<QDate>("newest");
        QTest::addColumn<int>("bars"); // the purchase is on the 70th
        QTest::addColumn<int>("stop"); // per cent
        QTest::addColumn<QDate>("fired"); // the day the stop fires; null where it holds
        const QDate monday(2015, 8, 24);
        const QDate friday(2015, 8, 21);
        QTest::newRow("bought on the newest day, a Monday") << monday << 70 << 10 << QDate();
        QTest::newRow("bought on the newest day, a Friday") << friday << 70 << 0 << QDate();
        QTest::newRow("bought the Friday before it") << monday << 71 << 10 << monday;
    }

    void stopWaitsForADayAfterThePurchase()
    {
        QFETCH(QDate, newest);
        QFETCH(int, bars);
        QFETCH(int, stop);
        QFETCH(QDate, fired);
        storeTeslaUpTo(newest, bars);
        StorageBrowser pane;
        watch(pane);
        pane.slotSetSymbols({"TSLA"});
        row(pane, "TSLA")->setSelected(true);
        pane.simulatorButton()->click();
        pane.simulator()->stopLossBox()->click();
        pane.simulator()->stopLossPercent()->setValue(stop);
        pane.simulator()->buyButton()->click();
        const float bought = pane.simulator()->startValue();

        for (int step = 0; step < 2; ++step) {
            DialogAnswers answers({QVWidgets::MessageBox::Ok});
            pane.simulator()->nextDayButton()->click();
            QCOMPARE(m_chart.readers.last()->quote(m_chart.bars() - 1).datetime().date(), newest);
            if (fired.isValid() && step == 0) {
                QCOMPARE(answers.asked().size(), 1);
                QVERIFY(pane.simulator()->report().contains(
                    "End Value  : 0 (Date: " + fired.toString("M/d/yyyy") + ")"));
                QVERIFY(!pane.simulator()->buyButton()->isChecked());
                break;
            }
            QVERIFY2(answers.asked().isEmpty(), qPrintable(pane.simulator()->report()));
            QVERIFY(pane.simulator()->buyButton()->isChecked());
            QVERIFY(pane.simulator()->report().isEmpty());
        }
        // Sold on that day, the trade is at its close.
        if (!fired.isValid()) {
            pane.simulator()->buyButton()->click();
            QCOMPARE(pane.simulator()->profit(), 0.0f);
            QVERIFY(pane.simulator()->report().contains(
                "Start Value: " + QString::number(double(bought), 'g', 6) + " (Date: " + newest.toString("M/d/yyyy")));
        }
        DialogAnswers leave({QVWidgets::MessageBox::Yes});
        pane.simulatorButton()->click();
    }

    // Next Day pressed again while the step before waits for the quotes
    // service: every day is stepped to and tested in turn, so the day whose
    // low sets off the stop is not skipped; the pane closed during a step's
    // wait ends it.
    void stepsDuringAWaitAreEachTaken_data()
    {
        QTest::addColumn<bool>("closeThePane");
        QTest::newRow("a second step") << false;
        QTest::newRow("the pane closed") << true;
    }

    void stepsDuringAWaitAreEachTaken()
    {
        QFETCH(bool, closeThePane);
        storeSeries("SIMB", flatThen({{89.99, 95}, {99, 100}}));
        TestSupport::LateService late(300);
        late.useAsService();
        QPointer<StorageBrowser> pane = new StorageBrowser;
        watch(*pane);
        pane->slotSetSymbols({"SIMB"});
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane));
        QTest::qWait(50);
        row(*pane, "SIMB")->setSelected(true);
        QTRY_COMPARE(m_chart.symbol(), QStringLiteral("SIMB"));
        pane->simulatorButton()->click();
        QTRY_COMPARE(m_chart.bars(), 70);
        pane->simulator()->stopLossBox()->click();
        pane->simulator()->buyButton()->click();

        DialogAnswers answers({QVWidgets::MessageBox::Ok});
        const int asked = late.historyRequests();
        QTimer::singleShot(100, [&] {
            if (closeThePane)
                delete pane.data();
            else
                pane->simulator()->nextDayButton()->click();
        });
        pane->simulator()->nextDayButton()->click();
        QVERIFY(late.historyRequests() > asked);
        if (closeThePane) {
            QVERIFY(!pane);
            return;
        }
        QTRY_COMPARE(Reader::daysLimit(), 72);
        QTRY_COMPARE(m_chart.bars(), 72);
        QCOMPARE(answers.asked().size(), 1);
        QCOMPARE(pane->simulator()->profit(), -10.0f);
        QVERIFY(!pane->simulator()->buyButton()->isChecked());
        DialogAnswers leave({QVWidgets::MessageBox::Yes});
        pane->simulatorButton()->click();
        delete pane.data();
    }

    // AAPL's real days in every frame: bought at Wed 2015-08-26's close
    // (109.69) after the Monday's low of 92.00, the next day's low of
    // 110.02 sets off no stop of 10 %, and the sale six trading days later
    // is at Thu 2015-09-03's close (110.37).
    void tradeStepsOneDayInEveryFrame_data()
    {
        QTest::addColumn<Reader::TimeFrameMode>("frame");
        QTest::newRow("D") << Reader::Day;
        QTest::newRow("W") << Reader::Week;
        QTest::newRow("M") << Reader::Month;
        QTest::newRow("Q") << Reader::Quarter;
        QTest::newRow("Y") << Reader::Year;
    }

    void tradeStepsOneDayInEveryFrame()
    {
        QFETCH(Reader::TimeFrameMode, frame);
        m_frame = frame;
        StorageBrowser pane;
        watch(pane);
        pane.slotSetSymbols({"AAPL"});
        row(pane, "AAPL")->setSelected(true);
        pane.simulatorButton()->click();
        pane.simulator()->stopLossBox()->click();
        DialogAnswers answers({QVWidgets::MessageBox::Ok});
        for (int step = 0; step < 94; ++step)
            pane.simulator()->nextDayButton()->click();
        QCOMPARE(m_chart.readers.last()->timeFrameMode(), frame);
        QCOMPARE(m_chart.readers.last()->lastDate(), QDate(2015, 8, 26));

        pane.simulator()->buyButton()->click();
        QCOMPARE(pane.simulator()->startValue(), 109.69f);
        pane.simulator()->nextDayButton()->click();
        QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.asked().join('|')));
        QVERIFY(pane.simulator()->buyButton()->isChecked());
        for (int step = 0; step < 5; ++step)
            pane.simulator()->nextDayButton()->click();
        QVERIFY2(answers.asked().isEmpty(), qPrintable(answers.asked().join('|')));
        pane.simulator()->buyButton()->click();

        const float start = 109.69f;
        const float end = 110.37f;
        QCOMPARE(pane.simulator()->profit(), ((end - start) * 100.0f) / start);
        const QString report = pane.simulator()->report();
        QVERIFY2(report.contains("Start Value: 109.69 (Date: " + QStringLiteral("8/26/2015") + ")"),
                 qPrintable(report));
        QVERIFY2(report.contains("End Value  : 110.37 (Date: " + QStringLiteral("9/3/2015") + ")"),
                 qPrintable(report));
        DialogAnswers leave({QVWidgets::MessageBox::Yes});
        pane.simulatorButton()->click();
    }

    // Nothing selected and no bars: the slots do nothing rather than read
    // a bar that is not there.
    void guardsEmptySeriesAndNoSelection()
    {
        storeSeries("EMPTY", {});
        StorageBrowser pane;
        watch(pane);
        pane.slotSetSymbols({"AAPL", "EMPTY"});
        QCOMPARE(pane.currentReader()->numberOfQuotes(), 0);
        pane.slotGoLong();
        QVERIFY(pane.stockList()->isEnabled());
        QCOMPARE(pane.simulator()->startValue(), -1.0f);
        pane.slotClosePosition();
        pane.slotStopLos(10);
        QCOMPARE(pane.simulator()->totalProfit(), 0.0f);
        pane.slotNextDay();
        QCOMPARE(Reader::daysLimit(), -1);
        pane.slotPair("MSFT");
        pane.slotPaarCheckedWithSelected();
        QVERIFY(m_chart.readers.isEmpty());

        // A selected row without bars: Next and Buy leave the record as it is.
        row(pane, "EMPTY")->setSelected(true);
        QCOMPARE(m_chart.bars(), 0);
        pane.simulatorButton()->click();
        pane.simulator()->nextDayButton()->click();
        QCOMPARE(Reader::daysLimit(), 70);
        pane.slotGoLong();
        QCOMPARE(pane.simulator()->startValue(), -1.0f);
        DialogAnswers leave({QVWidgets::MessageBox::Yes});
        pane.simulatorButton()->click();
    }

    // The pair of a symbol with itself is 1 on every bar; the checked
    // variant takes the lowest checked row.
    void pairSeries()
    {
        StorageBrowser pane;
        watch(pane);
        pane.slotSetSymbols({"AAPL", "MSFT", "UTX"});
        row(pane, "AAPL")->setSelected(true);
        m_chart = Chart();

        pane.slotPair("AAPL");
        QCOMPARE(m_chart.symbol(), QString("AAPL vs. AAPL"));
        QVERIFY(m_chart.bars() >= 753);
        const QVBexorData::Quote &bar = m_chart.readers.last()->quote(10);
        QCOMPARE(bar.close(), 1.0f);
        QCOMPARE(bar.open(), 1.0f);
        QCOMPARE(bar.volume(), qint64(0));
        QVERIFY(pane.updateIndication()->text().contains("Calculation \"AAPL vs. AAPL\" is in progress."));
        QVERIFY(!pane.updateIndication()->isVisible());
        QCOMPARE(pane.currentReader()->symbol(), QString("AAPL vs. AAPL"));

        m_chart = Chart();
        pane.slotPaarCheckedWithSelected();
        QVERIFY(m_chart.readers.isEmpty());
        StockList::setChecked(row(pane, "MSFT"), true);
        StockList::setChecked(row(pane, "UTX"), true);
        pane.slotPaarCheckedWithSelected();
        QCOMPARE(m_chart.symbol(), QString("AAPL vs. UTX"));
    }

    // The benchmark panel lists the browser's rows, pairs the chosen one
    // with the selected stock, and loses its choice when the browser's
    // selection moves.
    void benchmarkPanel()
    {
        StorageBrowser pane;
        watch(pane);
        pane.slotSetSymbols({"MSFT", "AAPL", "UTX"});
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        row(pane, "AAPL")->setSelected(true);
        QSignalSpy off(&pane, &StorageBrowser::simulatorOff);

        pane.benchmarkingButton()->click();
        Benchmarking *panel = pane.benchmarking();
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->storageBrowser(), &pane);
        QCOMPARE(off.takeFirst().at(0).toBool(), false);
        QTreeWidget *list = panel->list();
        QCOMPARE(list->topLevelItemCount(), 3);
        QStringList shown;
        for (int i = 0; i < 3; ++i)
            shown << list->topLevelItem(i)->text(0);
        QCOMPARE(shown, pane.symbols());
        QVERIFY(list->isEnabled());

        QSignalSpy pairs(panel, &Benchmarking::pair);
        m_chart = Chart();
        list->topLevelItem(pane.symbols().indexOf("MSFT"))->setSelected(true);
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(m_chart.symbol(), QString("AAPL vs. MSFT"));

        row(pane, "AAPL")->setSelected(false);
        QVERIFY(!list->isEnabled());
        row(pane, "UTX")->setSelected(true);
        QVERIFY(list->selectedItems().isEmpty());
        QCOMPARE(pairs.size(), 1);
        QCOMPARE(m_chart.symbol(), QString("UTX"));

        pane.benchmarkingButton()->click();
        QVERIFY(!panel->isVisible());
        QCOMPARE(off.takeFirst().at(0).toBool(), true);
        QCOMPARE(Reader::daysLimit(), -1);
    }

    // A panel outside a browser stays empty and sends nothing.
    void benchmarkPanelWithoutBrowser()
    {
        Benchmarking panel;
        panel.show();
        QVERIFY(!panel.storageBrowser());
        QCOMPARE(panel.list()->topLevelItemCount(), 0);
    }
};

ORVANTA_APP_TEST_MAIN(TestSimulationMode)
#include "tst_simulationmode.moc"
