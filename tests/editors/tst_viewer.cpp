// The image viewer's pictures: thumbnails, the preview area, the simple
// viewer, the slide show, and the reading of picture files with its guard
// against files that decode into more pixels than they are worth.

#include "editors/viewer/ImageFile.h"
#include "editors/viewer/PreviewArea.h"
#include "editors/viewer/SimpleViewer.h"
#include "editors/viewer/Thumbnail.h"
#include "editors/viewer/Viewer.h"

#include "support/TestMain.h"
#include "ViewerFixtures.h"

#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

using namespace QVViewer;
using namespace ViewerFixtures;

namespace {

// The background colour of the previews and thumbnails, compared against grabbed pixels through
// the fixture helpers areaOf and near.
const QColor grey(Qt::darkGray);

// Records the keys that reach it, i.e. those its child left unaccepted.
class KeyParent : public QWidget
{
public:
    // Key codes in the order they arrive.
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// Sends a double-click at (10, 10) straight to the widget, without the press and release around
// it, with the button both as the cause and as the buttons held down.
void sendDoubleClick(QWidget *widget, Qt::MouseButton button)
{
    QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(10, 10), widget->mapToGlobal(QPoint(10, 10)),
                      button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Triggers the entry `text` of the popup menu that opens next, then closes it.
void chooseFromNextPopup(const QString &text)
{
    // The zero timer fires once the popup that the next call opens is running its event loop. It
    // triggers every entry with the given text, then hides the menu so the call that opened it can
    // return.
    QTimer::singleShot(0, [text] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                action->trigger();
        }
        menu->hide();
    });
}

QAction *findAction(QMenu *menu, const QString &text)
{
    // findChildren also searches submenus, so entries inside the operations submenu are found from
    // the top-level menu.
    for (QAction *action : menu->findChildren<QAction *>()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

class TestViewer : public QObject
{
    Q_OBJECT

private:
    // All picture files are written once into this temporary directory, which QTemporaryDir
    // removes when the test object is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writePicture(path("wide.png"), QSize(800, 400), Qt::red);
        writePicture(path("a.png"), QSize(40, 40), Qt::red);
        writePicture(path("b.png"), QSize(40, 40), Qt::green);
        writePicture(path("c.png"), QSize(40, 40), Qt::blue);
        writePicture(path("clear.png"), QSize(40, 40), Qt::transparent);
        QVERIFY(writeText(path("bad.png"), "not a picture"));
        QVERIFY(!writePicture(path("wide.jpg"), QSize(800, 400), Qt::red).isEmpty());
        // 9000 x 8000 one-bit pixels pack into a few kilobytes.
        QImage huge(9000, 8000, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(huge.save(path("huge.png")));
        // These JPEG files declare the given sizes while staying small on disk; oversizedPictures
        // checks that each is under 100000 bytes.
        QVERIFY(!writeInflatedJpeg(path("inflated.jpg"), QSize(12000, 12000)).isEmpty());
        QVERIFY(!writeInflatedJpeg(path("inflated-max.jpg"), QSize(65000, 65000)).isEmpty());
    }

    // Where the picture lands in a thumbnail, searched pixel by pixel; the
    // rest is dark grey.
    void thumbnailFitsAndCentres_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("thumbnail");
        QTest::addColumn<QRect>("picture");
        // 800x400 scaled by 300/800 becomes 300x150, which is centred vertically at (300 - 150) /
        // 2 = 75.
        QTest::newRow("800x400 in 300x300") << QSize(800, 400) << QSize(300, 300) << QRect(0, 75, 300, 150);
        // 33 rows of grey above, 34 below: the odd row goes to the bottom.
        QTest::newRow("301x100 in 100x100") << QSize(301, 100) << QSize(100, 100) << QRect(0, 33, 100, 33);
        // 100x400 scaled to a height of 80 becomes 20 wide, which is centred at x = (80 - 20) / 2
        // = 30.
        QTest::newRow("tall 100x400 in 80x80") << QSize(100, 400) << QSize(80, 80) << QRect(30, 0, 20, 80);
        QTest::newRow("small 10x10 grows to 80x80") << QSize(10, 10) << QSize(80, 80) << QRect(0, 0, 80, 80);
    }
    void thumbnailFitsAndCentres()
    {
        QFETCH(QSize, source);
        QFETCH(QSize, thumbnail);
        QFETCH(QRect, picture);
        QImage image(source, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Built once from the QImage and once from the QPixmap; both constructors must give the
        // same result.
        const QImage fromImage = Thumbnail(thumbnail.width(), thumbnail.height(), image).toImage();
        const QImage fromPixmap =
            Thumbnail(thumbnail.width(), thumbnail.height(), QPixmap::fromImage(image)).toImage();
        for (const QImage &made : {fromImage, fromPixmap}) {
            QCOMPARE(made.size(), thumbnail);
            QCOMPARE(areaOf(made, Qt::red), picture);
            // The grey area is empty only when the picture fills the whole thumbnail, as in the
            // 10x10 case.
            const int greyPixels = thumbnail.width() * thumbnail.height() - picture.width() * picture.height();
            const QRect greyArea = areaOf(made, grey);
            QCOMPARE(greyArea.isEmpty(), greyPixels == 0);
        }
    }

    void thumbnailOfNothing()
    {
        // A null pixmap gives a thumbnail that is all grey, while a zero or negative width or
        // height gives a null thumbnail.
        const QImage empty = Thumbnail(20, 10, QPixmap()).toImage();
        QCOMPARE(areaOf(empty, grey), QRect(0, 0, 20, 10));
        QVERIFY(Thumbnail(0, 10, QPixmap(5, 5)).isNull());
        QVERIFY(Thumbnail(10, -1, QImage(5, 5, QImage::Format_RGB32)).isNull());
    }

    void previewShowsTheFileFitted()
    {
        PreviewArea area;
        area.resize(300, 300);
        // The copy skips the 2-pixel frame, so with no file shown everything inside it must be
        // grey.
        QCOMPARE(areaOf(shot(area).copy(2, 2, 296, 296), grey), QRect(0, 0, 296, 296));
        area.displayItem(path("wide.png"));
        QCOMPARE(area.itemPath(), path("wide.png"));
        const QImage image = shot(area);
        // The box's 2-pixel frame lies over the picture's edge.
        QCOMPARE(areaOf(image, Qt::red), QRect(2, 75, 296, 150));
        // The rows just above and just below the 150-row band must be grey, so the picture is
        // exactly 150 rows high.
        QVERIFY(near(image.pixel(150, 74), grey));
        QVERIFY(near(image.pixel(150, 225), grey));
        // pixmap() covers the whole widget, 300x300, picture and grey background together.
        QCOMPARE(area.pixmap().size(), QSize(300, 300));

        // Shrunk to its minimum, the whole picture still shows, fitted.
        area.resize(10, 10);
        // The area will not shrink below 30x30, and wide.png fitted to a width of 30 comes out 15
        // rows high.
        QCOMPARE(area.size(), QSize(30, 30));
        QCOMPARE(areaOf(shot(area), Qt::red).height(), 15);
    }

    // A frame painting on screen gets no paint engine in Qt 5 and shows
    // nothing; the shown window must carry the picture.
    void previewPaintsOnTheScreen()
    {
        PreviewArea area;
        area.resize(300, 300);
        area.displayItem(path("wide.png"));
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QVERIFY(!area.testAttribute(Qt::WA_PaintOnScreen));
        // The window is grabbed from the screen rather than rendered, so what is checked is what
        // actually reached the display.
        const QImage screen = area.screen()->grabWindow(area.winId()).toImage();
        QCOMPARE(areaOf(screen, Qt::red), QRect(2, 75, 296, 150));
    }

    void transparentPartsShowDarkGrey()
    {
        PreviewArea area;
        area.resize(100, 100);
        area.displayItem(path("clear.png"));
        QCOMPARE(area.itemPath(), path("clear.png"));
        // Fully transparent pixels show the grey background through them.
        QCOMPARE(areaOf(shot(area).copy(2, 2, 96, 96), grey), QRect(0, 0, 96, 96));
    }

    void unreadableFileLeavesThePreviewAsItWas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("missing") << path("missing.png");
        QTest::newRow("not a picture") << path("bad.png");
        QTest::newRow("empty path") << QString("");
    }
    void unreadableFileLeavesThePreviewAsItWas()
    {
        QFETCH(QString, file);
        PreviewArea area;
        area.resize(100, 100);
        area.displayItem(path("a.png"));
        const QImage before = shot(area);
        // ignoreMessage expects exactly this debug text; if it does not appear, QTest reports the
        // missing message.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Cannot load %1.").arg(file)));
        area.displayItem(file);
        // A failed load keeps both the path and the picture, pixel for pixel.
        QCOMPARE(area.itemPath(), path("a.png"));
        QCOMPARE(shot(area), before);
    }

    void refreshBeforeAnyFile()
    {
        PreviewArea area;
        // refresh reloads the current path, which is empty before any file is shown, so nothing
        // stands between "load" and ".".
        QTest::ignoreMessage(QtDebugMsg, "Cannot load .");
        area.refresh();
        QCOMPARE(area.itemPath(), QString(""));
    }

    void displayPixmapKeepsThePath()
    {
        PreviewArea area;
        area.resize(100, 100);
        area.displayItem(path("a.png"));
        QPixmap blue(50, 50);
        blue.fill(Qt::blue);
        // The 50x50 pixmap is stretched across the 96x96 space inside the frame, and the path does
        // not change, so refresh shows the red file again.
        area.displayPixmap(blue);
        QCOMPARE(areaOf(shot(area), Qt::blue), QRect(2, 2, 96, 96));
        QCOMPARE(area.itemPath(), path("a.png"));
        area.refresh();
        QCOMPARE(areaOf(shot(area), Qt::red), QRect(2, 2, 96, 96));
    }

    // The menu and the double-click only announce; before a file is shown
    // the menu announces nothing, the double-click an empty path.
    void previewAnnouncesToTheHost()
    {
        PreviewArea area;
        QSignalSpy edits(&area, &PreviewArea::editItem);
        QSignalSpy operations(&area, &PreviewArea::operateItem);
        QSignalSpy shows(&area, &PreviewArea::showItem);
        // The names must match the menu's texts character for character, since findAction compares
        // them exactly.
        const QStringList operationNames{"&Rotate", "&Negate", "&Contrast/Brightnes/Intensity"};
        // Triggers every entry, "&Empty2" included; neither spied count rises for that one.
        auto chooseAll = [&] {
            findAction(area.menu(), "&Edit")->trigger();
            for (const QString &name : operationNames)
                findAction(area.menu(), name)->trigger();
            findAction(area.menu(), "&Empty2")->trigger();
        };
        chooseAll();
        // With no file shown, the menu emits nothing, while the left double-click still emits
        // showItem with an empty path.
        QCOMPARE(edits.size() + operations.size(), 0);
        sendDoubleClick(&area, Qt::LeftButton);
        QCOMPARE(shows.size(), 1);
        QCOMPARE(shows.takeFirst().first().toString(), QString(""));

        area.displayItem(path("a.png"));
        chooseAll();
        QCOMPARE(edits.size(), 1);
        QCOMPARE(edits.first().first().toString(), path("a.png"));
        QCOMPARE(operations.size(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(operations.at(i), (QVariantList{path("a.png"), operationNames.at(i)}));
        // A right double-click emits no showItem; only the left button does.
        sendDoubleClick(&area, Qt::RightButton);
        QCOMPARE(shows.size(), 0);
        sendDoubleClick(&area, Qt::LeftButton);
        QCOMPARE(shows.size(), 1);
        QCOMPARE(area.itemPath(), path("a.png")); // a choice never changes the picture
    }

    void previewMenuByRightPress()
    {
        PreviewArea area;
        area.displayItem(path("b.png"));
        QSignalSpy operations(&area, &PreviewArea::operateItem);
        // The operations sit in a submenu: reached through the menu the press opened.
        QTimer::singleShot(0, [&area] {
            // The lambda runs while the popup that the press opened is the active popup.
            QCOMPARE(QApplication::activePopupWidget(), area.menu());
            findAction(area.menu(), "&Rotate")->trigger();
            area.menu()->hide();
        });
        // By the time the press returns, the lambda has triggered Rotate and hidden the menu, so
        // the count can be read right away.
        QTest::mousePress(&area, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(operations.size(), 1);
        QCOMPARE(operations.first().at(1).toString(), QString("&Rotate"));
    }

    void simpleViewerStretchesOnPaint()
    {
        SimpleViewer viewer;
        viewer.resize(120, 40);
        // With no file set, the viewer paints grey everywhere.
        QCOMPARE(areaOf(shot(viewer), grey), QRect(0, 0, 120, 40));
        viewer.slotSetItem(path("b.png"));
        QCOMPARE(areaOf(shot(viewer), Qt::green), QRect(0, 0, 120, 40)); // square, stretched
        viewer.slotSetItem(path("missing.png"));
        // Unlike the preview area, the simple viewer drops its picture when a file cannot be
        // loaded and shows plain grey.
        QCOMPARE(areaOf(shot(viewer), grey), QRect(0, 0, 120, 40));
    }

    // The list given, the file shown first, the keys pressed, and the file
    // shown after each key.
    void slideShowKeys_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("shown");
        const QStringList abc{"a.png", "b.png", "c.png"};
        // From b, PageUp goes forward to c and then wraps to a, while PageDown goes back to c and
        // Space goes back to b, so both directions wrap around.
        QTest::newRow("a b c from b") << abc << "b.png"
                                      << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space}
                                      << QStringList{"c.png", "a.png", "c.png", "b.png"};
        // When the shown file is not in the list, a step back lands on the last entry.
        QTest::newRow("shown file not listed: back goes to the last") << abc << "wide.png"
                                                                     << QList<int>{Qt::Key_PageDown}
                                                                     << QStringList{"c.png"};
        QTest::newRow("shown file not listed: forward goes to the first") << abc << "wide.png"
                                                                         << QList<int>{Qt::Key_PageUp, Qt::Key_PageUp}
                                                                         << QStringList{"a.png", "b.png"};
        // With a single entry, every step lands on that entry again.
        QTest::newRow("one entry") << QStringList{"a.png"} << "a.png"
                                   << QList<int>{Qt::Key_PageUp, Qt::Key_Space, Qt::Key_PageDown}
                                   << QStringList{"a.png", "a.png", "a.png"};
        QTest::newRow("empty list: nothing moves") << QStringList{} << "a.png"
                                                   << QList<int>{Qt::Key_PageUp, Qt::Key_PageDown}
                                                   << QStringList{"a.png", "a.png"};
        // The step to an unreadable entry keeps the picture but moves on.
        QTest::newRow("unreadable entry") << QStringList{"a.png", "bad.png", "c.png"} << "c.png"
                                          << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown}
                                          << QStringList{"c.png", "a.png"};
        QTest::newRow("other keys do not step") << abc << "b.png"
                                                << QList<int>{Qt::Key_A, Qt::Key_Down, Qt::Key_Return}
                                                << QStringList{"b.png", "b.png", "b.png"};
    }
    void slideShowKeys()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, first);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, shown);
        const QMap<QString, QColor> colours{{"a.png", Qt::red}, {"b.png", Qt::green}, {"c.png", Qt::blue},
                                            {"wide.png", Qt::red}};
        Viewer viewer;
        viewer.resize(60, 60);
        // The first file is shown before the list is set, because setting a list does not change
        // the picture.
        viewer.displayItem(path(first));
        QList<QString> list;
        for (const QString &name : items)
            list << path(name);
        viewer.slotSetItems(list);
        // The "Cannot load" message is expected only for lists that contain bad.png.
        if (items.contains("bad.png"))
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Cannot load %1.").arg(path("bad.png"))));
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(&viewer, Qt::Key(keys.at(i)));
            QCOMPARE(viewer.itemPath(), path(shown.at(i)));
            // The centre pixel must have the colour of the file expected after this key; wide.png
            // is red like a.png.
            QVERIFY(near(shot(viewer).pixel(30, 30), colours.value(shown.at(i))));
            // After every key, the position stays between -1, its value before any list, and the
            // list's size.
            QVERIFY(viewer.position() >= -1 && viewer.position() <= list.size());
        }
    }

    void stepsBeforeAnyListDoNothing()
    {
        Viewer viewer;
        // Without a list, the steps and a timer tick change neither the picture nor the position.
        viewer.slotShowNext();
        viewer.slotShowPrevious();
        viewer.slotTimeOut();
        QCOMPARE(viewer.itemPath(), QString(""));
        QCOMPARE(viewer.position(), -1);
    }

    void slideShowStepsBackEveryFiveSeconds()
    {
        Viewer viewer;
        viewer.displayItem(path("b.png"));
        viewer.slotSetItems({path("a.png"), path("b.png"), path("c.png")});
        QCOMPARE(viewer.itemPath(), path("b.png")); // selecting shows nothing new
        viewer.slotSlideShow();
        QVERIFY(viewer.isSlideShowRunning());
        // The viewer's only QTimer child drives the show.
        auto *timer = viewer.findChild<QTimer *>();
        QVERIFY(timer);
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(!timer->isSingleShot());
        QStringList seen;
        for (int tick = 0; tick < 4; ++tick) {
            // The timeout signal is invoked directly instead of waiting five seconds, one step per
            // tick. From b each tick goes back one entry: a, then c by wrapping, then b, then a.
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            seen << QFileInfo(viewer.itemPath()).fileName();
        }
        QCOMPARE(seen, (QStringList{"a.png", "c.png", "b.png", "a.png"}));
        // A second call stops the running show; slotSlideShow toggles it.
        viewer.slotSlideShow();
        QVERIFY(!viewer.isSlideShowRunning());
    }

    void anyInputStopsTheSlideShow()
    {
        KeyParent parent;
        auto *viewer = new Viewer(&parent);
        viewer->slotSetItems({path("a.png")});
        viewer->slotSlideShow();
        // Even A, which does not step, stops the show.
        QTest::keyClick(viewer, Qt::Key_A);
        QVERIFY(!viewer->isSlideShowRunning());
        // Handled or not, every key reaches the parent too.
        QTest::keyClick(viewer, Qt::Key_PageUp);
        QCOMPARE(parent.keys, (QList<int>{Qt::Key_A, Qt::Key_PageUp}));

        viewer->slotSlideShow();
        // A mouse press stops the show, and so does a right double-click below.
        QTest::mousePress(viewer, Qt::LeftButton);
        QVERIFY(!viewer->isSlideShowRunning());

        viewer->slotSlideShow();
        sendDoubleClick(viewer, Qt::RightButton);
        QVERIFY(!viewer->isSlideShowRunning());
    }

    // The right press that opens the menu has stopped a running show, so
    // the menu's one entry always starts it.
    void menuAlwaysStartsTheSlideShow()
    {
        Viewer viewer;
        QCOMPARE(viewer.menu()->actions().size(), 1);
        QCOMPARE(viewer.menu()->actions().first()->text(), QString("&Slide show"));
        // Both passes must end with the show running. In the second one the press has already
        // stopped the show, so the entry starts it again.
        for (bool running : {false, true}) {
            if (running)
                viewer.slotSlideShow();
            chooseFromNextPopup("&Slide show");
            QTest::mousePress(&viewer, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
            QVERIFY(viewer.isSlideShowRunning());
            // Stops the show so the next pass begins in the state that its flag names.
            viewer.slotSlideShow();
        }
    }

    void escapeAndDoubleClickAskToHide()
    {
        Viewer viewer;
        viewer.displayItem(path("a.png"));
        QStringList signalsSeen;
        connect(&viewer, &Viewer::hideMe, [&] { signalsSeen << "hideMe"; });
        connect(&viewer, &Viewer::showItem, [&](const QString &file) { signalsSeen << "showItem " + QFileInfo(file).fileName(); });
        QTest::keyClick(&viewer, Qt::Key_Escape);
        sendDoubleClick(&viewer, Qt::LeftButton);
        sendDoubleClick(&viewer, Qt::RightButton);
        // Escape and a left double-click each emit hideMe, while a right double-click emits
        // showItem for the current file and then hideMe.
        QCOMPARE(signalsSeen, (QStringList{"hideMe", "hideMe", "showItem a.png", "hideMe"}));
        QCOMPARE(viewer.itemPath(), path("a.png"));
    }

    // Files that decode into more pixels than the viewer takes: a format
    // that decodes scaled is read smaller, one that cannot is refused; no
    // picture comes back larger than the budget.
    void oversizedPictures_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected"); // invalid: refused
        // 9000 x 8000 is 72,000,000 pixels, which is over the budget; a PNG cannot be decoded at a
        // smaller scale, so it is refused.
        QTest::newRow("PNG over the budget is refused")
            << "huge.png" << QSize() << QSize();
        // 12000 halved is 6000 on each side.
        QTest::newRow("JPEG declaring 12000x12000 in a few hundred bytes is read at a half")
            << "inflated.jpg" << QSize() << QSize(6000, 6000);
        QTest::newRow("the same into an 80 box") << "inflated.jpg" << QSize(80, 80) << QSize(80, 80);
        // 65000 divided by 8 is 8125 on each side.
        QTest::newRow("JPEG declaring 65000x65000 is read at an eighth")
            << "inflated-max.jpg" << QSize() << QSize(8125, 8125);
        // 800x400 fitted into an 80x80 box becomes 80x40, for PNG and JPEG alike.
        QTest::newRow("a PNG larger than the box comes fitted") << "wide.png" << QSize(80, 80) << QSize(80, 40);
        QTest::newRow("a JPEG larger than the box comes fitted") << "wide.jpg" << QSize(80, 80) << QSize(80, 40);
        QTest::newRow("not a picture") << "bad.png" << QSize() << QSize();
    }
    void oversizedPictures()
    {
        QFETCH(QString, file);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        // Every file is small on disk, so any refusal comes from its decoded size and not from its
        // file size.
        QVERIFY(QFileInfo(path(file)).size() < 100000);
        QString error;
        const QImage image = ImageFile::read(path(file), box, &error);
        // An invalid expected size means the file must be refused, with a null image and an error
        // text.
        if (!expected.isValid()) {
            QVERIFY(image.isNull());
            QVERIFY(!error.isEmpty());
            return;
        }
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.size(), expected);
        // The product is taken in 64 bits so that a large width times height cannot wrap.
        QVERIFY(qint64(image.width()) * image.height() <= ImageFile::MaxPixels);
    }

    void previewRefusesAnOversizedPicture()
    {
        PreviewArea area;
        area.displayItem(path("a.png"));
        // The preview applies the same budget: it refuses huge.png with the usual message and
        // keeps a.png.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(QString("Cannot load %1.").arg(path("huge.png"))));
        area.displayItem(path("huge.png"));
        QCOMPARE(area.itemPath(), path("a.png"));
    }
};

ORVANTA_GUI_TEST_MAIN(TestViewer)
#include "tst_viewer.moc"
