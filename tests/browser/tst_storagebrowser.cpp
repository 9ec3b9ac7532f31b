// The stock browser pane and its list, driven as a user would: rows from
// the storage folder and from lists, the last list and the row selected at
// quit, typed symbols, the lookup's bookkeeping, opening rows (loaded only
// before the first show, updated after it) and the imports, against the
// loopback quotes service with the sample storage.

#include "SampleStore.h"
#include "support/DialogAnswers.h"
#include "support/LateService.h"
#include "support/LoopbackService.h"
#include "support/MessageLog.h"
#include "support/MetaStockFiles.h"
#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "widgets/App.h"
#include "support/TestMain.h"

#include "browser/Benchmarking.h"
#include "browser/CompositeBrowser.h"
#include "browser/StockList.h"
#include "browser/StorageBrowser.h"
#include "browser/SymbolListFile.h"
#include "chart/ViewsContainer.h"
#include "data/Informator.h"
#include "data/MetaStock.h"
#include "data/Reader.h"
#include "widgets/ComboProgress.h"
#include "widgets/MessageBox.h"
#include "widgets/ModalAnswers.h"

#include "VTools/SettingsStore.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>

using QVBexorBrowser::StockList;
using QVBexorBrowser::StorageBrowser;
using QVWidgets::ModalAnswers;
using TestSupport::LoopbackService;

namespace {

const char *const kSamples[] = {"AAPL", "ADS.DE", "MAN.DE", "MSFT", "UTX"};

using SampleStore::storage;

QByteArray rows(const QStringList &lines)
{
    return ("Date,Open,High,Low,Close,Volume,Adj Close\n" + lines.join('\n') + '\n').toLatin1();
}

// The dates of a stored series, newest first.
QStringList storedDates(const QString &symbol)
{
    QVBexorData::Reader reader;
    if (!reader.load(symbol))
        return {QStringLiteral("not loaded")};
    QStringList dates;
    for (int i = reader.numberOfQuotes() - 1; i >= 0; --i)
        dates.append(reader.quote(i).datetime().date().toString(Qt::ISODate)
                     + QStringLiteral("@") + QString::number(reader.quote(i).close()));
    return dates;
}

// The pane with its dialogs answered by the test: the lookup returns what
// the test chose, and the symbols without data are recorded.
class Pane : public StorageBrowser
{
public:
    using StorageBrowser::loadLastKnownSymbols;
    using StorageBrowser::saveLastKnownSymbols;
    using StorageBrowser::slotChartItemActivated;
    using StorageBrowser::slotDone;
    using StorageBrowser::slotImportOrvantaFilesOverwrite;
    using StorageBrowser::slotImportOrvantaFilesMerge;
    using StorageBrowser::slotImportMetaTraderFilesMerge;
    using StorageBrowser::slotImportMetaStockOverwrite;

    bool accept = false;
    QStringList answer;
    QStringList lookedUp;
    QList<QStringList> missing;
    QList<QString> opened;

    Pane()
    {
        connect(this, &StorageBrowser::chartItemSeletected, this,
                [this](QVBexorData::ReaderH reader) { opened.append(reader->symbol()); });
    }

protected:
    bool showSuggestions(const QString &text, QStringList *chosen) override
    {
        lookedUp.append(text);
        *chosen = answer;
        return accept;
    }
    void showMissingSymbols(const QStringList &symbols) override { missing.append(symbols); }
};

QPushButton *tool(QWidget *pane, const char *name)
{
    return pane->findChild<QPushButton *>(QLatin1String(name));
}

void clickRow(StockList *list, int row, int column)
{
    QTreeWidgetItem *item = list->topLevelItem(row);
    const QRect rect = list->visualItemRect(item);
    const int x = list->header()->sectionViewportPosition(column) + list->columnWidth(column) / 2;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
}

// The row of `symbol` in `list`, whose symbol is in `column`; null when none.
QTreeWidgetItem *rowOf(QTreeWidget *list, const QString &symbol, int column)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(column) == symbol)
            return list->topLevelItem(i);
    return nullptr;
}

void clickItem(QTreeWidget *list, QTreeWidgetItem *item, int column)
{
    const QRect rect = list->visualItemRect(item);
    const int x = list->header()->sectionViewportPosition(column) + list->columnWidth(column) / 2;
    // A click beside the list would hit nothing and prove nothing.
    QVERIFY2(list->viewport()->rect().contains(QPoint(x, rect.center().y())), qPrintable(item->text(column)));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, rect.center().y()));
}

QString metaStockFixture(const QString &name)
{
    return TestSupport::sourcePath(QStringLiteral("tests/data/fixtures/metastock/") + name);
}

// The first `bars` records of a MetaStock price file, with the header's
// count set to match.
QByteArray firstBars(const QByteArray &priceFile, int bars)
{
    const int size = QVBexorData::DatMwdExpert::recordSize;
    QByteArray bytes = priceFile.left(size * (bars + 1));
    qToLittleEndian<quint16>(quint16(bars + 1), bytes.data() + 2);
    return bytes;
}

} // namespace

// The list with its index dialog answered by the test.
class IndexList : public StockList
{
public:
    bool accept = false;
    QStringList asked;

protected:
    bool showIndexExpansion(const QString &index, QStringList *chosen) override
    {
        asked.append(index);
        *chosen = QStringList{"MMM", "AXP"};
        return accept;
    }
};

// A row's marker is there when its picture loads and draws something: an
// icon made from a path that names no picture is not null all the same.
bool showsMarker(const QTreeWidgetItem *item)
{
    const QImage picture = item->icon(StockList::MarkerColumn).pixmap(10, 10).toImage();
    if (picture.isNull())
        return false;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 128)
                return true;
    return false;
}

class TestStorageBrowser : public QObject
{
    Q_OBJECT

    LoopbackService *m_service = nullptr;
    QTemporaryDir m_files;

    void seedLastList(const QByteArray &bytes)
    {
        QVERIFY(TestSupport::writeFile(StorageBrowser::lastKnownSymbolsPath(), bytes));
    }

private slots:
    void initTestCase()
    {
        m_service = new LoopbackService;
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        // The fundamentals of every sample symbol are stored.
        QVERIFY(SampleStore::put("_meta.tdb"));
    }

    void cleanupTestCase() { delete m_service; }

    void init()
    {
        m_service->useAsService();
        for (const QString &file : QDir(storage()).entryList(QDir::Files))
            if (file != "_meta.tdb")
                QFile::remove(storage() + file);
        for (const char *symbol : kSamples) {
            QVERIFY(SampleStore::put(QLatin1String(symbol) + ".csv"));
        }
        QFile::remove(StorageBrowser::lastKnownSymbolsPath());
        QVWidgets::App::theApp()->setSettingsValue("selecteditem", 0);
        ModalAnswers::install();
        m_service->clearRequests();
    }

    void cleanup() { ModalAnswers::uninstall(); }

    void fillsRowsFromStoredSeriesOnly()
    {
        seedLastList("");
        Pane pane;
        for (const char *symbol : kSamples)
            QFile::remove(storage() + symbol + ".csv");
        QVERIFY(SampleStore::put("ADS.DE.csv"));
        QVERIFY(SampleStore::put("ADS.DE.csv", "SAP.IMP.csv"));
        QVERIFY(TestSupport::writeFile(storage() + "README", "not a series"));
        pane.slotFillChartItems();
        QCOMPARE(pane.symbols(), QStringList({"ADS.DE", "SAP.IMP"}));
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("2 Items"));
        QCOMPARE(pane.stockList()->topLevelItem(1)->text(StockList::ExchangeColumn), QStringLiteral("Imported"));
        QVERIFY(!pane.stockList()->topLevelItem(0)->text(StockList::NameColumn).isEmpty());
    }

    void listOperations()
    {
        seedLastList("");
        Pane pane;
        QCOMPARE(pane.symbols(), QStringList());
        pane.slotSetSymbols({"aapl", "AAPL"});
        QCOMPARE(pane.symbols().size(), 2);
        QVERIFY(pane.symbols().contains("aapl") && pane.symbols().contains("AAPL"));
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("2 Items"));
        // Rows of the pane are toggled by the pane, not by the toolkit.
        QVERIFY(!(pane.stockList()->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable));

        StockList *list = pane.stockList();
        StockList::setChecked(list->topLevelItem(0), true);
        pane.slotInvertChecked();
        QVERIFY(!StockList::isChecked(list->topLevelItem(0)));
        QVERIFY(StockList::isChecked(list->topLevelItem(1)));
        list->topLevelItem(0)->setCheckState(StockList::CheckColumn, Qt::PartiallyChecked);
        QVERIFY(!StockList::isChecked(list->topLevelItem(0)));

        pane.slotCheckAll();
        pane.slotHideChecked();
        QCOMPARE(pane.symbols(), QStringList());
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("2 Items"));
        pane.slotClear();
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("0 Items"));

        pane.slotSetSymbols({"MSFT", "AAPL", "UTX"});
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "MSFT", "UTX"}));
        list->sortByColumn(StockList::SymbolColumn, Qt::DescendingOrder);
        QCOMPARE(pane.symbols(), QStringList({"UTX", "MSFT", "AAPL"}));
        pane.slotAddSymbol("MSFT");
        QCOMPARE(pane.symbols(), QStringList({"UTX", "MSFT", "MSFT", "AAPL"}));
    }

    // A symbol an update or a load finishes is traced only on demand.
    void finishedSymbolPrintsNothing()
    {
        seedLastList("AAPL");
        Pane pane;
        TestSupport::MessageLog log;
        pane.slotDone(QStringLiteral("msft"));
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "MSFT"}));
        QCOMPARE(log.texts(QtDebugMsg), QStringList());
    }

    void stockListMarkerAndContextEntries()
    {
        seedLastList("AAPL;MSFT");
        Pane pane;
        StockList *list = pane.stockList();
        list->setCurrentItem(list->topLevelItem(0));
        list->setCurrentItem(list->topLevelItem(1));
        QVERIFY(list->topLevelItem(0)->icon(StockList::MarkerColumn).isNull());
        QVERIFY(showsMarker(list->topLevelItem(1)));

        // "&Hide" takes the selected row out; the stored file and the count stay.
        list->setCurrentItem(list->topLevelItem(0));
        QAction *hide = nullptr;
        for (QAction *action : list->contextMenu()->actions())
            if (action->text() == "&Hide")
                hide = action;
        QVERIFY(hide);
        list->slotContextMenuActivated(hide);
        QCOMPARE(pane.symbols(), QStringList({"MSFT"}));
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("2 Items"));
        QVERIFY(QFile::exists(storage() + "AAPL.csv"));
    }

    void expandIndexSendsTheChosenMembers()
    {
        IndexList list;
        QSignalSpy members(&list, &StockList::addIndexSymbols);
        QAction *expand = nullptr;
        for (QAction *action : list.contextMenu()->actions())
            if (action->text() == "&Expand Index")
                expand = action;
        QVERIFY(expand);
        list.slotContextMenuActivated(expand);
        QVERIFY(list.asked.isEmpty());

        QTreeWidgetItem *row = list.createItem();
        row->setText(StockList::SymbolColumn, "^DJI");
        list.setCurrentItem(row);
        list.slotContextMenuActivated(expand);
        QCOMPARE(list.asked, QStringList({"^DJI"}));
        QCOMPARE(members.count(), 0);
        list.accept = true;
        list.slotContextMenuActivated(expand);
        QCOMPARE(members.count(), 1);
        QCOMPARE(members.first().first().toStringList(), QStringList({"MMM", "AXP"}));
    }

    void updateEntryBringsTheRowUpToDate()
    {
        seedLastList("AAPL;ZZZQ");
        Pane pane;
        QAction *update = nullptr;
        for (QAction *action : pane.stockList()->contextMenu()->actions())
            if (action->text() == "&Update")
                update = action;
        QVERIFY(update);
        m_service->newRequests();
        pane.stockList()->setCurrentItem(pane.stockList()->topLevelItem(0));
        pane.stockList()->slotContextMenuActivated(update);
        QVERIFY(!m_service->newRequests().filter("/table.csv?s=AAPL&").isEmpty());
        QVERIFY(ModalAnswers::asked().isEmpty());

        // A symbol the service does not know: the user is told.
        ModalAnswers::push(0);
        pane.stockList()->setCurrentItem(pane.stockList()->topLevelItem(1));
        pane.stockList()->slotContextMenuActivated(update);
        QCOMPARE(ModalAnswers::asked().size(), 1);
        QVERIFY2(ModalAnswers::asked().first().contains("ZZZQ"), qPrintable(ModalAnswers::asked().first()));
    }

    // Start-up reads the last list and sends nothing; once the first show is
    // over the remembered row opens from its file (inside the show it would
    // wait in the chart's event loops while the window shows its widgets);
    // later openings update first.
    void startsQuietlyAndOpensTheRememberedRow()
    {
        seedLastList("MSFT;AAPL;ADS.DE");
        QVWidgets::App::theApp()->setSettingsValue("selecteditem", 2);
        Pane pane;
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "ADS.DE", "MSFT"}));
        QCOMPARE(pane.stockList()->topLevelItem(0)->text(StockList::NameColumn), QStringLiteral("Apple Inc."));
        QCOMPARE(m_service->newRequests(), QStringList());

        pane.show();
        QCOMPARE(pane.opened, QList<QString>());
        QTRY_COMPARE(pane.opened, QList<QString>({"MSFT"}));
        QVERIFY(pane.currentReader()->numberOfQuotes() > 100);
        QCOMPARE(m_service->newRequests(), QStringList());
        pane.hide();
        pane.show();
        QTest::qWait(200);
        QCOMPARE(pane.opened.size(), 1);

        // A click on another row: the selection moves, which opens the row
        // (aClickOpensItsRowOnce counts the openings); it brings the series
        // up to date first.
        clickRow(pane.stockList(), 0, StockList::SymbolColumn);
        QCOMPARE(pane.opened.last(), QStringLiteral("AAPL"));
        QVERIFY(pane.opened.size() >= 2);
        const QStringList requests = m_service->newRequests();
        QVERIFY2(!requests.filter("/table.csv?s=AAPL&").isEmpty(), qPrintable(requests.join('\n')));

        // The check box column toggles, and opens nothing.
        const int openings = pane.opened.size();
        pane.slotChartItemActivated(pane.stockList()->topLevelItem(1), StockList::CheckColumn);
        QVERIFY(StockList::isChecked(pane.stockList()->topLevelItem(1)));
        QCOMPARE(pane.opened.size(), openings);
    }

    // The update of a row the user opens fails. A row with stored bars keeps
    // them on the chart, and the progress row names the series that was not
    // brought up to date and why, with no box for every such row opened
    // while offline. A row without any stored bars gets a box that waits for
    // nothing; a second failure replaces the box.
    void failedUpdateOfAnOpenedRowIsTold_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("service unreachable") << QByteArray() << QByteArray() << "could not be reached" << "AAPL";
        QTest::newRow("error status") << QByteArray("500 Internal Server Error") << QByteArray("Sorry")
                                      << "error status 500" << "AAPL";
        QTest::newRow("web page") << QByteArray("200 OK") << QByteArray("<html><body>Sorry</body></html>")
                                  << "web page" << "AAPL";
        QTest::newRow("nothing stored, service unreachable")
            << QByteArray() << QByteArray() << "could not be reached" << "NEWCO";
        QTest::newRow("nothing stored, error status") << QByteArray("500 Internal Server Error")
                                                      << QByteArray("Sorry") << "error status 500" << "NEWCO";
    }

    void failedUpdateOfAnOpenedRowIsTold()
    {
        QFETCH(QByteArray, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        QFETCH(QString, symbol);
        TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &) {
            TestSupport::ReplyServer::reply(socket, status, body);
        });
        VTools::SettingsStore::setValue("QuotesServiceUrl",
                                        status.isEmpty() ? TestSupport::closedPortUrl() : service.baseUrl());
        const bool hasStored = symbol == QLatin1String("AAPL");
        const QByteArray stored = TestSupport::readFile(storage() + "AAPL.csv");
        seedLastList("MSFT;" + symbol.toLatin1());
        Pane pane;
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QTest::qWait(50);
        const auto shownBoxes = [&pane] {
            QStringList texts;
            for (const QVWidgets::MessageBox *box : pane.findChildren<QVWidgets::MessageBox *>()) {
                if (!box->isVisible())
                    continue;
                QString text;
                for (const QLabel *label : box->findChildren<QLabel *>())
                    text += label->text();
                // Blanks compared as blanks, breaking or not.
                texts << text.replace(QChar::Nbsp, QLatin1Char(' '));
            }
            return texts;
        };
        QCOMPARE(shownBoxes(), QStringList());

        QTreeWidgetItem *row = pane.stockList()->topLevelItem(pane.symbols().indexOf(symbol));
        pane.slotChartItemActivated(row, StockList::SymbolColumn);
        QCOMPARE(pane.opened.last(), symbol);
        QCOMPARE(pane.currentReader()->numberOfQuotes() > 0, hasStored);
        QCOMPARE(TestSupport::readFile(storage() + "AAPL.csv"), stored);
        QString told;
        if (hasStored) {
            QTest::qWait(100);
            QCOMPARE(shownBoxes(), QStringList());
            told = pane.progressRow()->label()->text();
        } else {
            QTRY_COMPARE(shownBoxes().size(), 1);
            told = shownBoxes().first();
        }
        QVERIFY2(told.contains(symbol) && told.contains(reason), qPrintable(told));

        pane.slotChartItemActivated(row, StockList::SymbolColumn);
        QTest::qWait(100);
        QCOMPARE(shownBoxes().size(), hasStored ? 0 : 1);
        QCOMPARE(ModalAnswers::asked(), QStringList());
    }

    void lastListAndSelectedRowAreKeptOnQuit()
    {
        seedLastList("AAPL;MSFT");
        Pane pane;
        pane.stockList()->topLevelItem(1)->setSelected(true);
        pane.saveLastKnownSymbols();
        QCOMPARE(TestSupport::readFile(StorageBrowser::lastKnownSymbolsPath()), QByteArray("AAPL;MSFT"));
        QCOMPARE(QVWidgets::App::theApp()->settingsValue("selecteditem").toInt(), 1);

        pane.stockList()->clearSelection();
        pane.saveLastKnownSymbols();
        QCOMPARE(QVWidgets::App::theApp()->settingsValue("selecteditem").toInt(), -1);

        // An empty pane leaves both as they were.
        QVWidgets::App::theApp()->setSettingsValue("selecteditem", 1);
        pane.slotClear();
        pane.saveLastKnownSymbols();
        QCOMPARE(TestSupport::readFile(StorageBrowser::lastKnownSymbolsPath()), QByteArray("AAPL;MSFT"));
        QCOMPARE(QVWidgets::App::theApp()->settingsValue("selecteditem").toInt(), 1);

        // A remembered row beyond the list opens the first one; the case of
        // the last list is kept, and what can name no file is left out.
        seedLastList("msft;../x;AAPL;");
        QVWidgets::App::theApp()->setSettingsValue("selecteditem", 7);
        Pane next;
        QCOMPARE(next.symbols(), QStringList({"AAPL", "msft"}));
        ModalAnswers::push(0); // the notice naming "../x"
        next.show();
        QTRY_COMPARE(next.opened, QList<QString>({"AAPL"}));
    }

    // Entries of the last list that the list cannot show become no row, but
    // the list written back still holds them, and the user is told which.
    void lastListKeepsWhatItCannotShow_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("kept");
        QTest::addColumn<QString>("named");
        QTest::newRow("NUL in the middle")
            << QByteArray("AAPL;MSFT;\0IBM;ORCL;SAP.DE;BMW.DE", 33)
            << QStringList{"AAPL", "BMW.DE", "MSFT", "ORCL", "SAP.DE"} << QStringList{QString::fromLatin1("\0IBM", 4)}
            << "\"\\x00IBM\"";
        QTest::newRow("a name that names no file")
            << QByteArray("msft;../x;AAPL") << QStringList{"AAPL", "msft"} << QStringList{"../x"} << "\"../x\"";
    }

    void lastListKeepsWhatItCannotShow()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, kept);
        QFETCH(QString, named);
        seedLastList(bytes);
        Pane pane;
        QCOMPARE(pane.symbols(), rows);
        QVERIFY(ModalAnswers::asked().isEmpty());

        ModalAnswers::push(0);
        pane.show();
        QTRY_COMPARE(ModalAnswers::asked().size(), 1);
        QVERIFY2(ModalAnswers::asked().first().contains(named), qPrintable(ModalAnswers::asked().first()));

        pane.saveLastKnownSymbols();
        QCOMPARE(QVBexorBrowser::SymbolListFile::parse(TestSupport::readFile(StorageBrowser::lastKnownSymbolsPath())),
                 rows + kept);
    }

    // The same for a list the user loads: what cannot be listed is named,
    // and a save of the list keeps it.
    void loadedListKeepsWhatItCannotShow()
    {
        seedLastList("");
        Pane pane;
        QVERIFY(TestSupport::writeFile(m_files.filePath("odd.sym"), "utx;../y"));
        ModalAnswers::push(m_files.filePath("odd.sym"));
        ModalAnswers::push(0);
        tool(&pane, "StorageBrowserLS")->click();
        QCOMPARE(pane.symbols(), QStringList({"UTX"}));
        QCOMPARE(ModalAnswers::pending(), 0);
        QVERIFY2(ModalAnswers::asked().last().contains("\"../y\""), qPrintable(ModalAnswers::asked().last()));

        ModalAnswers::push(m_files.filePath("saved"));
        tool(&pane, "StorageBrowserSS")->click();
        QCOMPARE(TestSupport::readFile(m_files.filePath("saved.sym")), QByteArray("UTX;../y"));
    }

    void symbolListCommands()
    {
        seedLastList("UTX;AAPL;MSFT");
        Pane pane;
        const QString x = m_files.filePath("x");
        ModalAnswers::push(x);
        tool(&pane, "StorageBrowserSS")->click();
        QCOMPARE(TestSupport::readFile(x + ".sym"), QByteArray("AAPL;MSFT;UTX"));
        QVERIFY(!QFile::exists(x));

        // A list that cannot be read leaves the rows as they are, and says so.
        ModalAnswers::push(m_files.filePath("missing.sym"));
        ModalAnswers::push(0);
        tool(&pane, "StorageBrowserLS")->click();
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "MSFT", "UTX"}));
        QVERIFY(ModalAnswers::asked().last().contains("missing.sym"));

        // A list read back: each symbol is fetched and listed upper-cased.
        QVERIFY(TestSupport::writeFile(m_files.filePath("small.sym"), "msft;aapl"));
        ModalAnswers::push(m_files.filePath("small.sym"));
        tool(&pane, "StorageBrowserLS")->click();
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "MSFT"}));
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("2 Items"));

        // Symbols of a list without data open no suggestion dialog each:
        // they are named together once the list is in.
        QVERIFY(TestSupport::writeFile(m_files.filePath("gaps.sym"), "NOPE1;UTX;NOPE2"));
        ModalAnswers::push(m_files.filePath("gaps.sym"));
        tool(&pane, "StorageBrowserLS")->click();
        QCOMPARE(pane.symbols(), QStringList({"UTX"}));
        QVERIFY(pane.lookedUp.isEmpty());
        QCOMPARE(pane.missing, QList<QStringList>({{"NOPE1", "NOPE2"}}));

        pane.slotClear();
        ModalAnswers::push(m_files.filePath("empty.sym"));
        tool(&pane, "StorageBrowserSS")->click();
        QVERIFY(QFile::exists(m_files.filePath("empty.sym")));
        QCOMPARE(QFileInfo(m_files.filePath("empty.sym")).size(), qint64(0));
    }

    void typedSymbolsAreFetchedUpperCased()
    {
        seedLastList("");
        Pane pane;
        QSignalSpy done(&pane, &StorageBrowser::done);
        pane.findField()->setText("aapl");
        QTest::keyClick(pane.findField(), Qt::Key_Return);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toString(), QStringLiteral("AAPL"));
        QCOMPARE(pane.symbols(), QStringList({"AAPL"}));
        QVERIFY(pane.addButton()->isEnabled() && pane.findField()->isEnabled());

        // The same symbol again makes a second row.
        pane.addButton()->click();
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "AAPL"}));
        QCOMPARE(pane.progressRow()->label()->text(), QStringLiteral("2 Items"));
    }

    void refusedSymbolsAreNeverSent()
    {
        seedLastList("");
        Pane pane;
        m_service->newRequests();
        ModalAnswers::push(0);
        pane.findField()->setText("../../etc/passwd");
        pane.addButton()->click();
        QCOMPARE(ModalAnswers::asked().size(), 1);
        QCOMPARE(pane.symbols(), QStringList());
        QCOMPARE(m_service->newRequests(), QStringList());
        QVERIFY(pane.addButton()->isEnabled() && pane.findField()->isEnabled());
        QVERIFY(pane.lookedUp.isEmpty());
    }

    // A typed symbol without data starts the lookup; symbols chosen there
    // that have no data either are shown together, once.
    void lookupCollectsMissingSymbols()
    {
        seedLastList("");
        Pane pane;
        pane.accept = true;
        pane.answer = QStringList{"MSFT", "NOPE1", "NOPE2"};
        pane.findField()->setText("zzzz");
        pane.addButton()->click();
        QCOMPARE(pane.lookedUp, QStringList({"zzzz"}));
        QCOMPARE(pane.symbols(), QStringList({"MSFT"}));
        QCOMPARE(pane.missing, QList<QStringList>({{"NOPE1", "NOPE2"}}));
        QVERIFY(!pane.isFindMode());
        QVERIFY(pane.progressRow()->bar()->isHidden());

        // All chosen symbols have data: no list of missing symbols.
        pane.answer = QStringList{"AAPL"};
        pane.findField()->setText("apple");
        tool(&pane, "StorageBrowserFind")->click();
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "MSFT"}));
        QCOMPARE(pane.missing.size(), 1);

        // An index's members are loaded the same way.
        pane.slotLoadIndexSymbols({"UTX", "NOPE3"});
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "MSFT", "UTX"}));
        QCOMPARE(pane.missing.last(), QStringList({"NOPE3"}));
    }

    // Merging keeps every stored bar and adds those the store lacks; the
    // overwrite replaces the series.
    void importsMergeOrOverwrite()
    {
        seedLastList("");
        Pane pane;
        QVERIFY(TestSupport::writeFile(storage() + "ZZZ.csv", rows({"2014-01-31,9,10,8,9.5,900,9.5",
                                                                   "2014-01-30,8,9,7,8.5,800,8.5",
                                                                   "2014-01-29,7,8,6,7.5,700,7.5"})));
        const QString source = m_files.filePath("ZZZ.csv");
        QVERIFY(TestSupport::writeFile(source, rows({"2014-01-30,1,2,1,1.5,10,1.5",
                                                     "2014-01-29,1,2,1,1.5,10,1.5",
                                                     "2014-01-28,6,7,5,6.5,600,6.5"})));
        QSignalSpy done(&pane, &StorageBrowser::done);
        pane.importOrvantaFilesMerge({source});
        QCOMPARE(storedDates("ZZZ"), QStringList({"2014-01-31@9.5", "2014-01-30@8.5", "2014-01-29@7.5",
                                                  "2014-01-28@6.5"}));
        QCOMPARE(pane.symbols(), QStringList({"ZZZ"}));
        QCOMPARE(done.count(), 1);

        ModalAnswers::push(QStringList{source});
        pane.slotImportOrvantaFilesOverwrite();
        QCOMPARE(storedDates("ZZZ"), QStringList({"2014-01-30@1.5", "2014-01-29@1.5", "2014-01-28@6.5"}));
        QCOMPARE(pane.symbols(), QStringList({"ZZZ", "ZZZ"}));

        // A file that cannot be imported adds no row, and the user is told.
        const QString broken = m_files.filePath("BROKEN.csv");
        QVERIFY(TestSupport::writeFile(broken, "no prices here\n"));
        ModalAnswers::push(QStringList{broken, source});
        ModalAnswers::push(0);
        pane.slotImportOrvantaFilesMerge();
        QCOMPARE(pane.symbols(), QStringList({"ZZZ", "ZZZ", "ZZZ"}));
        QVERIFY(ModalAnswers::asked().last().contains("BROKEN.csv"));
        QVERIFY(!QFile::exists(storage() + "BROKEN.csv"));
    }

    void metaTraderMergeKeepsStoredBars()
    {
        seedLastList("");
        Pane pane;
        QVERIFY(TestSupport::writeFile(storage() + "EURUSD.IMP.csv",
                                       rows({"2012-09-27,1.3,1.4,1.2,1.35,5,0"})));
        const QString source = m_files.filePath("EURUSD.H1.csv");
        QVERIFY(TestSupport::writeFile(source, "2012.09.25,00:00,1.2907,1.2938,1.2878,1.2883,5618\n"
                                               "2012.09.26,00:00,1.2883,1.2900,1.2800,1.2850,5000\n"));
        ModalAnswers::push(QStringList{source});
        pane.slotImportMetaTraderFilesMerge();
        QCOMPARE(storedDates("EURUSD.IMP").size(), 3);
        QCOMPARE(pane.symbols(), QStringList({"EURUSD.IMP"}));
    }

    // "Import All" stores every MASTER entry as "<symbol>.IMP", named as the
    // MASTER file names it; "Cancel" imports nothing.
    void metaStockImport()
    {
        seedLastList("");
        Pane pane;
        const QString master = TestSupport::sourcePath("tests/data/fixtures/metastock/MASTER");
        ModalAnswers::push(master);
        ModalAnswers::push(int(QDialog::Rejected));
        pane.slotImportMetaStockOverwrite();
        QCOMPARE(pane.symbols(), QStringList());
        QVERIFY(!QFile::exists(storage() + "ACME.IMP.csv"));

        ModalAnswers::push(master);
        ModalAnswers::push(int(QDialog::Accepted));
        pane.slotImportMetaStockOverwrite();
        QCOMPARE(ModalAnswers::asked().last(), QStringLiteral("MetaStock MASTER-File import"));
        QCOMPARE(pane.symbols(), QStringList({"ACME.IMP", "GLBX.IMP"}));
        QTreeWidgetItem *acme = pane.stockList()->topLevelItem(0);
        QVERIFY2(acme->text(StockList::NameColumn).startsWith("ACME CORP"),
                 qPrintable(acme->text(StockList::NameColumn)));
        QCOMPARE(acme->text(StockList::ExchangeColumn), QStringLiteral("Imported"));
        QCOMPARE(storedDates("ACME.IMP").size(), 4);
    }

    // A symbol listed twice in MASTER is stored once, from the entry with
    // the longer history, and the entry left out is named; an entry whose
    // name may not name a file is refused without a word to the service.
    void metaStockFolderKeepsOneSeriesPerSymbol()
    {
        seedLastList("");
        Pane pane;
        QTemporaryDir folder;
        QVERIFY(QFile::copy(metaStockFixture("F1.DAT"), folder.filePath("F1.DAT"))); // 4 bars up to 2000-01-03
        QVERIFY(QFile::copy(metaStockFixture("F2.DAT"), folder.filePath("F2.DAT")));
        const QByteArray older = firstBars(TestSupport::readFile(metaStockFixture("F1.DAT")), 2);
        QVERIFY(TestSupport::writeFile(folder.filePath("F3.DAT"), older)); // 2 bars up to 1998-01-06
        const QString master = folder.filePath("MASTER");
        QVERIFY(TestSupport::writeFile(master, TestSupport::masterFile({{1, "ACME"}, {3, "ACME"}, {2, "../GLBX"}})));

        m_service->newRequests();
        ModalAnswers::push(master);
        ModalAnswers::push(int(QDialog::Accepted));
        ModalAnswers::push(0);
        pane.slotImportMetaStockOverwrite();

        QCOMPARE(pane.symbols(), QStringList({"ACME.IMP"}));
        QCOMPARE(storedDates("ACME.IMP").size(), 4);
        QCOMPARE(ModalAnswers::pending(), 0);
        // Blanks compared as blanks, breaking or not.
        const QString shown = ModalAnswers::asked().last().replace(QChar::Nbsp, QLatin1Char(' '));
        QVERIFY2(shown.contains("listed more than once") && shown.contains("Left out: entry 2 (F3.DAT)"),
                 qPrintable(shown));
        QVERIFY2(shown.contains("Entry 3 (../GLBX)"), qPrintable(shown));
        const QStringList requests = m_service->newRequests();
        QVERIFY2(requests.filter("GLBX").isEmpty(), qPrintable(requests.join('\n')));
        QVERIFY(!QFile::exists(storage() + "GLBX.IMP.csv"));
    }

    // A failure message that names a file with a long name wraps at its
    // blanks like any message, instead of running across the screen.
    void aMessageNamingALongFileWraps()
    {
        seedLastList("");
        Pane pane;
        const QString file = m_files.filePath("prices of a company whose name goes on and on, exported from "
                                              "the old program at the end of the year.csv");
        QVERIFY(TestSupport::writeFile(file, "no prices\n"));
        ModalAnswers::push(QStringList{file});
        int width = 0;
        QString shown;
        TestSupport::whenModalShows("QVWidgets::MessageBox", [&](QWidget *box) {
            width = box->width();
            for (const QLabel *label : box->findChildren<QLabel *>())
                shown += label->text();
            box->close();
        });
        pane.slotImportOrvantaFilesOverwrite();
        shown.replace(QChar::Nbsp, QLatin1Char(' '));
        QVERIFY2(shown.contains("the end of the year.csv"), qPrintable(shown));
        QVERIFY2(width > 0 && width <= 600, qPrintable(QString("%1 wide").arg(width)));
    }

    // A file name without blanks longer than a line breaks within the box's
    // readable width instead of widening the box to its length, and all of
    // it can be read there.
    void aMessageNamingALongWordKeepsItsWidth_data()
    {
        QTest::addColumn<QString>("name");
        const auto lengthened = [](const QString &part, int length) {
            return part.repeated(length / part.size() + 1).left(length - 4) + QStringLiteral(".csv");
        };
        QTest::newRow("153 characters joined by _") << lengthened("prices_of_a_company_", 153);
        QTest::newRow("248 characters joined by _") << lengthened("prices_of_a_company_", 248);
        QTest::newRow("joined by - and .") << lengthened("prices-of.a-company.", 248);
        QTest::newRow("no marks") << lengthened("PricesOfACompany", 200);
    }

    void aMessageNamingALongWordKeepsItsWidth()
    {
        QFETCH(QString, name);
        seedLastList("");
        Pane pane;
        const QString file = m_files.filePath(name);
        QVERIFY(TestSupport::writeFile(file, "no prices\n"));
        ModalAnswers::push(QStringList{file});
        int width = 0;
        QString shown;
        bool scrolls = true;
        TestSupport::whenModalShows("QVWidgets::MessageBox", [&](QWidget *box) {
            width = box->width();
            // The text may sit in a scroll area; it scrolls only with a bar.
            const auto *area = box->findChild<QScrollArea *>();
            scrolls = area
                      && (area->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff
                          || area->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
            for (const QLabel *label : box->findChildren<QLabel *>())
                shown += label->text();
            box->close();
        });
        pane.slotImportOrvantaFilesOverwrite();
        shown.remove(QChar(0x200b));
        QVERIFY2(shown.contains(name), qPrintable(shown));
        QVERIFY2(width > 0 && width <= 600, qPrintable(QString("%1 wide").arg(width)));
        QVERIFY(!scrolls);
    }

    // Failure messages show names from outside as they are, never as markup.
    void messagesShowOutsideTextAsText()
    {
        seedLastList("");
        Pane pane;
        const QString odd = m_files.filePath("<b>BOLD</b>.csv");
        QVERIFY(TestSupport::writeFile(odd, "no prices\n"));
        ModalAnswers::push(QStringList{odd});
        ModalAnswers::push(0);
        pane.slotImportOrvantaFilesOverwrite();
        const QString shown = ModalAnswers::asked().last();
        QVERIFY2(shown.contains("&lt;b&gt;BOLD&lt;/b&gt;.csv"), qPrintable(shown));
    }

    void markerColumnOpensTheMenuOnly()
    {
        seedLastList("AAPL;MSFT");
        Pane pane;
        pane.show();
        QTRY_COMPARE(pane.opened.size(), 1);
        const int openings = pane.opened.size();
        QSignalSpy changed(&pane, &StorageBrowser::itemChanged);
        bool menuShown = false;
        QTimer::singleShot(50, &pane, [&menuShown] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                menuShown = true;
                menu->close();
            }
        });
        pane.stockList()->clearSelection();
        pane.slotChartItemActivated(pane.stockList()->topLevelItem(1), StockList::MarkerColumn);
        QVERIFY(menuShown);
        QCOMPARE(pane.opened.size(), openings);
        QCOMPARE(changed.count(), 1);
        QVERIFY(showsMarker(pane.stockList()->topLevelItem(1)));

        // The members of an expanded index come in through the list's signal.
        emit pane.stockList()->addIndexSymbols({"UTX"});
        QCOMPARE(pane.symbols(), QStringList({"AAPL", "MSFT", "UTX"}));
    }

    // A row, a pair, a frame step and the current-price button each wait
    // for the quotes service, and the user may act meanwhile: the last
    // action wins. The waiting road keeps what it works on alive for the
    // whole wait and drops its result when it no longer applies; the chart,
    // the pane's series and the selection agree when everything has ended.
    void lastActionWinsOverAWait_data()
    {
        QTest::addColumn<QByteArray>("status");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("during");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("selected");
        const QByteArray missing = "404 Not Found";
        QTest::newRow("current price, then a row")
            << missing << "price" << QStringList{"row MSFT"} << "MSFT" << "MSFT";
        QTest::newRow("week, day, then a row") << missing << "day" << QStringList{"row MSFT"} << "MSFT" << "MSFT";
        QTest::newRow("a row, then its pair")
            << missing << "row MSFT" << QStringList{"pair UTX"} << "MSFT vs. UTX" << "MSFT";
        QTest::newRow("current price, then a pair")
            << missing << "price" << QStringList{"pair UTX"} << "AAPL vs. UTX" << "AAPL";
        QTest::newRow("a row, then another row")
            << missing << "row MSFT" << QStringList{"row ADS.DE"} << "ADS.DE" << "ADS.DE";
        QTest::newRow("a row, then two other rows")
            << missing << "row MSFT" << QStringList{"row ADS.DE", "row UTX"} << "UTX" << "UTX";
        QTest::newRow("a pair, then a row") << missing << "pair UTX" << QStringList{"row MSFT"} << "MSFT" << "MSFT";
        QTest::newRow("current price, then a row, service error")
            << QByteArray("500 Internal Server Error") << "price" << QStringList{"row MSFT"} << "MSFT" << "MSFT";
        QTest::newRow("a row, then another row, connection reset")
            << QByteArray() << "row MSFT" << QStringList{"row UTX"} << "UTX" << "UTX";
    }

    void lastActionWinsOverAWait()
    {
        QFETCH(QByteArray, status);
        QFETCH(QString, first);
        QFETCH(QStringList, during);
        QFETCH(QString, shown);
        QFETCH(QString, selected);
        seedLastList("AAPL;MSFT;UTX;ADS.DE");
        QVBexorView::ViewsContainer area;
        area.livePriceTimer()->stop();
        Pane pane;
        connect(&pane, &StorageBrowser::chartItemSeletected, &area, &QVBexorView::ViewsContainer::slotSetReader);
        // Tall enough for every row beside the benchmark panel: the list must
        // not scroll under a click that waits.
        pane.resize(400, 900);
        pane.show();
        QTRY_COMPARE(pane.opened.size(), 1);
        pane.benchmarkingButton()->click();
        QTreeWidget *pairs = pane.benchmarking()->list();
        QCOMPARE(pairs->topLevelItemCount(), 4);
        QCOMPARE(area.reader()->symbol(), QString("AAPL"));

        TestSupport::LateService late(300, status);
        late.useAsService();
        const auto act = [&](const QString &action) {
            const QString symbol = action.section(' ', 1);
            if (action == "price") {
                area.slotCpr(true);
            } else if (action == "day") {
                area.slotSetWeekFrameMode();
                area.slotSetDayFrameMode();
            } else if (action.startsWith("row ")) {
                clickItem(pane.stockList(), rowOf(pane.stockList(), symbol, StockList::SymbolColumn),
                          StockList::SymbolColumn);
            } else if (action.startsWith("pair ")) {
                clickItem(pairs, rowOf(pairs, symbol, 0), 0);
            }
        };
        bool returned = false;
        int actedDuringWait = 0;
        for (int i = 0; i < during.size(); ++i) {
            QTimer::singleShot(100 + 60 * i, &pane, [&, i] {
                if (!returned)
                    ++actedDuringWait;
                act(during.at(i));
            });
        }
        act(first);
        returned = true;
        QCOMPARE(actedDuringWait, during.size());
        QVERIFY(late.historyRequests() > 0);
        // Whatever the wait let go is deleted now.
        QTest::qWait(50);
        QCOMPARE(late.historyAnswers(), late.historyRequests());

        const QString openings = QStringList(pane.opened).join(QStringLiteral(", "));
        QVERIFY2(area.reader()->symbol() == shown, qPrintable(area.reader()->symbol() + QStringLiteral(" after ") + openings));
        QCOMPARE(&*pane.currentReader(), &*area.reader());
        QCOMPARE(pane.opened.last(), shown);
        QCOMPARE(int(area.reader()->timeFrameMode()), int(area.timeFrameMode()));
        QCOMPARE(pane.stockList()->selectedItems().size(), 1);
        QCOMPARE(pane.stockList()->selectedItems().first()->text(StockList::SymbolColumn), selected);
        QVERIFY(area.reader()->numberOfQuotes() > 0);
    }

    // The press of a click selects its row, which opens it; the click that
    // ends the press opens nothing more. A click on the row selected already
    // opens it anew. The same holds for a row of the benchmark panel.
    void aClickOpensItsRowOnce()
    {
        seedLastList("AAPL;MSFT;UTX");
        Pane pane;
        pane.show();
        QTRY_COMPARE(pane.opened.size(), 1);
        StockList *list = pane.stockList();
        pane.opened.clear();
        m_service->clearRequests();
        clickItem(list, rowOf(list, "MSFT", StockList::SymbolColumn), StockList::NameColumn);
        QCOMPARE(pane.opened, QList<QString>({"MSFT"}));
        QCOMPARE(m_service->newRequests().filter("/table.csv").size(), 1);
        clickItem(list, rowOf(list, "MSFT", StockList::SymbolColumn), StockList::SymbolColumn);
        QCOMPARE(pane.opened, QList<QString>({"MSFT", "MSFT"}));

        pane.benchmarkingButton()->click();
        QTreeWidget *pairs = pane.benchmarking()->list();
        QSignalSpy asked(pane.benchmarking(), &QVBexorBrowser::Benchmarking::pair);
        pane.opened.clear();
        clickItem(pairs, rowOf(pairs, "UTX", 0), 0);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(pane.opened, QList<QString>({"MSFT vs. UTX"}));
    }

    void compositeBrowserPassesThePaneOn()
    {
        seedLastList("AAPL");
        QVBexorBrowser::CompositeBrowser browser;
        int opened = 0;
        connect(&browser, &QVBexorBrowser::CompositeBrowser::chartItemSeletected,
                [&opened](QVBexorData::ReaderH) { ++opened; });
        QSignalSpy done(&browser, &QVBexorBrowser::CompositeBrowser::done);
        browser.show();
        QTRY_COMPARE(opened, 1);
        browser.storageBrowser()->findField()->setText("msft");
        browser.slotFetchChartData();
        QCOMPARE(done.count(), 1);
        QCOMPARE(browser.storageBrowser()->symbols(), QStringList({"AAPL", "MSFT"}));
    }
};

ORVANTA_APP_TEST_MAIN(TestStorageBrowser)
#include "tst_storagebrowser.moc"
