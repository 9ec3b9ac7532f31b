// The running quote board, its items and its container: the stored symbol
// list and the symbol check on every road in, the scroll step, dropped rows,
// clicks and on-demand updates against the loopback quotes service, an item
// removed while its own refresh waits, and the on/off switch.

#include "support/LoopbackService.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include "../data/ServiceData.h"

#include "chart/RunningBoard.h"
#include "chart/RunningBoardContainer.h"
#include "chart/RunningBoardItem.h"

#include "data/Downloader.h"
#include "data/Informator.h"

#include "widgets/App.h"
#include "widgets/BusyIndicators.h"

#include "VTools/SettingsStore.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpSocket>
#include <QTimer>
#include <QTreeWidget>

using QVBexorData::Informator;
using QVBexorData::ReaderH;
using QVBexorView::QuoteBoardItem;
using QVBexorView::RunningBoard;
using QVBexorView::RunningBoardContainer;
using QVBexorView::RunningBoardItem;
using QVBexorView::VelmoraBoardItem;
using TestSupport::LoopbackService;
using TestSupport::ServiceData;

// The stock browser's symbol list, as far as a drop needs it: its class name
// and the symbol in column 2.
class StockList : public QTreeWidget
{
    Q_OBJECT

public:
    // Three columns with the symbol in column 2 and columns 0 and 1 empty; multi-selection lets a
    // test select several rows with setSelected, and each row is created with the list as its
    // parent.
    explicit StockList(const QStringList &symbols)
    {
        setColumnCount(3);
        setSelectionMode(QAbstractItemView::MultiSelection);
        for (const QString &symbol : symbols)
            new QTreeWidgetItem(this, {QString(), QString(), symbol});
    }
};

namespace {

// Settings key of the item list: symbols joined by ';' in board order, as storedItems reads it
// back.
const QString kItemsKey = QStringLiteral("RunningBoardItems");
// Settings key of the container's switch; containerSwitch finds it true once the button is checked
// and the board hidden.
const QString kOnKey = QStringLiteral("RunningBoardOn");

void removeSetting(const QString &key)
{
    // Removes the full key, so the next read finds no value at all rather than an empty one.
    VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey(key));
}

QString storedItems()
{
    return QVWidgets::App::theApp()->settingsValue(kItemsKey, QStringLiteral("<none>")).toString();
}

QStringList symbolsOf(const QList<RunningBoardItem *> &items)
{
    QStringList symbols;
    for (RunningBoardItem *item : items) {
        auto *quote = qobject_cast<QuoteBoardItem *>(item);
        // Any item that is not a quote item, such as the logo, shows as "<logo>", so item lists
        // compare as plain string lists.
        symbols << (quote ? quote->symbol() : QStringLiteral("<logo>"));
    }
    return symbols;
}

// A stored series last written three days ago, with bars of 2012, so that
// an update could always bring something new.
void storeOldSeries(const QString &symbol)
{
    // The file name is the symbol upper-cased: "old" gives OLD.csv in the storage folder.
    const QString path = Informator::storagePath() + symbol.toUpper() + QStringLiteral(".csv");
    // A failed QVERIFY here returns only from this helper; clickEmissions checks currentTestFailed
    // after calling it.
    QVERIFY(TestSupport::writeFile(path, "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                         "2012-09-25,10,11,9,10.5,1000,10.5\n"
                                         "2012-09-24,9,10,8,9.5,900,9.5\n"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // setFileTime works on an open file, hence the open in ReadWrite mode before the date is set
    // back three days.
    QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime));
}

// The readers a board or container emitted, in order.
struct Emitted
{
    // One entry per emission of chartItemSeletected, oldest first.
    QList<ReaderH> readers;

    template <typename Sender>
    explicit Emitted(Sender *sender)
    {
        // The sender is the connection's context, so the connection ends with the sender; the
        // lambda keeps this, and each test declares its Emitted after the sender, so it is
        // destroyed first.
        QObject::connect(sender, &Sender::chartItemSeletected, sender,
                         [this](ReaderH reader) { readers << reader; });
    }
    int count() const { return readers.size(); }
    // Counts null readers and readers with zero quotes; the tests expect 0, meaning every emitted
    // series carries bars.
    int withoutBars() const
    {
        int empty = 0;
        for (const ReaderH &reader : readers) {
            if (reader.isNull() || reader->numberOfQuotes() == 0)
                ++empty;
        }
        return empty;
    }
};

} // namespace

class TestRunningBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void defaultItemsAreStoredAtTheFirstStep();
    void storedList_data();
    void storedList();
    void removeAllAndReset();
    void scrollStep();
    void droppedRowsEnterFirstInReverse();
    void dragsOnlyFromTheStockList();
    void quoteItemRefresh();
    void errorReplyKeepsTheText_data();
    void errorReplyKeepsTheText();
    void quoteItemColours_data();
    void quoteItemColours();
    void closeBoxAndClick_data();
    void closeBoxAndClick();
    void logoHomePage_data();
    void logoHomePage();
    void clickEmissions_data();
    void clickEmissions();
    void failedUpdateEmitsNoEmptySeries();
    void busyTextEscapesTheSymbol();
    void oneClickOneEmissionAfterCrossings();
    void itemRemovedWhileItsRefreshWaits();
    void aStepInAnotherWaitAsksNothing();
    void aRefreshGivesWayToTheUser();
    void aLaterClickWinsOverAWait_data();
    void aLaterClickWinsOverAWait();
    void pointerOverBoardStopsIt();
    void containerSwitch();
    void containerRelaysTheReader();

private:
    // The loopback service over a data folder that knows AAPL, FOO (named
    // with a comma) and nothing else.
    bool startService();

    // Company and history data behind the loopback service, refilled by each startService call.
    ServiceData m_data;
    // Reset in cleanup, so a service never outlives its test function.
    std::unique_ptr<LoopbackService> m_pService;
};

bool TestRunningBoard::startService()
{
    // Cleared first, so a second call in the same run does not add the two companies again.
    m_data.clearCompanies();
    m_data.addCompany(QStringLiteral("AAPL"), QStringLiteral("Apple Inc."), QStringLiteral("NasdaqNM"));
    m_data.addCompany(QStringLiteral("FOO"), QStringLiteral("Foo, Inc."), QStringLiteral("NYSE"));
    const QByteArray history = TestSupport::readFile(LoopbackService::sampleDataFolder()
                                                     + QStringLiteral("/history/AAPL.csv"));
    // Without the sample AAPL history no service is started and the caller's QVERIFY fails.
    if (history.isEmpty())
        return false;
    m_data.setHistory(QStringLiteral("AAPL"), history);
    // DOWN closes at 10.0 and then 9.8, a 2% fall; it has history but no company entry.
    m_data.setHistory(QStringLiteral("DOWN"), "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                              "2014-01-31,10,11,9,9.8,100,9.8\n"
                                              "2014-01-30,10,11,9,10.0,100,10.0\n");
    // FOO closes at 10.0 and then 10.2, a 2% rise, which quoteItemRefresh reads back as change
    // 2.0.
    m_data.setHistory(QStringLiteral("FOO"), "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                             "2014-01-31,10,11,9,10.2,100,10.2\n"
                                             "2014-01-30,10,11,9,10.0,100,10.0\n");
    m_pService = std::make_unique<LoopbackService>(m_data.path());
    // If the server cannot start, false is returned before useAsService is called.
    if (!m_pService->start())
        return false;
    m_pService->useAsService();
    return true;
}

void TestRunningBoard::init()
{
    // Each test starts with neither key stored, so a board built without setValue falls back to
    // its default list.
    removeSetting(kItemsKey);
    removeSetting(kOnKey);
    // The quotes URL points at port 1 of the loopback address until a test starts its own server.
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), QStringLiteral("http://127.0.0.1:1"));
    // Stored series from earlier tests are removed, so only what a test writes is on disk.
    QDir(Informator::storagePath()).removeRecursively();
}

void TestRunningBoard::cleanup()
{
    // Stops the service and removes the noautoupdate marker that some tests write in the current
    // directory, also when they ended early.
    m_pService.reset();
    QFile::remove(QStringLiteral("noautoupdate"));
}

void TestRunningBoard::defaultItemsAreStoredAtTheFirstStep()
{
    RunningBoard board;
    // The five default symbols wait before any step.
    QCOMPARE(symbolsOf(board.waitingItems()),
             QStringList({"ADS.DE", "MAN.DE", "AAPL", "MSFT", "UTX"}));
    // Building the board writes nothing; the list is stored at the first step.
    QCOMPARE(storedItems(), QStringLiteral("<none>"));
    board.slotMoveOneStep();
    QCOMPARE(storedItems(), QStringLiteral("ADS.DE;MAN.DE;AAPL;MSFT;UTX"));
    // One step moves exactly one item from the queue onto the board.
    QCOMPARE(symbolsOf(board.runningItems()), QStringList({"ADS.DE"}));
}

void TestRunningBoard::storedList_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("symbols");

    // An empty stored string gives an empty board, unlike a missing key, which gives the defaults.
    QTest::newRow("everything removed") << "" << QStringList();
    QTest::newRow("empty parts") << ";AAPL;;MSFT;" << QStringList({"AAPL", "MSFT"});
    QTest::newRow("order kept") << "UTX;AAPL;^GDAXI" << QStringList({"UTX", "AAPL", "^GDAXI"});
    // Parts with a slash, a backslash or a leading dot are dropped: of the six parts only AAPL and
    // MSFT stay.
    QTest::newRow("refused symbols") << "AAPL;../../etc/passwd;a/b;.hidden;x\\y;MSFT"
                                     << QStringList({"AAPL", "MSFT"});
    // A control character drops the whole part, not just the character.
    QTest::newRow("control character") << QStringLiteral("A\x01Z;IBM") << QStringList({"IBM"});
    QTest::newRow("blank part") << "AAPL;   ;MSFT" << QStringList({"AAPL", "MSFT"});
}

void TestRunningBoard::storedList()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, symbols);

    VTools::SettingsStore::setValue(kItemsKey, stored);
    RunningBoard board;
    QCOMPARE(symbolsOf(board.waitingItems()), symbols);
    QVERIFY(board.runningItems().isEmpty());
    board.slotMoveOneStep();
    // The list written back is the filtered one, so refused parts do not survive in the settings.
    QCOMPARE(storedItems(), symbols.join(QLatin1Char(';')));
}

void TestRunningBoard::removeAllAndReset()
{
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("AAPL;MSFT"));
    RunningBoard board;
    board.resize(300, 32);
    board.slotMoveOneStep();
    QCOMPARE(board.runningItems().size(), 1);
    // A guarded pointer, so the item's deletion can be seen later.
    QPointer<RunningBoardItem> running = board.runningItems().first();

    // The quote items go, and the logo is left as the only item, waiting.
    board.slotRemoveAllQuoteItems();
    QCOMPARE(symbolsOf(board.waitingItems()), QStringList({"<logo>"}));
    QVERIFY(board.runningItems().isEmpty());
    // The running item is deleted through deleteLater, so deferred deletes are flushed before it
    // is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(running.isNull());
    board.slotMoveOneStep();
    // The logo is not stored, so after a step the stored list is present but empty.
    QCOMPARE(storedItems(), QString());

    board.slotSetDefaultItems();
    // The defaults come after the logo, which stays first.
    QCOMPARE(symbolsOf(board.runningItems() + board.waitingItems()),
             QStringList({"<logo>", "ADS.DE", "MAN.DE", "AAPL", "MSFT", "UTX"}));
}

void TestRunningBoard::scrollStep()
{
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("AAPL;MSFT"));
    RunningBoard board;
    board.resize(200, 32);
    board.slotMoveOneStep();
    RunningBoardItem *first = board.runningItems().value(0);
    QVERIFY(first);
    // Items are 120 px wide and enter from x = -120; the first step has already moved this one by
    // 1, to -119.
    QCOMPARE(first->pos(), QPoint(-120 + 1, 0));
    // The next item enters in the step in which the last running one
    // reaches x = 2.
    while (first->x() < 1)
        board.slotMoveOneStep();
    // The loop stopped at x = 1 after 120 steps, and MSFT has not entered yet.
    QCOMPARE(board.runningItems().size(), 1);
    // This step takes AAPL to x = 2, and MSFT enters behind it.
    board.slotMoveOneStep();
    QCOMPARE(first->x(), 2);
    QCOMPARE(symbolsOf(board.runningItems()), QStringList({"AAPL", "MSFT"}));

    // At x = width an item stays on the board; one step later it goes back
    // to the queue, and since the other item runs, enters again at once.
    while (first->x() < board.width())
        board.slotMoveOneStep();
    // After the loop AAPL is at x = 200, the board's width, and still running.
    QCOMPARE(board.runningItems().first(), first);
    QCOMPARE(first->x(), board.width());
    board.slotMoveOneStep();
    QCOMPARE(symbolsOf(board.runningItems()), QStringList({"MSFT", "AAPL"}));
    QVERIFY(board.waitingItems().isEmpty());
    // Unlike the first entry, which ended its step at -119, the re-entered item sits at -width,
    // -120, after this step.
    QCOMPARE(first->pos(), QPoint(-first->width(), 0));
    // The stored order follows the new board order.
    QCOMPARE(storedItems(), QStringLiteral("MSFT;AAPL"));
}

void TestRunningBoard::droppedRowsEnterFirstInReverse()
{
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("UTX"));
    RunningBoard board;
    // "../B" is refused when dropped, just like a refused stored part.
    StockList list({"A", "../B", "B", "C", "D"});
    // Rows 0 to 3 are selected: A, ../B, B and C, while D stays out.
    for (int row : {0, 1, 2, 3})
        list.topLevelItem(row)->setSelected(true);

    board.addDroppedRows(&list);
    // The selected rows enter ahead of the existing UTX in reverse row order, without the refused
    // ../B.
    QCOMPARE(symbolsOf(board.waitingItems()), QStringList({"C", "B", "A", "UTX"}));
    board.slotMoveOneStep();
    QCOMPARE(storedItems(), QStringLiteral("C;B;A;UTX"));
}

void TestRunningBoard::dragsOnlyFromTheStockList()
{
    QMimeData rows;
    // The format is the one Qt item views use to drag rows; the placeholder payload is accepted,
    // so the check looks only at the format and the source.
    rows.setData(QStringLiteral("application/x-qabstractitemmodeldatalist"), QByteArray("x"));
    QMimeData text;
    text.setText(QStringLiteral("AAPL"));
    StockList list({});
    QTreeWidget otherTree;

    // Only rows from a StockList pass; the same rows from another tree, text from the list and a
    // drag with no source are refused.
    QVERIFY(RunningBoard::acceptsDrag(&rows, &list));
    QVERIFY(!RunningBoard::acceptsDrag(&rows, &otherTree));
    QVERIFY(!RunningBoard::acceptsDrag(&text, &list));
    QVERIFY(!RunningBoard::acceptsDrag(&rows, nullptr));
}

void TestRunningBoard::quoteItemRefresh()
{
    QVERIFY(startService());
    QuoteBoardItem item(QStringLiteral("FOO"));
    // The refresh returns with the reply applied, so the caption and the change can be read at
    // once.
    item.slotActualize();
    QCOMPARE(item.caption(), QStringLiteral("Foo, Inc."));
    // 2.0 is FOO's rise from 10.0 to 10.2, in percent.
    QCOMPARE(item.change(), 2.0f);

    // The symbol is one query value, however it is spelled.
    QuoteBoardItem odd(QStringLiteral("A&B=C"));
    // Earlier requests are cleared, so the first one recorded is odd's.
    m_pService->clearRequests();
    odd.slotActualize();
    QVERIFY(m_pService->waitForRequests(1));
    // & and = are percent-encoded as %26 and %3D, so the symbol cannot split into further
    // parameters; the trailing & shows that another parameter follows s.
    QVERIFY2(m_pService->requests().first().contains(QLatin1String("s=A%26B%3DC&")),
             qPrintable(m_pService->requests().first()));
    // An unknown symbol's reply is N/A: no caption to keep, no change.
    QCOMPARE(odd.change(), 0.0f);

    // Without a reply the item keeps what it showed.
    m_pService.reset();
    // The service was reset, so this refresh gets no reply.
    item.slotActualize();
    QCOMPARE(item.caption(), QStringLiteral("Foo, Inc."));
    QCOMPARE(item.change(), 2.0f);
}

// A service that answers the quote query with an error or a page: the item
// shows what it showed before, not the error as a company name.
void TestRunningBoard::errorReplyKeepsTheText_data()
{
    QTest::addColumn<QByteArray>("body");
    // Each body comes with status 200, so only its content marks it as no quote.
    QTest::newRow("JSON error") << QByteArray("{\"error\":{\"code\":503,\"message\":\"Service "
                                              "Unavailable\"}}\r\n");
    QTest::newRow("web page") << QByteArray("<html>\r\n<body>Maintenance, back soon</body>\r\n</html>\r\n");
    QTest::newRow("error in words") << QByteArray("Error: rate limit exceeded,N/A,N/A\r\n");
}

void TestRunningBoard::errorReplyKeepsTheText()
{
    QFETCH(QByteArray, body);
    QVERIFY(startService());
    QuoteBoardItem item(QStringLiteral("FOO"));
    item.slotActualize();
    QCOMPARE(item.caption(), QStringLiteral("Foo, Inc."));

    // Answers every request with status 200 and the row's body.
    TestSupport::ReplyServer failing([&body](QTcpSocket *socket, const QByteArray &) {
        TestSupport::ReplyServer::reply(socket, "200 OK", body);
    });
    // Redirected only after a good refresh has set the caption the item must keep.
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), failing.baseUrl());
    item.slotActualize();
    QCOMPARE(item.caption(), QStringLiteral("Foo, Inc."));
    QCOMPARE(item.change(), 2.0f);
}

// Pixels of `area` in `image` whose colour is near `colour`.
int pixelsNear(const QImage &image, const QRect &area, const QColor &colour)
{
    int count = 0;
    // QRect's bottom and right are its last pixels, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Each channel must be within 39 of the target: (30, 170, 240) counts as near (0, 191,
            // 255), but (40, 191, 255) does not.
            if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                && qAbs(pixel.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

void TestRunningBoard::quoteItemColours_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QColor>("arrow");
    QTest::addColumn<QColor>("text");

    // On a rise the arrow and the text share the blue (0, 191, 255); 0x00, 0xbf, 0xff is the same
    // colour.
    QTest::newRow("rise") << "FOO" << QColor(0x00, 0xbf, 0xff) << QColor(0, 191, 255);
    // A fall has a dark red arrow and pure red text; within the tolerance, pure red also matches
    // the arrow's (224, 32, 32).
    QTest::newRow("fall") << "DOWN" << QColor(0xe0, 0x20, 0x20) << QColor(Qt::red);
    // NOPE has no data: the invalid colour means no arrow is expected, and the change text is
    // gray.
    QTest::newRow("no change") << "NOPE" << QColor() << QColor(Qt::gray);
}

void TestRunningBoard::quoteItemColours()
{
    QFETCH(QString, symbol);
    QFETCH(QColor, arrow);
    QFETCH(QColor, text);

    QVERIFY(startService());
    QuoteBoardItem item(symbol);
    item.slotActualize();
    const QImage image = item.grab().toImage();
    // Rendered at 120 by 32, the size the boxes below assume.
    QCOMPARE(image.size(), QSize(120, 32));

    // The arrow box covers x 60 to 79 and y 4 to 13; the change box covers x 80 to 119 and y 2 to
    // 17.
    const QRect arrowBox(60, 4, 20, 10);
    const QRect changeBox(80, 2, 40, 16);
    const QColor blue(0, 191, 255);
    // With a colour given, more than 20 arrow-box pixels must match it; with none, neither the
    // rise blue nor the fall red may appear there.
    if (arrow.isValid())
        QVERIFY(pixelsNear(image, arrowBox, arrow) > 20);
    else
        QCOMPARE(pixelsNear(image, arrowBox, blue) + pixelsNear(image, arrowBox, QColor(0xe0, 0x20, 0x20)), 0);
    QVERIFY(pixelsNear(image, changeBox, text) > 5);
    // Of blue and red, whichever is not the text colour must be absent from the change box; for
    // gray text both must be absent.
    for (const QColor &other : {blue, QColor(Qt::red)}) {
        if (other != text)
            QCOMPARE(pixelsNear(image, changeBox, other), 0);
    }
}

void TestRunningBoard::closeBoxAndClick_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("removals");
    QTest::addColumn<int>("clicks");

    // Presses at (110, 5) and (105, 15) hit the close box, while (110, 20) and (104, 5) miss it
    // and count as clicks.
    QTest::newRow("close box") << int(Qt::LeftButton) << QPoint(110, 5) << 1 << 0;
    QTest::newRow("close box corner") << int(Qt::LeftButton) << QPoint(105, 15) << 1 << 0;
    QTest::newRow("below the close box") << int(Qt::LeftButton) << QPoint(110, 20) << 0 << 1;
    QTest::newRow("left of the close box") << int(Qt::LeftButton) << QPoint(104, 5) << 0 << 1;
    // The right button neither removes nor clicks.
    QTest::newRow("right button") << int(Qt::RightButton) << QPoint(110, 5) << 0 << 0;
}

void TestRunningBoard::closeBoxAndClick()
{
    QFETCH(int, button);
    QFETCH(QPoint, at);
    QFETCH(int, removals);
    QFETCH(int, clicks);

    QuoteBoardItem item(QStringLiteral("AAPL"));
    item.show();
    QSignalSpy removed(&item, &RunningBoardItem::removeMe);
    QSignalSpy clicked(&item, &RunningBoardItem::clicked);
    // A press alone acts here, since no release is sent.
    QTest::mousePress(&item, Qt::MouseButton(button), {}, at);
    QCOMPARE(removed.count(), removals);
    QCOMPARE(clicked.count(), clicks);
    // A removed item hides itself, while an item that was only clicked stays shown.
    QCOMPARE(item.isVisible(), removals == 0);
    // The click carries the item's symbol.
    if (clicks)
        QCOMPARE(clicked.first().first().toString(), QStringLiteral("AAPL"));
}

void TestRunningBoard::logoHomePage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("path");

    // Any code that starts with en, in either case, maps to the site root; other codes get a
    // folder named after the code.
    QTest::newRow("en") << "en" << "/";
    QTest::newRow("en_GB") << "en_GB" << "/";
    QTest::newRow("EN") << "EN" << "/";
    QTest::newRow("de") << "de" << "/de/";
    QTest::newRow("ru") << "ru" << "/ru/";
}

void TestRunningBoard::logoHomePage()
{
    QFETCH(QString, language);
    QFETCH(QString, path);
    VTools::SettingsStore::setValue(QStringLiteral("MakerSiteUrl"), QStringLiteral("http://127.0.0.1:9/"));
    QCOMPARE(VelmoraBoardItem::homePageUrl(language), QStringLiteral("http://127.0.0.1:9") + path);
}

void TestRunningBoard::clickEmissions_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<bool>("storedOld");
    QTest::addColumn<bool>("noAutoUpdate");
    QTest::addColumn<int>("emissions");
    QTest::addColumn<bool>("indicatorShown");

    // The fetch writes the stored file anew: nothing left to update.
    QTest::newRow("served symbol") << "AAPL" << false << false << 1 << false;
    // The service does not know OLD: the stored series stays out of date.
    QTest::newRow("out of date") << "OLD" << true << false << 2 << true;
    QTest::newRow("out of date, noautoupdate") << "OLD" << true << true << 1 << false;
}

void TestRunningBoard::clickEmissions()
{
    QFETCH(QString, symbol);
    QFETCH(bool, storedOld);
    QFETCH(bool, noAutoUpdate);
    QFETCH(int, emissions);
    QFETCH(bool, indicatorShown);

    QVERIFY(startService());
    if (storedOld)
        storeOldSeries(symbol);
    // A failed QVERIFY in storeOldSeries returns only from the helper, so the test stops here.
    if (storedOld && QTest::currentTestFailed())
        return;
    if (noAutoUpdate)
        QVERIFY(TestSupport::writeFile(QStringLiteral("noautoupdate"), ""));

    // An empty stored list leaves the board without quote items of its own.
    VTools::SettingsStore::setValue(kItemsKey, QString());
    RunningBoard board;
    Emitted emitted(&board);
    // The busy indicator is a QDialog; its accepted signals are counted to tell whether it was
    // used during the click.
    QSignalSpy accepted(board.busyIndicator(), &QDialog::accepted);
    board.slotItemClicked(symbol);

    // The out-of-date symbol is emitted twice unless noautoupdate is present, and the served
    // symbol once.
    QCOMPARE(emitted.count(), emissions);
    QCOMPARE(emitted.withoutBars(), 0);
    QCOMPARE(accepted.count(), indicatorShown ? 1 : 0);
    // The indicator's text names the symbol only in the row that used it.
    QCOMPARE(board.busyIndicator()->text().contains(symbol), indicatorShown);
    // The click has run to its end, so the indicator is hidden again.
    QVERIFY(!board.busyIndicator()->isVisible());
    const ReaderH last = emitted.readers.last();
    QCOMPARE(last->symbol(), symbol);
    // Compared by address: the board's current reader is the very object emitted last.
    QCOMPARE(&*board.reader(), &*last);
}

void TestRunningBoard::failedUpdateEmitsNoEmptySeries()
{
    QVERIFY(startService());
    RunningBoard board;
    Emitted emitted(&board);
    QSignalSpy failed(&board, &RunningBoard::updateFailed);
    // NOPE is neither served nor stored, so nothing is emitted, and updateFailed carries the
    // symbol and a non-empty message.
    board.slotItemClicked(QStringLiteral("NOPE"));
    QCOMPARE(emitted.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.first().at(0).toString(), QStringLiteral("NOPE"));
    QVERIFY(!failed.first().at(1).toString().isEmpty());

    // Without on-demand updates the failed first download is still reported,
    // and the container passes the report on.
    QVERIFY(TestSupport::writeFile(QStringLiteral("noautoupdate"), ""));
    RunningBoardContainer container;
    QSignalSpy relayed(&container, &RunningBoardContainer::updateFailed);
    // Again nothing is emitted; updateFailed is what the container passes on.
    container.board()->slotItemClicked(QStringLiteral("NOPE"));
    QCOMPARE(relayed.count(), 1);
    QCOMPARE(relayed.first().at(0).toString(), QStringLiteral("NOPE"));
    // Removed again, so the OLD click below runs its update.
    QFile::remove(QStringLiteral("noautoupdate"));

    // A failed update of a symbol with stored bars still shows those bars.
    storeOldSeries(QStringLiteral("OLD"));
    board.slotItemClicked(QStringLiteral("OLD"));
    // The board is reused and the NOPE click emitted nothing, so both emissions come from the OLD
    // click, each with bars.
    QCOMPARE(emitted.count(), 2);
    QCOMPARE(emitted.withoutBars(), 0);
}

void TestRunningBoard::busyTextEscapesTheSymbol()
{
    QVERIFY(startService());
    const QString symbol = QStringLiteral("<I>A&B");
    // Stored out-of-date bars make the click use the busy indicator, whose text is read
    // afterwards.
    storeOldSeries(symbol);
    RunningBoard board;
    board.slotItemClicked(symbol);
    const QString text = board.busyIndicator()->text();
    // Either quote form is accepted, as long as <, > and & appear as entities.
    QVERIFY2(text.contains(QLatin1String("&quot;&lt;I&gt;A&amp;B&quot;"))
                 || text.contains(QLatin1String("\"&lt;I&gt;A&amp;B\"")),
             qPrintable(text));
    QVERIFY(!text.contains(QLatin1String("<I>")));
}

void TestRunningBoard::oneClickOneEmissionAfterCrossings()
{
    QVERIFY(startService());
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("AAPL"));
    RunningBoard board;
    // Just wider than the 120 px item, so one crossing takes about 250 steps.
    board.resize(130, 32);
    board.show();
    board.slotMoveOneStep();
    RunningBoardItem *item = board.runningItems().value(0);
    QVERIFY(item);
    // Three times across the board and back into the queue.
    for (int crossing = 0; crossing < 3; ++crossing) {
        // Steps until the item is back in the queue; one more step makes it enter again.
        while (!board.waitingItems().contains(item))
            board.slotMoveOneStep();
        board.slotMoveOneStep();
    }
    Emitted emitted(&board);
    // (30, 20) lies outside the close box, so this is a click and not a removal.
    QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(30, 20));
    // The emission may come later, hence the retrying compare.
    QTRY_COMPARE(emitted.count(), 1);
    // A second emission within 100 ms would mean the one click reached the board more than once.
    QTest::qWait(100);
    QCOMPARE(emitted.count(), 1);
}

// Answers the first request only after `whileWaiting` has run, inside the
// requester's nested event loop.
class StallingService : public TestSupport::ReplyServer
{
public:
    explicit StallingService(std::function<void()> whileWaiting)
        : ReplyServer([this](QTcpSocket *socket, const QByteArray &) {
            if (m_whileWaiting) {
                // Moved out and cleared before it runs, so a request made while it runs finds
                // nothing to call and the action runs only once.
                const auto once = std::move(m_whileWaiting);
                m_whileWaiting = nullptr;
                once();
                // What a deleteLater asked for in the wait happens in the wait.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            // Every request, including the first once its action is done, gets the same quote
            // line.
            reply(socket, "200 OK", "\"Apple Inc.\",\"+1.00 - +0.50%\",200.00\r\n");
        })
        , m_whileWaiting(std::move(whileWaiting))
    {
    }

private:
    std::function<void()> m_whileWaiting;
};

void TestRunningBoard::itemRemovedWhileItsRefreshWaits()
{
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("AAPL;MSFT"));
    RunningBoard board;
    board.resize(300, 32);
    // The first waiting item, AAPL, is the one the next step enters.
    QPointer<RunningBoardItem> entering = board.waitingItems().value(0);
    QVERIFY(entering);
    // The close box is hit at (110, 5), as in closeBoxAndClick, and only while the item still
    // exists.
    StallingService service([&] {
        // The user closes the item while its quote is on the way.
        if (entering)
            QTest::mousePress(entering, Qt::LeftButton, {}, QPoint(110, 5));
    });
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), service.baseUrl());

    // The step refreshes AAPL before it enters, and the close happens while that refresh waits for
    // the server.
    board.slotMoveOneStep();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The closed item was deleted instead of entering.
    QVERIFY(entering.isNull());
    QCOMPARE(symbolsOf(board.runningItems() + board.waitingItems()), QStringList({"MSFT"}));
    // AAPL is gone from the stored list as well.
    QCOMPARE(storedItems(), QStringLiteral("MSFT"));

    // The board goes on with the item that is left.
    board.slotMoveOneStep();
    QCOMPARE(symbolsOf(board.runningItems()), QStringList({"MSFT"}));
}

// A step that comes while another road waits for the service enters its
// next item with the quote the item has: a refresh asked for inside that
// wait would hold the waiting result back until it was over, against a
// service that never answers it until its time-out. The next step after the
// wait refreshes as before.
void TestRunningBoard::aStepInAnotherWaitAsksNothing()
{
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("AAPL;MSFT"));
    // A 4 s time-out; the guard puts back 15 when the function ends, also after a failed check.
    QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("NetworkTimeoutSeconds"), 4);
    const auto back = qScopeGuard(
        [] { QVWidgets::App::theApp()->setSettingsValue(QStringLiteral("NetworkTimeoutSeconds"), 15); });
    QStringList quotesAsked;
    TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
        // Quote queries carry f=ncl1; they are recorded and left unanswered.
        if (request.contains("f=ncl1")) {
            // Taken, never answered.
            quotesAsked << QString::fromLatin1(request.left(request.indexOf("\r\n")));
            return;
        }
        // Other requests get "page" after 400 ms, and the guarded pointer skips the reply if the
        // socket is gone by then.
        const QPointer<QTcpSocket> late(socket);
        QTimer::singleShot(400, socket, [late] {
            if (late)
                TestSupport::ReplyServer::reply(late, "200 OK", "page\r\n");
        });
    });
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), service.baseUrl());
    RunningBoard board;
    board.resize(300, 32);

    // The step runs 100 ms into the download below, before get has returned.
    QTimer::singleShot(100, &board, [&board] { board.slotMoveOneStep(); });
    QElapsedTimer clock;
    clock.start();
    QVRequest::Downloader downloader;
    const QByteArray page = downloader.get(service.baseUrl() + QStringLiteral("/updates.htm"));
    const qint64 took = clock.elapsed();
    QCOMPARE(page, QByteArray("page\r\n"));
    // Under 2 s, half the 4 s time-out, so no unanswered quote request held the download back.
    QVERIFY2(took < 2000, qPrintable(QStringLiteral("the wait took %1 ms").arg(took)));
    // The step taken inside the wait asked for no quote.
    QVERIFY2(quotesAsked.isEmpty(), qPrintable(quotesAsked.join(QStringLiteral(" | "))));
    // The step went on: an item entered.
    QCOMPARE(board.runningItems().size(), 1);

    // Out of any wait, the next item to enter is refreshed.
    for (int step = 0; step < 400 && board.runningItems().size() < 2; ++step)
        board.slotMoveOneStep();
    // The second item enters once the first reaches x = 2, about 121 steps from -119, and 400 only
    // bounds the loop; its refresh is the single quote request.
    QCOMPARE(quotesAsked.size(), 1);
}

// A refresh is the board's own: an action the user asks for while it waits
// for a service that does not answer ends it and starts at once, and the item
// enters with the quote it had.
void TestRunningBoard::aRefreshGivesWayToTheUser()
{
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("AAPL;MSFT"));
    // Takes every request and never answers any.
    TestSupport::ReplyServer silent([](QTcpSocket *, const QByteArray &) {});
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), silent.baseUrl());
    RunningBoard board;
    board.resize(300, 32);
    QElapsedTimer clock;
    qint64 ranAt = -1;
    QTimer::singleShot(200, &board, [&] {
        // Fires 200 ms into the step's refresh wait, and runOrPost must accept the action.
        QVERIFY(QVRequest::AfterWaits::runOrPost(&board, QStringLiteral("an update"),
                                                 [&] { ranAt = clock.elapsed(); }));
    });
    clock.start();
    // Blocks while its refresh waits, and the timer above fires inside that wait.
    board.slotMoveOneStep();
    // The item still entered after its refresh gave way.
    QCOMPARE(board.runningItems().size(), 1);
    QTRY_VERIFY(ranAt >= 0);
    // The action ran within 2 s, although the server never replies.
    QVERIFY2(ranAt < 2000, qPrintable(QString::number(ranAt)));
}

// The history requests of a run, answered in the order they come: each
// with its status after its delay (the rest at once with 404). A click on
// another item comes while the first road waits.
void TestRunningBoard::aLaterClickWinsOverAWait_data()
{
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<QByteArrayList>("statuses");
    QTest::addColumn<QString>("waiting");
    // The first item's download waits; the second item's comes at once.
    QTest::newRow("download") << QList<int>{400, 0} << QByteArrayList{"200 OK", "200 OK"} << "download";
    // The first item's download fails at once (its stored bars are shown),
    // its update waits; the second item is clicked during the update.
    QTest::newRow("update") << QList<int>{0, 400, 0} << QByteArrayList{"404 Not Found", "200 OK", "200 OK"}
                            << "update";
}

void TestRunningBoard::aLaterClickWinsOverAWait()
{
    QFETCH(QList<int>, delays);
    QFETCH(QByteArrayList, statuses);
    QFETCH(QString, waiting);
    // Bars of 2012, sent in every planned reply.
    const QByteArray history = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                               "2012-09-26,11,12,10,11.5,1100,11.5\n"
                               "2012-09-25,10,11,9,10.5,1000,10.5\n";
    int asked = 0;
    TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
        // Only history requests count; any other path, or a request past the planned list, gets
        // 404 at once.
        if (!request.startsWith("GET /table.csv") || asked >= delays.size()) {
            TestSupport::ReplyServer::reply(socket, "404 Not Found", QByteArray());
            return;
        }
        const int delay = delays.at(asked);
        const QByteArray status = statuses.at(asked);
        ++asked;
        const QPointer<QTcpSocket> late(socket);
        // Status and history are copied into the timer, because the guarded socket may be gone by
        // then.
        QTimer::singleShot(delay, socket, [late, status, history] {
            if (late)
                TestSupport::ReplyServer::reply(late, status, history);
        });
    });
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), service.baseUrl());
    // OLD has out-of-date stored bars, while NEW has none.
    storeOldSeries(QStringLiteral("OLD"));
    VTools::SettingsStore::setValue(kItemsKey, QString());
    RunningBoard board;
    Emitted emitted(&board);

    bool clicked = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, &board, [&] {
        // In the update row the wait shows as the visible busy indicator; in the download row it
        // shows as the first history request having been taken.
        const bool inTheWait = waiting == QLatin1String("update") ? board.busyIndicator()->isVisible() : asked == 1;
        // Clicks only once, and only after the wait has begun.
        if (clicked || !inTheWait)
            return;
        clicked = true;
        // Runs nested inside the OLD click, which has not returned yet.
        board.slotItemClicked(QStringLiteral("NEW"));
    });
    poll.start();
    board.slotItemClicked(QStringLiteral("OLD"));
    // The OLD click has returned, so the poll is no longer needed.
    poll.stop();
    QVERIFY(clicked);
    // Every planned history request is answered before the checks.
    QTRY_COMPARE(asked, delays.size());
    QTest::qWait(100);
    QVERIFY(emitted.count() > 0);
    // NEW is both the last emission and the board's reader, although the NEW click came during
    // OLD's wait.
    QCOMPARE(emitted.readers.last()->symbol(), QStringLiteral("NEW"));
    QCOMPARE(board.reader()->symbol(), QStringLiteral("NEW"));
}

void TestRunningBoard::pointerOverBoardStopsIt()
{
    VTools::SettingsStore::setValue(kItemsKey, QStringLiteral("AAPL"));
    RunningBoard board;
    // A board that has not been shown does not scroll.
    QVERIFY(!board.isScrolling());
    board.show();
    QVERIFY(board.isScrolling());
    QEvent enter(QEvent::Enter);
    // The events are sent directly, so the change is seen at once.
    QCoreApplication::sendEvent(&board, &enter);
    QVERIFY(!board.isScrolling());
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&board, &leave);
    QVERIFY(board.isScrolling());
    board.hide();
    // Hiding stops it as well.
    QVERIFY(!board.isScrolling());
}

void TestRunningBoard::containerSwitch()
{
    {
        // The first container lives only in this block; the second one below is built after it is
        // gone.
        RunningBoardContainer container;
        container.show();
        QVERIFY(!container.button()->isChecked());
        QVERIFY(container.board()->isVisible());
        QVERIFY(!container.filler()->isVisible());
        QVERIFY(container.board()->isScrolling());
        // In the fresh state the button is unchecked, the board is shown and scrolling, and the
        // filler is hidden.
        QCOMPARE(container.button()->objectName(), QStringLiteral("RunningBoardExpand"));

        QTest::mouseClick(container.button(), Qt::LeftButton);
        QVERIFY(container.button()->isChecked());
        QVERIFY(!container.board()->isVisible());
        QVERIFY(container.filler()->isVisible());
        QVERIFY(!container.board()->isScrolling());
        // The default false shows that the checked state was written as true.
        QCOMPARE(QVWidgets::App::theApp()->settingsValue(kOnKey, false).toBool(), true);
    }
    // After a restart the board stays off and never starts.
    RunningBoardContainer container;
    container.show();
    // The new container reads the stored state: the button is checked and the board hidden.
    QVERIFY(container.button()->isChecked());
    QVERIFY(!container.board()->isVisible());
    QVERIFY(container.filler()->isVisible());
    QVERIFY(!container.board()->isScrolling());

    QTest::mouseClick(container.button(), Qt::LeftButton);
    QVERIFY(container.board()->isVisible());
    QVERIFY(container.board()->isScrolling());
    // The default true shows that false was written.
    QCOMPARE(QVWidgets::App::theApp()->settingsValue(kOnKey, true).toBool(), false);
}

void TestRunningBoard::containerRelaysTheReader()
{
    QVERIFY(startService());
    VTools::SettingsStore::setValue(kItemsKey, QString());
    RunningBoardContainer container;
    // The container's relay and the board's own emission are spied side by side.
    Emitted relayed(&container);
    Emitted emitted(container.board());
    container.board()->slotItemClicked(QStringLiteral("AAPL"));
    QCOMPARE(relayed.count(), 1);
    // Compared by address: the container passes on the board's reader object itself.
    QCOMPARE(&*relayed.readers.first(), &*emitted.readers.first());
    // The relayed series has bars.
    QVERIFY(relayed.readers.first()->numberOfQuotes() > 0);
}

ORVANTA_APP_TEST_MAIN(TestRunningBoard)
#include "tst_runningboard.moc"
