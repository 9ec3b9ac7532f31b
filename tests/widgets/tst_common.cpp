// The shared finish of dialogs: object names, button looks, opacities taken
// from the transparency settings, and the screen picture.

#include "widgets/App.h"
#include "widgets/Common.h"

#include "support/TestMain.h"

#include <QMenu>
#include <QPushButton>
#include <QScreen>

using QVWidgets::App;
using QVWidgets::Common;

// Checks the shared dialog helpers of Common. Several cases write transparency values into the
// application's settings through App::theApp(), so a row's result can depend on what an earlier
// row stored.
class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    // The rows fit 1.3 minus value/100, held between 0 and 1. For example, 35 gives 1.3 - 0.35 =
    // 0.95, and 10 gives 1.2, which is held to 1.
    void opacityForValue_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<float>("opacity");
        QTest::newRow("default 35") << 35 << 0.95f;
        QTest::newRow("10 bounded to opaque") << 10 << 1.0f;
        QTest::newRow("29 still opaque") << 29 << 1.0f;
        QTest::newRow("100") << 100 << 0.3f;
        QTest::newRow("130 invisible") << 130 << 0.0f;
        QTest::newRow("140 bounded to invisible") << 140 << 0.0f;
        QTest::newRow("negative") << -50 << 1.0f;
    }

    // QCOMPARE on floats is fuzzy, so 0.95f matches however the subtraction rounds. The second
    // check holds every row to the 0..1 range separately.
    void opacityForValue()
    {
        QFETCH(int, value);
        QFETCH(float, opacity);
        QCOMPARE(Common::opacityForValue(value), opacity);
        QVERIFY(Common::opacityForValue(value) >= 0.0f && Common::opacityForValue(value) <= 1.0f);
    }

    void singlePrecisionJustBelowOpaque()
    {
        // 30 gives 1.3 - 0.3 in floats: a hair under 1, never above.
        QVERIFY(Common::opacityForValue(30) < 1.0f);
        // The lower bound keeps the result within float rounding of 1, so the row for 29 expecting
        // exactly 1.0f stays consistent with this one.
        QVERIFY(Common::opacityForValue(30) > 0.9999f);
    }

    // A ContextMenus value of 100 maps to 0.3, so each menu in the nested chain must come out at
    // 30 percent.
    void menuOpacityReachesEverySubMenu()
    {
        App::theApp()->setSettingsValue("TransparencyParameters/ContextMenus", 100);
        QMenu menu;
        QMenu *sub = menu.addMenu("Sub");
        QMenu *subSub = sub->addMenu("SubSub");
        Common::setMenuOpacity(&menu);
        // Rounding the percentage avoids an exact comparison of doubles such as 0.30000001.
        for (QMenu *m : {&menu, sub, subSub})
            QCOMPARE(qRound(m->windowOpacity() * 100), 30);

        // A menu added afterwards keeps its own opacity.
        QMenu *late = menu.addMenu("Late");
        QCOMPARE(late->windowOpacity(), 1.0);
    }

    // With nothing stored, the default 35 applies (95 percent). A string that is not a number
    // reads as 0, which gives 1.3, held to 100 percent. 140 gives a negative value, held to 0.
    void storedValuesAndDefaults_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("percent");
        QTest::newRow("none stored: 35") << QVariant() << 95;
        QTest::newRow("not a number counts as 0") << QVariant("glass") << 100;
        QTest::newRow("140") << QVariant(140) << 0;
    }

    void storedValuesAndDefaults()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, percent);
        App *app = App::theApp();
        // With no value for the row, the key is removed, so the default is read instead of
        // whatever an earlier row left behind.
        if (stored.isValid())
            app->setSettingsValue("TransparencyParameters/ChartDialogs", stored);
        else
            app->settings()->remove("Orvanta2/TransparencyParameters/ChartDialogs");

        QWidget dialog;
        // A child that is its own window must keep full opacity, which shows that only the widget
        // passed in is changed.
        auto *child = new QWidget(&dialog, Qt::Window);
        Common::setChartDialogOpacity(&dialog);
        QCOMPARE(qRound(dialog.windowOpacity() * 100), percent);
        QCOMPARE(child->windowOpacity(), 1.0);
    }

    // Leaving out the tip argument renames the widget but keeps the tip it already had. Passing
    // one replaces both.
    void extendKeepsAnOldTipWhenGivenNone()
    {
        QWidget widget;
        widget.setToolTip("old tip");
        Common::extend(&widget, "First");
        QCOMPARE(widget.objectName(), QStringLiteral("First"));
        QCOMPARE(widget.toolTip(), QStringLiteral("old tip"));
        Common::extend(&widget, "Second", "new tip");
        QCOMPARE(widget.objectName(), QStringLiteral("Second"));
        QCOMPARE(widget.toolTip(), QStringLiteral("new tip"));
    }

    // The push-button helper overwrites the object name with "PushButton" and keeps the text. The
    // tool-button helper keeps the name and pins the size to exactly 32 by 32.
    void buttonDetails()
    {
        QPushButton push("Ok");
        push.setObjectName("Mine");
        Common::applyPushButtonDetails(&push);
        QCOMPARE(push.objectName(), QStringLiteral("PushButton"));
        QVERIFY(push.isFlat());
        QCOMPARE(push.minimumHeight(), 32);
        QCOMPARE(push.text(), QStringLiteral("Ok"));

        QPushButton tool;
        tool.setObjectName("StorageBrowserSS");
        Common::applyToolButtonDetails(&tool);
        QCOMPARE(tool.objectName(), QStringLiteral("StorageBrowserSS"));
        QVERIFY(tool.isFlat());
        QCOMPARE(tool.minimumSize(), QSize(32, 32));
        QCOMPARE(tool.maximumSize(), QSize(32, 32));
    }

    // Run at scale 1 and, through further registrations, at scale 2: the
    // picture covers the screen once, in device pixels. Under X the platform
    // reads the screen; the offscreen platform reads only a screen that one
    // window covers, at scale 1, and otherwise the picture is put together
    // from the program's windows.
    void grabScreenIsTheWholeScreen_data()
    {
        QTest::addColumn<bool>("coversTheScreen");
        QTest::newRow("a small window") << false;
        QTest::newRow("a window covering the screen") << true;
    }

    void grabScreenIsTheWholeScreen()
    {
        QFETCH(bool, coversTheScreen);
        QScreen *screen = QGuiApplication::primaryScreen();
        const qreal scale = screen->devicePixelRatio();
        const QByteArray wanted = qgetenv("QT_SCALE_FACTOR");
        // When the environment asks for a scale, the screen must report that same scale, so a run
        // meant for scale 2 cannot pass at 1 unnoticed.
        if (!wanted.isEmpty())
            QCOMPARE(scale, wanted.toDouble());
        const QRect logical = screen->geometry();

        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::red);
        window.setPalette(palette);
        // The small window covers x 100..139 and y 50..79. The probe at (120, 65) is inside it and
        // (160, 100) is outside it, where the screen should read black.
        window.setGeometry(coversTheScreen ? logical : QRect(100, 50, 40, 30));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QPixmap picture = Common::grabScreen();
        QCOMPARE(picture.devicePixelRatio(), scale);
        // The size is in device pixels. For example, a 1024 by 768 screen at scale 2 gives 2048 by
        // 1536.
        QCOMPARE(picture.size(), logical.size() * scale);
        const QImage image = picture.toImage();
        QCOMPARE(QColor(image.pixel(QPoint(120, 65) * scale)), QColor(Qt::red));
        const QPoint outside = QPoint(160, 100) * scale;
        QCOMPARE(QColor(image.pixel(outside)), coversTheScreen ? QColor(Qt::red) : QColor(Qt::black));
        // The bottom-right corner is still on the picture.
        QVERIFY(image.valid(QPoint(logical.width(), logical.height()) * scale - QPoint(1, 1)));
    }
};

ORVANTA_APP_TEST_MAIN(TestCommon)
#include "tst_common.moc"
