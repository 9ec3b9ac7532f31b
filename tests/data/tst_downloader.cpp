// The blocking downloader and the download manager against the loopback
// quotes service: results, failures, time-out, size cap, re-entry and
// nesting.

#include "support/LoopbackService.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include "data/DownloadManager.h"
#include "data/Downloader.h"
#include "data/HttpRequest.h"

#include "VTools/SettingsStore.h"

#include <atomic>

#include <QElapsedTimer>
#include <QTcpServer>
#include <QThread>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

using QVRequest::DownloadManager;
using QVRequest::Downloader;
using QVRequest::HttpRequest;
using TestSupport::LoopbackService;

namespace {

const QByteArray updatesPage = "Test page\nOV:1.1.02.03.2026\n";

// Accepts connections and never answers: the server a time-out is for.
class SilentServer : public QTcpServer
{
public:
    SilentServer() { listen(QHostAddress::LocalHost, 0); }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QTcpSocket(this);
        socket->setSocketDescriptor(handle);
    }
};

// A port on which nothing listens.
quint16 closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void setTimeoutSeconds(int seconds)
{
    VTools::SettingsStore::setValue(QStringLiteral("NetworkTimeoutSeconds"), seconds);
}

} // namespace

class TestDownloader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_data;
    std::unique_ptr<LoopbackService> m_service;
    SilentServer m_silent;
    quint16 m_nClosedPort = 0;

    // `url` with %service, %silent and %closed replaced by their base URLs.
    QString resolve(QString url) const
    {
        return url.replace(QLatin1String("%service"), m_service->baseUrl())
            .replace(QLatin1String("%silent"), m_silent.baseUrl())
            .replace(QLatin1String("%closed"),
                     QStringLiteral("http://127.0.0.1:%1").arg(m_nClosedPort));
    }

private slots:
    void initTestCase()
    {
        const QString folder = m_data.path();
        QVERIFY(TestSupport::writeFile(folder + "/updates.htm", updatesPage));
        QVERIFY(TestSupport::writeFile(folder + "/history/AAPL.csv",
                                       "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                       "2017-12-29,170.52,170.59,169.22,169.23,25643711,169.23\n"));
        // Not a price file: the service answers 500 for it.
        QVERIFY(TestSupport::writeFile(folder + "/history/BROKEN.csv", "garbage\n"));
        m_service = std::make_unique<LoopbackService>(folder);
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        QVERIFY(m_silent.isListening());
        m_nClosedPort = closedPort();
    }

    void init() { setTimeoutSeconds(15); }

    // Threads that make their first requests at once (the background
    // fundamentals beside the chart's update) find the network library's
    // types registered already: none of them registers one a second time,
    // which the library would print. First of the tests: nothing in this
    // process has made a request yet.
    void firstRequestsOfSeveralThreadsAtOnce()
    {
        const auto registered = [](const char *type, int to) {
            const int id = QMetaType::type(type);
            return id != QMetaType::UnknownType && QMetaType::hasRegisteredConverterFunction(id, to);
        };
        const int iterable = qMetaTypeId<QtMetaTypePrivate::QSequentialIterableImpl>();
        QVERIFY(registered("QSharedPointer<QNetworkSession>", QMetaType::QObjectStar));
        QVERIFY(registered("QList<QPair<QByteArray,QByteArray> >", iterable));
        QVERIFY(registered("QList<QSslError>", iterable));

        static QStringList messages;
        static QtMessageHandler previous = nullptr;
        messages.clear();
        previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (text.contains(QLatin1String("already registered")))
                messages << text;
            previous(type, context, text);
        });
        const QString url = QStringLiteral("http://127.0.0.1:%1/").arg(m_nClosedPort);
        std::atomic<bool> go{false};
        QList<QThread *> threads;
        for (int i = 0; i < 8; ++i) {
            threads << QThread::create([&go, url] {
                QVRequest::Downloader downloader;
                while (!go.load())
                    QThread::yieldCurrentThread();
                downloader.get(url);
            });
            threads.last()->start();
        }
        go = true;
        for (QThread *thread : qAsConst(threads)) {
            QVERIFY(thread->wait(20000));
            delete thread;
        }
        qInstallMessageHandler(previous);
        QCOMPARE(messages, QStringList());
    }

    void fetch_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("timeoutSeconds");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QByteArray>("body"); // expected body; empty on failure
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error"); // part of the reason; empty on success

        const qint64 cap = 1 << 20;
        QTest::newRow("200") << "%service/updates.htm" << 15 << cap << updatesPage << 200 << "";
        QTest::newRow("unescaped characters") << "%service/d/quotes.csv?s=^OV5 X&f=n&e=.csv"
                                              << 15 << cap << QByteArray("\"N/A\"\r\n") << 200
                                              << "";
        QTest::newRow("no scheme") << QString("%service/updates.htm").remove("http://") << 15
                                   << cap << updatesPage << 200 << "";
        QTest::newRow("404") << "%service/no/such/page" << 15 << cap << QByteArray() << 404
                             << "HTTP status 404";
        QTest::newRow("500") << "%service/table.csv?s=BROKEN" << 15 << cap << QByteArray() << 500
                             << "HTTP status 500";
        QTest::newRow("400") << "%service/d/quotes.csv?e=.csv" << 15 << cap << QByteArray() << 400
                             << "HTTP status 400";
        QTest::newRow("time-out") << "%silent/updates.htm" << 1 << cap << QByteArray() << 0
                                  << "no complete reply within 1 s";
        QTest::newRow("refused") << "%closed/updates.htm" << 15 << cap << QByteArray() << 0
                                 << "refused";
        QTest::newRow("over the cap") << "%service/updates.htm" << 15 << qint64(8) << QByteArray()
                                      << 200 << "more than 8";
        QTest::newRow("file scheme") << "file:///etc/hostname" << 15 << cap << QByteArray() << 0
                                     << "not an http address";
        QTest::newRow("no host") << "HTTPS://" << 15 << cap << QByteArray() << 0
                                          << "not an http address";
    }

    void fetch()
    {
        QFETCH(QString, url);
        QFETCH(int, timeoutSeconds);
        QFETCH(qint64, maxBytes);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, error);
        setTimeoutSeconds(timeoutSeconds);
        const qint64 cap = 1 << 20;

        Downloader downloader;
        downloader.setMaxBytes(maxBytes);
        QVERIFY(!downloader.isFinished());
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(downloader.get(resolve(url)), body);
        QVERIFY(clock.elapsed() < (timeoutSeconds + 5) * 1000);
        QVERIFY(downloader.isFinished());
        QVERIFY(!downloader.isBusy());
        QCOMPARE(downloader.httpStatus(), status);
        if (error.isEmpty())
            QCOMPARE(downloader.errorString(), QString());
        else
            QVERIFY2(downloader.errorString().contains(error, Qt::CaseInsensitive),
                     qPrintable(downloader.errorString()));

        // The same downloader serves again after any outcome.
        downloader.setMaxBytes(cap);
        QCOMPARE(downloader.get(m_service->baseUrl() + "/updates.htm"), updatesPage);
    }

    // Replies that break the rules after a 200 header: each failure names
    // what happened, never the status, which was fine.
    void hostileRepliesNameTheirCause_data()
    {
        QTest::addColumn<QByteArray>("reply"); // what the server sends, header included
        QTest::addColumn<bool>("hold"); // true: the connection stays open afterwards
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<QString>("error");

        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\n";
        const qint64 cap = 1 << 20;
        QTest::newRow("closed early")
            << head + "Content-Length: 1000\r\nConnection: close\r\n\r\nDate,Open,High" << false
            << cap << "the connection closed before the whole reply arrived";
        QTest::newRow("closed early, chunked")
            << head + "Transfer-Encoding: chunked\r\nConnection: close\r\n\r\n400\r\nDate,Open"
            << false << cap << "the connection closed before the whole reply arrived";
        QTest::newRow("announced over the cap")
            << head + "Content-Length: 5000\r\nConnection: close\r\n\r\n" + QByteArray(5000, 'x')
            << false << qint64(1000) << "the reply is too large";
        QTest::newRow("grows over the cap")
            << head + "Connection: close\r\n\r\n" + QByteArray(5000, 'x') << false << qint64(1000)
            << "the reply is too large";
        QTest::newRow("body stalls")
            << head + "Content-Length: 1000\r\n\r\nDate,Open,High" << true << cap
            << "no complete reply within 1 s";
        QTest::newRow("header stalls") << QByteArray("HTTP/1.1 200 OK\r\nContent-Len") << true << cap
                                       << "no complete reply within 1 s";
    }

    void hostileRepliesNameTheirCause()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, hold);
        QFETCH(qint64, maxBytes);
        QFETCH(QString, error);
        setTimeoutSeconds(1);
        TestSupport::ReplyServer server([&](QTcpSocket *socket, const QByteArray &) {
            socket->write(reply);
            if (!hold)
                socket->disconnectFromHost();
        });

        Downloader downloader;
        downloader.setMaxBytes(maxBytes);
        QCOMPARE(downloader.get(server.baseUrl() + "/table.csv"), QByteArray());
        QVERIFY2(downloader.errorString().contains(error, Qt::CaseInsensitive),
                 qPrintable(downloader.errorString()));
        QVERIFY2(!downloader.errorString().contains("status", Qt::CaseInsensitive),
                 qPrintable(downloader.errorString()));

        // The non-blocking manager tells the same.
        DownloadManager manager;
        manager.setMaxBytes(maxBytes);
        QSignalSpy failed(&manager, &DownloadManager::failed);
        manager.download(QUrl(server.baseUrl() + "/table.csv"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 10000);
        QVERIFY2(failed.first().at(1).toString().contains(error, Qt::CaseInsensitive),
                 qPrintable(failed.first().at(1).toString()));
    }

    void fetchToFile_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("content"); // of the file afterwards
        QTest::newRow("replaced") << "%service/updates.htm" << true << updatesPage;
        QTest::newRow("404 keeps the old file") << "%service/missing" << false << QByteArray("old");
        QTest::newRow("refused keeps the old file") << "%closed/x" << false << QByteArray("old");
    }

    void fetchToFile()
    {
        QFETCH(QString, url);
        QFETCH(bool, ok);
        QFETCH(QByteArray, content);
        const QString file = QDir::currentPath() + "/download.txt";
        QVERIFY(TestSupport::writeFile(file, "old"));
        Downloader downloader;
        QCOMPARE(downloader.getToFile(resolve(url), file), ok);
        QCOMPARE(TestSupport::readFile(file), content);
    }

    // Under a file-size limit the body cannot be written whole: the file
    // keeps what it held, the fetch fails saying why, and no temporary is
    // left beside the file.
    void fetchToFileUnderAFileSizeLimit_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("bodySize");
        QTest::newRow("one block") << qint64(1024) << 5000;
        QTest::newRow("two blocks") << qint64(2048) << 5000;
        QTest::newRow("two blocks, a body larger than a write buffer") << qint64(2048) << 40000;
    }

    void fetchToFileUnderAFileSizeLimit()
    {
        QFETCH(qint64, limit);
        QFETCH(int, bodySize);
        QByteArray body;
        while (body.size() < bodySize)
            body += "Date,Open,High,Low,Close,Volume,Adj Close\n";
        body.truncate(bodySize);
        TestSupport::ReplyServer server([&body](QTcpSocket *socket, const QByteArray &request) {
            if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
                return;
            socket->setProperty("seen", true);
            TestSupport::ReplyServer::reply(socket, "200 OK", body);
        });
        QTemporaryDir folder;
        const QString file = folder.filePath("download.txt");
        const QByteArray old = "the file as it was\n";
        QVERIFY(TestSupport::writeFile(file, old));

        // As in the program once a save under the limit has met it: the
        // signal that would end the process is ignored.
        const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        QVERIFY(::getrlimit(RLIMIT_FSIZE, &before) == 0);
        const rlimit limited{rlim_t(limit), before.rlim_max};
        QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
        Downloader downloader;
        const bool fetched = downloader.getToFile(server.baseUrl() + "/big.csv", file);
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signalBefore);

        QVERIFY(!fetched);
        QCOMPARE(TestSupport::readFile(file), old);
        QVERIFY2(downloader.errorString().contains("File too large"), qPrintable(downloader.errorString()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"download.txt"});
    }

    void fetchToUnwritableFileSendsNothing()
    {
        m_service->clearRequests();
        Downloader downloader;
        QVERIFY(!downloader.getToFile(m_service->baseUrl() + "/updates.htm",
                                      QDir::currentPath() + "/no/such/folder/file.txt"));
        QVERIFY(!downloader.errorString().isEmpty());
        QCOMPARE(m_service->requests(), QStringList());
    }

    // Code run by the nested loop of a waiting get: a second get on the same
    // downloader is turned away at once; a get on another downloader nests,
    // and the outer get returns only after it, even when the outer reply
    // came first.
    void reentry_data()
    {
        QTest::addColumn<bool>("sameDownloader");
        QTest::addColumn<QString>("innerUrl");
        QTest::addColumn<QByteArray>("innerBody");
        QTest::newRow("same downloader is busy") << true << "%service/updates.htm" << QByteArray();
        QTest::newRow("other downloader nests") << false << "%service/updates.htm" << updatesPage;
        QTest::newRow("inner outlasts the outer reply")
            << false << "%silent/slow" << QByteArray();
    }

    void reentry()
    {
        QFETCH(bool, sameDownloader);
        QFETCH(QString, innerUrl);
        QFETCH(QByteArray, innerBody);
        setTimeoutSeconds(1);

        Downloader outer;
        Downloader other;
        Downloader &inner = sameDownloader ? outer : other;
        QStringList order;
        bool innerRan = false;
        bool outerBusy = false;
        qint64 innerMs = -1;
        QByteArray innerResult;
        QTimer::singleShot(0, this, [&] {
            innerRan = true;
            outerBusy = outer.isBusy();
            QElapsedTimer clock;
            clock.start();
            innerResult = inner.get(resolve(innerUrl));
            innerMs = clock.elapsed();
            order << "inner";
        });
        const QByteArray outerResult = outer.get(m_service->baseUrl() + "/updates.htm");
        order << "outer";

        QVERIFY(innerRan);
        QVERIFY(outerBusy);
        QCOMPARE(innerResult, innerBody);
        QCOMPARE(outerResult, updatesPage);
        QCOMPARE(order, QStringList({"inner", "outer"}));
        if (sameDownloader)
            QVERIFY2(innerMs < 50, qPrintable(QString::number(innerMs)));
        QVERIFY(outer.isFinished());
        QVERIFY(!outer.isBusy());
    }

    // A wait the user cancels ends at once, says so, and leaves the next
    // fetch of the same downloader to work as usual.
    void cancelEndsTheWaitAtOnce()
    {
        setTimeoutSeconds(15);
        Downloader downloader;
        QVERIFY(!downloader.wasCancelled());
        downloader.cancel(); // nothing runs: nothing happens
        QTimer::singleShot(200, &downloader, &Downloader::cancel);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(downloader.get(resolve("%silent/slow")).isEmpty());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(downloader.wasCancelled());
        QCOMPARE(downloader.errorString(), HttpRequest::cancelledText());
        QCOMPARE(downloader.httpStatus(), 0);
        QVERIFY(!downloader.isBusy());

        QCOMPARE(downloader.get(m_service->baseUrl() + "/updates.htm"), updatesPage);
        QVERIFY(!downloader.wasCancelled());
        QVERIFY(downloader.errorString().isEmpty());
    }

    // A host that let a request time out is not waited for the whole
    // time-out again a moment later: the next request gets a short one. An
    // answer, even a late one within that short time, shows the host is back,
    // and the request after it gets the whole time-out again.
    void aHostThatTimedOutIsNotWaitedForAgain()
    {
        setTimeoutSeconds(4);
        int seen = 0;
        TestSupport::ReplyServer server([&seen](QTcpSocket *socket, const QByteArray &request) {
            if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
                return;
            socket->setProperty("seen", true);
            const int index = seen++;
            if (index < 2)
                return; // silent
            QTimer::singleShot(index == 2 ? 100 : 2500, socket, [socket] {
                TestSupport::ReplyServer::reply(socket, "200 OK", "ok");
            });
        });
        Downloader downloader;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(downloader.get(server.baseUrl() + "/first").isEmpty());
        QVERIFY2(clock.elapsed() >= 3500, qPrintable(QString::number(clock.elapsed())));

        clock.restart();
        QVERIFY(downloader.get(server.baseUrl() + "/second").isEmpty());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(downloader.errorString().contains("a moment ago"), qPrintable(downloader.errorString()));

        QCOMPARE(downloader.get(server.baseUrl() + "/third"), QByteArray("ok"));
        // Back: a slow answer within the whole time-out is a result again.
        QCOMPARE(downloader.get(server.baseUrl() + "/fourth"), QByteArray("ok"));
        // Another host was never affected.
        QCOMPARE(downloader.get(m_service->baseUrl() + "/updates.htm"), updatesPage);
    }

    // Cancelling the running fetches from some depth on ends those waits and
    // every fetch their roads start after them, until cancelling stops; the
    // waits below that depth go on.
    void cancelRunningEndsTheWaitsOfOneRoad()
    {
        setTimeoutSeconds(15);
        Downloader outer;
        Downloader inner;
        Downloader next;
        QElapsedTimer clock;
        bool innerCancelled = false;
        bool nextRefused = false;
        qint64 innerMs = -1;
        QTimer::singleShot(100, &outer, [&] {
            QCOMPARE(Downloader::runningCount(), 1);
            QTimer::singleShot(100, &inner, [&] { QCOMPARE(Downloader::cancelRunning(1), 1); });
            clock.start();
            inner.get(resolve("%silent/inner"));
            innerMs = clock.elapsed();
            innerCancelled = inner.wasCancelled();
            // The road goes on to its next fetch: it fails at once.
            nextRefused = next.get(m_service->baseUrl() + "/updates.htm").isEmpty() && next.wasCancelled();
            Downloader::stopCancelling();
            QCOMPARE(next.get(m_service->baseUrl() + "/updates.htm"), updatesPage);
            QTimer::singleShot(100, &outer, &Downloader::cancel);
        });
        QVERIFY(outer.get(resolve("%silent/outer")).isEmpty());
        QVERIFY(innerCancelled);
        QVERIFY2(innerMs >= 0 && innerMs < 1000, qPrintable(QString::number(innerMs)));
        QVERIFY(nextRefused);
        QVERIFY(outer.wasCancelled());
        QCOMPARE(Downloader::runningCount(), 0);
    }

    // A work's cancel ends the fetch its own road waits for and refuses the
    // road's next one; a fetch another action started inside that wait is
    // that action's and ends with its reply. What is posted during the
    // waits runs after them, in order; one whose context is gone does not.
    void aWorkIsTheFetchesOfItsOwnRoad()
    {
        TestSupport::ReplyServer late([](QTcpSocket *socket, const QByteArray &request) {
            if (socket->property("seen").toBool() || !request.contains("\r\n\r\n"))
                return;
            socket->setProperty("seen", true);
            QTimer::singleShot(600, socket, [socket] { TestSupport::ReplyServer::reply(socket, "200 OK", "ok"); });
        });
        QStringList ran;
        auto *gone = new QObject;
        QByteArray inner;
        bool heldBack = false;
        QElapsedTimer clock;
        qint64 ownEnded = -1;
        {
            QVRequest::FetchWork work;
            connect(&work, &QVRequest::FetchWork::heldBack, this, [&heldBack] { heldBack = true; });
            Downloader own;
            QTimer::singleShot(100, this, [&] {
                QVERIFY(QVRequest::AfterWaits::waiting());
                QVERIFY(QVRequest::AfterWaits::runOrPost(this, "first", [&ran] { ran << "first"; }));
                QVERIFY(QVRequest::AfterWaits::runOrPost(gone, "dropped", [&ran] { ran << "dropped"; }));
                QVERIFY(QVRequest::AfterWaits::runOrPost(this, "second", [&ran] { ran << "second"; }));
                QCOMPARE(QVRequest::AfterWaits::pending(), QStringList({"first", "dropped", "second"}));
                delete gone;
                QTimer::singleShot(100, this, [&work] { work.cancel(); });
                Downloader other;
                inner = other.get(late.baseUrl() + "/inner");
            });
            clock.start();
            QVERIFY(own.get(resolve("%silent/own")).isEmpty());
            ownEnded = clock.elapsed();
            QVERIFY(own.wasCancelled());
            QCOMPARE(inner, QByteArray("ok"));
            QVERIFY(heldBack);
            Downloader next;
            QVERIFY(next.get(m_service->baseUrl() + "/updates.htm").isEmpty());
            QVERIFY(next.wasCancelled());
            QVERIFY(ran.isEmpty());
        }
        QVERIFY2(ownEnded >= 600 && ownEnded < 2000, qPrintable(QString::number(ownEnded)));
        QVERIFY(!QVRequest::AfterWaits::waiting());
        QTRY_COMPARE(ran, QStringList({"first", "second"}));
        QVERIFY(QVRequest::AfterWaits::pending().isEmpty());
        // Nothing waits: an action runs at once.
        QVERIFY(!QVRequest::AfterWaits::runOrPost(this, "now", [&ran] { ran << "now"; }));
        QCOMPARE(ran.last(), QStringLiteral("now"));
    }

    // A work the user did not ask for (a timer's refresh) gives way to one
    // the user asks for during its wait: that ends it, and the action runs at
    // once rather than after the refresh's time-out.
    void aBackgroundWorkGivesWayToAQueuedAction()
    {
        QStringList ran;
        QElapsedTimer clock;
        qint64 ranAt = -1;
        {
            QVRequest::FetchWork refresh;
            refresh.setBackground(true);
            Downloader downloader;
            QTimer::singleShot(100, this, [&] {
                QVERIFY(QVRequest::AfterWaits::runOrPost(this, "update", [&] {
                    ran << "update";
                    ranAt = clock.elapsed();
                }));
            });
            clock.start();
            QVERIFY(downloader.get(resolve("%silent/quote")).isEmpty());
            QVERIFY(downloader.wasCancelled());
            QVERIFY(refresh.isCancelled());
        }
        QTRY_COMPARE(ran, QStringList({"update"}));
        QVERIFY2(ranAt < 2000, qPrintable(QString::number(ranAt)));
    }

    void requestReportsItsEndFromTheEventLoop()
    {
        HttpRequest request;
        QSignalSpy done(&request, &HttpRequest::done);
        QBuffer body;
        QVERIFY(request.fetchData(resolve("%service/updates.htm"), body));
        QVERIFY(request.isRunning());
        // A second request while one runs is refused and sends nothing.
        QBuffer other;
        QVERIFY(!request.fetchData(resolve("%service/updates.htm"), other));
        QCOMPARE(done.count(), 0);
        QVERIFY(done.wait(5000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toBool(), true);
        QCOMPARE(body.data(), updatesPage);
        QCOMPARE(request.httpStatus(), 200);

        QVERIFY(request.fetchData(resolve("%service/no/such/page"), body));
        QVERIFY(done.wait(5000));
        QCOMPARE(done.at(1).at(0).toBool(), false);
        QCOMPARE(request.httpStatus(), 404);
        QVERIFY(!request.errorString().isEmpty());

        QVERIFY(!request.fetchData(resolve("%service/updates.htm"), static_cast<QFile *>(nullptr)));
        QVERIFY(!request.fetchData("file:///etc/passwd", body));
        QTest::qWait(50);
        QCOMPARE(done.count(), 2);
    }

    void progressSignals()
    {
        Downloader downloader;
        QSignalSpy done(&downloader, &Downloader::progress);
        QSignalSpy percent(&downloader, &Downloader::progressPercent);
        const QByteArray body = downloader.get(m_service->baseUrl() + "/updates.htm");
        QCOMPARE(body, updatesPage);
        QVERIFY(!done.isEmpty());
        QCOMPARE(done.last().at(0).toInt(), body.size());
        QVERIFY(!percent.isEmpty());
        for (const QList<QVariant> &args : percent)
            QVERIFY(args.at(0).toInt() >= 0 && args.at(0).toInt() <= 100);
        QCOMPARE(percent.last().at(0).toInt(), 100);

        // An empty body announces a size of 0: no share to report.
        percent.clear();
        QCOMPARE(downloader.get(m_service->baseUrl() + "/d/quotes.csv?s=&f=n&e=.csv"),
                 QByteArray());
        QCOMPARE(downloader.errorString(), QString());
        QVERIFY(percent.isEmpty());
    }

    void managerFinishesEachRequestOnce()
    {
        DownloadManager manager;
        QSignalSpy done(&manager, &DownloadManager::done);
        QSignalSpy error(&manager, &DownloadManager::error);
        QSignalSpy failed(&manager, &DownloadManager::failed);
        const QUrl page(m_service->baseUrl() + "/updates.htm");
        const QUrl missing(m_service->baseUrl() + "/missing");
        const QUrl broken(m_service->baseUrl() + "/table.csv?s=BROKEN");
        manager.download(page);
        manager.download(missing);
        manager.download(broken);
        manager.download(QUrl("file:///etc/hostname"));
        QTRY_COMPARE(done.size() + error.size(), 4);
        QCOMPARE(done.size(), 1);
        QCOMPARE(done.first().at(0).toUrl(), page);
        QCOMPARE(done.first().at(1).toByteArray(), updatesPage);
        QCOMPARE(failed.size(), 3);
        QSet<QString> failedUrls;
        for (const QList<QVariant> &args : failed)
            failedUrls << args.at(0).toUrl().toString();
        QCOMPARE(failedUrls, QSet<QString>({missing.toString(), broken.toString(),
                                            "file:///etc/hostname"}));
    }

    void managerTimesOut()
    {
        setTimeoutSeconds(1);
        DownloadManager manager;
        QSignalSpy failed(&manager, &DownloadManager::failed);
        manager.download(QUrl(m_silent.baseUrl() + "/slow"));
        QTRY_COMPARE_WITH_TIMEOUT(failed.size(), 1, 5000);
        QVERIFY(failed.first().at(1).toString().contains("no complete reply"));
    }
};

ORVANTA_TEST_MAIN(TestDownloader)
#include "tst_downloader.moc"
