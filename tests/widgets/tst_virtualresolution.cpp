// The main-widget host, its virtual-resolution scaler and the
// virtual-resolution dialog.

#include "widgets/HybridWidget.h"
#include "widgets/VirtualResolutionDialog.h"
#include "widgets/VirtualResolutionWidget.h"

#include "support/MessageLog.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

using namespace QVWidgets;

namespace {

// Tests three things. VirtualResolutionDialog picks normal or virtual mode, and a resolution from
// a 14-entry slider table or typed width and height. HybridWidget, in virtual mode, moves itself
// into a virtual screen shown scaled inside the VirtualResolutionWidget scaler, and on leaving
// becomes a window again at its old size. The scaler stretches its scene to fill the viewport.
// Each test builds its own widgets, except the singleton test, which uses the one shared instance.
// buttonNamed finds a button by its exact text, mnemonic ampersand included, and returns null when
// there is none.
QPushButton *buttonNamed(QWidget *parent, const QString &text)
{
    for (QPushButton *button : parent->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class TestVirtualResolution : public QObject
{
    Q_OBJECT

private slots:
    void newDialogOffersVirtualModeAtTheLowestEntry()
    {
        VirtualResolutionDialog dialog;
        QCOMPARE(dialog.mode(), VirtualResolutionDialog::VirtualResolutionMode);
        QCOMPARE(dialog.virtualResolution(), QSize(1024, 768));
        QCOMPARE(dialog.resolutionGroup()->slider()->value(), 0);
        // The table has 14 entries, so slider positions run from 0 to 13.
        QCOMPARE(dialog.resolutionGroup()->slider()->maximum(), 13);
        QVERIFY(dialog.resolutionGroup()->isEnabled());
        QCOMPARE(dialog.modeCombo()->itemText(1), QStringLiteral("Normal Model"));
    }

    void sliderWalksTheChoiceTable_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("resolution");
        const QList<QSize> table = {{1024, 768},  {1152, 864},  {1280, 800},  {1280, 1024}, {1440, 900},
                                    {1600, 1200}, {1680, 1050}, {1920, 1200}, {1980, 1250}, {2048, 1536},
                                    {2650, 1600}, {3840, 2400}, {4096, 3072}, {5300, 3200}};
        for (int i = 0; i < table.size(); ++i)
            QTest::addRow("%d", i) << i << table.at(i);
    }
    void sliderWalksTheChoiceTable()
    {
        QFETCH(int, index);
        QFETCH(QSize, resolution);
        VirtualResolutionDialog dialog;
        // Start elsewhere so that every index, 0 included, is a real move.
        dialog.resolutionGroup()->slider()->setValue(index == 5 ? 6 : 5);
        QSignalSpy groupSpy(dialog.resolutionGroup(), &ResolutionSetupWidget::resolutionChanged);
        QSignalSpy dialogSpy(&dialog, &VirtualResolutionDialog::virtualResolutionChanged);
        dialog.resolutionGroup()->slider()->setValue(index);
        QCOMPARE(dialog.virtualResolution(), resolution);
        // One move must give exactly one resolutionChanged, carrying the table entry for that
        // index.
        QCOMPARE(groupSpy.size(), 1);
        QCOMPARE(groupSpy.first().first().toSize(), resolution);
        QCOMPARE(dialogSpy.size(), 1);
    }

    void typedValuesCountAndAreClamped()
    {
        VirtualResolutionDialog dialog;
        QSignalSpy spy(dialog.resolutionGroup(), &ResolutionSetupWidget::resolutionChanged);
        // 50 is raised to the 100 minimum and 40000 lowered to the 30000 maximum. Typing is
        // expected to emit no resolutionChanged.
        dialog.resolutionGroup()->widthBox()->setValue(50);
        dialog.resolutionGroup()->heightBox()->setValue(40000);
        QCOMPARE(dialog.virtualResolution(), QSize(100, 30000));
        QCOMPARE(spy.size(), 0);
    }

    void normalModeDisablesTheGroupButKeepsItsValues()
    {
        VirtualResolutionDialog dialog;
        dialog.resolutionGroup()->slider()->setValue(2);
        dialog.modeCombo()->setCurrentIndex(1);
        // Slider position 2 (1280x800) must survive the switch to normal mode, even though the
        // group is disabled.
        dialog.slotModeChanged(1);
        QCOMPARE(dialog.mode(), VirtualResolutionDialog::NormalMode);
        QVERIFY(!dialog.resolutionGroup()->isEnabled());
        QCOMPARE(dialog.virtualResolution(), QSize(1280, 800));
        dialog.modeCombo()->setCurrentIndex(0);
        dialog.slotModeChanged(0);
        QVERIFY(dialog.resolutionGroup()->isEnabled());
    }

    void onlyApplyEmits_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("emitted");
        QTest::addColumn<bool>("visibleAfter");
        // Button texts carry their & mnemonics. Ok and Cancel close without emitting; Apply emits
        // both signals once with the current 1024x768 and keeps the dialog open.
        QTest::newRow("ok") << "&Ok" << 0 << false;
        QTest::newRow("cancel") << "&Cancel" << 0 << false;
        QTest::newRow("apply") << "&Apply" << 1 << true;
    }
    void onlyApplyEmits()
    {
        QFETCH(QString, button);
        QFETCH(int, emitted);
        QFETCH(bool, visibleAfter);
        VirtualResolutionDialog dialog;
        dialog.show();
        QSignalSpy settings(&dialog, &VirtualResolutionDialog::changeSettings);
        QSignalSpy resolution(&dialog, &VirtualResolutionDialog::changeVirtualResolution);
        QPushButton *pushed = buttonNamed(&dialog, button);
        QVERIFY(pushed);
        QTest::mouseClick(pushed, Qt::LeftButton);
        QCOMPARE(settings.size(), emitted);
        QCOMPARE(resolution.size(), emitted);
        if (emitted)
            QCOMPARE(resolution.first().first().toSize(), QSize(1024, 768));
        QCOMPARE(dialog.isVisible(), visibleAfter);
    }

    void enteringWithoutDialogUsesTheDefaultAndLeavingRestoresTheSize()
    {
        HybridWidget host;
        auto *content = new QLabel(QStringLiteral("chart"));
        host.setWidget(content);
        host.setWindowCaption(QStringLiteral("Orvanta2"));
        QCOMPARE(host.scaler()->windowTitle(), QStringLiteral("Orvanta2"));
        host.setGeometry(200, 120, 640, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        // Entering without the dialog uses 1280x800, not the dialog's first entry of 1024x768.
        host.slotSetVirtualResolutionMode(true);
        QVERIFY(host.isInVirtualMode());
        QCOMPARE(host.parentWidget(), host.virtualScreen());
        QVERIFY(host.scaler()->isVisible());
        QCOMPARE(host.virtualScreen()->size(), QSize(1280, 800));
        QCOMPARE(host.scaler()->virtualSize(), QSize(1280, 800));
        // The host fills the virtual screen from its origin, and the scene matches that size.
        QCOMPARE(host.geometry(), QRect(0, 0, 1280, 800));
        QCOMPARE(host.scaler()->scene()->sceneRect(), QRectF(0, 0, 1280, 800));

        // Entering again changes nothing.
        host.slotSetVirtualResolutionMode(true);
        QCOMPARE(host.parentWidget(), host.virtualScreen());

        host.slotSetVirtualResolutionMode(false);
        QVERIFY(!host.isInVirtualMode());
        QVERIFY(host.isWindow());
        QVERIFY(!host.scaler()->isVisible());
        QVERIFY(host.isVisible());
        QCOMPARE(host.size(), QSize(640, 400));
        // The expected position after leaving is (50, 50), not the (200, 120) the host had before
        // entering.
        QCOMPARE(host.pos(), QPoint(50, 50));
        // The content stays a child of the host through both moves.
        QCOMPARE(content->parentWidget(), &host);
    }

    void sizeOutsideVirtualModeIsIgnoredAndTheDialogChoiceIsTaken()
    {
        HybridWidget host;
        host.resize(300, 200);
        // Outside virtual mode the size is ignored, and the scaler's virtual size stays invalid.
        host.slotSetSize(QSize(2048, 1536));
        QVERIFY(!host.isInVirtualMode());
        QVERIFY(!host.scaler()->virtualSize().isValid());

        host.slotShowSettingsDialog();
        VirtualResolutionDialog *dialog = host.settingsDialog();
        QVERIFY(dialog && dialog->isVisible());
        // Slider position 9 is 2048x1536 in the table.
        dialog->resolutionGroup()->slider()->setValue(9);
        dialog->slotApply();
        QVERIFY(host.isInVirtualMode());
        QCOMPARE(host.virtualScreen()->size(), QSize(2048, 1536));

        // Applying again while virtual only changes the resolution.
        dialog->resolutionGroup()->slider()->setValue(2);
        dialog->slotApply();
        QCOMPARE(host.parentWidget(), host.virtualScreen());
        QCOMPARE(host.size(), QSize(1280, 800));
        host.slotSetSize(QSize(1024, 768));
        QCOMPARE(host.size(), QSize(1024, 768));

        // The same dialog comes back on the next request.
        dialog->close();
        host.slotShowSettingsDialog();
        // close() only hides the dialog, so the next request returns the same object.
        QCOMPARE(host.settingsDialog(), dialog);

        dialog->modeCombo()->setCurrentIndex(1);
        dialog->slotApply();
        QVERIFY(!host.isInVirtualMode());
        // Leaving through the dialog restores the 300x200 size the host had before it first
        // entered.
        QCOMPARE(host.size(), QSize(300, 200));
        QCOMPARE(host.pos(), QPoint(50, 50));
    }

    void leavingKeepsTheWindowsOwnFlags()
    {
        HybridWidget host;
        host.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        host.resize(300, 200);
        host.show();
        host.slotSetVirtualResolutionMode(true);
        // In virtual mode the host is a child widget, not a window.
        QVERIFY(!host.isWindow());
        host.slotSetVirtualResolutionMode(false);
        QVERIFY(host.isWindow());
        QVERIFY(host.windowFlags() & Qt::FramelessWindowHint);
    }

    void fullScreenGoesToTheWindowOnScreen()
    {
        HybridWidget host;
        host.resize(300, 200);
        host.show();
        // In normal mode full screen applies to the host; in virtual mode, to the scaler.
        host.slotShowFullScreenMode(true);
        QVERIFY(host.isFullScreen());
        host.slotShowFullScreenMode(false);
        QVERIFY(!host.isFullScreen());

        host.slotSetMode(VirtualResolutionDialog::VirtualResolutionMode);
        host.slotShowFullScreenMode(true);
        QVERIFY(host.scaler()->isFullScreen());
        // Returning to normal mode hides the scaler and leaves the host shown but not full screen.
        host.slotSetMode(VirtualResolutionDialog::NormalMode);
        QVERIFY(!host.scaler()->isVisible());
        QVERIFY(host.isVisible());
        QVERIFY(!host.isFullScreen());
    }

    void hostInVirtualModeIsDestroyedExactlyOnce()
    {
        auto *host = new HybridWidget;
        auto *content = new QLabel;
        host->setWidget(content);
        host->resize(300, 200);
        host->show();
        host->slotSetVirtualResolutionMode(true);
        QPointer<QWidget> screen = host->virtualScreen();
        QPointer<QWidget> scaler = host->scaler();
        QPointer<QLabel> guardedContent = content;
        int destroyed = 0;
        // The destroyed count proves one deletion. The guarded pointers prove the screen, the
        // scaler and the content are all gone with the host.
        connect(host, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
        delete host;
        QCOMPARE(destroyed, 1);
        QVERIFY(screen.isNull());
        QVERIFY(scaler.isNull());
        QVERIFY(guardedContent.isNull());
    }

    void scalerStretchesWithoutKeepingTheAspect()
    {
        VirtualResolutionWidget scaler;
        auto *screen = new QWidget;
        scaler.setWidget(screen);
        scaler.slotSetSize(QSize(1280, 800));
        scaler.resize(400, 400);
        scaler.show();
        QVERIFY(QTest::qWaitForWindowExposed(&scaler));
        // Width and height are each fitted to the viewport: the square
        // window squeezes the wide screen.
        const QTransform t = scaler.view()->transform();
        const QSize viewport = scaler.view()->viewport()->size();
        // Six pixels of tolerance cover frames and rounding between the viewport and the scaled
        // scene.
        QVERIFY2(qAbs(t.m11() * 1280 - viewport.width()) <= 6, qPrintable(QString::number(t.m11())));
        QVERIFY2(qAbs(t.m22() * 800 - viewport.height()) <= 6, qPrintable(QString::number(t.m22())));
        QVERIFY(t.m22() > t.m11() * 1.5);
        QCOMPARE(screen->size(), QSize(1280, 800));

        TestSupport::MessageLog log;
        // Width and height change one at a time, each keeping the other. No debug message may be
        // printed while they do.
        scaler.slotSetWidth(1000);
        QCOMPARE(screen->size(), QSize(1000, 800));
        scaler.slotSetHeight(500);
        QCOMPARE(log.texts(QtDebugMsg), QStringList());
        QCOMPARE(scaler.virtualSize(), QSize(1000, 500));
        QCOMPARE(scaler.scene()->sceneRect(), QRectF(0, 0, 1000, 500));
    }

    void singletonIsOneWindowWithoutWidget()
    {
        // Repeated calls return the same window, which has no parent and holds no widget.
        VirtualResolutionWidget *one = VirtualResolutionSingleton::instance();
        QCOMPARE(VirtualResolutionSingleton::instance(), one);
        QVERIFY(!one->widget());
        QVERIFY(!one->parent());
    }
};

ORVANTA_GUI_TEST_MAIN(TestVirtualResolution)
#include "tst_virtualresolution.moc"
