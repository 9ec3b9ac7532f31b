// The one door to the browser, the menu panel's menu and community buttons,
// and the more-apps button.

#include "widgets/App.h"
#include "widgets/CommunityButton.h"
#include "widgets/MenuButton.h"
#include "widgets/SystemBrowser.h"

#include "support/TestMain.h"
#include "support/DialogAnswers.h"
#include "UrlRecorder.h"

#include <QMenu>
#include <QPainter>

using namespace QVWidgets;

class TestMenuButtons : public QObject
{
    Q_OBJECT

private slots:
    void onlyWebAndMailAddressesReachTheDesktop_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("http") << "http://127.0.0.1:8642/apps/orvanta2.html" << true;
        QTest::newRow("https upper-case scheme") << "HTTPS://example.org/x" << true;
        QTest::newRow("mailto") << "mailto:someone@example.org?subject=Hi" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank") << "   " << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("plain path") << "/etc/passwd" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("ftp") << "ftp://example.org/file" << false;
        QTest::newRow("http without host") << "http:/local/path" << false;
    }
    void onlyWebAndMailAddressesReachTheDesktop()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlRecorder recorder;
        QCOMPARE(SystemBrowser::open(address), opened);
        QCOMPARE(recorder.opened.size(), opened ? 1 : 0);
    }

    void menuWordIsWrittenInTheLowerHalf_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("32") << 32 << QRect(0, 16, 80, 16);
        QTest::newRow("odd 33") << 33 << QRect(0, 16, 80, 16);
        QTest::newRow("odd 7") << 7 << QRect(0, 3, 80, 3);
    }
    void menuWordIsWrittenInTheLowerHalf()
    {
        QFETCH(int, height);
        QFETCH(QRect, rect);
        QCOMPARE(MenuButton::labelRect(QSize(80, height)), rect);
    }

    void menuWordIsPaintedWhiteBelowTheMiddle()
    {
        MenuButton button;
        button.setStyleSheet(QStringLiteral("QPushButton { background: black; border: none; }"));
        button.resize(80, 32);
        QImage image(button.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        button.render(&image);
        int upperWhite = 0, lowerWhite = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) > 200)
                    (y < 16 ? upperWhite : lowerWhite) += 1;
        QCOMPARE(upperWhite, 0);
        QVERIFY(lowerWhite > 10);
    }

    void communityMenuHasShareThenTheFiveNetworks()
    {
        CommunityButton button;
        QVERIFY(button.menu());
        QCOMPARE(button.menu()->parent(), &button);
        QVERIFY(button.text().isEmpty());
        QStringList texts;
        for (QAction *action : button.menu()->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator()) {
                QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
                QVERIFY(action->shortcut().isEmpty());
            }
        }
        QCOMPARE(texts, QStringList({"Share", "-", "FaceBook", "YouTube", "Twitter", "Xing", "MoiMir"}));
    }

    void eachNetworkOpensItsOwnLinkAndUnsetLinksOpenNothing()
    {
        UrlRecorder recorder;
        CommunityButton button;
        button.setFaceBook(QStringLiteral("https://facebook.example/velmora"));
        button.setYouTube(QStringLiteral("https://youtube.example/velmora"));
        button.setXing(QStringLiteral("https://xing.example/velmora"));
        button.setMoiMir(QStringLiteral("file:///etc/passwd"));
        const QList<QAction *> actions = button.menu()->actions();
        for (int i = 2; i < actions.size(); ++i)
            actions.at(i)->trigger();
        // Twitter was never set; Moi Mir's local file is refused.
        QCOMPARE(recorder.opened,
                 QList<QUrl>({QUrl("https://facebook.example/velmora"), QUrl("https://youtube.example/velmora"),
                              QUrl("https://xing.example/velmora")}));
    }

    void shareEntryRunsTheShareDialog()
    {
        TestSupport::DialogAnswers answers({1});
        CommunityButton button;
        button.menu()->actions().first()->trigger();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().contains(QStringLiteral("please share it with your friends")));
    }
};

ORVANTA_APP_TEST_MAIN(TestMenuButtons)
#include "tst_menubuttons.moc"
