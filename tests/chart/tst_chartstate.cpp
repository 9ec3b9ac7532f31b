// The shared chart state, the chart colour editor behind it, and the label
// box of the view drawing tools.

#include "widgets/App.h"

#include "chart/CommonData.h"
#include "chart/ViewDrawTools.h"
#include "chart/ViewParameters.h"

#include "support/TestMain.h"

#include "VTools/SettingsStore.h"

#include <QMenu>
#include <QPushButton>
#include <QSettings>

using namespace QVBexorView;

namespace {

// Lists the thirteen colour names of a chart state in one fixed order: background, grid, margin
// numbers, both margin backgrounds, label, up and down bars, up and down candles, up and down
// candle borders, line. A single QStringList comparison then checks a whole palette, and a
// mismatch shows which position differs.
QStringList colours(const CommonData &data)
{
    return {data.backgroundColor().name(), data.gridColor().name(), data.marginNumbersColor().name(),
            data.marginBackgroundColor().name(), data.marginBackground2Color().name(), data.labelColor().name(),
            data.upBarColor().name(), data.downBarColor().name(), data.upCandleColor().name(),
            data.downCandleColor().name(), data.upCandleBorderColor().name(),
            data.downCandleBorderColor().name(), data.lineColor().name()};
}

// Removes the stored entry under the full key for "ViewParameters". Colours and the 3D switch
// written by one test function, such as storedColours or a reset, then cannot reach a CommonData
// or ViewParameters built in the next one.
void clearStoredColours()
{
    VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey(QStringLiteral("ViewParameters")));
}

} // namespace

class TestChartState : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. freshState's built-in palette and the
    // check that no scheme writes the store both depend on starting with nothing stored.
    void init() { clearStoredColours(); }

    // Nothing is stored at this point, so every value below comes from the constructor's own
    // defaults and not from the settings store.
    void freshState()
    {
        CommonData data;
        QCOMPARE(data.zoom(), 1);
        QCOMPARE(data.position(), 0);
        QVERIFY(data.grid());
        QCOMPARE(data.timeSeparator(), View::NoSeparator);
        QCOMPARE(data.drawMode(), DrawObject::None);
        QVERIFY(!data.dateLocked());
        QVERIFY(!data.pointerInfoMode());
        QVERIFY(!data.crossMode());
        QCOMPARE(data.pointerPosition(), 30);
        QCOMPARE(data.mousePosition(), QPoint(0, 0));
        QCOMPARE(data.viewsContainer(), nullptr);
        QCOMPARE(data.font().family(), QString("Arial"));
        // 10 pixels at any screen resolution, as the views were laid out.
        QCOMPARE(data.font().pixelSize(), 10);
        // The built-in defaults: the program's own scheme with 3D on.
        QCOMPARE(colours(data), QStringList({"#000000", "#252525", "#ffffff", "#000000", "#505050", "#ffffff",
                                             "#00bfff", "#ff0000", "#00bfff", "#ff0000", "#00bfff", "#ff0000",
                                             "#00bfff"}));
        // 3D belongs to the built-in scheme; the "default" row of schemesEmitOnceSettersNever also
        // expects it on.
        QVERIFY(data.threeD());
    }

    // CommonData reads the stored colours when it is constructed, so the values are written first.
    // A stored colour replaces its default, and an empty string falls back to the default, so the
    // line stays #00bfff. A key never written keeps its default, so the background stays #000000,
    // and a stored false turns 3D off.
    void storedColours()
    {
        QVWidgets::App *app = QVWidgets::App::theApp();
        app->setSettingsValue("ViewParameters/Grid", "#123456");
        app->setSettingsValue("ViewParameters/Line", ""); // empty: the default
        app->setSettingsValue("ViewParameters/ThreeD", false);
        CommonData data;
        QCOMPARE(data.gridColor(), QColor("#123456"));
        QCOMPARE(data.lineColor(), QColor("#00bfff"));
        QCOMPARE(data.backgroundColor(), QColor("#000000"));
        QVERIFY(!data.threeD());
    }

    // Position is clamped at 0 from below and has no upper limit: -5 is stored as 0, while 100000
    // is kept although no series is that long. Zoom is raised to 1 when below 1, so 0 and -8 both
    // become 1, but a value above the ladder, such as 200, is kept as given.
    void setters_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("storedPosition");
        QTest::addColumn<int>("storedZoom");
        QTest::newRow("plain") << 7 << 4 << 7 << 4;
        QTest::newRow("negative position") << -5 << 2 << 0 << 2;
        QTest::newRow("beyond any series") << 100000 << 128 << 100000 << 128;
        QTest::newRow("a zoom of 0 from a template") << 3 << 0 << 3 << 1;
        QTest::newRow("a negative zoom") << 3 << -8 << 3 << 1;
        QTest::newRow("a zoom above the ladder is kept") << 3 << 200 << 3 << 200;
    }

    // Every row sets position before zoom and compares both afterwards, so a setter that disturbed
    // the other value would fail the row.
    void setters()
    {
        QFETCH(int, position);
        QFETCH(int, zoom);
        QFETCH(int, storedPosition);
        QFETCH(int, storedZoom);
        CommonData data;
        data.setPosition(position);
        data.setZoom(zoom);
        QCOMPARE(data.position(), storedPosition);
        QCOMPARE(data.zoom(), storedZoom);
    }

    // The preview's zoom 10 and position 1 must not travel. The target's grid switch stays off
    // even though the preview's is on by default. What is taken here is the grid colour, the 3D
    // switch and the font.
    void applyVisualSettingsCopiesOnlyTheLook()
    {
        CommonData target;
        target.setPosition(12);
        target.setZoom(8);
        target.setGrid(false);
        CommonData preview;
        preview.setZoom(10);
        preview.setPosition(1);
        preview.setGridColor(Qt::red);
        preview.setThreeD(false);
        preview.setFont(QFont("Courier", 12));
        target.applyVisualSettings(preview);
        QCOMPARE(target.position(), 12);
        QCOMPARE(target.zoom(), 8);
        QVERIFY(!target.grid());
        QCOMPARE(target.gridColor(), QColor(Qt::red));
        QVERIFY(!target.threeD());
        QCOMPARE(target.font().family(), QString("Courier"));
    }

    // Each row names a scheme slot by its string, with the grid colour and 3D switch it must
    // leave; only the default scheme turns 3D on. The pink scheme is reachable as a slot, although
    // schemeMenu shows it has no menu entry.
    void schemesEmitOnceSettersNever_data()
    {
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<bool>("threeD");
        QTest::newRow("default") << "slotSetOVColors" << "#252525" << true;
        QTest::newRow("Matrix") << "slotSetClassicColors" << "#404040" << false;
        QTest::newRow("Black On White") << "slotSetBWColors" << "#c0c0c0" << false;
        QTest::newRow("pink") << "slotSetPinkColors" << "#ff8080" << false;
    }

    // The editor starts with a red grid and the opposite 3D switch, so the final comparisons prove
    // that the scheme set both values. setGridColor, setThreeD and readSettings emit
    // parametersChanged no times between them, while the scheme slot emits exactly once. The store
    // check at the end holds only because init removed the stored entry before this row.
    void schemesEmitOnceSettersNever()
    {
        QFETCH(QString, slot);
        QFETCH(QString, grid);
        QFETCH(bool, threeD);
        ViewParameters editor;
        QSignalSpy changed(&editor, &ViewParameters::parametersChanged);
        editor.setGridColor(Qt::red);
        editor.setThreeD(!threeD);
        editor.readSettings();
        QCOMPARE(changed.count(), 0);
        // invokeMethod returns false when no slot has that name, so a misspelt row fails here
        // instead of passing with no call made.
        QVERIFY(QMetaObject::invokeMethod(&editor, slot.toLatin1().constData()));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor.gridColor().name(), grid);
        QCOMPARE(editor.threeD(), threeD);
        // No scheme writes the settings store.
        QVERIFY(!QVWidgets::App::theApp()->settingsValue("ViewParameters/Grid").isValid());
    }

    // The first QPushButton child carries a menu of three scheme actions in this order; the pink
    // scheme has a slot but no entry here.
    void schemeMenu()
    {
        ViewParameters editor;
        auto *button = editor.findChild<QPushButton *>();
        QVERIFY(button && button->menu());
        QStringList texts;
        for (QAction *action : button->menu()->actions())
            texts << action->text();
        QCOMPARE(texts, QStringList({"Orvanta2 (default)", "Matrix", "Black On White"}));
    }

    // Unlike the schemes, the reset both emits once and writes its palette to the settings store,
    // and that palette differs from CommonData's built-in one (#000080 instead of #000000 for the
    // background). A CommonData constructed afterwards reads the stored values, so its up-bar
    // colour is #0000ff instead of the built-in #00bfff.
    void resetWritesItsOwnPalette()
    {
        ViewParameters editor;
        QSignalSpy changed(&editor, &ViewParameters::parametersChanged);
        editor.slotResetToDefault();
        QCOMPARE(changed.count(), 1);
        QVWidgets::App *app = QVWidgets::App::theApp();
        QCOMPARE(app->settingsValue("ViewParameters/Background").toString(), QString("#000080"));
        QCOMPARE(app->settingsValue("ViewParameters/Label").toString(), QString("#ffff00"));
        QCOMPARE(editor.backgroundColor(), QColor("#000080"));
        QCOMPARE(editor.lineColor(), QColor("#ffffff"));
        CommonData data;
        QCOMPARE(data.upBarColor(), QColor("#0000ff"));
    }

    // The columns are anchor, text width, number of text lines and expected box. The box is the
    // text width plus 20 wide and lines times 15 plus 10 high, with its corner 10 pixels up and
    // left of the anchor: (50, 40) with width 30 and 1 line gives (40, 30, 50, 25).
    void labelBox_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QRect>("box");
        // Area 200 x 100, line height 15.
        QTest::newRow("up and left of the anchor") << QPoint(50, 40) << 30 << 1 << QRect(40, 30, 50, 25);
        // A 70 x 40 box placed at (180, 85) would end at x 250 and y 125, so it is moved back to
        // end on the area's edges: x = 200 - 70 = 130 and y = 100 - 40 = 60.
        QTest::newRow("pushed back from the lower right corner")
            << QPoint(190, 95) << 50 << 2 << QRect(130, 60, 70, 40);
        // A box 320 wide cannot fit in 200; moving it back from the right would give x -120, and
        // the left border wins, so x is 0 and the box overflows on the right.
        QTest::newRow("wider than the area: at the left border") << QPoint(50, 40) << 300 << 1
                                                                 << QRect(0, 30, 320, 25);
        // The unclamped corner would be (-5, -8); both axes are clamped to 0.
        QTest::newRow("never past the top") << QPoint(5, 2) << 10 << 1 << QRect(0, 0, 30, 25);
        // A text width of 0 still gets the 20 pixels of padding, so the box is 20 wide.
        QTest::newRow("an empty text still has a box") << QPoint(50, 40) << 0 << 1 << QRect(40, 30, 20, 25);
    }

    // The line height of 15 and the 200 x 100 area are fixed for every row and match the sizes the
    // data rows were worked out with.
    void labelBox()
    {
        QFETCH(QPoint, at);
        QFETCH(int, width);
        QFETCH(int, lines);
        QFETCH(QRect, box);
        const QRect found = ViewDrawTools::labelBox(at, width, lines, 15, QSize(200, 100));
        QCOMPARE(found, box);
    }

    // The anchor (195, 98) lies near the lower right corner, so the three-line box must be pushed
    // back until its edges fall on the image's last column, 199, and last row, 99.
    void labelBoxStaysInsideThePicture()
    {
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QFont font("Arial", 10);
        ViewDrawTools::drawLabel(&painter, QPoint(195, 98), "high:\t1\nlow:\t2\n", font, image.size());
        // The painter is ended before any pixel is read, so all drawing has reached the image.
        painter.end();
        // The box's right and bottom edges lie on the last column and row.
        QVERIFY(image.pixelColor(199, 50) != QColor(Qt::white));
        QVERIFY(image.pixelColor(150, 99) != QColor(Qt::white));
    }
};

ORVANTA_APP_TEST_MAIN(TestChartState)
#include "tst_chartstate.moc"
