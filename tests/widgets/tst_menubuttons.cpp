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

    // A mail program that honours an attachment key would send a local file
    // along: such a mailto address never reaches the desktop.
    void mailAddressesThatAttachAFileAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("attach") << "mailto:someone@example.org?attach=/etc/passwd" << false;
        QTest::newRow("attachment") << "mailto:someone@example.org?attachment=file:///etc/passwd"
                                    << false;
        QTest::newRow("attachments") << "mailto:?attachments=~/.ssh/id_rsa" << false;
        QTest::newRow("Attach") << "mailto:someone@example.org?Attach=/etc/passwd" << false;
        QTest::newRow("ATTACHMENT") << "MAILTO:someone@example.org?ATTACHMENT=/etc/passwd" << false;
        QTest::newRow("after a subject") << "mailto:someone@example.org?subject=Hi&attach=/etc/passwd"
                                         << false;
        QTest::newRow("after a semicolon") << "mailto:someone@example.org?subject=Hi;attach=/etc/passwd"
                                           << false;
        QTest::newRow("percent-encoded key") << "mailto:someone@example.org?%61ttach=/etc/passwd"
                                             << false;
        QTest::newRow("percent-encoded upper-case key")
            << "mailto:someone@example.org?%41TTACH%4dENT=/etc/passwd" << false;
        QTest::newRow("encoded twice") << "mailto:someone@example.org?%2561ttach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand") << "mailto:someone@example.org?subject=Hi%26attach=/etc/passwd"
                                           << false;
        QTest::newRow("blank before the key") << "mailto:someone@example.org?subject=Hi& attach=/x"
                                              << false;
        QTest::newRow("subject and body") << "mailto:someone@example.org?subject=Hi&body=See%20you"
                                          << true;
        QTest::newRow("address with the word") << "mailto:attach@example.org?subject=Hi" << true;
        QTest::newRow("the word in the body") << "mailto:someone@example.org?body=I%20attach%20nothing"
                                              << true;
    }
    void mailAddressesThatAttachAFileAreRefused()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlRecorder recorder;
        QCOMPARE(SystemBrowser::isAllowed(QUrl(address, QUrl::TolerantMode)), opened);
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
