// The image-note drawing surface and its text notes, driven by mouse events
// on a shown surface and checked in the annotation layer's pixels, in the
// signals and in the files written.

#include "widgets/App.h"

#include "editors/imagenote/ImageNoteWorkArea.h"
#include "editors/imagenote/NoteEditWidget.h"

#include "FileSizeLimit.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>

#include <cmath>
#include <memory>

using QVWidgets::ImageNoteWorkArea;
using Mode = QVWidgets::ImageNoteWorkArea::Mode;

namespace {

// A picture with detail everywhere, so that a blur changes every pixel it covers.
QPixmap checkerPicture(const QSize &size = QSize(200, 150))
{
    // Squares of 4×4 pixels alternate between two opaque colours: at (0,0) the sum x/4 + y/4 is 0,
    // giving the dark colour, and at (4,0) it is 1, giving the light one, so any average over more
    // than one square differs from the pixels it replaces.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, ((x / 4 + y / 4) % 2) ? qRgb(250, 250, 250) : qRgb(10, 60, 120));
    return QPixmap::fromImage(image);
}

// Returns nullptr when the window is never exposed, so each caller's QVERIFY on the pointer fails
// the test instead of drawing on a surface that cannot paint.
std::unique_ptr<ImageNoteWorkArea> shownSurface(Mode mode = ImageNoteWorkArea::Pen)
{
    auto area = std::make_unique<ImageNoteWorkArea>();
    area->slotSetPixmap(checkerPicture());
    area->slotSetMode(mode);
    area->show();
    if (!QTest::qWaitForWindowExposed(area.get()))
        return nullptr;
    return area;
}

// Each event is followed by the paint it asks for, as on a real screen.
void mouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    // `button` is the button whose state changed and `buttons` those held after the event: a press
    // passes LeftButton for both, a move NoButton with LeftButton held, a release LeftButton with
    // nothing held.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    // repaint() paints at once rather than scheduling it, so each event's paint is finished before
    // the next event is sent.
    widget->repaint();
}

// Presses at `from`, moves in `steps` equal parts and releases at `to`; QPoint division rounds, so
// (40,30) to (121,93) in 4 steps first moves to (40,30) + (81,63)/4 = (60,46), and the last step
// lands exactly on `to`.
void drag(QWidget *widget, const QPoint &from, const QPoint &to, int steps = 4)
{
    mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    for (int step = 1; step <= steps; ++step)
        mouse(widget, QEvent::MouseMove, from + (to - from) * step / steps, Qt::NoButton, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

void click(QWidget *widget, const QPoint &at)
{
    // With zero steps the move loop runs no times, so a click is a press and a release at the same
    // point with no move between them.
    drag(widget, at, at, 0);
}

QImage layer(const ImageNoteWorkArea &area)
{
    // Converting to ARGB32 makes pixel() return straight, not premultiplied, ARGB values and gives
    // every compared image the same format.
    return area.annotationLayer().toImage().convertToFormat(QImage::Format_ARGB32);
}

int paintedPixels(const QImage &image)
{
    // Counts each pixel whose alpha is above zero, so a fully transparent layer gives 0.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 0;
    return count;
}

// Painted pixels farther than `radius` from `centre`.
int paintedOutside(const QImage &image, const QPoint &centre, int radius)
{
    int count = 0;
    // A pixel exactly `radius` away does not count: with centre (100,75) and radius 6, (106,75) is
    // at 6 and stays uncounted, while (106,76) at about 6.08 counts.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0 && std::hypot(x - centre.x(), y - centre.y()) > radius)
                ++count;
    return count;
}

bool paintedNear(const QImage &image, const QPointF &point)
{
    // The point is rounded to the nearest pixel and its 3×3 neighbourhood is searched, which
    // absorbs rounding of rotated points; neighbours off the image count as unpainted.
    const QPoint centre = point.toPoint();
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.rect().contains(centre + QPoint(dx, dy)) && qAlpha(image.pixel(centre + QPoint(dx, dy))) > 0)
                return true;
    return false;
}

} // namespace

// Each private slot is one test case, and a slot with the `_data` suffix supplies the rows that
// QFETCH reads in the slot of the same name without it.
class TestImageNoteWorkArea : public QObject
{
    Q_OBJECT

private slots:
    // Every mode here is shaped by the rectangle between press and release, which is the only
    // thing two opposite drags share.
    void shapesDraggedEitherWayCoverTheSamePixels_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::newRow("rectangle") << ImageNoteWorkArea::Rectangle;
        QTest::newRow("filled rectangle") << ImageNoteWorkArea::FilledRectangle;
        QTest::newRow("oval") << ImageNoteWorkArea::Oval;
        QTest::newRow("filled oval") << ImageNoteWorkArea::FilledOval;
        QTest::newRow("blur") << ImageNoteWorkArea::BlurRectangle;
    }

    void shapesDraggedEitherWayCoverTheSamePixels()
    {
        QFETCH(Mode, mode);
        auto downRight = shownSurface(mode);
        auto upLeft = shownSurface(mode);
        QVERIFY(downRight && upLeft);
        // Both drags join the same two corners in opposite directions, so equal layers show that
        // the result does not depend on which corner the drag starts from.
        drag(downRight.get(), QPoint(40, 30), QPoint(121, 93));
        drag(upLeft.get(), QPoint(121, 93), QPoint(40, 30));
        // Two empty layers would also compare equal, so at least some painting is required first.
        QVERIFY(paintedPixels(layer(*downRight)) > 100);
        QCOMPARE(layer(*upLeft), layer(*downRight));
    }

    void filledShapesAreTranslucentOutlinesAreHollow_data()
    {
        QTest::addColumn<Mode>("mode");
        QTest::addColumn<int>("insideAlpha");
        // Filled shapes carry alpha 200 inside; outlines leave the inside at alpha 0.
        QTest::newRow("filled rectangle") << ImageNoteWorkArea::FilledRectangle << 200;
        QTest::newRow("filled oval") << ImageNoteWorkArea::FilledOval << 200;
        QTest::newRow("rectangle") << ImageNoteWorkArea::Rectangle << 0;
        QTest::newRow("oval") << ImageNoteWorkArea::Oval << 0;
    }

    void filledShapesAreTranslucentOutlinesAreHollow()
    {
        QFETCH(Mode, mode);
        QFETCH(int, insideAlpha);
        auto area = shownSurface(mode);
        QVERIFY(area);
        area->slotSetColor(QColor(255, 0, 0));
        area->slotSetThikness(4);
        drag(area.get(), QPoint(20, 20), QPoint(120, 100));
        // (70,60) is the centre of the dragged rectangle: (20+120)/2 = 70 and (20+100)/2 = 60, far
        // from any outline of thickness 4.
        const QColor inside = layer(*area).pixelColor(70, 60);
        QCOMPARE(inside.alpha(), insideAlpha);
        // The colour is checked only where alpha is above zero, since a fully transparent pixel
        // has no colour worth comparing.
        if (insideAlpha)
            QCOMPARE(inside.rgb(), qRgb(255, 0, 0));
        // The outline keeps the colour's own, full alpha.
        QCOMPARE(layer(*area).pixelColor(70, 20).alpha(), 255);
    }

    void arrowBarbsReachBackAlongTheShaft_data()
    {
        QTest::addColumn<QPoint>("anchor");
        QTest::addColumn<QPoint>("tip");
        // The rows spread the shaft's angle over the range atan2 returns; horizontal rows give θ =
        // 180° for "to the right" (back is (-140,0)) and 0° for "to the left" (back is (130,0)).
        QTest::newRow("to the right") << QPoint(20, 75) << QPoint(160, 75);
        QTest::newRow("to the left") << QPoint(160, 75) << QPoint(30, 75);
        QTest::newRow("down") << QPoint(100, 10) << QPoint(100, 140);
        QTest::newRow("up") << QPoint(100, 140) << QPoint(100, 10);
        QTest::newRow("down and right") << QPoint(20, 20) << QPoint(150, 120);
        QTest::newRow("up and right") << QPoint(20, 130) << QPoint(170, 30);
        QTest::newRow("up and left") << QPoint(180, 140) << QPoint(60, 40);
    }

    void arrowBarbsReachBackAlongTheShaft()
    {
        QFETCH(QPoint, anchor);
        QFETCH(QPoint, tip);
        auto area = shownSurface(ImageNoteWorkArea::Arrow);
        QVERIFY(area);
        area->slotSetThikness(2);
        drag(area.get(), anchor, tip);
        const QImage image = layer(*area);

        // The barbs are (30, 12) and (30, -12) turned by the shaft's angle θ
        // (measured from the tip back to the anchor) and put at the tip.
        const QPointF back = QPointF(anchor - tip);
        // atan2 gives radians in (-π, π] and QTransform::rotate wants degrees; for "down", back is
        // (0,-130) and θ is -90°.
        const qreal theta = std::atan2(back.y(), back.x()) * 180 / M_PI;
        // Translating and then rotating maps a point by turning it first and moving it to the tip
        // second: with θ = 0 and the tip at (30,75), the barb end (30,12) maps to (60,87).
        QTransform turn;
        turn.translate(tip.x(), tip.y());
        turn.rotate(theta);
        for (int side : {12, -12}) {
            // A point `along` the barb has offset side × along / 30, so 10 gives (10, ±4) and 30
            // gives the barb's end (30, ±12).
            for (qreal along : {10.0, 20.0, 30.0})
                QVERIFY2(paintedNear(image, turn.map(QPointF(along, side * along / 30))),
                         qPrintable(QString("barb %1 at %2").arg(side).arg(along)));
            // Beyond the barb's end and beside its middle, nothing.
            QVERIFY(!paintedNear(image, turn.map(QPointF(36, side * 1.2))));
            // (36, ±14.4) lies past the end (30, ±12), and (15, ±12) is 6 pixels off the barb,
            // whose point at 15 is (15, ±6); thickness 2 and the 3×3 search must leave both clear.
            QVERIFY(!paintedNear(image, turn.map(QPointF(15, side * 1.0))));
        }
    }

    void arrowOfNoLengthHasNoHead()
    {
        auto area = shownSurface(ImageNoteWorkArea::Arrow);
        QVERIFY(area);
        area->slotSetThikness(2);
        click(area.get(), QPoint(100, 75));
        // Press and release at one point give an arrow of no length, and everything painted must
        // stay within 3 pixels of it.
        QCOMPARE(paintedOutside(layer(*area), QPoint(100, 75), 3), 0);
    }

    void clickWithThePenLeavesARoundDot()
    {
        auto area = shownSurface(ImageNoteWorkArea::Pen);
        QVERIFY(area);
        area->slotSetThikness(10);
        click(area.get(), QPoint(100, 75));
        const QImage image = layer(*area);
        QCOMPARE(qAlpha(image.pixel(100, 75)), 255);
        // Thickness 10 gives a dot of radius 5, and one pixel of slack is allowed; the corner
        // (95,70) is 5 pixels off on each axis, about 7.07 away, so a square dot would paint it.
        QCOMPARE(paintedOutside(image, QPoint(100, 75), 6), 0);
        // Round, not square: the corners of the enclosing square stay clear.
        QCOMPARE(qAlpha(image.pixel(95, 70)), 0);
    }

    void erasingOverABlurBringsThePictureBack()
    {
        auto area = shownSurface(ImageNoteWorkArea::BlurRectangle);
        QVERIFY(area);
        // QRect(80,50,30,30) has bottomRight() (109,79), so the drag covers the whole patch.
        const QRect patch(80, 50, 30, 30);
        drag(area.get(), patch.topLeft(), patch.bottomRight());
        const QImage picture = checkerPicture().toImage().convertToFormat(QImage::Format_ARGB32);
        // The blur shows in the composed content, not just in the layer, so the content differs
        // from the untouched picture inside the patch.
        QVERIFY(area->pixContent()->toImage().convertToFormat(QImage::Format_ARGB32).copy(patch) !=
                picture.copy(patch));

        area->slotSetMode(ImageNoteWorkArea::Eraser);
        area->slotSetThikness(6);
        // The stroke crosses the patch's full width at y = 65 but is only 6 thick, yet the whole
        // 30×30 patch must come back clear and equal to the original picture.
        drag(area.get(), QPoint(60, 65), QPoint(130, 65));
        QCOMPARE(paintedPixels(layer(*area).copy(patch)), 0);
        QCOMPARE(area->pixContent()->toImage().convertToFormat(QImage::Format_ARGB32).copy(patch),
                 picture.copy(patch));
    }

    void undoAndRedoSignalInTheirOrder()
    {
        // The surface is built bare, unlike shownSurface, so the recording lambdas are connected
        // before slotSetPixmap emits anything.
        auto area = std::make_unique<ImageNoteWorkArea>();
        QStringList heard;
        connect(area.get(), &ImageNoteWorkArea::changed, [&] { heard << "changed"; });
        connect(area.get(), &ImageNoteWorkArea::undoAvailable, [&](bool on) { heard << QString("undo %1").arg(on); });
        connect(area.get(), &ImageNoteWorkArea::redoAvailable, [&](bool on) { heard << QString("redo %1").arg(on); });
        area->slotSetPixmap(checkerPicture());
        // Setting a picture reports redo off and then undo off.
        QCOMPARE(heard, QStringList({"redo 0", "undo 0"}));
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));

        heard.clear();
        area->slotUndo();
        area->slotRedo();
        // Undo and redo with empty history still emit both availability signals each, in the order
        // shown.
        QCOMPARE(heard, QStringList({"undo 0", "redo 0", "redo 0", "undo 0"}));

        // The press comes before the clear, so only what the release emits is compared.
        mouse(area.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
        heard.clear();
        mouse(area.get(), QEvent::MouseButtonRelease, QPoint(50, 50), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(heard, QStringList({"undo 1", "changed"}));
        const QImage stroke = layer(*area);

        heard.clear();
        area->slotUndo();
        // Undo emits changed first, then turns undo off and redo on, since only one step existed.
        QCOMPARE(heard, QStringList({"changed", "undo 0", "redo 1"}));
        QCOMPARE(paintedPixels(layer(*area)), 0);
        heard.clear();
        area->slotRedo();
        QCOMPARE(heard, QStringList({"changed", "redo 0", "undo 1"}));
        QCOMPARE(layer(*area), stroke);
    }

    // After undo and a new stroke, redo must still restore the state before the undo, and undo
    // then returns to the layer holding the second stroke.
    void redoAfterANewStrokeBringsTheUndoneStateBack()
    {
        auto area = shownSurface(ImageNoteWorkArea::Pen);
        QVERIFY(area);
        area->slotSetThikness(4);
        drag(area.get(), QPoint(10, 10), QPoint(60, 10));
        const QImage first = layer(*area);
        area->slotUndo();
        drag(area.get(), QPoint(10, 100), QPoint(60, 100));
        const QImage second = layer(*area);
        area->slotRedo();
        QCOMPARE(layer(*area), first);
        area->slotUndo();
        QCOMPARE(layer(*area), second);
    }

    void undoHistoryKeepsOnlyTheLatestStates()
    {
        auto area = shownSurface(ImageNoteWorkArea::Pen);
        QVERIFY(area);
        area->slotSetThikness(3);
        // Five more strokes than the history holds; each is a click spaced 4 pixels apart along y
        // = 20 at x = 5 + 4 × stroke.
        const int strokes = ImageNoteWorkArea::MaxHistory + 5;
        for (int stroke = 0; stroke < strokes; ++stroke)
            click(area.get(), QPoint(5 + stroke * 4, 20));
        // The spy starts after the strokes, so last() is the report from the latest undo.
        QSignalSpy undoAvailable(area.get(), &ImageNoteWorkArea::undoAvailable);
        int steps = 0;
        // Undoes until undo is reported off; the bound `steps <= strokes` stops the loop even if
        // that report never comes.
        do {
            area->slotUndo();
            ++steps;
        } while (undoAvailable.last().first().toBool() && steps <= strokes);
        QCOMPARE(steps, int(ImageNoteWorkArea::MaxHistory));
        // The oldest strokes are beyond recall; the latest ones are gone.
        const QImage image = layer(*area);
        // MaxHistory undos remove strokes 5 to MaxHistory + 4, so stroke 4 at x = 21 stays and
        // stroke 5 at x = 25 is gone.
        QVERIFY(qAlpha(image.pixel(5 + 4 * 4, 20)) > 0);
        QCOMPARE(qAlpha(image.pixel(5 + 5 * 4, 20)), 0);
        QCOMPARE(qAlpha(image.pixel(5 + (strokes - 1) * 4, 20)), 0);
    }

    void contentFollowsUndoOverATransparentPicture()
    {
        // On a fully transparent picture every painted pixel of the content comes from the
        // annotations, so the content alone shows whether the undo removed the stroke.
        QPixmap clear(120, 80);
        clear.fill(Qt::transparent);
        ImageNoteWorkArea area;
        area.slotSetPixmap(clear);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        area.slotSetThikness(5);
        drag(&area, QPoint(10, 10), QPoint(100, 60));
        QVERIFY(paintedPixels(area.pixContent()->toImage()) > 0);
        area.slotUndo();
        QCOMPARE(paintedPixels(area.pixContent()->toImage()), 0);
    }

    void otherButtonsDrawNothing()
    {
        auto area = shownSurface(ImageNoteWorkArea::Pen);
        QVERIFY(area);
        QSignalSpy changed(area.get(), &ImageNoteWorkArea::changed);
        // A press, move and release with only the right button must neither paint nor emit
        // changed.
        mouse(area.get(), QEvent::MouseButtonPress, QPoint(30, 30), Qt::RightButton, Qt::RightButton);
        mouse(area.get(), QEvent::MouseMove, QPoint(80, 80), Qt::NoButton, Qt::RightButton);
        mouse(area.get(), QEvent::MouseButtonRelease, QPoint(80, 80), Qt::RightButton, Qt::NoButton);
        QCOMPARE(paintedPixels(layer(*area)), 0);
        QCOMPARE(changed.count(), 0);
    }

    void oneOverrideCursorAtMostAndRestored()
    {
        // Starting with no override cursor keeps leftovers of other tests from passing or failing
        // the checks below.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
        {
            auto area = shownSurface(ImageNoteWorkArea::Pen);
            QVERIFY(area);
            QEvent enter(QEvent::Enter);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(area.get(), &enter);
            QVERIFY(QApplication::overrideCursor());
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BitmapCursor);
            // A second Enter without a Leave must not stack another cursor, since one Leave has to
            // clear everything.
            QApplication::sendEvent(area.get(), &enter);
            QApplication::sendEvent(area.get(), &leave);
            QCOMPARE(QApplication::overrideCursor(), nullptr);

            // The FilledOval mode shows an arrow cursor where Pen shows a bitmap one, and this
            // Enter is never followed by a Leave.
            area->slotSetMode(ImageNoteWorkArea::FilledOval);
            QApplication::sendEvent(area.get(), &enter);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        }
        // Gone while the pointer was over it.
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    void penCursorTakesTheCurrentColour()
    {
        auto area = shownSurface(ImageNoteWorkArea::Pen);
        QVERIFY(area);
        area->slotSetColor(QColor(0, 200, 0));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(area.get(), &enter);
        // The cursor's picture is read while it is set, then the Leave clears it.
        const QImage face = QApplication::overrideCursor()->pixmap().toImage();
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(area.get(), &leave);
        bool green = false;
        bool blue = false;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x) {
                const QColor c = face.pixelColor(x, y);
                // Passing needs at least one opaque, clearly green pixel and no opaque pixel that
                // is strongly blue with little green.
                green |= c.alpha() == 255 && c.green() > 150 && c.blue() < 60 && c.red() < 60;
                blue |= c.alpha() == 255 && c.blue() > 200 && c.green() < 60;
            }
        QVERIFY(green);
        QVERIFY(!blue);
    }

    // --- Text notes ------------------------------------------------------------------

    void textBoxPlacement_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<QRect>("box");
        // The threshold is on the Manhattan length: 60 + 40 = 100 still gives the 220×90 box at
        // the press point, while 61 + 40 = 101 uses the dragged corners, inclusive, 81 − 20 + 1 =
        // 62 wide and 70 − 30 + 1 = 41 high.
        QTest::newRow("click") << QPoint(20, 30) << QPoint(20, 30) << QRect(20, 30, 220, 90);
        QTest::newRow("drag of 100") << QPoint(20, 30) << QPoint(80, 70) << QRect(20, 30, 220, 90);
        QTest::newRow("drag of 101") << QPoint(20, 30) << QPoint(81, 70) << QRect(20, 30, 62, 41);
        QTest::newRow("drag of 101 up and left") << QPoint(81, 70) << QPoint(20, 30) << QRect(20, 30, 62, 41);
    }

    void textBoxPlacement()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(QRect, box);
        auto area = shownSurface(ImageNoteWorkArea::Text);
        QVERIFY(area);
        // The spy starts before the drag, so it counts only what opening the box emits.
        QSignalSpy undoAvailable(area.get(), &ImageNoteWorkArea::undoAvailable);
        drag(area.get(), from, to);
        QVERIFY(area->noteEdit()->isVisible());
        QCOMPARE(area->noteEdit()->geometry(), box);
        // One undo step is taken as the box opens, before anything is typed.
        QCOMPARE(undoAvailable.count(), 1);
    }

    void textBoxStyleFollowsColourAndFont()
    {
        ImageNoteWorkArea area;
        QTextEdit *field = area.noteEdit()->textEdit();
        // The text colour starts as yellow and is written as six lower-case hex digits; the
        // translucent background never changes.
        QCOMPARE(field->styleSheet(), QStringLiteral("QTextEdit{color: #ffff00; background: rgba(10, 10, 10, 5);}"));
        area.slotSetColor(QColor(0x12, 0x34, 0x56));
        QCOMPARE(field->styleSheet(), QStringLiteral("QTextEdit{color: #123456; background: rgba(10, 10, 10, 5);}"));
        QFont font(QStringLiteral("Sans"), 31);
        area.slotSetFont(font);
        QCOMPARE(field->font().pointSize(), 31);
    }

    void acceptedNoteIsDrawnInsideTheBox()
    {
        auto area = shownSurface(ImageNoteWorkArea::Text);
        QVERIFY(area);
        area->slotSetColor(QColor(255, 0, 0));
        // 120 + 70 = 190 is over the threshold, so the box is QRect(30,40,121,71).
        drag(area.get(), QPoint(30, 40), QPoint(150, 110));
        const QRect box = area->noteEdit()->geometry();
        area->noteEdit()->textEdit()->setPlainText("word word word word word word word word word");
        QSignalSpy changed(area.get(), &ImageNoteWorkArea::changed);
        // The buttons are found by object name, so these names must stay as written.
        QTest::mouseClick(area->noteEdit()->findChild<QPushButton *>("NoteEditWidgetAccept"), Qt::LeftButton);
        QVERIFY(changed.count() >= 1);
        QVERIFY(area->isDirty());
        QVERIFY(area->noteEdit()->isHidden());
        QVERIFY(area->noteEdit()->textEdit()->toPlainText().isEmpty());

        const QImage image = layer(*area);
        // Two corners make an inclusive QRect from (33,43) to (150,110), leaving a 3-pixel margin
        // on the top and left.
        const QRect textArea(box.topLeft() + QPoint(3, 3), box.bottomRight());
        int inside = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 0)
                    ++(textArea.contains(x, y) ? inside : outside);
        QVERIFY(inside > 20);
        QCOMPARE(outside, 0);
        QCOMPARE(area->mode(), ImageNoteWorkArea::EditAccepted);
        // The mode reads EditAccepted right after accepting and turns back to Text later;
        // QTRY_COMPARE keeps processing events until it does or times out.
        QTRY_COMPARE(area->mode(), ImageNoteWorkArea::Text);
    }

    void cancelledNoteLeavesTheLayerAndItsUndoStep()
    {
        auto area = shownSurface(ImageNoteWorkArea::Text);
        QVERIFY(area);
        click(area.get(), QPoint(30, 40));
        area->noteEdit()->textEdit()->setPlainText("gone");
        QTest::mouseClick(area->noteEdit()->findChild<QPushButton *>("NoteEditWidgetReject"), Qt::LeftButton);
        QCOMPARE(paintedPixels(layer(*area)), 0);
        QVERIFY(area->noteEdit()->textEdit()->toPlainText().isEmpty());
        QSignalSpy undoAvailable(area.get(), &ImageNoteWorkArea::undoAvailable);
        area->slotUndo();
        // The undo step taken as the box opened outlives the cancel, and undoing it leaves no
        // earlier step.
        QCOMPARE(undoAvailable.first().first().toBool(), false);
    }

    void directCallsOfAcceptAndCancelDoNothing()
    {
        auto area = shownSurface(ImageNoteWorkArea::Text);
        QVERIFY(area);
        click(area.get(), QPoint(30, 40));
        // invokeMethod returns true only if the slots exist by these names; called this way rather
        // than from the buttons, they must change neither the mode nor the box.
        QVERIFY(QMetaObject::invokeMethod(area.get(), "slotEditAccepted"));
        QVERIFY(QMetaObject::invokeMethod(area.get(), "slotEditCanceled"));
        QCOMPARE(area->mode(), ImageNoteWorkArea::Text);
        QVERIFY(area->noteEdit()->isVisible());
    }

    void toolPickedRightAfterANoteIsKept_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("accept") << "NoteEditWidgetAccept";
        QTest::newRow("cancel") << "NoteEditWidgetReject";
    }

    void toolPickedRightAfterANoteIsKept()
    {
        QFETCH(QString, button);
        auto area = shownSurface(ImageNoteWorkArea::Text);
        QVERIFY(area);
        click(area.get(), QPoint(30, 40));
        QTest::mouseClick(area->noteEdit()->findChild<QPushButton *>(button), Qt::LeftButton);
        area->slotSetMode(ImageNoteWorkArea::Arrow);
        // After accept or cancel the mode goes back to Text later; the wait lets any such pending
        // switch run, and it must not override a tool picked in between.
        QTest::qWait(250);
        QCOMPARE(area->mode(), ImageNoteWorkArea::Arrow);
    }

    void anotherToolHidesTheBoxAndKeepsItsText()
    {
        auto area = shownSurface(ImageNoteWorkArea::Text);
        QVERIFY(area);
        click(area.get(), QPoint(30, 40));
        area->noteEdit()->textEdit()->setPlainText("kept");
        area->slotSetMode(ImageNoteWorkArea::Line);
        // The box is checked after a paint, so hiding may happen at either point.
        area->repaint();
        QVERIFY(area->noteEdit()->isHidden());
        QCOMPARE(area->noteEdit()->textEdit()->toPlainText(), QStringLiteral("kept"));
    }

    void increaseAndDecreaseStepByFivePoints()
    {
        QVWidgets::NoteEditWidget box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.textEdit()->setPlainText("some text");
        const int start = box.textEdit()->currentFont().pointSize();
        QTest::mouseClick(box.findChild<QPushButton *>("NoteEditWidgetInc"), Qt::LeftButton);
        // A larger font applies to all the text, which is left selected afterwards.
        QCOMPARE(box.textEdit()->currentFont().pointSize(), start + 5);
        QCOMPARE(box.textEdit()->textCursor().selectedText(), QStringLiteral("some text"));
        QTest::mouseClick(box.findChild<QPushButton *>("NoteEditWidgetDec"), Qt::LeftButton);
        QTest::mouseClick(box.findChild<QPushButton *>("NoteEditWidgetDec"), Qt::LeftButton);
        // Two decreases from start + 5 give start − 5, but never below 1: start 4 goes 9, 4, then
        // 1.
        QCOMPARE(box.textEdit()->currentFont().pointSize(), qMax(1, start - 5));
    }

    // --- Saving ------------------------------------------------------------------------

    void saveWritesWhatTheSurfaceShows()
    {
        auto area = shownSurface(ImageNoteWorkArea::FilledRectangle);
        QVERIFY(area);
        area->slotSetColor(QColor(0, 0, 255));
        drag(area.get(), QPoint(10, 10), QPoint(50, 50));
        const QString folder = QDir::currentPath() + "/saved";
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/note";
        // Answers the next file dialog with the path and records the titles of the dialogs asked.
        TestSupport::DialogAnswers answers({path});
        area->slotSave();
        QCOMPARE(answers.asked(), QStringList({"Save Picture"}));
        QVERIFY(!area->isDirty());
        QCOMPARE(QVWidgets::App::theApp()->saveDirPath(), folder);
        // Named as typed, PNG all the same.
        QImage written;
        // The name has no suffix, so the format is given to load() outright.
        QVERIFY(written.load(path, "PNG"));
        QCOMPARE(written.size(), QSize(200, 150));
        // The blue note at alpha 200 over the picture.
        QVERIFY(written.pixelColor(30, 30).blue() > 200);
        QVERIFY(written.pixelColor(30, 30).red() < 60);
    }

    void cancelledSaveChangesNothing()
    {
        auto area = shownSurface();
        QVERIFY(area);
        const QString before = QVWidgets::App::theApp()->saveDirPath();
        TestSupport::DialogAnswers answers({QString()});
        area->slotSave();
        // Nothing has been drawn, yet the surface is dirty once a picture is set, and a save with
        // no path leaves it so.
        QVERIFY(area->isDirty());
        QCOMPARE(QVWidgets::App::theApp()->saveDirPath(), before);
    }

    void failedWriteLeavesTheDrawingUnsaved()
    {
        auto area = shownSurface(ImageNoteWorkArea::Pen);
        QVERIFY(area);
        // The file exists before the save with known contents, so a failed write that touched it
        // would show.
        const QString path = QDir::currentPath() + "/full.png";
        {
            QFile earlier(path);
            QVERIFY(earlier.open(QIODevice::WriteOnly));
            earlier.write("the earlier note");
        }
        QSignalSpy failed(area.get(), &ImageNoteWorkArea::saveFailed);

        {
            // A disk that fills up after the file was opened.
            FileSizeLimit full(64);
            QVERIFY(full.isActive());
            TestSupport::DialogAnswers answers({path});
            area->slotSave();
        }

        QVERIFY(area->isDirty());
        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
        // A save that fails must leave the earlier file's bytes as they were.
        QCOMPARE(TestSupport::readFile(path), QByteArray("the earlier note"));
    }

    void newPictureStartsAfresh()
    {
        auto area = shownSurface(ImageNoteWorkArea::Pen);
        QVERIFY(area);
        drag(area.get(), QPoint(10, 10), QPoint(50, 50));
        QSignalSpy undoAvailable(area.get(), &ImageNoteWorkArea::undoAvailable);
        QSignalSpy redoAvailable(area.get(), &ImageNoteWorkArea::redoAvailable);
        // A new picture resizes both the widget and the layer to 120×80 and clears the layer, yet
        // still counts as a change.
        area->slotSetPixmap(checkerPicture(QSize(120, 80)));
        QCOMPARE(area->size(), QSize(120, 80));
        QCOMPARE(area->annotationLayer().size(), QSize(120, 80));
        QCOMPARE(paintedPixels(layer(*area)), 0);
        QVERIFY(area->isDirty());
        QCOMPARE(undoAvailable.takeFirst().first().toBool(), false);
        QCOMPARE(redoAvailable.takeFirst().first().toBool(), false);
        // The earlier stroke is out of reach: undoing after the new picture leaves the layer
        // empty.
        area->slotUndo();
        QCOMPARE(paintedPixels(layer(*area)), 0);
    }
};

ORVANTA_APP_TEST_MAIN(TestImageNoteWorkArea)
#include "tst_imagenoteworkarea.moc"
