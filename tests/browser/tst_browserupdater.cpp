// The bulk updater: which symbols a run takes, what the window shows while
// it runs, Stop, and the way back to idle from every road.
#include "browser/BrowserUpdater.h"
#include "browser/StorageBrowser.h"
#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "support/LoopbackService.h"
#include "support/TestMain.h"
#include "widgets/App.h"
#include "support/TestSupport.h"
#include "../data/ServiceData.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include <memory>

using QVBexorBrowser::BrowserUpdater;
using QVBexorData::Informator;
using TestSupport::LoopbackService;
using TestSupport::ServiceData;

namespace {

const QByteArray kOldSeries = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                              "2012-09-25,10,11,9,10.5,1000,10.5\n"
                              "2012-09-24,9,10,8,9.5,900,9.5\n";

void store(const QString &fileName, const QByteArray &text)
{
    QVERIFY(TestSupport::writeFile(Informator::storagePath() + fileName, text));
}

// What the status panel showed each time the progress bar moved.
struct StatusLog
{
    QStringList lines;
    QList<int> values;

    explicit StatusLog(BrowserUpdater *updater)
    {
        QObject::connect(updater->progress(), &QProgressBar::valueChanged, updater,
                         [this, updater](int value) {
                             values << value;
                             lines << updater->status()->text();
                         });
    }
};

} // namespace

class TestBrowserUpdater : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyStoredSeriesButImports();
    void browserListInItsOrder();
    void noBrowserIsAnEmptyRunNotAStuckButton();
    void stopFinishesTheSymbolAndSkipsTheRest();

private:
    bool startService();

    ServiceData m_data;
    std::unique_ptr<LoopbackService> m_pService;
};

bool TestBrowserUpdater::startService()
{
    m_data.clearCompanies();
    for (const char *symbol : {"AAPL", "MSFT", "UTX"}) {
        m_data.addCompany(QString::fromLatin1(symbol), QStringLiteral("Company ") + symbol, QStringLiteral("NYSE"));
        m_data.setHistory(QString::fromLatin1(symbol), "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                                       "2014-01-31,10,11,9,10.2,100,10.2\n"
                                                       "2014-01-30,10,11,9,10.0,100,10.0\n");
    }
    m_pService = std::make_unique<LoopbackService>(m_data.path());
    if (!m_pService->start())
        return false;
    m_pService->useAsService();
    return true;
}

void TestBrowserUpdater::init()
{
    QDir(Informator::storagePath()).removeRecursively();
    QVERIFY(QDir().mkpath(Informator::storagePath()));
    QVERIFY(startService());
}

void TestBrowserUpdater::cleanup()
{
    m_pService.reset();
}

// AAPL is served; ADS.DE is not, and is named afterwards; the imported
// series and the database file are left alone and not counted.
void TestBrowserUpdater::everyStoredSeriesButImports()
{
    store(QStringLiteral("AAPL.csv"), kOldSeries);
    store(QStringLiteral("ADS.DE.csv"), kOldSeries);
    store(QStringLiteral("FOO.IMP.csv"), kOldSeries);
    store(QStringLiteral("_meta.tdb"), QByteArray());

    BrowserUpdater updater;
    updater.setUpdateAll(true);
    QStringList symbols = updater.symbolsToUpdate();
    symbols.sort();
    QCOMPARE(symbols, QStringList({"AAPL", "ADS.DE"}));

    StatusLog log(&updater);
    updater.doUpdate();
    QCOMPARE(log.values, QList<int>({50, 100}));
    QCOMPARE(log.lines.size(), 2);
    QVERIFY(log.lines.at(0).contains("Updated 1 of 2"));
    QVERIFY(log.lines.at(1).contains("Updated 2 of 2"));
    QVERIFY(updater.status()->text().contains("Not brought up to date: ADS.DE"));
    QVERIFY(!updater.status()->text().contains("AAPL,"));
    QVERIFY(updater.isDone());
    QCOMPARE(updater.updateButton()->text(), QStringLiteral("&Update"));
    QVERIFY(updater.updateButton()->isEnabled());

    QCOMPARE(TestSupport::readFile(Informator::storagePath() + "FOO.IMP.csv"), kOldSeries);
    QVERIFY(TestSupport::readFile(Informator::storagePath() + "AAPL.csv").contains("2014-01-31"));
    const QString requests = m_pService->requests().join('\n');
    QVERIFY(!requests.contains("FOO"));
}

void TestBrowserUpdater::browserListInItsOrder()
{
    QVBexorBrowser::StorageBrowser browser;
    browser.slotSetSymbols({"UTX", "X.IMP", "MSFT"});
    auto *updater = new BrowserUpdater(&browser);
    // The list keeps its rows in symbol order.
    QCOMPARE(updater->symbolsToUpdate(), QStringList({"MSFT", "UTX"}));
    StatusLog log(updater);
    updater->doUpdate();
    QCOMPARE(log.values, QList<int>({50, 100}));
    QVERIFY(log.lines.at(0).contains("Current: MSFT"));
    QVERIFY(log.lines.at(1).contains("Current: UTX"));
    QVERIFY(updater->isDone());
}

void TestBrowserUpdater::noBrowserIsAnEmptyRunNotAStuckButton()
{
    store(QStringLiteral("AAPL.csv"), kOldSeries);
    BrowserUpdater updater;
    m_pService->clearRequests();
    QTest::ignoreMessage(QtDebugMsg, "Can't find the StorageBrowser");
    updater.doUpdate();
    QVERIFY(updater.isDone());
    QCOMPARE(updater.updateButton()->text(), QStringLiteral("&Update"));
    QVERIFY(updater.updateButton()->isEnabled());
    QCOMPARE(updater.status()->text(), QString());
    QCOMPARE(m_pService->requests(), QStringList());
}

// Stop during the first symbol's history download: that symbol is still
// finished (fundamentals, status, bar), nothing after it is touched, and
// until it is finished the button cannot start a second run.
void TestBrowserUpdater::stopFinishesTheSymbolAndSkipsTheRest()
{
    for (const char *symbol : {"AAPL", "MSFT", "UTX"})
        store(QString::fromLatin1(symbol) + ".csv", kOldSeries);
    BrowserUpdater updater;
    updater.setUpdateAll(true);
    const QStringList order = updater.symbolsToUpdate();
    QCOMPARE(order.size(), 3);

    bool stopped = false;
    bool blockedWhileFinishing = false;
    connect(updater.dataUpdater(), &QVBexorData::DataUpdater::done, &updater, [&] {
        if (stopped)
            return;
        stopped = true;
        updater.updateButton()->click();
        blockedWhileFinishing = !updater.updateButton()->isEnabled()
                                && updater.updateButton()->text() == QStringLiteral("&Update");
    });
    StatusLog log(&updater);
    updater.doUpdate();

    QVERIFY(blockedWhileFinishing);
    QCOMPARE(log.values, QList<int>({33}));
    QVERIFY(log.lines.first().contains("Updated 1 of 3"));
    QVERIFY(log.lines.first().contains("Current: " + order.first()));
    for (const QString &skipped : order.mid(1))
        QCOMPARE(TestSupport::readFile(Informator::storagePath() + skipped + ".csv"), kOldSeries);
    QVERIFY(updater.isDone());
    QVERIFY(updater.updateButton()->isEnabled());
    QCOMPARE(updater.updateButton()->text(), QStringLiteral("&Update"));
}

ORVANTA_APP_TEST_MAIN(TestBrowserUpdater)
#include "tst_browserupdater.moc"
