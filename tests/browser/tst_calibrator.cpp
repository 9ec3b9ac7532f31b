// The calibrator: the order in which a list is calibrated on the worker
// thread, the overall bar, the reports written, Stop during a run, symbols
// with too few bars, quitting during a run, and the pane's way to it. The
// worker updates each series against the loopback quotes service.

#include "SampleStore.h"
#include "support/LoopbackService.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include "browser/Calibrator.h"
#include "browser/StockList.h"
#include "browser/StorageBrowser.h"
#include "data/Informator.h"
#include "data/SymbolLock.h"
#include "indicators/RSI.h"
#include "widgets/App.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "VTools/SettingsStore.h"

using QVBexorBrowser::Calibrator;
using QVBexorBrowser::CalibratorThread;
using QVBexorBrowser::StorageBrowser;
using TestSupport::LoopbackService;

namespace {

using SampleStore::storage;

QString report(const QString &symbol, int bars = 65)
{
    return QStringLiteral("Calibrator/RSI_%1_%2.csv").arg(symbol).arg(bars);
}

// What the window reports, in the order it happens, seen from the GUI thread.
struct Run
{
    QStringList done;
    QList<int> overall;

    explicit Run(Calibrator &calibrator)
    {
        QObject::connect(calibrator.worker(), &CalibratorThread::done, &calibrator,
                         [this](const QString &symbol) { done.append(symbol); });
        QObject::connect(calibrator.overallProgress(), &QProgressBar::valueChanged, &calibrator,
                         [this](int value) { overall.append(value); });
    }
};

// A quotes service that takes its time: every history request is answered,
// after `delayMs`, with the stored sample series of AAPL; anything else
// gets 404.
class SlowService : public TestSupport::ReplyServer
{
public:
    explicit SlowService(int delayMs)
        : ReplyServer([this, delayMs](QTcpSocket *socket, const QByteArray &request) {
            QTimer::singleShot(delayMs, socket, [this, socket, request]() { answer(socket, request); });
        })
    {
    }
    int answered = 0;

private:
    void answer(QTcpSocket *socket, const QByteArray &request)
    {
        QByteArray body;
        QByteArray status = "404 Not Found";
        if (request.startsWith("GET /table.csv")) {
            QFile file(TestSupport::sourcePath("resources/storage/AAPL.csv"));
            if (file.open(QIODevice::ReadOnly))
                body = file.readAll();
            status = "200 OK";
        }
        ++answered;
        reply(socket, status, body, "text/csv");
    }
};

// A base URL on which nothing listens.
QString closedServiceUrl()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
}

} // namespace

class TestCalibrator : public QObject
{
    Q_OBJECT

    LoopbackService *m_service = nullptr;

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
        QDir("Calibrator").removeRecursively();
    }

    void window()
    {
        Calibrator calibrator;
        QVERIFY(calibrator.windowTitle().endsWith(" Calibrator"));
        QVERIFY(calibrator.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(calibrator.periodBox()->value(), 65);
        QCOMPARE(calibrator.periodBox()->minimum(), 1);
        QCOMPARE(calibrator.periodBox()->maximum(), 1000);
        QCOMPARE(calibrator.periodBox()->suffix(), QString(" Quotes"));
        QCOMPARE(calibrator.startButton()->text(), QString("&Calibrate"));

        // An empty list starts nothing.
        calibrator.startButton()->click();
        QVERIFY(!calibrator.startButton()->isChecked());
        QVERIFY(!calibrator.worker()->isRunning());

        calibrator.slotAddSymbol("AAPL");
        calibrator.slotAddSymbol("AAPL");
        QCOMPARE(calibrator.symbolList()->toPlainText(), QString("AAPL\nAAPL"));
    }

    // Lines run from the last to the first; the overall bar reads 34, 67,
    // 100 and then 0; each symbol leaves its report.
    void runsTheListFromTheLastLine()
    {
        Calibrator calibrator;
        Run run(calibrator);
        calibrator.symbolList()->setPlainText("AAPL\nMSFT\nUTX");
        calibrator.startButton()->click();
        QCOMPARE(calibrator.startButton()->text(), QString("&Stop"));
        QVERIFY(calibrator.startButton()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(run.done.size(), 3, 120000);
        QTRY_VERIFY(!calibrator.startButton()->isChecked());
        QCOMPARE(run.done, QStringList({"UTX", "MSFT", "AAPL"}));
        QCOMPARE(run.overall, QList<int>({34, 67, 100, 0}));
        QCOMPARE(calibrator.symbolProgress()->value(), 0);
        QCOMPARE(calibrator.startButton()->text(), QString("&Calibrate"));

        QFile file(report("AAPL"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readLine().trimmed(), QByteArray("Period,LowLevel,HighLevel,Trades,DayProfit, Days, TotalProfit"));
        QVERIFY(QFile::exists(report("MSFT")));
        QVERIFY(QFile::exists(report("UTX")));
    }

    // Stop while the second of three symbols runs: its report is written,
    // the third is not calibrated, and the button cannot start a new run
    // before the second is done. The window answers meanwhile.
    void stopDuringTheSecondSymbol()
    {
        Calibrator calibrator;
        Run run(calibrator);
        calibrator.symbolList()->setPlainText("AAPL\nMSFT\nUTX");
        // The service has a bar newer than the stored ones for every symbol,
        // so that each update comes to rewrite its file, under the lock.
        TestSupport::ReplyServer newer([](QTcpSocket *socket, const QByteArray &request) {
            TestSupport::ReplyServer::reply(socket, request.startsWith("GET /table.csv") ? "200 OK" : "404 Not Found",
                                            "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                            "2018-01-02,10,11,9,10.5,100,10.5\n");
        });
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), newer.baseUrl());
        auto hold = std::make_unique<QVBexorData::SymbolLock>("MSFT");
        QVERIFY(hold->isLocked());

        calibrator.startButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(run.done.size(), 1, 60000);
        QVERIFY(calibrator.worker()->isRunning());
        QCOMPARE(calibrator.worker()->symbol(), QString("MSFT"));

        // The worker waits for MSFT's file; the window's event loop runs on.
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks]() { ++ticks; });
        timer.start(10);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(300);
        QVERIFY(clock.elapsed() < 2000);
        // A blocked loop would fire the timer once at most, when it frees up;
        // a loaded machine may still give only a few of the thirty ticks.
        QVERIFY(ticks >= 2);

        calibrator.startButton()->click();
        QVERIFY(!calibrator.startButton()->isChecked());
        QCOMPARE(calibrator.startButton()->text(), QString("&Calibrate"));
        QVERIFY(!calibrator.startButton()->isEnabled());
        // A click on the disabled button starts nothing; the worker keeps its symbol.
        calibrator.startButton()->click();
        QVERIFY(!calibrator.startButton()->isChecked());
        QVERIFY(!calibrator.worker()->setSymbol("AAPL"));

        hold.reset();
        QTRY_COMPARE_WITH_TIMEOUT(run.done.size(), 2, 60000);
        QTRY_VERIFY(calibrator.startButton()->isEnabled());
        QTest::qWait(100);
        QCOMPARE(run.done, QStringList({"UTX", "MSFT"}));
        QVERIFY(!calibrator.worker()->isRunning());
        QVERIFY(QFile::exists(report("UTX")));
        QVERIFY(QFile::exists(report("MSFT")));
        QVERIFY(!QFile::exists(report("AAPL")));
        QCOMPARE(calibrator.queued(), 1);
        QCOMPARE(run.overall, QList<int>({34, 67}));
    }

    // While the worker waits for a slow service, the window's event loop
    // keeps running; the downloaded symbol is calibrated afterwards.
    void staysResponsiveWithASlowService()
    {
        SlowService slow(3000);
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), slow.baseUrl());
        QFile::remove(storage() + "SLOW.csv");

        Calibrator calibrator;
        Run run(calibrator);
        calibrator.symbolList()->setPlainText("SLOW");
        calibrator.startButton()->click();

        // The GUI thread serves the slow service itself, so it must stay free.
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&ticks]() { ++ticks; });
        timer.start(20);
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        // Well short of the service's delay, so that it cannot have answered
        // yet, with room for a loaded machine.
        QVERIFY(clock.elapsed() < 2500);
        QVERIFY(ticks >= 5);
        QVERIFY(calibrator.worker()->isRunning());
        QVERIFY(run.done.isEmpty());
        QCOMPARE(slow.answered, 0);
        QTest::mouseClick(calibrator.hideButton(), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(run.done.size(), 1, 60000);
        QVERIFY(slow.answered >= 1);
        QVERIFY(QFile::exists(report("SLOW")));
        QFile::remove(storage() + "SLOW.csv");
    }

    // The worker is handed the network settings when its symbol starts and
    // never reads the GUI thread's settings store: a change made while it
    // waits for the symbol's file counts from the next symbol on.
    void workerUsesTheSettingsHandedToIt_data()
    {
        QTest::addColumn<bool>("answering"); // false: the service never answers
        QTest::addColumn<int>("timeoutSeconds");
        QTest::addColumn<QString>("laterUrl"); // %closed: nothing listens there
        QTest::addColumn<int>("laterTimeoutSeconds");
        QTest::addColumn<bool>("calibrated");
        QTest::newRow("service address") << true << 15 << "%closed" << 15 << true;
        QTest::newRow("time-out") << false << 1 << "" << 600 << false;
    }

    void workerUsesTheSettingsHandedToIt()
    {
        QFETCH(bool, answering);
        QFETCH(int, timeoutSeconds);
        QFETCH(QString, laterUrl);
        QFETCH(int, laterTimeoutSeconds);
        QFETCH(bool, calibrated);
        SlowService service(0);
        TestSupport::ReplyServer silent([](QTcpSocket *, const QByteArray &) {});
        const QString url = answering ? service.baseUrl() : silent.baseUrl();
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), url);
        VTools::SettingsStore::setValue(QStringLiteral("NetworkTimeoutSeconds"), timeoutSeconds);
        QFile::remove(storage() + "SLOW.csv");

        Calibrator calibrator;
        Run run(calibrator);
        calibrator.symbolList()->setPlainText("SLOW");
        auto hold = std::make_unique<QVBexorData::SymbolLock>("SLOW");
        QVERIFY(hold->isLocked());
        calibrator.startButton()->click();
        QVERIFY(calibrator.worker()->isRunning());
        // The worker waits for the symbol's file; the settings change now.
        QTest::qWait(100);
        if (!laterUrl.isEmpty())
            VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"),
                                            laterUrl == "%closed" ? closedServiceUrl() : laterUrl);
        VTools::SettingsStore::setValue(QStringLiteral("NetworkTimeoutSeconds"), laterTimeoutSeconds);
        QElapsedTimer clock;
        clock.start();
        hold.reset();

        QTRY_COMPARE_WITH_TIMEOUT(run.done.size(), 1, 60000);
        QCOMPARE(QFile::exists(report("SLOW")), calibrated);
        if (answering)
            QVERIFY(service.answered >= 1);
        else
            QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
        VTools::SettingsStore::setValue(QStringLiteral("NetworkTimeoutSeconds"), 15);
        m_service->useAsService();
        QFile::remove(storage() + "SLOW.csv");
    }

    // Too few bars, an empty line, an unknown symbol: skipped, reported
    // done, and the run goes on.
    void shortSeriesAreSkipped()
    {
        QByteArray text = "Date,Open,High,Low,Close,Volume,Adj Close\n";
        for (int i = 10; i >= 1; --i)
            text += QStringLiteral("2017-12-%1,1,2,1,1.5,10,1.5\n").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        QVERIFY(TestSupport::writeFile(storage() + "SHRT.csv", text));

        Calibrator calibrator;
        Run run(calibrator);
        calibrator.symbolList()->setPlainText("AAPL\nNOSUCH\nSHRT\n");
        calibrator.startButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(run.done.size(), 4, 120000);
        QTRY_VERIFY(!calibrator.startButton()->isChecked());
        QCOMPARE(run.done, QStringList({"", "SHRT", "NOSUCH", "AAPL"}));
        QCOMPARE(run.overall.last(), 0);
        QVERIFY(QFile::exists(report("AAPL")));
        QVERIFY(!QFile::exists(report("SHRT")));
        QVERIFY(!QFile::exists(report("NOSUCH")));
        // The window names what it passed over, and why.
        const QString failures = calibrator.failures()->text();
        QVERIFY2(failures.contains("\"SHRT\": Bars stored: 10, fewer than the period of 65."), qPrintable(failures));
        QVERIFY(failures.contains("\"NOSUCH\""));
        QVERIFY(!failures.contains("AAPL"));
        QVERIFY(!failures.contains("\"\""));
        QVERIFY(!calibrator.failures()->isHidden());
    }

    // Quitting during a run stops it and waits for the worker.
    void quitStopsAndWaits()
    {
        auto calibrator = std::make_unique<Calibrator>();
        Run run(*calibrator);
        calibrator->symbolList()->setPlainText("AAPL\nMSFT\nUTX");
        calibrator->startButton()->click();
        // On a busy machine more than one symbol may be done by the time
        // the wait looks.
        QTRY_VERIFY_WITH_TIMEOUT(!run.done.isEmpty(), 60000);
        calibrator->stopAndWait();
        QVERIFY(!calibrator->worker()->isRunning());
        QVERIFY(!calibrator->startButton()->isChecked());
        QVERIFY(calibrator->startButton()->isEnabled());
        QCOMPARE(calibrator->queued(), 0);
        QTest::qWait(50);
        QVERIFY(!calibrator->worker()->isRunning());

        // Gone in the middle of a symbol: the worker is waited for first.
        calibrator->startButton()->click();
        QVERIFY(calibrator->worker()->isRunning());
        calibrator.reset();
    }

    // The pane builds one calibrator, brings it forward, and its list adds
    // symbols to it.
    void paneJoinsTheCalibrator()
    {
        StorageBrowser pane;
        Calibrator *calibrator = pane.calibrator();
        QVERIFY(calibrator);
        QCOMPARE(calibrator->parent(), &pane);
        QVERIFY(!calibrator->isVisible());
        pane.slotCreateCalibrator();
        QVERIFY(calibrator->isVisible());
        QCOMPARE(pane.calibrator(), calibrator);
        emit pane.stockList()->addSymbolToCalibrator("MSFT");
        QCOMPARE(calibrator->symbolList()->toPlainText(), QString("MSFT"));
        calibrator->hideButton()->click();
        QVERIFY(!calibrator->isVisible());
    }
};

ORVANTA_APP_TEST_MAIN(TestCalibrator)
#include "tst_calibrator.moc"
