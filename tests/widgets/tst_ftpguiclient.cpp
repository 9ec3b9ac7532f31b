// The FTP test window, driven through its buttons and listing against a
// loopback FTP server.

#include "support/FtpTestServer.h"
#include "support/TestMain.h"

#include "data/FtpClient.h"
#include "data/FtpSession.h"
#include "widgets/FtpGuiClient.h"

#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QTreeWidget>

using QVRequest::FtpGuiClient;
using QVRequest::FtpSession;

namespace {

// Matches the full button text, mnemonic ampersand included, as in "&Login"; returns null when no
// button matches.
QPushButton *button(QWidget *window, const QString &text)
{
    for (QPushButton *candidate : window->findChildren<QPushButton *>()) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Looks up a line edit by its object name.
QLineEdit *field(QWidget *window, const char *name)
{
    return window->findChild<QLineEdit *>(QString::fromLatin1(name));
}

// The directory listing is the tree widget named "FtpList".
QTreeWidget *listing(QWidget *window)
{
    return window->findChild<QTreeWidget *>(QStringLiteral("FtpList"));
}

// Column 0 of each top-level row, in display order; the listings expected below always start with
// "..".
QStringList shownNames(QWidget *window)
{
    QStringList names;
    QTreeWidget *tree = listing(window);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names << tree->topLevelItem(i)->text(0);
    return names;
}

// Exact match on column 0; the first hit, or null when the name is not listed.
QTreeWidgetItem *shownItem(QWidget *window, const QString &name)
{
    const QList<QTreeWidgetItem *> found = listing(window)->findItems(name, Qt::MatchExactly, 0);
    return found.isEmpty() ? nullptr : found.first();
}

// A missing button fails the test with its text; the click is not attempted then.
void click(QWidget *window, const QString &text)
{
    QPushButton *pressed = button(window, text);
    QVERIFY2(pressed, qPrintable(text));
    QTest::mouseClick(pressed, Qt::LeftButton);
}

// The point is 4 pixels into the second column, at the vertical centre of the item's row.
void doubleClick(QWidget *window, const QString &name)
{
    QTreeWidget *tree = listing(window);
    QTreeWidgetItem *item = shownItem(window, name);
    QVERIFY2(item, qPrintable(name));
    // On the second column, which changes directory all the same; the view
    // wants the press before the double click on one item, as a mouse gives.
    const QPoint at(tree->columnViewportPosition(1) + 4, tree->visualItemRect(item).center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace

// Each test gets a fresh loopback server and a fresh window, and drives the window only through
// its fields, buttons and listing.
class TestFtpGuiClient : public QObject
{
    Q_OBJECT

    QScopedPointer<TestSupport::FtpTestServer> server;
    QScopedPointer<FtpGuiClient> window;

    // The host field gets "host:port" of the loopback server; the password field is cleared and
    // then typed key by key, as a user would fill it.
    void typeLogin(const QString &password)
    {
        field(window.data(), "FtpHost")->setText(server->host() + ':' + QString::number(server->port()));
        field(window.data(), "FtpUser")->setText(server->user());
        QLineEdit *secret = field(window.data(), "FtpPassword");
        secret->clear();
        QTest::keyClicks(secret, password);
    }

    // The client's session state as an int, for comparison with FtpSession values.
    int state() const { return window->ftpClient()->state(); }

private slots:
    void initTestCase()
    {
        // Default debug output from the client is switched off for the whole run.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void init()
    {
        server.reset(new TestSupport::FtpTestServer);
        QVERIFY2(server->start(), qPrintable(server->failure()));
        QVERIFY(TestSupport::writeFile(server->path("sub/inner.txt"), "inner"));
        QVERIFY(TestSupport::writeFile(server->path("a.txt"), "a"));
        QVERIFY(QDir().mkpath(server->path("empty")));
        // The time of day set here does not appear in the listing, which shows midnight of that
        // day.
        QVERIFY(server->setModified("a.txt", QDateTime(QDate(2020, 5, 17), QTime(10, 11), Qt::UTC)));
        window.reset(new FtpGuiClient);
        window->resize(800, 400);
        window->show();
        // Waiting until the window is exposed makes the clicks reach real, laid-out widgets.
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
    }

    void cleanup()
    {
        // The window, and with it its client, goes before the server it is connected to.
        window.reset();
        server.reset();
    }

    void startsEmptyAndContactsNobody()
    {
        for (const char *name : {"FtpHost", "FtpUser", "FtpPassword", "FtpPath"})
            QVERIFY2(field(window.data(), name)->text().isEmpty(), name);
        QCOMPARE(field(window.data(), "FtpPassword")->echoMode(), QLineEdit::NoEcho);
        QTreeWidget *tree = listing(window.data());
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Name"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("LastModified"));
        for (const char *text : {"&Login", "&Go", "Rfr", "Test"})
            QVERIFY2(button(window.data(), text), text);

        // Some time passes so that a connection made without a click would show up in the server's
        // count.
        QTest::qWait(200);
        QCOMPARE(state(), int(FtpSession::Unconnected));
        QCOMPARE(server->count("CONNECT"), 0);

        // Before a log-in a refresh lists nothing and sends nothing.
        click(window.data(), "Rfr");
        // With no session, the listing holds only the ".." row.
        QCOMPARE(shownNames(window.data()), QStringList{".."});

        // A typed password shows nothing at all.
        typeLogin("secret");
        QCOMPARE(field(window.data(), "FtpPassword")->displayText(), QString());
        QCOMPARE(server->count("CONNECT"), 0);
    }

    void buttonsDriveTheClient()
    {
        typeLogin(server->password());
        click(window.data(), "&Login");
        // The state is checked with no wait, so the log-in has finished by the time the click
        // returns.
        QCOMPARE(state(), int(FtpSession::LoggedIn));

        click(window.data(), "Rfr");
        // Files and directories are listed together in name order, after "..".
        QCOMPARE(shownNames(window.data()), (QStringList{"..", "a.txt", "empty", "sub"}));
        QCOMPARE(shownItem(window.data(), "a.txt")->text(1), QStringLiteral("2020-05-17T00:00:00"));
        // Directories carry an icon and files carry none.
        QVERIFY(shownItem(window.data(), "a.txt")->icon(0).isNull());
        QVERIFY(!shownItem(window.data(), "sub")->icon(0).isNull());

        field(window.data(), "FtpPath")->setText("/sub");
        click(window.data(), "&Go");
        QCOMPARE(shownNames(window.data()), (QStringList{"..", "inner.txt"}));

        click(window.data(), "Test");
        // The Test button uploads a small file into the current directory, here /sub.
        QCOMPARE(TestSupport::readFile(server->path("sub/TestFile.txt")), QByteArray("!!!TESTTEST!!!"));
        click(window.data(), "Rfr");
        QCOMPARE(shownNames(window.data()), (QStringList{"..", "TestFile.txt", "inner.txt"}));

        doubleClick(window.data(), "..");
        // ".." from /sub leads back to the root.
        QCOMPARE(window->ftpClient()->ftpDevice()->currentDirectory(), QStringLiteral("/"));
        QCOMPARE(shownNames(window.data()), (QStringList{"..", "a.txt", "empty", "sub"}));

        doubleClick(window.data(), "empty");
        QCOMPARE(shownNames(window.data()), QStringList{".."});
    }

    void doubleClickOnAFileListsTheSameDirectory()
    {
        typeLogin(server->password());
        click(window.data(), "&Login");
        click(window.data(), "Rfr");
        QSignalSpy done(window->ftpClient(), &QVRequest::FtpClient::done);

        doubleClick(window.data(), "a.txt");
        // The first signal carries true, marking the failed change of directory; the second
        // carries false for the listing that follows, which is of the same directory.
        QCOMPARE(done.count(), 2); // the failed cd, then the listing
        QCOMPARE(done.at(0).first().toBool(), true);
        QCOMPARE(done.at(1).first().toBool(), false);
        QCOMPARE(shownNames(window.data()), (QStringList{"..", "a.txt", "empty", "sub"}));
        QCOMPARE(state(), int(FtpSession::LoggedIn));
    }

    void loginAgainAfterAWrongPassword()
    {
        typeLogin("wrong");
        click(window.data(), "&Login");
        // A refused password leaves the session connected but not logged in; the server's record
        // of the failure is waited for.
        QCOMPARE(state(), int(FtpSession::Connected));
        QTRY_COMPARE(server->count("LOGIN-FAILED"), 1);

        // Connected but not logged in: the window closes and starts afresh.
        typeLogin(server->password());
        click(window.data(), "&Login");
        QCOMPARE(state(), int(FtpSession::LoggedIn));
        QTRY_VERIFY(server->events().contains("LOGIN " + server->user()));

        // Logged in: a second log-in connects again without a close first.
        QSignalSpy states(window->ftpClient()->ftpDevice(), &FtpSession::stateChanged);
        click(window.data(), "&Login");
        QCOMPARE(state(), int(FtpSession::LoggedIn));
        // No Closing state is passed through on the way to the new log-in.
        QVERIFY(!states.contains(QVariantList{int(FtpSession::Closing)}));
        click(window.data(), "Rfr");
        QCOMPARE(shownNames(window.data()), (QStringList{"..", "a.txt", "empty", "sub"}));
    }

    // A bare IPv6 address is not split at its colons; a port in brackets form is; a port above
    // 65535 leaves the whole text as the host with port 21; an empty port drops the colon and
    // gives port 21.
    void hostFieldForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("host") << "ftp.example" << "ftp.example" << 21;
        QTest::newRow("host and port") << "127.0.0.1:2121" << "127.0.0.1" << 2121;
        QTest::newRow("blanks") << "  127.0.0.1:2121 " << "127.0.0.1" << 2121;
        QTest::newRow("ipv6") << "::1" << "::1" << 21;
        QTest::newRow("ipv6 and port") << "[::1]:2121" << "::1" << 2121;
        QTest::newRow("bad port") << "host:99999" << "host:99999" << 21;
        QTest::newRow("empty port") << "host:" << "host" << 21;
    }

    void hostFieldForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        QFETCH(int, port);
        QString splitHost;
        quint16 splitPort = 0;
        // A static call: only the text is split, and no connection is made.
        FtpGuiClient::splitHost(text, &splitHost, &splitPort);
        QCOMPARE(splitHost, host);
        QCOMPARE(int(splitPort), port);
    }
};

ORVANTA_GUI_TEST_MAIN(TestFtpGuiClient)
#include "tst_ftpguiclient.moc"
