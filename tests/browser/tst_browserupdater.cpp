// The bulk updater: which symbols a run takes, what the window shows while
// it runs, Stop, and the way back to idle from every road; a window that
// keeps to the screen, the memory a run gives back, and a quit during a run.
#include "browser/BrowserUpdater.h"
#include "browser/StorageBrowser.h"
#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "support/LateService.h"
#include "support/LoopbackService.h"
#include "support/MessageLog.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"
#include "widgets/App.h"
#include "support/TestSupport.h"
#include "../data/ServiceData.h"

#include "VTools/SettingsStore.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTcpSocket>
#include <QUrlQuery>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <memory>

#if defined(__GLIBC__)
#include <dlfcn.h>
#include <malloc.h>
#endif

using QVBexorBrowser::BrowserUpdater;
using QVBexorData::Informator;
using QVBexorData::MetaData;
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
    void stopEndsTheWaitOfASilentService();
    void unknownSymbolsKeepTheirRecords();
    void summaryCountsOnlySymbolsBroughtUpToDate();
    void refusalsAreToldInTheWindowNotOnTheTerminal();
    void refreshIsOfTheSymbolsOwnRecord_data();
    void refreshIsOfTheSymbolsOwnRecord();
    void longSummaryKeepsTheWindowOnTheScreen_data();
    void longSummaryKeepsTheWindowOnTheScreen();
    void escapeClosesTheWindowAsItsCloseDoes_data();
    void escapeClosesTheWindowAsItsCloseDoes();
    void runsGiveBackWhatTheirLoadsTook_data();
    void runsGiveBackWhatTheirLoadsTook();
    // Last: a quit is for good.
    void aQuitEndsTheRunForGood();

private:
    bool startService();
    void runSevenOfWhichFourAreUnknown(BrowserUpdater *updater);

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
    // The fundamentals file went with the folder, and SQLite writes no more
    // to a file that was removed under it: a fresh one is opened.
    QTemporaryDir elsewhere;
    MetaData::setStoragePath(elsewhere.path());
    MetaData::setStoragePath(Informator::storagePath());
    QVERIFY(QFile::exists(Informator::storagePath() + "_meta.tdb"));
    QVERIFY(startService());
}

void TestBrowserUpdater::cleanup()
{
    m_pService.reset();
}

namespace {

// `count` stored series Q000, Q001, ..., each holding `text`.
QStringList storeMany(int count, const QByteArray &text)
{
    QStringList symbols;
    for (int i = 0; i < count; ++i) {
        symbols << QStringLiteral("Q%1").arg(i, 3, 10, QLatin1Char('0'));
        if (!TestSupport::writeFile(Informator::storagePath() + symbols.last() + ".csv", text))
            return {};
    }
    return symbols;
}

#if defined(__GLIBC__)
// Calls to malloc_trim() are seen by the TrimWatch that lives, and then
// passed on to glibc's.
std::function<void()> sTrimmed;

struct TrimWatch
{
    explicit TrimWatch(std::function<void()> seen) { sTrimmed = std::move(seen); }
    ~TrimWatch() { sTrimmed = nullptr; }
};
#endif

// Where `widget` lies on the screen.
QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

#if defined(__GLIBC__)
// The program's own calls come here first.
extern "C" int malloc_trim(size_t pad) __THROW
{
    if (sTrimmed)
        sTrimmed();
    using Trim = int (*)(size_t);
    static const auto glibc = reinterpret_cast<Trim>(dlsym(RTLD_NEXT, "malloc_trim"));
    return glibc ? glibc(pad) : 0;
}
#endif

// AAPL is served; ADS.DE is not, and is named afterwards; the imported
// series and the database file are left alone and not counted.
void TestBrowserUpdater::everyStoredSeriesButImports()
{
    store(QStringLiteral("AAPL.csv"), kOldSeries);
    store(QStringLiteral("ADS.DE.csv"), kOldSeries);
    store(QStringLiteral("FOO.IMP.csv"), kOldSeries);
    // The fundamentals file lies in the same folder.
    QVERIFY(QFile::exists(Informator::storagePath() + "_meta.tdb"));

    BrowserUpdater updater;
    updater.setUpdateAll(true);
    QStringList symbols = updater.symbolsToUpdate();
    symbols.sort();
    QCOMPARE(symbols, QStringList({"AAPL", "ADS.DE"}));

    StatusLog log(&updater);
    updater.doUpdate();
    QCOMPARE(log.values, QList<int>({50, 100}));
    QCOMPARE(log.lines.size(), 2);
    QVERIFY(log.lines.at(0).contains(" of 2"));
    QVERIFY(log.lines.at(1).contains("Updated 1 of 2"));
    QVERIFY(updater.status()->text().contains("Updated 1 of 2"));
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

// Stop pressed while a history download waits on a service that took the
// connection and says nothing: the wait ends within a second or two, the
// symbol is left as it was and not named as a failure, and the summary says
// that the run was stopped and after how many symbols. A second Stop does
// nothing more, and the next run starts at once and takes every symbol.
void TestBrowserUpdater::stopEndsTheWaitOfASilentService()
{
    MetaData meta;
    for (const char *symbol : {"AAPL", "MSFT", "UTX"}) {
        store(QString::fromLatin1(symbol) + ".csv", kOldSeries);
        // Stored fundamentals: the silent service is asked for histories only.
        meta.setSymbol(QString::fromLatin1(symbol));
        QVERIFY2(meta.errorString().isEmpty(), qPrintable(meta.errorString()));
    }
    // Pressed half a second into the first request the silent service gets.
    QTimer stopper;
    stopper.setSingleShot(true);
    stopper.setInterval(500);
    bool asked = false;
    TestSupport::ReplyServer silent([&](QTcpSocket *, const QByteArray &) {
        if (!asked)
            stopper.start();
        asked = true;
    });
    // Far longer than a stop may take, and a bound on the test.
    VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 8);

    BrowserUpdater updater;
    updater.setUpdateAll(true);
    const QStringList order = updater.symbolsToUpdate();
    QCOMPARE(order.size(), 3);
    // The first symbol is served; then the service falls silent.
    connect(updater.progress(), &QProgressBar::valueChanged, &updater, [&silent] {
        VTools::SettingsStore::setValue("QuotesServiceUrl", silent.baseUrl());
    });
    QElapsedTimer sinceStop;
    bool toldStopping = false;
    bool secondStopIgnored = false;
    connect(&stopper, &QTimer::timeout, &updater, [&] {
        updater.updateButton()->click();
        sinceStop.start();
        toldStopping = updater.status()->text().contains("Stopping");
        updater.updateButton()->click();
        secondStopIgnored = !updater.updateButton()->isEnabled() && !updater.updateButton()->isChecked();
    });
    updater.doUpdate();
    const qint64 stopTook = sinceStop.isValid() ? sinceStop.elapsed() : -1;
    VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 15);

    QVERIFY(sinceStop.isValid());
    QVERIFY2(stopTook < 2000, qPrintable(QStringLiteral("the run ended %1 ms after Stop").arg(stopTook)));
    QVERIFY(toldStopping);
    QVERIFY(secondStopIgnored);
    const QString summary = updater.status()->text();
    QVERIFY2(summary.contains("Stopped after 1 of 3") && summary.contains("Updated 1 of 3"),
             qPrintable(summary));
    QVERIFY2(!summary.contains(order.at(1)), qPrintable(summary));
    for (const QString &left : order.mid(1))
        QCOMPARE(TestSupport::readFile(Informator::storagePath() + left + ".csv"), kOldSeries);
    QVERIFY(TestSupport::readFile(Informator::storagePath() + order.first() + ".csv").contains("2014-01-31"));
    QVERIFY(updater.isDone());
    QVERIFY(updater.updateButton()->isEnabled());

    // Update All again, with the service back.
    disconnect(updater.progress(), nullptr, &updater, nullptr);
    m_pService->useAsService();
    updater.doUpdate();
    const QString again = updater.status()->text();
    QVERIFY2(again.contains("Updated 3 of 3") && !again.contains("Stopped"), qPrintable(again));
    for (const QString &symbol : order)
        QVERIFY(TestSupport::readFile(Informator::storagePath() + symbol + ".csv").contains("2014-01-31"));
}

// The run of the report: seven stored series with records, of which the
// service has since forgotten four (it answers "N/A" for their fundamentals
// and has no history for them).
void TestBrowserUpdater::runSevenOfWhichFourAreUnknown(BrowserUpdater *updater)
{
    const QList<QStringList> companies = {
        {"ADS.DE", "adidas AG", "GER"},   {"MAN.DE", "MAN SE", "GER"},
        {"MSFT", "Microsoft Corp.", "NasdaqNM"}, {"UTX", "United Technologies", "NYSE"},
        {"AAPL", "Apple Inc.", "NasdaqNM"}, {"GOOGL", "Alphabet Inc.", "NasdaqNM"},
        {"IBM", "International Business Machines", "NYSE"}};
    m_data.clearCompanies();
    MetaData meta;
    for (const QStringList &company : companies) {
        m_data.addCompany(company[0], company[1], company[2]);
        m_data.setHistory(company[0], "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                      "2014-01-31,10,11,9,10.2,100,10.2\n");
        store(company[0] + ".csv", kOldSeries);
        meta.setSymbol(company[0]);
        QVERIFY2(meta.updateData(), qPrintable(meta.errorString()));
        QCOMPARE(meta.name(), company[1]);
    }
    m_data.clearCompanies();
    for (const QStringList &company : companies.mid(4))
        m_data.addCompany(company[0], company[1], company[2]);
    for (const QStringList &company : companies.mid(0, 4))
        QVERIFY(QFile::remove(m_data.path() + "/history/" + company[0] + ".csv"));

    updater->setUpdateAll(true);
    updater->show();
    QVERIFY(QTest::qWaitForWindowExposed(updater));
    updater->doUpdate();
    QVERIFY(updater->isDone());
    // What the user sees once the window has been laid out again.
    QTest::qWait(50);

    // The healthy ones were refreshed.
    meta.setSymbol("AAPL");
    QCOMPARE(meta.lastUpdate().isEmpty(), false);
    QVERIFY(TestSupport::readFile(Informator::storagePath() + "GOOGL.csv").contains("2014-01-31"));
}

// The bulk update of symbols the service does not know keeps their stored
// names and exchanges: a fill by exchange still lists them, and so does the
// next start, which reads the same database.
void TestBrowserUpdater::unknownSymbolsKeepTheirRecords()
{
    BrowserUpdater updater;
    runSevenOfWhichFourAreUnknown(&updater);

    MetaData meta;
    const QStringList german = MetaData::lockalSymbols({"GER"});
    QVERIFY2(german.contains("ADS.DE") && german.contains("MAN.DE"), qPrintable(german.join(',')));
    QVERIFY(MetaData::lockalSymbols({"NasdaqNM"}).contains("MSFT"));
    QVERIFY(MetaData::lockalSymbols({"NYSE"}).contains("UTX"));
    QCOMPARE(MetaData::lockalSymbols({"N/A"}), QStringList());
    meta.setSymbol("AAPL");
    meta.setSymbol("ADS.DE");
    QCOMPARE(meta.name(), QStringLiteral("adidas AG"));
    QCOMPARE(meta.exchange(), QStringLiteral("GER"));
    meta.setSymbol("UTX");
    QCOMPARE(meta.name(), QStringLiteral("United Technologies"));
}

// After the run the panel tells how many symbols were brought up to date,
// names the others, shows no current symbol, and every line of it lies
// within the panel's frame.
void TestBrowserUpdater::summaryCountsOnlySymbolsBroughtUpToDate()
{
    BrowserUpdater updater;
    runSevenOfWhichFourAreUnknown(&updater);

    QLabel *status = updater.status();
    const QString text = status->text();
    QVERIFY2(text.contains("Updated 3 of 7"), qPrintable(text));
    QVERIFY2(!text.contains("Current:"), qPrintable(text));
    for (const char *symbol : {"ADS.DE", "MAN.DE", "MSFT", "UTX"})
        QVERIFY2(text.contains(symbol), qPrintable(text));
    for (const char *symbol : {"AAPL", "GOOGL", "IBM"})
        QVERIFY2(!text.contains(symbol), qPrintable(text));
    QVERIFY2(status->toolTip().contains("ADS.DE"), qPrintable(status->toolTip()));
    QCOMPARE(updater.progress()->value(), 100);

    // The summary laid out as the panel lays it out: with the panel's font,
    // wrapped at its width when it wraps.
    const QRect frame = status->contentsRect();
    QTextDocument document;
    document.setDefaultFont(status->font());
    document.setDocumentMargin(0);
    document.setHtml(text);
    if (status->wordWrap())
        document.setTextWidth(frame.width());
    const QString measured = QStringLiteral("text %1 x %2 in a frame of %3 x %4")
                                 .arg(document.idealWidth())
                                 .arg(document.size().height())
                                 .arg(frame.width())
                                 .arg(frame.height());
    QVERIFY2(document.idealWidth() <= frame.width(), qPrintable(measured));
    QVERIFY2(document.size().height() <= frame.height(), qPrintable(measured));
}

// A user who started the program from a terminal finds nothing there that
// the window already told: no plain debug line comes out of a run whose
// symbols were refused. The reasons, which the summary's tooltip holds, go
// to a category a developer can turn on.
void TestBrowserUpdater::refusalsAreToldInTheWindowNotOnTheTerminal()
{
    QStringList printed;
    {
        TestSupport::MessageLog log;
        BrowserUpdater updater;
        runSevenOfWhichFourAreUnknown(&updater);
        QVERIFY(updater.status()->text().contains("Not brought up to date"));
        for (const TestSupport::MessageLog::Message &message : log.messages()) {
            if ((message.type == QtDebugMsg || message.type == QtInfoMsg)
                && message.category == QLatin1String("default"))
                printed << message.text;
        }
    }
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join('\n')));

    store(QStringLiteral("ZZZZ.csv"), kOldSeries);
    TestSupport::LoggingRules rules(QStringLiteral("orvanta.browser.updater.debug=true"));
    TestSupport::MessageLog log;
    BrowserUpdater updater;
    updater.setUpdateAll(true);
    updater.doUpdate();
    QVERIFY(updater.status()->text().contains("Not brought up to date"));
    QVERIFY(updater.status()->text().contains("ZZZZ"));
    bool told = false;
    for (const TestSupport::MessageLog::Message &message : log.messages())
        told = told || (message.category == QLatin1String("orvanta.browser.updater")
                        && message.text.contains("ZZZZ"));
    QVERIFY(told);
}

// The fundamentals of a symbol met for the first time are fetched before
// they are refreshed, and that fetch waits with events delivered: another
// row may be opened meanwhile, which makes another symbol the current
// record, or the window may be closed. The refresh is still of the run's
// own symbol, the records made current meanwhile are neither asked for nor
// rewritten, and a closed window asks for nothing more.
void TestBrowserUpdater::refreshIsOfTheSymbolsOwnRecord_data()
{
    QTest::addColumn<QStringList>("meanwhile"); // made current in the wait, in turn
    QTest::addColumn<QByteArray>("refreshStatus"); // empty: the connection is cut
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("newcoRequests");
    QTest::addColumn<QString>("newcoRatio");
    QTest::addColumn<QString>("summary");
    QTest::newRow("another row opened")
        << QStringList{"OTHER"} << QByteArray("200 OK") << false << 2 << "22.00" << "Updated 1 of 1";
    QTest::newRow("two rows opened in turn")
        << QStringList{"OTHER", "SECOND"} << QByteArray("200 OK") << false << 2 << "22.00"
        << "Updated 1 of 1";
    QTest::newRow("another row opened, the refresh refused")
        << QStringList{"OTHER"} << QByteArray("500 Internal Server Error") << false << 2 << "11.00"
        << "Not brought up to date: NEWCO";
    // A GET whose connection is cut is sent once more before it fails.
    QTest::newRow("another row opened, the refresh cut off")
        << QStringList{"OTHER"} << QByteArray() << false << 3 << "11.00"
        << "Not brought up to date: NEWCO";
    QTest::newRow("window closed") << QStringList{"OTHER"} << QByteArray("200 OK") << true << 1
                                   << "11.00" << QString();
}

void TestBrowserUpdater::refreshIsOfTheSymbolsOwnRecord()
{
    QFETCH(QStringList, meanwhile);
    QFETCH(QByteArray, refreshStatus);
    QFETCH(bool, closed);
    QFETCH(int, newcoRequests);
    QFETCH(QString, newcoRatio);
    QFETCH(QString, summary);
    // Each symbol's ratio tells whose answer a record holds: NEWCO's first
    // answer 11.00, its second 22.00, OTHER's 33.00 and SECOND's 44.00.
    const QHash<QString, QByteArray> ratios{{"OTHER", "33.00"}, {"SECOND", "44.00"}};
    QHash<QString, int> asked;
    QPointer<BrowserUpdater> updater = new BrowserUpdater;
    TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
        if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
            return;
        socket->setProperty("seen", true);
        const QString target = QString::fromLatin1(request.split(' ').value(1));
        if (!target.startsWith("/d/quotes.csv")) {
            TestSupport::ReplyServer::reply(socket, "404 Not Found", QByteArray());
            return;
        }
        const QString symbol = QUrlQuery(QUrl(target).query()).queryItemValue("s");
        const int count = ++asked[symbol];
        if (symbol == "NEWCO" && count == 1) {
            // The wait of the first fetch: rows opened, or the window closed.
            for (const QString &other : qAsConst(meanwhile))
                MetaData().setSymbol(other);
            if (closed)
                delete updater.data();
        }
        if (symbol == "NEWCO" && count > 1 && refreshStatus != "200 OK") {
            if (refreshStatus.isEmpty())
                socket->abort();
            else
                TestSupport::ReplyServer::reply(socket, refreshStatus, "busy");
            return;
        }
        const QByteArray ratio =
            symbol == "NEWCO" ? QByteArray(count == 1 ? "11.00" : "22.00") : ratios.value(symbol);
        TestSupport::ReplyServer::reply(socket, "200 OK",
                                        "\"" + symbol.toLatin1() + " Corp\",\"NYSE\",1,2,3,4B,5B," + ratio
                                            + ",7,N/A,8,N/A,9,1,2,N/A,N/A,3,4,USD\r\n");
    });
    VTools::SettingsStore::setValue("QuotesServiceUrl", service.baseUrl());
    {
        MetaData stored;
        for (const QString &symbol : {QStringLiteral("OTHER"), QStringLiteral("SECOND")}) {
            stored.setSymbol(symbol);
            QVERIFY2(stored.errorString().isEmpty(), qPrintable(stored.errorString()));
        }
    }
    asked.clear();
    // A series up to date on a Monday: the history update asks for nothing,
    // and the fetch of the fundamentals is the run's own.
    const TestSupport::FixedClock monday(QDateTime(QDate(2014, 2, 3), QTime(12, 0)));
    store(QStringLiteral("NEWCO.csv"), "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                       "2014-01-31,10,11,9,10.2,100,10.2\n");

    updater->setUpdateAll(true);
    updater->doUpdate();

    QCOMPARE(updater.isNull(), closed);
    QCOMPARE(asked.value("NEWCO"), newcoRequests);
    QCOMPARE(asked.value("OTHER"), 0);
    QCOMPARE(asked.value("SECOND"), 0);
    if (!closed) {
        const QString text = updater->status()->text();
        QVERIFY2(text.contains(summary), qPrintable(text));
        delete updater.data();
    }
    MetaData meta;
    meta.setSymbol("NEWCO");
    QCOMPARE(meta.pe(), newcoRatio);
    for (const QString &other : {QStringLiteral("OTHER"), QStringLiteral("SECOND")}) {
        meta.setSymbol(other);
        QCOMPARE(meta.pe(), QString::fromLatin1(ratios.value(other)));
    }
    QCOMPARE(asked.value("NEWCO"), newcoRequests);
}

// Offline, Update All names every series in its summary. However many there
// are, the window stays on its screen with its buttons, also when it stood
// low on the screen before, and the whole summary can be scrolled to.
void TestBrowserUpdater::longSummaryKeepsTheWindowOnTheScreen_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("startsAt"); // the window's top, in screen heights
    QTest::newRow("three series") << 3 << 0.0;
    QTest::newRow("three series, low on the screen") << 3 << 0.75;
    QTest::newRow("five hundred series") << 500 << 0.0;
    QTest::newRow("five hundred series, low on the screen") << 500 << 0.75;
}

void TestBrowserUpdater::longSummaryKeepsTheWindowOnTheScreen()
{
    QFETCH(int, count);
    QFETCH(double, startsAt);
    const QStringList symbols = storeMany(count, kOldSeries);
    QCOMPARE(symbols.size(), count);
    VTools::SettingsStore::setValue("QuotesServiceUrl", TestSupport::closedPortUrl());

    BrowserUpdater updater;
    updater.setUpdateAll(true);
    updater.show();
    QVERIFY(QTest::qWaitForWindowExposed(&updater));
    const QRect room = updater.screen()->availableGeometry();
    // Low, but whole on the screen, as the user left it.
    const int top = room.top() + int(room.height() * startsAt);
    updater.move(updater.x(), qMin(top, room.bottom() + 1 - updater.frameGeometry().height()));
    QVERIFY(room.contains(updater.frameGeometry()));
    updater.doUpdate();
    QTest::qWait(50);

    QLabel *status = updater.status();
    QVERIFY2(status->text().contains("Not brought up to date: "), qPrintable(status->text()));
    QVERIFY2(status->text().contains(symbols.last()), qPrintable(status->text()));
    const auto where = [](const QRect &rect) {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
    };
    QVERIFY2(room.contains(updater.frameGeometry()),
             qPrintable(where(updater.frameGeometry()) + " on " + where(room)));
    for (QPushButton *button : updater.findChildren<QPushButton *>()) {
        if (button->isVisible())
            QVERIFY2(room.contains(onScreen(button)), qPrintable(button->text() + " at " + where(onScreen(button))));
    }

    // Every line of the summary is laid out, and can be brought into view.
    QVERIFY(status->height() >= status->heightForWidth(status->width()));
    QScrollArea *area = nullptr;
    for (QWidget *up = status->parentWidget(); up && !area; up = up->parentWidget())
        area = qobject_cast<QScrollArea *>(up);
    if (area) {
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QPoint end = status->mapTo(area->viewport(), QPoint(0, status->height()));
        QVERIFY2(end.y() <= area->viewport()->height(),
                 qPrintable(QStringLiteral("the summary ends at %1 in a view %2 high")
                                .arg(end.y())
                                .arg(area->viewport()->height())));
    } else {
        QVERIFY2(room.contains(onScreen(status)), qPrintable(where(onScreen(status))));
    }
}

// Escape does what the window's own close does: it hides the window, idle,
// after a long summary and while a run goes on, which finishes.
void TestBrowserUpdater::escapeClosesTheWindowAsItsCloseDoes_data()
{
    QTest::addColumn<QString>("when");
    QTest::newRow("idle") << "idle";
    QTest::newRow("after a long summary") << "after";
    QTest::newRow("during a run") << "during";
}

void TestBrowserUpdater::escapeClosesTheWindowAsItsCloseDoes()
{
    QFETCH(QString, when);
    const QStringList symbols = storeMany(when == "after" ? 300 : 3, kOldSeries);
    BrowserUpdater updater;
    updater.setUpdateAll(true);
    updater.show();
    updater.activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&updater));
    const auto escape = [&updater] {
        QWindow *window = updater.windowHandle();
        QVERIFY(window);
        QTest::keyClick(window, Qt::Key_Escape);
    };
    if (when == "after") {
        VTools::SettingsStore::setValue("QuotesServiceUrl", TestSupport::closedPortUrl());
        updater.doUpdate();
        QTest::qWait(50);
        QVERIFY(updater.isVisible());
        escape();
    } else if (when == "during") {
        TestSupport::LateService late(300, "200 OK",
                                      "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                      "2014-01-31,10,11,9,10.2,100,10.2\n");
        late.answerAtOnce("/d/quotes.csv", "200 OK",
                          "\"Q Corp\",\"NYSE\",1,2,3,4B,5B,6,7,N/A,8,N/A,9,1,2,N/A,N/A,3,4,USD\r\n");
        late.useAsService();
        bool pressed = false;
        QTimer press;
        connect(&press, &QTimer::timeout, &updater, [&] {
            if (pressed || late.historyRequests() == 0)
                return;
            pressed = true;
            escape();
        });
        press.start(20);
        updater.doUpdate();
        QVERIFY(pressed);
        QVERIFY2(updater.status()->text().contains("Updated 3 of 3"), qPrintable(updater.status()->text()));
        for (const QString &symbol : symbols)
            QVERIFY(TestSupport::readFile(Informator::storagePath() + symbol + ".csv").contains("2014-01-31"));
    } else {
        escape();
    }
    QVERIFY(!updater.isVisible());
    QVERIFY(updater.isDone());
}

// Every run reads each series whole, one after another, and frees it again:
// glibc's allocator keeps most of those pages unless it is told to give
// them back. Each run does so once, when it is over, whichever way it ended.
void TestBrowserUpdater::runsGiveBackWhatTheirLoadsTook_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("brought up to date") << "served";
    QTest::newRow("offline") << "offline";
    QTest::newRow("stopped") << "stopped";
    QTest::newRow("nothing to update") << "empty";
}

void TestBrowserUpdater::runsGiveBackWhatTheirLoadsTook()
{
#if !defined(__GLIBC__)
    QSKIP("Only glibc's allocator keeps what it was given back.");
#else
    QFETCH(QString, how);
    if (how != "empty") {
        for (const char *symbol : {"AAPL", "MSFT", "UTX"})
            store(QString::fromLatin1(symbol) + ".csv", kOldSeries);
    }
    if (how == "offline")
        VTools::SettingsStore::setValue("QuotesServiceUrl", TestSupport::closedPortUrl());

    BrowserUpdater updater;
    updater.setUpdateAll(true);
    QStringList seen;
    TrimWatch watch([&] {
        seen << QStringLiteral("done %1, %2").arg(updater.isDone()).arg(updater.status()->text());
    });
    if (how == "stopped") {
        // Stop once the first symbol's history is in: the run finishes that one.
        connect(updater.dataUpdater(), &QVBexorData::DataUpdater::done, &updater, [&] {
            if (!updater.isDone())
                updater.updateButton()->click();
        });
    }
    updater.doUpdate();
    QVERIFY(updater.isDone());
    // Once, and after the run had ended: its summary was up.
    QCOMPARE(seen.size(), 1);
    if (how == "empty")
        QVERIFY2(seen.first().startsWith("done 1"), qPrintable(seen.first()));
    else if (how == "stopped")
        QVERIFY2(seen.first().contains("Stopped after 1 of 3"), qPrintable(seen.first()));
    else
        QVERIFY2(seen.first().contains(how == "served" ? "Updated 3 of 3" : "Updated 0 of 3"),
                 qPrintable(seen.first()));

    updater.doUpdate();
    QCOMPARE(seen.size(), 2);
#endif
}

// The program quits while a run waits for the history of its second symbol
// (it calls abortAll(), then ends the event loops). The run ends at once,
// the symbol it waited for and every one after it left as they were, and
// says that it was stopped; no run starts afterwards.
void TestBrowserUpdater::aQuitEndsTheRunForGood()
{
    const QStringList symbols = storeMany(30, kOldSeries);
    QCOMPARE(symbols.size(), 30);
    const QByteArray newBars = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                               "2014-01-31,10,11,9,10.2,100,10.2\n";
    QString served;
    bool held = false;
    int requests = 0;
    TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
        if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
            return;
        socket->setProperty("seen", true);
        const QUrl target(QString::fromLatin1(request.split(' ').value(1)));
        if (target.path() != "/table.csv") {
            TestSupport::ReplyServer::reply(socket, "404 Not Found", QByteArray());
            return;
        }
        ++requests;
        const QString symbol = QUrlQuery(target.query()).queryItemValue("s");
        if (served.isEmpty())
            served = symbol;
        if (symbol == served)
            TestSupport::ReplyServer::reply(socket, "200 OK", newBars);
        else
            held = true;
    });
    VTools::SettingsStore::setValue("QuotesServiceUrl", service.baseUrl());

    BrowserUpdater updater;
    updater.setUpdateAll(true);
    int updates = 0;
    connect(updater.dataUpdater(), &QVBexorData::DataUpdater::done, &updater, [&updates] { ++updates; });
    QTimer quit;
    connect(&quit, &QTimer::timeout, &updater, [&] {
        if (!held)
            return;
        quit.stop();
        BrowserUpdater::abortAll();
        QCoreApplication::quit();
    });
    quit.start(20);
    // A bound on the test: the main loop ends even if the run never does.
    QTimer::singleShot(60000, qApp, &QCoreApplication::quit);
    QTimer::singleShot(0, &updater, &BrowserUpdater::doUpdate);
    QCoreApplication::exec();

    QVERIFY(held);
    QCOMPARE(requests, 2);
    QCOMPARE(updates, 2);
    QVERIFY(updater.isDone());
    const QString summary = updater.status()->text();
    QVERIFY2(summary.contains("Stopped after 1 of 30"), qPrintable(summary));
    for (const QString &symbol : symbols) {
        const QByteArray now = TestSupport::readFile(Informator::storagePath() + symbol + ".csv");
        if (symbol != served) {
            QCOMPARE(now, kOldSeries);
            continue;
        }
        // Brought up to date whole: the new bar, and every old one.
        QVERIFY2(now.startsWith("Date,") && now.contains("\n2014-01-31,"), now.constData());
        for (const QByteArray &row : kOldSeries.split('\n'))
            QVERIFY2(now.contains(row), now.constData());
    }

    // Asked for again, with the service there: nothing runs.
    m_pService->useAsService();
    m_pService->clearRequests();
    updater.doUpdate();
    QVERIFY(updater.isDone());
    QCOMPARE(updates, 2);
    QCOMPARE(updater.status()->text(), summary);
    QCOMPARE(updater.updateButton()->text(), QStringLiteral("&Update"));
    QCOMPARE(m_pService->requests(), QStringList());
}

ORVANTA_APP_TEST_MAIN(TestBrowserUpdater)
#include "tst_browserupdater.moc"
