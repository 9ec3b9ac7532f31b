// What the stock browser's rows do while the quotes service makes them
// wait: a row menu opens at once and acts on the row it was opened on, a
// clicked row shows its stored bars before its update is in, and Info on a
// symbol without a record shows its wait, with a Stop, and keeps the keys
// typed meanwhile away from the list.

#include "widgets/App.h"

#include "SampleStore.h"
#include "browser/InfoDialog.h"
#include "browser/StockList.h"
#include "browser/StorageBrowser.h"
#include "data/DataUpdater.h"
#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/Reader.h"
#include "widgets/ComboProgress.h"
#include "widgets/MessageBox.h"
#include "widgets/ModalAnswers.h"

#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>
#include <QWindow>

#include <memory>

using QVBexorBrowser::StockList;
using QVBexorBrowser::StorageBrowser;
using QVWidgets::ModalAnswers;

namespace {

const char *const kSamples[] = {"AAPL", "ADS.DE", "MAN.DE", "MSFT", "UTX"};

// Two new days after the samples' newest one, as the history service sends
// them.
const QByteArray kNewDays = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                            "2018-01-03,101,103,100,102.5,1000,102.5\n"
                            "2018-01-02,100,102,99,101.5,1000,101.5\n";

// A quotes service whose history ("/table.csv") comes after `historyMs`
// with `historyBody` (never, when silent), and whose fundamentals
// ("/d/quotes.csv") come after `fundamentalsMs`. Every request is kept.
class Service
{
public:
    int historyMs = 0;
    bool silent = false;
    // The history's connection is reset; or its reply comes a byte at a
    // time, `dripMs` apart.
    bool reset = false;
    int dripMs = 0;
    QByteArray historyBody = kNewDays;
    int fundamentalsMs = 0;
    QStringList requests;

    Service()
        : m_server([this](QTcpSocket *socket, const QByteArray &request) { handle(socket, request); })
    {
        TestSupport::pointSitesAt(m_server.baseUrl());
    }
    ~Service() { TestSupport::pointSitesAt(TestSupport::closedPortUrl()); }

    // The symbols whose history was asked for, in order.
    QStringList historySymbols() const
    {
        QStringList symbols;
        for (const QString &target : requests)
            if (target.startsWith(QLatin1String("/table.csv")))
                symbols << QUrlQuery(QUrl(target).query()).queryItemValue(QStringLiteral("s"));
        return symbols;
    }

private:
    static void drip(QPointer<QTcpSocket> socket, const QByteArray &body, int ms)
    {
        const QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size())
                                 + "\r\nConnection: close\r\n\r\n" + body;
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<int>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, reply, sent, timer] {
            if (*sent >= reply.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(reply.mid((*sent)++, 1));
        });
        timer->start(ms);
    }

    void handle(QTcpSocket *socket, const QByteArray &request)
    {
        if (socket->property("answered").toBool() || !request.contains("\r\n"))
            return;
        socket->setProperty("answered", true);
        const QByteArray line = request.left(request.indexOf("\r\n"));
        const QString target = QString::fromLatin1(line.split(' ').value(1));
        requests << target;
        const QPointer<QTcpSocket> late(socket);
        if (target.startsWith(QLatin1String("/table.csv"))) {
            if (silent)
                return;
            if (reset) {
                QTimer::singleShot(historyMs, socket, [late] {
                    if (late)
                        late->abort();
                });
                return;
            }
            if (dripMs > 0) {
                drip(late, historyBody, dripMs);
                return;
            }
            QTimer::singleShot(historyMs, socket, [late, body = historyBody] {
                if (late)
                    TestSupport::ReplyServer::reply(late, "200 OK", body);
            });
        } else if (target.startsWith(QLatin1String("/d/quotes.csv"))) {
            const QString symbol = QUrlQuery(QUrl(target).query()).queryItemValue(QStringLiteral("s"));
            const QByteArray body = QStringLiteral("\"%1 Holdings\",\"NasdaqNM\",1.2,1.5,0.3,50.1B,1.2B,30.5,1.2,"
                                                   "N/A,10.5,N/A,1.1,5.5,8.5,N/A,N/A,100.5,2.5,USD\r\n")
                                        .arg(symbol)
                                        .toLatin1();
            QTimer::singleShot(fundamentalsMs, socket, [late, body] {
                if (late)
                    TestSupport::ReplyServer::reply(late, "200 OK", body);
            });
        } else {
            TestSupport::ReplyServer::reply(socket, "404 Not Found", QByteArray());
        }
    }

    TestSupport::ReplyServer m_server;
};

class Pane : public StorageBrowser
{
public:
    using StorageBrowser::slotChartItemActivated;
    QList<QVBexorData::ReaderH> opened;

    Pane()
    {
        connect(this, &StorageBrowser::chartItemSeletected, this,
                [this](QVBexorData::ReaderH reader) { opened.append(reader); });
    }
    QStringList openedSymbols() const
    {
        QStringList symbols;
        for (const QVBexorData::ReaderH &reader : opened)
            symbols << reader->symbol();
        return symbols;
    }
};

QTreeWidgetItem *rowOf(StockList *list, const QString &symbol)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(StockList::SymbolColumn) == symbol)
            return list->topLevelItem(i);
    return nullptr;
}

// Where a row's symbol shows, in the coordinates of the list's window.
QPoint windowPointOf(StockList *list, QTreeWidgetItem *row)
{
    const QRect rect = list->visualItemRect(row);
    const int x = list->header()->sectionViewportPosition(StockList::SymbolColumn)
                  + list->columnWidth(StockList::SymbolColumn) / 2;
    return list->viewport()->mapTo(list->window(), QPoint(x, rect.center().y()));
}

QStringList visibleBoxes(QWidget *pane)
{
    QStringList texts;
    for (const QVWidgets::MessageBox *box : pane->findChildren<QVWidgets::MessageBox *>()) {
        if (!box->isVisible())
            continue;
        QString text;
        for (const QLabel *label : box->findChildren<QLabel *>())
            text += label->text();
        texts << text;
    }
    return texts;
}

void setTimeoutSeconds(int seconds)
{
    QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("NetworkTimeoutSeconds"), seconds);
}

} // namespace

class TestRowWaits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The fundamentals of every sample symbol are stored.
        QVERIFY(SampleStore::put("_meta.tdb"));
        QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
    }

    void init()
    {
        for (const char *symbol : kSamples)
            QVERIFY(SampleStore::put(QLatin1String(symbol) + ".csv"));
        QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(), "AAPL;ADS.DE;MAN.DE;MSFT;UTX"));
        QVWidgets::App::theApp()->setSettingsValue("selecteditem", 0);
        ModalAnswers::install();
    }

    void cleanup()
    {
        ModalAnswers::uninstall();
        setTimeoutSeconds(15);
    }

    // A right-click on a row that is not selected, against a service that
    // answers the history late: the menu is up at once; another row is
    // clicked while it is open, and the entry chosen acts on the row the
    // menu was opened on. The row selected last is opened once the menu has
    // closed.
    void rowMenuActsOnItsOwnRow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("duringOpening");
        QTest::newRow("Hide") << "&Hide" << false;
        QTest::newRow("Update") << "&Update" << false;
        QTest::newRow("Info") << "&Info" << false;
        QTest::newRow("Hide, while another row's opening waits") << "&Hide" << true;
        QTest::newRow("Update, while another row's opening waits") << "&Update" << true;
    }

    void rowMenuActsOnItsOwnRow()
    {
        QFETCH(QString, entry);
        QFETCH(bool, duringOpening);
        setTimeoutSeconds(10);
        Service service;
        service.historyMs = 1500;
        Pane pane;
        pane.resize(400, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QTRY_COMPARE(pane.stockList()->selectedItems().size(), 1);
        StockList *list = pane.stockList();
        QCOMPARE(list->selectedItems().first()->text(StockList::SymbolColumn), QStringLiteral("AAPL"));
        // The first show opens its row from the store alone.
        QTest::qWait(200);
        service.requests.clear();
        pane.opened.clear();

        QSignalSpy updated(list->listUpdater(), &QVBexorData::DataUpdater::done);
        QElapsedTimer clock;
        qint64 menuAfter = -1;
        QString infoHeader;
        bool clickedOther = false;
        bool chosen = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, &pane, [&] {
            if (auto *info = qobject_cast<QVBexorBrowser::InfoDialog *>(QApplication::activeModalWidget())) {
                infoHeader = info->header()->text();
                info->reject();
                return;
            }
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu != list->contextMenu() || !menu->isVisible())
                return;
            if (menuAfter < 0)
                menuAfter = clock.elapsed();
            if (!clickedOther) {
                // Another row is chosen while the menu is up (or, where the
                // menu waited, while the wait before it ran).
                clickedOther = true;
                list->setCurrentItem(rowOf(list, "MSFT"));
                return;
            }
            // Chosen outside this handler: the entry's dialog runs a loop, in
            // which this timer must go on.
            if (!chosen) {
                chosen = true;
                QTimer::singleShot(0, menu, [menu, entry] {
                    for (QAction *action : menu->actions())
                        if (action->text() == entry)
                            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                });
            }
        });
        // Where the menu comes late, the other row is clicked in the wait.
        QTimer::singleShot(duringOpening ? 500 : 300, &pane, [&] {
            if (!clickedOther) {
                clickedOther = true;
                list->setCurrentItem(rowOf(list, "MSFT"));
            }
        });
        poll.start();
        const auto rightClick = [&] {
            clock.start();
            // Through the window, as a user's right button: the press, then
            // the menu event that follows it.
            QWindow *window = pane.windowHandle();
            const QPoint at = windowPointOf(list, rowOf(list, "ADS.DE"));
            QTest::mousePress(window, Qt::RightButton, {}, at);
            QTest::mouseRelease(window, Qt::RightButton, {}, at);
        };
        if (duringOpening) {
            QTimer::singleShot(200, &pane, rightClick);
            pane.slotChartItemActivated(rowOf(list, "UTX"), StockList::SymbolColumn);
        } else {
            rightClick();
        }
        QTRY_VERIFY_WITH_TIMEOUT(menuAfter >= 0 && !list->contextMenu()->isVisible(), 8000);
        poll.stop();

        if (entry == QLatin1String("&Hide")) {
            QVERIFY(!pane.symbols().contains("ADS.DE"));
            QVERIFY(pane.symbols().contains("MSFT"));
        } else if (entry == QLatin1String("&Update")) {
            QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
            QCOMPARE(updated.first().first().toString(), QStringLiteral("ADS.DE"));
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!infoHeader.isEmpty(), 5000);
            QVERIFY2(infoHeader.contains("ADS.DE") && !infoHeader.contains("MSFT"), qPrintable(infoHeader));
        }
        QVERIFY2(menuAfter < 1000, qPrintable(QStringLiteral("the menu came after %1 ms").arg(menuAfter)));
        // The row selected last is the one on view.
        QTRY_VERIFY_WITH_TIMEOUT(!pane.opened.isEmpty() && pane.opened.last()->symbol() == "MSFT", 5000);
        QTRY_COMPARE_WITH_TIMEOUT(service.historySymbols().count("MSFT"), 1, 5000);
        QTest::qWait(1700);
        QCOMPARE(pane.currentReader()->symbol(), QStringLiteral("MSFT"));
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first()->text(StockList::SymbolColumn), QStringLiteral("MSFT"));
        // ADS.DE was never opened: only the menu's own update asked for it.
        QCOMPARE(service.historySymbols().count("ADS.DE"), entry == QLatin1String("&Update") ? 1 : 0);
        QCOMPARE(service.historySymbols().count("UTX"), duringOpening ? 1 : 0);
    }

    // Against a silent service a clicked row shows what the store holds at
    // once; the failed update is said on the progress row, not in a box for
    // every click, and the stored bars stay as they were. Of two rows
    // clicked, the last one is on view.
    void storedBarsShowWhileTheUpdateWaits_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("service");
        QTest::newRow("one row") << QStringList{"ADS.DE"} << "silent";
        QTest::newRow("a second row during the wait") << QStringList{"ADS.DE", "MSFT"} << "silent";
        QTest::newRow("a second row, the connection reset") << QStringList{"ADS.DE", "MSFT"} << "reset";
        QTest::newRow("a second row, the reply dripping") << QStringList{"ADS.DE", "MSFT"} << "drip";
    }

    void storedBarsShowWhileTheUpdateWaits()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, service);
        setTimeoutSeconds(2);
        Service late;
        late.silent = service == QLatin1String("silent");
        late.reset = service == QLatin1String("reset");
        late.historyMs = 600;
        // A byte every 50 ms: the whole reply would take far longer than
        // the time-out.
        late.dripMs = service == QLatin1String("drip") ? 50 : 0;
        QMap<QString, QByteArray> stored;
        for (const QString &symbol : clicks)
            stored.insert(symbol, TestSupport::readFile(SampleStore::storage() + symbol + ".csv"));
        Pane pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QTest::qWait(50);
        pane.opened.clear();

        StockList *list = pane.stockList();
        QList<qint64> shownAfter;
        QElapsedTimer clock;
        connect(&pane, &StorageBrowser::chartItemSeletected, &pane,
                [&](QVBexorData::ReaderH reader) {
                    if (reader->numberOfQuotes() > 0)
                        shownAfter << clock.elapsed();
                });
        if (clicks.size() > 1) {
            QTimer::singleShot(300, &pane, [&] {
                clock.restart();
                pane.slotChartItemActivated(rowOf(list, clicks.at(1)), StockList::SymbolColumn);
            });
        }
        clock.start();
        pane.slotChartItemActivated(rowOf(list, clicks.first()), StockList::SymbolColumn);
        // The clicks' updates have timed out by now.
        QTest::qWait(300);

        QCOMPARE(shownAfter.size(), clicks.size());
        for (qint64 ms : shownAfter)
            QVERIFY2(ms < 1000, qPrintable(QStringLiteral("stored bars shown after %1 ms").arg(ms)));
        QCOMPARE(pane.openedSymbols().last(), clicks.last());
        QCOMPARE(pane.currentReader()->symbol(), clicks.last());
        QCOMPARE(pane.currentReader()->numberOfQuotes(), 753);
        QCOMPARE(visibleBoxes(&pane), QStringList());
        QCOMPARE(ModalAnswers::asked(), QStringList());
        QTRY_VERIFY_WITH_TIMEOUT(pane.progressRow()->label()->text().contains(clicks.last()), 6000);
        const QString said = pane.progressRow()->label()->text();
        QVERIFY2(said.contains("not brought up to date"), qPrintable(said));
        for (const QString &symbol : clicks)
            QCOMPARE(TestSupport::readFile(SampleStore::storage() + symbol + ".csv"), stored.value(symbol));
    }

    // An update that comes in after the stored bars were shown is merged
    // into the chart; the row count is said again on the progress row.
    void aLateUpdateMergesIntoTheShownRow()
    {
        setTimeoutSeconds(10);
        Service service;
        service.historyMs = 800;
        Pane pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QTest::qWait(200);
        pane.opened.clear();

        QElapsedTimer clock;
        clock.start();
        qint64 storedAfter = -1;
        connect(&pane, &StorageBrowser::chartItemSeletected, &pane, [&](QVBexorData::ReaderH reader) {
            if (storedAfter < 0 && reader->numberOfQuotes() == 753)
                storedAfter = clock.elapsed();
        });
        pane.slotChartItemActivated(rowOf(pane.stockList(), "MSFT"), StockList::SymbolColumn);
        QVERIFY2(storedAfter >= 0 && storedAfter < 600, qPrintable(QString::number(storedAfter)));
        QCOMPARE(pane.openedSymbols(), QStringList({"MSFT", "MSFT"}));
        QCOMPARE(pane.opened.first()->numberOfQuotes(), 753);
        QCOMPARE(pane.currentReader()->numberOfQuotes(), 755);
        QCOMPARE(pane.currentReader()->lastDate(), QDate(2018, 1, 3));
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("5 Items"));
    }

    // Info on a symbol without a record, whose record comes late: the wait
    // shows with a Stop; letters typed meanwhile do not reach the list
    // behind it. Stop or Escape end the wait at once, and no dialog follows.
    void infoShowsItsWaitAndKeepsKeysFromTheList_data()
    {
        QTest::addColumn<QString>("during");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("letters typed") << "msft" << "COKE";
        QTest::newRow("Stop") << "stop" << "COKF";
        QTest::newRow("Escape") << "escape" << "COKG";
        QTest::newRow("Ctrl+Q") << "quit" << "COKH";
    }

    void infoShowsItsWaitAndKeepsKeysFromTheList()
    {
        QFETCH(QString, during);
        QFETCH(QString, symbol);
        setTimeoutSeconds(10);
        Service service;
        service.fundamentalsMs = 3000;
        Pane pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        StockList *list = pane.stockList();
        QTRY_COMPARE(list->selectedItems().size(), 1);
        QTest::qWait(100);
        pane.opened.clear();
        QTreeWidgetItem *row = list->createItem();
        row->setText(StockList::SymbolColumn, symbol);
        pane.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&pane));
        list->setFocus();
        {
            // Selected without opening it: an opening would fetch its record.
            const QSignalBlocker quiet(list);
            list->setCurrentItem(row);
            list->clearSelection();
            row->setSelected(true);
        }
        QVERIFY(QVBexorData::MetaData::needsDownload(symbol));
        const int openings = pane.opened.size();

        bool waitShown = false;
        bool stopShown = false;
        QString infoHeader;
        QTimer::singleShot(300, &pane, [&] {
            QWidget *wait = QApplication::activeModalWidget();
            waitShown = wait && wait->isVisible() && !qobject_cast<QVBexorBrowser::InfoDialog *>(wait);
            QPushButton *stop = nullptr;
            if (wait) {
                for (QPushButton *button : wait->findChildren<QPushButton *>())
                    if (button->isVisible() && button->text().contains("Stop"))
                        stop = button;
            }
            stopShown = stop != nullptr;
            if (during == QLatin1String("stop") && stop) {
                QTest::mouseClick(stop, Qt::LeftButton);
            } else if (during == QLatin1String("escape")) {
                if (QWindow *window = QGuiApplication::focusWindow())
                    QTest::keyClick(window, Qt::Key_Escape);
            } else if (during == QLatin1String("quit")) {
                if (QWindow *window = QGuiApplication::focusWindow())
                    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
            } else {
                // Typed as a user types: into the window that has the focus,
                // and into the list's window, whatever that is.
                for (QWindow *window : {QGuiApplication::focusWindow(), pane.windowHandle()}) {
                    for (const QChar letter : during) {
                        if (window)
                            QTest::keyClick(window, letter.toLatin1());
                    }
                }
            }
        });
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, &pane, [&] {
            if (auto *info = qobject_cast<QVBexorBrowser::InfoDialog *>(QApplication::activeModalWidget())) {
                infoHeader = info->header()->text();
                info->reject();
            }
        });
        poll.start();
        QElapsedTimer clock;
        clock.start();
        list->showInfo();
        const qint64 waited = clock.elapsed();
        QTest::qWait(100);
        poll.stop();

        QVERIFY(waitShown);
        QVERIFY(stopShown);
        if (during == QLatin1String("msft")) {
            QVERIFY2(infoHeader.contains(symbol), qPrintable(infoHeader));
        } else {
            QVERIFY2(waited < 2000, qPrintable(QStringLiteral("%1 ms").arg(waited)));
            QCOMPARE(infoHeader, QString());
        }
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first(), row);
        QCOMPARE(pane.opened.size(), openings);
        QVERIFY(!QApplication::activeModalWidget());
        // Quit closes the windows, as the menu's Quit does.
        if (during == QLatin1String("quit"))
            QTRY_VERIFY(!pane.isVisible());
        else
            QVERIFY(pane.isVisible());
    }

    // Info asked for while a row's opening waits for the service (history
    // and fundamentals both come after 3 s) starts once that wait is over,
    // but its wait shows from the moment it is chosen, with a Stop: from
    // then on either that wait or the dialog is up. Stop, in the queue or
    // in the record's own fetch, ends it at once and shows no dialog;
    // chosen again, it shows again.
    void infoShowsItsWaitFromTheMomentItIsChosen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("stop");
        QTest::addColumn<bool>("shown");
        QTest::newRow("a row not selected, its menu after its opening began") << "press" << "S001" << "" << true;
        QTest::newRow("the row's menu while its own opening waits") << "menu" << "S002" << "" << true;
        QTest::newRow("another row's opening waits, the record fetched after it")
            << "other" << "S003" << "" << true;
        QTest::newRow("Stop while queued") << "other" << "S004" << "queued" << false;
        QTest::newRow("Stop while its record is fetched") << "other" << "S005" << "fetching" << false;
        QTest::newRow("stopped while queued, then chosen again") << "other" << "S006" << "again" << true;
    }

    void infoShowsItsWaitFromTheMomentItIsChosen()
    {
        QFETCH(QString, how);
        QFETCH(QString, symbol);
        QFETCH(QString, stop);
        QFETCH(bool, shown);
        setTimeoutSeconds(15);
        Service service;
        service.historyMs = 3000;
        service.fundamentalsMs = 3000;
        // The first row has stored bars; the record of none is stored.
        if (how == QLatin1String("press"))
            QVERIFY(SampleStore::put("AAPL.csv", symbol + ".csv"));
        QVERIFY(QVBexorData::MetaData::needsDownload(symbol));
        Pane pane;
        pane.resize(400, 700);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        StockList *list = pane.stockList();
        QTRY_COMPARE(list->selectedItems().size(), 1);
        QTest::qWait(100);
        QTreeWidgetItem *row = list->createItem();
        row->setText(StockList::SymbolColumn, symbol);
        list->keepSorted();
        list->scrollToItem(row);

        // From the moment Info is chosen until it ends, at every look: the
        // wait's text, or the dialog's header, or a gap when neither is up.
        bool chosen = false;
        bool ended = false;
        bool menuHandled = false;
        bool chooseAgain = false;
        QStringList waitTexts;
        QString header;
        int gaps = 0;
        int stops = 0;
        const auto look = [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *info = qobject_cast<QVBexorBrowser::InfoDialog *>(modal)) {
                header = info->header()->text();
                ended = true;
                info->reject();
                return;
            }
            QPushButton *stopButton = nullptr;
            QString text;
            if (modal && modal->isVisible() && modal->objectName() == QLatin1String("InfoDialogWait")) {
                for (QPushButton *button : modal->findChildren<QPushButton *>())
                    if (button->isVisible() && button->text().contains("Stop"))
                        stopButton = button;
                for (const QLabel *label : modal->findChildren<QLabel *>())
                    text += label->text();
            }
            if (!stopButton) {
                if (chosen && !ended)
                    ++gaps;
                return;
            }
            if (waitTexts.isEmpty() || waitTexts.last() != text)
                waitTexts << text;
            const bool queued = text.contains(QLatin1String("queued"));
            const bool due = stops == 0
                             && (stop == QLatin1String("fetching") ? !queued : !stop.isEmpty() && queued);
            if (!due)
                return;
            ++stops;
            QTest::mouseClick(stopButton, Qt::LeftButton);
            // Gone at once, and out of the queue.
            QVERIFY(!modal->isVisible());
            QVERIFY2(!QVRequest::AfterWaits::pending().contains(QStringLiteral("Info on %1").arg(symbol)),
                     qPrintable(QVRequest::AfterWaits::pending().join(QLatin1Char(','))));
            chosen = false;
            if (stop == QLatin1String("again"))
                chooseAgain = true;
            else
                ended = true;
        };
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, &pane, [&] {
            look();
            if (chooseAgain) {
                chooseAgain = false;
                chosen = true;
                list->showInfo();
                look();
                return;
            }
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (menu != list->contextMenu() || !menu->isVisible() || menuHandled)
                return;
            menuHandled = true;
            // Chosen outside this handler: what it starts runs loops of
            // its own, in which this timer must go on.
            QTimer::singleShot(0, menu, [&, menu] {
                chosen = true;
                for (QAction *action : menu->actions())
                    if (action->text() == QLatin1String("&Info"))
                        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                // A wait whose Info was queued is up by now.
                look();
            });
        });
        poll.start();

        QWindow *window = pane.windowHandle();
        const QPoint at = windowPointOf(list, row);
        const QPoint inViewport = list->viewport()->mapFrom(list->window(), at);
        if (how == QLatin1String("press")) {
            // As where the menu comes with the release of the button: the
            // press selects the row, which opens as the menu did not come at
            // once, and the menu comes during that opening's wait.
            QTimer::singleShot(300, &pane, [&] {
                QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, inViewport);
                QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, inViewport,
                                            list->viewport()->mapToGlobal(inViewport));
                QApplication::sendEvent(list->viewport(), &menuEvent);
            });
            QTest::mousePress(list->viewport(), Qt::RightButton, {}, inViewport);
        } else if (how == QLatin1String("menu")) {
            QTimer::singleShot(300, &pane, [&] {
                QTest::mousePress(window, Qt::RightButton, {}, at);
                QTest::mouseRelease(window, Qt::RightButton, {}, at);
            });
            list->setCurrentItem(row);
        } else {
            QTimer::singleShot(300, &pane, [&] {
                {
                    // Selected without opening it: an opening would fetch its
                    // record.
                    const QSignalBlocker quiet(list);
                    list->setCurrentItem(row);
                    list->clearSelection();
                    row->setSelected(true);
                }
                chosen = true;
                list->showInfo();
                look();
            });
            pane.slotChartItemActivated(rowOf(list, "UTX"), StockList::SymbolColumn);
        }
        QTRY_VERIFY_WITH_TIMEOUT(ended && !QApplication::activeModalWidget(), 20000);
        QTest::qWait(200);
        poll.stop();

        QCOMPARE(gaps, 0);
        QVERIFY(!waitTexts.isEmpty());
        QVERIFY2(waitTexts.first().contains(QLatin1String("queued")), qPrintable(waitTexts.join('|')));
        QCOMPARE(stops, stop.isEmpty() ? 0 : 1);
        if (shown) {
            QVERIFY2(header.contains(symbol) && header.contains(symbol + " Holdings"), qPrintable(header));
        } else {
            QCOMPARE(header, QString());
            // Nothing is left queued, and the row says so.
            QTRY_VERIFY_WITH_TIMEOUT(!pane.progressRow()->label()->text().contains("Info on"), 5000);
        }
        // A record not fetched by the opening is fetched in the same window.
        if (how == QLatin1String("other") && stop != QLatin1String("queued"))
            QVERIFY2(waitTexts.filter(QStringLiteral("Fetching the fundamentals of %1").arg(symbol)).size() == 1,
                     qPrintable(waitTexts.join('|')));
    }

    // The pane is closed while Info's wait shows: queued behind another
    // row's opening, or fetching the record once the queue let it go. Its
    // wait goes with it, the fetch ends, and no dialog follows.
    void paneClosedDuringInfosWait_data()
    {
        QTest::addColumn<QString>("closeAt");
        QTest::newRow("queued") << "queued";
        QTest::newRow("fetching its record") << "Fetching";
    }

    void paneClosedDuringInfosWait()
    {
        QFETCH(QString, closeAt);
        setTimeoutSeconds(15);
        Service service;
        service.historyMs = 1500;
        service.fundamentalsMs = 3000;
        const QString symbol = closeAt == QLatin1String("queued") ? QStringLiteral("S101") : QStringLiteral("S102");
        QPointer<Pane> pane = new Pane;
        pane->show();
        QVERIFY(QTest::qWaitForWindowExposed(pane));
        StockList *list = pane->stockList();
        QTRY_COMPARE(list->selectedItems().size(), 1);
        QTest::qWait(100);
        QTreeWidgetItem *row = list->createItem();
        row->setText(StockList::SymbolColumn, symbol);
        bool infoShown = false;
        QString closedAt;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *info = qobject_cast<QVBexorBrowser::InfoDialog *>(modal)) {
                infoShown = true;
                info->reject();
                return;
            }
            if (!pane || !modal || modal->objectName() != QLatin1String("InfoDialogWait"))
                return;
            QString text;
            for (const QLabel *label : modal->findChildren<QLabel *>())
                text += label->text();
            if (text.contains(closeAt)) {
                closedAt = text;
                delete pane.data();
            }
        });
        poll.start();
        QTimer::singleShot(300, pane.data(), [&] {
            {
                const QSignalBlocker quiet(list);
                list->setCurrentItem(row);
                list->clearSelection();
                row->setSelected(true);
            }
            list->showInfo();
        });
        pane->slotChartItemActivated(rowOf(list, "UTX"), StockList::SymbolColumn);
        QTRY_VERIFY_WITH_TIMEOUT(!pane, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
        QTest::qWait(500);
        poll.stop();
        QVERIFY2(closedAt.contains(symbol), qPrintable(closedAt));
        QVERIFY(!infoShown);
        QVERIFY(QVRequest::AfterWaits::pending().isEmpty());
    }
};

ORVANTA_APP_TEST_MAIN(TestRowWaits)
#include "tst_rowwaits.moc"
