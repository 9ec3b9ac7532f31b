// A second action of the user's while the stock browser waits for the
// quotes service: a long action (an update of many series, an add, the Info
// dialog) runs after the wait instead of holding its result back; the
// progress row's Stop ends the work the row names and nothing that runs
// inside its wait; an update stopped against a silent service ends at once.

#include "widgets/App.h"

#include "browser/BrowserUpdater.h"
#include "browser/InfoDialog.h"
#include "browser/StockList.h"
#include "browser/StorageBrowser.h"
#include "chart/ViewsContainer.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/Reader.h"
#include "widgets/ComboProgress.h"
#include "widgets/MessageBox.h"

#include "support/DialogAnswers.h"
#include "support/LateService.h"
#include "support/PriceWalk.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QScopeGuard>
#include <QSignalSpy>

#include "VTools/SettingsStore.h"

#include <memory>

using QVBexorBrowser::BrowserUpdater;
using QVBexorBrowser::StockList;
using QVBexorBrowser::StorageBrowser;
using QVBexorData::Informator;
using TestSupport::LateService;

namespace {

const QByteArray kOldSeries = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                              "2012-09-25,10,11,9,10.5,1000,10.5\n"
                              "2012-09-24,9,10,8,9.5,900,9.5\n";
const QByteArray kNewSeries = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                              "2014-01-31,10,11,9,10.2,100,10.2\n"
                              "2014-01-30,10,11,9,10.0,100,10.0\n";

const QStringList &storedSymbols()
{
    static const QStringList symbols{QStringLiteral("AAPL"), QStringLiteral("ADS.DE"), QStringLiteral("MAN.DE"),
                                     QStringLiteral("MSFT"), QStringLiteral("UTX")};
    return symbols;
}

QString storedFile(const QString &symbol)
{
    return Informator::storagePath() + symbol + QStringLiteral(".csv");
}

// Five stored series from 2012 (each is due an update), listed by the pane.
void storeSeries()
{
    QDir(Informator::storagePath()).removeRecursively();
    QVERIFY(QDir().mkpath(Informator::storagePath()));
    // The fundamentals file went with the folder: a fresh one is opened.
    QTemporaryDir elsewhere;
    QVBexorData::MetaData::setStoragePath(elsewhere.path());
    QVBexorData::MetaData::setStoragePath(Informator::storagePath());
    for (const QString &symbol : storedSymbols())
        QVERIFY(TestSupport::writeFile(storedFile(symbol), kOldSeries));
    QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(),
                                   storedSymbols().join(QLatin1Char(';')).toLatin1()));
}

bool updated(const QString &symbol)
{
    return TestSupport::readFile(storedFile(symbol)).contains("2014-01-31");
}

// The pane with its lookup and missing-symbols dialogs answered at once.
class Browser : public StorageBrowser
{
public:
    int suggestions = 0;
    // What a click on a row asks for (the view's own handling of a click
    // would go on in a view deleted during the wait).
    using StorageBrowser::slotChartItemActivated;
    using StorageBrowser::saveLastKnownSymbols;

protected:
    bool showSuggestions(const QString &, QStringList *) override
    {
        ++suggestions;
        return false;
    }
    void showMissingSymbols(const QStringList &) override {}
};

QTreeWidgetItem *rowOf(StorageBrowser &browser, const QString &symbol)
{
    const QList<QTreeWidgetItem *> rows =
        browser.stockList()->findItems(symbol, Qt::MatchExactly, StockList::SymbolColumn);
    return rows.isEmpty() ? nullptr : rows.first();
}

// Opens the row as a click does: the row alone is selected.
void open(StorageBrowser &browser, const QString &symbol)
{
    QTreeWidgetItem *row = rowOf(browser, symbol);
    QVERIFY(row);
    browser.stockList()->setCurrentItem(row);
}

QAction *menuEntry(QWidget &window, const QString &text)
{
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
    }
    return nullptr;
}

void typeAndReturn(StorageBrowser &browser, const QString &symbol)
{
    QLineEdit *field = browser.findField();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, symbol);
    QTest::keyClick(field, Qt::Key_Return);
}

// What the progress row says: its bar while a wait shows, else its label.
QString rowText(StorageBrowser &browser)
{
    QVWidgets::ComboProgress *row = browser.progressRow();
    return row->bar()->isVisible() ? row->bar()->format() : row->label()->text();
}

QString statusText(BrowserUpdater *updater)
{
    return updater ? updater->status()->text() : QString();
}

// The pane on screen, its first show's rest run.
bool showSettled(QWidget &pane)
{
    pane.show();
    if (!QTest::qWaitForWindowExposed(&pane))
        return false;
    QTest::qWait(50);
    return true;
}

void setTimeoutSeconds(int seconds)
{
    QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("NetworkTimeoutSeconds"), seconds);
}

} // namespace

class TestSecondAction : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        storeSeries();
        setTimeoutSeconds(10);
        // The first show selects the first row (a test that saves the last
        // list also saves the row selected then).
        QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("selecteditem"), 0);
    }
    void cleanup()
    {
        setTimeoutSeconds(15);
        QDir(Informator::storagePath()).removeRecursively();
        QFile::remove(StorageBrowser::lastKnownSymbolsPath());
    }

    // ADS.DE is opened and its history answers 1.5 s later; 0.9 s into the
    // wait the user asks for a long action. The series is shown when its
    // reply is in, not when the long action is over; the progress row says
    // that the action is queued, and it runs whole afterwards.
    void aLongActionWaitsForTheResultOfTheWaitItCameIn_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("Update All") << QStringList{QStringLiteral("Update All Data")};
        QTest::newRow("Update Visible Items") << QStringList{QStringLiteral("Update Visible Items Only")};
        QTest::newRow("the updater window's own button") << QStringList{QStringLiteral("updater")};
        QTest::newRow("a typed symbol") << QStringList{QStringLiteral("IBM")};
        QTest::newRow("the Info dialog") << QStringList{QStringLiteral("Info")};
        QTest::newRow("Update All, then a typed symbol")
            << QStringList{QStringLiteral("Update All Data"), QStringLiteral("IBM")};
    }

    void aLongActionWaitsForTheResultOfTheWaitItCameIn()
    {
        QFETCH(QStringList, actions);
        LateService service(1500, "200 OK", kNewSeries);
        service.useAsService();
        Browser browser;
        QVERIFY(showSettled(browser));

        QElapsedTimer clock;
        qint64 shownAt = -1;
        connect(&browser, &StorageBrowser::chartItemSeletected, this, [&](QVBexorData::ReaderH reader) {
            if (shownAt < 0 && reader->symbol() == QLatin1String("ADS.DE"))
                shownAt = clock.elapsed();
        });
        // The Info dialog is read for two seconds, then closed.
        qint64 infoAt = -1;
        QTimer infoCloser;
        infoCloser.setInterval(20);
        connect(&infoCloser, &QTimer::timeout, this, [&] {
            auto *info = qobject_cast<QVBexorBrowser::InfoDialog *>(QApplication::activeModalWidget());
            if (!info)
                return;
            if (infoAt < 0)
                infoAt = clock.elapsed();
            if (clock.elapsed() - infoAt > 2000)
                info->reject();
        });
        infoCloser.start();
        // When the typed symbol was added, whether the update had finished.
        QString updaterWhenAdded;
        connect(&browser, &StorageBrowser::done, this, [&](const QString &symbol) {
            if (symbol == QLatin1String("IBM"))
                updaterWhenAdded = statusText(browser.findChild<BrowserUpdater *>()) + QStringLiteral("|");
        });
        QString queued;
        QTimer::singleShot(900, &browser, [&] {
            for (const QString &action : actions) {
                if (action == QLatin1String("IBM")) {
                    typeAndReturn(browser, action);
                } else if (action == QLatin1String("updater")) {
                    browser.findChild<BrowserUpdater *>()->updateButton()->click();
                } else if (action == QLatin1String("Info")) {
                    QAction *info = menuEntry(*browser.stockList(), QStringLiteral("&Info"));
                    QVERIFY(info);
                    info->trigger();
                } else {
                    QAction *entry = menuEntry(browser, action);
                    QVERIFY(entry);
                    entry->trigger();
                }
            }
            queued = rowText(browser);
        });
        if (actions.contains(QStringLiteral("updater"))) {
            browser.slotCreateUpdater();
            browser.findChild<BrowserUpdater *>()->setUpdateAll(true);
        }
        clock.start();
        open(browser, QStringLiteral("ADS.DE"));
        QTRY_VERIFY_WITH_TIMEOUT(shownAt >= 0, 20000);
        QVERIFY2(shownAt < 2100, qPrintable(QStringLiteral("ADS.DE shown after %1 ms").arg(shownAt)));
        for (const QString &action : actions) {
            const QString name = action == QLatin1String("IBM") ? QStringLiteral("Adding IBM")
                                 : action == QLatin1String("Info")    ? QStringLiteral("Info on ADS.DE")
                                 : action == QLatin1String("updater") ? QStringLiteral("Update All Data")
                                                                      : action;
            QVERIFY2(queued.contains(name), qPrintable(queued));
        }

        // Each action runs afterwards, in the order asked.
        if (actions.contains(QStringLiteral("Info"))) {
            QTRY_VERIFY_WITH_TIMEOUT(infoAt >= 0, 5000);
            QVERIFY(infoAt >= shownAt);
            QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
        }
        if (actions.first().startsWith(QLatin1String("Update")) || actions.first() == QLatin1String("updater")) {
            QTRY_VERIFY_WITH_TIMEOUT(statusText(browser.findChild<BrowserUpdater *>()).contains("of 5"), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(browser.findChild<BrowserUpdater *>()->isDone(), 20000);
            for (const QString &symbol : storedSymbols())
                QVERIFY2(updated(symbol), qPrintable(symbol));
        }
        if (actions.contains(QStringLiteral("IBM"))) {
            QTRY_VERIFY_WITH_TIMEOUT(rowOf(browser, QStringLiteral("IBM")), 20000);
            if (actions.first().startsWith(QLatin1String("Update")))
                QVERIFY2(updaterWhenAdded.contains("of 5"), qPrintable(updaterWhenAdded));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!rowText(browser).contains("Queued"), 5000);
    }

    // A pair brings both its series up to date, a second each; Update All
    // asked for in the first wait does not hold the pair back.
    void aPairIsShownBeforeAnUpdateAskedForInItsWait()
    {
        LateService service(1000, "200 OK", kNewSeries);
        service.useAsService();
        Browser browser;
        browser.show();
        QVERIFY(QTest::qWaitForWindowExposed(&browser));
        QTRY_VERIFY(!browser.stockList()->selectedItems().isEmpty());
        QTest::qWait(50);
        QElapsedTimer clock;
        qint64 shownAt = -1;
        connect(&browser, &StorageBrowser::chartItemSeletected, this, [&](QVBexorData::ReaderH reader) {
            if (shownAt < 0 && reader->isPair())
                shownAt = clock.elapsed();
        });
        QTimer::singleShot(500, &browser, [&] { menuEntry(browser, QStringLiteral("Update All Data"))->trigger(); });
        clock.start();
        browser.slotPair(QStringLiteral("MSFT"));
        QVERIFY2(shownAt >= 0 && shownAt < 2600, qPrintable(QString::number(shownAt)));
        QTRY_VERIFY_WITH_TIMEOUT(browser.findChild<BrowserUpdater *>(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(browser.findChild<BrowserUpdater *>()->isDone()
                                     && statusText(browser.findChild<BrowserUpdater *>()).contains("of 5"),
                                 20000);
    }

    // Odd turns of a queued action: the pane closed before it starts, the
    // same update asked for twice, an import, a service that drops every
    // history request. The opening is shown when its wait ends, and what
    // was queued runs once or, with its pane gone, not at all.
    void queuedActionsInOddTurns_data()
    {
        QTest::addColumn<QString>("turn");
        QTest::newRow("pane closed") << "closed";
        QTest::newRow("Update All twice") << "twice";
        QTest::newRow("an import") << "import";
        QTest::newRow("connections reset") << "reset";
    }

    void queuedActionsInOddTurns()
    {
        QFETCH(QString, turn);
        const bool reset = turn == QLatin1String("reset");
        // A dropped history request is asked for once more: twice as long.
        LateService service(reset ? 700 : 1500, reset ? QByteArray() : QByteArray("200 OK"), kNewSeries);
        service.useAsService();
        TestSupport::DialogAnswers answers;
        QTemporaryDir files;
        const QString source = files.filePath(QStringLiteral("ZZZ.csv"));
        QVERIFY(TestSupport::writeFile(source, kNewSeries));
        answers.push(QStringList{source});
        QPointer<Browser> browser = new Browser;
        const auto gone = qScopeGuard([&browser] { delete browser.data(); });
        browser->show();
        QVERIFY(QTest::qWaitForWindowExposed(browser));
        QTest::qWait(50);

        QElapsedTimer clock;
        qint64 shownAt = -1;
        connect(browser.data(), &StorageBrowser::chartItemSeletected, this, [&](QVBexorData::ReaderH reader) {
            if (shownAt < 0 && reader->symbol() == QLatin1String("ADS.DE"))
                shownAt = clock.elapsed();
        });
        QTimer::singleShot(300, browser.data(), [&] {
            if (turn == QLatin1String("import")) {
                menuEntry(*browser, QStringLiteral("Import %1 Files").arg(QCoreApplication::applicationName()))
                    ->trigger();
            } else {
                menuEntry(*browser, QStringLiteral("Update All Data"))->trigger();
            }
            if (turn == QLatin1String("twice"))
                menuEntry(*browser, QStringLiteral("Update All Data"))->trigger();
        });
        if (turn == QLatin1String("closed"))
            QTimer::singleShot(600, [&browser] { delete browser.data(); });
        clock.start();
        if (turn == QLatin1String("closed"))
            browser->slotChartItemActivated(rowOf(*browser, QStringLiteral("ADS.DE")), StockList::SymbolColumn);
        else
            open(*browser, QStringLiteral("ADS.DE"));
        if (turn == QLatin1String("closed")) {
            QVERIFY(!browser);
            QTest::qWait(1000);
            QCOMPARE(service.historyRequests(), 1);
            return;
        }
        QVERIFY2(shownAt >= 0 && shownAt < 2100, qPrintable(QString::number(shownAt)));
        if (turn == QLatin1String("import")) {
            QTRY_VERIFY_WITH_TIMEOUT(rowOf(*browser, QStringLiteral("ZZZ")), 5000);
            QCOMPARE(answers.pending(), 0);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(browser->findChild<BrowserUpdater *>(), 5000);
        BrowserUpdater *updater = browser->findChild<BrowserUpdater *>();
        QTRY_VERIFY_WITH_TIMEOUT(updater->isDone() && statusText(updater).contains("of 5"), 20000);
        QTest::qWait(300);
        // One opening and one run of five, however often it was asked for.
        QCOMPARE(service.historyRequests(), reset ? 12 : 6);
        for (const QString &symbol : storedSymbols())
            QCOMPARE(updated(symbol), !reset);
    }

    // Stop pressed while a typed symbol waits ends that add, and nothing
    // that another action started inside its wait: a row opened meanwhile
    // is brought up to date, and Update All asked for meanwhile runs whole.
    void stopEndsTheWorkTheRowNames_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("a row opened") << "MSFT";
        QTest::newRow("Update All") << "Update All Data";
    }

    void stopEndsTheWorkTheRowNames()
    {
        QFETCH(QString, meanwhile);
        LateService service(1500, "200 OK", kNewSeries);
        service.useAsService();
        Browser browser;
        QVERIFY(showSettled(browser));
        QStringList shown;
        connect(&browser, &StorageBrowser::chartItemSeletected, this,
                [&](QVBexorData::ReaderH reader) { shown << reader->symbol(); });

        QString stoppedRow;
        QTimer::singleShot(300, &browser, [&] {
            if (meanwhile == QLatin1String("MSFT"))
                open(browser, meanwhile);
            else
                menuEntry(browser, meanwhile)->trigger();
        });
        QTimer::singleShot(700, &browser, [&] {
            stoppedRow = rowText(browser);
            QTest::mouseClick(browser.progressRow()->stopButton(), Qt::LeftButton);
        });
        typeAndReturn(browser, QStringLiteral("TSLA"));
        QVERIFY2(stoppedRow.startsWith(QLatin1String("Fetching TSLA")), qPrintable(stoppedRow));
        QTRY_COMPARE_WITH_TIMEOUT(browser.progressRow()->label()->text(),
                                  QStringLiteral("Adding TSLA was cancelled."), 5000);
        QVERIFY(!rowOf(browser, QStringLiteral("TSLA")));
        QCOMPARE(browser.suggestions, 0);

        if (meanwhile == QLatin1String("MSFT")) {
            QVERIFY(shown.contains(QStringLiteral("MSFT")));
            QVERIFY(updated(QStringLiteral("MSFT")));
            QTest::qWait(200);
            for (const QVWidgets::MessageBox *box : browser.findChildren<QVWidgets::MessageBox *>()) {
                QStringList texts;
                for (const QLabel *label : box->findChildren<QLabel *>())
                    texts << label->text();
                QVERIFY2(!box->isVisible(), qPrintable(texts.join(QLatin1Char(' '))));
            }
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(browser.findChild<BrowserUpdater *>(), 5000);
            QTRY_VERIFY_WITH_TIMEOUT(browser.findChild<BrowserUpdater *>()->isDone()
                                         && statusText(browser.findChild<BrowserUpdater *>()).contains("of 5"),
                                     20000);
            const QString summary = statusText(browser.findChild<BrowserUpdater *>());
            QVERIFY2(!summary.contains("Stopped"), qPrintable(summary));
            for (const QString &symbol : storedSymbols())
                QVERIFY2(updated(symbol), qPrintable(symbol));
        }
    }

    // TSLA typed behind a service that answers its history after 3 s. An
    // add whose fetch Stop ended adds nothing, stored or not: no row, no
    // entry in the last list, the stored series as it was, and the row
    // says it was cancelled. A Stop that comes once the reply is in (held
    // back by a row opened during the wait) ends nothing: TSLA is added,
    // and the row does not say it was cancelled. A stored TSLA whose
    // update fails is listed with its stored bars, and the row says so.
    void aStoppedAddAddsNothing_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("turn");
        QTest::addColumn<bool>("added");
        QTest::addColumn<QString>("said");
        QTest::newRow("stored, Stop in the wait") << true << "stop" << false << "Adding TSLA was cancelled.";
        QTest::newRow("not stored, Stop in the wait") << false << "stop" << false << "Adding TSLA was cancelled.";
        QTest::newRow("stored, Stop once the reply is in") << true << "late stop" << true << "6 Items";
        QTest::newRow("not stored, Stop once the reply is in") << false << "late stop" << true << "6 Items";
        QTest::newRow("stored, the service answers 404")
            << true << "404" << true << "TSLA not brought up to date: The quotes service answered the request for "
                                        "TSLA with the error status 404.";
    }

    void aStoppedAddAddsNothing()
    {
        QFETCH(bool, stored);
        QFETCH(QString, turn);
        QFETCH(bool, added);
        QFETCH(QString, said);
        const bool lateStop = turn == QLatin1String("late stop");
        LateService service(3000, turn == QLatin1String("404") ? QByteArray("404 Not Found") : QByteArray("200 OK"),
                            kNewSeries);
        service.useAsService();
        if (stored)
            QVERIFY(TestSupport::writeFile(storedFile(QStringLiteral("TSLA")), kOldSeries));
        Browser browser;
        QVERIFY(showSettled(browser));
        QSignalSpy done(&browser, &StorageBrowser::done);

        QString stoppedRow;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, &browser, [&] {
            if (!stoppedRow.isEmpty() || !rowText(browser).contains(QLatin1String("TSLA")))
                return;
            // Late: once TSLA's reply is in, while MSFT's opening still waits.
            if (lateStop && !rowText(browser).contains(QLatin1String("reply is in")))
                return;
            stoppedRow = rowText(browser);
            QTest::mouseClick(browser.progressRow()->stopButton(), Qt::LeftButton);
        });
        if (lateStop)
            QTimer::singleShot(1500, &browser, [&] { open(browser, QStringLiteral("MSFT")); });
        else if (turn == QLatin1String("stop"))
            QTimer::singleShot(1000, &browser, [&] { poll.start(); });
        if (lateStop)
            poll.start();
        typeAndReturn(browser, QStringLiteral("TSLA"));
        QTRY_VERIFY_WITH_TIMEOUT(!browser.progressRow()->bar()->isVisible(), 10000);
        poll.stop();
        if (turn != QLatin1String("404"))
            QVERIFY2(stoppedRow.contains(QLatin1String("TSLA")), qPrintable(stoppedRow));

        QCOMPARE(bool(rowOf(browser, QStringLiteral("TSLA"))), added);
        QCOMPARE(done.count(), added ? 1 : 0);
        QCOMPARE(browser.progressRow()->label()->text(), said);
        QCOMPARE(browser.suggestions, 0);
        browser.saveLastKnownSymbols();
        QCOMPARE(TestSupport::readFile(StorageBrowser::lastKnownSymbolsPath()).contains("TSLA"), added);
        // The stored series changed only when its update came whole.
        const bool updatedWhole = lateStop;
        if (stored)
            QCOMPARE(updated(QStringLiteral("TSLA")), updatedWhole);
        else
            QCOMPARE(QFile::exists(storedFile(QStringLiteral("TSLA"))), updatedWhole);
    }

    // Stop as an add of a stored TSLA meets it on other roads. Whatever
    // the turn, what the progress row ends with is what happened: an add
    // said cancelled added nothing (no row, nothing in the last list, the
    // stored series as it was), and one that was made is not said to be
    // cancelled. Escape is no Stop: the add goes on. A second add typed
    // during the first one's wait is added or stopped on its own.
    void whatTheRowSaysIsWhatHappened_data()
    {
        QTest::addColumn<QString>("road");
        QTest::newRow("Stop as the reply arrives") << "as the reply arrives";
        QTest::newRow("Stop just after the reply arrived") << "after the reply";
        QTest::newRow("Escape instead of Stop") << "escape";
        QTest::newRow("a silent service, Stop") << "silent";
        QTest::newRow("two adds, Stop in the first") << "second after a stopped first";
        QTest::newRow("two adds, Stop in the second") << "second stopped";
    }

    void whatTheRowSaysIsWhatHappened()
    {
        QFETCH(QString, road);
        const bool silent = road == QLatin1String("silent");
        const bool two = road.startsWith(QLatin1String("second"));
        LateService service(silent ? 60000 : 3000, "200 OK", kNewSeries);
        service.useAsService();
        QVERIFY(TestSupport::writeFile(storedFile(QStringLiteral("TSLA")), kOldSeries));
        Browser browser;
        QVERIFY(showSettled(browser));
        QSignalSpy done(&browser, &StorageBrowser::done);

        QStringList said;
        QTimer poll;
        poll.setInterval(1);
        bool stopped = false;
        const auto stop = [&] {
            stopped = true;
            QTest::mouseClick(browser.progressRow()->stopButton(), Qt::LeftButton);
        };
        connect(&poll, &QTimer::timeout, &browser, [&] {
            const QString text = rowText(browser);
            if (said.isEmpty() || said.last() != text)
                said << text;
            if (stopped)
                return;
            if (road == QLatin1String("as the reply arrives") && service.historyAnswers() > 0)
                stop();
            else if (road == QLatin1String("second stopped") && text.contains(QLatin1String("Fetching IBM")))
                QTimer::singleShot(1000, &browser, stop);
        });
        poll.start();
        if (road == QLatin1String("after the reply")) {
            // The reply is written at 3 s after its request, a few ms after Return.
            QTimer::singleShot(3030, &browser, stop);
        } else if (road == QLatin1String("escape")) {
            QTimer::singleShot(1000, &browser, [&] { QTest::keyClick(browser.findField(), Qt::Key_Escape); });
        } else if (silent || road == QLatin1String("second after a stopped first")) {
            QTimer::singleShot(1000, &browser, stop);
        }
        if (two)
            QTimer::singleShot(300, &browser, [&] { typeAndReturn(browser, QStringLiteral("IBM")); });
        typeAndReturn(browser, QStringLiteral("TSLA"));
        if (two)
            QTRY_VERIFY_WITH_TIMEOUT(said.filter(QLatin1String("Fetching IBM")).size() > 0, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!browser.progressRow()->bar()->isVisible(), 15000);
        QTest::qWait(100);
        poll.stop();

        QStringList added;
        for (const QList<QVariant> &signal : qAsConst(done))
            added << signal.at(0).toString();
        const QString last = browser.progressRow()->label()->text();
        browser.saveLastKnownSymbols();
        const QByteArray lastList = TestSupport::readFile(StorageBrowser::lastKnownSymbolsPath());
        const QString trace = said.join(QLatin1String(" | ")) + QLatin1String(" => ") + last;
        qInfo("%s: added %s; %s", qPrintable(road), qPrintable(added.join(',')), qPrintable(trace));
        for (const QString &symbol : {QStringLiteral("TSLA"), QStringLiteral("IBM")}) {
            const bool isAdded = added.contains(symbol);
            QCOMPARE(bool(rowOf(browser, symbol)), isAdded);
            QCOMPARE(lastList.contains(symbol.toLatin1()), isAdded);
            if (!isAdded && symbol == QLatin1String("TSLA"))
                QVERIFY(!updated(symbol));
        }
        QCOMPARE(browser.suggestions, 0);
        const QString cancelled = QStringLiteral("Adding %1 was cancelled.");
        if (two) {
            const bool firstStopped = road == QLatin1String("second after a stopped first");
            QCOMPARE(added, firstStopped ? QStringList{"IBM"} : QStringList{"TSLA"});
            QCOMPARE(last == cancelled.arg("IBM"), !firstStopped);
        } else if (road == QLatin1String("escape")) {
            QCOMPARE(added, QStringList{"TSLA"});
            QVERIFY(updated(QStringLiteral("TSLA")));
        } else if (silent) {
            QCOMPARE(added, QStringList());
            QCOMPARE(last, cancelled.arg("TSLA"));
        } else {
            // Either turn may be met; the row tells which.
            QCOMPARE(added.isEmpty(), last == cancelled.arg("TSLA"));
            QCOMPARE(updated(QStringLiteral("TSLA")), !added.isEmpty());
        }
    }

    // TSLA's reply is in while a row opened during its wait still waits
    // for its own: the progress row no longer says that TSLA is fetched.
    void theRowSaysWhenTheReplyIsIn()
    {
        LateService service(1500, "200 OK", kNewSeries);
        service.useAsService();
        Browser browser;
        QVERIFY(showSettled(browser));
        QTimer::singleShot(1000, &browser, [&] { open(browser, QStringLiteral("MSFT")); });
        QString whileTheRowWaits;
        QTimer::singleShot(2100, &browser, [&] { whileTheRowWaits = rowText(browser); });
        typeAndReturn(browser, QStringLiteral("TSLA"));
        QVERIFY2(whileTheRowWaits.contains("TSLA") && whileTheRowWaits.contains("reply is in"),
                 qPrintable(whileTheRowWaits));
        QVERIFY(rowOf(browser, QStringLiteral("TSLA")));
        QVERIFY(updated(QStringLiteral("MSFT")));
    }

    // A second symbol typed while an add waits is added after the first.
    // Stop, pressed (once or twice) while the second one waits its turn,
    // ends the first add alone.
    void aSymbolTypedDuringAnAddIsAddedAfterIt_data()
    {
        QTest::addColumn<int>("stops");
        QTest::newRow("no Stop") << 0;
        QTest::newRow("Stop") << 1;
        QTest::newRow("Stop twice") << 2;
    }

    void aSymbolTypedDuringAnAddIsAddedAfterIt()
    {
        QFETCH(int, stops);
        LateService service(800, "200 OK", kNewSeries);
        service.useAsService();
        Browser browser;
        QVERIFY(showSettled(browser));
        QString queued;
        QTimer::singleShot(300, &browser, [&] {
            typeAndReturn(browser, QStringLiteral("IBM"));
            queued = rowText(browser);
            for (int i = 0; i < stops; ++i)
                QTest::mouseClick(browser.progressRow()->stopButton(), Qt::LeftButton);
        });
        QSignalSpy added(&browser, &StorageBrowser::done);
        typeAndReturn(browser, QStringLiteral("TSLA"));
        QVERIFY2(queued.contains("Adding IBM"), qPrintable(queued));
        QTRY_VERIFY_WITH_TIMEOUT(rowOf(browser, QStringLiteral("IBM")), 5000);
        QTest::qWait(100);
        QStringList symbols;
        for (const QList<QVariant> &signal : qAsConst(added))
            symbols << signal.at(0).toString();
        const QStringList expected = stops > 0 ? QStringList{QStringLiteral("IBM")}
                                               : QStringList{QStringLiteral("TSLA"), QStringLiteral("IBM")};
        QCOMPARE(symbols, expected);
        QCOMPARE(browser.suggestions, 0);
    }

    // Stop of Update All against a service that takes every connection
    // and never answers ends the run within two seconds: a live price asked
    // for by the chart's timer during the run, and the fundamentals record
    // of a symbol that has none, do not keep it waiting.
    void updateAllStopsAtOnceAgainstASilentService_data()
    {
        QTest::addColumn<bool>("records");
        QTest::newRow("records fetched in the run") << false;
        QTest::newRow("a live price asked for in the wait") << true;
    }

    void updateAllStopsAtOnceAgainstASilentService()
    {
        QFETCH(bool, records);
        setTimeoutSeconds(8);
        bool silent = false;
        QStringList requests;
        TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
            if (socket->property("seen").toBool() || !request.contains("\r\n"))
                return;
            socket->setProperty("seen", true);
            requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
            if (silent)
                return;
            TestSupport::ReplyServer::reply(socket, "200 OK",
                                            "\"Some Company\",\"NasdaqNM\",1.2,1.5,0.3,50.1B,1.2B,30.5,1.2,N/A,"
                                            "10.5,N/A,1.1,5.5,8.5,N/A,N/A,100.5,2.5,USD\r\n");
        });
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), service.baseUrl());
        const auto back = qScopeGuard([] {
            VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), TestSupport::closedPortUrl());
        });
        std::unique_ptr<QVBexorView::ViewsContainer> area;
        if (records) {
            for (const QString &symbol : storedSymbols()) {
                QVBexorData::MetaData meta;
                meta.setSymbol(symbol);
                QVERIFY2(meta.errorString().isEmpty(), qPrintable(meta.errorString()));
            }
            // A chart with its live price on, whose timer ticks every 5 s.
            area = std::make_unique<QVBexorView::ViewsContainer>();
            area->resize(600, 400);
            area->show();
            QVBexorData::ReaderH shown(TestSupport::priceWalk(60, 3, QDate(2010, 1, 1)));
            shown->setSymbol(QStringLiteral("IBM"));
            area->slotSetReader(shown);
            QTest::qWait(100);
        }
        for (const QString &symbol : storedSymbols())
            QCOMPARE(QVBexorData::MetaData::needsDownload(symbol), !records);
        silent = true;
        requests.clear();

        BrowserUpdater updater;
        updater.setUpdateAll(true);
        QElapsedTimer run;
        QElapsedTimer sinceStop;
        QTimer stopper;
        stopper.setInterval(50);
        connect(&stopper, &QTimer::timeout, &updater, [&] {
            const bool priceAsked = !requests.filter(QStringLiteral("l1d1t1ohgv")).isEmpty();
            const bool due = records ? (priceAsked || run.elapsed() > 5500) : run.elapsed() > 500;
            if (!due || sinceStop.isValid())
                return;
            sinceStop.start();
            updater.updateButton()->click();
        });
        stopper.start();
        run.start();
        updater.doUpdate();
        const qint64 took = sinceStop.isValid() ? sinceStop.elapsed() : -1;
        stopper.stop();
        QVERIFY(took >= 0);
        QVERIFY2(took < 2000, qPrintable(QStringLiteral("the run ended %1 ms after Stop; asked: %2")
                                             .arg(took)
                                             .arg(requests.join(QStringLiteral(" | ")))));
        const QString summary = statusText(&updater);
        QVERIFY2(summary.contains("Stopped after 0 of 5"), qPrintable(summary));
        for (const QString &symbol : storedSymbols())
            QCOMPARE(TestSupport::readFile(storedFile(symbol)), kOldSeries);
    }

    // The chart's live price is the timer's, not the user's: an update the
    // user asks for while it waits for a service that does not answer ends
    // that wait and starts at once, instead of being queued until the price
    // request times out.
    void aLivePriceGivesWayToAnUpdateAskedForInItsWait()
    {
        setTimeoutSeconds(8);
        QElapsedTimer clock;
        clock.start();
        QStringList requests;
        qint64 updateAt = -1;
        TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
            if (socket->property("seen").toBool() || !request.contains("\r\n"))
                return;
            socket->setProperty("seen", true);
            requests << QString::fromLatin1(request.left(request.indexOf("\r\n")));
            // The run's first request, whatever it is for: the chart's are
            // for IBM.
            if (updateAt < 0 && !request.contains("s=IBM"))
                updateAt = clock.elapsed();
        });
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), service.baseUrl());
        const auto back = qScopeGuard([] {
            VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), TestSupport::closedPortUrl());
        });
        // A chart with its live price on, whose timer ticks every 5 s.
        QVBexorView::ViewsContainer area;
        area.resize(600, 400);
        area.show();
        QVBexorData::ReaderH shown(TestSupport::priceWalk(60, 3, QDate(2010, 1, 1)));
        shown->setSymbol(QStringLiteral("IBM"));
        area.slotSetReader(shown);

        BrowserUpdater updater;
        updater.setUpdateAll(true);
        qint64 askedAt = -1;
        bool stopped = false;
        QTimer poll;
        poll.setInterval(50);
        connect(&poll, &QTimer::timeout, &updater, [&] {
            if (askedAt < 0 && !requests.filter(QStringLiteral("l1d1t1ohgv")).isEmpty()) {
                askedAt = clock.elapsed();
                updater.doUpdate();
            } else if (updateAt >= 0 && !stopped) {
                stopped = true;
                updater.updateButton()->click();
            }
        });
        poll.start();
        QTRY_VERIFY_WITH_TIMEOUT(stopped && updater.isDone(), 30000);
        QVERIFY2(updateAt - askedAt < 2000, qPrintable(QStringLiteral("the update began %1 ms after it was asked for; "
                                                                      "asked: %2")
                                                           .arg(updateAt - askedAt)
                                                           .arg(requests.join(QStringLiteral(" | ")))));
    }
};

ORVANTA_APP_TEST_MAIN(TestSecondAction)
#include "tst_secondaction.moc"
