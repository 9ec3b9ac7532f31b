// The view base: the mapping between bars, dates, columns, values and rows;
// the wheel; the master layer; drawing objects placed with the mouse; drops
// from the indicator library; the removal dialogs; and the time separators.

#include "widgets/App.h"

#include "chart/ChartView.h"
#include "chart/DrawObject.h"
#include "chart/DrawObjectsDialog.h"
#include "chart/IndicatorView.h"
#include "chart/IndicatorLayerRemoveDialog.h"
#include "chart/Line.h"
#include "chart/Ray.h"
#include "chart/Triangle.h"

#include "ChartTestSupport.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "widgets/DateForms.h"

#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QStandardItemModel>

#include <memory>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// A pointer move over `view` with `buttons` held (QTest's mouseMove moves
// the cursor, which a hidden widget never notices).
void moveTo(QWidget *view, const QPoint &at, Qt::MouseButtons buttons = Qt::NoButton)
{
    // `buttons` are the held buttons and NoButton the changed one, as in any move; the event goes
    // straight to the view, visible or not.
    QMouseEvent event(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// One time separator as read back from a recording device.
struct Separator
{
    // Column of the separator's line.
    int x;
    QString label;
    // Whether a thickened stroke marks the top of the line.
    bool yearMark;
};

// The separators drawn on `device`: each label's column (the text starts two
// pixels right of its line) and whether the top of its line is thickened.
QList<Separator> separatorsOn(const RecordingDevice &device)
{
    QList<Separator> found;
    for (const RecordingDevice::Text &text : device.texts) {
        // Labels are drawn two pixels right of their line, so the line's column is the text's x
        // minus 2.
        const int x = qRound(text.at.x()) - 2;
        bool thick = false;
        for (const QLineF &line : device.lines) {
            // The thickened top is a vertical stroke one column left of the separator line, ending
            // on row 20.
            if (qRound(line.x1()) == x - 1 && qRound(line.x2()) == x - 1 && qRound(line.y2()) == 20)
                thick = true;
        }
        // One entry per recorded text, so tests using this must draw no text but separator labels.
        found.append({x, text.text, thick});
    }
    return found;
}

} // namespace

class TestView : public QObject
{
    Q_OBJECT

private slots:
    // Installed once, before any test of the class runs.
    void initTestCase() { installStubFactory(); }

    void mapping_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("visible");
        // bar: the index under column x, or -1 when no bar lies there.
        QTest::newRow("zoom 1 at the left edge") << 500 << 1 << 0 << 0 << 0 << 455;
        // bar is position + x / zoom, truncated toward zero: 10 + 7 / 4 = 11 here, 3 + 63 / 8 = 10
        // in the next row.
        QTest::newRow("zoom 4, scrolled") << 500 << 4 << 10 << 7 << 11 << 113;
        QTest::newRow("zoom 8, last column of a bar") << 100 << 8 << 3 << 63 << 10 << 6;
        QTest::newRow("zoom 128 at full width") << 1920 << 128 << 0 << 200 << 1 << 14;
        // -1 / 3 truncates to 0, so the column left of the view still maps to the bar at the
        // position, 5.
        QTest::newRow("zoom 3, column -1 truncates to 0") << 300 << 3 << 5 << -1 << 5 << 85;
        // 90 + 40 / 2 = 110 lies past the last of the 100 bars, so no date is found.
        QTest::newRow("past the newest bar") << 500 << 2 << 90 << 40 << -1 << 227;
        // 46 − 45 leaves one column, room for one bar at zoom 1; 45 leaves none.
        QTest::newRow("46 pixels hold one bar") << 46 << 1 << 0 << 0 << 0 << 1;
        QTest::newRow("45 pixels hold none") << 45 << 1 << 0 << 0 << 0 << 0;
        // A zoom of 0 or below acts as 1: (300 − 45) / 1 = 255 bars, and bar 2 + 10 = 12.
        QTest::newRow("zoom 0 from a template works as 1") << 300 << 0 << 2 << 10 << 12 << 255;
        QTest::newRow("negative zoom works as 1") << 300 << -4 << 2 << 10 << 12 << 255;
    }

    void mapping()
    {
        QFETCH(int, width);
        QFETCH(int, zoom);
        QFETCH(int, position);
        QFETCH(int, x);
        QFETCH(int, bar);
        QFETCH(int, visible);
        CommonData common;
        common.setZoom(zoom);
        common.setPosition(position);
        FixedView view(&common, false);
        view.resize(width, 200);
        const QVBexorData::ReaderH reader = dailyReader(100);
        view.setReader(reader);

        QCOMPARE(view.numberOfVisibleQuotes(), visible);
        const QDateTime under = view.dateTimeOnPosition(x);
        if (bar < 0) {
            QVERIFY(under.isNull());
        } else {
            QCOMPARE(under, reader->quoteRef(bar).datetime());
            // getX gives the first column of the bar, whatever the time of day.
            const int z = common.zoom();
            QCOMPARE(view.getX(under), (bar - position) * z);
            // Five hours later in the same day still maps to the bar's first column.
            QCOMPARE(view.getX(under.addSecs(3600 * 5)), (bar - position) * z);
            // The chosen column lies at or after the bar's first column; only the -1 row lies left
            // of it.
            QVERIFY(x >= view.getX(under) || x < 0);
        }
        // A null date maps as bar -1, one bar left of bar 0 at this position.
        QCOMPARE(view.getX(QDateTime()), (-1 - position) * common.zoom());
    }

    void valueRows_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<float>("min");
        QTest::addColumn<float>("max");
        QTest::addColumn<float>("value");
        QTest::addColumn<int>("row"); // -1 with mapped false: no row
        QTest::addColumn<bool>("mapped");
        // row is (max − value) × height / (max − min), truncated toward zero: (100 − 25) × 100 /
        // 100 = 75 here, (20 − 12.5) × 50 / 10 = 37.5 → 37 below.
        QTest::newRow("quarter up") << 100 << 0.0f << 100.0f << 25.0f << 75 << true;
        QTest::newRow("max on row 0") << 100 << 0.0f << 100.0f << 100.0f << 0 << true;
        QTest::newRow("min on row H") << 100 << 0.0f << 100.0f << 0.0f << 100 << true;
        QTest::newRow("truncated toward zero") << 50 << 10.0f << 20.0f << 12.5f << 37 << true;
        // Values outside the range are not clipped: 0 in 10 to 20 gives (20 − 0) × 50 / 10 = 100,
        // and 30 gives −50.
        QTest::newRow("below the range") << 50 << 10.0f << 20.0f << 0.0f << 100 << true;
        QTest::newRow("above the range") << 50 << 10.0f << 20.0f << 30.0f << -50 << true;
        // (3 − 3.01) × 100 / 3 ≈ −0.33 truncates up to 0, not down to −1.
        QTest::newRow("negative truncates up") << 100 << 0.0f << 3.0f << 3.01f << 0 << true;
        // A flat range shows its value on the middle row, a 64th of the
        // value (1 around 0) reaching to either edge.
        QTest::newRow("flat range") << 100 << 5.0f << 5.0f << 5.0f << 50 << true;
        // The middle row is height / 2 in integers, so 101 rows also give 50.
        QTest::newRow("flat range, odd height") << 101 << 5.0f << 5.0f << 5.0f << 50 << true;
        QTest::newRow("flat penny stock") << 100 << 0.0021f << 0.0021f << 0.0021f << 50 << true;
        QTest::newRow("flat at 0") << 100 << 0.0f << 0.0f << 0.0f << 50 << true;
        // Around 0 the half-range is 1, so 1 lands on the top edge, row 0.
        QTest::newRow("flat at 0, 1 above") << 100 << 0.0f << 0.0f << 1.0f << 0 << true;
        // At 64 the half-range is 64 / 64 = 1, so 65 reaches row 0 and, in the next row, −65
        // reaches row 100.
        QTest::newRow("flat at 64, 65 on the top row") << 100 << 64.0f << 64.0f << 65.0f << 0 << true;
        QTest::newRow("flat at -64, -65 on row H") << 100 << -64.0f << -64.0f << -65.0f << 100 << true;
        // At both extremes of float a flat range still puts its value on the middle row.
        QTest::newRow("flat at the float range's end") << 100 << 3.4e38f << 3.4e38f << 3.4e38f << 50 << true;
        QTest::newRow("flat at the smallest float") << 100 << 1.0e-45f << 1.0e-45f << 1.0e-45f << 50 << true;
        // No height, a NaN or infinite value, or an infinite range: mapValue fails and getY gives
        // −1.
        QTest::newRow("no height") << 0 << 0.0f << 100.0f << 5.0f << -1 << false;
        QTest::newRow("not a number") << 100 << 0.0f << 100.0f << float(qQNaN()) << -1 << false;
        QTest::newRow("infinite") << 100 << 0.0f << 100.0f << float(qInf()) << -1 << false;
        QTest::newRow("infinite range") << 100 << 0.0f << float(qInf()) << 1.0f << -1 << false;
    }

    void valueRows()
    {
        QFETCH(int, height);
        QFETCH(float, min);
        QFETCH(float, max);
        QFETCH(float, value);
        QFETCH(int, row);
        QFETCH(bool, mapped);
        CommonData common;
        FixedView view(&common, true);
        view.resize(200, height);
        view.setRange(min, max);
        // Seeded with a value no row uses; compared only when mapValue succeeds.
        int mappedRow = 12345;
        QCOMPARE(view.mapValue(value, &mappedRow), mapped);
        QCOMPARE(view.getY(value), row);
        if (mapped) {
            QCOMPARE(mappedRow, row);
            // The inverse mapping lands within one row of the value.
            QVERIFY(qAbs(view.getY(view.valueOnPosition(row)) - row) <= 1);
        }
    }

    void wheel_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        // A notch of 120 moves 120 / 8 = 15 bars, toward older ones when positive: 10 would become
        // −5, so it stays at 10, while 20 becomes 5.
        QTest::newRow("one notch at 10 would go below 0") << 10 << 120 << 10;
        QTest::newRow("one notch at 20 shows 15 bars older") << 20 << 120 << 5;
        // A negative delta moves toward newer bars, 20 + 15 = 35; from 90, 105 passes the last of
        // the 100 bars and is refused.
        QTest::newRow("toward the user shows newer bars") << 20 << -120 << 35;
        QTest::newRow("past the newest bar is ignored") << 90 << -120 << 90;
        // Deltas under 8 move nothing: 7 / 8 = 0, while 8 / 8 = 1.
        QTest::newRow("a fine-grained delta moves nothing") << 20 << 7 << 20;
        QTest::newRow("eight eighths move one bar") << 20 << 8 << 19;
    }

    void wheel()
    {
        QFETCH(int, position);
        QFETCH(int, delta);
        QFETCH(int, expected);
        CommonData common;
        // The position changes only with a work area set as the views container, as the next test
        // shows without one.
        RecordingWorkArea workArea(&common);
        common.setViewsContainer(&workArea);
        common.setPosition(position);
        FixedView view(&common, true);
        view.resize(300, 100);
        view.setReader(dailyReader(100));
        // A vertical angle delta at the view's middle, with no buttons, modifiers or scroll phase.
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
        QCOMPARE(common.position(), expected);
        // The wheel is left for the parent widgets as well.
        QVERIFY(!event.isAccepted());
    }

    void withoutWorkAreaOrReaderNothingScrollsOrThrows()
    {
        CommonData common;
        common.setPosition(20);
        FixedView view(&common, true);
        view.resize(300, 100);
        QWheelEvent event(QPointF(50, 50), QPointF(50, 50), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event); // no reader
        view.setReader(dailyReader(100));
        QApplication::sendEvent(&view, &event); // no work area
        // Neither the event without a reader nor the one without a work area moved the position.
        QCOMPARE(common.position(), 20);
        // A view with no reader refuses a position with VTools::Error.
        QVERIFY_EXCEPTION_THROWN(FixedView(&common, true).setPosition(3), VTools::Error);
    }

    void masterLayerScalesThePane()
    {
        CommonData common;
        PaneView pane(&common);
        pane.resize(445, 200); // 400 columns: bars 0 to 99 all visible at zoom 4
        common.setZoom(4);
        auto *series = new StubSeries;
        series->setCommonData(&common);
        // A flat series of 100 zeros with one spike each way gives the master a known range, −10
        // to 1000.
        series->buffer("S").data.fill(0.0f, 100);
        series->buffer("S").data[50] = 1000.0f;
        series->buffer("S").data[60] = -10.0f;
        auto *average = new StubMA;
        average->setCommonData(&common);
        pane.addIndicatorLayer(series);
        pane.addIndicatorLayer(average);
        pane.setReader(dailyReader(100)); // hands the series to every layer
        // The average is computed on the series handed over above.
        average->start();
        // The first layer added to a pane becomes its master; the later one does not.
        QVERIFY(series->isMaster());
        QVERIFY(!average->isMaster());

        QImage image(pane.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        // The ranges checked below are set by drawing.
        pane.drawLayers(&painter);
        QCOMPARE(series->max(), 1000.0f);
        QCOMPARE(series->min(), -10.0f);
        QCOMPARE(pane.masterMax(), 1000.0f);
        // The other layer draws in the master's scale, not in its own range.
        QCOMPARE(average->max(), 1000.0f);
        QCOMPARE(average->min(), -10.0f);

        // Removing the master by name promotes the remaining layer, which then scales the pane
        // with its own data.
        pane.removeIndicatorLayers({"StubSeries"});
        QCOMPARE(pane.indicatorLayers().size(), 1);
        QVERIFY(average->isMaster());
        pane.drawLayers(&painter);
        // The moving average of closes 10.5 ... 109.5 over 3 bars: 0 while it
        // warms up, then up to 108.5.
        QCOMPARE(average->max(), 108.5f);
        // 108.5 is the mean of the last three closes, (107.5 + 108.5 + 109.5) / 3.
        QCOMPARE(average->min(), 0.0f);
        QCOMPARE(pane.masterMax(), 108.5f);
    }

    void removalByNameTakesEveryLayerOfThatName_data()
    {
        // The same removal on an indicator pane and on the price view, which differ in whether a
        // master is chosen.
        QTest::addColumn<bool>("priceView");
        QTest::newRow("indicator pane") << false;
        QTest::newRow("price view") << true;
    }

    void removalByNameTakesEveryLayerOfThatName()
    {
        QFETCH(bool, priceView);
        CommonData common;
        FixedView view(&common, priceView);
        // QPointer turns null when its layer is deleted, so the checks show removal deletes layers
        // rather than only dropping them.
        QPointer<IndicatorLayer> first = new StubMA;
        QPointer<IndicatorLayer> middle = new StubSeries;
        QPointer<IndicatorLayer> last = new StubMA;
        for (IndicatorLayer *layer : {first.data(), middle.data(), last.data()})
            view.addIndicatorLayer(layer);
        // In a pane the first layer becomes master; in the price view none does.
        QCOMPARE(first->isMaster(), !priceView);
        // Adding reparents the layer to the view.
        QCOMPARE(first->parent(), &view);
        // Each layer adds one action to the properties menu.
        QCOMPARE(view.propertiesMenu()->actions().size(), 3);

        // Both layers named StubMA go, wherever they stand in the list.
        view.removeIndicatorLayers({"StubMA"});
        QVERIFY(!first);
        QVERIFY(!last);
        QCOMPARE(view.indicatorLayers(), QList<IndicatorLayer *>{middle.data()});
        QCOMPARE(view.propertiesMenu()->actions().size(), 1);
        QCOMPARE(view.propertiesMenu()->actions().first()->text(), QString("StubSeries"));
        QCOMPARE(middle->isMaster(), !priceView);

        // Removing all layers deletes them and empties the menu.
        view.removeAllIndicatorLayers();
        QVERIFY(!middle);
        QVERIFY(view.propertiesMenu()->actions().isEmpty());
    }

    void aLayerDeletedElsewhereLeavesTheView()
    {
        CommonData common;
        PaneView pane(&common);
        auto *master = new StubSeries;
        auto *next = new StubMA;
        pane.addIndicatorLayer(master);
        pane.addIndicatorLayer(next);
        // Deleted from outside: the view drops it from its list and menu and promotes the next
        // layer.
        delete master;
        QCOMPARE(pane.indicatorLayers(), QList<IndicatorLayer *>{next});
        QVERIFY(next->isMaster());
        QCOMPARE(pane.propertiesMenu()->actions().size(), 1);
        QImage image(200, 100, QImage::Format_ARGB32);
        QPainter painter(&image);
        pane.drawLayers(&painter); // no dangling layer is drawn
    }

    void dragsDrawOneObject_data()
    {
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("objectName");
        QTest::newRow("line") << int(DrawObject::LineMode) << "Line";
        QTest::newRow("arc") << int(DrawObject::ArcMode) << "Arc";
        QTest::newRow("ellipse") << int(DrawObject::EllipseMode) << "Ellipse";
        QTest::newRow("rectangle") << int(DrawObject::RectMode) << "Rectangle";
        QTest::newRow("ray") << int(DrawObject::RayMode) << "Ray";
    }

    void dragsDrawOneObject()
    {
        QFETCH(int, tool);
        QFETCH(QString, objectName);
        CommonData common;
        common.setZoom(4);
        FixedView view(&common, false);
        view.resize(400, 200);
        // A 0 to 100 range on 200 rows maps row r to (200 − r) × 100 / 200.
        view.setRange(0.0f, 100.0f);
        const QVBexorData::ReaderH reader = dailyReader(100);
        view.setReader(reader);
        common.setDrawMode(DrawObject::Type(tool));
        QSignalSpy finished(&view, &View::drawFinished);

        // The press creates the object at once, as a green preview, and starts step 1.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(8, 50));
        QCOMPARE(view.drawObjects().size(), 1);
        DrawObject *object = view.drawObjects().first();
        QVERIFY(object->preview());
        QCOMPARE(object->color(), QColor(Qt::green));
        QCOMPARE(view.drawingStep(), 1);
        moveTo(&view, QPoint(40, 150), Qt::LeftButton);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(40, 150));

        QCOMPARE(view.drawObjects().size(), 1);
        QCOMPARE(object->objectName(), objectName);
        // Column 8 at zoom 4 is bar 2 and column 40 bar 10; row 150 gives (200 − 150) × 100 / 200
        // = 25.
        QCOMPARE(object->x1(), reader->quoteRef(2).datetime());
        QCOMPARE(object->y1(), 75.0f); // (200 - 50) * 100 / 200
        QCOMPARE(object->x2(), reader->quoteRef(10).datetime());
        QCOMPARE(object->y2(), 25.0f);
        // Two-point objects leave the third corner unset: a null date and −1.
        QVERIFY(object->x3().isNull());
        QCOMPARE(object->y3(), -1.0f);
        QVERIFY(!object->preview());
        QCOMPARE(object->color(), QColor(Qt::green));
        // Finishing resets the draw mode, clears the drawing in progress and emits drawFinished
        // once.
        QCOMPARE(common.drawMode(), DrawObject::None);
        QCOMPARE(view.drawingInProgress(), nullptr);
        QCOMPARE(finished.count(), 1);

        // The tool is gone: the next press draws nothing.
        QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
        QCOMPARE(view.drawObjects().size(), 1);
        // And the object is drawn on the view's mapping without complaint.
        QImage image(view.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        view.render(&image);
    }

    void triangleTakesADragAndAClick()
    {
        CommonData common;
        common.setZoom(4);
        FixedView view(&common, false);
        view.resize(400, 200);
        const QVBexorData::ReaderH reader = dailyReader(100);
        view.setReader(reader);
        common.setDrawMode(DrawObject::TriangleMode);
        QSignalSpy finished(&view, &View::drawFinished);

        // With the triangle tool a press creates a Triangle with every corner on the press point.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(8, 50));
        auto *triangle = qobject_cast<Triangle *>(view.drawObjects().value(0));
        QVERIFY(triangle);
        // All three corners start on the press point.
        QCOMPARE(triangle->x3(), reader->quoteRef(2).datetime());
        QCOMPARE(triangle->y3(), 75.0f);
        moveTo(&view, QPoint(40, 150), Qt::LeftButton);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(40, 150));
        // Releasing the drag fixes the second corner and moves to step 2; the triangle is not
        // finished yet.
        QCOMPARE(view.drawingStep(), 2);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(triangle->x3(), reader->quoteRef(2).datetime()); // not moved by the first side

        // The third corner follows the pointer without a button.
        moveTo(&view, QPoint(80, 20));
        // Column 80 at zoom 4 is bar 20; row 20 gives 90, as row 50 gave 75 above.
        QCOMPARE(triangle->x3(), reader->quoteRef(20).datetime());
        QCOMPARE(triangle->y3(), 90.0f);
        QVERIFY(triangle->preview());
        // The click fixes it where the pointer last moved.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
        // The press point (120, 120) is not used: the corner stays at bar 20 and 90.
        QCOMPARE(triangle->x3(), reader->quoteRef(20).datetime());
        QCOMPARE(triangle->y3(), 90.0f);
        QCOMPARE(triangle->x2(), reader->quoteRef(10).datetime());
        QVERIFY(!triangle->preview());
        QCOMPARE(common.drawMode(), DrawObject::None);
        QCOMPARE(finished.count(), 1);
        // The release after finishing adds no second object.
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
        QCOMPARE(view.drawObjects().size(), 1);
    }

    // A corner dropped right of the newest bar stays in the column it was
    // dropped on, at the date that column stands for: the next weekdays in
    // the day frame, the next weeks, months, quarters or years in the
    // others. The weekdays run from Monday 2023-12-04 to Friday 2024-01-19.
    void cornersRightOfTheNewestBarStay_data()
    {
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("tool");
        QTest::addColumn<int>("columns"); // right of the newest bar
        QTest::addColumn<QDate>("date");
        const int line = DrawObject::LineMode;
        const int triangle = DrawObject::TriangleMode;
        // One column right of Friday 2024-01-19 is Monday the 22nd; six columns run the 22nd to
        // 26th, then skip the weekend to the 29th; three reach the 24th.
        QTest::newRow("day, next column: Monday") << 0 << line << 1 << QDate(2024, 1, 22);
        QTest::newRow("day, six columns: over a weekend") << 0 << line << 6 << QDate(2024, 1, 29);
        QTest::newRow("day, triangle") << 0 << triangle << 3 << QDate(2024, 1, 24);
        // In the other frames the newest bar stands for 2024-01-19 and each column adds one unit:
        // two weeks give 2024-02-02, two quarters 2024-07-19, three years 2027-01-19.
        QTest::newRow("week") << 1 << line << 2 << QDate(2024, 2, 2);
        QTest::newRow("week, triangle") << 1 << triangle << 1 << QDate(2024, 1, 26);
        QTest::newRow("month") << 2 << line << 1 << QDate(2024, 2, 19);
        QTest::newRow("quarter") << 3 << line << 2 << QDate(2024, 7, 19);
        QTest::newRow("year") << 4 << triangle << 3 << QDate(2027, 1, 19);
    }

    void cornersRightOfTheNewestBarStay()
    {
        QFETCH(int, frame);
        QFETCH(int, tool);
        QFETCH(int, columns);
        QFETCH(QDate, date);
        auto *days = new QVBexorData::Reader;
        // Only Monday to Friday are added: 35 bars, from 20 in December and 15 in January.
        for (QDate day(2023, 12, 4); day <= QDate(2024, 1, 19); day = day.addDays(1))
            if (day.dayOfWeek() <= 5)
                days->appendQuote(QVBexorData::Quote(QDateTime(day, QTime(0, 0)), 10, 12, 9, 11, 100));
        const QVBexorData::ReaderH reader(days);
        // Converted before the view gets it, so `newest` counts bars in the chosen frame.
        reader->setTimeFrameMode(QVBexorData::Reader::TimeFrameMode(frame));
        const int newest = reader->numberOfQuotes() - 1;

        CommonData common;
        common.setZoom(4);
        FixedView view(&common, false);
        view.resize(400, 200);
        view.setRange(0.0f, 100.0f);
        view.setReader(reader);
        common.setDrawMode(DrawObject::Type(tool));
        // Pressed on the oldest bar, dropped in the middle of the column.
        const int dropped = (newest + columns) * 4;
        // Column 1 at zoom 4 is bar 0, the oldest.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(1, 50));
        moveTo(&view, QPoint(dropped + 2, 150), Qt::LeftButton);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(dropped + 2, 150));
        if (tool == DrawObject::TriangleMode) {
            moveTo(&view, QPoint(dropped + 1, 20));
            QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(dropped + 1, 20));
        }
        QCOMPARE(common.drawMode(), DrawObject::None);
        QCOMPARE(view.drawObjects().size(), 1);
        const DrawObject *object = view.drawObjects().first();
        QCOMPARE(object->x2().date(), date);
        if (tool == DrawObject::TriangleMode)
            QCOMPARE(object->x3().date(), date);

        // Drawn from the oldest bar to the column it was dropped on.
        RecordingDevice device(view.size());
        QPainter painter(&device);
        view.drawDrawObjects(&painter);
        QVERIFY(!device.lines.isEmpty());
        const QLineF first = device.lines.first();
        // Lines run from the oldest bar's first column, 0, to the first column dropped on, not to
        // the drop point two pixels further.
        QCOMPARE(qRound(first.x1()), 0);
        QCOMPARE(qRound(first.x2()), dropped);
        // No stroke of the drawing lies at any other column.
        for (const QLineF &drawn : qAsConst(device.lines))
            for (const qreal x : {drawn.x1(), drawn.x2()})
                QVERIFY2(qRound(x) == 0 || qRound(x) == dropped, qPrintable(QString::number(x)));
    }

    void rightClickShowsTheMenuThenStartsTheDrawing()
    {
        CommonData common;
        FixedView view(&common, false);
        view.resize(300, 100);
        view.setReader(dailyReader(100));
        common.setDrawMode(DrawObject::LineMode);
        common.setGrid(false);
        bool menuShown = false;
        // The timer fires while the menu is open, so mousePress must stay in the menu until it
        // closes; the lambda records its visibility and closes it so mousePress can return.
        QTimer::singleShot(0, [&] {
            menuShown = view.contextMenu()->isVisible();
            view.contextMenu()->close();
        });
        QTest::mousePress(&view, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QVERIFY(menuShown);
        // Closing the menu does not drop the tool: the right press still starts a line, with one
        // object at step 1.
        QCOMPARE(view.drawingStep(), 1);
        QCOMPARE(view.drawObjects().size(), 1);
    }

    void aNewReaderClearsTheDrawingsATimeFrameKeepsThem()
    {
        CommonData common;
        FixedView view(&common, false);
        view.resize(300, 100);
        const QVBexorData::ReaderH reader = dailyReader(100);
        view.setReader(reader);
        common.setDrawMode(DrawObject::LineMode);
        // A line made by one press and release.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QPointer<DrawObject> line = view.drawObjects().value(0);
        QVERIFY(line);

        // The work area converts the same reader to another time frame.
        reader->setTimeFrameMode(QVBexorData::Reader::Week);
        QCOMPARE(view.drawObjects().size(), 1);
        QVERIFY(line);

        // Setting another reader deletes every drawing of the view.
        view.setReader(dailyReader(50));
        QVERIFY(view.drawObjects().isEmpty());
        QVERIFY(!line); // deleted, not only forgotten
    }

    void aDrawingInProgressIsDroppedByANewReader()
    {
        CommonData common;
        FixedView view(&common, false);
        view.resize(300, 100);
        view.setReader(dailyReader(100));
        common.setDrawMode(DrawObject::TriangleMode);
        QSignalSpy finished(&view, &View::drawFinished);
        // The triangle is still in progress after the press.
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QPointer<DrawObject> unfinished = view.drawingInProgress();
        QVERIFY(unfinished);

        // A new reader deletes the unfinished triangle, resets the step and the draw mode and
        // emits drawFinished once.
        view.setReader(dailyReader(50));
        QVERIFY(!unfinished);
        QCOMPARE(view.drawingInProgress(), nullptr);
        QCOMPARE(view.drawingStep(), 0);
        QCOMPARE(common.drawMode(), DrawObject::None);
        QCOMPARE(finished.count(), 1);
        // The rest of the gesture finds nothing to finish.
        moveTo(&view, QPoint(50, 50), Qt::LeftButton);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
        QVERIFY(view.drawObjects().isEmpty());
    }

    void aDrawingDeletedElsewhereLeavesTheView()
    {
        CommonData common;
        FixedView view(&common, false);
        view.resize(300, 100);
        view.setReader(dailyReader(100));
        common.setDrawMode(DrawObject::LineMode);
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        // The object is deleted outside the view, which removes it from its list at once.
        delete view.drawingInProgress();
        QVERIFY(view.drawObjects().isEmpty());
        // The rest of the gesture and a full render must not reach the deleted object.
        moveTo(&view, QPoint(50, 50), Qt::LeftButton);
        QTest::mouseRelease(&view, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
        QImage image(view.size(), QImage::Format_ARGB32);
        view.render(&image);
    }

    void rayEnds_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("through");
        QTest::addColumn<QPoint>("end");
        // View height 200 throughout.
        QTest::newRow("anchors on one row: the ray falls") << QPoint(10, 50) << QPoint(30, 50) << QPoint(3159, 199);
        QTest::newRow("falling to the bottom row") << QPoint(0, 100) << QPoint(9, 109) << QPoint(99, 199);
        QTest::newRow("rising to the row above the top") << QPoint(0, 100) << QPoint(10, 89) << QPoint(109, -1);
        QTest::newRow("h = 0 divides by 1") << QPoint(10, 50) << QPoint(30, 49) << QPoint(1059, 49);
        QTest::newRow("rising from row 0 uses numerator 1") << QPoint(10, 0) << QPoint(20, -5) << QPoint(11, -2);
        QTest::newRow("leftward") << QPoint(100, 100) << QPoint(89, 109) << QPoint(-1, 199);
        // An anchor 10^8 columns out still gives an end, 10^7 − 1, that fits in int.
        QTest::newRow("far outside stays an int") << QPoint(0, 199) << QPoint(100000000, 198)
                                                  << QPoint(10000000 - 1, 198);
    }

    void rayEnds()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, through);
        QFETCH(QPoint, end);
        // rayEnd is static and uses only the two anchors and the view height, so no view is
        // needed.
        QCOMPARE(DrawObject::rayEnd(from, through, 200), end);
    }

    // A drawing on a flat scale stands where its value is: on the middle row.
    void aFlatScaleDrawsObjectsOnItsValue()
    {
        CommonData common;
        FixedView view(&common, false);
        view.resize(300, 100);
        view.setReader(dailyReader(100));
        // A 7 to 7 range on 100 rows puts 7 on the middle row, 50.
        view.setRange(7.0f, 7.0f);
        auto *line = new Line(&view);
        line->setX1Y1(view.dateTimeOnPosition(0), 7.0f);
        line->setX2Y2(view.dateTimeOnPosition(50), 7.0f);
        view.addDrawObject(line);
        RecordingDevice device(view.size());
        QPainter painter(&device);
        view.drawDrawObjects(&painter);
        QCOMPARE(device.lines.size(), 1);
        QCOMPARE(device.lines.at(0).y1(), 50.0);
        QCOMPARE(device.lines.at(0).y2(), 50.0);
        // On 0 to 10 the same value maps to (10 − 7) × 100 / 10 = 30.
        view.setRange(0.0f, 10.0f);
        // The device keeps its earlier recording, so this draw adds the second line.
        view.drawDrawObjects(&painter);
        QCOMPARE(device.lines.size(), 2);
        QCOMPARE(device.lines.at(1).y1(), 30.0);
    }

    void dropsMakeIndicatorsByName()
    {
        CommonData common;
        PaneView pane(&common);
        pane.resize(300, 100);
        pane.setReader(dailyReader(30));
        QStandardItemModel model;
        // Three names, one unknown and one repeated, dragged from an item model.
        for (const char *name : {"StubMA", "Unknown", "StubMA"})
            model.appendRow(new QStandardItem(QString::fromLatin1(name)));
        std::unique_ptr<QMimeData> data(
            model.mimeData({model.index(0, 0), model.index(1, 0), model.index(2, 0)}));
        // indicatorNames gives every dragged name in order, keeping duplicates and unknown names.
        QCOMPARE(View::indicatorNames(data.get()), QStringList({"StubMA", "Unknown", "StubMA"}));

        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pane, &enter);
        // Item-model data is accepted on entering the pane.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pane, &drop);

        // One layer per known name: both StubMA, while Unknown makes none.
        QCOMPARE(pane.indicatorLayers().size(), 2);
        for (IndicatorLayer *layer : pane.indicatorLayers()) {
            auto *average = qobject_cast<StubMA *>(layer);
            QVERIFY(average);
            QVERIFY(!average->isMaster()); // a dropped layer never scales the view
            // Each dropped layer is initialised and started exactly once, with the pane's shared
            // data and an MA buffer as long as the 30-bar series.
            QCOMPARE(average->inits, 1);
            QCOMPARE(average->starts, 1);
            QCOMPARE(average->commonData(), &common);
            QCOMPARE(average->buffer("MA").data.size(), 30);
        }
    }

    void otherDragsAreRefused()
    {
        CommonData common;
        PaneView pane(&common);
        QMimeData text;
        text.setText("StubMA");
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pane, &enter);
        // Plain text naming an indicator is refused on enter, and a drop sent anyway adds nothing.
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pane, &drop);
        QVERIFY(pane.indicatorLayers().isEmpty());
    }

    void aDropWithoutReaderThrowsNothing()
    {
        CommonData common;
        PaneView pane(&common);
        QStandardItemModel model;
        model.appendRow(new QStandardItem("StubMA"));
        std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0)}));
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pane, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&pane, &drop); // start() meets no reader
        // The layer is still added although there is no series to compute on.
        QCOMPARE(pane.indicatorLayers().size(), 1);
    }

    void removalDialogRemovesTheChosenNames()
    {
        CommonData common;
        PaneView pane(&common);
        pane.addIndicatorLayer(new StubMA);
        pane.addIndicatorLayer(new StubSeries);
        // The queued answer for the dialog is the list of names to remove.
        TestSupport::DialogAnswers answers({QStringList{"StubMA"}});
        pane.slotRemoveIndicatorLayer();
        // asked() records each dialog's title; exactly one dialog was shown.
        QCOMPARE(answers.asked(), QStringList{"Remove Indicator(s)"});
        QCOMPARE(pane.indicatorLayers().size(), 1);
        QCOMPARE(pane.indicatorLayers().first()->name(), QString("StubSeries"));

        // Cancelling the second dialog removes nothing.
        answers.push(int(QDialog::Rejected));
        pane.slotRemoveIndicatorLayer();
        QCOMPARE(pane.indicatorLayers().size(), 1);
    }

    void removalDialogShowsFullNames()
    {
        IndicatorLayerRemoveDialog dialog;
        dialog.setIndicators({"StubMA", "Unknown"});
        QCOMPARE(dialog.list()->count(), 2);
        // Known names get their full name as tooltip; an unknown name is still listed, with an
        // empty tooltip.
        QCOMPARE(dialog.list()->item(0)->toolTip(), QString("Stub Moving Average"));
        QCOMPARE(dialog.list()->item(1)->toolTip(), QString());
        // Within 64 × 64 the icon's largest size is 14 × 14.
        QCOMPARE(dialog.list()->item(0)->icon().actualSize(QSize(64, 64)), QSize(14, 14));
    }

    void drawObjectsLeftOutAreDeleted_data()
    {
        QTest::addColumn<QVariant>("answer");
        QTest::addColumn<QList<int>>("kept"); // indices of the objects that stay
        // An answer lists indices to remove, or is Rejected to cancel; {3, 0} removes the ray and
        // the first line, keeping 1 and 2.
        QTest::newRow("remove the second line") << QVariant(QVariantList{1}) << QList<int>{0, 2, 3};
        QTest::newRow("remove nothing") << QVariant(QVariantList{}) << QList<int>{0, 1, 2, 3};
        QTest::newRow("cancel") << QVariant(int(QDialog::Rejected)) << QList<int>{0, 1, 2, 3};
        QTest::newRow("remove the ray and a line") << QVariant(QVariantList{3, 0}) << QList<int>{1, 2};
    }

    void drawObjectsLeftOutAreDeleted()
    {
        QFETCH(QVariant, answer);
        QFETCH(QList<int>, kept);
        CommonData common;
        FixedView view(&common, false);
        // QPointer shows afterwards which objects were deleted.
        QList<QPointer<DrawObject>> objects;
        for (int i = 0; i < 3; ++i)
            objects << new Line(&view);
        // Three lines then a ray, so indices 0 to 2 are lines and 3 the ray.
        objects << new Ray(&view);
        for (DrawObject *object : objects)
            view.addDrawObject(object);
        TestSupport::DialogAnswers answers({answer});
        view.slotDrawObjects();
        QCOMPARE(answers.asked(), QStringList{"Draw Object(s)"});
        QList<DrawObject *> expected;
        for (int i = 0; i < objects.size(); ++i) {
            if (kept.contains(i))
                expected << objects.at(i).data();
            else
                QVERIFY2(!objects.at(i), "an object taken out of the view is deleted");
        }
        // The kept objects stay in their original order.
        QCOMPARE(view.drawObjects(), expected);
    }

    void drawObjectsDialogListsByKind()
    {
        CommonData common;
        FixedView view(&common, false);
        DrawObjectsDialog dialog;
        QList<DrawObject *> objects{new Line(&view), new Line(&view), new Line(&view), new Ray(&view)};
        // Each object is listed by its kind, in the given order.
        dialog.setDrawObjects(objects);
        QStringList texts;
        for (int i = 0; i < dialog.list()->count(); ++i)
            texts << dialog.list()->item(i)->text();
        QCOMPARE(texts, QStringList({"Line", "Line", "Line", "Ray"}));
        // Deleted here, before the view that parents them.
        qDeleteAll(objects);
    }

    void separators_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("timeFrame");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<int>("bars");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("expected"); // "x label" and "+" for a year mark
        QTest::addColumn<QString>("language");

        const int day = QVBexorData::Reader::Day;
        // One bar per calendar day from `first`, so weeks lie 7 bars apart: Monday 2024-12-23
        // (week 52) at 0 with the mark, 2024-12-30 (ISO week 1) at 7 labelled with its date's
        // year, 2025-01-06 at 14.
        QTest::newRow("weeks across the new year: ISO week, the date's year")
            << int(View::WeekSeparator) << day << QDate(2024, 12, 23) << 20 << 1 << 0 << 200
            << QStringList{"0 52.24+", "7 1.24", "14 2.25"} << QString("en");
        // Columns are bar × zoom: 7 × 4 = 28 and 14 × 4 = 56.
        QTest::newRow("zoom 4 puts them on multiples of 4")
            << int(View::WeekSeparator) << day << QDate(2024, 12, 23) << 20 << 4 << 0 << 200
            << QStringList{"0 52.24+", "28 1.24", "56 2.25"} << QString("en");
        // Sunday 2024-02-11 lies in week 6; Monday the 12th starts week 7 one bar later.
        QTest::newRow("week 7 of 2024") << int(View::WeekSeparator) << day << QDate(2024, 2, 11) << 3 << 1 << 0
                                        << 100 << QStringList{"0 6.24+", "1 7.24"} << QString("en");
        QTest::newRow("no weeks on a weekly chart")
            << int(View::WeekSeparator) << int(QVBexorData::Reader::Week) << QDate(2024, 12, 23) << 40 << 1 << 0
            << 200 << QStringList{} << QString("en");
        // 2024-01-30 at 0 with the mark; February 1 is bar 2, at 2 × 2 = 4.
        QTest::newRow("months") << int(View::MonthSeparator) << day << QDate(2024, 1, 30) << 5 << 2 << 0 << 200
                                << QStringList{"0 Jan24+", "4 Feb24"} << QString("en");
        // Under a C locale, the language shown names the months.
        QTest::newRow("months in Russian") << int(View::MonthSeparator) << day << QDate(2024, 1, 30) << 5 << 2 << 0
                                           << 200 << QStringList{"0 янв.24+", "4 февр.24"} << QString("ru");
        // 2024 is a leap year: February 28, 29, then March 1 at bar 2.
        QTest::newRow("months in German") << int(View::MonthSeparator) << day << QDate(2024, 2, 28) << 5 << 2 << 0
                                          << 200 << QStringList{"0 Feb.24+", "4 März24"} << QString("de");
        // On quarterly bars from 2023-11-01, bar 0 is 2023 and bar 1 starts 2024, each labelled
        // with the mark.
        QTest::newRow("years on a quarterly chart")
            << int(View::YearSeparator) << int(QVBexorData::Reader::Quarter) << QDate(2023, 11, 1) << 200 << 1 << 0
            << 100 << QStringList{"0 2023+", "1 2024+"} << QString("en");
        // Quarter separators skip the first bar: July 1 is 30 + 31 + 30 = 91 bars after
        // 2024-04-01.
        QTest::newRow("quarters: none at the first bar, Q3 at July")
            << int(View::QuarterSeparator) << day << QDate(2024, 4, 1) << 100 << 1 << 0 << 300
            << QStringList{"91 Q3"} << QString("en");
        // 2024-12-30 plus 2 days is 2025-01-01, Q1, which carries the mark.
        QTest::newRow("Q1 has the year mark") << int(View::QuarterSeparator) << day << QDate(2024, 12, 30) << 5 << 1
                                              << 0 << 100 << QStringList{"2 Q1+"} << QString("en");
        // Position 5 makes 2024-12-28 the first visible bar; 2024-12-30 lies 2 columns on and
        // 2025-01-06 at 9.
        QTest::newRow("scrolled into the series")
            << int(View::WeekSeparator) << day << QDate(2024, 12, 23) << 20 << 1 << 5 << 200
            << QStringList{"0 52.24+", "2 1.24", "9 2.25"} << QString("en");
        QTest::newRow("no separator without bars") << int(View::WeekSeparator) << day << QDate(2024, 1, 1) << 0 << 1
                                                   << 0 << 200 << QStringList{} << QString("en");
        // 45 − 45 leaves no column for bars.
        QTest::newRow("none in a view 45 pixels wide")
            << int(View::WeekSeparator) << day << QDate(2024, 12, 23) << 20 << 1 << 0 << 45 << QStringList{}
            << QString("en");
        QTest::newRow("none chosen") << int(View::NoSeparator) << day << QDate(2024, 12, 23) << 20 << 1 << 0 << 200
                                     << QStringList{} << QString("en");
    }

    void separators()
    {
        QFETCH(int, kind);
        QFETCH(int, timeFrame);
        QFETCH(QDate, first);
        QFETCH(int, bars);
        QFETCH(int, zoom);
        QFETCH(int, position);
        QFETCH(int, width);
        QFETCH(QStringList, expected);
        QFETCH(QString, language);
        QVWidgets::App::theApp()->setCurrentLanguage(language);
        // The guard restores English even when a failing check returns early.
        const auto restore = qScopeGuard([] { QVWidgets::App::theApp()->setCurrentLanguage("en"); });
        CommonData common;
        common.setZoom(zoom);
        common.setPosition(position);
        common.setTimeSeparator(View::TimeSeparator(kind));
        FixedView view(&common, true);
        view.resize(width, 100);
        const QVBexorData::ReaderH reader = dailyReader(bars, first);
        // The reader is daily already; only other frames need converting.
        if (timeFrame != QVBexorData::Reader::Day)
            reader->setTimeFrameMode(QVBexorData::Reader::TimeFrameMode(timeFrame));
        view.setReader(reader);

        RecordingDevice device(view.size());
        QPainter painter(&device);
        view.showTimeSeparators(&painter);
        painter.end();
        QStringList found;
        for (const Separator &separator : separatorsOn(device))
            found << QString("%1 %2%3").arg(separator.x).arg(separator.label, separator.yearMark ? "+" : "");
        QCOMPARE(found, expected);
        // Each separator is a line over the full height at its column.
        for (const Separator &separator : separatorsOn(device)) {
            // From row 0 to row 100, the view's full height.
            QVERIFY(std::any_of(device.lines.begin(), device.lines.end(), [&](const QLineF &line) {
                return qRound(line.x1()) == separator.x && line.y1() == 0 && line.y2() == 100;
            }));
        }
    }

    // The separators' labels stand on the baseline of the view's title, the
    // price view's caption or a pane's indicator labels: one that would run
    // into the title gives way to it, while its line is drawn all the same,
    // and the labels clear of the title stay. The first visible bar always
    // starts a month, so the first label would always meet the title.
    void separatorLabelsGiveWayToTheTitle_data()
    {
        QTest::addColumn<bool>("priceView");
        QTest::addColumn<QString>("label"); // of the indicator laid on the view
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("given"); // labels left out, at least
        const QString longLabel = QStringLiteral("Bollinger Bands (20, 2.5, typical price, exponential)");
        for (const char *language : {"en", "de", "ru"}) {
            const QString in = QStringLiteral(", ") + QLatin1String(language);
            // One set of rows per language; the month labels' widths change with it, and so do the
            // overlaps.
            QTest::newRow(qPrintable("a pane" + in)) << false << "MA(3)" << 2 << QString(language) << 1;
            // Zoom 1 halves the spacing of month separators against zoom 2, so more labels fall
            // within the title.
            QTest::newRow(qPrintable("a pane, bars close together" + in)) << false << "MA(3)" << 1 << QString(language) << 2;
            QTest::newRow(qPrintable("a pane with a long title" + in)) << false << longLabel << 2 << QString(language) << 3;
            // The price view's title starts with the symbol and name before the label, so it
            // reaches further right.
            QTest::newRow(qPrintable("the price view" + in)) << true << "MA(3)" << 2 << QString(language) << 2;
            QTest::newRow(qPrintable("the price view with a long title" + in)) << true << longLabel << 3 << QString(language) << 3;
        }
    }

    void separatorLabelsGiveWayToTheTitle()
    {
        QFETCH(bool, priceView);
        QFETCH(QString, label);
        QFETCH(int, zoom);
        QFETCH(QString, language);
        QFETCH(int, given);
        QVWidgets::App::theApp()->setCurrentLanguage(language);
        const auto restore = qScopeGuard([] { QVWidgets::App::theApp()->setCurrentLanguage("en"); });
        CommonData common;
        common.setZoom(zoom);
        common.setTimeSeparator(View::MonthSeparator);
        std::unique_ptr<View> view;
        if (priceView) {
            auto *chart = new ChartView(&common);
            chart->setName(QStringLiteral("Acme Corporation"));
            view.reset(chart);
        } else {
            view.reset(new IndicatorView(&common));
        }
        view->resize(600, 150);
        // 400 daily bars from 2024-01-20 put many month separators within 600 columns.
        const QVBexorData::ReaderH reader = dailyReader(400, QDate(2024, 1, 20));
        reader->setSymbol(QStringLiteral("ACME"));
        view->setReader(reader);
        auto *layer = new StubMA;
        view->addIndicatorLayer(layer);
        // The layer is set up by hand after being added, with its label set last so the title
        // shows it.
        layer->setCommonData(&common);
        layer->setReader(reader);
        layer->init();
        layer->start();
        layer->setLabel(label);

        RecordingDevice device(view->size());
        view->render(&device);
        // The title's texts, and where it ends: the price view writes it in
        // the shared font, a pane in its own.
        const QFontMetrics shared(common.font());
        const QFontMetrics own(view->font());
        const QFontMetrics &titleFont = priceView ? shared : own;
        int titleEnd = 0;
        QStringList written;
        for (const RecordingDevice::Text &text : device.texts) {
            // Title pieces are texts on baseline row 20 ending in "; "; titleEnd is where the
            // furthest one ends.
            if (qRound(text.at.y()) == 20 && text.text.endsWith(QLatin1String("; "))) {
                written << text.text;
                titleEnd = qMax(titleEnd, qRound(text.at.x()) + titleFont.horizontalAdvance(text.text));
            }
        }
        QCOMPARE(written.last(), label + "; ");
        QCOMPARE(written.first(), priceView ? QStringLiteral("ACME (Acme Corporation); ") : label + "; ");
        QVERIFY(titleEnd > 10);

        // The separators: their yellow lines over the full height.
        QList<int> columns;
        // Only full-height yellow lines count, once per column.
        for (const QLineF &line : device.linesIn(QColor(Qt::yellow))) {
            if (line.y1() == 0 && line.y2() >= 149 && !columns.contains(qRound(line.x1())))
                columns << qRound(line.x1());
        }
        QVERIFY(columns.size() > given);
        QCOMPARE(columns.first(), 0);
        int left = 0;
        const QLocale shown = QVWidgets::DateForms::locale();
        for (const int x : columns) {
            // Column x shows bar x / zoom, labelled with its month as "MMMyy" in the shown
            // language.
            const QString month = shown.toString(reader->quoteRef(x / zoom).datetime().date(), QStringLiteral("MMMyy"));
            // A label meets the title when its span from x + 2 overlaps the title's, from column
            // 10 to titleEnd.
            const bool meets = x + 2 < titleEnd && x + 2 + own.horizontalAdvance(month) > 10;
            int drawn = 0;
            for (const RecordingDevice::Text &text : device.texts)
                drawn += text.text == month && qRound(text.at.x()) == x + 2 && qRound(text.at.y()) == 20;
            // A label meeting the title is left out; any other is drawn exactly once at x + 2 on
            // row 20.
            QVERIFY2(drawn == (meets ? 0 : 1), qPrintable(QString("%1 at %2, title to %3").arg(month).arg(x).arg(titleEnd)));
            left += meets;
        }
        QVERIFY2(left >= given, qPrintable(QString::number(left)));
    }

    void separatorsNeedAReader()
    {
        CommonData common;
        common.setTimeSeparator(View::YearSeparator);
        FixedView view(&common, true);
        view.resize(200, 100);
        QImage image(view.size(), QImage::Format_ARGB32);
        QPainter painter(&image);
        // Drawing separators without a reader throws VTools::Error.
        QVERIFY_EXCEPTION_THROWN(view.showTimeSeparators(&painter), VTools::Error);
    }
};

ORVANTA_APP_TEST_MAIN(TestView)
#include "tst_view.moc"
