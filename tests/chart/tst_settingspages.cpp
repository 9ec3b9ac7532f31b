// The chart's two settings pages: "View" (colours with their previews, the
// work area they recolour, the export element) and "Transparency" (four
// opacities stored on every change, the export element).

#include "widgets/App.h"

#include "chart/CommonData.h"
#include "chart/MiniView.h"
#include "chart/TransparencyParameters.h"
#include "chart/TransparencySettings.h"
#include "chart/ViewParameters.h"
#include "chart/ViewSettings.h"
#include "chart/WorkArea.h"

#include "widgets/ColorWidget.h"
#include "widgets/SettingsDialog.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include "VTools/SettingsStore.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

using namespace QVBexorView;

namespace {

const QStringList ViewChildren = {"Line", "MarginBackground", "MarginBackground2", "MarginNumbers",
                                  "Grid", "Background", "Label", "UpBar", "DownBar", "UpCandle",
                                  "DownCandle", "UpCandleBorder", "DownCandleBorder", "ThreeD"};
// The four transparency keys in the page's export order; index i here pairs with values[i] in
// transparencyKeysRoundTrip and with expected.at(i) in transparencyImport.
const QStringList TransparencyChildren = {"Debugger", "ContextMenus", "UltraRadioPopups", "ChartDialogs"};

// init() empties both pages' groups with this, so a key that a test checks with
// stored(...).isValid() is not left over from an earlier test.
void clearGroup(const QString &group)
{
    VTools::SettingsStore::store()->remove(VTools::SettingsStore::fullKey(group));
}

// The default is an invalid QVariant, so a key never written reads as !isValid(), while any
// written value reads as valid; the "stores nothing" checks depend on that.
QVariant stored(const QString &key)
{
    return QVWidgets::App::theApp()->settingsValue(key, QVariant());
}

// "name=text" for each child element, in document order.
QStringList childTexts(const QDomElement &element)
{
    // Only element children are visited, and comments and text nodes between them are skipped, so
    // exports are compared tag by tag and in order, e.g. {"Grid=#252525"}.
    QStringList texts;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        texts << child.tagName() + "=" + child.text();
    return texts;
}

// The returned element keeps the document's shared data alive, so it stays usable after `document`
// goes out of scope.
QDomElement parsed(const QString &xml)
{
    QDomDocument document;
    const bool ok = document.setContent(xml);
    // The parse is only checked in debug builds; otherwise a bad string gives a null element.
    Q_ASSERT(ok);
    return document.documentElement();
}

// A work area that records repaints and owns the state its views would draw from.
class FakeWorkArea : public QWidget, public WorkArea
{
public:
    // The chart state passed to ViewSettings::setView; tests read it after apply to see what
    // reached the work area.
    CommonData state;
    // loadThenCancelChangesNothingUntilApplied expects 0 after the cancelled dialog and exactly 1
    // after the accepted one.
    int repaints = 0;

    void slotSetPosition(int) override {}
    void repaintViews() override { ++repaints; }
};

// The swatch in the row of the colour editor labelled `label`.
QVWidgets::ColorWidget *swatch(ViewParameters *editor, const QString &label)
{
    // Expects a QGridLayout with each label in its own row and the swatch in column 1 of that row.
    auto *grid = qobject_cast<QGridLayout *>(editor->layout());
    for (int i = 0; i < grid->count(); ++i) {
        auto *text = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
        // Matches the on-screen label exactly, e.g. "Up Bar", not the export name UpBar.
        if (!text || text->text() != label)
            continue;
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        // Column 1 holds either the swatch itself or a nested layout whose first item is the
        // swatch; both forms are handled below.
        QLayoutItem *item = grid->itemAtPosition(row, 1);
        if (item->widget())
            return qobject_cast<QVWidgets::ColorWidget *>(item->widget());
        return qobject_cast<QVWidgets::ColorWidget *>(item->layout()->itemAt(0)->widget());
    }
    return nullptr;
}

int pixelsOf(MiniView *view, const QColor &colour)
{
    // A fixed size makes counts comparable: 320 × 140 = 44800 pixels, from which the one-third
    // threshold in previewsTakeAnEditedColour is taken.
    view->resize(320, 140);
    QImage image(view->size(), QImage::Format_RGB32);
    // Magenta marks pixels the view leaves unpainted, so they never count as the picked colour.
    image.fill(Qt::magenta);
    view->render(&image);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

} // namespace

class TestSettingsPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test, so no test starts with stored values or an attached work area left
    // by another.
    void init()
    {
        clearGroup("ViewParameters");
        clearGroup("TransparencyParameters");
        ViewSettings::setView(nullptr, nullptr);
    }

    // ---- View ----

    void viewExportsTheDefaultsInOrder()
    {
        ViewSettings page;
        QDomDocument document;
        const QDomElement element = page.domTemplateElement(document);
        QCOMPARE(element.tagName(), QStringLiteral("View"));
        QVERIFY(element.parentNode().isNull());
        QVERIFY(!element.hasAttributes());
        // A fresh page exports all fourteen defaults in this fixed order, colours as lowercase
        // #rrggbb and ThreeD as "true".
        QCOMPARE(childTexts(element),
                 QStringList({"Line=#00bfff", "MarginBackground=#000000", "MarginBackground2=#505050",
                              "MarginNumbers=#ffffff", "Grid=#252525", "Background=#000000", "Label=#ffffff",
                              "UpBar=#00bfff", "DownBar=#ff0000", "UpCandle=#00bfff", "DownCandle=#ff0000",
                              "UpCandleBorder=#00bfff", "DownCandleBorder=#ff0000", "ThreeD=true"}));
    }

    void viewExportReadsBackIntoAnotherPage()
    {
        ViewSettings first;
        first.parameters()->slotSetPinkColors();
        first.parameters()->setGridColor(QColor("#123456"));
        QDomDocument document;
        const QDomElement element = first.domTemplateElement(document);

        ViewSettings second;
        second.setDomTemplate(element);
        QCOMPARE(childTexts(second.domTemplateElement(document)), childTexts(element));
        QCOMPARE(second.previewState()->gridColor(), QColor("#123456"));
        // A fresh page exports ThreeD=true, so this requires the pink preset to switch ThreeD off
        // and the import to carry that to the preview.
        QVERIFY(!second.previewState()->threeD());
    }

    void threeDText_data()
    {
        // Only "true" in any letter case turns ThreeD on; "1", "yes", empty text and a leading
        // space all read as off.
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("true") << "true" << true;
        QTest::newRow("capitals") << "TRUE" << true;
        QTest::newRow("mixed case") << "True" << true;
        QTest::newRow("one") << "1" << false;
        QTest::newRow("yes") << "yes" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank around") << " true" << false;
    }

    void threeDText()
    {
        QFETCH(QString, text);
        QFETCH(bool, on);
        ViewSettings page;
        // The opposite value is set first, so each row shows the import changing the flag rather
        // than a matching default.
        page.parameters()->setThreeD(!on);
        page.setDomTemplate(parsed("<View><ThreeD>" + text + "</ThreeD></View>"));
        QCOMPARE(page.parameters()->threeD(), on);
        QCOMPARE(page.previewState()->threeD(), on);
    }

    void viewReadingMatchesNamesExactlyAndTakesTheLaterOne()
    {
        ViewSettings page;
        // Names match case-sensitively, so <line> is ignored; the comment, the unknown Bogus
        // element and the loose text are skipped; of the two Grid elements the later is kept.
        page.setDomTemplate(parsed("<View><line>#111111</line><!-- note --><Bogus>#222222</Bogus>"
                                   "<Grid>#010101</Grid>text<Grid>#020202</Grid></View>"));
        QCOMPARE(page.parameters()->lineColor(), QColor("#00bfff"));
        QCOMPARE(page.parameters()->gridColor(), QColor("#020202"));
        QCOMPARE(page.previewState()->gridColor(), QColor("#020202"));
        // Elements absent from the document leave their values: Background stays black and ThreeD
        // on.
        QCOMPARE(page.parameters()->backgroundColor(), QColor("#000000"));
        QVERIFY(page.parameters()->threeD());
        // Reading stores nothing.
        QVERIFY(!stored("ViewParameters/Grid").isValid());
    }

    void loadThenCancelChangesNothingUntilApplied()
    {
        FakeWorkArea area;
        const QColor areaBackground = area.state.backgroundColor();
        auto *page = new ViewSettings;
        QScopedPointer<ViewSettings> owner(page);
        ViewSettings::setView(&area, &area.state);
        // The dialog registry is shared between tests; it is emptied so only this page, under
        // "View", takes part below.
        QVWidgets::SettingsDialog::clearWidgets();
        QVWidgets::SettingsDialog::addWidget("View", page);

        QTemporaryDir dir;
        const QString path = dir.filePath("white.ovsettings");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Settings><View><Background>#ffffff</Background><Line>#102030</Line>"
                   "<ThreeD>false</ThreeD></View></Settings>");
        file.close();

        {
            QVWidgets::SettingsDialog dialog;
            // Queued answer 0 makes exec() return Rejected, after loadSettingsFrom has already put
            // the file's values into the page.
            TestSupport::DialogAnswers answers({0});
            QVERIFY(dialog.loadSettingsFrom(path));
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        }
        // The page shows the file, nothing else took it.
        QCOMPARE(page->previewState()->backgroundColor(), QColor("#ffffff"));
        QVERIFY(!stored("ViewParameters/Background").isValid());
        QVERIFY(!stored("ViewParameters/ThreeD").isValid());
        QCOMPARE(area.state.backgroundColor(), areaBackground);
        QVERIFY(area.state.threeD());
        QCOMPARE(area.repaints, 0);

        {
            QVWidgets::SettingsDialog dialog;
            // Nothing is loaded here; the page still holds the file's values, and answer 1 makes
            // exec() return Accepted, which applies them.
            TestSupport::DialogAnswers answers({1});
            QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        }
        QCOMPARE(stored("ViewParameters/Background").toString(), QStringLiteral("#ffffff"));
        QCOMPARE(stored("ViewParameters/Line").toString(), QStringLiteral("#102030"));
        // Accepting stores each of the three values and copies them into the work area's state,
        // with one repaint.
        QCOMPARE(stored("ViewParameters/ThreeD").toBool(), false);
        QCOMPARE(area.state.backgroundColor(), QColor("#ffffff"));
        QCOMPARE(area.state.lineColor(), QColor("#102030"));
        QVERIFY(!area.state.threeD());
        QCOMPARE(area.repaints, 1);
        // What was stored is what a new chart state starts from.
        QCOMPARE(CommonData().backgroundColor(), QColor("#ffffff"));
        // The registry is emptied before `owner` deletes the page at the end of the scope.
        QVWidgets::SettingsDialog::clearWidgets();
    }

    void applyStoresEveryValue()
    {
        ViewSettings page;
        page.parameters()->slotSetBWColors();
        page.slotApply();
        QDomDocument document;
        for (const QString &entry : childTexts(page.domTemplateElement(document))) {
            // Stored texts contain no '=', so section('=', 0, 0) is the tag and section('=', 1)
            // the whole value.
            const QString name = entry.section('=', 0, 0);
            QCOMPARE(stored("ViewParameters/" + name).toString(), entry.section('=', 1));
        }
    }

    void applyLeavesAGoneWorkAreaAlone()
    {
        ViewSettings page;
        auto *area = new FakeWorkArea;
        ViewSettings::setView(area, &area->state);
        // Deleting the work area clears the page's static reference to it, so this apply only
        // stores.
        delete area;
        QCOMPARE(ViewSettings::view(), nullptr);
        page.parameters()->slotSetClassicColors();
        page.slotApply();
        QCOMPARE(stored("ViewParameters/Grid").toString(), QStringLiteral("#404040"));
    }

    void applyRepaintsAPlainWidget()
    {
        // A work area that is only known as a widget still takes the colours.
        class Counting : public QWidget
        {
        public:
            int paints = 0;

        protected:
            void paintEvent(QPaintEvent *) override { ++paints; }
        } widget;
        widget.resize(50, 50);
        widget.show();
        // Qt delivers paint events only to an exposed widget, and those are what the test counts.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        CommonData state;
        ViewSettings page;
        ViewSettings::setView(&widget, &state);
        const int before = widget.paints;
        page.parameters()->slotSetBWColors();
        page.slotApply();
        QCOMPARE(state.backgroundColor(), QColor("#ffffff"));
        // Checked right after slotApply with no event loop run, so the paint has to happen during
        // the apply call itself.
        QVERIFY(widget.paints > before);
    }

    void previewsTakeAnEditedColour_data()
    {
        // Which previews draw each element: Background all three, Line only the line preview, Up
        // Bar only the bar preview, Down Candle Border only the candle preview.
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("line");
        QTest::addColumn<bool>("bar");
        QTest::addColumn<bool>("candle");
        QTest::newRow("background") << "Background" << true << true << true;
        QTest::newRow("line") << "Line" << true << false << false;
        QTest::newRow("up bar") << "Up Bar" << false << true << false;
        QTest::newRow("down candle border") << "Down Candle Border" << false << false << true;
    }

    void previewsTakeAnEditedColour()
    {
        QFETCH(QString, label);
        QFETCH(bool, line);
        QFETCH(bool, bar);
        QFETCH(bool, candle);
        // A colour no preview draws before the edit, as the loop below confirms with a count of 0
        // each.
        const QColor picked("#a05a2c");
        ViewSettings page;
        QVWidgets::ColorWidget *colour = swatch(page.parameters(), label);
        QVERIFY(colour);
        for (MiniView *view : {page.linePreview(), page.barPreview(), page.candlePreview()})
            QCOMPARE(pixelsOf(view, picked), 0);

        colour->slotColorChanged(picked); // as a pick in the palette does
        // Background must cover a third of the preview, 320 × 140 / 3 = 14933 pixels; any other
        // element needs only 10 pixels, as lines and bars cover little.
        const int minimum = label == "Background" ? 320 * 140 / 3 : 10;
        // Comparing with the flag checks both ways: a preview drawing the element reaches the
        // minimum, any other stays below it.
        QCOMPARE(pixelsOf(page.linePreview(), picked) >= minimum, line);
        QCOMPARE(pixelsOf(page.barPreview(), picked) >= minimum, bar);
        QCOMPARE(pixelsOf(page.candlePreview(), picked) >= minimum, candle);
        // Only the previews: nothing is stored.
        QVERIFY(!stored("ViewParameters/Background").isValid());
    }

    void previewsShowTheSampleSeries()
    {
        ViewSettings page;
        QCOMPARE(page.previewState()->zoom(), 10);
        for (MiniView *view : {page.linePreview(), page.barPreview(), page.candlePreview()}) {
            const QVBexorData::ReaderH reader = view->reader();
            QCOMPARE(reader->symbol(), QStringLiteral("Label"));
            // The sample series is the 18 weekdays from Thursday 2009-03-05 to Monday 2009-03-30:
            // 2 + 5 + 5 + 5 + 1.
            QCOMPARE(reader->numberOfQuotes(), 18);
            QCOMPARE(reader->quote(0).datetime().date(), QDate(2009, 3, 5));
            QCOMPARE(reader->quote(17).datetime().date(), QDate(2009, 3, 30));
            for (int i = 0; i < reader->numberOfQuotes(); ++i)
                QVERIFY(reader->quote(i).datetime().date().dayOfWeek() < 6);
            QCOMPARE(view->name(), QStringLiteral("Name"));
        }
        QCOMPARE(page.linePreview()->chartLayer(), page.linePreview()->lineChartLayer());
        QCOMPARE(page.candlePreview()->chartLayer(), page.candlePreview()->candleChartLayer());
    }

    // ---- Transparency ----

    void transparencyStartsAt35()
    {
        TransparencySettings page;
        QDomDocument document;
        QCOMPARE(childTexts(page.domTemplateElement(document)),
                 QStringList({"Debugger=35", "ContextMenus=35", "UltraRadioPopups=35", "ChartDialogs=35"}));
        // Showing the page stores nothing.
        QVERIFY(!stored("TransparencyParameters/Debugger").isValid());
    }

    void transparencyKeysRoundTrip()
    {
        // Both ends of the accepted range, 0 and 99, and two values between them, stored before
        // the page is built.
        const int values[4] = {0, 35, 99, 10};
        for (int i = 0; i < 4; ++i)
            QVWidgets::App::theApp()->setSettingsValue("TransparencyParameters/" + TransparencyChildren.at(i),
                                                       values[i]);
        TransparencySettings page;
        QDomDocument document;
        const QDomElement element = page.domTemplateElement(document);
        QCOMPARE(element.tagName(), QStringLiteral("Transparency"));
        QVERIFY(!element.hasAttributes());
        QCOMPARE(childTexts(element),
                 QStringList({"Debugger=0", "ContextMenus=35", "UltraRadioPopups=99", "ChartDialogs=10"}));

        // With the group cleared, only the import can put the values back, which shows
        // setDomTemplate stores what it reads.
        clearGroup("TransparencyParameters");
        TransparencySettings other;
        other.setDomTemplate(element);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(stored("TransparencyParameters/" + TransparencyChildren.at(i)).toInt(), values[i]);
    }

    void transparencyStoredOddValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<int>("shown");
        // Stored values are clamped into 0 to 99 when the page reads them, and a non-number reads
        // as 0.
        QTest::newRow("not a number") << QVariant("lots") << 0;
        QTest::newRow("above the range") << QVariant(150) << 99;
        QTest::newRow("negative") << QVariant(-5) << 0;
    }

    void transparencyStoredOddValues()
    {
        QFETCH(QVariant, value);
        QFETCH(int, shown);
        QVWidgets::App::theApp()->setSettingsValue("TransparencyParameters/ChartDialogs", value);
        TransparencySettings page;
        QCOMPARE(page.parameters()->chartDialogs(), shown);
    }

    void transparencyImport_data()
    {
        QTest::addColumn<QString>("children");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("in order") << "<Debugger>1</Debugger><ContextMenus>2</ContextMenus>"
                                     "<UltraRadioPopups>3</UltraRadioPopups><ChartDialogs>4</ChartDialogs>"
                                  << QList<int>{1, 2, 3, 4};
        // Order does not matter; the unknown Opacity, the loose text and the lower-case <debugger>
        // are ignored, so Debugger is 1, not 7.
        QTest::newRow("other order, other elements")
            << "<ChartDialogs>4</ChartDialogs><Opacity>9</Opacity><Debugger>1</Debugger>text"
               "<UltraRadioPopups>3</UltraRadioPopups><debugger>7</debugger><ContextMenus>2</ContextMenus>"
            << QList<int>{1, 2, 3, 4};
        // ChartDialogs 150 clamps to 99 and Debugger -3 to 0; the two absent keys keep 35.
        QTest::newRow("clamped") << "<ChartDialogs>150</ChartDialogs><Debugger>-3</Debugger>"
                                 << QList<int>{0, 35, 35, 99};
        // "high" and "12.5" are not integers and both read as 0; the absent keys stay at 35.
        QTest::newRow("no integer") << "<ChartDialogs>high</ChartDialogs><ContextMenus>12.5</ContextMenus>"
                                    << QList<int>{35, 0, 35, 0};
        QTest::newRow("later wins") << "<Debugger>5</Debugger><Debugger>6</Debugger>"
                                    << QList<int>{6, 35, 35, 35};
        QTest::newRow("empty element") << "" << QList<int>{35, 35, 35, 35};
    }

    void transparencyImport()
    {
        QFETCH(QString, children);
        QFETCH(QList<int>, expected);
        TransparencySettings page;
        // init() emptied the group, so the page starts from 35 everywhere before reading.
        page.setDomTemplate(parsed("<Transparency>" + children + "</Transparency>"));
        for (int i = 0; i < 4; ++i) {
            // Every value is stored at the end of the reading, also the untouched ones.
            QCOMPARE(stored("TransparencyParameters/" + TransparencyChildren.at(i)).toInt(), expected.at(i));
        }
        QCOMPARE(page.parameters()->debugger(), expected.at(0));
        QCOMPARE(page.parameters()->chartDialogs(), expected.at(3));
    }

    void movingOneSliderStoresAllFour()
    {
        TransparencySettings page;
        auto sliders = page.findChildren<QSlider *>();
        QCOMPARE(sliders.size(), 4);
        // Index 1 must be the ContextMenus slider, as the checks below require.
        QSlider *slider = sliders.at(1);
        slider->setFocus();
        // One page step moves ContextMenus from 35 to 45.
        QTest::keyClick(slider, Qt::Key_PageUp); // page step 10
        QCOMPARE(page.parameters()->contextMenus(), 45);
        // The change is stored at once, and the other three keys are written too, with their
        // unchanged 35.
        QCOMPARE(stored("TransparencyParameters/ContextMenus").toInt(), 45);
        for (const char *name : {"Debugger", "UltraRadioPopups", "ChartDialogs"})
            QCOMPARE(stored(QStringLiteral("TransparencyParameters/") + name).toInt(), 35);
    }

    void presets_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("value");
        QTest::newRow("default") << 0 << 35;
        QTest::newRow("non transparent") << 1 << 0;
    }

    void presets()
    {
        QFETCH(int, entry);
        QFETCH(int, value);
        TransparencySettings page;
        // Debugger and ChartDialogs now differ from 35 while the other two stay at 35; the spy is
        // attached after, so these setters are not counted.
        page.parameters()->setDebugger(70);
        page.parameters()->setChartDialogs(20);
        QSignalSpy changes(page.parameters(), &TransparencyParameters::parametersChanged);
        auto *button = page.findChild<QPushButton *>();
        QVERIFY(button && button->menu());
        const QList<QAction *> actions = button->menu()->actions();
        QCOMPARE(actions.size(), 2);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("Orvanta2 Transparency(default)"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Non Transparent"));
        actions.at(entry)->trigger();
        for (const QString &name : TransparencyChildren)
            QCOMPARE(stored("TransparencyParameters/" + name).toInt(), value);
        QVERIFY(changes.count() >= 2);
        // One signal per value the preset changes, plus one. Entry 0 (35): Debugger and
        // ChartDialogs change, 1 + 0 + 1 = 2, so 3 signals; entry 1 (0): all four, 1 + 2 + 1 = 4,
        // so 5 signals.
        QCOMPARE(changes.count() - 1, (70 != value) + (35 != value) * 2 + (20 != value));
    }
};

ORVANTA_APP_TEST_MAIN(TestSettingsPages)

#include "tst_settingspages.moc"
