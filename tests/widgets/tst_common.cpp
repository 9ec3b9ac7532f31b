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

class TestCommon : public QObject
{
    Q_OBJECT

private slots:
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
        QVERIFY(Common::opacityForValue(30) > 0.9999f);
    }

    void menuOpacityReachesEverySubMenu()
    {
        App::theApp()->setSettingsValue("TransparencyParameters/ContextMenus", 100);
        QMenu menu;
        QMenu *sub = menu.addMenu("Sub");
        QMenu *subSub = sub->addMenu("SubSub");
        Common::setMenuOpacity(&menu);
        for (QMenu *m : {&menu, sub, subSub})
            QCOMPARE(qRound(m->windowOpacity() * 100), 30);

        // A menu added afterwards keeps its own opacity.
        QMenu *late = menu.addMenu("Late");
        QCOMPARE(late->windowOpacity(), 1.0);
    }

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
        if (stored.isValid())
            app->setSettingsValue("TransparencyParameters/ChartDialogs", stored);
        else
            app->settings()->remove("Orvanta2/TransparencyParameters/ChartDialogs");

        QWidget dialog;
        auto *child = new QWidget(&dialog, Qt::Window);
        Common::setChartDialogOpacity(&dialog);
        QCOMPARE(qRound(dialog.windowOpacity() * 100), percent);
        QCOMPARE(child->windowOpacity(), 1.0);
    }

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

    void grabScreenIsTheWholeScreen()
    {
        QWidget window;
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, Qt::red);
        window.setPalette(palette);
        window.setGeometry(100, 50, 40, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage picture = Common::grabScreen().toImage();
        QCOMPARE(picture.size(), QGuiApplication::primaryScreen()->geometry().size());
        QCOMPARE(QColor(picture.pixel(120, 65)), QColor(Qt::red));
    }
};

ORVANTA_APP_TEST_MAIN(TestCommon)
#include "tst_common.moc"
