// The rewrite lock of a stored series: another thread waits for it, the
// holding thread itself is turned away instead of waiting for ever, and
// letter case names one lock as it names one file. Across processes: two
// instances of the program rewriting one series take turns, whichever two
// roads they take and wherever the first one stands, so that the second
// reads what the first committed; one that waits too long, or would wait
// inside another rewrite, is told why; a killed holder's lock is free. The
// history update's download holds no lock, and a wait on the main thread
// keeps the event loop running and says what it waits for.

#include "support/LoopbackService.h"
#include "support/ReplyServer.h"
#include "support/SiteSettings.h"
#include "support/TestMain.h"

#include "ServiceData.h"

#include "data/DataManager.h"
#include "data/Informator.h"
#include "data/StoreSave.h"
#include "data/SymbolLock.h"

#include "VTools/SettingsStore.h"

#include <QAtomicInt>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

using QVBexorData::SymbolLock;
using TestSupport::LoopbackService;
using TestSupport::ServiceData;

namespace {

const QByteArray Header = "Date,Open,High,Low,Close,Volume,Adj Close";
// Monday: the newest bar the service can have is Friday's, 2014-01-31.
const QString Monday = QStringLiteral("2014-02-03");

// Each bar is a token: its source and its day of January 2014. Its figures
// tell the source: "S" stored before the test (the day itself), "Y" from the
// quotes service (100 + day), "I" from the file imported (200 + day), "M"
// from the file merged (300 + day).
const QString Sources = QStringLiteral("SYIM");

QByteArray bar(const QString &token)
{
    const int day = token.mid(1).toInt();
    const QByteArray figure = QByteArray::number(Sources.indexOf(token.at(0)) * 100 + day);
    QByteArray line = "2014-01-" + QByteArray::number(day).rightJustified(2, '0');
    for (int i = 0; i < 6; ++i)
        line += ',' + figure;
    return line;
}

QByteArray series(const QStringList &tokens)
{
    QByteArray text = Header + '\n';
    for (const QString &token : tokens)
        text += bar(token) + '\n';
    return text;
}

// The tokens of a stored file's rows, in the file's order.
QStringList tokensOf(const QByteArray &text)
{
    QStringList tokens;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QList<QByteArray> fields = lines.at(i).trimmed().split(',');
        if (fields.size() < 2)
            continue;
        const int day = QDate::fromString(QString::fromLatin1(fields.at(0)), Qt::ISODate).day();
        const int source = (fields.at(1).toInt() - day) / 100;
        const QString from = source >= 0 && source < Sources.size() ? QString(Sources.at(source))
                                                                     : QStringLiteral("?");
        tokens << from + QString::number(day);
    }
    return tokens;
}

QStringList days(const QString &source, int from, int to)
{
    QStringList tokens;
    for (int day = from; day >= to; --day)
        tokens << source + QString::number(day);
    return tokens;
}

QString storedFile()
{
    return QVBexorData::Informator::storagePath() + QStringLiteral("AAPL.csv");
}

// What rewrites left in the storage folder besides the series and the
// fundamentals database.
QStringList leftovers()
{
    QStringList names = QDir(QVBexorData::Informator::storagePath())
                            .entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeOne(QStringLiteral("AAPL.csv"));
    names.removeOne(QStringLiteral("_meta.tdb"));
    return names;
}

// A second instance of the program: rewrite_helper, which runs one road
// and holds its save just before the rename until it is released.
class Instance
{
public:
    explicit Instance(const QStringList &arguments)
    {
        m_process.start(QStringLiteral(REWRITE_HELPER), arguments);
    }
    ~Instance()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    // Waits up to `ms` for the line `line`; false when it did not come or
    // the instance ended first.
    bool waitFor(const QString &line, int ms)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            readLines();
            const int at = m_lines.indexOf(line);
            if (at >= 0) {
                m_lines = m_lines.mid(at + 1);
                return true;
            }
            const qint64 left = ms - timer.elapsed();
            if (left <= 0 || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(int(qMin<qint64>(left, 100)));
        }
    }

    // Lets it go on from its hold and to its end: its last line, "ok" or
    // "failed <reason>".
    QString finish()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.closeWriteChannel();
            if (!m_process.waitForFinished(90000))
                return QStringLiteral("(did not end)");
            readLines();
        }
        m_lines.removeAll(QStringLiteral("held"));
        if (m_lines.isEmpty())
            return QStringLiteral("(said nothing: %1)")
                .arg(QString::fromLocal8Bit(m_process.readAllStandardError()));
        return m_lines.last();
    }

    void kill()
    {
        m_process.kill();
        m_process.waitForFinished(10000);
    }

private:
    void readLines()
    {
        m_pending += m_process.readAllStandardOutput();
        int end;
        while ((end = m_pending.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_pending.left(end));
            m_pending.remove(0, end + 1);
        }
    }

    QProcess m_process;
    QByteArray m_pending;
    QStringList m_lines;
};

} // namespace

class TestSymbolLock : public QObject
{
    Q_OBJECT

    ServiceData m_data;
    LoopbackService *m_service = nullptr;
    QTemporaryDir m_sources;

    // The helper's arguments for `road`.
    QStringList arguments(const QString &road) const
    {
        if (road == QLatin1String("update"))
            return {road, QStringLiteral("AAPL"), m_service->baseUrl(), Monday};
        return {road, m_sources.filePath(road + QStringLiteral("/AAPL.csv"))};
    }

private slots:
    void initTestCase()
    {
        m_data.addCompany(QStringLiteral("AAPL"), QStringLiteral("Apple Inc."),
                          QStringLiteral("NasdaqNM"));
        m_service = new LoopbackService(m_data.path());
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        // The file the import brings in whole, and the one merged.
        QVERIFY(TestSupport::writeFile(m_sources.filePath(QStringLiteral("import/AAPL.csv")),
                                       series(days(QStringLiteral("I"), 29, 20))));
        QVERIFY(TestSupport::writeFile(m_sources.filePath(QStringLiteral("merge/AAPL.csv")),
                                       series(days(QStringLiteral("M"), 16, 15))));
    }

    void cleanupTestCase() { delete m_service; }

    void sameThreadIsTurnedAway()
    {
        SymbolLock first(QStringLiteral("aapl"));
        QVERIFY(first.isLocked());
        QVERIFY(SymbolLock::isHeld(QStringLiteral("AAPL")));
        {
            SymbolLock second(QStringLiteral("AAPL"));
            QVERIFY(!second.isLocked());
        }
        // The refused one let nothing go.
        QVERIFY(SymbolLock::isHeld(QStringLiteral("aapl")));
        SymbolLock other(QStringLiteral("MSFT"));
        QVERIFY(other.isLocked());
    }

    void releasedWithItsHolder()
    {
        {
            SymbolLock lock(QStringLiteral("UTX"));
            QVERIFY(lock.isLocked());
        }
        QVERIFY(!SymbolLock::isHeld(QStringLiteral("UTX")));
        SymbolLock again(QStringLiteral("UTX"));
        QVERIFY(again.isLocked());
    }

    // Two threads rewriting one symbol take turns: the second gets the lock
    // only once the first has let it go, and never both at once.
    void otherThreadsWaitTheirTurn()
    {
        QAtomicInt inside(0);
        QAtomicInt overlaps(0);
        QAtomicInt rounds(0);
        auto rewrite = [&] {
            for (int i = 0; i < 200; ++i) {
                SymbolLock lock(QStringLiteral("ads.de"));
                if (!lock.isLocked())
                    continue;
                if (inside.fetchAndAddOrdered(1) != 0)
                    overlaps.ref();
                QThread::yieldCurrentThread();
                inside.fetchAndSubOrdered(1);
                rounds.ref();
            }
        };
        QThread *a = QThread::create(rewrite);
        QThread *b = QThread::create(rewrite);
        a->start();
        b->start();
        QVERIFY(a->wait(20000));
        QVERIFY(b->wait(20000));
        delete a;
        delete b;
        QCOMPARE(overlaps.loadAcquire(), 0);
        QCOMPARE(rounds.loadAcquire(), 400);

        // A thread that finds the lock held waits until it is let go.
        auto *held = new SymbolLock(QStringLiteral("ADS.DE"));
        QAtomicInt got(0);
        QThread *waiter = QThread::create([&] {
            SymbolLock lock(QStringLiteral("ADS.DE"));
            got.storeRelease(lock.isLocked() ? 1 : -1);
        });
        waiter->start();
        QVERIFY(!waiter->wait(200));
        QCOMPARE(got.loadAcquire(), 0);
        delete held;
        QVERIFY(waiter->wait(5000));
        QCOMPARE(got.loadAcquire(), 1);
        delete waiter;
    }

    // Two instances rewrite AAPL at once. The first stops just before its
    // save replaces the stored file; meanwhile the service learns Friday's
    // bar, and the second starts. Had the second read the series then, it
    // would commit first and the first write its older version over it:
    // the order that loses most. Instead the second waits for the first
    // and applies its change to what the first committed.
    void instancesTakeTurns_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The stored rows afterwards.
        QTest::addColumn<QStringList>("result");

        const QStringList stored = days("S", 28, 27);
        const QStringList imported = days("I", 29, 20);
        const QStringList merged = days("M", 16, 15);
        QTest::newRow("import, then update") << "import" << "update" << days("Y", 31, 30) + imported;
        QTest::newRow("update, then import") << "update" << "import" << imported;
        // The first update had Thursday's bar as the newest; the second
        // brings Friday's.
        QTest::newRow("update, then update")
            << "update" << "update" << days("Y", 31, 29) + stored;
        QTest::newRow("merge, then update")
            << "merge" << "update" << days("Y", 31, 29) + stored + merged;
        QTest::newRow("update, then merge")
            << "update" << "merge" << days("Y", 30, 29) + stored + merged;
        QTest::newRow("import, then merge") << "import" << "merge" << imported + merged;
        QTest::newRow("merge, then import") << "merge" << "import" << imported;
    }

    void instancesTakeTurns()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QVERIFY(TestSupport::writeFile(storedFile(), series(days("S", 28, 27))));
        m_data.setHistory(QStringLiteral("AAPL"), series(days("Y", 30, 27)));

        Instance one(arguments(first));
        QVERIFY(one.waitFor(QStringLiteral("held"), 60000));
        m_data.setHistory(QStringLiteral("AAPL"), series(days("Y", 31, 27)));
        Instance two(arguments(second));
        QVERIFY(two.waitFor(QStringLiteral("started"), 60000));
        // Past the lock, the second would reach its save in this time.
        const bool overtook = two.waitFor(QStringLiteral("held"), 2000);
        if (overtook)
            QCOMPARE(two.finish(), QStringLiteral("ok"));
        QCOMPARE(one.finish(), QStringLiteral("ok"));
        QCOMPARE(two.finish(), QStringLiteral("ok"));

        QTEST(tokensOf(TestSupport::readFile(storedFile())), "result");
        QVERIFY2(!overtook, "the second instance read the series while the first rewrote it");
        QCOMPARE(leftovers(), QStringList());
    }

    // Another instance holds the lock: a rewrite waits for it no longer
    // than its limit, and one that holds another symbol's lock already does
    // not wait at all (two instances each waiting for the other's would
    // stop both). Either is turned away with its reason. The lock of an
    // instance that is killed goes with it.
    void lockOfAnotherInstance_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("nested");
        QTest::newRow("waited for up to the limit") << 500 << false;
        QTest::newRow("not waited for inside another rewrite")
            << SymbolLock::DefaultWaitLimitMs << true;
    }

    void lockOfAnotherInstance()
    {
        QFETCH(int, limit);
        QFETCH(bool, nested);
        QVERIFY(TestSupport::writeFile(storedFile(), series(days("S", 28, 27))));
        Instance other(arguments(QStringLiteral("import")));
        QVERIFY(other.waitFor(QStringLiteral("held"), 60000));

        std::unique_ptr<SymbolLock> outer;
        if (nested)
            outer = std::make_unique<SymbolLock>(QStringLiteral("MSFT"),
                                                 QVBexorData::Informator::storagePath() + "MSFT.csv");
        QElapsedTimer waited;
        waited.start();
        {
            SymbolLock lock(QStringLiteral("aapl"), storedFile(), limit);
            QVERIFY(!lock.isLocked());
            QVERIFY2(lock.errorString().contains("another instance of the program"),
                     qPrintable(lock.errorString()));
        }
        QVERIFY(waited.elapsed() >= (nested ? 0 : limit));
        QVERIFY(waited.elapsed() < 20000);
        QVERIFY(!SymbolLock::isHeld(QStringLiteral("AAPL")));
        outer.reset();

        other.kill();
        waited.restart();
        {
            SymbolLock lock(QStringLiteral("AAPL"), storedFile(), 20000);
            QVERIFY(lock.isLocked());
            QVERIFY(waited.elapsed() < 10000);
        }
        // The killed instance's lock file was taken over and removed; its
        // temporary is the start-up cleanup's.
        QCOMPARE(TestSupport::readFile(storedFile()), series(days("S", 28, 27)));
        const QStringList left = leftovers();
        QCOMPARE(left.size(), 1);
        QVERIFY2(QVBexorData::StoreSave::isTemporaryName(left.first()), qPrintable(left.first()));
        QVERIFY(QFile::remove(QVBexorData::Informator::storagePath() + left.first()));
    }

    // The history update downloads before it takes the lock: while its
    // download waits, another instance rewrites the series (an import
    // replaces it), and the update then merges the bars it brought into
    // what that instance committed.
    void downloadWaitsWithoutTheLock()
    {
        QVERIFY(TestSupport::writeFile(storedFile(), series(days("S", 28, 27))));
        std::unique_ptr<Instance> other;
        bool otherSaved = false;
        QString otherResult;
        TestSupport::ReplyServer service([&](QTcpSocket *socket, const QByteArray &request) {
            if (!request.startsWith("GET /table.csv") || other) {
                TestSupport::ReplyServer::reply(socket, "404 Not Found", QByteArray());
                return;
            }
            other = std::make_unique<Instance>(arguments(QStringLiteral("import")));
            // Past the lock, it reaches its save in this time.
            otherSaved = other->waitFor(QStringLiteral("held"), 10000);
            if (otherSaved)
                otherResult = other->finish();
            TestSupport::ReplyServer::reply(socket, "200 OK", series(days("Y", 31, 27)));
        });
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), service.baseUrl());
        QVBexorData::DataManager manager;
        manager.update(QStringLiteral("AAPL"), true);
        VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"), TestSupport::closedPortUrl());
        QVERIFY(other);
        if (!otherSaved)
            otherResult = other->finish();

        QVERIFY2(otherSaved, "another instance could not rewrite the series while the download waited");
        QCOMPARE(otherResult, QStringLiteral("ok"));
        QCOMPARE(manager.errorString(), QString());
        QCOMPARE(tokensOf(TestSupport::readFile(storedFile())), days("Y", 31, 30) + days("I", 29, 20));
        QCOMPARE(leftovers(), QStringList());
    }

    // A rewrite on the main thread that finds another instance holding the
    // lock lets the event loop run while it waits (a timer goes on ticking)
    // and announces whom it waits for; it waits up to its limit, and a quit
    // or its caller ends the wait at once, without the lock.
    void waitOnTheMainThread_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("endsAfterMs");
        QTest::addColumn<QString>("error");
        QTest::newRow("up to the limit") << "limit" << 3000 << "another instance of the program is rewriting";
        QTest::newRow("ended by a quit") << "quit" << 1000 << "was ended";
        QTest::newRow("ended by its caller") << "caller" << 1000 << "was ended";
    }

    void waitOnTheMainThread()
    {
        QFETCH(QString, end);
        QFETCH(int, endsAfterMs);
        QFETCH(QString, error);
        QVERIFY(TestSupport::writeFile(storedFile(), series(days("S", 28, 27))));
        Instance other(arguments(QStringLiteral("import")));
        QVERIFY(other.waitFor(QStringLiteral("held"), 60000));

        QStringList notices;
        SymbolLock::setWaitNotice([&notices](const QString &symbol, bool waiting) {
            notices << (waiting ? QStringLiteral("waiting for ") : QStringLiteral("done with ")) + symbol;
        });
        int ticks = 0;
        QTimer ticker;
        ticker.setInterval(50);
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start();
        bool stop = false;
        QTimer::singleShot(1000, this, [&] {
            if (end == QLatin1String("quit"))
                QCoreApplication::quit();
            else if (end == QLatin1String("caller"))
                stop = true;
        });
        QElapsedTimer waited;
        waited.start();
        bool locked = true;
        QString reason;
        {
            SymbolLock lock(QStringLiteral("aapl"), storedFile(), 3000, [&stop] { return stop; });
            locked = lock.isLocked();
            reason = lock.errorString();
        }
        const qint64 elapsed = waited.elapsed();
        ticker.stop();
        SymbolLock::setWaitNotice(nullptr);
        if (end == QLatin1String("quit")) {
            // A main loop run and ended lets the event loops of the later
            // tests run again.
            QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
            QCoreApplication::exec();
        }
        QCOMPARE(other.finish(), QStringLiteral("ok"));

        QVERIFY(!locked);
        QVERIFY2(reason.contains(error), qPrintable(reason));
        QVERIFY2(elapsed >= endsAfterMs && elapsed < endsAfterMs + 1500, qPrintable(QString::number(elapsed)));
        // A tick every 50 ms of the wait, give or take a busy machine.
        QVERIFY2(ticks >= elapsed / 150, qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
        QCOMPARE(notices, QStringList({"waiting for AAPL", "done with AAPL"}));
    }
};

ORVANTA_TEST_MAIN(TestSymbolLock)
#include "tst_symbollock.moc"
