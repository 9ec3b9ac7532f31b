// The image-note editor window and its drag preview: the window's size for a
// picture, the questions before closing, quitting and a new screenshot, the
// controls that drive the drawing surface, and the drag files.

#include "widgets/App.h"

#include "editors/imagenote/ImageNoteEditor.h"
#include "editors/imagenote/ImageNoteWorkArea.h"
#include "editors/imagenote/NoteEditDragPreview.h"
#include "widgets/MessageBox.h"

#include "FileSizeLimit.h"

#include "support/DialogAnswers.h"
#include "support/TestMain.h"

#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

#include <functional>
#include <memory>

using QVWidgets::ImageNoteEditor;
using QVWidgets::ImageNoteWorkArea;
using QVWidgets::MessageBox;
using QVWidgets::NoteEditDragPreview;

namespace {

// Tests the image-note editor window and the drag preview that shows its picture. The static size
// helpers are checked with exact numbers; window behaviour is driven through buttons found by
// object name, mouse events sent to the drawing surface, and DialogAnswers, which supplies answers
// to the save question and the file dialog in the order they are asked. One helper runs the
// application's event loop with a start timer and a give-up timer to tell whether a quit happened,
// and initTestCase turns off quitting on the last closed window so closed editors do not end the
// run. Drag files go to the application's work directory under numbered names and are removed
// after every test by cleanup(). SaveQuestion is the exact text the editor asks before changes
// would be lost.
const QString SaveQuestion = QStringLiteral("Do you want to save the current changes to the file?");

// A plain picture, 200 by 100 unless asked otherwise; blue outweighs red in its colour, which the
// preview paint test relies on.
QPixmap picture(const QSize &size = QSize(200, 100))
{
    QPixmap pixmap(size);
    pixmap.fill(QColor(30, 90, 160));
    return pixmap;
}

// Returns null if the window is never exposed, so callers verify the pointer first; the set
// picture leaves the surface dirty, which most tests rely on.
std::unique_ptr<ImageNoteEditor> shownEditor()
{
    auto editor = std::make_unique<ImageNoteEditor>();
    editor->slotSetPixmap(picture());
    editor->show();
    if (!QTest::qWaitForWindowExposed(editor.get()))
        return nullptr;
    return editor;
}

void mouse(QWidget *widget, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    // The global position is derived from the widget so handlers reading either coordinate agree;
    // repaint() paints at once, so results show without an event loop.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    widget->repaint();
}

// One left-button drag from (10,10) to (40,30), which marks the surface and gives exactly one undo
// step.
void stroke(QWidget *surface)
{
    mouse(surface, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    mouse(surface, QEvent::MouseMove, QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
    mouse(surface, QEvent::MouseButtonRelease, QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
}

// Runs the application's event loop while `action` runs in it; the loop's
// result: 0 when something quit the application, 99 when nothing did.
// The timers go with the call, so none fires into a later test.
int runAndSeeWhetherItQuits(const std::function<void()> &action)
{
    QTimer start;
    QTimer giveUp;
    start.setSingleShot(true);
    giveUp.setSingleShot(true);
    QObject::connect(&start, &QTimer::timeout, action);
    QObject::connect(&giveUp, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    start.start(0);
    // The give-up timer's exit(99) makes exec() return 99, while a quit() caused by the action
    // returns 0.
    giveUp.start(300);
    return QCoreApplication::exec();
}

void saveUnderSurface(ImageNoteEditor &editor, const QString &path)
{
    // Leaves the surface saved and clean, so a test can start with nothing unsaved.
    TestSupport::DialogAnswers answers({path});
    QVERIFY(editor.workArea()->saveTo(path));
}

QString dragFolder()
{
    return QVWidgets::App::workDirectory();
}

void removeDragFiles()
{
    // Attempts 0 to 31 are the names writeDragFile tries; both a file and a blocking folder under
    // each name are removed.
    for (int attempt = 0; attempt <= 31; ++attempt) {
        const QString path = NoteEditDragPreview::dragFileName(dragFolder(), attempt);
        QFile::remove(path);
        QDir(path).removeRecursively();
    }
}

} // namespace

class TestImageNoteEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A closed window must not end the application between the tests.
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void cleanup() { removeDragFiles(); }

    void windowSizeForAPicture_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("desktop");
        QTest::addColumn<QSize>("window");
        // A picture that fits gets 100 more in width and 90 more in height: 200 by 100 becomes 300
        // by 190.
        QTest::newRow("fits") << QSize(200, 100) << QSize(1440, 900) << QSize(300, 190);
        // The cap is two thirds of the desktop in each direction, truncated: 1440 by 900 gives 960
        // by 600 and 1001 by 767 gives 667 by 511; when either side overflows, both sides take the
        // cap, as the too-tall row shows.
        QTest::newRow("too large both ways") << QSize(1000, 700) << QSize(1440, 900) << QSize(960, 600);
        QTest::newRow("too tall only") << QSize(100, 1000) << QSize(1440, 900) << QSize(960, 600);
        QTest::newRow("exactly the largest") << QSize(860, 510) << QSize(1440, 900) << QSize(960, 600);
        // 861 plus 100 is 961, one past the cap, so the window takes the capped size.
        QTest::newRow("one pixel wider") << QSize(861, 100) << QSize(1440, 900) << QSize(960, 600);
        QTest::newRow("thirds truncated") << QSize(2000, 2000) << QSize(1001, 767) << QSize(667, 511);
    }

    void windowSizeForAPicture()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, desktop);
        QFETCH(QSize, window);
        QCOMPARE(ImageNoteEditor::windowSizeFor(picture, desktop), window);
    }

    void pictureSizeOnAScaledScreen_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("scaled");
        QTest::newRow("scale 1") << QSize(2880, 1800) << 1.0 << QSize(2880, 1800);
        // Each side is divided by the factor and rounded to nearest, halves up: 3/2 and 5/2 give 2
        // and 3, and at 1.5 both 100 and 101 give 67.
        QTest::newRow("scale 2") << QSize(2880, 1800) << 2.0 << QSize(1440, 900);
        QTest::newRow("halves rounded up") << QSize(3, 5) << 2.0 << QSize(2, 3);
        QTest::newRow("scale 1.5") << QSize(100, 101) << 1.5 << QSize(67, 67);
    }

    void pictureSizeOnAScaledScreen()
    {
        QFETCH(QSize, picture);
        QFETCH(double, factor);
        QFETCH(QSize, scaled);
        QCOMPARE(ImageNoteEditor::scaledPictureSize(picture, factor), scaled);
    }

    void takingAPictureSizesTheWindowAndFillsThePreview()
    {
        ImageNoteEditor editor;
        // The preview stays empty until a picture is set.
        QVERIFY(editor.dragPreview()->pixmap().isNull());
        editor.slotSetPixmap(picture(QSize(200, 100)));
        const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
        QCOMPARE(editor.size(), ImageNoteEditor::windowSizeFor(QSize(200, 100), desktop));
        // The surface takes the picture's size, the preview gets the picture, and a new picture
        // counts as unsaved.
        QCOMPARE(editor.workArea()->size(), QSize(200, 100));
        QCOMPARE(editor.dragPreview()->pixmap().size(), QSize(200, 100));
        QVERIFY(editor.workArea()->isDirty());
    }

    void screenGrabsPixelRatioIsDropped()
    {
        // A grab of a double-density screen carries ratio 2; the surface
        // still shows each of its pixels as one, at the screen's own scale.
        QPixmap grab = picture(QSize(240, 160));
        grab.setDevicePixelRatio(2.0);
        ImageNoteEditor editor;
        editor.slotSetPixmap(grab);
        // The expected size uses the application's ratio, not the grab's 2, and the stored content
        // is reset to ratio 1.
        const QSize expected = ImageNoteEditor::scaledPictureSize(QSize(240, 160), qApp->devicePixelRatio());
        QCOMPARE(editor.workArea()->size(), expected);
        QCOMPARE(editor.workArea()->pixContent()->devicePixelRatio(), 1.0);
    }

    void closing_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("saved");
        // Only No lets the window close without saving; Yes saves under the queued path yet the
        // window stays shown, and Cancel or a closed box keeps it open with its changes.
        QTest::newRow("nothing to save") << false << 0 << false << false;
        QTest::newRow("no") << true << int(MessageBox::No) << false << false;
        QTest::newRow("yes") << true << int(MessageBox::Yes) << true << true;
        QTest::newRow("cancel") << true << int(MessageBox::Cancel) << true << false;
        QTest::newRow("box closed") << true << 0 << true << false;
    }

    void closing()
    {
        QFETCH(bool, dirty);
        QFETCH(int, answer);
        QFETCH(bool, visible);
        QFETCH(bool, saved);
        auto editor = shownEditor();
        QVERIFY(editor);
        const QString path = QDir::currentPath() + "/closing.png";
        QFile::remove(path);
        // Saving first leaves a clean surface, so closing asks nothing.
        if (!dirty)
            saveUnderSurface(*editor, QDir::currentPath() + "/before.png");

        // The first answer goes to the save question, the second is the file name used when the
        // answer is Yes.
        TestSupport::DialogAnswers answers({answer, path});
        editor->close();
        QCOMPARE(editor->isVisible(), visible);
        // value(0) is empty when nothing was asked.
        QCOMPARE(answers.asked().value(0), dirty ? SaveQuestion : QString());
        QCOMPARE(QFileInfo::exists(path), saved);
        QCOMPARE(editor->workArea()->isDirty(), dirty && !saved);
    }

    void quittingAsksLikeClosing_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QVariantList>("answers");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<bool>("saved");
        const QString path = QDir::currentPath() + "/quitting.png";
        // Unlike closing, Yes quits once it has saved; an empty file name, which cancels the save,
        // or Cancel keeps the application running.
        QTest::newRow("nothing to save") << false << QVariantList() << true << false;
        QTest::newRow("no") << true << QVariantList({int(MessageBox::No)}) << true << false;
        QTest::newRow("yes") << true << QVariantList({int(MessageBox::Yes), path}) << true << true;
        QTest::newRow("yes, save cancelled") << true << QVariantList({int(MessageBox::Yes), QString()})
                                             << false << false;
        QTest::newRow("cancel") << true << QVariantList({int(MessageBox::Cancel)}) << false << false;
    }

    void quittingAsksLikeClosing()
    {
        QFETCH(bool, dirty);
        QFETCH(QVariantList, answers);
        QFETCH(bool, quits);
        QFETCH(bool, saved);
        auto editor = shownEditor();
        QVERIFY(editor);
        const QString path = QDir::currentPath() + "/quitting.png";
        QFile::remove(path);
        if (!dirty)
            saveUnderSurface(*editor, QDir::currentPath() + "/before.png");

        TestSupport::DialogAnswers modal(answers);
        auto *quit = editor->findChild<QPushButton *>("ImageNoteEditorQuit");
        QVERIFY(quit);
        // 0 means something quit the application, 99 means the give-up timer ended the loop.
        const int result = runAndSeeWhetherItQuits([quit] { quit->click(); });
        QCOMPARE(result == 0, quits);
        QCOMPARE(modal.asked().value(0), dirty ? SaveQuestion : QString());
        QCOMPARE(QFileInfo::exists(path), saved);
    }

    void saveFailureIsShownWithItsReason()
    {
        auto editor = shownEditor();
        QVERIFY(editor);
        // A name under a folder that does not exist makes the save fail; the second answer closes
        // the error box, whose text is the fixed prefix followed by a reason.
        TestSupport::DialogAnswers answers({QDir::currentPath() + "/no/such/folder/x.png", int(MessageBox::Ok)});
        editor->findChild<QPushButton *>("ImageNoteEditorSave")->click();
        QCOMPARE(answers.asked().size(), 2);
        QVERIFY(answers.asked().at(1).startsWith("The picture could not be saved:\n"));
        QVERIFY(answers.asked().at(1).size() > QString("The picture could not be saved:\n").size());
        QVERIFY(editor->workArea()->isDirty());
    }

    void newScreenShot_data()
    {
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("goesOn");
        // Only No stops a new screenshot; Yes or a closed box goes on, emits doNewScreenShot and
        // hides the editor.
        QTest::newRow("nothing to lose") << false << 0 << true;
        QTest::newRow("yes") << true << int(MessageBox::Yes) << true;
        QTest::newRow("box closed") << true << 0 << true;
        QTest::newRow("no") << true << int(MessageBox::No) << false;
    }

    void newScreenShot()
    {
        QFETCH(bool, dirty);
        QFETCH(int, answer);
        QFETCH(bool, goesOn);
        auto editor = shownEditor();
        QVERIFY(editor);
        if (!dirty)
            saveUnderSurface(*editor, QDir::currentPath() + "/before.png");
        QSignalSpy requested(editor.get(), &ImageNoteEditor::doNewScreenShot);
        TestSupport::DialogAnswers answers({answer});
        editor->findChild<QPushButton *>("NewScreenShowButton")->click();
        QCOMPARE(answers.asked().size(), dirty ? 1 : 0);
        QCOMPARE(requested.count(), goesOn ? 1 : 0);
        QCOMPARE(editor->isVisible(), !goesOn);
    }

    void shownIsEmittedOnEveryShow()
    {
        ImageNoteEditor editor;
        QSignalSpy shown(&editor, &ImageNoteEditor::shown);
        editor.show();
        editor.hide();
        // shown is emitted on the second show too, not only the first.
        editor.show();
        QCOMPARE(shown.count(), 2);
    }

    void toolButtonsSetTheMode_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mode");
        const char *names[] = {"Pen", "Eraser", "Highlighter", "Rectangle", "FilledRectangle", "Blur",
                               "Oval", "FilledOval", "Line", "Arrow", "Text"};
        // Mode values 0 to 10 follow the order of the names, and each button's name is
        // ImageNoteEditor plus the tool name.
        for (int mode = 0; mode <= 10; ++mode)
            QTest::newRow(names[mode]) << QString("ImageNoteEditor") + names[mode] << mode;
    }

    void toolButtonsSetTheMode()
    {
        QFETCH(QString, button);
        QFETCH(int, mode);
        auto editor = shownEditor();
        QVERIFY(editor);
        auto *tool = editor->findChild<QPushButton *>(button);
        QVERIFY(tool);
        QCOMPARE(tool->isChecked(), mode == ImageNoteWorkArea::Pen);
        QCOMPARE(tool->isVisible(), mode != ImageNoteWorkArea::FilledOval);
        // Text is set first, so a click that left the mode alone would still read Text and fail
        // every other row.
        editor->workArea()->slotSetMode(ImageNoteWorkArea::Text);
        tool->click();
        QCOMPARE(int(editor->workArea()->mode()), mode);
    }

    void thicknessAndDashGoToTheSurface()
    {
        auto editor = shownEditor();
        QVERIFY(editor);
        QMenu *menu = editor->findChild<QPushButton *>("ImageNoteEditorThikness")->menu();
        QVERIFY(menu);
        QStringList texts;
        for (QAction *action : menu->actions())
            texts << action->text();
        // Seven widths, a separator with empty text, then the Dash toggle.
        QCOMPARE(texts, QStringList({"1px", "2px", "3px", "4px", "5px", "10px", "15px", "", "Dash"}));
        QVERIFY(menu->actions().at(0)->isChecked());
        // Index 5 is 10px; choosing it unchecks 1px, so only one width is checked at a time.
        menu->actions().at(5)->trigger();
        QCOMPARE(editor->workArea()->thickness(), 10);
        QVERIFY(!menu->actions().at(0)->isChecked());
        QAction *dash = menu->actions().last();
        // Dash toggles: a second trigger returns the line to solid.
        dash->trigger();
        QCOMPARE(editor->workArea()->isDashLine(), true);
        dash->trigger();
        QCOMPARE(editor->workArea()->isDashLine(), false);
    }

    void everyChangeReachesThePreviewOnce()
    {
        auto editor = shownEditor();
        QVERIFY(editor);
        QSignalSpy surfaceChanged(editor->workArea(), &ImageNoteWorkArea::changed);
        QSignalSpy editorChanged(editor.get(), &ImageNoteEditor::changed);
        stroke(editor->workArea());
        // A stroke makes the surface emit at least twice; the editor forwards each emission once,
        // and the preview ends equal to the surface.
        QVERIFY(surfaceChanged.count() >= 2);
        QCOMPARE(editorChanged.count(), surfaceChanged.count());
        QCOMPARE(editor->dragPreview()->pixmap().toImage(), editor->workArea()->pixContent()->toImage());
        QVERIFY(editor->dragPreview()->pixmap().toImage() != picture().toImage());
    }

    void undoAndRedoButtonsFollowTheHistories()
    {
        auto editor = shownEditor();
        QVERIFY(editor);
        auto *undo = editor->findChild<QPushButton *>("ImageNoteEditorUndo");
        auto *redo = editor->findChild<QPushButton *>("ImageNoteEditorRedo");
        // A freshly set picture leaves nothing to undo or redo.
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());
        stroke(editor->workArea());
        QVERIFY(undo->isEnabled());
        undo->click();
        QVERIFY(!undo->isEnabled());
        QVERIFY(redo->isEnabled());
        redo->click();
        QVERIFY(undo->isEnabled());
        QVERIFY(!redo->isEnabled());
    }

    void appButtonStandsInTheTopBar()
    {
        auto editor = shownEditor();
        QVERIFY(editor);
        auto *app = editor->findChild<QAbstractButton *>("ImageNoteEditorApp");
        QVERIFY(app);
        QCOMPARE(app->toolTip(), QStringLiteral("App"));
        QVERIFY(editor->findChild<QWidget *>("ImageNoteEditorMoreApps"));
        QVERIFY(editor->findChild<QWidget *>("ImageNoteEditorColorDecor"));
    }

    // --- Drag preview ------------------------------------------------------------------

    void dragFileNames()
    {
        // Attempt 0 has no number; later attempts put the number just before the extension.
        QCOMPARE(NoteEditDragPreview::dragFileName("/w/", 0), QStringLiteral("/w/BrantletDrag.png"));
        QCOMPARE(NoteEditDragPreview::dragFileName("/w/", 1), QStringLiteral("/w/BrantletDrag1.png"));
        QCOMPARE(NoteEditDragPreview::dragFileName("/w/", 31), QStringLiteral("/w/BrantletDrag31.png"));
    }

    void dragFileFallsBackToTheNextName_data()
    {
        QTest::addColumn<int>("blocked");
        QTest::addColumn<int>("used");
        // Each blocked name moves the write to the next; with all 32 blocked no file is written
        // and no drag starts.
        QTest::newRow("first name free") << 0 << 0;
        QTest::newRow("first name blocked") << 1 << 1;
        QTest::newRow("all but the last blocked") << 31 << 31;
        QTest::newRow("all blocked") << 32 << -1;
    }

    void dragFileFallsBackToTheNextName()
    {
        QFETCH(int, blocked);
        QFETCH(int, used);
        // A folder in the way is a name that no file can take.
        for (int attempt = 0; attempt < blocked; ++attempt)
            QVERIFY(QDir().mkpath(NoteEditDragPreview::dragFileName(dragFolder(), attempt)));
        NoteEditDragPreview preview;
        preview.slotSetPixmap(picture());
        const QString written = preview.writeDragFile();
        if (used < 0) {
            QVERIFY(written.isEmpty());
            QVERIFY(!preview.startDrag());
            return;
        }
        QCOMPARE(written, NoteEditDragPreview::dragFileName(dragFolder(), used));
        QImage image;
        // The written file loads as a PNG of the picture at its full size.
        QVERIFY(image.load(written, "PNG"));
        QCOMPARE(image.size(), QSize(200, 100));
    }

    void noPictureNoDrag()
    {
        NoteEditDragPreview preview;
        QVERIFY(preview.writeDragFile().isEmpty());
        QVERIFY(!preview.startDrag());
        QVERIFY(!QFileInfo::exists(NoteEditDragPreview::dragFileName(dragFolder(), 0)));
    }

    void pictureThatCannotBeWrittenStartsNoDrag()
    {
        NoteEditDragPreview preview;
        preview.slotSetPixmap(picture());
        FileSizeLimit full(64);
        // While the limit is active the PNG cannot be written, so no drag starts and no file is
        // left behind.
        QVERIFY(full.isActive());
        QVERIFY(preview.writeDragFile().isEmpty());
        QVERIFY(!preview.startDrag());
        QVERIFY(!QFileInfo::exists(NoteEditDragPreview::dragFileName(dragFolder(), 0)));
    }

    void dragStartsBeyondTheStartDistance_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<Qt::MouseButtons>("buttons");
        QTest::addColumn<bool>("starts");
        // A move of exactly the platform's distance d does not start a drag, d+1 does, and a move
        // with only the right button held never does.
        const int d = QApplication::startDragDistance();
        QTest::newRow("at the distance") << d << Qt::MouseButtons(Qt::LeftButton) << false;
        QTest::newRow("one beyond") << d + 1 << Qt::MouseButtons(Qt::LeftButton) << true;
        QTest::newRow("right button") << d + 10 << Qt::MouseButtons(Qt::RightButton) << false;
    }

    void dragStartsBeyondTheStartDistance()
    {
        QFETCH(int, distance);
        QFETCH(Qt::MouseButtons, buttons);
        QFETCH(bool, starts);
        NoteEditDragPreview preview;
        preview.slotSetPixmap(picture());
        preview.resize(80, 60);
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        const QPoint press(10, 10);
        mouse(&preview, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        // A right press does not move the start.
        mouse(&preview, QEvent::MouseButtonPress, QPoint(70, 50), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
        // The distance is split over x and y, so their sum is what counts: with d 10, (5,5) sums
        // to 10 and starts nothing, while (5,6) sums to 11 and starts, though it is under 10
        // pixels in a straight line.
        const QPoint to = press + QPoint(distance / 2, distance - distance / 2);
        mouse(&preview, QEvent::MouseMove, to, Qt::NoButton, buttons);
        // A started drag shows up as the first drag file on disk.
        QCOMPARE(QFileInfo::exists(NoteEditDragPreview::dragFileName(dragFolder(), 0)), starts);
    }

    void previewPaintsBandAndPicture()
    {
        NoteEditDragPreview preview;
        preview.resize(80, 60);
        QImage empty(preview.size(), QImage::Format_ARGB32);
        empty.fill(Qt::white);
        preview.render(&empty);
        // The dark band over the top 15 rows, lighter below.
        QVERIFY(qGray(empty.pixel(2, 7)) < qGray(empty.pixel(2, 40)));

        preview.slotSetPixmap(picture());
        QImage shown(preview.size(), QImage::Format_ARGB32);
        shown.fill(Qt::white);
        preview.render(&shown);
        const QColor below = shown.pixelColor(40, 45);
        // Below the band the picture's blue shows through.
        QVERIFY(below.blue() > below.red());
    }
};

ORVANTA_APP_TEST_MAIN(TestImageNoteEditor)
#include "tst_imagenoteeditor.moc"
