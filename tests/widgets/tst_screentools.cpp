// The screen cropper and measurer on a display with scale factor 2, the
// screen locker, the content-hiding label and the path list item. All of
// it runs on the offscreen platform only: the locker's grabs never reach a
// real X session.

#include "widgets/App.h"
#include "widgets/ScreenCropper.h"
#include "widgets/ScreenLocker.h"
#include "widgets/VStandardPaths.h"
#include "widgets/platform/Os.h"

#include "support/TestMain.h"

#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>

using namespace QVWidgets;

namespace {

// Every screen of this test has twice the pixels of its points.
const bool scaledScreens = (qputenv("QT_SCALE_FACTOR", "2"), true);

// A move with the left button held, as a drag sends it.
void dragTo(QWidget *widget, const QPoint &pos)
{
    // The event's own button is NoButton because a move changes no button, while the held-buttons
    // set carries LeftButton, so the widget sees a drag in progress rather than a hover.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Each pixel encodes its own position: red is x % 256, green is y % 256 and blue holds the high
// parts as (x / 256) * 16 + y / 256. Pixel (20, 20) is qRgb(20, 20, 0) and pixel (300, 10) is
// qRgb(44, 10, 16), so the first pixel of a cut tells which device pixel the cut began at.
QPixmap numberedPicture(const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x / 256) * 16 + y / 256));
    return QPixmap::fromImage(image);
}

// The line height of a font whose line is 1.2 times its point size.
int proportionalLine(int pointSize)
{
    // Integer arithmetic truncates: size 13 gives 78 / 5 = 15 and size 44 gives 264 / 5 = 52.
    return pointSize * 6 / 5;
}

} // namespace

class TestScreenTools : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every later pixel count assumes the offscreen platform and a factor of exactly 2.0.
        QVERIFY(scaledScreens);
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("offscreen"));
        QCOMPARE(Os::scaleFactor(), 2.0);
    }

    void cornersAreScaledNotTheSize_data()
    {
        QTest::addColumn<QRect>("selection");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QRect>("device");
        // Each corner is multiplied on its own, so (10, 10) and (109, 59) become (20, 20) and
        // (218, 118). The width is 199, not 100 * 2 = 200. The backwards row passes an
        // unnormalized rectangle and expects the same result, and the click row keeps a 1x1 size
        // at (10, 10).
        QTest::newRow("scale 2") << QRect(QPoint(10, 10), QPoint(109, 59)) << 2.0 << QRect(QPoint(20, 20), QPoint(218, 118));
        QTest::newRow("dragged backwards") << QRect(QPoint(109, 59), QPoint(10, 10)) << 2.0 << QRect(QPoint(20, 20), QPoint(218, 118));
        QTest::newRow("click, scale 2") << QRect(QPoint(5, 5), QPoint(5, 5)) << 2.0 << QRect(10, 10, 1, 1);
        // At scale 1.5 the corners 1 and 3 give 1.5 and 4.5, which truncate to 1 and 4.
        QTest::newRow("scale 1.5 truncates") << QRect(QPoint(1, 1), QPoint(3, 3)) << 1.5 << QRect(QPoint(1, 1), QPoint(4, 4));
    }
    void cornersAreScaledNotTheSize()
    {
        QFETCH(QRect, selection);
        QFETCH(double, scale);
        QFETCH(QRect, device);
        QCOMPARE(ScreenCropper::deviceRect(selection, scale), device);
    }

    // The 600x400 picture is twice the 300x200 widget, matching the factor-2 screen. The drag runs
    // backwards from (109, 59) to (10, 10), so the cut is 199x99 device pixels, and its first
    // pixel reads qRgb(20, 20, 0), device position (20, 20).
    void dragCutsTheDevicePixelsAndEndsTheCrop()
    {
        ScreenCropper cropper;
        cropper.setShowMode(ScreenCropper::Normal);
        cropper.resize(300, 200);
        cropper.show();
        cropper.setScreenPicture(numberedPicture(QSize(600, 400)));
        // done is overloaded, and QOverload picks which of the two signals each spy listens to.
        // Both must fire once.
        QSignalSpy done(&cropper, QOverload<>::of(&ScreenCropper::done));
        QSignalSpy picture(&cropper, QOverload<const QPixmap &>::of(&ScreenCropper::done));
        QSignalSpy closed(&cropper, &ScreenCropper::closed);
        QTest::mousePress(&cropper, Qt::LeftButton, Qt::NoModifier, QPoint(109, 59));
        dragTo(&cropper, QPoint(10, 10));
        QTest::mouseRelease(&cropper, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(cropper.result().size(), QSize(199, 99));
        const QImage cut = cropper.result().toImage();
        QCOMPARE(cut.pixel(0, 0), qRgb(20, 20, 0));
        QCOMPARE(done.size(), 1);
        QCOMPARE(picture.size(), 1);
        QCOMPARE(closed.size(), 1);
        QVERIFY(!cropper.isVisible());
        QVERIFY(!cropper.revealsSavedFile());
    }

    void altOnReleaseOrReturnAsksToRevealTheFile_data()
    {
        QTest::addColumn<bool>("alt");
        QTest::addColumn<bool>("returnKey");
        QTest::addColumn<bool>("reveal");
        QTest::newRow("plain") << false << false << false;
        QTest::newRow("alt held") << true << false << true;
        QTest::newRow("return pressed") << false << true << true;
    }
    // Alt held on release, or Return pressed before the click, each sets the reveal flag. A click
    // with no movement still yields a single-pixel cut.
    void altOnReleaseOrReturnAsksToRevealTheFile()
    {
        QFETCH(bool, alt);
        QFETCH(bool, returnKey);
        QFETCH(bool, reveal);
        ScreenCropper cropper;
        cropper.setScreenPicture(numberedPicture(QSize(40, 40)));
        // Return is sent before the press, so the flag must survive the following mouse press and
        // release.
        if (returnKey)
            QTest::keyClick(&cropper, Qt::Key_Return);
        QTest::mousePress(&cropper, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseRelease(&cropper, Qt::LeftButton, alt ? Qt::AltModifier : Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(cropper.revealsSavedFile(), reveal);
        QCOMPARE(cropper.result().size(), QSize(1, 1));
    }

    void escapeClosesWithoutAPicture()
    {
        ScreenCropper cropper;
        cropper.setShowMode(ScreenCropper::Normal);
        // Grabbing shows the cropper and sets an application override cursor. Escape must undo
        // both.
        cropper.grabScreen();
        QVERIFY(cropper.isVisible());
        QVERIFY(QApplication::overrideCursor());
        QSignalSpy done(&cropper, QOverload<>::of(&ScreenCropper::done));
        QSignalSpy closed(&cropper, &ScreenCropper::closed);
        QSignalSpy escaped(&cropper, &ScreenCropper::escaped);
        // The test relies on the escape action being the first of the widget's actions. Escaping
        // emits closed and escaped but never done.
        cropper.actions().first()->trigger();
        QCOMPARE(closed.size(), 1);
        QCOMPARE(escaped.size(), 1);
        QCOMPARE(done.size(), 0);
        QVERIFY(!cropper.isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    void saveFolderIsKnownFromTheStart()
    {
        ScreenCropper cropper;
        QVERIFY(!cropper.saveFolder().isEmpty());
        QVERIFY(QFileInfo(cropper.saveFolder()).isDir());
        QVERIFY(cropper.defaultMessage().contains(QStringLiteral("The image file will be saved ")));
        // The measurer's message does not mention the desktop folder, since it saves no file.
        QVERIFY(!ScreenMeasurer().defaultMessage().contains(QStringLiteral("Desktop")));
    }

    void savedFileIsAValidPngNamedByTheMoment()
    {
        const QDateTime moment(QDate(2014, 3, 3), QTime(14, 5, 9), Qt::LocalTime);
        // The clock is pinned so the saved name below is predictable. The name is the moment's
        // fields, zero-padded, after "ScreenShot_".
        TestSupport::FixedClock clock(moment);
        QCOMPARE(ScreenCropper::fileName(moment), QStringLiteral("ScreenShot_2014-03-03_14-05-09.png"));

        ScreenCropper cropper;
        cropper.setShowMode(ScreenCropper::Normal);
        cropper.resize(100, 100);
        cropper.setScreenPicture(numberedPicture(QSize(200, 200)));
        QTest::mousePress(&cropper, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QTest::mouseRelease(&cropper, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        // The folder is set after the crop, so the save reads the folder at save time and not at
        // release.
        const QString folder = QDir::current().absoluteFilePath(QStringLiteral("shots"));
        QVERIFY(QDir().mkpath(folder));
        cropper.setSaveFolder(folder);
        QSignalSpy saved(&cropper, &ScreenCropper::saved);
        cropper.slotSave();
        QCOMPARE(saved.size(), 1);
        const QString path = folder + QStringLiteral("/ScreenShot_2014-03-03_14-05-09.png");
        QCOMPARE(cropper.lastSavedPath(), path);
        // The reader must report png and decode an image the same size as the cut.
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("png"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), cropper.result().size());
    }

    void failedSaveSaysNothing_data()
    {
        QTest::addColumn<QString>("folder");
        // Three ways a save can fail: no folder at all, a path that is a plain file, and a folder
        // two levels deep that does not exist. None may emit saved or record a path.
        QTest::newRow("no folder") << QString();
        QTest::newRow("a file, not a folder") << QStringLiteral("plain-file");
        QTest::newRow("missing folder") << QStringLiteral("missing/deeper");
    }
    void failedSaveSaysNothing()
    {
        QFETCH(QString, folder);
        // The plain file is rewritten for every row so the second row always names an existing
        // file.
        QVERIFY(TestSupport::writeFile(QDir::current().absoluteFilePath(QStringLiteral("plain-file")), "x"));
        ScreenCropper cropper;
        cropper.setScreenPicture(numberedPicture(QSize(10, 10)));
        // An empty name is passed through unchanged, because absoluteFilePath of an empty string
        // would yield the current directory and the save would succeed.
        cropper.setSaveFolder(folder.isEmpty() ? folder : QDir::current().absoluteFilePath(folder));
        QSignalSpy saved(&cropper, &ScreenCropper::saved);
        cropper.slotSave();
        QCOMPARE(saved.size(), 0);
        QVERIFY(cropper.lastSavedPath().isEmpty());
    }

    void measurerLabelsLogicalPoints_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("text");
        // The span counts both end points, so (0, 0) to (99, 49) is 100x50, and factor 0.5 turns
        // it into 50x25 points.
        QTest::newRow("100x50 at scale 2") << QPoint(0, 0) << QPoint(99, 49) << 0.5 << "50x25";
        QTest::newRow("left to right") << QPoint(10, 10) << QPoint(109, 59) << 1.0 << "100x50";
        QTest::newRow("right to left reads 2 less") << QPoint(109, 59) << QPoint(10, 10) << 1.0 << "98x48";
    }
    void measurerLabelsLogicalPoints()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(double, factor);
        QFETCH(QString, text);
        QCOMPARE(ScreenMeasurer::measureText(first, second, factor), text);
    }

    void measurerFontShrinksToFlatSelections()
    {
        // The label size follows the selection's height. A flat 20-pixel selection gets 13, whose
        // 15-pixel line fits, and a 100-pixel one gets 44, with a 52-pixel line.
        QCOMPARE(ScreenMeasurer::labelPointSize(200, 20, proportionalLine), 13);
        QCOMPARE(ScreenMeasurer::labelPointSize(200, 100, proportionalLine), 44);
    }

    void measurerDragShowsNoPictureAndQuitsOnEscape()
    {
        ScreenMeasurer measurer;
        measurer.resize(300, 200);
        QSignalSpy done(&measurer, QOverload<>::of(&ScreenMeasurer::done));
        // Grabbing the measurer ends at once with done and leaves it hidden, so it is shown by
        // hand to test the drag.
        measurer.grabScreen();
        QCOMPARE(done.size(), 1);
        QVERIFY(!measurer.isVisible());
        measurer.show();
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        // Repeated leave and enter pairs must leave the cross cursor on top. The final check after
        // escape, that no override cursor remains, shows that the enters did not pile up cursors.
        for (int i = 0; i < 3; ++i) {
            QApplication::sendEvent(&measurer, &leave);
            QApplication::sendEvent(&measurer, &enter);
        }
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::CrossCursor);
        QTest::mousePress(&measurer, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        dragTo(&measurer, QPoint(110, 60));
        // The size is written in light grey inside the selection.
        QImage image(measurer.size(), QImage::Format_RGB32);
        measurer.render(&image);
        int written = 0;
        // The box from (14, 14) to (106, 56) lies 4 pixels inside the selection from (10, 10) to
        // (110, 60), so the selection's border is not counted. More than 20 light pixels there
        // means text was drawn. The failure message prints the count.
        for (int y = 14; y < 57; ++y)
            for (int x = 14; x < 107; ++x)
                written += qGray(image.pixel(x, y)) > 150;
        QVERIFY2(written > 20, qPrintable(QString::number(written)));
        QTest::mouseRelease(&measurer, Qt::LeftButton, Qt::NoModifier, QPoint(110, 60));
        // A measurement ends without a picture.
        QVERIFY(measurer.result().isNull());
        QSignalSpy quit(&measurer, &ScreenMeasurer::doQuit);
        // The measurer emits the cropper's escaped signal, so it derives from ScreenCropper, and
        // escaping also emits doQuit.
        QSignalSpy escaped(&measurer, &ScreenCropper::escaped);
        measurer.actions().first()->trigger();
        QCOMPARE(quit.size(), 1);
        QCOMPARE(escaped.size(), 1);
        QVERIFY(!QApplication::overrideCursor());
    }

    void lockerHoldsInputUntilUnlocked()
    {
        ScreenLocker locker;
        // The locker only becomes full screen after the event loop runs, hence the waiting check.
        QTRY_VERIFY_WITH_TIMEOUT(locker.isFullScreen(), 1000);
        QVERIFY(locker.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(locker.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(locker.unlockButton()->isHidden());
        // The unlock button holds both grabs while it is still hidden, so every key and click goes
        // to it.
        QCOMPARE(QWidget::keyboardGrabber(), locker.unlockButton());
        QCOMPARE(QWidget::mouseGrabber(), locker.unlockButton());

        locker.showUnlockButton();
        QSignalSpy unlocked(&locker, &ScreenLocker::unlocked);
        // Unlocking releases the keyboard grab. A second click emits unlocked again, so the signal
        // is not one-shot.
        locker.unlockButton()->click();
        QCOMPARE(unlocked.size(), 1);
        QVERIFY(!QWidget::keyboardGrabber());
        locker.unlockButton()->click();
        QCOMPARE(unlocked.size(), 2);
    }

    void hidingLabelFollowsTheActiveWindow()
    {
        QWidget other;
        other.show();
        NoScreenShotWidget label;
        // Without an argument the label shows its built-in refusal text. A given text replaces it.
        QCOMPARE(label.text(), QStringLiteral("<H1><CENTER>No!</CENTER></H1>"));
        QCOMPARE(NoScreenShotWidget(QStringLiteral("Hidden")).text(), QStringLiteral("Hidden"));
        // The button sits two levels below the label, to check that hiding reaches grandchildren
        // too.
        auto *edit = new QLineEdit(&label);
        auto *deeper = new QPushButton(edit);
        label.show();
        label.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&label));
        QVERIFY(edit->isVisible() && deeper->isVisible());

        // The filters are installed only after the label is active. A key sent to a child is then
        // swallowed, leaving the edit empty, and every descendant is hidden.
        label.installFilters();
        QTest::keyClick(edit, Qt::Key_A);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(edit->isHidden() && deeper->isHidden());

        // With the label still the active window, a focus change shows the children again.
        label.slotFocusChanged(nullptr, nullptr);
        QVERIFY(!edit->isHidden() && !deeper->isHidden());

        // With no active window, the same slot hides them.
        QApplication::setActiveWindow(nullptr);
        label.slotFocusChanged(nullptr, nullptr);
        QVERIFY(edit->isHidden());
        QObject empty;
        // An object without children must be accepted.
        setVisibleChildren(&empty, false);
    }

    void listItemCarriesAPathThatACopyDoesNotTake()
    {
        QListWidget list;
        // Constructing with the list as parent adds the item to it, as the count of 1 shows.
        auto *item = new ListWidgetItem(QStringLiteral("chart.png"), &list);
        item->setFullPath(QStringLiteral("/pictures/chart.png"));
        QCOMPARE(item->fullPath(), QStringLiteral("/pictures/chart.png"));
        QCOMPARE(list.count(), 1);
        const QListWidgetItem plain(QStringLiteral("plain"));
        // Copying from a plain QListWidgetItem takes its text but leaves the path empty.
        const ListWidgetItem copy(plain);
        QCOMPARE(copy.text(), QStringLiteral("plain"));
        QVERIFY(copy.fullPath().isEmpty());
    }

    void standardLocationsByTheToolkitsNumbers()
    {
        // The argument is a QStandardPaths location number: 8 is HomeLocation and 0 is
        // DesktopLocation. A number outside the enum, such as -1, gives an empty list.
        QCOMPARE(VTools::VStandardPaths::standardLocation(8),
                 QStringList(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)));
        QCOMPARE(VTools::VStandardPaths::standardLocation(0),
                 QStringList(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)));
        QVERIFY(VTools::VStandardPaths::standardLocation(-1).isEmpty());
    }
};

ORVANTA_APP_TEST_MAIN(TestScreenTools)
#include "tst_screentools.moc"
