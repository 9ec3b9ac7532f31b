// The overview bar: the window's edges over the series, scrolling by drag
// and arrows, the zoom marks, the date lock, and what it draws.

#include "widgets/App.h"

#include "chart/ScrollBarView.h"

#include "ChartTestSupport.h"

#include "support/TestMain.h"

#include <QImage>
#include <QMouseEvent>

#include <memory>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// `count` bars, one every `step` days from `first`, all at the same
// `price` when one is given.
QVBexorData::ReaderH spacedReader(int count, const QDate &first, int step, float price = -1.0f)
{
    auto *reader = new QVBexorData::Reader;
    for (int i = 0; i < count; ++i) {
        // Open, high, low and close all take the same value p. With the default price of -1 the
        // closes rise by one per bar from 10. A step of 2 puts bars on every second day, which
        // leaves days with no bar.
        const float p = price < 0 ? 10.0f + i : price;
        reader->appendQuote(QVBexorData::Quote(QDateTime(first.addDays(i * step), QTime(0, 0)), p, p, p, p, 100));
    }
    return QVBexorData::ReaderH(reader);
}


// An overview bar `width` pixels wide over `reader`, painted once (which
// works out its x factor), in a work area that records what it asks.
struct Bar
{
    // The work area and the view both point at `common`, so the zoom and position set here are
    // what the first paint reads. The position is set only after the reader, and the closing
    // image() call paints with the final width, zoom and position.
    Bar(int width, QVBexorData::ReaderH reader, int zoom = 1, int position = 0)
        : workArea(&common)
        , view(&common)
    {
        common.setViewsContainer(&workArea);
        common.setZoom(zoom);
        view.resize(width, 45);
        view.setReader(reader);
        common.setPosition(position);
        image();
    }

    QImage image()
    {
        // The magenta fill makes any pixel the view leaves unpainted easy to spot. Each call
        // paints into a fresh image, so two calls can be compared.
        QImage picture(view.size(), QImage::Format_ARGB32);
        picture.fill(Qt::magenta);
        view.render(&picture);
        return picture;
    }

    // The lines of one paint with their pen colours.
    std::unique_ptr<RecordingDevice> pens()
    {
        // Rendering into a recording device keeps lines instead of pixels, so tests can match
        // exact coordinates by pen colour. The caller owns the returned device.
        auto device = std::make_unique<RecordingDevice>(view.size());
        view.render(device.get());
        return device;
    }

    void send(QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // sendEvent delivers the event synchronously, so its effect on `common` can be checked as
        // soon as send returns.
        QMouseEvent event(type, at, view.mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }
    // A press reports the left button both as the cause and as held, and a release reports it with
    // nothing held. drag and hover both move along row 20 and differ only in whether the left
    // button is held.
    void press(const QPoint &at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void release(const QPoint &at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void drag(int x) { send(QEvent::MouseMove, QPoint(x, 20), Qt::NoButton, Qt::LeftButton); }
    void hover(int x) { send(QEvent::MouseMove, QPoint(x, 20), Qt::NoButton, Qt::NoButton); }
    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&view, &event);
    }

    // Members are built in declaration order, so `common` exists before the work area and the view
    // take its address, and it is destroyed after them.
    CommonData common;
    RecordingWorkArea workArea;
    ScrollBarView view;
};

// The first and last columns of row 3 where the window's white-to-blue
// glass shows: its red part stands out from the black background and the
// sky-blue profile, which have none. The last track column is left out:
// the right button's white frame bleeds into it.
QPair<int, int> glassColumns(const QImage &image)
{
    // Both values stay -1 if no scanned column is red enough. Only columns from 20 up to width -
    // 22 are scanned, which keeps the arrows out.
    int first = -1;
    int last = -1;
    for (int x = 20; x < image.width() - 21; ++x) {
        if (image.pixelColor(x, 3).red() > 80) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return {first, last};
}

} // namespace

class TestOverviewBar : public QObject
{
    Q_OBJECT

private slots:
    void windowEdges_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("position");
        QTest::addColumn<float>("xFactor");
        QTest::addColumn<QList<int>>("edges"); // drawn left and right, hit left and right
        // Each row's factor equals bars / (width - 40), for example 1000 / 500 = 2 and 250 / 500 =
        // 0.5. The left edge is 20 + position / factor, for example 20 + 100 / 2 = 70. The hit
        // right edge can sit one column past the drawn one, as in the first and last rows.
        QTest::newRow("2 bars a pixel") << 1000 << 540 << 1 << 100 << 2.0f << QList<int>{70, 317, 70, 318};
        QTest::newRow("2 pixels a bar, zoom 4") << 250 << 540 << 4 << 10 << 0.5f << QList<int>{40, 286, 40, 286};
        QTest::newRow("a bar a pixel, zoom 2") << 300 << 340 << 2 << 0 << 1.0f << QList<int>{20, 167, 20, 167};
        QTest::newRow("1.75 bars a pixel") << 700 << 440 << 1 << 35 << 1.75f << QList<int>{40, 265, 40, 266};
    }

    void windowEdges()
    {
        QFETCH(int, bars);
        QFETCH(int, width);
        QFETCH(int, zoom);
        QFETCH(int, position);
        QFETCH(float, xFactor);
        QFETCH(QList<int>, edges);
        Bar bar(width, dailyReader(bars), zoom, position);
        // The factor stored by the paint and a fresh calculation must agree.
        QCOMPARE(bar.view.xFactor(), xFactor);
        QCOMPARE(bar.view.calculateXFactor(), xFactor);
        const QList<int> found{bar.view.windowLeft(), bar.view.windowRight(), bar.view.hitLeft(),
                               bar.view.hitRight()};
        QCOMPARE(found, edges);
        // The glass fills the drawn window; antialiasing may blur its
        // edges by a pixel.
        const QPair<int, int> glass = glassColumns(bar.image());
        QVERIFY2(qAbs(glass.first - edges.at(0)) <= 1, qPrintable(QString::number(glass.first)));
        QVERIFY2(qAbs(glass.second - edges.at(1)) <= 1, qPrintable(QString::number(glass.second)));
    }

    void zoomLadder()
    {
        Bar bar(540, dailyReader(1000));
        QList<int> zooms;
        for (int i = 0; i < 8; ++i) {
            // Every press lands 5 columns inside the window's hit left edge, on the minus box here
            // and on the plus box below.
            bar.press(QPoint(bar.view.hitLeft() + 5, 40)); // the minus mark at the foot
            zooms << bar.common.zoom();
        }
        // Each press doubles the zoom, and a press at 128 leaves it there.
        QCOMPARE(zooms, QList<int>({2, 4, 8, 16, 32, 64, 128, 128}));
        zooms.clear();
        for (int i = 0; i < 8; ++i) {
            bar.press(QPoint(bar.view.hitLeft() + 5, 5)); // the plus mark at the top
            zooms << bar.common.zoom();
        }
        QCOMPARE(zooms, QList<int>({64, 32, 16, 8, 4, 2, 1, 1}));
        // Seven doublings and seven halvings make 14 repaints. No position reaches the work area,
        // so zooming does not scroll.
        QCOMPARE(bar.workArea.repaints, 14); // none at the limits
        QCOMPARE(bar.workArea.positions, QList<int>{});
    }

    void pressBoxes_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("locked");
        // 1000 bars on 540 pixels at zoom 4 from bar 100: the window is hit
        // from column 70 to 132, the bar is 45 high; the zoom starts at 4.
        QTest::newRow("the plus mark") << QPoint(75, 5) << 2 << false;
        // Read together, the rows show the following. The plus box spans columns 70 to 80 and rows
        // up to 10. The minus box starts at row 33 and includes row 45. A press on the left edge
        // between the boxes, or on the handle, toggles the lock. The handle's box starts at column
        // 51 and row 10.
        QTest::newRow("its far corner") << QPoint(80, 10) << 2 << false;
        QTest::newRow("right of it") << QPoint(81, 5) << 4 << false;
        QTest::newRow("the minus mark") << QPoint(75, 40) << 8 << false;
        QTest::newRow("its top corner") << QPoint(80, 33) << 8 << false;
        QTest::newRow("the bottom edge") << QPoint(70, 45) << 8 << false;
        QTest::newRow("the left edge between the marks") << QPoint(70, 11) << 4 << true;
        QTest::newRow("the lock handle") << QPoint(55, 22) << 4 << true;
        QTest::newRow("the handle's top") << QPoint(51, 10) << 4 << true;
        QTest::newRow("above the handle") << QPoint(60, 9) << 4 << false;
        QTest::newRow("left of the handle") << QPoint(50, 22) << 4 << false;
        QTest::newRow("inside the window") << QPoint(100, 22) << 4 << false;
    }

    void pressBoxes()
    {
        QFETCH(QPoint, at);
        QFETCH(int, zoom);
        QFETCH(bool, locked);
        Bar bar(540, dailyReader(1000), 4, 100);
        QCOMPARE(bar.view.hitRight(), 132);
        bar.press(at);
        QCOMPARE(bar.common.zoom(), zoom);
        QCOMPARE(bar.view.isDateLocked(), locked);
        QCOMPARE(bar.common.dateLocked(), locked);
        // None of these presses scrolls, whether it zooms, locks or misses every box.
        QCOMPARE(bar.common.position(), 100);
    }

    void otherButtonsNeitherZoomNorScroll()
    {
        Bar bar(540, dailyReader(1000), 4, 100);
        // Middle presses on the plus mark and on the left arrow both do nothing.
        bar.send(QEvent::MouseButtonPress, QPoint(75, 5), Qt::MiddleButton, Qt::MiddleButton);
        bar.send(QEvent::MouseButtonPress, QPoint(10, 22), Qt::MiddleButton, Qt::MiddleButton);
        QCOMPARE(bar.common.zoom(), 4);
        QCOMPARE(bar.common.position(), 100);
    }

    void arrows_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("moved");
        // 540 pixels wide: 1000 bars make 2 bars a pixel, 250 half a bar.
        QTest::newRow("left, 2 bars a pixel") << 1000 << 100 << 10 << 98;
        // An arrow moves the position by the factor in bars: 2 here. The result is clamped to 0
        // and to the last bar, 999. At 0.5 bars a pixel the result is truncated, so 10 + 0.5 stays
        // 10 and 10 - 0.5 becomes 9.
        QTest::newRow("right, 2 bars a pixel") << 1000 << 100 << 530 << 102;
        QTest::newRow("the left arrow's edge") << 1000 << 100 << 19 << 98;
        QTest::newRow("the right arrow's edge") << 1000 << 100 << 521 << 102;
        QTest::newRow("between the arrows") << 1000 << 100 << 20 << 100;
        QTest::newRow("left, at the first bar") << 1000 << 0 << 10 << 0;
        QTest::newRow("right, at the last bar") << 1000 << 999 << 530 << 999;
        QTest::newRow("right, half a bar a pixel truncates back") << 250 << 10 << 530 << 10;
        QTest::newRow("left, half a bar a pixel") << 250 << 10 << 10 << 9;
    }

    // Row 40 is used, yet the arrows do not zoom: the zoom marks sit only at the window's left
    // edge.
    void arrows()
    {
        QFETCH(int, bars);
        QFETCH(int, position);
        QFETCH(int, x);
        QFETCH(int, moved);
        Bar bar(540, dailyReader(bars), 1, position);
        bar.press(QPoint(x, 40));
        QCOMPARE(bar.common.position(), moved);
    }

    void drags_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<QStringList>("steps"); // p: press, m: move with the button held, r: release
        QTest::addColumn<int>("position");
        // 540 pixels wide from bar 100; with 1000 bars (2 bars a pixel) the
        // window is hit from column 70 to 318.
        QTest::newRow("in the window") << 1000 << QStringList{"p150", "m160"} << 120;
        // A drag moves the position by the pixels moved times the factor: 150 to 160 is 10 × 2 =
        // 20, giving 120. Only the net movement counts: 145 - 150 = -5 pixels, which is -10 bars,
        // giving 90. The press need not be inside the window.
        QTest::newRow("back and forth") << 1000 << QStringList{"p150", "m160", "m140", "m145"} << 90;
        QTest::newRow("begun right of the window") << 1000 << QStringList{"p400", "m410"} << 120;
        QTest::newRow("begun left of the window") << 1000 << QStringList{"p40", "m35"} << 90;
        QTest::newRow("a second drag elsewhere")
            << 1000 << QStringList{"p150", "m160", "r160", "p450", "m440"} << 100;
        // Moving to 90 would give 100 - 120 = -20, so that move is dropped but the anchor still
        // moves to 90. Moving back to 150 is then +60 pixels = +120 bars, giving 220.
        QTest::newRow("past the first bar: dropped, the anchor follows")
            << 1000 << QStringList{"p150", "m90", "m150"} << 220;
        // Each 1-pixel move is worth half a bar, which truncates to 0, and the anchor moves
        // anyway, so the half bars never add up. A single 4-pixel move gives 2 bars, giving 102.
        QTest::newRow("half a bar a pixel, slow") << 250 << QStringList{"p250", "m251", "m252", "m253"} << 100;
        QTest::newRow("half a bar a pixel, fast") << 250 << QStringList{"p250", "m254"} << 102;
    }

    void drags()
    {
        QFETCH(int, bars);
        QFETCH(QStringList, steps);
        QFETCH(int, position);
        Bar bar(540, dailyReader(bars), 1, 100);
        for (const QString &step : steps) {
            // The first letter names the step and the rest is the column. Any letter other than p
            // or m counts as a release.
            const int x = step.mid(1).toInt();
            if (step.startsWith('p'))
                bar.press(QPoint(x, 20));
            else if (step.startsWith('m'))
                bar.drag(x);
            else
                bar.release(QPoint(x, 20));
        }
        QCOMPARE(bar.common.position(), position);
    }

    void lockThenANewSeries_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("step"); // days between bars
        QTest::addColumn<int>("position");
        // Locked at bar 100 of a daily series from 1 January 2024: 10 April 2024.
        QTest::newRow("the same day in another series") << 800 << QDate(2023, 6, 1) << 1 << 314;
        // Bars fall on 2 January plus even day counts. 10 April is 99 days after 2 January, an odd
        // count with no bar, so the bar at 98 days is taken: index 49.
        QTest::newRow("no bar that day: the one before") << 300 << QDate(2024, 1, 2) << 2 << 49;
        QTest::newRow("a series ending earlier: its last bar") << 50 << QDate(2023, 1, 1) << 1 << 49;
        QTest::newRow("a series starting later keeps the position") << 50 << QDate(2025, 1, 1) << 1 << 100;
    }

    void lockThenANewSeries()
    {
        QFETCH(int, bars);
        QFETCH(QDate, first);
        QFETCH(int, step);
        QFETCH(int, position);
        Bar bar(540, dailyReader(1000), 1, 100);
        // Ten columns left of the window's hit edge, at row 22, is the lock handle.
        bar.press(QPoint(bar.view.hitLeft() - 10, 22));
        QVERIFY(bar.view.isDateLocked());
        QVERIFY(bar.common.dateLocked());
        QCOMPARE(bar.view.lockedDateTime(), QDateTime(QDate(2024, 4, 10), QTime(0, 0)));
        const QVBexorData::ReaderH next = spacedReader(bars, first, step);
        bar.view.setReader(next);
        QCOMPARE(bar.common.position(), position);
        // The new series' overall high and low are taken over all its bars, not only the visible
        // ones.
        QCOMPARE(bar.view.masterMax(), next->calculateMax(0, bars));
        QCOMPARE(bar.view.masterMin(), next->calculateMin(0, bars));
    }

    void anUnlockedBarLeavesThePositionToTheWorkArea()
    {
        Bar bar(540, dailyReader(1000), 1, 100);
        const int handle = bar.view.hitLeft() - 10;
        // Pressing the handle a second time clears the lock again.
        bar.press(QPoint(handle, 22));
        bar.press(QPoint(handle, 22));
        QVERIFY(!bar.view.isDateLocked());
        QVERIFY(!bar.common.dateLocked());
        bar.view.setReader(spacedReader(800, QDate(2023, 6, 1), 1));
        // With no lock, changing the series sends no position to the work area.
        QCOMPARE(bar.workArea.positions, QList<int>{});
    }

    void aLockPastTheLastBarTakesTheNewestBar()
    {
        // At zoom 64 only 7 bars fit, so the work area shows the newest bar
        // with 7 empty ones after it; the handle is still on the bar.
        Bar bar(540, dailyReader(1000), 64, 1007);
        // 20 + 1007 / 2 = 523.5, which shows as 524. The press at 510 is on the handle left of
        // that edge.
        QCOMPARE(bar.view.hitLeft(), 524);
        bar.press(QPoint(510, 22));
        QVERIFY(bar.view.isDateLocked());
        // The lock takes bar 999, the newest bar, not the empty slot at position 1007.
        QCOMPARE(bar.view.lockedDateTime(), QDateTime(QDate(2026, 9, 26), QTime(0, 0)));
        bar.view.setReader(dailyReader(1500));
        // The longer series has a bar on that date at index 999, so the position moves back from
        // 1007.
        QCOMPARE(bar.common.position(), 999);
    }

    void aLockOnTheLeftArrowAlsoScrolls()
    {
        Bar bar(540, dailyReader(1000), 1, 30);
        QCOMPARE(bar.view.hitLeft(), 35);
        // Column 18 is on the left arrow and also on the handle, so one press does both.
        bar.press(QPoint(18, 22));
        QVERIFY(bar.view.isDateLocked());
        // The locked date is bar 30's, 30 days after 1 January, so the lock is taken before the
        // arrow scrolls by 2.
        QCOMPARE(bar.view.lockedDateTime().date(), QDate(2024, 1, 31));
        QCOMPARE(bar.common.position(), 28);
    }

    void profile_data()
    {
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("flat");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("firstTop");
        QTest::addColumn<int>("lastTop");
        // A column rises from row 41 by (close - lowest low) * 45 / range.
        // The daily series of 100 bars runs from a low of 9 to a high of
        // 110.5, its closes from 10.5 to 109.5.
        QTest::newRow("a bar a column") << 100 << false << 140 << 100 << 41 << -3;
        QTest::newRow("every other bar") << 100 << false << 90 << 50 << 41 << -3;
        QTest::newRow("40 pixels: no track") << 100 << false << 40 << 0 << 0 << 0;
        QTest::newRow("narrower") << 100 << false << 30 << 0 << 0 << 0;
        QTest::newRow("a flat series: half the height") << 20 << true << 60 << 20 << 21 << 21;
    }

    void profile()
    {
        QFETCH(int, bars);
        QFETCH(bool, flat);
        QFETCH(int, width);
        QFETCH(int, columns);
        QFETCH(int, firstTop);
        QFETCH(int, lastTop);
        Bar bar(width, flat ? spacedReader(bars, QDate(2024, 1, 1), 1, 5.0f) : dailyReader(bars));
        // The profile lines are drawn with the pen colour (0, 191, 255).
        const QList<QLineF> lines = bar.pens()->linesIn(QColor(0, 191, 255));
        QCOMPARE(lines.size(), columns);
        for (int i = 0; i < lines.size(); ++i) {
            // Columns start right after the left arrow at x 20, one pixel apart, and all rise from
            // row 41.
            QCOMPARE(lines.at(i).x1(), 20.0 + i);
            QCOMPARE(lines.at(i).x2(), 20.0 + i);
            QCOMPARE(lines.at(i).y1(), 41.0);
        }
        if (columns == 0)
            return;
        QCOMPARE(int(lines.first().y2()), firstTop);
        QCOMPARE(int(lines.last().y2()), lastTop);
    }

    void zoomMarksGrayAtTheLimits_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("plusGray");
        QTest::addColumn<bool>("minusGray");
        QTest::newRow("zoom 1") << 1 << true << false;
        QTest::newRow("zoom 2") << 2 << false << false;
        QTest::newRow("zoom 64") << 64 << false << false;
        // The plus mark greys at zoom 1 and the minus mark at zoom 128, the same limits the zoom
        // ladder stops at.
        QTest::newRow("zoom 128") << 128 << false << true;
    }

    void zoomMarksGrayAtTheLimits()
    {
        QFETCH(int, zoom);
        QFETCH(bool, plusGray);
        QFETCH(bool, minusGray);
        Bar bar(540, dailyReader(1000), zoom, 100);
        const int L = bar.view.windowLeft();
        QVERIFY(bar.pens()->linesIn(QColor(160, 160, 164)).isEmpty()); // no marks without the mouse
        bar.hover(300);
        const std::unique_ptr<RecordingDevice> pens = bar.pens();
        const QList<QLineF> gray = pens->linesIn(QColor(160, 160, 164));
        const QList<QLineF> white = pens->linesIn(Qt::white);
        // The marks are placed relative to the drawn window's left edge L, the plus arm on row 6
        // and the minus bar on row 37.
        const QLineF plusArm(L + 1, 6, L + 9, 6);
        const QLineF minus(L + 2, 37, L + 9, 37);
        QCOMPARE(gray.contains(plusArm), plusGray);
        QCOMPARE(white.contains(plusArm), !plusGray);
        QCOMPARE(gray.contains(minus), minusGray);
        QCOMPARE(white.contains(minus), !minusGray);
    }

    void hoverMarksComeAndGo()
    {
        Bar bar(540, dailyReader(1000), 1, 100);
        const QImage plain = bar.image();
        bar.hover(300);
        QVERIFY(bar.view.isHovered());
        const QImage hovered = bar.image();
        // Hovering repaints the bar with the marks and grips shown.
        QVERIFY(hovered != plain);
        // The grips run over the middle third of the window.
        const int L = bar.view.windowLeft();
        const int R = bar.view.windowRight();
        const QList<QLineF> grips = bar.pens()->linesIn(Qt::black);
        QVERIFY(std::any_of(grips.begin(), grips.end(), [&](const QLineF &line) {
            return line.x1() == L + (R - L) / 3 && line.y1() == 16 && line.y2() == 27;
        }));
        bar.leave();
        QVERIFY(!bar.view.isHovered());
        // Leaving restores exactly the image from before the hover.
        QCOMPARE(bar.image(), plain);
    }

    void anEmptySeriesShowsFrameAndArrowsOnly()
    {
        Bar bar(300, spacedReader(0, QDate(2024, 1, 1), 1));
        bar.common.setBackgroundColor(QColor(10, 20, 30));
        const QImage image = bar.image();
        // Both the background colour and the default one are checked by reading pixels the track
        // would otherwise cover.
        QCOMPARE(image.pixelColor(150, 22), QColor(10, 20, 30)); // no profile, no window
        QCOMPARE(image.pixelColor(150, 3), QColor(10, 20, 30));
        QCOMPARE(image.pixelColor(12, 22), QColor(Qt::white)); // the left arrow
        QCOMPARE(image.pixelColor(287, 22), QColor(Qt::white)); // the right arrow
        // With no bars the factor stays 1.
        QCOMPARE(bar.view.xFactor(), 1.0f);
    }

    void paintingWithoutAReaderThrowsNothing()
    {
        CommonData common;
        ScrollBarView view(&common);
        view.resize(200, 45);
        // The painting failure must be logged as a warning without escaping as an exception. The
        // view here has neither a reader nor a work area.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ScrollBarView: painting failed"));
        QImage image(view.size(), QImage::Format_ARGB32);
        view.render(&image);
        // The view still keeps its fixed 45-pixel height after the failed paint.
        QCOMPARE(view.height(), 45);
    }
};

ORVANTA_APP_TEST_MAIN(TestOverviewBar)
#include "tst_overviewbar.moc"
