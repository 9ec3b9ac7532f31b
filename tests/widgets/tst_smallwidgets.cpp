// The shared small widgets: colour chooser, compact radio group, progress
// row, check button, animated switch, search filter, more-apps button, and
// the about, tutorial-link and e-mail components.

#include "widgets/App.h"
#include "widgets/AboutDialog.h"
#include "widgets/AniSwitch.h"
#include "widgets/ColorWidget.h"
#include "widgets/ComboProgress.h"
#include "widgets/MoreAppsButton.h"
#include "widgets/UltraRadioBox.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"
#include "UrlRecorder.h"

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>

using namespace QVWidgets;

namespace {

// Looks up the palette button at a grid cell by reading the popup's layout as a QGridLayout, so it
// depends on the popup laying out its entries in a grid with a widget in every cell used.
QPushButton *paletteButton(ColorWidget &swatch, int row, int column)
{
    auto *grid = qobject_cast<QGridLayout *>(swatch.popup()->layout());
    return qobject_cast<QPushButton *>(grid->itemAtPosition(row, column)->widget());
}

// Builds a parentless 24 by 24 button whose background comes from a style sheet, ready to be
// handed to UltraRadioBox::addButton; its fixed size is what makes the empty box measure 24 by 24
// later.
QPushButton *colouredButton(const QColor &colour)
{
    auto *button = new QPushButton;
    button->setFixedSize(24, 24);
    // QColor::name() yields "#rrggbb", so the style sheet gets a plain hex colour.
    button->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
    return button;
}

// A 40 by 20 swatch of `colour` painted over `background`.
QImage swatchPicture(const QColor &colour, Qt::GlobalColor background)
{
    // The swatch is never shown; render paints it straight into the image, and the fill beforehand
    // decides what any pixel the swatch leaves untouched will read as.
    ColorWidget swatch;
    swatch.setColor(colour);
    swatch.resize(40, 20);
    QImage image(swatch.size(), QImage::Format_RGB32);
    image.fill(background);
    swatch.render(&image);
    return image;
}

} // namespace

// Qt Test runs each private slot as one test; a slot ending in _data supplies the rows that the
// slot of the same name fetches with QFETCH.
class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function, so each test starts from the same stored
    // settings; radioPressOpensBelowWithTheStoredOpacity and tutorialChoiceIsStoredAtOnce both
    // write settings that would otherwise carry over.
    void init() { App::theApp()->settings()->remove(QString()); }

    // Six rows of eight hex colours give the 6 by 8 grid of 48 entries; each row is checked as its
    // own data set, so a failure names the row.
    void paletteHoldsTheFortyEightColours_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("colours");
        QTest::newRow("0") << 0 << QStringList{"#ffffff", "#ffc0c0", "#ffe0c0", "#ffffc0", "#c0ffc0", "#c0ffff", "#c0c0ff", "#ffc0ff"};
        QTest::newRow("1") << 1 << QStringList{"#e0e0e0", "#ff8080", "#ffc080", "#ffff80", "#80ff80", "#80ffff", "#8080ff", "#ff80ff"};
        QTest::newRow("2") << 2 << QStringList{"#c0c0c0", "#ff0000", "#ff8000", "#ffff00", "#00ff00", "#00ffff", "#0000ff", "#ff00ff"};
        QTest::newRow("3") << 3 << QStringList{"#808080", "#c00000", "#c04000", "#c0c000", "#00c000", "#00c0c0", "#0000c0", "#c000c0"};
        QTest::newRow("4") << 4 << QStringList{"#404040", "#800000", "#804000", "#808000", "#008000", "#008080", "#000080", "#800080"};
        QTest::newRow("5") << 5 << QStringList{"#000000", "#400000", "#804040", "#404000", "#004000", "#004040", "#000040", "#400040"};
    }
    // For every cell, compares the static palette table with the expected entry, then clicks that
    // cell's button and checks the one colorChanged it emits, the colour's alpha and color() all
    // match the entry.
    void paletteHoldsTheFortyEightColours()
    {
        QFETCH(int, row);
        QFETCH(QStringList, colours);
        ColorWidget swatch;
        for (int column = 0; column < 8; ++column) {
            // A colour built from a "#rrggbb" string is fully opaque, which is what the alpha
            // check below relies on.
            const QColor expected(colours.at(column));
            QCOMPARE(ColorWidgetPopup::paletteColor(row, column), expected);
            // A pick emits exactly the entry, alpha 255, whatever the icon went through.
            QSignalSpy spy(&swatch, &ColorWidget::colorChanged);
            paletteButton(swatch, row, column)->click();
            QCOMPARE(spy.size(), 1);
            const QColor picked = spy.first().first().value<QColor>();
            QCOMPARE(picked, expected);
            QCOMPARE(picked.alpha(), 255);
            QCOMPARE(swatch.color(), expected);
        }
    }

    // The default colour is green, and setColor changes the colour without emitting. Row 2 column
    // 1 of the palette is "#ff0000", the colour just set, yet clicking it still counts one signal:
    // a pick emits even when it changes nothing.
    void setColorIsSilentButPickingTheShownColourEmits()
    {
        ColorWidget swatch;
        QCOMPARE(swatch.color(), QColor(Qt::green));
        QSignalSpy spy(&swatch, &ColorWidget::colorChanged);
        swatch.setColor(QColor("#ff0000"));
        QCOMPARE(spy.size(), 0);
        QCOMPARE(swatch.color(), QColor("#ff0000"));
        paletteButton(swatch, 2, 1)->click();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(swatch.minimumSize(), QSize(10, 10));
        QCOMPARE(swatch.popup()->windowOpacity(), 1.0);
    }

    // The swatch sits in a shown window so mapToGlobal gives real screen positions. With geometry
    // 30,40 and height 16, the popup's top-left must be the global point of the swatch's (0,16),
    // just under its bottom edge. The second press closes it, the third reopens it, and a pick
    // then closes it.
    void pressTogglesThePopupBelowTheSwatchAndAPickHidesIt()
    {
        QWidget window;
        auto *swatch = new ColorWidget(&window);
        swatch->setGeometry(30, 40, 24, 16);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseClick(swatch, Qt::LeftButton);
        QVERIFY(swatch->popup()->isVisible());
        QVERIFY(swatch->popup()->windowFlags() & Qt::ToolTip);
        QCOMPARE(swatch->popup()->pos(), swatch->mapToGlobal(QPoint(0, 16)));
        QTest::mouseClick(swatch, Qt::LeftButton);
        QVERIFY(!swatch->popup()->isVisible());
        QTest::mouseClick(swatch, Qt::LeftButton);
        paletteButton(*swatch, 0, 0)->click();
        QVERIFY(!swatch->popup()->isVisible());
    }

    // Blue on a black background: at (30,5) blue must exceed red by more than 40.
    void swatchPaintsItsColourAndTheSign()
    {
        const QImage image = swatchPicture(QColor("#0000ff"), Qt::black);
        // Far from the highlight the colour shows, half-covered by grey.
        const QColor corner = image.pixelColor(30, 5);
        QVERIFY2(corner.blue() > corner.red() + 40, qPrintable(corner.name()));
        // The drop-down sign: white at the triangle's top middle.
        QCOMPARE(image.pixelColor(40 - 10 + 4, 20 - 8 + 1), QColor(Qt::white));
    }

    // The swatch's frame shows on its right and bottom edges as on its
    // left and top ones: a swatch that ends at a page's edge looks whole.
    void swatchFrameIsWhole()
    {
        // Yellow on a white background, so a light centre and dark edges can only come from the
        // swatch itself. The four points are the middles of the edges; 39 and 19 are the last
        // column and row of the 40 by 20 image.
        const QImage image = swatchPicture(QColor("#ffff00"), Qt::white);
        // Dark on every edge, light inside.
        QVERIFY(qGray(image.pixel(20, 10)) > 150);
        for (const QPoint &edge : {QPoint(0, 10), QPoint(20, 0), QPoint(39, 10), QPoint(20, 19)})
            QVERIFY2(qGray(image.pixel(edge)) < 100, qPrintable(QString("%1,%2 is %3")
                                                                    .arg(edge.x())
                                                                    .arg(edge.y())
                                                                    .arg(image.pixelColor(edge).name())));
    }

    // Three choices share one box, which keeps the 24 by 24 size of a single button. Before any
    // choice there is no current button and no tooltip.
    void radioPopupNeverListsTheCurrentChoice()
    {
        UltraRadioBox box;
        QPushButton *a = colouredButton(Qt::red);
        QPushButton *b = colouredButton(Qt::green);
        QPushButton *c = colouredButton(Qt::blue);
        box.addButton(a, QStringLiteral("Red"));
        box.addButton(b, QStringLiteral("Green"));
        box.addButton(c, QStringLiteral("Blue"));
        QCOMPARE(box.size(), QSize(24, 24));
        QVERIFY(!box.currentButton());
        QVERIFY(box.toolTip().isEmpty());

        // setCurrentButton changes the choice without emitting buttonClicked; only clicks, on a
        // choice or on its text button, count here.
        QSignalSpy picked(&box, &UltraRadioBox::buttonClicked);
        box.setVisibleButton(c, false);
        box.setCurrentButton(a);
        QCOMPARE(picked.size(), 0);
        QCOMPARE(box.toolTip(), QStringLiteral("Red"));
        // The current choice and its text button are hidden from the popup, while the others stay
        // listed.
        QVERIFY(a->isHidden() && box.textButton(a)->isHidden());
        QVERIFY(!c->isHidden() && !box.textButton(c)->isHidden());
        QVERIFY(a->isChecked());

        // A click on a text button is a click on its choice.
        box.textButton(b)->click();
        QCOMPARE(picked.size(), 1);
        QCOMPARE(box.currentButton(), b);
        QVERIFY(b->isHidden() && box.textButton(b)->isHidden());
        // Once b becomes current, a is listed again and unchecked, and the tooltip follows the new
        // choice.
        QVERIFY(!a->isHidden() && !a->isChecked());
        QCOMPARE(box.toolTip(), QStringLiteral("Green"));

        c->click();
        QCOMPARE(picked.size(), 2);
        QCOMPARE(box.currentButton(), c);
        QVERIFY(c->isHidden());
        QVERIFY(!b->isHidden());
    }

    // The style sheet paints the button red when unchecked and blue when checked, so one pixel
    // tells which state the box shows.
    void radioHoverShowsTheCurrentChoiceUnchecked()
    {
        UltraRadioBox box;
        auto *choice = new QPushButton;
        choice->setFixedSize(24, 24);
        choice->setStyleSheet(QStringLiteral("QPushButton { background: red; border: none; }"
                                             "QPushButton:checked { background: blue; }"));
        box.addButton(choice, QStringLiteral("Choice"));
        // Renders the box off-screen on each call and samples (6,6), inside the 24 by 24 button.
        const auto centre = [&box] {
            QImage image(box.size(), QImage::Format_RGB32);
            box.render(&image);
            return image.pixelColor(6, 6);
        };
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        // Without a current choice, entering the box leaves its picture as it was; with one,
        // entering shows it red (unchecked) and leaving restores blue.
        const QColor before = centre();
        QApplication::sendEvent(&box, &enter);
        QCOMPARE(centre(), before);

        box.setCurrentButton(choice);
        QCOMPARE(centre(), QColor(Qt::blue));
        QApplication::sendEvent(&box, &enter);
        QCOMPARE(centre(), QColor(Qt::red));
        QApplication::sendEvent(&box, &leave);
        QCOMPARE(centre(), QColor(Qt::blue));
    }

    // The popup starts at opacity 0.6. After setOpacity(0.3f), pressing opens the popup below the
    // box, emits actionPerformed once and leaves the opacity near 0.95, checked to within 0.01.
    void radioPressOpensBelowWithTheStoredOpacity()
    {
        QWidget window;
        auto *box = new UltraRadioBox(&window);
        box->addButton(colouredButton(Qt::red), QStringLiteral("Red"));
        box->move(20, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(box->popup()->windowOpacity(), 0.6);
        box->setOpacity(0.3f);
        QSignalSpy performed(box, &UltraRadioBox::actionPerformed);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->popup()->isVisible());
        QCOMPARE(box->popup()->pos(), box->mapToGlobal(QPoint(0, box->height())));
        QCOMPARE(performed.size(), 1);
        QVERIFY(qAbs(box->popup()->windowOpacity() - 0.95) < 0.01);
        // With the stored transparency setting at 0, the next press closes the popup and its
        // opacity reads 1.0; init clears this setting again before the next test.
        App::theApp()->setSettingsValue(QStringLiteral("TransparencyParameters/UltraRadioPopups"), 0);
        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(!box->popup()->isVisible());
        QCOMPARE(box->popup()->windowOpacity(), 1.0);
    }

    // A press on the box of a window that is not active opens the column,
    // and the window system then makes that window active: the focus that
    // activation brings to the window's field is no step away from the box,
    // and the column stays open. A focus step inside the window closes it.
    void radioFirstPressInAnInactiveWindowOpens_data()
    {
        // Each row names how the window lost activation before the press: another window took it,
        // that other window then closed, or a modal dialog just closed.
        QTest::addColumn<QString>("before");
        QTest::newRow("another window had the focus") << "window";
        QTest::newRow("the window that had the focus closed") << "closed";
        QTest::newRow("a dialog had just closed") << "dialog";
    }

    // The field holds focus before the window loses activation. After the press the popup must
    // survive the window becoming active again, which gives the focus back to the field, and must
    // close on a real focus move to other.
    void radioFirstPressInAnInactiveWindowOpens()
    {
        QFETCH(QString, before);
        QWidget window;
        auto *field = new QLineEdit(&window);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        auto *box = new UltraRadioBox(&window);
        box->addButton(colouredButton(Qt::red), QStringLiteral("Red"));
        box->addButton(colouredButton(Qt::green), QStringLiteral("Green"));
        box->move(120, 0);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        field->setFocus();

        QWidget elsewhere;
        auto *elsewhereField = new QLineEdit(&elsewhere);
        if (before != QLatin1String("dialog")) {
            elsewhere.show();
            elsewhere.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            elsewhereField->setFocus();
            if (before == QLatin1String("closed"))
                elsewhere.close();
        } else {
            // The dialog holds a line edit so focus moves into it while it is open; the single
            // shot accepts it after 100 ms so exec returns and the test goes on.
            QDialog dialog(&window);
            new QLineEdit(&dialog);
            QTimer::singleShot(100, &dialog, &QDialog::accept);
            dialog.exec();
        }
        // Processing pending events lets the activation change settle before checking that the
        // window is no longer active.
        QCoreApplication::processEvents();
        QVERIFY(QApplication::activeWindow() != &window);

        QTest::mouseClick(box, Qt::LeftButton);
        QVERIFY(box->popup()->isVisible());
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(QApplication::focusWidget(), field);
        QVERIFY(box->popup()->isVisible());

        other->setFocus();
        QVERIFY(!box->popup()->isVisible());
    }

    // A shown row starts as a label with the bar hidden. A progress value swaps in the bar and
    // stop button, and the stop button turns the row back into a label.
    void progressRowFollowsTheJob()
    {
        QWidget window;
        auto *row = new ComboProgress(&window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(row->label()->isVisible());
        QVERIFY(!row->bar()->isVisible());
        QCOMPARE(row->stopButton()->objectName(), QStringLiteral("ComboProgressStop"));

        row->slotSetProgress(40);
        QVERIFY(row->bar()->isVisible() && row->stopButton()->isVisible());
        QCOMPARE(row->progress(), 40);
        QTest::mouseClick(row->stopButton(), Qt::LeftButton);
        QVERIFY(row->isStopped());
        QVERIFY(row->label()->isVisible());

        // While stopped, 100 is ignored and progress stays 40. A negative value then clears the
        // stopped state and shows the bar, but still leaves the stored progress at 40.
        row->slotSetProgress(100);
        QCOMPARE(row->progress(), 40);
        row->slotSetProgress(-5);
        QVERIFY(!row->isStopped());
        QVERIFY(row->bar()->isVisible());
        QCOMPARE(row->progress(), 40);

        // After a stop, setLabelMode(false) brings the bar back even though the row stays stopped.
        row->slotStopPressed();
        row->setLabelMode(false);
        QVERIFY(row->isStopped());
        QVERIFY(row->bar()->isVisible());
    }

    // A text longer than the bar (a wait and the actions queued behind it,
    // in a long language) stands on one line, cut with an ellipsis, and its
    // tooltip holds it whole; a text that fits stays as it is.
    void progressTextLongerThanTheBar()
    {
        // The test requires sheet.isSet() before measuring, so the widths below come from the
        // styled bar.
        const TestSupport::ProgramStyleSheet sheet;
        QVERIFY(sheet.isSet());
        QWidget window;
        auto *row = new ComboProgress(&window);
        row->setGeometry(0, 0, 260, 24);
        window.resize(260, 24);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Progress 0 shows the bar and makes %p expand to 0 below.
        row->slotSetProgress(0);
        QProgressBar *bar = row->bar();
        const QString whole = QStringLiteral("TSLA wird vom Kursdienst geholt - danach: Alle Daten aktualisieren");
        bar->setFormat(whole);
        // text() returns what is drawn: it must end in U+2026 and be no wider than the bar's
        // contents rectangle.
        const QString shown = bar->text();
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(bar->fontMetrics().horizontalAdvance(shown) <= bar->contentsRect().width(), qPrintable(shown));
        const QPoint at(10, 10);
        // A synthetic tooltip event at (10,10); QTRY_VERIFY waits because the tooltip may appear
        // asynchronously.
        QHelpEvent tip(QEvent::ToolTip, at, bar->mapToGlobal(at));
        QApplication::sendEvent(bar, &tip);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), whole);
        QToolTip::hideText();

        // Short formats pass through uncut, and placeholders are still expanded: "Loading (%p%)"
        // at progress 0 reads "Loading (0%)".
        bar->setFormat(QStringLiteral("Fetching"));
        QCOMPARE(bar->text(), QStringLiteral("Fetching"));
        bar->setFormat(QStringLiteral("Loading (%p%)"));
        QCOMPARE(bar->text(), QStringLiteral("Loading (0%)"));
    }

    // A failure or a queue notice longer than the row's label ends in an
    // ellipsis where it is cut: it shows as the same label showing the
    // shortened text would.
    void progressLabelEndsInAnEllipsis()
    {
        // The framed label is grabbed with the long text, then again with a shortened text made to
        // fit the same room; identical pixels show that the label draws the same cut.
        ComboProgress row;
        row.resize(220, 24);
        row.show();
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        QLabel *label = row.label();
        label->setFrameShape(QFrame::WinPanel);
        label->setText(QStringLiteral("Wartet, bis das laufende Warten beendet ist: TSLA hinzufügen, Alle Daten "
                                      "aktualisieren"));
        const QImage cut = label->grab().toImage();
        // A framed label's text starts half an x in from its frame.
        const int room = label->contentsRect().width() - label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        const QString shortened = label->fontMetrics().elidedText(label->text(), Qt::ElideRight, room);
        QVERIFY(shortened.endsWith(QChar(0x2026)));
        label->setText(shortened);
        QCOMPARE(cut, label->grab().toImage());
    }

    // A row that is never shown keeps the label showing and the bar hidden even after taking a
    // progress value, while its stopped state and progress are still updated. isHidden is used
    // because isVisible would be false for any unshown widget.
    void progressRowOffScreenStaysALabel()
    {
        ComboProgress row;
        row.slotStopPressed();
        row.slotSetProgress(30);
        QVERIFY(!row.isStopped());
        QCOMPARE(row.progress(), 30);
        QVERIFY(!row.label()->isHidden());
        QVERIFY(row.bar()->isHidden());
    }

    // A click on the unchecked button gives one onClicked. The first setChecked(false) gives one
    // offClicked, and the second, which changes nothing, gives none.
    void checkButtonSignalsFollowTheState()
    {
        CheckButton button;
        QSignalSpy on(&button, &CheckButton::onClicked);
        QSignalSpy off(&button, &CheckButton::offClicked);
        button.click();
        button.setChecked(false);
        button.setChecked(false);
        QCOMPARE(on.size(), 1);
        QCOMPARE(off.size(), 1);
    }

    // For a 100 by 20 switch the handle takes half the width, 50, less half the height, 10, when
    // an icon shares the space: 40 with the icon and 50 without.
    void switchIsBuiltOnceAndSlides_data()
    {
        QTest::addColumn<bool>("withIcon");
        QTest::addColumn<int>("handleWidth");
        QTest::newRow("with icon") << true << 100 / 2 - 20 / 2;
        QTest::newRow("without icon") << false << 100 / 2;
    }
    // A second init must not rebuild the switch: the handle pointer, its size and the icon's
    // visibility all keep what the first call set.
    void switchIsBuiltOnceAndSlides()
    {
        QFETCH(bool, withIcon);
        QFETCH(int, handleWidth);
        AniSwitch sw;
        sw.resize(100, 20);
        sw.init(withIcon, false);
        QPushButton *handle = sw.handle();
        sw.init(true, true);
        QCOMPARE(sw.handle(), handle);
        QCOMPARE(handle->size(), QSize(handleWidth, 20));
        QCOMPARE(sw.iconButton()->isHidden(), !withIcon);
        QCoreApplication::processEvents();
        QVERIFY(!sw.isChecked());

        QSignalSpy toggled(&sw, &AniSwitch::toggled);
        // setOn emits toggled once, and the handle then slides to x = handleWidth; QTRY_COMPARE
        // waits out the animation. A repeated setOn(true) emits nothing.
        sw.setOn(true);
        QCOMPARE(toggled.size(), 1);
        QTRY_COMPARE(handle->pos(), QPoint(handleWidth, 0));
        sw.setOn(true);
        QCOMPARE(toggled.size(), 1);
        // Resizing after init leaves the handle at its first size.
        sw.resize(300, 40);
        QCOMPARE(handle->size(), QSize(handleWidth, 20));

        // Clicking the handle slides it back to 0, unchecks the switch and makes the second
        // toggled.
        handle->click();
        QTRY_COMPARE(handle->pos(), QPoint(0, 0));
        QVERIFY(!sw.isChecked());
        QCOMPARE(toggled.size(), 2);
    }

    // The clear button shows only while there is text. Escape pressed in another widget of the
    // same window still empties the filter and hides the button.
    void searchFilterClearsOnEscapeAndPaintsThePrompt()
    {
        QWidget window;
        auto *filter = new SearchFilter(&window);
        auto *other = new QLineEdit(&window);
        filter->setGeometry(0, 0, 160, 24);
        other->move(0, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(filter->objectName(), QStringLiteral("SearchFilter"));
        QVERIFY(filter->clearButton()->isHidden());
        QTest::keyClicks(filter, QStringLiteral("abc"));
        QVERIFY(!filter->clearButton()->isHidden());
        other->setFocus();
        QTest::keyClick(other, Qt::Key_Escape);
        QVERIFY(filter->text().isEmpty());
        QVERIFY(filter->clearButton()->isHidden());

        // On a black background, more than five near-white pixels in the left 60 columns show the
        // placeholder prompt painted while the filter lacks focus.
        filter->setStyleSheet(QStringLiteral("background: black;"));
        QImage image(filter->size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        filter->render(&image);
        int white = 0;
        for (int x = 0; x < 60; ++x)
            for (int y = 0; y < image.height(); ++y)
                white += qGray(image.pixel(x, y)) > 200;
        QVERIFY2(white > 5, "the prompt is painted while the field lacks focus");
    }

    // browser.opened records the addresses the menu entries open.
    void moreAppsEntriesOpenTheirAddresses()
    {
        UrlRecorder browser;
        MoreAppsButton button;
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        button.addMenuAppLink(icon, QStringLiteral("Chart Tool"), QStringLiteral("ChartTool"), QStringLiteral("id77"));
        button.addMenuSeparator();
        button.addMenuLink(icon, QStringLiteral("Site"), QStringLiteral("https://velmora.example/"));
        button.addMenuLink(icon, QStringLiteral("Site again"), QStringLiteral("https://velmora.example/"));
        auto *own = new QAction(QStringLiteral("Own"), &button);
        int ownTriggered = 0;
        connect(own, &QAction::triggered, this, [&ownTriggered] { ++ownTriggered; });
        button.addMenuAction(own);
        // Five entries: the app link, the separator, two links and the action added as is.
        const QList<QAction *> actions = button.menu()->actions();
        QCOMPARE(actions.size(), 5);
        QVERIFY(actions.at(1)->isSeparator());
        // Triggering every entry runs the action once and opens three addresses; the separator and
        // the action open nothing.
        for (QAction *action : actions)
            action->trigger();
        QCOMPARE(ownTriggered, 1);
        QCOMPARE(browser.opened.size(), 3);
        // The app link's address is the store address, then "/app/", the lower-cased name, the id
        // and fixed query parameters: "ChartTool" with "id77" gives
        // "/app/charttool/id77?ls=1&mt=12".
        QCOMPARE(browser.opened.at(0).toString(),
                 App::appStoreUrl() + QStringLiteral("/app/charttool/id77?ls=1&mt=12"));
        // Two links to the same address both open it; nothing is merged.
        QCOMPARE(browser.opened.at(1), browser.opened.at(2));
    }

    void aboutBoxShowsTheBuildYear()
    {
        AboutDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvanta2 Info"));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("AboutDialogPixLabel")));
        // 30 December 2013 falls in ISO week 1 of 2014, so this date shows whether the year shown
        // comes from the date itself.
        const QString december = AboutDialog::informationText(QDate(2013, 12, 30));
        QVERIFY(december.contains(QStringLiteral("2013")));
        QVERIFY(!december.contains(QStringLiteral("2014")));
        // DialogAnswers supplies the answer for the exec below, which the test expects to return
        // Accepted.
        TestSupport::DialogAnswers answers({0});
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }

    // en_US gets no language part in the path, other codes are put before "/tutorial" as given,
    // and "EN" keeps its capitals.
    void tutorialAddressCarriesTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("path");
        QTest::newRow("en_US") << "en_US" << "/tutorial/tutorial.htm";
        QTest::newRow("de") << "de" << "/de/tutorial/tutorial.htm";
        QTest::newRow("EN capitals") << "EN" << "/EN/tutorial/tutorial.htm";
    }
    void tutorialAddressCarriesTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, path);
        QCOMPARE(LinkDialog::tutorialUrl(code).toString(), App::makerSiteUrl() + path);
    }

    // Checking the remember box stores ShowTutoralDialog as false at once, before exec returns; a
    // rejected dialog opens nothing.
    void tutorialChoiceIsStoredAtOnce()
    {
        UrlRecorder browser;
        {
            LinkDialog dialog;
            QVERIFY(!dialog.rememberBox()->isChecked());
            dialog.rememberBox()->setChecked(true);
            QVERIFY(!App::theApp()->settingsValue(QStringLiteral("ShowTutoralDialog"), true).toBool());
            TestSupport::DialogAnswers answers({int(QDialog::Rejected)});
            QCOMPARE(dialog.exec(), int(QDialog::Rejected));
            QVERIFY(browser.opened.isEmpty());
        }
        // The first dialog is destroyed when its block ends, so the checked box here can only come
        // from the stored setting. Accepting opens the tutorial address once.
        LinkDialog again;
        QVERIFY(again.rememberBox()->isChecked());
        TestSupport::DialogAnswers answers({int(QDialog::Accepted)});
        QCOMPARE(again.exec(), int(QDialog::Accepted));
        QCOMPARE(browser.opened.size(), 1);
        QVERIFY(browser.opened.first().path().endsWith(QStringLiteral("tutorial/tutorial.htm")));
    }

    void emailButtonsFollowTheAddress()
    {
        EmailEdit edit;
        QVERIFY(!edit.emailButton()->isEnabled());
        QSignalSpy changed(&edit, &EmailEdit::textChanged);
        QTest::keyClicks(edit.lineEdit(), QStringLiteral("ann@host.de"));
        QCOMPARE(changed.size(), 11);
        QVERIFY(edit.emailButton()->isEnabled() && edit.eCardButton()->isEnabled());
        // Three backspaces leave "ann@host", which disables the e-mail button; with 3 more edits
        // the count is 14.
        QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
        QTest::keyClick(edit.lineEdit(), Qt::Key_Backspace);
        QVERIFY(!edit.emailButton()->isEnabled());

        // setText emits textChanged once, taking the count from 14 to 15.
        edit.setText(QStringLiteral("bob@example.org"));
        QCOMPARE(changed.size(), 15);
        QVERIFY(edit.eCardButton()->isEnabled());
        QSignalSpy mail(&edit, &EmailEdit::sendEmail);
        QSignalSpy card(&edit, &EmailEdit::sendECard);
        edit.emailButton()->click();
        edit.eCardButton()->click();
        // The clicks send the current text, so sendEmail carries the address that was set.
        QCOMPARE(mail.first().first().toString(), QStringLiteral("bob@example.org"));
        QCOMPARE(card.size(), 1);
    }
};

ORVANTA_APP_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
