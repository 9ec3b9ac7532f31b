// The one door to the browser, the menu panel's community button and the
// more-apps button (the menu button's word is checked with its picture, in
// tst_buttonpictures).

#include "widgets/App.h"
#include "widgets/AboutDialog.h"
#include "widgets/CommunityButton.h"
#include "widgets/MessageBox.h"
#include "widgets/MoreAppsButton.h"
#include "widgets/ReminderDialog.h"
#include "widgets/SystemBrowser.h"
#include "widgets/Updater.h"
#include "widgets/platform/Os.h"
#include "widgets/platform/Os_linux.h"

#include "support/TestMain.h"
#include "support/DialogAnswers.h"
#include "UrlRecorder.h"

#include <QTextBlock>
#include <QTextLayout>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

using namespace QVWidgets;

namespace {

// Stands for a machine with no browser, mail program or file manager: the
// desktop takes nothing, and every address it is offered is kept.
struct NothingAnswers
{
    // Every address passed to the launcher, in order. The tests compare its size, so a road that
    // offers an address twice shows up as a count of 2.
    QList<QUrl> offered;
    // The launcher is replaced for this object's lifetime. The lambda captures this, so the
    // destructor has to take it out again before the object dies.
    NothingAnswers()
    {
        // Returning false tells SystemBrowser that the desktop did not take the address. The
        // widgets then show their "No ... answered" box instead of going quiet.
        SystemBrowser::setLauncher([this](const QUrl &url) {
            offered << url;
            return false;
        });
    }
    // Putting an empty launcher back stops later tests from calling a lambda bound to a destroyed
    // object.
    ~NothingAnswers() { SystemBrowser::setLauncher({}); }
};

// These are the roads that unopenedAddressesAreNamed drives. Its data rows store a road as an int,
// and the test turns it back with Road(road).
enum Road { CommunityEntry, MoreAppsEntry, ShareFaceBook, ShareTwitter, TellFriend, SupportPage,
            UpdatesYes, VideoTutorial, DataFolder };

// Shorthand for the application singleton. Share links set on it persist between rows and slots
// unless they are cleared, which the road test does before and after each case.
App *app()
{
    return App::theApp();
}

// A linear search by exact text that returns the first match, or nullptr. Callers here trigger the
// result directly, so they rely on an entry with exactly that text existing.
QAction *actionNamed(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// The first and last rows of `area` that hold dark pixels (text drawn
// there); -1 for both when there are none.
QPair<int, int> inkExtent(const QImage &picture, const QRect &area)
{
    // Both stay -1 when no row has ink, and callers check for that with first >= 0.
    QPair<int, int> rows(-1, -1);
    // Both loops run up to bottom() and right() inclusive, matching QRect's inclusive edges.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        bool ink = false;
        // Scanning a row stops at its first dark pixel, since only whether the row has ink
        // matters.
        for (int x = area.left(); x <= area.right() && !ink; ++x)
            ink = qGray(picture.pixel(x, y)) < 128;
        // first is set once, and second moves with every inked row. For example, ink only in rows
        // 10 and 14 gives (10, 14), even with blank rows between them.
        if (ink) {
            if (rows.first < 0)
                rows.first = y;
            rows.second = y;
        }
    }
    return rows;
}

} // namespace

// Each slot builds its own widgets, but the App singleton is shared by all of them, so any state a
// slot sets on it must be undone there.
class TestMenuButtons : public QObject
{
    Q_OBJECT

private slots:
    // The rows accept http, https (whatever the scheme's case) and mailto. They refuse empty,
    // blank, file, bare path, javascript and ftp addresses, and an http address with no host.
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
        // UrlRecorder sees what reaches the desktop. Comparing its count with open()'s result
        // checks that open() returns true exactly when the address was handed on.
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
        QTest::newRow("sign before the key") << "mailto:a@b.c?+attach=/etc/passwd" << false;
        QTest::newRow("NUL inside the key") << "mailto:a@b.c?att%00ach=/etc/passwd" << false;
        QTest::newRow("NUL after a safe key") << "mailto:a@b.c?subject%00=Hi" << false;
        // Headers other than to, cc, bcc, subject and body are refused even when they carry no
        // file. The accepted rows at the end use only those five.
        QTest::newRow("unknown header") << "mailto:a@b.c?X-Mailer-Run=/bin/sh" << false;
        QTest::newRow("reply header") << "mailto:a@b.c?subject=Hi&In-Reply-To=x" << false;
        // A key with no "=" still counts as a key, and an unsafe key without a value is refused
        // all the same.
        QTest::newRow("key without a value") << "mailto:a@b.c?subject=Hi&attach" << false;
        QTest::newRow("unknown key after a semicolon") << "mailto:a@b.c?subject=Hi;from=x@y.z" << false;
        // A key behind an encoded separator, whatever signs, blanks or
        // control characters stand before it.
        QTest::newRow("encoded ampersand and plus") << "mailto:a@b.c?to=x%26%2Battach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand and NUL") << "mailto:a@b.c?to=x%26%00attach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand and minus") << "mailto:a@b.c?to=x%26-attach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand and underscore") << "mailto:a@b.c?to=x%26_attach=/etc/passwd"
                                                          << false;
        QTest::newRow("encoded ampersand and DEL") << "mailto:a@b.c?to=x%26%7Fattach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand and quote") << "mailto:a@b.c?to=x%26\"attach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand and no-break space")
            << "mailto:a@b.c?to=x%26%C2%A0attach=/etc/passwd" << false;
        QTest::newRow("encoded question mark and dot") << "mailto:a@b.c?to=x%3F.attach=/etc/passwd" << false;
        QTest::newRow("encoded semicolon and plus") << "mailto:a@b.c?to=x%3B%2Battach=/etc/passwd" << false;
        QTest::newRow("in the body, behind a NUL") << "mailto:a@b.c?body=%26%00attach%3D/etc/passwd" << false;
        QTest::newRow("encoded three times") << "mailto:a@b.c?to=x%252526%25252Battach=/etc/passwd" << false;
        QTest::newRow("%u form of the ampersand") << "mailto:a@b.c?to=x%u0026attach=/etc/passwd" << false;
        QTest::newRow("overlong UTF-8 ampersand") << "mailto:a@b.c?to=x%C0%A6attach=/etc/passwd" << false;
        QTest::newRow("fullwidth ampersand") << "mailto:a@b.c?to=x%EF%BC%86attach=/etc/passwd" << false;
        QTest::newRow("fullwidth letters") << "mailto:a@b.c?to=x&%EF%BD%81ttach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand and tab") << "mailto:a@b.c?to=x%26%09attach=/etc/passwd" << false;
        QTest::newRow("encoded ampersand and ideographic space")
            << "mailto:a@b.c?to=x%26%E3%80%80attach=/etc/passwd" << false;
        QTest::newRow("mixed case behind a sign") << "mailto:a@b.c?to=x%26%2BaTtAcH=/etc/passwd" << false;
        QTest::newRow("a header of its own in the subject") << "mailto:a@b.c?subject=Hi%26From=x@y.z" << false;
        QTest::newRow("key with a trailing blank") << "mailto:a@b.c?subject%20=Hi" << false;
        // A line break in a header field adds a header of the sender's choosing.
        QTest::newRow("line break in the subject") << "mailto:a@b.c?subject=hi%0D%0ABcc:%20spy@evil.example"
                                                   << false;
        QTest::newRow("carriage return alone in to") << "mailto:a@b.c?to=x@y.z%0DBcc:spy@evil.example" << false;
        QTest::newRow("line feed alone in cc") << "mailto:a@b.c?cc=x@y.z%0ABcc:spy@evil.example" << false;
        QTest::newRow("line feed in bcc, encoded twice") << "mailto:a@b.c?BCC=x@y.z%250ACc:spy@evil.example"
                                                         << false;
        QTest::newRow("line break in the address") << "mailto:a@b.c%0D%0ABcc:spy@evil.example" << false;
        QTest::newRow("vertical tab in the subject") << "mailto:a@b.c?subject=hi%0BBcc:spy@evil.example" << false;
        QTest::newRow("line separator in the subject") << "mailto:a@b.c?subject=hi%E2%80%A8Bcc:spy@evil.example"
                                                       << false;
        // A reader that splits only at the written "?" and "&" keeps an
        // encoded separator in the header before it, line break and all.
        QTest::newRow("encoded ampersand before a body in the subject")
            << "mailto:a@b.c?subject=Hi%26body=%0D%0ABcc:spy@evil.example" << false;
        QTest::newRow("encoded question mark in the address")
            << "mailto:a@b.c%3Fsubject=x?body=%0D%0ABcc:spy@evil.example" << false;
        QTest::newRow("ampersand in the address") << "mailto:subject=Hi&body=one%0D%0Atw%C3%B6ln" << false;
        // A combining mark after the last letter of a still encoded separator.
        QTest::newRow("encoded semicolon and combining mark")
            << "mailto:a@b.c?to=x%253B%CC%87attach=/etc/passwd" << false;
        // From here on, the rows are accepted. Line breaks are allowed in the body, while the rows
        // above refuse them in any header field.
        QTest::newRow("line breaks in the body") << "mailto:a@b.c?subject=Hi&body=one%0D%0Atwo%0Athree" << true;
        QTest::newRow("tab and umlauts in the subject") << "mailto:a@b.c?subject=Gr%C3%BC%C3%9Fe%09aus%20K%C3%B6ln"
                                                        << true;
        QTest::newRow("the five keys in any case")
            << "mailto:a@b.c?To=d@e.f&CC=g@h.i&bcc=j@k.l&SUBJECT=Hi&Body=See%20you" << true;
        // A safe key written with an encoded letter still passes, so keys are judged after
        // decoding rather than by their written form.
        QTest::newRow("an encoded safe key") << "mailto:a@b.c?%73ubject=Hi" << true;
        QTest::newRow("subject and body") << "mailto:someone@example.org?subject=Hi&body=See%20you"
                                          << true;
        // The word alone, in the address part or in the body text, does not cause refusal; only a
        // key of that name does.
        QTest::newRow("address with the word") << "mailto:attach@example.org?subject=Hi" << true;
        QTest::newRow("the word in the body") << "mailto:someone@example.org?body=I%20attach%20nothing"
                                              << true;
    }
    void mailAddressesThatAttachAFileAreRefused()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        UrlRecorder recorder;
        // isAllowed on a tolerantly parsed QUrl must agree with open() on the raw string, so both
        // entry points apply the same rules.
        QCOMPARE(SystemBrowser::isAllowed(QUrl(address, QUrl::TolerantMode)), opened);
        QCOMPARE(SystemBrowser::open(address), opened);
        QCOMPARE(recorder.opened.size(), opened ? 1 : 0);
    }

    // With nothing on the machine to take an address or a folder, every road
    // to the desktop ends in one message that names it; the roads are the
    // program's links that the widget library opens.
    void unopenedAddressesAreNamed_data()
    {
        QTest::addColumn<int>("road");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("says");
        // The support, updates and tutorial addresses are built from the maker site, so their
        // expected strings are built the same way.
        const QString maker = App::makerSiteUrl();
        QTest::newRow("community entry") << int(CommunityEntry) << "http://127.0.0.1:1/velmora"
                                         << "No web browser answered";
        QTest::newRow("more apps entry") << int(MoreAppsEntry) << "http://127.0.0.1:1/store/app"
                                         << "No web browser answered";
        QTest::newRow("share on Facebook") << int(ShareFaceBook) << "http://127.0.0.1:1/sharer?u=x"
                                           << "No web browser answered";
        QTest::newRow("share on Twitter") << int(ShareTwitter) << "http://127.0.0.1:1/home?status=x"
                                          << "No web browser answered";
        // This row and the data folder row leave the address empty because the test fills it in at
        // run time, from tellFriendUrl and from the support directory.
        QTest::newRow("tell a friend") << int(TellFriend) << "" << "No mail program answered";
        QTest::newRow("support page") << int(SupportPage) << maker + "/" << "No web browser answered";
        QTest::newRow("updates page, Yes") << int(UpdatesYes) << maker + "/updates/"
                                           << "No web browser answered";
        QTest::newRow("video tutorial") << int(VideoTutorial) << maker + "/tutorial/tutorial.htm"
                                        << "No web browser answered";
        QTest::newRow("data folder") << int(DataFolder) << "" << "No file manager answered";
    }
    void unopenedAddressesAreNamed()
    {
        QFETCH(int, road);
        QFETCH(QString, address);
        QFETCH(QString, says);
        // NothingAnswers is built before any widget acts, so every launch attempt is caught and
        // refused.
        NothingAnswers desktop;
        // The queued Ok answers the single "No ... answered" box. pending() being 0 at the end
        // shows that the answer was consumed.
        TestSupport::DialogAnswers answers({MessageBox::Ok});
        CommunityButton community;
        MoreAppsButton moreApps;
        TellWidget tell;
        UpdaterDialog updater;
        LinkDialog tutorial;
        // Clearing the share links first stops a value left by an earlier row from leaking into
        // this one.
        app()->setFaceBookShareLink(QString());
        app()->setTwitterShareLink(QString());
        switch (Road(road)) {
        case CommunityEntry:
            community.setXing(address);
            // The community road goes through the menu entry itself, not through setXing alone, so
            // the whole click path is covered.
            actionNamed(community.menu(), "Xing")->trigger();
            break;
        case MoreAppsEntry:
            // addMenuLink appends, so the new link is the menu's last action.
            moreApps.addMenuLink(QPixmap(), "Another app", address);
            moreApps.menu()->actions().last()->trigger();
            break;
        case ShareFaceBook:
            app()->setFaceBookShareLink(address);
            tell.slotFaceBookClicked();
            break;
        case ShareTwitter:
            app()->setTwitterShareLink(address);
            tell.slotTwitterClicked();
            break;
        case TellFriend:
            // The expected text uses the fully encoded form, which has to match how the message
            // prints the mail address.
            address = app()->tellFriendUrl().toString(QUrl::FullyEncoded);
            app()->slotTellFriend();
            break;
        case SupportPage:
            app()->slotSupportPage();
            break;
        case UpdatesYes:
            // The updater's own question comes first: Yes.
            QVWidgets::ModalAnswers::clear();
            // The answers are queued in dialog order: Yes for the updater's question, then Ok for
            // the box about the unopened page.
            answers.push(MessageBox::Yes);
            answers.push(MessageBox::Ok);
            updater.setMessage("A newer version is out.");
            updater.exec();
            break;
        case VideoTutorial:
            tutorial.slotGoToLink();
            break;
        case DataFolder:
            // The expected text is the native, absolute form of the support directory, and the
            // message must end with that path.
            address = QDir::toNativeSeparators(QDir(App::supportDirectory()).absolutePath());
            Os_linux::useBuses("no-such-bus", "no-such-bus");
            // The call must report failure, and the launcher must still have been offered the
            // folder once, as checked below.
            QVERIFY(!Os::openFolderAndSelectFile(App::supportDirectory()));
            break;
        }
        // Cleared again so the next row, or the next slot, starts with no share links.
        app()->setFaceBookShareLink(QString());
        app()->setTwitterShareLink(QString());

        // The desktop was offered the address once, and the user was told.
        QCOMPARE(desktop.offered.size(), 1);
        // filter keeps only the texts with this road's wording, so other questions asked along the
        // way, such as the updater's, are ignored.
        const QStringList asked = answers.asked().filter(says);
        // On failure, the message lists every text asked, joined with " | ".
        QVERIFY2(asked.size() == 1, qPrintable(answers.asked().join(" | ")));
        // The address must be the last part of the message, after a line break.
        QVERIFY2(asked.first().endsWith("\n" + address), qPrintable(asked.first()));
        QCOMPARE(answers.pending(), 0);
    }

    // What the user sees: the whole address, wrapped inside the box,
    // selectable, and a Copy button that puts it on the clipboard.
    void unopenedBoxShowsTheWholeAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("short page") << "http://127.0.0.1:8642/tutorial/help2.0.htm";
        QTest::newRow("long share link")
            << "http://127.0.0.1:8642/sharer/sharer.php?s=100&p[url]=http://127.0.0.1:8642/apps/"
               "orvanta2.html&p[images][0]=http://127.0.0.1:8642/apps/orvanta2-172.png&p[title]="
               "Orvanta2%20&p[summary]=Orvanta2%20-%20Stock%20exchanges%20analysis%20tool";
    }
    void unopenedBoxShowsTheWholeAddress()
    {
        QFETCH(QString, address);
        // adjustSize lets the box pick its own size for the address before it is grabbed, as it
        // would be before being shown.
        UnopenedBox box(UnopenedBox::WebPage, address);
        box.adjustSize();
        // grab renders the widget into a pixmap, so the ink check below looks at what is actually
        // drawn.
        const QImage picture = box.grab().toImage();
        picture.save(QStringLiteral("/tmp/unopened-%1.png").arg(QTest::currentDataTag()).replace(' ', '-'));

        QTextEdit *field = box.addressField();
        QCOMPARE(field->toPlainText(), address);
        QVERIFY(field->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(field->isReadOnly());
        // Inside the box and shown whole: nothing scrolled away.
        const QRect area(field->mapTo(&box, QPoint(0, 0)), field->size());
        QVERIFY2(QRect(QPoint(0, 0), picture.size()).contains(area), qPrintable(QString::number(area.bottom())));
        // Scroll bar maxima of 0 in both directions mean the whole text fits with no scrolling.
        QCOMPARE(field->verticalScrollBar()->maximum(), 0);
        QCOMPARE(field->horizontalScrollBar()->maximum(), 0);
        // Ink down through every line the wrapped address takes.
        const QRect inner = field->viewport()->geometry().translated(area.topLeft());
        // The address is a single block, so this is the number of lines it wraps into.
        const int lines = field->document()->firstBlock().layout()->lineCount();
        const QPair<int, int> ink = inkExtent(picture, inner);
        QVERIFY(ink.first >= 0);
        // The ink must span more than lines minus one line spacings. For example, 3 lines at 16 px
        // spacing need more than 32 inked rows, which shows the last line was drawn and not cut
        // off.
        QVERIFY2(ink.second - ink.first + 1 > (lines - 1) * field->fontMetrics().lineSpacing(),
                 qPrintable(QString("ink %1..%2, %3 lines").arg(ink.first).arg(ink.second).arg(lines)));
        // Addresses over 150 characters must wrap; the long share link row is the one that meets
        // this.
        if (address.size() > 150)
            QVERIFY(lines > 1);
        // The text above names what did not answer.
        QVERIFY(box.question().startsWith(QStringLiteral("No web browser answered")));

        // The clipboard is cleared first, so text left there from before cannot equal the address
        // by chance.
        QApplication::clipboard()->clear();
        QPushButton *copy = nullptr;
        // If more than one button reads Copy, the last one found is the one clicked.
        for (QPushButton *button : box.findChildren<QPushButton *>())
            if (button->text() == "Copy")
                copy = button;
        QVERIFY(copy);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), address);
    }

    // The menu's parent is the button, and the button carries no text of its own.
    void communityMenuHasShareThenTheFiveNetworks()
    {
        CommunityButton button;
        QVERIFY(button.menu());
        QCOMPARE(button.menu()->parent(), &button);
        QVERIFY(button.text().isEmpty());
        QStringList texts;
        for (QAction *action : button.menu()->actions()) {
            // Separators are recorded as "-", so the expected list also pins down where they
            // stand.
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (!action->isSeparator()) {
                QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
                QVERIFY(action->shortcut().isEmpty());
            }
        }
        // Share comes first, followed by a separator, so the network entries start at index 2.
        QCOMPARE(texts, QStringList({"Share", "-", "FaceBook", "YouTube", "Twitter", "Xing", "MoiMir"}));
    }

    void eachNetworkOpensItsOwnLinkAndUnsetLinksOpenNothing()
    {
        UrlRecorder recorder;
        CommunityButton button;
        button.setFaceBook(QStringLiteral("https://facebook.example/velmora"));
        button.setYouTube(QStringLiteral("https://youtube.example/velmora"));
        button.setXing(QStringLiteral("https://xing.example/velmora"));
        // A file address checks that a network entry goes through the same address rules as
        // open().
        button.setMoiMir(QStringLiteral("file:///etc/passwd"));
        const QList<QAction *> actions = button.menu()->actions();
        // Starting at 2 skips Share and the separator, so each of the five networks is triggered
        // once, in menu order.
        for (int i = 2; i < actions.size(); ++i)
            actions.at(i)->trigger();
        // Twitter was never set; Moi Mir's local file is refused.
        QCOMPARE(recorder.opened,
                 QList<QUrl>({QUrl("https://facebook.example/velmora"), QUrl("https://youtube.example/velmora"),
                              QUrl("https://xing.example/velmora")}));
    }

    void shareEntryRunsTheShareDialog()
    {
        // One answer is queued for the share dialog. The test checks only that exactly one dialog
        // was asked, with the share wording.
        TestSupport::DialogAnswers answers({1});
        CommunityButton button;
        // The first action is Share, as communityMenuHasShareThenTheFiveNetworks pins down.
        button.menu()->actions().first()->trigger();
        QCOMPARE(answers.asked().size(), 1);
        QVERIFY(answers.asked().first().contains(QStringLiteral("please share it with your friends")));
    }
};

ORVANTA_APP_TEST_MAIN(TestMenuButtons)
#include "tst_menubuttons.moc"
