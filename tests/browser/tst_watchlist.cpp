// The watch list: merging the quote of the day, updates through a fake
// quotes service (re-entry skipped, rows without series left alone),
// import and export of CSV files, moving rows between two lists, the
// context menu's entries and the row icons.
#include "browser/ObserverItem.h"
#include "browser/ObserverList.h"
#include "browser/ObserverWindow.h"
#include "support/DialogAnswers.h"
#include "support/LateService.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"
#include "widgets/App.h"
#include "data/Downloader.h"
#include "data/Informator.h"
#include "../data/ServiceData.h"

#include <QAction>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

using QVBexorBrowser::ObserverItem;
using QVBexorBrowser::ObserverList;
using QVBexorBrowser::ObserverWindow;
using QVBexorData::Quote;
using QVBexorData::Reader;
using QVBexorData::ReaderH;

namespace QVBexorBrowser {
// The window whose lists show the bull's icon, known to the list by name.
class BullWindow : public QWidget
{
    Q_OBJECT
};
} // namespace QVBexorBrowser

namespace {

// Two daily bars under a CSV header, listed newest first: the 30th closes at 10.0 and the 29th at
// 9.5. The merge and update tests below add or replace a bar for the 31st or the 30th on top of
// these.
const QByteArray kTwoDays = "Date,Open,High,Low,Close,Volume,Adj Close\n"
                            "2014-01-30,10,11,9,10.0,100,10.0\n"
                            "2014-01-29,10,11,9,9.5,100,9.5\n";

// Loads the CSV text into a new Reader and tags it with `symbol`, which is a null QString by
// default. Empty `text` gives a series with no bars, and the last merge row relies on that.
ReaderH seriesOf(const QByteArray &text, const QString &symbol = QString())
{
    ReaderH series(new Reader);
    series->loadFromString(QString::fromLatin1(text));
    series->setSymbol(symbol);
    return series;
}

// Builds a 16:00 bar on `day` with open 10, high 11, low 9 and volume 500. Only the close varies,
// so the merge rows can tell which bar ended up newest.
Quote quoteOn(const QDate &day, float close)
{
    return Quote(QDateTime(day, QTime(16, 0)), 10, 11, 9, close, 500);
}

} // namespace

class TestWatchList : public QObject
{
    Q_OBJECT

private slots:
    void mergeQuote_data();
    void mergeQuote();
    void updatesThroughTheService();
    void windowClosedDuringAnUpdate();
    void anUpdateAskedForInAnotherWaitStartsAfterIt();
    void importTwiceAndExport();
    void rowsMoveBetweenLists();
    void menuEntriesFollowTheSelection();
    void rowIcons();
};

// Each row gives the stored series, the day of a quote closing at 12.5, the bar count expected
// afterwards and the close expected at index bars - 1. For "older day leaves it", the 29th is
// older than the stored newest day, so the count stays 2. Index 1 then still closes at 10.0, which
// means the Reader holds bars oldest first.
void TestWatchList::mergeQuote_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("bars");
    QTest::addColumn<float>("newestClose");

    QTest::newRow("newer day appends") << kTwoDays << QDate(2014, 1, 31) << 3 << 12.5f;
    QTest::newRow("same day replaces") << kTwoDays << QDate(2014, 1, 30) << 2 << 12.5f;
    QTest::newRow("older day leaves it") << kTwoDays << QDate(2014, 1, 29) << 2 << 10.0f;
    QTest::newRow("empty series takes it") << QByteArray() << QDate(2014, 1, 31) << 1 << 12.5f;
}

void TestWatchList::mergeQuote()
{
    QFETCH(QByteArray, stored);
    QFETCH(QDate, day);
    QFETCH(int, bars);
    QFETCH(float, newestClose);

    ReaderH series = seriesOf(stored);
    // For "same day replaces", the 30th matches the newest bar, so the count stays 2 and that
    // bar's close changes from 10.0 to 12.5.
    ObserverItem::mergeQuote(*series, quoteOn(day, 12.5f));
    QCOMPARE(series->numberOfQuotes(), bars);
    QCOMPARE(series->quote(bars - 1).close(), newestClose);
}

void TestWatchList::updatesThroughTheService()
{
    // The reply's date, 1/31/2014, is what lets the watched row gain a bar dated 2014-01-31.
    TestSupport::FakeService service("12.5,\"1/31/2014\",\"4:00pm\",10,13,9,700\n");
    service.useAsService();
    ObserverWindow window;
    ObserverList *list = window.list();
    auto *watched = new ObserverItem(QStringLiteral("AAPL"), list);
    watched->setReader(seriesOf(kTwoDays, "AAPL"));
    // This row never gets a series, so the update must leave it alone and activating it must show
    // nothing.
    auto *bare = new ObserverItem(QStringLiteral("MSFT"), list);
    QSignalSpy updated(&window, &ObserverWindow::itemsUpdated);

    // An update asked for during the first one's wait is skipped.
    bool wasUpdating = false;
    // This fires while the outer slotUpdateItems waits on the service, so events are processed
    // during that wait. The nested call must return without a second pass, which the single
    // itemsUpdated emission confirms.
    QTimer::singleShot(0, list, [&] {
        wasUpdating = list->isUpdating();
        list->slotUpdateItems();
    });
    list->slotUpdateItems();
    QVERIFY(wasUpdating);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(watched->reader()->numberOfQuotes(), 3);
    QCOMPARE(watched->reader()->lastDate(), QDate(2014, 1, 31));
    QVERIFY(bare->reader().isNull());
    QVERIFY(!bare->update());

    // The same day again replaces the bar it added.
    list->slotUpdateItems();
    QCOMPARE(watched->reader()->numberOfQuotes(), 3);
    QCOMPARE(updated.count(), 2);

    QList<ReaderH> shown;
    // The signal name is used exactly as the window declares it.
    connect(&window, &ObserverWindow::observerItemSeletected, this, [&](ReaderH reader) { shown << reader; });
    window.slotChartItemActivated(watched);
    // Activating the row without a series emits nothing, so only one reader is captured. It is the
    // watched row's own object, compared by address.
    window.slotChartItemActivated(bare);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(&*shown.first(), &*watched->reader());
}

// The window may be closed while the list's update waits for a quote:
// neither the list nor its rows are touched after the wait, and the series
// the row had keeps the quote.
void TestWatchList::windowClosedDuringAnUpdate()
{
    TestSupport::LateService late(300, "200 OK", "12.5,\"1/31/2014\",\"4:00pm\",10,13,9,700\n");
    late.setLatePath("/d/quotes.csv");
    late.useAsService();
    // A QPointer lets the test check the deletion afterwards. The list and its rows belong to the
    // window, so they are not used again after the update call returns.
    QPointer<ObserverWindow> window = new ObserverWindow;
    ObserverList *list = window->list();
    // The test keeps its own handle on the AAPL series so it outlives the window. Only AAPL shares
    // it; MSFT gets a separate series.
    const ReaderH series = seriesOf(kTwoDays, "AAPL");
    for (const char *symbol : {"AAPL", "MSFT"}) {
        auto *row = new ObserverItem(QLatin1String(symbol), list);
        row->setReader(symbol == QByteArray("AAPL") ? series : seriesOf(kTwoDays, QLatin1String(symbol)));
    }
    QSignalSpy updated(window.data(), &ObserverWindow::itemsUpdated);
    // The window is deleted while the list is still waiting for the late reply.
    QTimer::singleShot(100, [&window] { delete window.data(); });
    list->slotUpdateItems();
    QVERIFY(!window);
    // Only one request reached the late service, so the list stopped fetching rows once the window
    // was gone, and no itemsUpdated was emitted.
    QCOMPARE(late.historyRequests(), 1);
    QCOMPARE(updated.count(), 0);
    // The reply that was waited for is still merged into the series the row held.
    QCOMPARE(series->lastDate(), QDate(2014, 1, 31));
}

// The timer's update (or the window's button) during another road's wait
// would fetch row after row inside that wait, holding its result back until
// the last row was in: it starts once that wait has returned.
void TestWatchList::anUpdateAskedForInAnotherWaitStartsAfterIt()
{
    TestSupport::LateService late(400, "200 OK", "12.5,\"1/31/2014\",\"4:00pm\",10,13,9,700\n");
    late.setLatePath("/");
    late.useAsService();
    ObserverWindow window;
    ObserverList *list = window.list();
    QList<ReaderH> series;
    for (const char *symbol : {"AAPL", "MSFT", "IBM"}) {
        series << seriesOf(kTwoDays, QLatin1String(symbol));
        (new ObserverItem(QLatin1String(symbol), list))->setReader(series.last());
    }
    QSignalSpy updated(&window, &ObserverWindow::itemsUpdated);

    // This fires while the Downloader below is waiting for its page. The list must defer its
    // update instead of fetching all three rows inside that wait.
    QTimer::singleShot(100, list, [list] { list->slotUpdateItems(); });
    QElapsedTimer clock;
    clock.start();
    QVRequest::Downloader downloader;
    const QByteArray page = downloader.get(QVBexorData::Informator::quotesServiceUrl() + QStringLiteral("/updates.htm"));
    const qint64 took = clock.elapsed();
    QVERIFY(!page.isEmpty());
    // Had the three row fetches run inside this wait, the page would only have come back after
    // them. A short wait, with one counted request (the page itself), shows they were deferred.
    QVERIFY2(took < 1000, qPrintable(QStringLiteral("the wait took %1 ms").arg(took)));
    QCOMPARE(late.historyRequests(), 1);
    QCOMPARE(updated.count(), 0);

    // Then the rows are brought up to date, each once.
    QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 5000);
    // Four requests in all: the page plus one per row. Each row was fetched exactly once after the
    // outer wait returned.
    QCOMPARE(late.historyRequests(), 4);
    for (const ReaderH &one : qAsConst(series))
        QCOMPARE(one->lastDate(), QDate(2014, 1, 31));
}

void TestWatchList::importTwiceAndExport()
{
    // The service's answer, the company name, becomes each imported row's tooltip.
    TestSupport::FakeService service("\"International Business Machines\"\r\n");
    service.useAsService();
    QTemporaryDir folder;
    const QString ibm = folder.filePath("IBM.csv");
    QVERIFY(TestSupport::writeFile(ibm, kTwoDays));
    QVERIFY(TestSupport::writeFile(folder.filePath("empty.csv"), "Date,Open,High,Low,Close,Volume,Adj Close\n"));

    ObserverWindow window;
    ObserverList *list = window.list();
    QSignalSpy changed(list, &ObserverList::contentChanged);
    // The header-only file and the missing file add no rows. Importing IBM a second time adds a
    // second IBM row. Each import call emits contentChanged once, giving 2.
    list->importFromFiles({ibm, folder.filePath("empty.csv"), folder.filePath("missing.csv")});
    list->importFromFiles({ibm});
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QStringLiteral("IBM"));
    QCOMPARE(list->item(1)->text(), QStringLiteral("IBM"));
    QCOMPARE(list->item(0)->toolTip(), QStringLiteral("International Business Machines"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(window.countLabel()->text(), QStringLiteral("2 Items"));

    QTemporaryDir out;
    auto *second = new ObserverItem(QStringLiteral("MSFT"), list);
    second->setReader(seriesOf(kTwoDays, "MSFT"));
    // Only selected rows are exported. Each goes to a file named after its symbol, with the header
    // first and bars newest first.
    list->item(0)->setSelected(true);
    second->setSelected(true);
    QVERIFY(list->exportToFiles(out.path()));
    for (const char *name : {"IBM.csv", "MSFT.csv"}) {
        const QByteArray written = TestSupport::readFile(out.filePath(name));
        QVERIFY2(written.startsWith("Date,Open,High,Low,Close,Volume,Adj Close\n2014-01-30,"), name);
        QVERIFY(written.indexOf("2014-01-30") < written.indexOf("2014-01-29"));
    }
    // A selected row without series is not exported, and says so.
    (new ObserverItem(QStringLiteral("BARE"), list))->setSelected(true);
    // The selected row without a series makes exportToFiles return false, and no file is written
    // for it.
    QVERIFY(!list->exportToFiles(out.path()));
    QVERIFY(!QFile::exists(out.filePath("BARE.csv")));
}

void TestWatchList::rowsMoveBetweenLists()
{
    TestSupport::FakeService service("\"Apple Inc.\"\n");
    service.useAsService();
    ObserverWindow left;
    ObserverWindow right;
    auto *apple = new ObserverItem(QStringLiteral("AAPL"), left.list());
    const ReaderH series = seriesOf(kTwoDays, "AAPL");
    apple->setReader(series);
    new ObserverItem(QStringLiteral("MSFT"), left.list());
    new ObserverItem(QStringLiteral("MSFT"), right.list());
    // Fetches the tooltips from the fake service. AAPL's tooltip must travel with the row when it
    // moves.
    left.slotUpdateInfo();

    // Within one list: refused.
    left.list()->setCurrentRow(0);
    QVERIFY(!left.list()->dropRowFrom(left.list()));
    // A symbol the target holds already: neither list changes.
    left.list()->setCurrentRow(1);
    // MSFT is already in the target, so the drop is refused and both counts stay as they were.
    QVERIFY(!right.list()->dropRowFrom(left.list()));
    QCOMPARE(left.list()->count(), 2);
    QCOMPARE(right.list()->count(), 1);

    left.list()->setCurrentRow(0);
    // The row is appended at the end of the target, keeps the same Reader object and tooltip, and
    // both windows' count labels follow.
    QVERIFY(right.list()->dropRowFrom(left.list()));
    QCOMPARE(left.list()->count(), 1);
    QCOMPARE(left.countLabel()->text(), QStringLiteral("1 Items"));
    QCOMPARE(right.list()->count(), 2);
    QCOMPARE(right.countLabel()->text(), QStringLiteral("2 Items"));
    auto *moved = dynamic_cast<ObserverItem *>(right.list()->item(1));
    QVERIFY(moved);
    QCOMPARE(moved->text(), QStringLiteral("AAPL"));
    QCOMPARE(&*moved->reader(), &*series);
    QCOMPARE(moved->toolTip(), QStringLiteral("Apple Inc."));

    // From a list that is no watch list nothing is added.
    QListWidget other;
    other.addItem(QStringLiteral("UTX"));
    other.setCurrentRow(0);
    // Dropping from a plain QListWidget logs this debug line and adds nothing.
    QTest::ignoreMessage(QtDebugMsg, "ObserverList::dropEvent(): Unknown");
    QVERIFY(!right.list()->dropRowFrom(&other));
    QCOMPARE(right.list()->count(), 2);
}

void TestWatchList::menuEntriesFollowTheSelection()
{
    ObserverWindow window;
    ObserverList *list = window.list();
    auto *row = new ObserverItem(QStringLiteral("AAPL"), list);
    // Import needs no selection. Export and delete become enabled only once a row is selected.
    QVERIFY(list->importAction()->isEnabled());
    QVERIFY(!list->exportAction()->isEnabled());
    QVERIFY(!list->deleteAction()->isEnabled());
    row->setSelected(true);
    QVERIFY(list->exportAction()->isEnabled());
    QVERIFY(list->deleteAction()->isEnabled());

    // Import through the menu with the chooser answered; a cancelled choice
    // changes nothing.
    QSignalSpy changed(list, &ObserverList::contentChanged);
    {
        // Answers the file chooser with an empty list, as a cancel would, and records the dialog
        // titles asked. The scope ends before the count check.
        TestSupport::DialogAnswers answers({QStringList()});
        list->slotContextMenuActivated(list->importAction());
        QCOMPARE(answers.asked(), QStringList({"Import Charts"}));
    }
    QCOMPARE(changed.count(), 0);
    // Deleting removes the selected row, emits contentChanged once and resets the label to 0.
    list->slotContextMenuActivated(list->deleteAction());
    QCOMPARE(list->count(), 0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(window.countLabel()->text(), QStringLiteral("0 Items"));
}

void TestWatchList::rowIcons()
{
    // Samples the centre pixel of the icon drawn at 16 by 16.
    auto colourOf = [](const QIcon &icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); };
    QVBexorBrowser::BullWindow bull;
    auto *bullList = new ObserverList(&bull);
    ObserverList bearList;
    // The list parented by a BullWindow must have a mainly green icon. The list with no parent
    // must have a mainly red one.
    const QColor bullColour = colourOf(bullList->rowIcon());
    const QColor bearColour = colourOf(bearList.rowIcon());
    QVERIFY(bullColour.green() > 150 && bullColour.red() < 100);
    QVERIFY(bearColour.red() > 150 && bearColour.green() < 100);
}

ORVANTA_APP_TEST_MAIN(TestWatchList)
#include "tst_watchlist.moc"
