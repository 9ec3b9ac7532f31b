// The waiting FTP client against a real FTP server on the loopback
// interface: log-in, directories, listings, binary transfers, failures, and
// the refusal of arguments that would smuggle in a second command.

#include "support/FtpTestServer.h"
#include "support/TestMain.h"

#include "data/FtpClient.h"
#include "data/FtpSession.h"

#include <QLoggingCategory>
#include <QTcpServer>

using QVRequest::FtpClient;
using QVRequest::FtpEntry;
using QVRequest::FtpSession;

namespace {

QStringList namesOf(const QList<FtpEntry> &entries)
{
    QStringList names;
    for (const FtpEntry &entry : entries)
        names << entry.name;
    return names;
}

// Every byte value, and every kind of line end, several times over.
QByteArray binaryBytes(int size)
{
    QByteArray bytes;
    bytes.reserve(size);
    for (int i = 0; bytes.size() < size; ++i) {
        bytes.append(char(i % 256));
        if (i % 97 == 0)
            bytes.append("\r\n\n\r");
    }
    bytes.truncate(size);
    return bytes;
}

} // namespace

class TestFtpClient : public QObject
{
    Q_OBJECT

    QScopedPointer<TestSupport::FtpTestServer> server;

    // Connects and logs `client` in; false when that fails.
    bool logIn(FtpClient &client)
    {
        // The spy exists before connectToHost so it sees the signal; success needs exactly one
        // done for the two calls, because login waits for the queued connect as well, and the
        // first argument of done is read as an error flag that must be false.
        QSignalSpy done(&client, &FtpClient::done);
        client.connectToHost(server->host(), server->port());
        client.login(server->user(), server->password());
        return done.count() == 1 && !done.first().first().toBool()
            && client.state() == FtpSession::LoggedIn;
    }

    // Looks only at the most recent done, so results from earlier calls on the same spy do not
    // count; an empty spy counts as not failed.
    static bool lastFailed(const QSignalSpy &done)
    {
        return !done.isEmpty() && done.last().first().toBool();
    }

private slots:
    // The filter rule is process-wide and so holds for every test in the run.
    void initTestCase()
    {
        // The progress lines of every transfer would drown the test's output.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    }

    void init()
    {
        // Each test gets a newly started server and drops it in cleanup, so files written under
        // server->path never carry over to the next test.
        server.reset(new TestSupport::FtpTestServer);
        QVERIFY2(server->start(), qPrintable(server->failure()));
    }

    void cleanup() { server.reset(); }

    // connectToHost only queues its command; the wait that login does covers both, so one done
    // reports the pair.
    void connectAndLoginShareOneWait()
    {
        FtpClient client;
        QSignalSpy done(&client, &FtpClient::done);
        QCOMPARE(client.state(), int(FtpSession::Unconnected));

        const int connectId = client.connectToHost(server->host(), server->port());
        QCOMPARE(client.state(), int(FtpSession::Unconnected)); // queued, not waited for
        // The server has not yet seen a connection, which shows that nothing was sent before
        // login.
        QCOMPARE(server->count("CONNECT"), 0);

        const int loginId = client.login(server->user(), server->password());
        // Ids are consecutive, so connect and login are two commands in one queue.
        QCOMPARE(loginId, connectId + 1);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toBool(), false);
        QCOMPARE(client.state(), int(FtpSession::LoggedIn));
        QCOMPARE(client.ftpDevice()->currentDirectory(), QStringLiteral("/"));
        QVERIFY(server->events().contains("LOGIN " + server->user()));
    }

    void listingInServerOrder()
    {
        QVERIFY(TestSupport::writeFile(server->path("b.txt"), "bbb"));
        QVERIFY(TestSupport::writeFile(server->path("a.txt"), "aaaaa"));
        QVERIFY(TestSupport::writeFile(server->path("Zeta"), ""));
        QVERIFY(TestSupport::writeFile(server->path(QString::fromUtf8("\xc3\xbc.txt")), "u"));
        QVERIFY(TestSupport::writeFile(server->path("old.csv"), "0123456789"));
        QVERIFY(QDir().mkpath(server->path("c dir")));
        QVERIFY(QDir().mkpath(server->path("empty")));
        // Gives old.csv a time with a year so the listing shows it in the year form, which carries
        // no time of day.
        QVERIFY(server->setModified("old.csv", QDateTime(QDate(2020, 5, 17), QTime(10, 11), Qt::UTC)));

        FtpClient client;
        QVERIFY(logIn(client));
        QSignalSpy done(&client, &FtpClient::done);
        const QList<FtpEntry> entries = client.dirEntry(QString());
        QCOMPARE(done.count(), 1);
        QVERIFY(!lastFailed(done));

        // The server sorts its listing by name; the client keeps that order.
        QCOMPARE(namesOf(entries), (QStringList{"Zeta", "a.txt", "b.txt", "c dir", "empty", "old.csv",
                                                QString::fromUtf8("\xc3\xbc.txt")}));
        // Index 1 is a.txt in the sorted order, whose content is five bytes.
        QCOMPARE(entries.at(1).size, qint64(5));
        QVERIFY(entries.at(1).isFile);
        QVERIFY(entries.at(3).isDir);
        QVERIFY(!entries.at(3).isFile);
        // The year form drops the hour and minute, so 10:11 UTC comes back as midnight of that
        // date.
        QCOMPARE(entries.at(5).lastModified, QDateTime(QDate(2020, 5, 17), QTime(0, 0)));
        // Newly written files are listed with a time and no year; only the date is compared, not
        // the time of day.
        QCOMPARE(entries.at(1).lastModified.date(), QDateTime::currentDateTimeUtc().date());

        // An empty directory and a missing one both give an empty list; only the error flag of
        // done tells them apart.
        QVERIFY(client.dirEntry("empty").isEmpty());
        QVERIFY(!lastFailed(done));
        QVERIFY(client.dirEntry("no such").isEmpty());
        QVERIFY(lastFailed(done));
    }

    // Each row gives the cd arguments in order, the directory expected afterwards, and the only
    // name listed there.
    void cdMovesThroughDirectories_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<QString>("listed");
        QTest::newRow("down") << QStringList{"sub"} << "/sub" << "inner";
        QTest::newRow("down twice") << QStringList{"sub", "inner"} << "/sub/inner" << "deep.txt";
        QTest::newRow("path") << QStringList{"sub/inner"} << "/sub/inner" << "deep.txt";
        QTest::newRow("up") << QStringList{"sub", "inner", ".."} << "/sub" << "inner";
        QTest::newRow("absolute") << QStringList{"sub", "/sub/inner"} << "/sub/inner" << "deep.txt";
        QTest::newRow("root") << QStringList{"sub", "/"} << "/" << "sub";
        // cd to .. at the root still succeeds and leaves the directory at "/".
        QTest::newRow("up from root stays") << QStringList{".."} << "/" << "sub";
        QTest::newRow("dot") << QStringList{"sub", "."} << "/sub" << "inner";
    }

    void cdMovesThroughDirectories()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, directory);
        QFETCH(QString, listed);
        // Writing the deep file also provides sub and sub/inner, as the listing of "/" expecting
        // "sub" relies on.
        QVERIFY(TestSupport::writeFile(server->path("sub/inner/deep.txt"), "deep"));

        FtpClient client;
        QVERIFY(logIn(client));
        QSignalSpy done(&client, &FtpClient::done);
        for (const QString &step : steps)
            client.cd(step);
        // Each cd waits by itself and so gives its own done.
        QCOMPARE(done.count(), steps.size());
        for (const QList<QVariant> &call : done)
            QCOMPARE(call.first().toBool(), false);
        QCOMPARE(client.ftpDevice()->currentDirectory(), directory);
        QCOMPARE(namesOf(client.dirEntry(QString())), QStringList{listed});
    }

    void failingCdReportsTheError_data()
    {
        QTest::addColumn<QString>("dir");
        QTest::newRow("missing") << "nosuch";
        QTest::newRow("a file") << "file.txt";
    }

    void failingCdReportsTheError()
    {
        QFETCH(QString, dir);
        QVERIFY(TestSupport::writeFile(server->path("sub/file.txt"), "x"));
        FtpClient client;
        QVERIFY(logIn(client));
        client.cd("sub");
        // The spy starts after cd("sub") so it counts only the failing cd.
        QSignalSpy done(&client, &FtpClient::done);

        client.cd(dir);
        QCOMPARE(done.count(), 1);
        QVERIFY(lastFailed(done));
        // A failed cd keeps the session logged in and leaves the current directory at /sub.
        QCOMPARE(client.state(), int(FtpSession::LoggedIn));
        QCOMPARE(client.ftpDevice()->currentDirectory(), QStringLiteral("/sub"));
        QVERIFY2(client.ftpDevice()->errorString().startsWith("Changing directory failed"),
                 qPrintable(client.ftpDevice()->errorString()));

        // The session goes on in the directory that is still current.
        QCOMPARE(namesOf(client.dirEntry(QString())), QStringList{"file.txt"});
        QVERIFY(!lastFailed(done));
    }

    void binaryRoundTripIsByteIdentical_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << "empty.bin" << QByteArray();
        // The explicit length of 13 keeps the embedded NUL and the 0xff byte; a plain char pointer
        // would end at the NUL.
        QTest::newRow("line ends") << "lines.txt" << QByteArray("a\r\nb\nc\rd\n\r\n\x00\xff", 13);
        // 700 * 1024 = 716800 bytes of mixed values and line ends.
        QTest::newRow("large") << "large.bin" << binaryBytes(700 * 1024);
        // Percent sign, hash, question mark, ampersand and blanks in the name must reach the
        // server unchanged.
        QTest::newRow("odd name") << "50% #1 ?x&y.bin" << binaryBytes(1000);
    }

    void binaryRoundTripIsByteIdentical()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QVERIFY(QDir().mkpath(server->path("up")));

        FtpClient client;
        QVERIFY(logIn(client));
        client.cd("up");
        QSignalSpy done(&client, &FtpClient::done);
        QSignalSpy progress(&client, &FtpClient::progress);
        QSignalSpy percent(&client, &FtpClient::progressPercent);

        // The relative name lands in up/ because the session is now in /up.
        client.put(bytes, name);
        QVERIFY2(!lastFailed(done), qPrintable(client.ftpDevice()->errorString()));
        QCOMPARE(TestSupport::readFile(server->path("up/" + name)), bytes);
        // Progress is only checked when there are bytes to send; the last progress value must
        // equal the size and the last percentage must be 100.
        if (!bytes.isEmpty()) {
            QCOMPARE(progress.last().first().toInt(), bytes.size());
            QCOMPARE(percent.last().first().toInt(), 100);
        }

        // Back again, by an absolute path, into a buffer and into a file.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Clearing the spy makes sure the last value comes from the download and not from the
        // upload.
        progress.clear();
        client.get("/up/" + name, &buffer);
        QVERIFY(!lastFailed(done));
        QCOMPARE(buffer.data(), bytes);
        if (!bytes.isEmpty())
            QCOMPARE(progress.last().first().toInt(), bytes.size());

        // The file is written, closed and opened again read-only so that put reads it from its
        // start.
        QFile source(QDir::current().filePath("source.bin"));
        QVERIFY(source.open(QIODevice::WriteOnly));
        source.write(bytes);
        source.close();
        QVERIFY(source.open(QIODevice::ReadOnly));
        // put from a QIODevice instead of a QByteArray, to a name relative to /up.
        client.put(&source, "copy-" + name);
        QVERIFY(!lastFailed(done));
        QFile target(QDir::current().filePath("target.bin"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        client.get("copy-" + name, &target);
        // Closing the target flushes it before readFile reads it back.
        target.close();
        QVERIFY(!lastFailed(done));
        QCOMPARE(TestSupport::readFile(target.fileName()), bytes);
    }

    void getOfAMissingFileFails()
    {
        FtpClient client;
        QVERIFY(logIn(client));
        QSignalSpy done(&client, &FtpClient::done);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        client.get("missing.bin", &buffer);
        QVERIFY(lastFailed(done));
        // A failed download writes nothing into the buffer.
        QVERIFY(buffer.data().isEmpty());
        QVERIFY(client.ftpDevice()->errorString().startsWith("Downloading file failed"));
        QCOMPARE(client.state(), int(FtpSession::LoggedIn));
    }

    void wrongPasswordFailsCleanly()
    {
        FtpClient client;
        QSignalSpy done(&client, &FtpClient::done);
        client.connectToHost(server->host(), server->port());
        client.login(server->user(), "not the password");
        QCOMPARE(done.count(), 1);
        QVERIFY(lastFailed(done));
        // A wrong password keeps the connection: the state is Connected, not LoggedIn.
        QCOMPARE(client.state(), int(FtpSession::Connected));
        QVERIFY(client.ftpDevice()->errorString().startsWith("Login failed"));
        // QTRY_COMPARE polls the event loop, since the server may record the failure after the
        // client's done.
        QTRY_COMPARE(server->count("LOGIN-FAILED"), 1);

        // Nothing else goes out until a log-in succeeds.
        client.cd("/");
        // Before a log-in succeeds, cd fails at once with NotConnected.
        QVERIFY(lastFailed(done));
        QCOMPARE(client.ftpDevice()->error(), FtpSession::NotConnected);

        // A second login on the same connection needs no new connectToHost.
        client.login(server->user(), server->password());
        QVERIFY(!lastFailed(done));
        QCOMPARE(client.state(), int(FtpSession::LoggedIn));
    }

    void refusedConnectionFails()
    {
        // Binds a free loopback port and then closes it, so a connection to that port is refused.
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const quint16 port = probe.serverPort();
        probe.close();

        FtpClient client;
        QSignalSpy done(&client, &FtpClient::done);
        client.connectToHost("127.0.0.1", port);
        client.login("someone", "secret");
        QVERIFY(lastFailed(done));
        // A refused connection leaves the state at Unconnected and sets ConnectionRefused.
        QCOMPARE(client.state(), int(FtpSession::Unconnected));
        QCOMPARE(client.ftpDevice()->error(), FtpSession::ConnectionRefused);
    }

    void linesBreaksInArgumentsAreRefused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("argument");
        // A valid name followed by CR LF and a second command.
        const QString smuggled = QStringLiteral("a.txt\r\nDELE a.txt");
        QTest::newRow("cd CRLF") << "cd" << smuggled;
        QTest::newRow("cd LF") << "cd" << "sub\nDELE a.txt";
        QTest::newRow("cd CR") << "cd" << "sub\rDELE a.txt";
        // A NUL character inside the argument must be refused as well.
        QTest::newRow("cd NUL") << "cd" << QString("sub") + QChar(0) + "x";
        QTest::newRow("get") << "get" << smuggled;
        QTest::newRow("put") << "put" << "new.txt\r\nDELE a.txt";
        QTest::newRow("list") << "list" << "sub\r\nDELE a.txt";
        QTest::newRow("user") << "user" << "tester\r\nDELE a.txt";
        QTest::newRow("password") << "password" << "x\r\nDELE a.txt";
    }

    void linesBreaksInArgumentsAreRefused()
    {
        QFETCH(QString, command);
        QFETCH(QString, argument);
        QVERIFY(TestSupport::writeFile(server->path("a.txt"), "keep"));
        QVERIFY(QDir().mkpath(server->path("sub")));

        FtpClient client;
        QSignalSpy done(&client, &FtpClient::done);
        // For the user and password rows the bad argument goes into login, so it is refused before
        // the queued connect runs.
        const bool logsIn = command == "user" || command == "password";
        if (logsIn) {
            client.connectToHost(server->host(), server->port());
            if (command == "user")
                client.login(argument, server->password());
            else
                client.login(server->user(), argument);
        } else {
            // The other rows log in first; the refused command must leave the state and the
            // directory as they were.
            QVERIFY(logIn(client));
            QBuffer buffer;
            buffer.open(QIODevice::ReadWrite);
            if (command == "cd")
                client.cd(argument);
            else if (command == "get")
                client.get(argument, &buffer);
            else if (command == "put")
                client.put(QByteArray("x"), argument);
            else
                client.dirEntry(argument);
            QCOMPARE(client.state(), int(FtpSession::LoggedIn));
            QCOMPARE(client.ftpDevice()->currentDirectory(), QStringLiteral("/"));
        }
        QVERIFY(lastFailed(done));
        QVERIFY(client.ftpDevice()->errorString().contains("refused"));

        // Nothing reached the server: the file is there and no DELE arrived.
        client.dirEntry(QString());
        QTRY_VERIFY(logsIn || server->events().contains("COMMAND LIST"));
        QCOMPARE(TestSupport::readFile(server->path("a.txt")), QByteArray("keep"));
        QVERIFY(!server->events().contains("COMMAND DELE"));
        QVERIFY(!server->events().contains("COMMAND STOR"));
        // A refused login argument stops the queue before the connect, so the server never saw a
        // connection.
        if (logsIn)
            QCOMPARE(server->count("CONNECT"), 0);
    }

    // cd, put, get and the listing must all use the one connection and the one log-in made at the
    // start.
    void oneConnectionServesTheSession()
    {
        QVERIFY(QDir().mkpath(server->path("sub")));
        FtpClient client;
        QVERIFY(logIn(client));
        client.cd("sub");
        client.put(QByteArray("hello"), "hello.txt");
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        client.get("hello.txt", &buffer);
        QCOMPARE(namesOf(client.dirEntry(QString())), QStringList{"hello.txt"});
        QCOMPARE(buffer.data(), QByteArray("hello"));
        QCOMPARE(server->count("CONNECT"), 1);
        // filter matches substrings, so a LOGIN-FAILED event would also be counted here.
        QCOMPARE(server->events().filter("LOGIN").size(), 1);
    }

    void closeEndsTheSession()
    {
        FtpClient client;
        QVERIFY(logIn(client));
        QSignalSpy done(&client, &FtpClient::done);
        QSignalSpy states(client.ftpDevice(), &FtpSession::stateChanged);
        client.close();
        QVERIFY(!lastFailed(done));
        QCOMPARE(client.state(), int(FtpSession::Unconnected));
        // Two state changes: Closing first, then Unconnected as checked above.
        QCOMPARE(states.count(), 2);
        QCOMPARE(states.at(0).first().toInt(), int(FtpSession::Closing));
        QTRY_VERIFY(server->events().contains("COMMAND QUIT"));

        // After close, commands fail with NotConnected until a new connect.
        client.cd("/");
        QVERIFY(lastFailed(done));
        QCOMPARE(client.ftpDevice()->error(), FtpSession::NotConnected);
    }

    void aFailureDropsTheQueuedCommands()
    {
        QVERIFY(TestSupport::writeFile(server->path("a.txt"), "a"));
        FtpClient client;
        QVERIFY(logIn(client));
        // Uses the session directly; its calls only queue and return an id, and the QTRY macros
        // run the event loop until done arrives.
        FtpSession *session = client.ftpDevice();
        QSignalSpy started(session, &FtpSession::commandStarted);
        QSignalSpy finished(session, &FtpSession::commandFinished);
        QSignalSpy entries(session, &FtpSession::listInfo);
        QSignalSpy done(session, &FtpSession::done);

        const int failing = session->cd("nosuch");
        session->list();
        session->put(QByteArray("x"), "b.txt");
        // While the failing cd runs, the listing and the upload are still queued.
        QVERIFY(session->hasPendingCommands());
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toBool(), true);
        // Only the failed cd started and finished; the queued listing and upload were dropped, so
        // no listInfo was sent and b.txt does not exist.
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().at(0).toInt(), failing);
        QCOMPARE(finished.first().at(1).toBool(), true);
        QCOMPARE(entries.count(), 0);
        QVERIFY(!session->hasPendingCommands());
        QVERIFY(!QFile::exists(server->path("b.txt")));

        // The next command runs as usual.
        session->list();
        QTRY_COMPARE(done.count(), 2);
        QCOMPARE(done.last().first().toBool(), false);
        QCOMPARE(entries.count(), 1);
    }

    // Deleting a logged-in client sends QUIT, and the server sees exactly one disconnect.
    void destroyingTheClientSaysGoodbye()
    {
        auto *client = new FtpClient;
        QVERIFY(logIn(*client));
        delete client;
        QTRY_VERIFY(server->events().contains("COMMAND QUIT"));
        QTRY_COMPARE(server->count("DISCONNECT"), 1);
    }

    // The timer fires inside the wait of dirEntry; the nested cd returns before dirEntry does, the
    // root listing still shows sub, the directory ends at /sub, and one done covers both.
    void aCommandDuringAWaitIsCoveredByIt()
    {
        QVERIFY(QDir().mkpath(server->path("sub")));
        FtpClient client;
        QVERIFY(logIn(client));
        QSignalSpy done(&client, &FtpClient::done);

        bool innerReturned = false;
        QTimer::singleShot(0, &client, [&] {
            client.cd("sub");
            innerReturned = true;
        });
        const QList<FtpEntry> root = client.dirEntry(QString());
        QVERIFY(innerReturned);
        QCOMPARE(namesOf(root), QStringList{"sub"});
        QCOMPARE(done.count(), 1);
        QCOMPARE(client.ftpDevice()->currentDirectory(), QStringLiteral("/sub"));
    }

    void deletedDuringAWait()
    {
        auto *client = new FtpClient;
        // With no context object the lambda runs from the event loop, which is the wait inside
        // login.
        QTimer::singleShot(0, [client] { delete client; });
        QPointer<FtpClient> watched(client);
        client->connectToHost(server->host(), server->port());
        client->login(server->user(), server->password());
        // The QPointer shows that the client was deleted during the wait and that login still
        // returned.
        QVERIFY(watched.isNull());
    }

    // A percent of -1 in a row means no progressPercent signal is expected.
    void progressPercent_data()
    {
        QTest::addColumn<qint64>("done");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("percent");
        QTest::newRow("quarter") << qint64(50) << qint64(200) << 25;
        // 2 of 3 gives 66, so the share is rounded down.
        QTest::newRow("truncated") << qint64(2) << qint64(3) << 66;
        QTest::newRow("whole") << qint64(7) << qint64(7) << 100;
        // With a total of zero, progress is still sent but no percentage is.
        QTest::newRow("no total") << qint64(5) << qint64(0) << -1;
        // Values beyond the int range still give 50.
        QTest::newRow("large") << qint64(3000000000LL) << qint64(6000000000LL) << 50;
        // More bytes than announced give 100.
        QTest::newRow("more than announced") << qint64(12) << qint64(10) << 100;
    }

    void progressPercent()
    {
        QFETCH(qint64, done);
        QFETCH(qint64, total);
        QFETCH(int, percent);
        FtpClient client;
        QSignalSpy progress(&client, &FtpClient::progress);
        QSignalSpy percents(&client, &FtpClient::progressPercent);
        // Calls the slot directly, without a server or a transfer.
        client.slotReadProgress(done, total);
        QCOMPARE(progress.count(), 1);
        // progress carries an int, so a count above INT_MAX is clamped: 3000000000 comes through
        // as 2147483647.
        QCOMPARE(progress.first().first().toInt(), int(qMin<qint64>(done, INT_MAX)));
        // -1: no share is reported.
        QCOMPARE(percents.count(), percent < 0 ? 0 : 1);
        if (percent >= 0)
            QCOMPARE(percents.first().first().toInt(), percent);
    }
};

ORVANTA_TEST_MAIN(TestFtpClient)
#include "tst_ftpclient.moc"
