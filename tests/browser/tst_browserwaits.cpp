// The stock browser and the chart's caption against a quotes service that
// answers late, never, or with errors: the rows of a start are listed from
// what the store holds without a wait per row, and their fundamentals come
// in behind the window; the wait of a typed symbol shows what it waits for
// and stops at once, and a failed one names what failed; the caption of a
// series names its own company, whatever was made current in its wait.

#include "widgets/App.h"

#include "browser/Benchmarking.h"
#include "browser/StockList.h"
#include "browser/StorageBrowser.h"
#include "browser/SuggestDialog.h"
#include "chart/ChartView.h"
#include "chart/ViewsContainer.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/Reader.h"
#include "data/SymbolLock.h"
#include "widgets/ComboProgress.h"

#include "support/PriceWalk.h"
#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTreeWidget>
#include <QUrlQuery>

#include <memory>

using QVBexorBrowser::StockList;
using QVBexorBrowser::StorageBrowser;

namespace {

// The company a test service names for `symbol`.
QString companyOf(const QString &symbol)
{
    return symbol == QLatin1String("TSLA") ? QStringLiteral("Tesla Inc.")
                                           : symbol + QStringLiteral(" Holdings");
}

// A quotes service whose answers a test sets: a fundamentals row per
// symbol after a delay, an error status, an empty page, or nothing at all.
// Every request line is kept.
class Service
{
public:
    enum Mode { Answer, Silent, Error, Empty };

    Mode mode = Answer;
    int delayMs = 0;
    // Delays of single symbols' fundamentals, over delayMs.
    QHash<QString, int> delays;
    QStringList requests;

    Service()
        : m_server([this](QTcpSocket *socket, const QByteArray &request) { handle(socket, request); })
    {
        TestSupport::pointSitesAt(m_server.baseUrl());
    }
    ~Service() { TestSupport::pointSitesAt(TestSupport::closedPortUrl()); }

    QStringList fundamentalsRequests() const { return requests.filter(QStringLiteral("/d/quotes.csv")); }

private:
    void handle(QTcpSocket *socket, const QByteArray &request)
    {
        if (socket->property("answered").toBool() || !request.contains("\r\n"))
            return;
        socket->setProperty("answered", true);
        const QByteArray line = request.left(request.indexOf("\r\n"));
        const QString target = QString::fromLatin1(line.split(' ').value(1));
        requests << target;
        if (mode == Silent)
            return;
        const QUrlQuery query(QUrl(target).query());
        const QString symbol = query.queryItemValue(QStringLiteral("s"));
        QByteArray status = "200 OK";
        QByteArray body;
        if (mode == Error) {
            status = "500 Internal Server Error";
        } else if (mode == Answer && target.startsWith(QLatin1String("/d/quotes.csv"))) {
            body = QStringLiteral("\"%1\",\"NasdaqNM\",1.2,1.5,0.3,50.1B,1.2B,30.5,1.2,N/A,10.5,N/A,"
                                  "1.1,5.5,8.5,N/A,N/A,100.5,2.5,USD\r\n")
                       .arg(companyOf(symbol))
                       .toLatin1();
        } else if (mode == Answer) {
            status = "404 Not Found";
        }
        QTimer::singleShot(delayMs + delays.value(symbol), socket, [socket, status, body] {
            TestSupport::ReplyServer::reply(socket, status, body);
        });
    }

    TestSupport::ReplyServer m_server;
};

QVBexorData::ReaderH series(const QString &symbol)
{
    QVBexorData::ReaderH reader(TestSupport::priceWalk(60, 3, QDate(2010, 1, 1)));
    reader->setSymbol(symbol);
    return reader;
}

// The browser with the suggestion dialog's text kept: the real dialog runs,
// and is closed as soon as it is up.
class Browser : public StorageBrowser
{
public:
    QStringList suggestionTexts;
    // What the progress row showed while the dialog was up: the text of its
    // bar, when that showed, and "Stop" when its Stop did.
    QStringList rowsWhileSuggesting;
    int suggestions = 0;

protected:
    bool showSuggestions(const QString &text, QStringList *chosen) override
    {
        ++suggestions;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [this] {
            if (auto *dialog = qobject_cast<QVBexorBrowser::SuggestDialog *>(QApplication::activeModalWidget())) {
                suggestionTexts << dialog->errorString();
                QVWidgets::ComboProgress *row = progressRow();
                rowsWhileSuggesting << (row->bar()->isVisible() ? row->bar()->format() : QString())
                                           + (row->stopButton()->isVisible() ? QStringLiteral("Stop") : QString());
                dialog->reject();
            }
        });
        closer.start(20);
        return StorageBrowser::showSuggestions(text, chosen);
    }
    void showMissingSymbols(const QStringList &) override {}
};

void setTimeoutSeconds(int seconds)
{
    QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("NetworkTimeoutSeconds"), seconds);
}

} // namespace

class TestBrowserWaits : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
        QFile::remove(StorageBrowser::lastKnownSymbolsPath());
    }

    void cleanup() { setTimeoutSeconds(15); }

    // S001 has no record yet, and its fundamentals come late. Meanwhile a
    // row is added for TSLA (which makes TSLA the current record), or TSLA's
    // series is shown instead. The caption names the company of the series
    // on view, and the chart does not wait for the late record.
    void captionNamesTheShownSeriesCompany_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("caption");
        QTest::newRow("TSLA made current in the wait") << "current" << "S001 Holdings";
        QTest::newRow("TSLA shown in the wait") << "shown" << "Tesla Inc.";
    }

    void captionNamesTheShownSeriesCompany()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, caption);
        setTimeoutSeconds(10);
        Service service;
        service.delays.insert(QStringLiteral("S001"), 1200);
        const QString first = meanwhile == QLatin1String("current") ? QStringLiteral("S001")
                                                                      : QStringLiteral("S101");
        service.delays.insert(first, 1200);

        QVBexorView::ViewsContainer area;
        bool ran = false;
        QTimer::singleShot(200, &area, [&] {
            ran = true;
            if (meanwhile == QLatin1String("current")) {
                QVBexorData::MetaData other;
                other.setSymbol(QStringLiteral("TSLA"));
            } else {
                area.slotSetReader(series(QStringLiteral("TSLA")));
            }
        });
        QElapsedTimer clock;
        clock.start();
        area.slotSetReader(series(first));
        QVERIFY2(clock.elapsed() < 500, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QTRY_VERIFY_WITH_TIMEOUT(ran, 1000);
        QTRY_COMPARE_WITH_TIMEOUT(area.chartView()->name(), caption, 5000);
        // Once the late record is in, nothing changes the caption any more.
        QTest::qWait(1500);
        QCOMPARE(area.chartView()->name(), caption);
        // The late record is stored under its own symbol all the same.
        QVBexorData::MetaData stored;
        stored.setSymbol(first);
        QCOMPARE(stored.name(), companyOf(first));
    }

    // A start over many rows whose fundamentals are not stored lists them
    // at once, whatever the service does; once the pane is on screen the
    // records come in behind it, and a silent service is asked once, not
    // once per row.
    void startListsRowsWithoutWaiting_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("maxRequests");
        QTest::newRow("silent") << int(Service::Silent) << 0 << "A" << false << 2;
        QTest::newRow("slow") << int(Service::Answer) << 150 << "B" << true << 50;
        QTest::newRow("error status") << int(Service::Error) << 20 << "C" << false << 50;
        QTest::newRow("empty pages") << int(Service::Empty) << 20 << "D" << false << 50;
    }

    void startListsRowsWithoutWaiting()
    {
        QFETCH(int, mode);
        QFETCH(int, delay);
        QFETCH(QString, prefix);
        QFETCH(bool, named);
        QFETCH(int, maxRequests);
        setTimeoutSeconds(2);
        Service service;
        service.mode = Service::Mode(mode);
        service.delayMs = delay;
        QStringList symbols;
        for (int i = 0; i < 50; ++i)
            symbols << QStringLiteral("%1%2").arg(prefix).arg(i, 3, 10, QLatin1Char('0'));
        QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(),
                                       symbols.join(QLatin1Char(';')).toLatin1()));

        QElapsedTimer clock;
        clock.start();
        Browser browser;
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
        QCOMPARE(browser.stockList()->topLevelItemCount(), 50);
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));

        const auto allNamed = [&] {
            for (int i = 0; i < browser.stockList()->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *row = browser.stockList()->topLevelItem(i);
                if (row->text(StockList::NameColumn) != companyOf(row->text(StockList::SymbolColumn)))
                    return false;
            }
            return true;
        };
        if (named) {
            QTRY_VERIFY_WITH_TIMEOUT(allNamed(), 30000);
            QCOMPARE(browser.stockList()->topLevelItem(7)->text(StockList::ExchangeColumn),
                     QStringLiteral("NasdaqNM"));
        } else {
            // Time for the first time-out and for every row after it.
            QTest::qWait(4000);
            QVERIFY(!allNamed());
        }
        QVERIFY2(service.fundamentalsRequests().size() <= maxRequests,
                 qPrintable(QStringLiteral("%1 requests").arg(service.fundamentalsRequests().size())));
    }

    // A symbol typed against a silent service: the progress row says what
    // the pane waits for, and its Stop ends the wait at once, with no lookup
    // after it.
    void aTypedSymbolsWaitShowsAndStops()
    {
        setTimeoutSeconds(20);
        Service service;
        service.mode = Service::Silent;
        QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(), "AAPL"));
        Browser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QTest::qWait(50);

        QString shown;
        bool stopped = false;
        QTimer::singleShot(300, &browser, [&] {
            QVWidgets::ComboProgress *row = browser.progressRow();
            if (row->bar()->isVisible())
                shown = row->bar()->text();
            if (row->stopButton()->isVisible()) {
                QTest::mouseClick(row->stopButton(), Qt::LeftButton);
                stopped = true;
            }
        });
        QElapsedTimer clock;
        clock.start();
        browser.findField()->setText(QStringLiteral("TSLA"));
        QTest::keyClick(browser.findField(), Qt::Key_Return);
        const qint64 waited = clock.elapsed();
        QVERIFY2(shown.contains(QLatin1String("TSLA")), qPrintable(shown));
        QVERIFY(stopped);
        QVERIFY2(waited < 2000, qPrintable(QStringLiteral("%1 ms").arg(waited)));
        QCOMPARE(browser.suggestions, 0);
        QVERIFY(browser.findField()->isEnabled());
        QVERIFY(!browser.progressRow()->bar()->isVisible());
        QCOMPARE(browser.symbols(), QStringList({QStringLiteral("AAPL")}));
    }

    // A symbol that cannot be added leads to the suggestions, whose dialog
    // names why the symbol itself failed, not only why the suggestions did.
    // An index's members added during the wait rewrite the find field; the
    // failure still names the symbol that failed. While the dialog is up,
    // the progress row names no fetch: every reply is in.
    void aFailedAddNamesWhatFailed_data()
    {
        QTest::addColumn<bool>("indexDuringTheWait");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("delay");
        QTest::addColumn<QString>("why");
        QTest::newRow("alone") << false << int(Service::Error) << 0 << "error status 500";
        QTest::newRow("an index's members added during the wait")
            << true << int(Service::Error) << 200 << "error status 500";
        QTest::newRow("a 404 after a slow wait") << false << int(Service::Answer) << 1500 << "error status 404";
    }

    void aFailedAddNamesWhatFailed()
    {
        QFETCH(bool, indexDuringTheWait);
        QFETCH(int, mode);
        QFETCH(int, delay);
        QFETCH(QString, why);
        setTimeoutSeconds(5);
        Service service;
        service.mode = Service::Mode(mode);
        service.delayMs = delay;
        QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(), "AAPL"));
        Browser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        bool added = false;
        if (indexDuringTheWait) {
            QTimer::singleShot(100, &browser, [&] {
                browser.slotLoadIndexSymbols({QStringLiteral("MSFT")});
                added = true;
            });
        }
        browser.findField()->setText(QStringLiteral("TSLA"));
        QTest::keyClick(browser.findField(), Qt::Key_Return);
        QCOMPARE(added, indexDuringTheWait);
        QVERIFY(!browser.isFindMode());
        QCOMPARE(browser.suggestions, 1);
        QCOMPARE(browser.suggestionTexts.size(), 1);
        const QString text = browser.suggestionTexts.first();
        QVERIFY2(text.section(QLatin1Char('\n'), 0, 0).contains(QLatin1String("TSLA could not be added")),
                 qPrintable(text));
        QVERIFY2(text.section(QLatin1Char('\n'), 0, 0).contains(why), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("No suggestions came")), qPrintable(text));
        QCOMPARE(browser.rowsWhileSuggesting, QStringList{QString()});
        QVERIFY(!browser.progressRow()->bar()->isVisible());
    }

    // The pane may be closed while one of its roads waits for the quotes
    // service: nothing of it is touched after the wait.
    void paneClosedDuringAWait_data()
    {
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("closeAt");
        QTest::newRow("typed symbol") << "typed" << int(Service::Answer) << "Fetching TSLA";
        QTest::newRow("list, second symbol") << "list" << int(Service::Answer) << "Fetching MSFT";
        QTest::newRow("suggestions after a failed add") << "typed" << int(Service::Error) << "Asking";
        QTest::newRow("an index's symbols") << "index" << int(Service::Answer) << "Fetching MSFT";
    }

    void paneClosedDuringAWait()
    {
        QFETCH(QString, road);
        QFETCH(int, mode);
        QFETCH(QString, closeAt);
        setTimeoutSeconds(5);
        Service service;
        service.mode = Service::Mode(mode);
        service.delayMs = 200;
        QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(), "AAPL"));
        QPointer<Browser> browser = new Browser;
        browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(browser));
        QTest::qWait(50);

        QString closedAt;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!browser || !closedAt.isEmpty())
                return;
            const QString format = browser->progressRow()->bar()->format();
            if (format.startsWith(closeAt)) {
                closedAt = format;
                delete browser.data();
            }
        });
        poll.start();
        if (road == QLatin1String("typed")) {
            // What Return in the field asks for (a key press would leave the
            // field's own key handling on a deleted field).
            browser->findField()->setText(QStringLiteral("TSLA"));
            browser->slotFetchChartData();
        } else if (road == QLatin1String("list")) {
            browser->slotLoadSymbols({QStringLiteral("TSLA"), QStringLiteral("MSFT"), QStringLiteral("IBM")});
        } else {
            browser->slotLoadIndexSymbols({QStringLiteral("TSLA"), QStringLiteral("MSFT"), QStringLiteral("IBM")});
        }
        poll.stop();
        QVERIFY2(!closedAt.isEmpty(), qPrintable(road));
        QVERIFY(!browser);
        QTest::qWait(300);
    }

    // The stock list may be closed while its index expansion or its update
    // of the selected rows waits: nothing of it is touched after the wait.
    void listClosedDuringAWait_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("index expansion") << "expand";
        QTest::newRow("update of the selected rows") << "update";
    }

    void listClosedDuringAWait()
    {
        QFETCH(QString, road);
        setTimeoutSeconds(5);
        Service service;
        service.delayMs = 300;
        QPointer<StockList> list = new StockList;
        for (const char *symbol : {"^DJI", "MSFT"}) {
            QTreeWidgetItem *row = list->createItem();
            row->setText(StockList::SymbolColumn, QLatin1String(symbol));
            row->setSelected(true);
        }
        list->setCurrentItem(list->topLevelItem(0));
        QSignalSpy members(list.data(), &StockList::addIndexSymbols);
        QTimer::singleShot(100, [&list] { delete list.data(); });
        if (road == QLatin1String("expand"))
            list->expandIndex();
        else
            list->updateSelected();
        QVERIFY(!list);
        QVERIFY(!service.requests.isEmpty());
        QCOMPARE(members.count(), 0);
        QTest::qWait(400);
    }

    // An import waits for another instance's rewrite of its symbol (here a
    // flock(1) holding the symbol's lock file) with the window answering:
    // the pane may be closed in that wait, and the import still ends whole.
    void paneClosedDuringAnImportsLockWait()
    {
        const QString storage = QVBexorData::Informator::storagePath();
        QVERIFY(QDir().mkpath(storage));
        const QString stored = storage + QStringLiteral("XIMP.csv");
        QFile::remove(stored);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString source = folder.filePath(QStringLiteral("XIMP.csv"));
        QVERIFY(TestSupport::writeFile(source, "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                               "2020-01-03,2,3,1,2.5,100,2.5\n"
                                               "2020-01-02,1,2,0.5,1.5,100,1.5\n"));
        const QString lockFile = QVBexorData::SymbolLock::lockFilePath(stored);
        QFile::remove(lockFile);
        QProcess holder;
        holder.start(QStringLiteral("flock"), {lockFile, QStringLiteral("sleep"), QStringLiteral("1.5")});
        QVERIFY(holder.waitForStarted());
        QTRY_VERIFY(QFile::exists(lockFile));
        QTest::qWait(100);

        QPointer<Browser> browser = new Browser;
        bool closed = false;
        QTimer::singleShot(400, [&] {
            closed = true;
            delete browser.data();
        });
        QElapsedTimer waited;
        waited.start();
        browser->importOrvantaFilesMerge({source});
        QVERIFY2(waited.elapsed() >= 1000, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(closed);
        QVERIFY(!browser);
        holder.waitForFinished();
        QCOMPARE(holder.exitCode(), 0);
        QVBexorData::Reader imported;
        QVERIFY(imported.load(QStringLiteral("XIMP")));
        QCOMPARE(imported.numberOfQuotes(), 2);
        QFile::remove(stored);
    }

    // The benchmark panel lists the browser's rows as it is shown, without
    // a wait for the fundamentals of rows that have no record; their names
    // come in with the browser's background fetch.
    void benchmarkPanelShowsWithoutWaiting()
    {
        setTimeoutSeconds(5);
        Service service;
        service.delayMs = 600;
        const QStringList symbols{QStringLiteral("BM001"), QStringLiteral("BM002")};
        QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(), "BM001;BM002"));
        Browser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        browser.stockList()->topLevelItem(0)->setSelected(true);

        // The panel as its button shows it (the button also opens the
        // selected row again, which may wait for the service by itself).
        QElapsedTimer clock;
        clock.start();
        browser.benchmarking()->setVisible(true);
        const qint64 shown = clock.elapsed();
        QTreeWidget *list = browser.benchmarking()->list();
        QVERIFY(browser.benchmarking()->isVisible());
        QVERIFY2(shown < 400, qPrintable(QStringLiteral("%1 ms").arg(shown)));
        QCOMPARE(list->topLevelItemCount(), 2);
        for (int i = 0; i < 2; ++i)
            QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItem(i)->text(1), companyOf(list->topLevelItem(i)->text(0)), 5000);
    }
};

ORVANTA_APP_TEST_MAIN(TestBrowserWaits)
#include "tst_browserwaits.moc"
