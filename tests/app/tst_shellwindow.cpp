// The window creator and the top-level window: sample storage seeded once
// and never overwritten, the window built, captioned and shown, its geometry
// restored on the first show (onto a screen) and stored on quit.

#include "widgets/App.h"

#include "app/MainWidget.h"
#include "app/Orvanta.h"
#include "app/OrvantaCreator.h"
#include "app/OVHybridWidget.h"

#include "data/Informator.h"
#include "data/MetaData.h"

#include "support/TestMain.h"

#include <QFileInfo>
#include <QScreen>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

using QVWidgets::App;
using TestSupport::readFile;

namespace {

// Maps a resource path to its copy in storage by file name alone, so ":/Storage/AAPL.csv" becomes
// storagePath() + "AAPL.csv" and the resource's folders are dropped.
QString stored(const QString &sample)
{
    return QVBexorData::Informator::storagePath() + QFileInfo(sample).fileName();
}

// Removes the five keys under the "Orvanta2/" group that settingsValue("Width") and the others
// read, so the next window sees no stored geometry, as on an empty settings file.
void clearGeometry()
{
    for (const char *key : {"Width", "Height", "x", "y", "FullScreen"})
        App::theApp()->settings()->remove(QStringLiteral("Orvanta2/") + key);
}

} // namespace

// The tests share the one App, its settings and the storage folder. Only some call clearGeometry
// first, so a test that skips it sees what an earlier one stored, and running them in another
// order can change what they see.
class TestShellWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The introduction offered half a second after a window's first show
        // would run as a real modal dialog in the middle of a later test.
        App::theApp()->setSettingsValue("NeverShowItAgain", true);
    }

    // Storage is wiped first, so every sample must be copied this time. The last count takes plain
    // files only, so six means nothing besides the samples was written at the top of the folder.
    void freshStorageGetsTheSixSamplesByteForByte()
    {
        QDir(QVBexorData::Informator::storagePath()).removeRecursively();
        OrvantaCreator::initSupportData();
        const QStringList samples = OrvantaCreator::sampleFiles();
        QCOMPARE(samples.size(), 6);
        for (const QString &sample : samples) {
            const QByteArray resource = readFile(sample);
            QVERIFY2(!resource.isEmpty(), qPrintable(sample));
            QCOMPARE(readFile(stored(sample)), resource);
        }
        QCOMPARE(QDir(QVBexorData::Informator::storagePath()).entryList(QDir::Files).size(), 6);
    }

    // The first call makes sure the samples exist whatever earlier tests left. The 20 ms wait
    // gives a copy made by the later call room to show a later modification time.
    void secondStartCopiesNothing()
    {
        OrvantaCreator::initSupportData();
        QMap<QString, QDateTime> times;
        for (const QString &sample : OrvantaCreator::sampleFiles())
            times[sample] = QFileInfo(stored(sample)).lastModified();
        QTest::qWait(20);
        OrvantaCreator::initSupportData();
        for (const QString &sample : OrvantaCreator::sampleFiles())
            QCOMPARE(QFileInfo(stored(sample)).lastModified(), times[sample]);
    }

    // Seeding looks at whether each file is there, not at its bytes. The removed AAPL.csv comes
    // back from the resource, while a changed MSFT.csv and _meta.tdb stay as the user left them.
    void deletedSampleComesBackChangedOneIsKept()
    {
        OrvantaCreator::initSupportData();
        QVERIFY(QFile::remove(stored(":/Storage/AAPL.csv")));
        const QByteArray mine = "Date,Open,High,Low,Close,Volume,Adj Close\n2020-01-02,1,2,0.5,1.5,10,1.5\n";
        QVERIFY(TestSupport::writeFile(stored(":/Storage/MSFT.csv"), mine));
        QVERIFY(TestSupport::writeFile(stored(":/Storage/_meta.tdb"), "the user's fundamentals"));
        OrvantaCreator::initSupportData();
        QCOMPARE(readFile(stored(":/Storage/AAPL.csv")), readFile(":/Storage/AAPL.csv"));
        QCOMPARE(readFile(stored(":/Storage/MSFT.csv")), mine);
        QCOMPARE(readFile(stored(":/Storage/_meta.tdb")), QByteArray("the user's fundamentals"));
        // Removing the changed files lets the next initSupportData restore the sample bytes, which
        // the fundamentals and series tests below read.
        QFile::remove(stored(":/Storage/MSFT.csv"));
        QFile::remove(stored(":/Storage/_meta.tdb"));
    }

    void sampleDatabaseHoldsTheEightRecords()
    {
        // SQLite opens files on disk, not Qt resources, so the sample database is first copied to
        // a temporary file.
        const QString path = QDir::temp().filePath("sample_meta.tdb");
        QFile::remove(path);
        QVERIFY(QFile::copy(":/Storage/_meta.tdb", path));
        {
            // A named connection keeps the default connection untouched. The inner block ends db
            // and query before removeDatabase, which Qt expects to find no longer in use.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "sample");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec("SELECT symbol FROM metadata ORDER BY symbol"));
            QStringList symbols;
            while (query.next())
                symbols << query.value(0).toString();
            QCOMPARE(symbols, QStringList({"AAPL", "ADS.DE", "MAN.DE", "MSFT", "UTX", "^DJI", "^GDAXI", "^IXIC"}));
            QVERIFY(query.exec("SELECT id FROM version"));
            QVERIFY(query.next());
            QCOMPARE(query.value(0).toInt(), 0);
            QVERIFY(!query.next());
            QVERIFY(query.exec("SELECT * FROM metadata"));
            // "SELECT *" makes the record carry every column of metadata, so this pins the table
            // at 22 columns.
            QCOMPARE(query.record().count(), 22);
            db.close();
        }
        QSqlDatabase::removeDatabase("sample");
        QFile::remove(path);
    }

    void fundamentalsAreReadFromTheSample_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("exchange");
        QTest::newRow("AAPL") << "AAPL" << "Apple Inc." << "NasdaqNM";
        // A lower-case symbol must still find the record stored as "ADS.DE".
        QTest::newRow("ADS.DE in lower case") << "ads.de" << "ADIDAS N" << "XETRA";
        QTest::newRow("an index") << "^GDAXI" << "DAX PERFORMANCE-INDEX" << "XETRA";
    }

    void fundamentalsAreReadFromTheSample()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, name);
        QFETCH(QString, exchange);
        OrvantaCreator::initSupportData();
        // The quotes service is a closed port here: these records come from the file.
        QVBexorData::MetaData::setStoragePath(QVBexorData::Informator::storagePath());
        // Setting the symbol is enough for name() and exchange() to come from the sample file
        // found at the storage path set above.
        QVBexorData::MetaData record;
        record.setSymbol(symbol);
        QCOMPARE(record.name(), name);
        QCOMPARE(record.exchange(), exchange);
    }

    void sampleSeriesAreStorageFiles_data()
    {
        QTest::addColumn<QString>("symbol");
        for (const char *symbol : {"AAPL", "ADS.DE", "MAN.DE", "MSFT", "UTX"})
            QTest::newRow(symbol) << symbol;
    }

    void sampleSeriesAreStorageFiles()
    {
        QFETCH(QString, symbol);
        OrvantaCreator::initSupportData();
        // load() takes a symbol, not a path, so this checks that the seeded CSV is found by the
        // name alone.
        QVBexorData::Reader reader;
        QVERIFY(reader.load(symbol));
        QVERIFY(reader.numberOfQuotes() > 700);
        // The files keep the newest bar first, so the last date is also the first row after the
        // header, as the check below the comparison confirms.
        QCOMPARE(reader.lastDate(), QDate(2017, 12, 29));
        QVERIFY(readFile(stored(":/Storage/" + symbol + ".csv"))
                    .startsWith("Date,Open,High,Low,Close,Volume,Adj Close\n2017-12-29,"));
    }

    void creatorBuildsShowsAndWiresTheWindow()
    {
        clearGeometry();
        OrvantaCreator creator;
        OVHybridWidget *top = creator.topLevelWindow();
        QVERIFY(top->isVisible());
        QCOMPARE(top->windowTitle(), QStringLiteral("Orvanta"));
        // window() hands out the main widget, and the top-level window is that widget's own
        // window().
        QCOMPARE(creator.window(), static_cast<QWidget *>(creator.mainWidget()));
        QCOMPARE(creator.window()->window(), static_cast<QWidget *>(top));
        // An empty settings file: the default size.
        QCOMPARE(top->size(), QSize(800, 600));
        Orvanta *main = creator.mainWidget()->mainWindow();
        QCOMPARE(main->objectName(), QStringLiteral("Orvanta"));
        QVERIFY(main->isVisible());

        // Full screen wanted by the main window reaches the top-level window.
        main->fullScreenAction()->trigger();
        // The window-state changes reach the widget asynchronously, so QTRY polls until they show.
        QTRY_VERIFY(top->isFullScreen());
        main->fullScreenAction()->trigger();
        QTRY_VERIFY(!top->isFullScreen());

        // A click on the dock icon brings a hidden or minimised window back.
        top->hide();
        QVERIFY(!top->isVisible());
        // The signal is emitted by hand in place of a click on the dock icon.
        emit App::theApp()->dockClicked();
        QVERIFY(top->isVisible());
        top->showMinimized();
        QTRY_VERIFY(top->isMinimized());
        emit App::theApp()->dockClicked();
        QTRY_VERIFY(!top->isMinimized());
        QVERIFY(top->isVisible());
        // The geometry is saved and both widgets are deleted by hand, the main widget first,
        // before the next test builds windows of its own.
        creator.saveSettings();
        delete creator.mainWidget();
        delete top;
    }

    void quitStoresTheGeometry()
    {
        clearGeometry();
        OVHybridWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.resize(640, 480);
        window.move(30, 40);
        // Emits QCoreApplication::aboutToQuit without quitting the application, which runs the
        // window's storing on quit.
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
        App *app = App::theApp();
        QCOMPARE(app->settingsValue("Width").toInt(), 640);
        QCOMPARE(app->settingsValue("Height").toInt(), 480);
        // x and y are compared with where the window ended up, not with 30 and 40, since the
        // platform may adjust a move.
        QCOMPARE(app->settingsValue("x").toInt(), window.x());
        QCOMPARE(app->settingsValue("y").toInt(), window.y());
        QCOMPARE(app->settingsValue("FullScreen").toBool(), false);
        QVERIFY(app->settings()->contains("Orvanta2/Width"));
    }

    void quitInVirtualResolutionModeStoresNothing()
    {
        clearGeometry();
        // A stored width of 1000 that must survive: in virtual resolution mode the quit writes no
        // key at all, FullScreen included.
        App::theApp()->setSettingsValue("Width", 1000);
        OVHybridWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.slotSetVirtualResolutionMode(true);
        QVERIFY(window.isInVirtualMode());
        window.resize(640, 480);
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
        QCOMPARE(App::theApp()->settingsValue("Width").toInt(), 1000);
        QVERIFY(!App::theApp()->settings()->contains("Orvanta2/FullScreen"));
        window.slotSetVirtualResolutionMode(false);
    }

    // No clearGeometry here: the four values are set right before the show. After a hide, a resize
    // and a second show, the stored 700 by 500 is not applied again.
    void storedGeometryIsRestoredOnTheFirstShowOnly()
    {
        App *app = App::theApp();
        app->setSettingsValue("Width", 700);
        app->setSettingsValue("Height", 500);
        app->setSettingsValue("x", 20);
        app->setSettingsValue("y", 25);
        OVHybridWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(700, 500));
        QCOMPARE(window.pos(), QPoint(20, 25));
        window.hide();
        window.resize(300, 200);
        window.show();
        QCOMPARE(window.size(), QSize(300, 200));
    }

    void positionOnNoScreenMovesToThePrimaryScreen_data()
    {
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<bool>("kept");
        QTest::newRow("on the screen") << QPoint(20, 25) << true;
        // Still kept: a 640 wide window at x = -300 has its right 340 pixels on the screen.
        QTest::newRow("half off the left edge") << QPoint(-300, 10) << true;
        QTest::newRow("far right") << QPoint(5000, 10) << false;
        QTest::newRow("far below") << QPoint(10, 5000) << false;
        // The window would span -4000 to -3520, wholly above any screen, so it goes to the primary
        // screen's top left.
        QTest::newRow("above") << QPoint(10, -4000) << false;
    }

    void positionOnNoScreenMovesToThePrimaryScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(bool, kept);
        const QPoint primary = QGuiApplication::primaryScreen()->availableGeometry().topLeft();
        // Any position that is not kept falls back to the top left of the primary screen's
        // available geometry, not its full geometry.
        QCOMPARE(OVHybridWidget::placeOnScreen(stored, QSize(640, 480)), kept ? stored : primary);
    }

    void restoredWindowLandsOnAScreen()
    {
        App *app = App::theApp();
        // 9000,9000 is far off every screen. Width and height are left as earlier tests stored
        // them, so only the position is under test.
        app->setSettingsValue("x", 9000);
        app->setSettingsValue("y", 9000);
        OVHybridWidget window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(QGuiApplication::primaryScreen()->geometry().contains(window.pos()));
    }
};

ORVANTA_APP_TEST_MAIN(TestShellWindow)
#include "tst_shellwindow.moc"
