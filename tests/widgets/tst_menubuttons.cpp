// The one door to the browser, the menu panel's community button and the
// more-apps button (the menu button's word is checked with its picture, in
// tst_buttonpictures).

#include "widgets/App.h"
#include "widgets/CommunityButton.h"
#include "widgets/SystemBrowser.h"

#include "support/TestMain.h"
#include "support/DialogAnswers.h"
#include "UrlRecorder.h"

#include <QMenu>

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
