// The price view: chart types, the caption with the indicator labels, the
// measuring tool, the chart dialog and the view's template element.

#include "widgets/App.h"

#include "chart/ChartDialog.h"
#include "chart/ChartView.h"
#include "chart/MiniView.h"

#include "ChartTestSupport.h"
#include "ProbeIndicator.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QGridLayout>
#include <QMenu>
#include <QPushButton>

using namespace QVBexorView;
using namespace ChartTest;

namespace {

// Takes a daily series of count bars from the shared chart test support and gives it a symbol. The
// caption paints that symbol, which is "ACME" unless another is passed.
QVBexorData::ReaderH symbolReader(int count, const QString &symbol = QStringLiteral("ACME"))
{
    QVBexorData::ReaderH reader = dailyReader(count);
    reader->setSymbol(symbol);
    return reader;
}

// Builds a mouse event at a view-local point, with its global position, and delivers it
// synchronously, so the view's state can be checked right after the call. button is the one that
// changed and buttons are those held afterwards. A press passes LeftButton twice, a drag move
// passes NoButton with LeftButton held, and a release passes LeftButton with nothing held.
void send(QWidget *view, QEvent::Type type, const QPoint &at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, view->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

// The texts painted by one paint of `view`, in painting order.
QList<RecordingDevice::Text> paintedTexts(QWidget *view)
{
    // The recording device has the view's size, so render paints one frame into it and collects
    // each text with its position.
    RecordingDevice device(view->size());
    view->render(&device);
    return device.texts;
}

// Reads the chart type back from the "Type" child of the view's template element; the tests use it
// to see which chart layer is active.
QString typeOf(const ChartView &view)
{
    QDomDocument document;
    return view.domTemplateElement(document).firstChildElement("Type").text();
}

// Returns the names in layer order, so comparisons also check the order in which layers were added
// or read.
QStringList indicatorNames(const View &view)
{
    QStringList names;
    for (IndicatorLayer *layer : view.indicatorLayers())
        names << layer->name();
    return names;
}

// Counts the pixels of exactly one colour. An uncommon colour such as (0, 250, 10) therefore
// counts only what was painted with it.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour ? 1 : 0;
    }
    return count;
}

} // namespace

class TestChartView : public QObject
{
    Q_OBJECT

private slots:
    // Each test installs the probe factory, and cleanup installs an empty registry, so indicator
    // names resolved in one test do not depend on an earlier one.
    void init() { installProbeFactory(); }
    void cleanup() { IndicatorRegistry::install({}, {}); }

    // A new MiniView starts on the line chart, with no candle patterns and no measuring. With no
    // name set, the caption is the symbol followed by empty brackets, painted at (10, 20).
    void newViewShowsLineChartAndBareCaption()
    {
        CommonData common;
        MiniView view(&common);
        view.resize(300, 150);
        QCOMPARE(view.chartLayer(), static_cast<ChartLayer *>(view.lineChartLayer()));
        QVERIFY(!view.showsCandlePatterns());
        QVERIFY(!view.isMeasuring());
        QVERIFY(view.isPriceView());

        view.setReader(symbolReader(50));
        const QList<RecordingDevice::Text> texts = paintedTexts(&view);
        QVERIFY(!texts.isEmpty());
        bool found = false;
        for (const RecordingDevice::Text &text : texts)
            found = found || (text.text == "ACME (); " && text.at.toPoint() == QPoint(10, 20));
        QVERIFY2(found, "the caption is the symbol with empty brackets");
    }

    // The view's name goes inside the caption's brackets, and each indicator label follows on the
    // same row, 20, ending in "; ". The first StubMA's Period of 5 shows as MA(5), and the second
    // keeps its default, which its label shows as MA(3).
    void captionIsFollowedByTheIndicatorLabels()
    {
        CommonData common;
        ChartView view(&common);
        view.resize(400, 150);
        view.setReader(symbolReader(50));
        view.setName("Acme Corporation");
        auto *first = new StubMA;
        first->parameters()["Period"] = 5.0f;
        view.addIndicatorLayer(first);
        view.addIndicatorLayer(new StubMA);
        view.addIndicatorLayer(new StubSeries); // no label: no text
        // Each layer gets the shared state and the view's series and is started before painting;
        // the loop also asserts that none of them is a master.
        for (IndicatorLayer *layer : view.indicatorLayers()) {
            layer->setCommonData(&common);
            layer->setReader(view.reader());
            layer->start();
            QVERIFY2(!layer->isMaster(), "the price view has no master indicator");
        }

        QStringList texts;
        QList<int> columns;
        for (const RecordingDevice::Text &text : paintedTexts(&view)) {
            // Only texts on the caption's row that end in "; " are kept, which drops every other
            // text the view paints.
            if (qRound(text.at.y()) == 20 && text.text.endsWith("; ")) {
                texts << text.text;
                columns << qRound(text.at.x());
            }
        }
        QCOMPARE(texts, (QStringList{"ACME (Acme Corporation); ", "MA(5); ", "MA(3); "}));
        const QFontMetrics metrics(common.font());
        // Each label starts where the previous one ends: the caption at x 10, the first label at
        // 10 plus the caption's advance, and the second after that plus the advance of "MA(5); ".
        const int afterCaption = 10 + metrics.horizontalAdvance(texts.at(0));
        QCOMPARE(columns, (QList<int>{10, afterCaption, afterCaption + metrics.horizontalAdvance("MA(5); ")}));
    }

    // With zero bars nothing is painted at all, not even the caption.
    void aSeriesWithoutBarsShowsNoCaption()
    {
        CommonData common;
        ChartView view(&common);
        view.resize(300, 150);
        view.setReader(symbolReader(0));
        QVERIFY(paintedTexts(&view).isEmpty());
    }

    // Only the candle chart paints candle bodies, so only that row expects the body colour.
    void chartTypesDrawTheirBars_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("candles");
        QTest::newRow("candle") << "Candle" << true;
        QTest::newRow("line") << "Line" << false;
        QTest::newRow("bar") << "Bar" << false;
        QTest::newRow("empty") << "Empty" << false;
    }

    void chartTypesDrawTheirBars()
    {
        QFETCH(QString, type);
        QFETCH(bool, candles);
        CommonData common;
        // Zoom 8 and 3D off, with a body colour used nowhere else, let pixelsOf count the painted
        // bodies by exact colour.
        common.setZoom(8);
        common.setThreeD(false);
        const QColor body(0, 250, 10);
        common.setUpCandleColor(body);
        ChartView view(&common);
        view.resize(445, 400);
        view.setReader(symbolReader(40));
        if (type == "Candle")
            view.slotSetCandle();
        else if (type == "Bar")
            view.slotSetBar();
        else if (type == "Empty")
            view.slotSetEmpty();
        // Confirms that each slot switched the active chart layer before anything is painted.
        QCOMPARE(typeOf(view), type);

        QImage image(view.size(), QImage::Format_ARGB32);
        // The image is filled with black first, so unpainted pixels can never match the body
        // colour.
        image.fill(Qt::black);
        view.render(&image);
        const int bodies = pixelsOf(image, body);
        if (candles)
            QVERIFY2(bodies >= 40, qPrintable(QString::number(bodies))); // every rising candle has a body
        else
            QCOMPARE(bodies, 0);
        // Every type works out the scale of the visible bars.
        QCOMPARE(view.masterMin(), 9.0f);
        // The scale is the same for all four types, the empty chart included: a minimum of 9 and a
        // maximum of 10 + 39 + 1.5 = 50.5.
        QCOMPARE(view.masterMax(), 10.0f + 39 + 1.5f);
    }

    // A series whose visible bars all stand at one price (a suspended
    // stock, a penny stock's quiet weeks seen close up) shows its bars on
    // the middle row, apart from the empty chart, and the newest close's
    // badge beside them.
    void aFlatSeriesShowsItsBars_data()
    {
        // For each chart type there are three cases. One has 120 bars at 10.00. Another has 70
        // rising bars scrolled past, then 50 bars at 0.0021, so the visible range is tiny. The
        // last is a single bar, for every type except the line chart.
        QTest::addColumn<QString>("type");
        QTest::addColumn<float>("price");
        QTest::addColumn<int>("flat"); // bars at the price, the newest ones
        QTest::addColumn<int>("before"); // rising bars before them, scrolled past
        for (const char *type : {"Candle", "Line", "Bar"}) {
            QTest::addRow("%s, 120 bars at 10.00", type) << QString(type) << 10.0f << 120 << 0;
            QTest::addRow("%s, a penny stock's last weeks at 0.00210", type) << QString(type) << 0.0021f << 50 << 70;
            if (QByteArray(type) != "Line") // a line needs two points
                QTest::addRow("%s, one bar", type) << QString(type) << 10.0f << 1 << 0;
        }
    }

    void aFlatSeriesShowsItsBars()
    {
        QFETCH(QString, type);
        QFETCH(float, price);
        QFETCH(int, flat);
        QFETCH(int, before);
        CommonData common;
        common.setZoom(8);
        // A position equal to before scrolls the rising bars out of view, so every visible bar
        // stands at the one price.
        common.setPosition(before);
        common.setGrid(false);
        auto *reader = new QVBexorData::Reader;
        for (int i = 0; i < before + flat; ++i) {
            // The rising bars climb from half the price towards it: with before 70 and price
            // 0.0021, bar 0 closes at 0.00105 and bar 69 at about 0.00209. When before is 0 the
            // condition is false for every bar, so the division by before is never reached.
            const float close = i < before ? price * (0.5f + 0.5f * i / before) : price;
            // Open, high, low and close are equal, so each bar is flat.
            reader->appendQuote(QVBexorData::Quote(QDateTime(QDate(2024, 1, 1).addDays(i), QTime()), close, close,
                                                   close, close, 1000));
        }
        reader->setSymbol(QStringLiteral("FLAT"));
        const QVBexorData::ReaderH bars(reader);
        // Each picture builds a fresh view over the same shared state and series, differing only
        // in chart type.
        const auto picture = [&](const QString &kind) {
            ChartView view(&common);
            view.resize(445, 400);
            view.setReader(bars);
            if (kind == "Candle")
                view.slotSetCandle();
            else if (kind == "Bar")
                view.slotSetBar();
            else if (kind == "Empty")
                view.slotSetEmpty();
            QImage image(view.size(), QImage::Format_ARGB32);
            image.fill(Qt::black);
            view.render(&image);
            return image;
        };
        // The empty chart is the reference, so the pixels where the drawn chart differs are the
        // bars themselves.
        const QImage empty = picture("Empty");
        const QImage drawn = picture(type);
        int differing = 0;
        int top = 400;
        int bottom = -1;
        for (int y = 0; y < 400; ++y) {
            // Columns stop at 400, which leaves out the right margin where the badge is drawn in
            // both pictures.
            for (int x = 0; x < 400; ++x) {
                if (drawn.pixel(x, y) == empty.pixel(x, y))
                    continue;
                ++differing;
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
        // Requires at least one differing pixel per flat bar, capped at 50, so the one-bar rows
        // need only a single pixel.
        QVERIFY2(differing >= qMin(flat, 50), qPrintable(QString::number(differing)));
        // In a view 400 high the middle row is 200, and every differing pixel must lie within four
        // rows above it or three rows below it.
        QVERIFY2(top >= 196 && bottom <= 203, qPrintable(QString("rows %1 to %2").arg(top).arg(bottom)));
        // The newest close's badge stands in the margin on the middle row.
        const QColor badge = empty.pixelColor(401, 200);
        QVERIFY2(badge.blue() > 100 && badge.red() < 60, qPrintable(badge.name()));
    }

    // The queued answer {true, false} goes to the chart dialog opened for the candle layer, which
    // ends with 3D on and coloured off. The answers also record that the dialog asked was a
    // ChartDialog.
    void everyChartTypeKeepsItsOwnSwitches()
    {
        CommonData common;
        ChartView view(&common);
        view.slotSetCandle();
        TestSupport::DialogAnswers answers;
        answers.push(QVariant(QVariantList{true, false}));
        view.slotProperties();
        QCOMPARE(answers.asked(), QStringList{"QVBexorView::ChartDialog"});
        QVERIFY(view.candleChartLayer()->is3D());
        QVERIFY(!view.candleChartLayer()->isColored());

        // After the switch to the bar chart, the dialog shows that layer's own switches (3D off,
        // coloured on), not the candle layer's. The callback only reads them and rejects.
        view.slotSetBar();
        QCOMPARE(view.chartLayer(), static_cast<ChartLayer *>(view.barChartLayer()));
        // The dialog shows the bar chart's own switches.
        bool shown3D = true;
        bool shownColored = false;
        TestSupport::whenModalShows("QVBexorView::ChartDialog", [&](QWidget *widget) {
            auto *dialog = static_cast<ChartDialog *>(widget);
            shown3D = dialog->is3D();
            shownColored = dialog->isColored();
            dialog->reject();
        });
        view.slotProperties();
        QVERIFY(!shown3D);
        QVERIFY(shownColored);
    }

    void cancellingTheChartDialogChangesNothing_data()
    {
        QTest::addColumn<bool>("threeD");
        QTest::addColumn<bool>("colored");
        QTest::newRow("3D on, coloured off") << true << false;
        QTest::newRow("3D off, coloured on") << false << true;
    }

    // Both switches are set to a known pair. The dialog, shown with those values, then has both
    // boxes flipped and is cancelled, which must leave the layer unchanged.
    void cancellingTheChartDialogChangesNothing()
    {
        QFETCH(bool, threeD);
        QFETCH(bool, colored);
        CommonData common;
        ChartView view(&common);
        view.slotSetCandle();
        view.candleChartLayer()->set3D(threeD);
        view.candleChartLayer()->setColored(colored);

        // The user sees the layer's switches, flips both and cancels.
        bool shownRight = false;
        TestSupport::whenModalShows("QVBexorView::ChartDialog", [&](QWidget *widget) {
            auto *dialog = static_cast<ChartDialog *>(widget);
            shownRight = dialog->is3D() == threeD && dialog->isColored() == colored;
            // Clicks every check box in the dialog; chartDialogRows shows these are the 3D and
            // Colored boxes.
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
                box->click();
            dialog->cancelButton()->click();
        });
        view.slotProperties();
        QVERIFY(shownRight);
        QCOMPARE(view.candleChartLayer()->is3D(), threeD);
        QCOMPARE(view.candleChartLayer()->isColored(), colored);

        // The same flips confirmed with "&Ok" reach the layer.
        TestSupport::whenModalShows("QVBexorView::ChartDialog", [&](QWidget *widget) {
            auto *dialog = static_cast<ChartDialog *>(widget);
            for (QCheckBox *box : dialog->findChildren<QCheckBox *>())
                box->click();
            dialog->okButton()->click();
        });
        view.slotProperties();
        // Confirming with Ok copies both flipped boxes to the layer.
        QCOMPARE(view.candleChartLayer()->is3D(), !threeD);
        QCOMPARE(view.candleChartLayer()->isColored(), !colored);
    }

    // A fresh ChartDialog puts the 3D and Colored boxes, both unchecked, in rows 0 and 1 of column
    // 0. Ok and Cancel sit side by side in row 2, the cell beside the 3D box is empty, and the
    // window title is empty.
    void chartDialogRows()
    {
        ChartDialog dialog;
        auto *grid = qobject_cast<QGridLayout *>(dialog.layout());
        QVERIFY(grid);
        // Describes the widget in one grid cell as a string. An empty cell gives an empty string,
        // and anything other than a check box or push button gives "other".
        auto text = [&](int row, int column) -> QString {
            QLayoutItem *item = grid->itemAtPosition(row, column);
            if (!item || !item->widget())
                return QString();
            if (auto *box = qobject_cast<QCheckBox *>(item->widget()))
                return "box " + box->text() + (box->isChecked() ? " on" : " off");
            if (auto *button = qobject_cast<QPushButton *>(item->widget()))
                return "button " + button->text();
            return "other";
        };
        QCOMPARE(text(0, 0), QString("box &3D off"));
        QCOMPARE(text(1, 0), QString("box &Colored off"));
        QCOMPARE(text(2, 0), QString("button &Ok"));
        QCOMPARE(text(2, 1), QString("button &Cancel"));
        QCOMPARE(text(0, 1), QString());
        QCOMPARE(dialog.windowTitle(), QString());
    }

    void measuringLabels_data()
    {
        // The chart's scale is 0 at the bottom and 200 at the top of a view
        // 200 pixels high, so the price at row y is 200 - y; bar i covers
        // columns 4i to 4i + 3 and is dated 1 January 2024 + i days.
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QString>("pressLabel");
        QTest::addColumn<QString>("pointerLabel");
        // The press at (100, 100) is price 200 - 100 = 100, in bar 100 / 4 = 25, dated 26 January.
        // The pointer at (110, 50) is price 150, in bar 27. A difference of 50 over 100 gives 50%,
        // and 27 - 25 gives 2 quotes. The press label puts a space after each colon; the pointer
        // label puts a tab.
        QTest::newRow("up and to the right")
            << QPoint(100, 100) << QPoint(110, 50) << "Price: 100\nDate: 26.Jan.2024"
            << "Price:\t150\nDifference:\t50\nProfit:\t50%\nQuotes:\t2\nDate:\t28.Jan.2024";
        // Dragging from bar 27 back to bar 25 still counts 2 quotes, not -2.
        QTest::newRow("right to left counts the same")
            << QPoint(110, 100) << QPoint(100, 100) << "Price: 100\nDate: 28.Jan.2024"
            << "Price:\t100\nDifference:\t0\nProfit:\t0%\nQuotes:\t2\nDate:\t26.Jan.2024";
        // Bar 10 to bar 60 counts 50 quotes, and 1 January 2024 plus 60 days is 1 March. A fall
        // from 100 to 50 shows -50 and -50%.
        QTest::newRow("down is a loss")
            << QPoint(40, 100) << QPoint(240, 150) << "Price: 100\nDate: 11.Jan.2024"
            << "Price:\t50\nDifference:\t-50\nProfit:\t-50%\nQuotes:\t50\nDate:\t01.Mar.2024";
        // Both points fall in bar 0, so 0 quotes. The rise from 30 to 67 is 37, and 37 / 30 shows
        // as 123.333%.
        QTest::newRow("fractions")
            << QPoint(0, 170) << QPoint(3, 133) << "Price: 30\nDate: 01.Jan.2024"
            << "Price:\t67\nDifference:\t37\nProfit:\t123.333%\nQuotes:\t0\nDate:\t01.Jan.2024";
        // A difference of 100 divided by a starting price of 0 shows as inf%.
        QTest::newRow("from a price of 0")
            << QPoint(0, 200) << QPoint(8, 100) << "Price: 0\nDate: 01.Jan.2024"
            << "Price:\t100\nDifference:\t100\nProfit:\tinf%\nQuotes:\t2\nDate:\t03.Jan.2024";
        // Column 396 is bar 99, past the 90 bars, so the press label's date is empty. The pointer
        // is in bar 75, which is 16 March, 24 quotes away from bar 99.
        QTest::newRow("past the last bar")
            << QPoint(396, 100) << QPoint(300, 100) << "Price: 100\nDate: "
            << "Price:\t100\nDifference:\t0\nProfit:\t0%\nQuotes:\t24\nDate:\t16.Mar.2024";
    }

    void measuringLabels()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, pointer);
        QFETCH(QString, pressLabel);
        QFETCH(QString, pointerLabel);
        CommonData common;
        // Zoom 4 gives the four columns per bar that the data rows assume.
        common.setZoom(4);
        RecordingWorkArea workArea(&common);
        // The recording work area becomes the views container, so the view's repaint requests can
        // be counted.
        common.setViewsContainer(&workArea);
        ChartView view(&common);
        view.resize(445, 200);
        view.setReader(symbolReader(90));
        // The scale is fixed from 0 to 200, so the worked prices in the data rows hold.
        view.chartLayer()->setMin(0.0f);
        view.chartLayer()->setMax(200.0f);

        send(&view, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        send(&view, QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton);
        QCOMPARE(view.pressLabelText(), pressLabel);
        QCOMPARE(view.pointerLabelText(), pointerLabel);
    }

    // The measuring labels write their dates as the date axis does: in
    // German the abbreviation's own dot separates month and year.
    void measuringDatesInGermanHaveOneDot()
    {
        CommonData common;
        common.setZoom(4);
        RecordingWorkArea workArea(&common);
        common.setViewsContainer(&workArea);
        ChartView view(&common);
        view.resize(445, 200);
        view.setReader(symbolReader(90));
        view.chartLayer()->setMin(0.0f);
        view.chartLayer()->setMax(200.0f);

        // German is set only for the press and the move and is set back to English before any
        // check. A failing check therefore cannot leave the remaining tests in German.
        QVWidgets::App::theApp()->setCurrentLanguage("de");
        send(&view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
        send(&view, QEvent::MouseMove, QPoint(110, 50), Qt::NoButton, Qt::LeftButton);
        const QString press = view.pressLabelText();
        const QString pointer = view.pointerLabelText();
        QVWidgets::App::theApp()->setCurrentLanguage("en");
        // These are the same points as the "up and to the right" row, and the dates end exactly as
        // they do in English.
        QVERIFY2(press.endsWith("26.Jan.2024"), qPrintable(press));
        QVERIFY2(pointer.endsWith("28.Jan.2024"), qPrintable(pointer));
    }

    void measuringRunsFromPressToRelease()
    {
        CommonData common;
        common.setZoom(4);
        RecordingWorkArea workArea(&common);
        common.setViewsContainer(&workArea);
        ChartView view(&common);
        view.resize(445, 200);
        view.setReader(symbolReader(90));

        // Keeps the part before the first colon of each painted text that starts with "Price" or
        // "Difference". Only which lines are painted matters, not their values.
        auto labelLines = [&]() {
            QStringList lines;
            for (const RecordingDevice::Text &text : paintedTexts(&view)) {
                if (text.text.startsWith("Price") || text.text.startsWith("Difference"))
                    lines << text.text.section(QLatin1Char(':'), 0, 0);
            }
            return lines;
        };
        QVERIFY(labelLines().isEmpty());

        // Setting a known mouse position first shows that the press replaces it with (-1, -1).
        common.setMousePosition(QPoint(5, 5));
        send(&view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
        // A press with no drawing tool chosen starts measuring and turns cross mode on.
        QVERIFY(view.isMeasuring());
        QVERIFY(common.crossMode());
        QCOMPARE(common.mousePosition(), QPoint(-1, -1));
        // Before the first drag move only the label at the press shows.
        QCOMPARE(labelLines(), QStringList{"Price"});

        // A drag move stores the pointer as the mouse position and asks the work area for one
        // repaint. The pointer label then adds its Price and Difference lines after the press
        // label's Price.
        send(&view, QEvent::MouseMove, QPoint(150, 60), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(common.mousePosition(), QPoint(150, 60));
        QCOMPARE(workArea.repaints, 1);
        QCOMPARE(labelLines(), (QStringList{"Price", "Price", "Difference"}));

        // Release ends measuring and cross mode, asks for a second repaint and removes both
        // labels.
        send(&view, QEvent::MouseButtonRelease, QPoint(150, 60), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!view.isMeasuring());
        QVERIFY(!common.crossMode());
        QCOMPARE(workArea.repaints, 2);
        QVERIFY(labelLines().isEmpty());

        // With a drawing tool chosen the drag draws instead of measuring.
        common.setDrawMode(DrawObject::LineMode);
        send(&view, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
        send(&view, QEvent::MouseMove, QPoint(150, 60), Qt::NoButton, Qt::LeftButton);
        QVERIFY(!view.isMeasuring());
        QVERIFY(!common.crossMode());
        send(&view, QEvent::MouseButtonRelease, QPoint(150, 60), Qt::LeftButton, Qt::NoButton);
        // The same drag in line mode never enters measuring and leaves one drawn object.
        QCOMPARE(view.drawObjects().size(), 1);
    }

    // Each candle pattern slot on the view sets the matching value on the view's candle pattern
    // layer.
    void candlePatternSettingsReachTheLayer()
    {
        CommonData common;
        ChartView view(&common);
        view.slotShowCandlePatterns(true);
        view.slotSetCandlePatternRequirments({CandlePattern::Doji, CandlePattern::Hammer});
        view.slotSetCandlePatternStrength(CandlePattern::Strong | CandlePattern::Low);
        view.slotSetCandlePatternBlending(true);
        QVERIFY(view.showsCandlePatterns());
        CandlesPatternLayer *layer = view.candlesPatternLayer();
        QCOMPARE(layer->patternRequirements(), (QList<CandlePattern::Pattern>{CandlePattern::Doji, CandlePattern::Hammer}));
        // The two strength flags, passed as one combined value, are read back as the int 5.
        QCOMPARE(layer->strength(), 5);
        QVERIFY(layer->blending());
    }

    // Each StubMA gets its own Period, counting up from 2. The round trip must therefore keep each
    // layer's parameters apart, as well as the type and the layer order.
    void templateRoundTrip_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("indicators");
        QTest::newRow("candles, two indicators") << "Candle" << QStringList{"StubMA", "Probe"};
        QTest::newRow("bars, three") << "Bar" << QStringList{"Probe", "StubMA", "StubMA"};
        QTest::newRow("line, none") << "Line" << QStringList{};
        QTest::newRow("empty, one") << "Empty" << QStringList{"StubMA"};
    }

    void templateRoundTrip()
    {
        QFETCH(QString, type);
        QFETCH(QStringList, indicators);
        CommonData common;
        ChartView written(&common);
        QDomDocument source;
        // An element with no Type child leaves the view on its initial line chart.
        written.setDomTemplate(source.createElement("ChartView")); // nothing changes
        QCOMPARE(typeOf(written), QString("Line"));
        QDomElement element = source.createElement("ChartView");
        QDomElement typeElement = source.createElement("Type");
        typeElement.appendChild(source.createTextNode(type));
        element.appendChild(typeElement);
        written.setDomTemplate(element);
        int period = 2;
        for (const QString &name : indicators) {
            IndicatorLayer *layer = IndicatorRegistry::create(name);
            if (name == "StubMA")
                layer->parameters()["Period"] = float(period++);
            written.addIndicatorLayer(layer);
        }

        QDomDocument document;
        // The written view's element becomes the document's root, so it can be read back as a
        // whole.
        document.appendChild(written.domTemplateElement(document));
        ChartView read(&common);
        // The reading view is given a series before the template is read.
        read.setReader(symbolReader(20));
        read.setDomTemplate(document.documentElement());
        QCOMPARE(typeOf(read), type);
        QCOMPARE(indicatorNames(read), indicators);
        QDomDocument again;
        again.appendChild(read.domTemplateElement(again));
        // Writing the read view again must give the same XML text, so nothing is lost or reordered
        // over a full cycle.
        QCOMPARE(again.toString(), document.toString());
    }

    // Type names must match exactly: "candle" in lower case, or an empty Type, gives the empty
    // chart. A template with no Type at all keeps the line chart instead. With several Type
    // elements, the last one read counts.
    void templateReading_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QStringList>("indicators");
        QTest::newRow("candle") << "<ChartView><Type>Candle</Type></ChartView>" << "Candle" << QStringList{};
        QTest::newRow("Empty") << "<ChartView><Type>Empty</Type></ChartView>" << "Empty" << QStringList{};
        QTest::newRow("lower case") << "<ChartView><Type>candle</Type></ChartView>" << "Empty" << QStringList{};
        QTest::newRow("no text") << "<ChartView><Type/></ChartView>" << "Empty" << QStringList{};
        QTest::newRow("the last type wins")
            << "<ChartView><Type>Bar</Type><Type>Line</Type></ChartView>" << "Line" << QStringList{};
        // Indicators with an unknown name or no name are skipped, as are other elements and text
        // nodes. Known indicators keep their order.
        QTest::newRow("unknown indicator skipped")
            << "<ChartView><Type>Bar</Type><Indicator name=\"Nope\"/><Indicator name=\"StubMA\"/>"
               "<Indicator/><Chart/>text<Indicator name=\"Probe\"/></ChartView>"
            << "Bar" << QStringList{"StubMA", "Probe"};
    }

    void templateReading()
    {
        QFETCH(QString, xml);
        QFETCH(QString, type);
        QFETCH(QStringList, indicators);
        QDomDocument document;
        QVERIFY(document.setContent(xml));
        CommonData common;
        ChartView view(&common);
        view.setDomTemplate(document.documentElement());
        QCOMPARE(typeOf(view), type);
        QCOMPARE(indicatorNames(view), indicators);
    }

    // The probe records what it can see each time its init runs, and every record must already
    // hold the shared state and the series. The template reader therefore gives the layer both
    // before initialising it. The parameter and the buffer colour come from the template, and the
    // label is built from the parameter.
    void templateIndicatorsSeeTheSharedStateWhenInitialised()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QString("<ChartView><Indicator name=\"Probe\">"
                                            "<Parameter name=\"Level\">-20</Parameter>"
                                            "<Color name=\"P\">#ff0000</Color></Indicator></ChartView>")));
        CommonData common;
        ChartView view(&common);
        view.setReader(symbolReader(20));
        view.setDomTemplate(document.documentElement());
        QCOMPARE(view.indicatorLayers().size(), 1);
        auto *probe = qobject_cast<Probe *>(view.indicatorLayers().first());
        QVERIFY(probe);
        QVERIFY(!probe->sights.isEmpty());
        for (const Probe::Sight &sight : probe->sights) {
            QVERIFY2(sight.sharedState, "init() ran before the shared state was set");
            QVERIFY2(sight.reader, "init() ran before the series was set");
        }
        QCOMPARE(probe->commonData(), &common);
        QCOMPARE(probe->parameters().value("Level"), -20.0f);
        QCOMPARE(probe->buffers().value("P").color, QColor(Qt::red));
        QCOMPARE(probe->label(), QString("Probe(-20)"));
        QVERIFY(!probe->isMaster());
        QCOMPARE(view.propertiesMenu()->actions().size(), 1);
    }
};

ORVANTA_APP_TEST_MAIN(TestChartView)
#include "tst_chartview.moc"
