// The chart work area: scrolling to the newest bars and zoom steps, the
// series hand-over, indicators by name, the CSV export and screenshot, the
// live price against the loopback quotes service, the refresh in a coarse
// frame, pair series divided anew from their stored series on every road,
// closing panes, and chart templates (a golden file, the predefined ones,
// user template names, the zoom they hold, and text that is no template).

#include "widgets/App.h"

#include "chart/ChartResources.h"
#include "chart/ChartTemplate.h"
#include "chart/ChartView.h"
#include "chart/IndicatorLayer.h"
#include "chart/IndicatorView.h"
#include "chart/ViewOperationsPanel.h"
#include "chart/ViewsContainer.h"
#include "chart/WebInfoWidget.h"
#include "chart/WebStockView.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "indicators/IndicatorFactory.h"

#include "ChartTestSupport.h"

#include "../data/ServiceData.h"

#include "support/DialogAnswers.h"
#include "support/FileLimits.h"
#include "support/LateService.h"
#include "support/LoopbackService.h"
#include "support/TestMain.h"

#include "VTools/Clock.h"

#include "widgets/MessageBox.h"
#include "widgets/UltraRadioBox.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

#include <cerrno>
#include <memory>

using QVBexorView::ViewsContainer;

namespace {

// Names of a view's indicator layers in the order the view holds them.
QStringList layerNames(const QVBexorView::View *view)
{
    QStringList names;
    for (const QVBexorView::IndicatorLayer *layer : view->indicatorLayers())
        names << layer->name();
    return names;
}

// Each pane as its indicators' names joined by "+", top to bottom.
QStringList paneNames(const ViewsContainer &area)
{
    // A pane holding MACD and OsMA becomes "MACD+OsMA"; a pane with no layers becomes the empty
    // string.
    QStringList names;
    for (const QVBexorView::IndicatorView *pane : area.indicatorViews())
        names << layerNames(pane).join(QLatin1Char('+'));
    return names;
}

QString chartType(ViewsContainer &area)
{
    // The chart view keeps one layer per chart type and points chartLayer() at one of them. The
    // pointer comparison tells which type is active, and "Empty" covers any layer that matches
    // none of the three.
    QVBexorView::ChartView *view = area.chartView();
    if (view->chartLayer() == view->candleChartLayer())
        return QStringLiteral("Candle");
    if (view->chartLayer() == view->barChartLayer())
        return QStringLiteral("Bar");
    if (view->chartLayer() == view->lineChartLayer())
        return QStringLiteral("Line");
    return QStringLiteral("Empty");
}

QVBexorData::Quote bar(const QDate &date, float open, float high, float low, float close, qint64 volume)
{
    // A midnight time makes each quote a day bar dated by its date alone.
    return QVBexorData::Quote(QDateTime(date, QTime(0, 0)), open, high, low, close, volume);
}

// Two bars a week apart in the week frame, from four day bars.
QVBexorData::ReaderH twoWeeks()
{
    // 2024-01-01 is a Monday, so the first two bars fall in one week and the last two in the next.
    // The weekly CSV expects the second week as open 13, high 15.125, low 12, close 14.875, volume
    // 700, dated 2024-01-10. It expects the first week as open 10, high 13.5, low 9, close 12.75,
    // volume 300, dated 2024-01-03.
    auto *reader = new QVBexorData::Reader;
    reader->appendQuote(bar(QDate(2024, 1, 1), 10, 12, 9, 11, 100));
    reader->appendQuote(bar(QDate(2024, 1, 3), 11, 13.5f, 10.25f, 12.75f, 200));
    reader->appendQuote(bar(QDate(2024, 1, 8), 13, 14, 12, 13.5f, 300));
    reader->appendQuote(bar(QDate(2024, 1, 10), 13.5f, 15.125f, 13, 14.875f, 400));
    return QVBexorData::ReaderH(reader);
}

QByteArray fixture(const QString &name)
{
    // Reads from the source tree, not the build folder, so the golden file is the one kept with
    // the tests.
    return TestSupport::readFile(TestSupport::sourcePath(QStringLiteral("tests/chart/fixtures/") + name));
}

// The weekdays from Monday 2023-12-18 to Friday 2024-01-19: five weeks,
// across the turn of a month, a quarter and a year.
QList<QDate> pairSourceDays()
{
    QList<QDate> days;
    // Weekend days are skipped by dayOfWeek(); holidays are not. The range yields 25 days, five in
    // each of five weeks.
    for (QDate day(2023, 12, 18); day <= QDate(2024, 1, 19); day = day.addDays(1))
        if (day.dayOfWeek() <= 5)
            days << day;
    return days;
}

// `symbol` stored with one and the same bar on every day of
// pairSourceDays(); false when it could not be written.
bool storeFlatSeries(const QString &symbol)
{
    QVBexorData::Quotes stored;
    for (const QDate &day : pairSourceDays())
        stored << bar(day, 10, 12, 9, 11, 1000);
    const QString storage = QVBexorData::Informator::storagePath();
    // mkpath runs first because exportToFile writes into the storage folder. The && stops before
    // writing when the folder cannot be made.
    return QDir().mkpath(storage) && stored.exportToFile(storage + symbol + QStringLiteral(".csv"));
}

// Shows the stored series of `symbol` in `area`, as the browser hands one
// over.
void showStored(ViewsContainer &area, const QString &symbol)
{
    QVBexorData::ReaderH reader(new QVBexorData::Reader);
    // On a failed load, QVERIFY returns from this helper before setReader. Callers check
    // QTest::currentTestFailed() afterwards, because the failure does not stop them.
    QVERIFY(reader->load(symbol));
    area.setReader(reader);
}

// The stored GOOGL at twice the prices of the stored AAPL on every day:
// their pair is 2 throughout.
void storePairSources()
{
    QVBexorData::Quotes googl;
    QVBexorData::Quotes aapl;
    for (const QDate &day : pairSourceDays()) {
        // Every price of the first series is twice the second's: 20/10, 24/12, 18/9, 22/11. Every
        // ratio bar therefore closes at 2.
        googl << bar(day, 20, 24, 18, 22, 200);
        aapl << bar(day, 10, 12, 9, 11, 100);
    }
    const QString storage = QVBexorData::Informator::storagePath();
    QVERIFY(QDir().mkpath(storage));
    QVERIFY(googl.exportToFile(storage + "GOOGL.csv"));
    QVERIFY(aapl.exportToFile(storage + "AAPL.csv"));
}

// The dates the bars of `frame` (0 day to 4 year) take from the days above:
// each the last day of its week, month, quarter or year.
QList<QDate> frameDates(int frame)
{
    // A key for the period a day belongs to; two days share a bar when their keys match. The week
    // key uses the ISO week-year, so Friday 2023-12-29 (week 52 of 2023) and Monday 2024-01-01
    // (week 1 of 2024) differ. The default key, the Julian day, gives each day its own bar.
    const auto period = [frame](const QDate &day) {
        int weekYear = 0;
        const int week = day.weekNumber(&weekYear);
        switch (frame) {
        case 1: return weekYear * 100 + week;
        case 2: return day.year() * 100 + day.month();
        case 3: return day.year() * 100 + (day.month() - 1) / 3;
        case 4: return day.year();
        default: return int(day.toJulianDay());
        }
    };
    QList<QDate> dates;
    for (const QDate &day : pairSourceDays()) {
        // When a day falls in the same period as the last kept date, that date is replaced, so
        // each period keeps its last day. In the month frame the days collapse to {2023-12-29,
        // 2024-01-19}. The week frame keeps the five Fridays.
        if (!dates.isEmpty() && period(dates.last()) == period(day))
            dates.removeLast();
        dates << day;
    }
    return dates;
}

// The rows of the fundamentals database whose symbol is LIKE `pattern`
// (none while nothing made its table); -1 when it cannot be read.
int metaDataRowsLike(const QString &pattern)
{
    // -1 means "cannot be read", so a missing database fails a comparison with 0 rather than
    // passing it.
    if (QVBexorData::MetaData::databaseFile().isEmpty())
        return -1;
    int rows = -1;
    {
        // A connection of its own name leaves the application's default connection untouched. The
        // inner block ends db's life before removeDatabase, which Qt needs so that no handle still
        // uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pairCheck"));
        db.setDatabaseName(QVBexorData::MetaData::databaseFile());
        // An open database with no metadata table has no rows at all, which counts as 0 rather
        // than as unreadable.
        if (db.open() && !db.tables().contains(QStringLiteral("metadata"))) {
            rows = 0;
        } else if (db.isOpen()) {
            QSqlQuery query(db);
            // The pattern is bound rather than spliced into the SQL, so any '%' or quote in it is
            // matched as LIKE text.
            if (query.prepare(QStringLiteral("SELECT COUNT(*) FROM metadata WHERE symbol LIKE ?;"))) {
                query.addBindValue(pattern);
                if (query.exec() && query.next())
                    rows = query.value(0).toInt();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pairCheck"));
    return rows;
}

} // namespace

class TestViewsContainer : public QObject
{
    Q_OBJECT

private slots:
    // Resources hold the predefined templates loaded from ":/Templates/", and the factory must
    // know the indicators before any test names one. Both are done once for all tests.
    void initTestCase()
    {
        QVBexorView::ChartResources::registerResources();
        QVBexorView::IndicatorFactory::install();
    }

    void init()
    {
        // Removing the last template and the user template folder keeps an arrangement saved by
        // one test from being restored on another test's first show.
        QFile::remove(ViewsContainer::lastTemplatePath());
        QDir(ViewsContainer::userTemplateDirectory()).removeRecursively();
    }

    // --- Position and zoom -------------------------------------------------

    void newSeriesScrollsToItsNewestBars_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("position");
        // 845 - 45 columns hold 100 bars of 8 pixels; 14 bars of room after the newest.
        QTest::newRow("1000 bars") << 1000 << 914;
        // Twenty bars are fewer than the 100 that fit, so the view starts at the first bar.
        QTest::newRow("20 bars, start of the series") << 20 << 0;
    }

    void newSeriesScrollsToItsNewestBars()
    {
        QFETCH(int, bars);
        QFETCH(int, position);
        ViewsContainer area;
        area.resize(845, 500);
        // The area first holds a 5-bar series scrolled to 3. The expected positions show that
        // slotSetReader places the new series by its own length rather than keeping 3.
        area.commonData()->setZoom(8);
        area.setReader(ChartTest::dailyReader(5));
        area.commonData()->setPosition(3);
        area.slotSetReader(ChartTest::dailyReader(bars));
        QCOMPARE(area.commonData()->position(), position);
    }

    void timeFrameStepsShowTheNewestBars_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("position");
        // 845 - 45 columns: 100 bars of 8 pixels, 12 of 64, 6 of 128.
        QTest::newRow("room after the newest bar") << 845 << 1000 << 8 << 914;
        QTest::newRow("fewer bars than fit") << 845 << 20 << 8 << 0;
        QTest::newRow("zoom 64: the room is the whole view") << 845 << 1000 << 64 << 988;
        QTest::newRow("zoom 128") << 845 << 1000 << 128 << 994;
        QTest::newRow("zoom 128, one more bar than fit") << 845 << 7 << 128 << 1;
        // Fewer bars than the view holds at this zoom: the rule's own place.
        QTest::newRow("zoom 128, few bars") << 845 << 5 << 128 << 13;
        // A view narrower than one bar (a chart squeezed beside the dock)
        // holds none; it keeps the newest bar at its start, where it shows
        // once the view is wider, rather than 14 places past it.
        QTest::newRow("zoom 128, 105 columns") << 150 << 1000 << 128 << 999;
        QTest::newRow("zoom 8, 5 columns") << 50 << 1000 << 8 << 999;
    }

    // After a time frame step the price view shows bars whenever the series
    // has more of them than the view holds.
    void timeFrameStepsShowTheNewestBars()
    {
        QFETCH(int, width);
        QFETCH(int, bars);
        QFETCH(int, zoom);
        QFETCH(int, position);
        ViewsContainer area;
        area.resize(width, 500);
        area.commonData()->setZoom(zoom);
        area.setReader(ChartTest::dailyReader(bars));
        area.slotSetDayFrameMode();
        QCOMPARE(area.commonData()->position(), position);
        // qMax(1, ...) counts a view narrower than one bar as holding one. The row with 105
        // columns at zoom 128 then gives fitting 1 and position 999, and 999 < 1000 <= 999 + 1
        // holds.
        const int fitting = qMax(1, (width - 45) / zoom);
        // With no more bars than fit, the position checks do not apply, and the rows give their
        // own positions such as 0 and 13.
        if (bars > fitting) {
            QVERIFY(position < bars);
            QVERIFY(position + fitting >= bars);
        }
    }

    void scrollingKeepsTheDateWhereItShould()
    {
        ViewsContainer area;
        area.resize(845, 500);
        area.commonData()->setZoom(8);
        // The main window's empty first series: the next one is not scrolled.
        area.setReader(QVBexorData::ReaderH(new QVBexorData::Reader));
        area.slotSetReader(ChartTest::dailyReader(1000));
        QCOMPARE(area.commonData()->position(), 0);
        // A locked date keeps the position on a new symbol ...
        area.commonData()->setDateLocked(true);
        area.slotSetReader(ChartTest::dailyReader(1000));
        QCOMPARE(area.commonData()->position(), 0);
        // ... but a time frame step scrolls all the same.
        area.slotSetDayFrameMode();
        // With 1000 bars at zoom 8 in 845 columns, this is the same 914 as in the scrolling rows.
        QCOMPARE(area.commonData()->position(), 914);
        // An empty handle keeps the series.
        const QVBexorData::Reader *shown = &*area.reader();
        area.slotSetReader(QVBexorData::ReaderH());
        QCOMPARE(&*area.reader(), shown);
    }

    void zoomStepsStopAt128AndAt1()
    {
        ViewsContainer area;
        QList<int> in;
        // Starting from zoom 1, each step doubles the zoom, and the last step at 128 keeps it at
        // 128.
        for (int i = 0; i < 8; ++i) {
            area.slotZoomIn();
            in << area.commonData()->zoom();
        }
        QCOMPARE(in, QList<int>({2, 4, 8, 16, 32, 64, 128, 128}));
        QList<int> out;
        for (int i = 0; i < 8; ++i) {
            area.slotZoomOut();
            out << area.commonData()->zoom();
        }
        QCOMPARE(out, QList<int>({64, 32, 16, 8, 4, 2, 1, 1}));
        area.commonData()->setZoom(3);
        // Zoom steps halve with integer division, so 3 steps down to 1 rather than to a power of
        // two above it.
        area.slotZoomOut();
        QCOMPARE(area.commonData()->zoom(), 1);
    }

    // A template's zoom outside the buttons' range is read as the nearer
    // end of it, so the zoom steps go on from there; text that is no number
    // keeps the zoom shown.
    void templateZoomIsKeptInTheButtonsRange_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("zoom");
        QTest::newRow("far above") << "99999" << 128;
        QTest::newRow("one above") << "129" << 128;
        QTest::newRow("the largest") << "128" << 128;
        QTest::newRow("between the steps") << "3" << 3;
        QTest::newRow("the smallest") << "1" << 1;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("negative") << "-5" << 1;
        QTest::newRow("more digits than any integer") << "123456789012345678901234567890" << 128;
        QTest::newRow("negative, more digits than any integer") << "-123456789012345678901234567890" << 1;
        QTest::newRow("not a number") << "wide" << 8;
        QTest::newRow("empty") << "" << 8;
    }

    void templateZoomIsKeptInTheButtonsRange()
    {
        QFETCH(QString, stored);
        QFETCH(int, zoom);
        ViewsContainer area;
        // The timer is stopped so that no live price request runs while the template is applied.
        area.livePriceTimer()->stop();
        area.setReader(ChartTest::dailyReader(60));
        area.commonData()->setZoom(8);
        QString error;
        // A template holding only a Zoom element, so nothing but the zoom can change.
        QVERIFY2(area.applyTemplate("<Template><Zoom>" + stored + "</Zoom></Template>", &error), qPrintable(error));
        QCOMPARE(area.commonData()->zoom(), zoom);
        area.slotZoomOut();
        // The step down after the template shows the stored zoom was clamped: 128 goes to 64, 3 to
        // 1, and 1 stays at 1.
        QCOMPARE(area.commonData()->zoom(), qMax(1, zoom / 2));
    }

    // --- Indicators by name ------------------------------------------------

    void unknownNamesAreSkippedOnEveryRoad()
    {
        ViewsContainer area;
        area.setReader(ChartTest::dailyReader(60));
        // An unknown name in a list does not stop the names after it. EMA is still added to the
        // prices and RSI still gets a pane.
        area.slotTriggerChartIndicators({"NoSuchIndicator", "EMA"});
        area.slotTriggerNewIndicatorView({"NoSuchIndicator", "RSI"});
        // A null indicator is refused rather than given a pane.
        QVERIFY(!area.addIndicatorView(nullptr));
        QCOMPARE(layerNames(area.chartView()), QStringList({"EMA"}));
        QCOMPARE(paneNames(area), QStringList({"RSI"}));
        // Started on the shown bars.
        const QVBexorView::IndicatorLayer *rsi = area.indicatorViews().first()->indicatorLayers().first();
        // The RSI buffer holds one value per shown bar, 60 here, so the indicator was started as
        // soon as it was added.
        QCOMPARE(const_cast<QVBexorView::IndicatorLayer *>(rsi)->bufferData(QStringLiteral("RSI")).size(), 60);
        // A template naming an unknown indicator keeps its pane, empty.
        QVERIFY(area.applyTemplate(QStringLiteral("<Template><ChartView><Indicator name=\"Nope\"/></ChartView>"
                                                  "<IndicatorView><Indicator name=\"Nope\"/></IndicatorView></Template>")));
        // The template's chart and pane indicators replace those shown. The chart keeps no layers,
        // and the one pane stays with none, which paneNames shows as "".
        QCOMPARE(layerNames(area.chartView()), QStringList());
        QCOMPARE(paneNames(area), QStringList({""}));
    }

    void closedPaneLeavesTheViewsAndTheSavedState()
    {
        ViewsContainer area;
        area.setReader(ChartTest::dailyReader(60));
        // With the two new panes the area counts five views. Closing one must bring that to four.
        area.slotTriggerNewIndicatorView({"RSI", "MACD"});
        QCOMPARE(area.views().size(), 5);
        QPointer<QVBexorView::IndicatorView> rsi = area.indicatorViews().first();
        // Closing goes through the pane's own close action, as the user would.
        rsi->closeAction()->trigger();
        QCOMPARE(paneNames(area), QStringList({"MACD"}));
        QVERIFY(!area.views().contains(rsi.data()));
        QCOMPARE(area.views().size(), 4);
        // The arrangement the area would save no longer names the closed indicator.
        const QString saved = area.templateDocument().toString();
        QVERIFY(!saved.contains(QLatin1String("\"RSI\"")));
        QVERIFY(saved.contains(QLatin1String("\"MACD\"")));
        // The pane is deleted later through deleteLater. Sending the deferred-delete events runs
        // that now, and the QPointer then turns null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(rsi.isNull());
        // Repainting and restarting skip it too.
        area.repaintViews();
        area.startIndicators();
    }

    // --- CSV export and screenshot ----------------------------------------

    void csvExportOfWeeklyBars()
    {
        ViewsContainer area;
        area.setReader(twoWeeks());
        area.slotSetWeekFrameMode();
        const QString path = QDir::currentPath() + QStringLiteral("/weeks.csv");
        // The answer is the path the file chooser returns. The chooser's title is recorded and
        // must be "Save CSV".
        TestSupport::DialogAnswers answers({path});
        area.slotSaveCsv();
        QCOMPARE(answers.asked(), QStringList({"Save CSV"}));
        // Rows come newest first. Each weekly bar takes the first open, the highest high, the
        // lowest low, the last close and the summed volume. Adj Close is written as 0.00.
        QCOMPARE(TestSupport::readFile(path), QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\n"
                                                         "2024-01-10,13,15.125,12,14.875,700,0.00\n"
                                                         "2024-01-03,10,13.5,9,12.75,300,0.00"));
    }

    void unwritableSnapshotsSaySo_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("csv") << "csv";
        QTest::newRow("screenshot") << "png";
    }

    void unwritableSnapshotsSaySo()
    {
        QFETCH(QString, what);
        ViewsContainer area;
        area.resize(300, 200);
        area.setReader(twoWeeks());
        // The folder does not exist, so neither save can create the file.
        const QString path = QDir::currentPath() + QStringLiteral("/missing-folder/file.") + what;
        // Two answers: the path for the chooser, then Ok for the error message. The message must
        // name the missing folder.
        TestSupport::DialogAnswers answers({path, int(QVWidgets::MessageBox::Ok)});
        if (what == QLatin1String("csv"))
            area.slotSaveCsv();
        else
            area.slotTakePicture();
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY2(answers.asked().at(1).contains(QLatin1String("missing-folder")), qPrintable(answers.asked().at(1)));
        QVERIFY(!QFile::exists(path));
    }

    // A template or screenshot the disk takes only in part never replaces
    // the old file: under a file-size limit smaller than the new file and
    // on a full file system, the old one stays whole, nothing is left beside
    // it, and the error names the file and the cause.
    void aSaveThatDoesNotFitKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("where");
        QTest::newRow("template, half its size") << "template" << "half";
        QTest::newRow("template, full file system") << "template" << "full";
        QTest::newRow("screenshot, half its size") << "screenshot" << "half";
        QTest::newRow("screenshot, full file system") << "screenshot" << "full";
    }

    void aSaveThatDoesNotFitKeepsTheOldFile()
    {
        QFETCH(QString, what);
        QFETCH(QString, where);

        ViewsContainer area;
        area.resize(300, 200);
        area.setReader(twoWeeks());
        // The file name the save uses; it must appear in the error message and in the folder
        // listing.
        const QString name = what == QLatin1String("template") ? QStringLiteral("lasttemplate.tt") : QStringLiteral("chart.png");
        const auto save = [&](const QString &path, QString *error) {
            return what == QLatin1String("template") ? area.saveTemplate(path, error) : area.saveScreenshot(path, error);
        };
        // The first save goes to a temporary folder only to learn how large the new file is, and
        // is then removed.
        QTemporaryDir dir;
        QString error;
        const QString measure = dir.filePath(QStringLiteral("measure-") + name);
        QVERIFY2(save(measure, &error), qPrintable(error));
        const qint64 size = QFileInfo(measure).size();
        QVERIFY(QFile::remove(measure));
        const QByteArray oldFile = "<Template><Sizes/></Template>";
        // The limit of half the new file's size must still take the old one.
        QVERIFY2(size / 2 > oldFile.size(), qPrintable(QString::number(size)));

        // Writes the old file, fills the file system when asked, tries the save and reports four
        // lines: the outcome, the error text, the file's content and the files left in the folder.
        // Returning text lets both fixture helpers hand back one value.
        const auto write = [&](const QString &folder) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!TestSupport::writeFile(path, oldFile) || (where == QLatin1String("full") && !TestSupport::fillUp(folder)))
                return QByteArray("no fixture");
            QString why;
            const bool saved = save(path, &why);
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            return QByteArray(saved ? "saved" : "failed") + '\n' + why.toUtf8() + '\n' + TestSupport::readFile(path)
                   + '\n' + left.join(' ').toUtf8();
        };
        const QByteArray said = where == QLatin1String("full")
                                    ? TestSupport::onSmallFileSystem(64 * 1024, write)
                                    : TestSupport::underFileSizeLimit(size / 2, [&] { return write(dir.path()); });
        // A result starting with "unavailable" skips the row rather than failing it.
        if (said.startsWith("unavailable"))
            QSKIP(said.constData());

        const QList<QByteArray> lines = said.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("failed"));
        const int reason = where == QLatin1String("full") ? ENOSPC : EFBIG;
        // The error must name the file and end with the system's text for the cause: EFBIG under
        // the size limit, ENOSPC on the full file system.
        QVERIFY2(lines.at(1).contains(name.toUtf8()) && lines.at(1).endsWith(qt_error_string(reason).toUtf8()),
                 lines.at(1).constData());
        QCOMPARE(lines.at(2), oldFile);
        // Sorted by name, the filler file comes first, giving ".filler lasttemplate.tt" on a full
        // file system. No temporary file may be left beside the old one.
        QCOMPARE(lines.at(3), (where == QLatin1String("full") ? ".filler " : "") + name.toUtf8());
    }

    // A name typed without a suffix gets the filter's; one with a suffix of
    // its own keeps it. A file of the full name is replaced only when the
    // user agrees: the chooser asked about the name without the suffix.
    void screenshotNameGetsThePngSuffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("existing");
        // The reply to the replace question, used only when a file of the full name exists; 0
        // otherwise.
        QTest::addColumn<int>("answer");
        QTest::newRow("no suffix") << "out_shot" << "out_shot.png" << false << 0;
        QTest::newRow("png") << "shot.png" << "shot.png" << false << 0;
        QTest::newRow("upper-case PNG") << "shot.PNG" << "shot.PNG" << false << 0;
        QTest::newRow("dotted folder") << "a.b/out_shot" << "a.b/out_shot.png" << false << 0;
        QTest::newRow("taken, replaced") << "out_shot" << "out_shot.png" << true
                                         << int(QVWidgets::MessageBox::Yes);
        QTest::newRow("taken, kept") << "out_shot" << "" << true << int(QVWidgets::MessageBox::No);
    }
    void screenshotNameGetsThePngSuffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(bool, existing);
        QFETCH(int, answer);
        ViewsContainer area;
        area.resize(300, 200);
        area.setReader(ChartTest::dailyReader(30));
        // The folder "a.b" must exist for the dotted-folder row. Its dot must not be taken for a
        // suffix.
        QDir().mkpath(QStringLiteral("a.b"));
        const QString folder = QDir::currentPath() + QLatin1Char('/');
        const QString taken = folder + QStringLiteral("out_shot.png");
        // Files from earlier rows are removed so that only this row's existing-file setting
        // decides whether the replace question comes.
        QFile::remove(taken);
        QFile::remove(folder + typed);
        if (existing)
            QVERIFY(TestSupport::writeFile(taken, "kept"));
        // The chooser returns the typed name. The second answer, used only when a file is taken,
        // replies to the replace question.
        TestSupport::DialogAnswers answers({folder + typed, answer});
        area.slotTakePicture();
        QCOMPARE(answers.asked().size(), existing ? 2 : 1);
        // A name that gained ".png" must not also be written under the bare name.
        if (written != typed)
            QVERIFY2(!QFile::exists(folder + typed), qPrintable(typed));
        // When the user keeps the existing file, its content is unchanged and no image is checked.
        if (written.isEmpty()) {
            QCOMPARE(TestSupport::readFile(taken), QByteArray("kept"));
            return;
        }
        QImage image;
        QVERIFY2(image.load(folder + written, "PNG"), qPrintable(written));
        // The screenshot is the area's own size in pixels.
        QCOMPARE(image.size(), area.size());
        QFile::remove(folder + written);
    }

    void screenshotIsAPngWithTheCaptionBox()
    {
        ViewsContainer area;
        area.resize(300, 200);
        area.setReader(ChartTest::dailyReader(30));
        const QString path = QDir::currentPath() + QStringLiteral("/shot.png");
        QString error;
        QVERIFY2(area.saveScreenshot(path, &error), qPrintable(error));
        QImage image;
        QVERIFY(image.load(path, "PNG"));
        QCOMPARE(image.size(), area.size());
        // The outline of the caption box: a third of the way in, 40 rows up.
        QCOMPARE(image.pixelColor(area.width() / 3, area.height() - 40), QColor(0, 191, 255));
        QCOMPARE(image.pixelColor(2 * (area.width() / 3) - 1, area.height() - 11), QColor(0, 191, 255));
    }

    // Once the user has picked a file in one of the work area's four
    // choosers, its folder is where the next choice starts, as with every
    // other chooser; a cancelled choice remembers nothing. A save changes
    // only the save folder, an open only the open folder.
    void choosersRememberThePickedFolder_data()
    {
        QTest::addColumn<QString>("caption");
        // The path given to the chooser; empty stands for a cancelled choice.
        QTest::addColumn<QString>("picked"); // below the current folder; empty: cancelled
        QTest::addColumn<bool>("save");
        QTest::newRow("screenshot") << "Save Screenshot" << "shots/chart.png" << true;
        QTest::newRow("screenshot without a suffix") << "Save Screenshot" << "stills/chart" << true;
        QTest::newRow("screenshot cancelled") << "Save Screenshot" << QString() << true;
        QTest::newRow("save for excel") << "Save CSV" << "tables/File.csv" << true;
        QTest::newRow("save template") << "Save Template" << "my templates/week.tt" << true;
        QTest::newRow("save template cancelled") << "Save Template" << QString() << true;
        QTest::newRow("load template") << "Load Template" << "kept/Ünïcode week.tt" << false;
        QTest::newRow("load template cancelled") << "Load Template" << QString() << false;
    }
    void choosersRememberThePickedFolder()
    {
        QFETCH(QString, caption);
        QFETCH(QString, picked);
        QFETCH(bool, save);
        // Each chooser's caption mapped to the slot that opens it, so one test body can drive all
        // four.
        const QMap<QString, void (ViewsContainer::*)()> choosers{
            {"Save Screenshot", &ViewsContainer::slotTakePicture},
            {"Save CSV", &ViewsContainer::slotSaveCsv},
            {"Save Template", &ViewsContainer::slotSaveTemplate},
            {"Load Template", &ViewsContainer::slotLoadTemplate}};
        ViewsContainer area;
        area.resize(300, 200);
        area.setReader(ChartTest::dailyReader(30));
        QVWidgets::App *app = QVWidgets::App::theApp();
        const QString work = QVWidgets::App::workDirectory();
        // Both folders start at the work folder, so any change can be seen by comparison.
        app->setSaveDirPath(work);
        app->setOpenDirPath(work);
        const QString before = app->saveDirPath();
        const QString path = picked.isEmpty() ? QString() : QDir::currentPath() + QLatin1Char('/') + picked;
        const QString folder = QFileInfo(path).absolutePath();
        if (!path.isEmpty()) {
            QVERIFY(QDir().mkpath(folder));
            if (!save)
                QVERIFY(area.saveTemplate(path));
        }
        TestSupport::DialogAnswers answers({path});
        (area.*choosers.value(caption))();
        const QString saveFolder = app->saveDirPath();
        const QString openFolder = app->openDirPath();
        // Both folders are reset before comparing. A failing QCOMPARE returns at once and would
        // otherwise leave the application's folders changed for later tests.
        app->setSaveDirPath(work);
        app->setOpenDirPath(work);
        QCOMPARE(answers.asked(), QStringList({caption}));
        QCOMPARE(saveFolder, save && !path.isEmpty() ? folder : before);
        QCOMPARE(openFolder, !save && !path.isEmpty() ? folder : before);
        // A picked save path must also have produced a file in that folder. For the row without a
        // suffix, the file name differs from the one typed.
        if (save && !path.isEmpty())
            QVERIFY2(!QDir(folder).entryList(QDir::Files).isEmpty(), qPrintable(folder));
    }

    // --- Live price ----------------------------------------------------------

    void livePriceAsksOnlyWhenItMay_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("requests");
        // Only a shown, enabled area with price updates on, outside the end-of-day mode and with a
        // symbol not ending in ".Imp", asks the service.
        QTest::newRow("shown") << "^GDAXI" << "" << 1;
        QTest::newRow("hidden") << "^GDAXI" << "hidden" << 0;
        QTest::newRow("disabled") << "^GDAXI" << "disabled" << 0;
        QTest::newRow("updates off") << "^GDAXI" << "updates off" << 0;
        QTest::newRow("end-of-day mode") << "^GDAXI" << "cpr" << 0;
        QTest::newRow("imported series") << "bmw.Imp" << "" << 0;
    }

    void livePriceAsksOnlyWhenItMay()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, state);
        QFETCH(int, requests);
        TestSupport::LoopbackService service;
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        service.useAsService();
        ViewsContainer area;
        // The live price timer runs from construction every 5000 ms. It is stopped so that only
        // the explicit call below asks for a price.
        QCOMPARE(area.livePriceTimer()->interval(), 5000);
        QVERIFY(area.livePriceTimer()->isActive());
        area.livePriceTimer()->stop();
        QVBexorData::ReaderH reader = ChartTest::dailyReader(10);
        reader->setSymbol(symbol);
        area.setReader(reader);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        if (state == QLatin1String("hidden"))
            area.hide();
        else if (state == QLatin1String("disabled"))
            area.setEnabled(false);
        else if (state == QLatin1String("updates off"))
            area.slotEnablePriceUpdates(false);
        else if (state == QLatin1String("cpr"))
            area.slotCpr(true);
        // Requests made while loading and showing the series are dropped, so only the update
        // counts.
        service.clearRequests();
        area.slotUpdateCurrentPrice();
        if (requests > 0) {
            QVERIFY(service.waitForRequests(requests));
            QCOMPARE(service.requests().size(), requests);
            // '^' is percent-encoded as %5E in the query, and the symbol is the query's first
            // parameter.
            QVERIFY2(service.requests().first().startsWith(QLatin1String("GET /d/quotes.csv?s=%5EGDAXI&")),
                     qPrintable(service.requests().first()));
        } else {
            // Gives a wrongly sent request time to arrive before the empty list is checked.
            QTest::qWait(200);
            QCOMPARE(service.requests(), QStringList());
        }
    }

    // A pair series is shown under its own name alone: nothing is asked of
    // the service about "A vs. B", and nothing is stored under that name.
    void pairSeriesIsNoSymbol()
    {
        TestSupport::LoopbackService service;
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        service.useAsService();
        ViewsContainer area;
        area.livePriceTimer()->stop();
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVBexorData::ReaderH first = ChartTest::dailyReader(10);
        first->setSymbol(QStringLiteral("GOOGL"));
        QVBexorData::ReaderH second = ChartTest::dailyReader(10);
        second->setSymbol(QStringLiteral("AAPL"));
        // paar divides two series of 10 bars into one of 10 bars named "A vs. B".
        const QVBexorData::ReaderH pair = QVBexorData::Reader::paar(*first, *second);
        QCOMPARE(pair->numberOfQuotes(), 10);
        service.clearRequests();

        area.slotSetReader(pair);
        area.slotUpdateCurrentPrice();
        // Switching the end-of-day mode on and off reloads nothing and asks the service nothing
        // for the pair.
        area.slotCpr(true);
        area.slotCpr(false);
        QCOMPARE(service.newRequests(), QStringList());
        // The chart view carries no name for a pair.
        QCOMPARE(area.chartView()->name(), QString());
        QCOMPARE(pair->numberOfQuotes(), 10);

        const QString storage = QVBexorData::Informator::storagePath();
        // Nothing is stored under the upper-cased pair name, and the fundamentals database has no
        // row whose symbol contains "VS.".
        QVERIFY(!QFileInfo::exists(storage + "/GOOGL VS. AAPL.csv"));
        QCOMPARE(metaDataRowsLike(QStringLiteral("%VS.%")), 0);
    }

    // Whatever road asks a pair series for its bars again (a time-frame
    // step, a template, a refresh, a restart in a coarse frame), they are
    // divided anew from the two stored series in the frame chosen. The
    // service here would answer for "GOOGL VS. AAPL" as for a symbol; it is
    // asked nothing, and nothing is stored under that name.
    void pairSeriesIsRebuiltOnEveryRoad_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("frame");
        QTest::newRow("week, then day") << QStringList{"W", "D"} << 0;
        QTest::newRow("week, then month") << QStringList{"W", "M"} << 2;
        QTest::newRow("year, quarter, week, day") << QStringList{"Y", "Q", "W", "D"} << 0;
        QTest::newRow("templates of week and day") << QStringList{"template WEEK", "template DAY"} << 0;
        QTest::newRow("template of a quarter after a week")
            << QStringList{"W", "template QUARTAL"} << 3;
        QTest::newRow("refresh in the week frame") << QStringList{"W", "refresh"} << 1;
        QTest::newRow("week, day, refresh") << QStringList{"W", "D", "refresh"} << 0;
        QTest::newRow("restart in the week frame, then day") << QStringList{"W", "restart", "D"} << 0;
    }

    void pairSeriesIsRebuiltOnEveryRoad()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, frame);
        // Saturday: the stored Friday bars of GOOGL and AAPL are current, and
        // building the pair downloads nothing.
        const TestSupport::FixedClock clock(QDateTime(QDate(2024, 1, 20), QTime(12, 0)));
        const QString storage = QVBexorData::Informator::storagePath();
        // The stored source series are removed before the test, in case an earlier run left them,
        // and again at its end.
        const auto removeSources = [&storage] {
            QFile::remove(storage + "GOOGL.csv");
            QFile::remove(storage + "AAPL.csv");
        };
        removeSources();
        storePairSources();
        QVBexorData::MetaData::setStoragePath(storage);
        TestSupport::ServiceData data;
        // The service offers a company and a history under the pair's upper-cased name. Its prices
        // of 99 would show in any bar fetched that way, in place of the ratio 2.
        data.addCompany(QStringLiteral("GOOGL VS. AAPL"), QStringLiteral("Apple Inc."), QStringLiteral("NasdaqNM"));
        data.setHistory(QStringLiteral("GOOGL VS. AAPL"),
                        "Date,Open,High,Low,Close,Volume,Adj Close\n2024-01-19,99,99,99,99,99,99\n"
                        "2024-01-18,99,99,99,99,99,99\n");
        TestSupport::LoopbackService service(data.path());
        QVERIFY2(service.start(), qPrintable(service.errorString()));
        service.useAsService();

        // Held by unique_ptr so the restart step can destroy the area and build a new one in its
        // place.
        auto area = std::make_unique<ViewsContainer>();
        area->livePriceTimer()->stop();
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
        area->slotSetReader(QVBexorData::Reader::paar(QStringLiteral("GOOGL"), QStringLiteral("AAPL")));
        // Built in the day frame, the pair has one bar per stored day: 25.
        QCOMPARE(area->reader()->numberOfQuotes(), pairSourceDays().size());
        service.clearRequests();

        const QMap<QString, void (ViewsContainer::*)()> frames{
            {"D", &ViewsContainer::slotSetDayFrameMode},      {"W", &ViewsContainer::slotSetWeekFrameMode},
            {"M", &ViewsContainer::slotSetMonthFrameMode},    {"Q", &ViewsContainer::slotSetQuartalFrameMode},
            {"Y", &ViewsContainer::slotSetYearFrameMode}};
        for (const QString &step : steps) {
            // Each frame letter maps to its slot. Other steps are a template naming a frame, a
            // refresh, or a restart.
            if (frames.contains(step)) {
                (area.get()->*frames.value(step))();
            } else if (step.startsWith(QLatin1String("template "))) {
                QString error;
                // The frame name starts after "template ", 9 characters in.
                QVERIFY2(area->applyTemplate("<Template><TimeFrame>" + step.mid(9) + "</TimeFrame></Template>", &error),
                         qPrintable(error));
            } else if (step == QLatin1String("refresh")) {
                // Lifting the end-of-day button reloads the series.
                area->slotCpr(false);
            } else if (step == QLatin1String("restart")) {
                // The frame comes back with the last template; the browser
                // builds the pair anew.
                area->slotAboutToQuit();
                area = std::make_unique<ViewsContainer>();
                area->livePriceTimer()->stop();
                area->show();
                QVERIFY(QTest::qWaitForWindowExposed(area.get()));
                area->slotSetReader(QVBexorData::Reader::paar(QStringLiteral("GOOGL"), QStringLiteral("AAPL")));
            }
        }

        // Area, series and bar dates must all agree with the frame the last step chose.
        QCOMPARE(int(area->timeFrameMode()), frame);
        const QVBexorData::ReaderH shown = area->reader();
        QCOMPARE(shown->symbol(), QStringLiteral("GOOGL vs. AAPL"));
        QCOMPARE(int(shown->timeFrameMode()), frame);
        QList<QDate> dates;
        for (int i = 0; i < shown->numberOfQuotes(); ++i) {
            dates << shown->quote(i).datetime().date();
            // Every bar divides 22 by 11, whatever the frame, and carries no volume.
            QCOMPARE(shown->quote(i).close(), 2.0f);
            QCOMPARE(shown->quote(i).volume(), qint64(0));
        }
        QCOMPARE(dates, frameDates(frame));
        // newRequests counts only what came after clearRequests(). No road may ask the service
        // about the pair.
        QCOMPARE(service.newRequests(), QStringList());
        // Neither spelling of the pair's name may appear among the stored files.
        QCOMPARE(QDir(storage).entryList({"* vs. *", "* VS. *"}), QStringList());
        QCOMPARE(metaDataRowsLike(QStringLiteral("%VS.%")), 0);
        removeSources();
    }

    // The clock button reloads the stored series. Shown in a coarse frame it
    // stays in that frame, after the button goes down and after it comes up,
    // the newest bar summing the volumes of its days; a live quote of the
    // newest day then stands for that day alone.
    void refreshKeepsTheFrame_data()
    {
        QTest::addColumn<int>("frame");
        QTest::newRow("week") << 1;
        QTest::newRow("month") << 2;
        QTest::newRow("quarter") << 3;
        QTest::newRow("year") << 4;
    }

    void refreshKeepsTheFrame()
    {
        QFETCH(int, frame);
        // Saturday: the stored Friday bar is current, and the refresh
        // downloads nothing.
        const TestSupport::FixedClock clock(QDateTime(QDate(2024, 1, 20), QTime(12, 0)));
        const QList<QDate> days = pairSourceDays();
        QVBexorData::Quotes stored;
        for (int i = 0; i < days.size(); ++i)
            stored << bar(days.at(i), 10, 12, 9, 11, 1000 + i);
        const QString storage = QVBexorData::Informator::storagePath();
        QVERIFY(QDir().mkpath(storage));
        QVERIFY(stored.exportToFile(storage + "TSLA.csv"));

        // The days of the newest bar: those after the bar before it.
        const QList<QDate> dates = frameDates(frame);
        qint64 newestDays = 0;
        // The newest bar takes the days after the second-to-last bar's date, or every day if there
        // is only one bar. In the week frame that is 2024-01-15 to 01-19, i from 20 to 24, so 1020
        // + ... + 1024 = 5110. In the month, quarter and year frames it is the 15 January days:
        // 15255.
        for (int i = 0; i < days.size(); ++i)
            if (dates.size() < 2 || days.at(i) > dates.at(dates.size() - 2))
                newestDays += 1000 + i;

        ViewsContainer area;
        area.livePriceTimer()->stop();
        QVBexorData::ReaderH reader(new QVBexorData::Reader);
        QVERIFY(reader->load(QStringLiteral("TSLA")));
        area.setReader(reader);
        const QMap<int, void (ViewsContainer::*)()> frames{{1, &ViewsContainer::slotSetWeekFrameMode},
                                                           {2, &ViewsContainer::slotSetMonthFrameMode},
                                                           {3, &ViewsContainer::slotSetQuartalFrameMode},
                                                           {4, &ViewsContainer::slotSetYearFrameMode}};
        (area.*frames.value(frame))();
        // The bars must be the same with the end-of-day button down and after it comes up again.
        for (const bool down : {true, false}) {
            area.slotCpr(down);
            const QVBexorData::ReaderH shown = area.reader();
            QCOMPARE(int(shown->timeFrameMode()), frame);
            QList<QDate> shownDates;
            for (int i = 0; i < shown->numberOfQuotes(); ++i)
                shownDates << shown->quote(i).datetime().date();
            QCOMPARE(shownDates, dates);
            QCOMPARE(shown->quote(shown->numberOfQuotes() - 1).volume(), newestDays);
        }

        // A live quote for the newest day, volume 7, at 15:30.
        area.reader()->mergeQuote(QVBexorData::Quote(QDateTime(days.last(), QTime(15, 30)), 11, 13, 10, 12, 7));
        // It merges into the newest bar rather than adding one.
        QCOMPARE(area.reader()->numberOfQuotes(), dates.size());
        // The newest day's stored volume, 1000 + 24, is replaced by 7. In the week frame that
        // gives 5110 - 1024 + 7 = 4093.
        QCOMPARE(area.reader()->quote(dates.size() - 1).volume(), newestDays - (1000 + days.size() - 1) + 7);
        QFile::remove(storage + "TSLA.csv");
    }

    // The clock button brings a series stored up to 2017 to today: the
    // chart then shows the bars the series holds, its newest ones in view,
    // in every frame, also after the user had scrolled back.
    void refreshShowsTheNewBars_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<bool>("scrolledBack");
        QTest::newRow("day") << 0 << false;
        QTest::newRow("week") << 1 << false;
        QTest::newRow("month") << 2 << false;
        QTest::newRow("month, scrolled back") << 2 << true;
        QTest::newRow("day, scrolled back") << 0 << true;
    }

    void refreshShowsTheNewBars()
    {
        QFETCH(int, frame);
        QFETCH(bool, scrolledBack);
        const TestSupport::FixedClock clock(QDateTime(QDate(2024, 1, 24), QTime(12, 0)));
        QVBexorData::Quotes stored;
        for (QDate day(2015, 1, 1); day <= QDate(2017, 12, 29); day = day.addDays(1))
            if (day.dayOfWeek() <= 5)
                stored << bar(day, 10, 12, 9, 11, 1000);
        const QString storage = QVBexorData::Informator::storagePath();
        QVERIFY(QDir().mkpath(storage));
        QVERIFY(stored.exportToFile(storage + "TSLA.csv"));
        // The service's history runs newest first from 2024-01-23 back to 2018, with prices that
        // differ from the stored ones.
        QByteArray history = "Date,Open,High,Low,Close,Volume,Adj Close\n";
        for (QDate day(2024, 1, 23); day >= QDate(2018, 1, 1); day = day.addDays(-1))
            if (day.dayOfWeek() <= 5)
                history += day.toString(Qt::ISODate).toLatin1() + ",20,22,19,21,2000,21\n";
        TestSupport::LateService service(50, "200 OK", history);
        service.useAsService();

        ViewsContainer area;
        area.livePriceTimer()->stop();
        area.resize(800, 500);
        showStored(area, QStringLiteral("TSLA"));
        // showStored's QVERIFY cannot stop this function, so a failed load is checked here.
        if (QTest::currentTestFailed())
            return;
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QMap<int, void (ViewsContainer::*)()> frames{{0, &ViewsContainer::slotSetDayFrameMode},
                                                           {1, &ViewsContainer::slotSetWeekFrameMode},
                                                           {2, &ViewsContainer::slotSetMonthFrameMode}};
        (area.*frames.value(frame))();
        // 94 bars in view: the stored months all fit, those of today do not.
        area.commonData()->setZoom(8);
        // setToActualDataPosition scrolls to the newest stored bars. The scrolled-back rows then
        // move to the series' start.
        area.setToActualDataPosition();
        if (scrolledBack)
            area.slotSetPosition(0);
        // The bar count before the refresh, which the refresh must raise.
        const int before = area.reader()->numberOfQuotes();

        area.slotCpr(true);
        // At least one history answer shows the refresh went to the service rather than only
        // rereading the file.
        QVERIFY(service.historyAnswers() >= 1);
        const int count = area.reader()->numberOfQuotes();
        QVERIFY2(count > before, qPrintable(QStringLiteral("%1 bars, %2 before").arg(count).arg(before)));
        QCOMPARE(area.reader()->quote(count - 1).datetime().date().year(), 2024);
        // The newest bar is among those the chart draws.
        const int first = area.commonData()->position();
        const int visible = area.chartView()->numberOfVisibleQuotes();
        // The newest bar, index count - 1, must lie among the drawn bars from position() to
        // position() + visible - 1, even when the view had been scrolled to 0.
        QVERIFY2(first <= count - 1 && count - 1 < first + visible,
                 qPrintable(QStringLiteral("bars %1 to %2 drawn of %3").arg(first).arg(first + visible - 1).arg(count)));
        // And it draws them as it draws the stored series shown afresh.
        ViewsContainer fresh;
        fresh.livePriceTimer()->stop();
        fresh.resize(area.size());
        showStored(fresh, QStringLiteral("TSLA"));
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        (fresh.*frames.value(frame))();
        fresh.commonData()->setZoom(8);
        fresh.setToActualDataPosition();
        // A new area that loads the stored series must land on the same position, so the refresh
        // also stored the new bars.
        QCOMPARE(fresh.commonData()->position(), first);
        // Pending layout and paint work runs before the two views are grabbed.
        QCoreApplication::processEvents();
        const QImage drawn = area.chartView()->grab().toImage();
        const QImage expected = fresh.chartView()->grab().toImage();
        QCOMPARE(drawn.size(), expected.size());
        // Pixel-identical images: the refreshed chart draws exactly as one showing the stored
        // series afresh.
        QVERIFY(drawn == expected);
        QFile::remove(storage + "TSLA.csv");
    }

    // A step to a finer frame reloads the stored days, which waits for the
    // quotes service. A frame chosen during that wait is the one that holds:
    // the chooser, the area, the series' frame and its bars agree when the
    // wait ends, and the next step starts from proper day bars.
    void frameChosenDuringAReloadHolds_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("waiting");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("fromTemplate");
        QTest::newRow("week, day waits, month chosen") << 1 << 0 << 2 << false;
        QTest::newRow("week, day waits, week again") << 1 << 0 << 1 << false;
        QTest::newRow("month, week waits, day chosen") << 2 << 1 << 0 << false;
        QTest::newRow("month, quarter waits, year chosen") << 2 << 3 << 4 << false;
        QTest::newRow("week, a template's day waits, month chosen") << 1 << 0 << 2 << true;
        QTest::newRow("month, a template's week waits, day chosen") << 2 << 1 << 0 << true;
    }

    void frameChosenDuringAReloadHolds()
    {
        QFETCH(int, shown);
        QFETCH(int, waiting);
        QFETCH(int, chosen);
        QFETCH(bool, fromTemplate);
        // A Wednesday after the stored Friday: every reload asks for history.
        const TestSupport::FixedClock clock(QDateTime(QDate(2024, 1, 24), QTime(12, 0)));
        const QList<QDate> days = pairSourceDays();
        QVBexorData::Quotes stored;
        for (int i = 0; i < days.size(); ++i)
            stored << bar(days.at(i), 10 + i, 12 + i, 9 + i, 11 + i, 1000 + i);
        const QString storage = QVBexorData::Informator::storagePath();
        QVERIFY(QDir().mkpath(storage));
        QVERIFY(stored.exportToFile(storage + "TSLA.csv"));
        TestSupport::LateService service(400);
        service.useAsService();

        ViewsContainer area;
        area.livePriceTimer()->stop();
        showStored(area, QStringLiteral("TSLA"));
        if (QTest::currentTestFailed())
            return;
        const char *const names[] = {"OperationsPanelD", "OperationsPanelW", "OperationsPanelM",
                                     "OperationsPanelQ", "OperationsPanelY"};
        // Frame n's button is names[n], in the order 0 day to 4 year that frameDates uses.
        const auto button = [&area, &names](int frame) {
            return area.toolBar()->findChild<QPushButton *>(QLatin1String(names[frame]));
        };
        for (int frame = 0; frame < 5; ++frame)
            QVERIFY(button(frame));
        const auto shownDates = [&area] {
            QList<QDate> dates;
            for (int i = 0; i < area.reader()->numberOfQuotes(); ++i)
                dates << area.reader()->quote(i).datetime().date();
            return dates;
        };
        // What disagrees with `frame`; empty when everything agrees.
        const auto disagreement = [&](int frame) {
            QStringList wrong;
            if (int(area.timeFrameMode()) != frame)
                wrong << QStringLiteral("area frame %1").arg(int(area.timeFrameMode()));
            if (int(area.reader()->timeFrameMode()) != frame)
                wrong << QStringLiteral("series frame %1").arg(int(area.reader()->timeFrameMode()));
            // The chooser's marked button must be the frame's button, not just any checked one.
            QAbstractButton *marked = area.toolBar()->timeFrameChooser()->currentButton();
            if (marked != button(frame))
                wrong << QStringLiteral("chooser %1").arg(marked ? marked->objectName() : QString());
            // The series must hold the frame's bar dates. The message gives the count and the last
            // date so a stale series can be seen.
            if (shownDates() != frameDates(frame))
                wrong << QStringLiteral("%1 bars, the last on %2")
                             .arg(shownDates().size())
                             .arg(shownDates().value(shownDates().size() - 1).toString(Qt::ISODate));
            return wrong.join(QStringLiteral(", "));
        };
        button(shown)->click();
        QCOMPARE(disagreement(shown), QString());

        bool duringWait = false;
        bool returned = false;
        // Fires while the waiting step's reload is still running and clicks the chosen frame.
        // duringWait records whether it came before that step returned.
        QTimer::singleShot(100, &area, [&] {
            duringWait = !returned;
            button(chosen)->click();
        });
        // Counting history requests before the step shows the step really waited on the service.
        const int asked = service.historyRequests();
        if (fromTemplate) {
            QDomDocument arrangement = area.templateDocument();
            QDomElement frame = arrangement.documentElement().firstChildElement(QStringLiteral("TimeFrame"));
            QVERIFY(!frame.isNull());
            // The current arrangement's TimeFrame text is replaced by the waiting frame's name.
            // The template then steps to that frame, as a button click would.
            frame.firstChild().setNodeValue(QVBexorView::ChartTemplate::timeFrameText(waiting));
            QVERIFY(area.applyTemplate(arrangement.toString()));
        } else {
            button(waiting)->click();
        }
        returned = true;
        QVERIFY(duringWait);
        QVERIFY(service.historyRequests() > asked);
        // When the wait ends, the frame chosen during it holds everywhere, not the frame that was
        // waiting.
        QCOMPARE(disagreement(chosen), QString());

        // The next step builds its bars from the stored days again.
        const int next = chosen == 1 ? 2 : 1;
        button(next)->click();
        QCOMPARE(disagreement(next), QString());
        QFile::remove(storage + "TSLA.csv");
    }

    // The area may be closed while the current-price button or a frame step
    // waits for the quotes service: the series it updates lives until the
    // wait ends, and nothing of the area is touched after it.
    void areaClosedDuringAWait_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("current price") << "price";
        QTest::newRow("day frame") << "day";
        QTest::newRow("template in the day frame") << "template";
        QTest::newRow("live price") << "live";
        QTest::newRow("a weekly series shown in the day frame") << "weekly";
    }

    void areaClosedDuringAWait()
    {
        QFETCH(QString, action);
        const TestSupport::FixedClock clock(QDateTime(QDate(2024, 1, 24), QTime(12, 0)));
        // A day series stored through the Friday before the clock's Wednesday, so each action
        // below must ask for history.
        QVERIFY(storeFlatSeries(QStringLiteral("TSLA")));
        const QString storage = QVBexorData::Informator::storagePath();
        // The stored file's bytes before the wait. The file must stay the same, since the area is
        // gone before the answer comes.
        const QByteArray before = TestSupport::readFile(storage + "TSLA.csv");
        TestSupport::LateService late(300);
        if (action == "live")
            late.setLatePath("/d/quotes.csv");
        late.useAsService();

        QPointer<ViewsContainer> area = new ViewsContainer;
        area->livePriceTimer()->stop();
        showStored(*area, QStringLiteral("TSLA"));
        if (QTest::currentTestFailed())
            return;
        // A template that steps back to the day frame and then sets up its panes.
        const QString dayTemplate = area->templateDocument().toString();
        // The weekly series comes to an area left in the day frame.
        if (action != "weekly")
            area->slotSetWeekFrameMode();
        if (action == "live") {
            area->show();
            QVERIFY(QTest::qWaitForWindowExposed(area));
        }
        // No context object is given, so the timer fires even though it deletes the area it would
        // belong to. The QPointer turns null when the area goes.
        QTimer::singleShot(100, [&area] { delete area.data(); });
        // Each action starts a wait during which the timer deletes the area. After the call
        // returns, the area must not be touched, hence the check that follows.
        if (action == "price")
            area->slotCpr(true);
        else if (action == "template")
            area->applyTemplate(dayTemplate);
        else if (action == "live")
            area->slotUpdateCurrentPrice();
        else if (action == "weekly") {
            QVBexorData::ReaderH weekly(new QVBexorData::Reader);
            QVERIFY(weekly->load(QStringLiteral("TSLA")));
            weekly->setTimeFrameMode(QVBexorData::Reader::Week);
            area->slotSetReader(weekly);
        } else
            area->slotSetDayFrameMode();
        QVERIFY(!area);
        // Exactly one history request went out. Its answer arrives after the area is gone and is
        // counted after a short wait.
        QCOMPARE(late.historyRequests(), 1);
        QTest::qWait(50);
        QCOMPARE(late.historyAnswers(), 1);
        QCOMPARE(TestSupport::readFile(storage + "TSLA.csv"), before);
        QFile::remove(storage + "TSLA.csv");
    }

    // The live quote is asked for the series' symbol; when the same series
    // is fetched as another symbol during the wait (the symbol field), the
    // quote that comes is not that symbol's and is not merged.
    void liveQuoteGoesOnlyToItsSymbol()
    {
        const TestSupport::FixedClock clock(QDateTime(QDate(2024, 1, 24), QTime(12, 0)));
        QVERIFY(storeFlatSeries(QStringLiteral("TSLA")));
        const QString storage = QVBexorData::Informator::storagePath();
        QFile::remove(storage + "MSFT.csv");
        // The late path answers the live quote, dated 2024-01-24 and closing at 113, only after a
        // delay. The history of the second symbol is answered at once.
        TestSupport::LateService late(300, "200 OK", "113.0,\"1/24/2024\",\"4:00pm\",110.0,114.0,109.0,5000\r\n");
        late.setLatePath("/d/quotes.csv");
        late.answerAtOnce("/table.csv", "200 OK",
                          "Date,Open,High,Low,Close,Volume,Adj Close\n"
                          "2024-01-23,400,410,390,405,7000,405\n"
                          "2024-01-22,395,402,391,400,6000,400\n");
        late.useAsService();

        ViewsContainer area;
        area.livePriceTimer()->stop();
        showStored(area, QStringLiteral("TSLA"));
        if (QTest::currentTestFailed())
            return;
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        // While the live quote is awaited, the symbol field switches the area to the second
        // symbol, whose history arrives first.
        QTimer::singleShot(100, &area, [&area] { area.slotFetchChartData(QStringLiteral("MSFT")); });
        area.slotUpdateCurrentPrice();
        QVERIFY(late.historyAnswers() >= 1);
        QCOMPARE(area.reader()->symbol(), QStringLiteral("MSFT"));
        const QVBexorData::Quote newest = area.reader()->quote(area.reader()->numberOfQuotes() - 1);
        // The newest bar is still the second symbol's 2024-01-23 bar closing at 405. The quote
        // asked for the first symbol was not merged into it.
        QCOMPARE(newest.datetime().date(), QDate(2024, 1, 23));
        QCOMPARE(newest.close(), 405.0f);

        // Still the same symbol after the wait: the quote is merged.
        const int answered = late.historyAnswers();
        // Without a switch during the wait, the same quote is merged as a new bar for 2024-01-24.
        area.slotUpdateCurrentPrice();
        QCOMPARE(late.historyAnswers(), answered + 1);
        const QVBexorData::Quote merged = area.reader()->quote(area.reader()->numberOfQuotes() - 1);
        QCOMPARE(merged.datetime().date(), QDate(2024, 1, 24));
        QCOMPARE(merged.close(), 113.0f);
        QFile::remove(storage + "TSLA.csv");
        QFile::remove(storage + "MSFT.csv");
    }

    // --- Templates -----------------------------------------------------------

    void goldenTemplateRoundTrips()
    {
        ViewsContainer area;
        area.setReader(ChartTest::dailyReader(80));
        // Panes and a chart indicator are added first, so loading must replace them rather than
        // add to them.
        area.slotTriggerNewIndicatorView({"Volume", "ATR", "CCI"});
        area.slotTriggerChartIndicators({"SMA"});
        const QString path = TestSupport::sourcePath(QStringLiteral("tests/chart/fixtures/twopanes.tt"));
        // The template is applied in one step, so templateChanged is sent once.
        QSignalSpy applied(&area, &ViewsContainer::templateChanged);
        QString error;
        QVERIFY2(area.loadTemplate(path, &error), qPrintable(error));
        QCOMPARE(applied.count(), 1);
        QCOMPARE(area.timeFrameMode(), QVBexorData::Reader::Week);
        QCOMPARE(area.commonData()->zoom(), 4);
        QCOMPARE(chartType(area), QStringLiteral("Candle"));
        QCOMPARE(layerNames(area.chartView()), QStringList({"EMA"}));
        QCOMPARE(paneNames(area), QStringList({"RSI", "MACD+OsMA"}));
        QCOMPARE(area.templateSplitterSizes(), QList<int>({300, 100, 120}));
        QVBexorView::IndicatorLayer *ema = area.chartView()->indicatorLayers().first();
        // A non-integer period survives loading as 8.5.
        QCOMPARE(ema->parameters().value(QStringLiteral("Period")), 8.5f);
        // Written back, it is the same file but for the heights the window gives.
        const QString copy = QDir::currentPath() + QStringLiteral("/copy");
        // No suffix is given, so the saved file gets ".tt" and is read back under that name.
        QVERIFY2(area.saveTemplate(copy, &error), qPrintable(error));
        QByteArray written = TestSupport::readFile(copy + QStringLiteral(".tt"));
        QByteArray golden = fixture(QStringLiteral("twopanes.tt"));
        // Everything from the Splitter element on is cut from both, since the heights come from
        // the window rather than the file.
        written.truncate(written.indexOf("<Splitter>"));
        golden.truncate(golden.indexOf("<Splitter>"));
        QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(golden));
    }

    void predefinedTemplatesYieldTheirPanes_data()
    {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("frame");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("onPrices");
        QTest::addColumn<QStringList>("panes");
        // The parameter is written pane/layer/name=value, where pane -1 is the chart view. For
        // example "1/0/SlowEMA=26" is the first layer of the second pane.
        QTest::addColumn<QString>("parameter"); // pane/layer/name=value
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("TrawlerWeek") << "TrawlerWeek" << 1 << "Candle" << QStringList()
                                     << QStringList({"Volume", "MACD+OsMA", "ADX+DI"}) << "1/0/SlowEMA=26"
                                     << QList<int>({510, 66, 94, 83});
        QTest::newRow("TrawlerDay") << "TrawlerDay" << 0 << "Candle" << QStringList() << QStringList({"RSI", "MFI"})
                                    << "0/0/Period=7" << QList<int>({314, 80, 83});
        QTest::newRow("WorkTemplate") << "WorkTemplate" << 1 << "Candle" << QStringList({"EMA"})
                                      << QStringList({"Volume", "MACD+OsMA", "ADX+DI"}) << "-1/0/Period=32"
                                      << QList<int>({254, 33, 61, 72, 53});
        QTest::newRow("ElderRays") << "ElderRays" << 0 << "Candle" << QStringList({"EMA"})
                                   << QStringList({"Bears", "Bulls"}) << "1/0/Period=13" << QList<int>({519, 121, 115});
        QTest::newRow("BollingerBands") << "BollingerBands" << 0 << "Candle" << QStringList({"BollingerBands"})
                                        << QStringList({"StdDev", "ATR"}) << "-1/0/Deviation=2"
                                        << QList<int>({375, 111, 95});
        QTest::newRow("Williams") << "Williams" << 0 << "Bar" << QStringList({"Alligator", "WilliamsBars", "Fractals"})
                                  << QStringList({"AO", "AC", "Gator"}) << "2/0/Teeth Shift=5"
                                  << QList<int>({264, 72, 66, 73});
    }

    void predefinedTemplatesYieldTheirPanes()
    {
        QFETCH(QString, resource);
        QFETCH(int, frame);
        QFETCH(QString, type);
        QFETCH(QStringList, onPrices);
        QFETCH(QStringList, panes);
        QFETCH(QString, parameter);
        QFETCH(QList<int>, sizes);
        ViewsContainer area;
        area.setReader(ChartTest::dailyReader(120));
        // Starting in the month frame with a CCI pane, the template must set its own frame and
        // replace the pane.
        area.slotSetMonthFrameMode();
        area.slotTriggerNewIndicatorView({"CCI"});
        QVERIFY(area.loadTemplate(QStringLiteral(":/Templates/") + resource + QStringLiteral(".tt")));
        QCOMPARE(int(area.timeFrameMode()), frame);
        QCOMPARE(area.commonData()->zoom(), 8);
        QCOMPARE(chartType(area), type);
        QCOMPARE(layerNames(area.chartView()), onPrices);
        QCOMPARE(paneNames(area), panes);
        QCOMPARE(area.templateSplitterSizes(), sizes);
        // section() splits at '=' into the path and the value; the path is split again at '/'.
        const QStringList where = parameter.section(QLatin1Char('='), 0, 0).split(QLatin1Char('/'));
        const int paneIndex = where.at(0).toInt();
        const QVBexorView::View *view = paneIndex < 0 ? static_cast<QVBexorView::View *>(area.chartView())
                                                      : area.indicatorViews().at(paneIndex);
        QVBexorView::IndicatorLayer *layer = view->indicatorLayers().at(where.at(1).toInt());
        // A missing parameter gives -1, which no expected value here equals.
        QCOMPARE(layer->parameters().value(where.at(2), -1.0f), parameter.section(QLatin1Char('='), 1).toFloat());
    }

    void userTemplateNames_data()
    {
        QTest::addColumn<QString>("name");
        // The file that must exist after storing; empty when the name must be refused.
        QTest::addColumn<QString>("file"); // empty: refused
        QTest::addColumn<QString>("listed");
        QTest::newRow("plain") << "Week" << "Week.tt" << "Week";
        QTest::newRow("suffix typed") << "Week.tt" << "Week.tt" << "Week";
        QTest::newRow(".tt inside") << "a.tt.b" << "a.tt.b.tt" << "a.tt.b";
        // The test expects "x.tt.tt" to be stored as "x.tt" and listed as "x".
        QTest::newRow("suffix twice") << "x.tt.tt" << "x.tt" << "x";
        QTest::newRow("slash") << "a/b" << "" << "";
        QTest::newRow("backslash") << "a\\b" << "" << "";
        QTest::newRow("parent folder") << "../lasttemplate" << "" << "";
        QTest::newRow("dots alone") << ".." << "" << "";
    }

    void userTemplateNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        QFETCH(QString, listed);
        ViewsContainer area;
        area.setReader(ChartTest::dailyReader(60));
        area.slotTriggerNewIndicatorView({"RSI"});
        QString error;
        // On refusal the error text must be set, and no file may appear, neither in the folder nor
        // as the last template.
        const bool stored = area.storeUserTemplate(name, &error);
        QCOMPARE(stored, !file.isEmpty());
        if (!stored) {
            QVERIFY(!error.isEmpty());
            QCOMPARE(QDir(ViewsContainer::userTemplateDirectory()).entryList(QDir::Files), QStringList());
            QVERIFY(!QFile::exists(ViewsContainer::lastTemplatePath()));
            // Neither restored nor deleted outside the folder.
            QVERIFY(!area.restoreUserTemplate(name));
            QVERIFY(!ViewsContainer::deleteUserTemplate(name));
            return;
        }
        QCOMPARE(ViewsContainer::userTemplateFiles(), QStringList({file}));
        QCOMPARE(ViewsContainer::userTemplates(), QStringList({listed}));
        // Panes are closed first, so the restore must bring RSI back from the file.
        area.closeIndicators();
        QVERIFY2(area.restoreUserTemplate(listed, &error), qPrintable(error));
        QCOMPARE(paneNames(area), QStringList({"RSI"}));
        QVERIFY(ViewsContainer::deleteUserTemplate(listed));
        QCOMPARE(ViewsContainer::userTemplates(), QStringList());
    }

    void templateThatIsNotXmlIsRefusedBeforeAnythingCloses()
    {
        QByteArray last;
        {
            ViewsContainer area;
            area.setReader(ChartTest::dailyReader(60));
            area.slotTriggerNewIndicatorView({"RSI"});
            area.slotTriggerChartIndicators({"EMA"});
            // The arrangement with the RSI pane and the EMA layer is saved as the last template,
            // and its bytes are kept to compare at quit.
            QVERIFY(area.saveLastKnownTemplate());
            last = TestSupport::readFile(ViewsContainer::lastTemplatePath());
            QSignalSpy applied(&area, &ViewsContainer::templateChanged);
            TestSupport::DialogAnswers answers({int(QVWidgets::MessageBox::Ok)});
            // Text with an unclosed root element. It must be refused with one message box,
            // answered Ok, before any pane or layer is closed.
            area.slotSetTemplate(QStringLiteral("<Template><Zoom>4</Zoom>"));
            QCOMPARE(answers.asked().size(), 1);
            QCOMPARE(applied.count(), 0);
            QCOMPARE(paneNames(area), QStringList({"RSI"}));
            QCOMPARE(layerNames(area.chartView()), QStringList({"EMA"}));
            // The zoom stays at 1; the 4 in the broken text is not applied.
            QCOMPARE(area.commonData()->zoom(), 1);
            area.slotAboutToQuit();
            // Quitting after the refusal writes the same last template as before it.
            QCOMPARE(TestSupport::readFile(ViewsContainer::lastTemplatePath()), last);
        }
        // A last template that cannot be read at start is kept at quit.
        const QByteArray broken("<Template><ChartView>");
        // A last template that cannot be parsed, written before the area is first shown.
        QVERIFY(TestSupport::writeFile(ViewsContainer::lastTemplatePath(), broken));
        ViewsContainer area;
        area.setReader(ChartTest::dailyReader(60));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.slotAboutToQuit();
        // The area could not restore it on show, and quitting leaves the broken file unchanged.
        QCOMPARE(TestSupport::readFile(ViewsContainer::lastTemplatePath()), broken);
    }

    // --- Web information pane ----------------------------------------------

    void webInfoPaneCoversTheViewsAndFollowsTheSymbol()
    {
        const auto series = [](const QString &symbol) {
            // A 30-bar series under the given symbol.
            QVBexorData::ReaderH reader = ChartTest::dailyReader(30);
            reader->setSymbol(symbol);
            return reader;
        };
        ViewsContainer area;
        area.resize(845, 500);
        area.setReader(series(QStringLiteral("AAPL")));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        auto *toolBar = area.findChild<QVBexorView::ViewOperationsPanel *>();
        QVERIFY(toolBar);
        // The pane is made only when first asked for.
        QVERIFY(!area.findChild<QVBexorView::WebInfoWidget *>());

        emit toolBar->showWebInfo(true);
        auto *pane = area.findChild<QVBexorView::WebInfoWidget *>();
        QVERIFY(pane);
        QVERIFY(pane->isVisible());
        const int top = toolBar->height();
        // The pane covers the area below the tool bar, at full width and the remaining height, and
        // follows a resize.
        QCOMPARE(pane->geometry(), QRect(0, top, 845, 500 - top));
        QCOMPARE(pane->symbol(), QStringLiteral("AAPL"));

        area.slotSetReader(series(QStringLiteral("MSFT")));
        QCOMPARE(pane->symbol(), QStringLiteral("MSFT"));
        area.resize(900, 600);
        QCOMPARE(pane->geometry(), QRect(0, top, 900, 600 - top));

        // The button toggles; a hidden pane is told the symbol when shown again.
        emit toolBar->showWebInfo(true);
        QVERIFY(!pane->isVisible());
        // While hidden, the pane keeps the symbol it last showed.
        area.slotSetReader(series(QStringLiteral("IBM")));
        QCOMPARE(pane->symbol(), QStringLiteral("MSFT"));
        // Shown again, it takes the current series' symbol.
        area.slotShowWebInfo(true);
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->symbol(), QStringLiteral("IBM"));
        area.slotShowWebInfo(false);
        QVERIFY(!pane->isVisible());
        // Showing and hiding reuse one pane; no second one is made.
        QCOMPARE(area.findChildren<QVBexorView::WebInfoWidget *>().size(), 1);

        // A pair's name "A vs. B" is no symbol any site knows: the pane
        // shows the pages of its first symbol, shown or hidden at the time.
        const auto pair = [&series] { return QVBexorData::Reader::paar(*series("GOOGL"), *series("AAPL")); };
        area.slotSetReader(pair());
        QCOMPARE(area.reader()->symbol(), QStringLiteral("GOOGL vs. AAPL"));
        area.slotShowWebInfo(true);
        // The pane and its current page take the pair's first symbol, since "A vs. B" is no
        // symbol.
        QCOMPARE(pane->symbol(), QStringLiteral("GOOGL"));
        QCOMPARE(pane->page(pane->tabWidget()->currentIndex())->symbol(), QStringLiteral("GOOGL"));
        area.slotSetReader(series(QStringLiteral("IBM")));
        // Another symbol in between does not stop the pane from taking the pair's first symbol
        // again, though it is shown now.
        area.slotSetReader(pair());
        QCOMPARE(pane->symbol(), QStringLiteral("GOOGL"));
    }

    void lastTemplateIsRestoredOnTheFirstShow()
    {
        {
            ViewsContainer area;
            area.setReader(ChartTest::dailyReader(60));
            area.slotTriggerNewIndicatorView({"RSI"});
            area.slotSetWeekFrameMode();
            // Quitting saves the last template with the RSI pane and the week frame.
            area.slotAboutToQuit();
        }
        ViewsContainer area;
        area.setReader(ChartTest::dailyReader(60));
        // Setting a series does not restore the last template; the first show does.
        QCOMPARE(paneNames(area), QStringList());
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QCOMPARE(paneNames(area), QStringList({"RSI"}));
        QCOMPARE(area.timeFrameMode(), QVBexorData::Reader::Week);
        // The shared data points back to the area that restored the template.
        QCOMPARE(area.commonData()->viewsContainer(), static_cast<QVBexorView::WorkArea *>(&area));
    }
};

ORVANTA_APP_TEST_MAIN(TestViewsContainer)
#include "tst_viewscontainer.moc"
