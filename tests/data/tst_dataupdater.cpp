// History update of one symbol: the weekday rule against a calendar, the
// exact history request, the merge of a reply with the stored file (written
// byte for byte and read back by an outside CSV reader), stored files that a
// crash or an editor damaged, replies that must change nothing and say why,
// done() once on every road, symbol case and refused symbols, and the
// updater's own checks.

#include "support/LoopbackService.h"
#include "support/MessageLog.h"
#include "support/LateService.h"
#include "support/ReplyServer.h"
#include "support/TestMain.h"

#include "ServiceData.h"

#include "data/DataManager.h"
#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"
#include "data/SymbolLock.h"

#include "VTools/Clock.h"
#include "VTools/SettingsStore.h"

#include <QDir>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <cstring>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using QVBexorData::DataManager;
using QVBexorData::DataManagerThread;
using QVBexorData::DataUpdater;
using QVBexorData::Informator;
using QVBexorData::Reader;
using TestSupport::FakeService;
using TestSupport::LoopbackService;
using TestSupport::ServiceData;

namespace {

const QByteArray kHeader = "Date,Open,High,Low,Close,Volume,Adj Close";
// Monday: the newest bar that can exist is Friday's, 2014-01-31.
const QDateTime kMonday(QDate(2014, 2, 3), QTime(12, 0));

QString storedFile(const QString &name)
{
    return Informator::storagePath() + name + QStringLiteral(".csv");
}

QByteArray rows(const QList<QByteArray> &lines)
{
    QByteArray text = kHeader + '\n';
    for (const QByteArray &line : lines)
        text += line + '\n';
    return text;
}

// A stored bar of 2014-01-<day>: every figure is the day.
QByteArray storedBar(int day)
{
    const QByteArray n = QByteArray::number(day);
    return "2014-01-" + n.rightJustified(2, '0') + ',' + n + ',' + n + ',' + n + ',' + n + ',' + n
           + ',' + n;
}

// The service's bar of the same day, with other figures: a file shows whose
// bar it kept.
QByteArray serviceBar(int day)
{
    const QByteArray n = QByteArray::number(100 + day);
    return "2014-01-" + QByteArray::number(day).rightJustified(2, '0') + ',' + n + ',' + n + ','
           + n + ',' + n + ',' + n + ',' + n;
}

// What an updater reported, in order ("failed:SYMBOL", "done:SYMBOL"),
// and the reasons of its failures.
struct Reports
{
    QStringList order;
    QStringList reasons;

    explicit Reports(DataUpdater &updater)
    {
        QObject::connect(&updater, &DataUpdater::failed, &updater,
                         [this](const QString &symbol, const QString &reason) {
                             order << "failed:" + symbol;
                             reasons << reason;
                         });
        QObject::connect(&updater, &DataUpdater::done, &updater,
                         [this](const QString &symbol) { order << "done:" + symbol; });
    }
};

bool setModified(const QString &path, const QDateTime &time)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QString tableLine(const QString &query)
{
    return QStringLiteral("GET /table.csv?%1&ignore=.csv HTTP/1.1").arg(query);
}

// An outside reader of the stored file: Python's csv module checks the
// header, seven fields a row, ISO dates strictly newest first.
QString checkWithPython(const QString &path)
{
    const char *script =
        "import csv, datetime, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='latin-1')))\n"
        "assert rows[0] == ['Date','Open','High','Low','Close','Volume','Adj Close'], rows[0]\n"
        "dates = [datetime.date.fromisoformat(r[0]) for r in rows[1:]]\n"
        "assert all(len(r) == 7 for r in rows[1:]), 'field count'\n"
        "assert all(float(x) >= 0 for r in rows[1:] for x in r[1:5] + r[6:]), 'prices'\n"
        "assert all(int(r[5]) >= 0 for r in rows[1:]), 'volume'\n"
        "assert all(a > b for a, b in zip(dates, dates[1:])), 'order'\n"
        "print(len(dates))\n";
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(script), path});
    if (!python.waitForFinished(20000))
        return QStringLiteral("python3 did not finish");
    return QString::fromLocal8Bit(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
}

// Another instance of the program rewriting a stored series: it holds the
// series' lock file, as its rewrite does, until it is released.
class HeldByAnotherInstance
{
public:
    explicit HeldByAnotherInstance(const QString &storedFile)
        : m_name(QFile::encodeName(QVBexorData::SymbolLock::lockFilePath(storedFile)))
    {
        // An open file of its own: the lock holds against this process too.
        m_fd = ::open(m_name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) != 0)
            release();
    }
    ~HeldByAnotherInstance() { release(); }
    HeldByAnotherInstance(const HeldByAnotherInstance &) = delete;
    HeldByAnotherInstance &operator=(const HeldByAnotherInstance &) = delete;

    bool isHeld() const { return m_fd >= 0; }
    // Removed while still locked, as the program's own holder does.
    void release()
    {
        if (m_fd < 0)
            return;
        ::unlink(m_name.constData());
        ::close(m_fd);
        m_fd = -1;
    }

private:
    QByteArray m_name;
    int m_fd = -1;
};

} // namespace

class TestDataUpdater : public QObject
{
    Q_OBJECT

    ServiceData m_data;
    LoopbackService *m_service = nullptr;

    QStringList historyRequests()
    {
        QStringList lines = m_service->newRequests();
        for (auto it = lines.begin(); it != lines.end();)
            it = it->contains("/table.csv") ? it + 1 : lines.erase(it);
        return lines;
    }

private slots:
    void initTestCase()
    {
        for (const char *symbol : {"MRG", "GAP", "FRESH", "CUR", "AAPL", "^GDAXI", "HEADONLY"})
            m_data.addCompany(symbol, QStringLiteral("%1 Inc.").arg(symbol), "NYSE");
        m_data.addCompany("DOWNX", "Down Inc.", "NYSE");
        m_data.setHistory("MRG", rows({"2014-01-29,7.7,8.8,6.6,7.9,777,7.9",
                                       "2014-02-03,10.0,11.0,9.0,10.5,1000,10.5",
                                       "2014-01-31,9.0,10.0,8.0,9.5,900,9.5",
                                       "2014-01-30,8.0,9.0,7.0,8.5,800,8.5",
                                       "2014-01-31,9.1,10.0,8.0,9.6,901,9.6"}));
        m_data.setHistory("GAP", rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5",
                                       "2014-01-30,8.0,9.0,7.0,8.5,800,8.5"}));
        m_data.setHistory("FRESH", rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5",
                                         "2000-01-03,1.0,1.5,0.5,1.2,100,1.2"}));
        m_data.setHistory("AAPL", rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5"}));
        m_data.setHistory("^GDAXI", rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5"}));
        m_data.setHistory("EURUSD=X", rows({"2014-01-31,1.3,1.4,1.2,1.35,0,1.35"}));
        m_data.setHistory("HEADONLY", rows({}));
        m_data.addCompany("POWER", "Power Inc.", "NYSE");
        m_data.setHistory("POWER", rows({serviceBar(31), serviceBar(30), serviceBar(29),
                                         serviceBar(28), serviceBar(27)}));
        m_service = new LoopbackService(m_data.path());
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        VTools::Clock::setFixed(kMonday);
    }

    void cleanupTestCase()
    {
        delete m_service;
        VTools::Clock::setFixed(QDateTime());
    }

    void init()
    {
        m_service->useAsService();
        VTools::Clock::setFixed(kMonday);
        m_service->clearRequests();
    }

    // The rule against a calendar walked day by day: the newest bar that
    // can exist is that of the last weekday before today.
    void weekdayRuleMatchesTheCalendar()
    {
        for (QDate today(2013, 12, 20); today <= QDate(2015, 1, 10); today = today.addDays(1)) {
            VTools::Clock::setFixed(QDateTime(today, QTime(9, 30)));
            QDate expected = today.addDays(-1);
            while (expected.dayOfWeek() > 5)
                expected = expected.addDays(-1);
            QVERIFY2(!DataManager::isUpdateNeeded(expected), qPrintable(today.toString()));
            QVERIFY(DataManager::isUpdateNeeded(expected.addDays(-1)));
            QVERIFY(DataManager::isUpdateNeeded(expected.addDays(1)));
        }
    }

    void weekdayRule_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<bool>("needed");
        // 2014-02-03 is a Monday.
        QTest::newRow("Monday, Friday stored") << QDate(2014, 2, 3) << QDate(2014, 1, 31) << false;
        QTest::newRow("Sunday, Friday stored") << QDate(2014, 2, 2) << QDate(2014, 1, 31) << false;
        QTest::newRow("Saturday, Friday stored") << QDate(2014, 2, 1) << QDate(2014, 1, 31) << false;
        QTest::newRow("Tuesday, Monday stored") << QDate(2014, 2, 4) << QDate(2014, 2, 3) << false;
        QTest::newRow("Tuesday, Friday stored") << QDate(2014, 2, 4) << QDate(2014, 1, 31) << true;
        QTest::newRow("Monday, Thursday stored") << QDate(2014, 2, 3) << QDate(2014, 1, 30) << true;
        QTest::newRow("today stored") << QDate(2014, 2, 5) << QDate(2014, 2, 5) << true;
        QTest::newRow("future date stored") << QDate(2014, 2, 5) << QDate(2014, 3, 1) << true;
        QTest::newRow("nothing readable stored") << QDate(2014, 2, 5) << QDate() << true;
    }

    void weekdayRule()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, last);
        VTools::Clock::setFixed(QDateTime(today, QTime(23, 59)));
        QTEST(DataManager::isUpdateNeeded(last), "needed");
    }

    void historyRequest()
    {
        DataManager manager;
        QCOMPARE(manager.yahooRequest("^gdaxi", QDate(2014, 1, 10), QDate(2014, 2, 3)),
                 m_service->baseUrl()
                     + "/table.csv?s=%5EGDAXI&e=3&d=1&f=2014&g=d&b=10&a=0&c=2014&ignore=.csv");
        QCOMPARE(manager.yahooRequest("eurusd=x", QDate(2000, 1, 1), QDate(2013, 12, 31)),
                 m_service->baseUrl()
                     + "/table.csv?s=EURUSD%3DX&e=31&d=11&f=2013&g=d&b=1&a=0&c=2000&ignore=.csv");

        // What goes out on the wire for a stored "^gdaxi" whose newest bar
        // is of 2014-01-10.
        TestSupport::writeFile(storedFile("^GDAXI"), rows({"2014-01-10,1,2,0.5,1.5,10,1.5"}));
        DataUpdater updater;
        updater.fetchChartData("^gdaxi");
        QCOMPARE(historyRequests(),
                 QStringList{tableLine("s=%5EGDAXI&e=3&d=1&f=2014&g=d&b=10&a=0&c=2014")});
    }

    void merge_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QByteArray>("expected");

        // The reply holds today's row (left out), two rows of Friday (the
        // one that sorts higher stays) and the newest stored date with other
        // figures (the stored row stays).
        QTest::newRow("today, a doubled date, an overlap")
            << "MRG"
            << rows({"2014-01-29,7.0,8.0,6.0,7.5,700,7.5", "2014-01-28,6.0,7.0,5.0,6.5,600,6.5"})
            << "s=MRG&e=3&d=1&f=2014&g=d&b=29&a=0&c=2014"
            << rows({"2014-01-31,9.1,10.0,8.0,9.6,901,9.6", "2014-01-30,8.0,9.0,7.0,8.5,800,8.5",
                     "2014-01-29,7.0,8.0,6.0,7.5,700,7.5", "2014-01-28,6.0,7.0,5.0,6.5,600,6.5"});
        // The service lacks the newest stored date: its oldest row is a
        // genuine new bar and is kept.
        QTest::newRow("no overlap row")
            << "GAP" << rows({"2014-01-29,7.0,8.0,6.0,7.5,700,7.5"})
            << "s=GAP&e=3&d=1&f=2014&g=d&b=29&a=0&c=2014"
            << rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5", "2014-01-30,8.0,9.0,7.0,8.5,800,8.5",
                     "2014-01-29,7.0,8.0,6.0,7.5,700,7.5"});
        // Nothing stored: the request starts on 2000-01-01 and every row
        // comes in, the oldest too.
        QTest::newRow("nothing stored")
            << "FRESH" << QByteArray() << "s=FRESH&e=3&d=1&f=2014&g=d&b=1&a=0&c=2000"
            << rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5", "2000-01-03,1.0,1.5,0.5,1.2,100,1.2"});
        // A stored file with Windows line ends and no final line end keeps
        // its rows exactly.
        QTest::newRow("stored rows kept as they are")
            << "AAPL" << QByteArray(kHeader + "\r\n2014-01-30,8,9,7,8.5,800,8.5\r\n2014-01-29,7,8,6,7.5,700,7.5")
            << "s=AAPL&e=3&d=1&f=2014&g=d&b=30&a=0&c=2014"
            << QByteArray(kHeader + "\n2014-01-31,9.0,10.0,8.0,9.5,900,9.5\n2014-01-30,8,9,7,8.5,800,8.5\r\n"
                          "2014-01-29,7,8,6,7.5,700,7.5");
        // One stored row without a line end: its date is known, so it is
        // neither asked for again nor doubled.
        QTest::newRow("stored row without a line end")
            << "GAP" << QByteArray(kHeader + "\n2014-01-30,8,9,7,8.5,800,8.5")
            << "s=GAP&e=3&d=1&f=2014&g=d&b=30&a=0&c=2014"
            << QByteArray(kHeader + "\n2014-01-31,9.0,10.0,8.0,9.5,900,9.5\n2014-01-30,8,9,7,8.5,800,8.5");
    }

    void merge()
    {
        QFETCH(QString, symbol);
        QFETCH(QByteArray, stored);
        QFETCH(QString, query);
        QFETCH(QByteArray, expected);
        QFile::remove(storedFile(symbol));
        if (!stored.isEmpty())
            QVERIFY(TestSupport::writeFile(storedFile(symbol), stored));

        Reader reader;
        QSignalSpy done(&reader, &Reader::done);
        QVERIFY(reader.fetchChartData(symbol));
        QCOMPARE(historyRequests(), QStringList{tableLine(query)});
        QCOMPARE(TestSupport::readFile(storedFile(symbol)), expected);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), symbol);
        QCOMPARE(reader.lastDate(), QDate(2014, 1, 31));
        QCOMPARE(checkWithPython(storedFile(symbol)), QString::number(expected.trimmed().count('\n')));

        // Now current: the next update asks nothing and writes nothing.
        QVERIFY(setModified(storedFile(symbol), QDateTime(QDate(2014, 1, 1), QTime(1, 0))));
        QVERIFY(reader.fetchChartData(symbol));
        QCOMPARE(m_service->newRequests(), QStringList());
        QCOMPARE(QFileInfo(storedFile(symbol)).lastModified().date(), QDate(2014, 1, 1));
        QCOMPARE(done.count(), 2);
    }

    void normalizedReply()
    {
        // Rows of any order and line end; today's, future, undated and
        // short rows never reach the file.
        const QString reply = "Date,Open,High,Low,Close,Volume,Adj Close\r\n"
                              "2014-01-30,1,1,1,1,1,1\r\n"
                              "2014-02-03,2,2,2,2,2,2\r\n"
                              "2014-02-07,3,3,3,3,3,3\r\n"
                              "<b>oops</b>\r\n"
                              "2014-01-31,4,4,4,4,4\r\n"
                              "\r\n"
                              "2014-01-31,5,5,5,5,5,5";
        QCOMPARE(DataManager::normalize(reply),
                 QStringLiteral("Date,Open,High,Low,Close,Volume,Adj Close\n"
                                "2014-01-31,5,5,5,5,5,5\n2014-01-30,1,1,1,1,1,1\n"));
        QVERIFY(!DataManager::isCsvDataValid("Date,Open,High\nno dates"));
        QVERIFY(!DataManager::isCsvDataValid("date,open\n2014-01-31,1,1,1,1,1,1"));
        QVERIFY(DataManager::isCsvDataValid("Date,Open\n2014-01-31,1,1,1,1,1,1"));
        QCOMPARE(DataManager::lastQuoteDate("Date\n2014-01-31,1\n2014-01-30,1\n"), QDate(2014, 1, 31));
        QCOMPARE(DataManager::lastQuoteDate("Date\n2014-01-31,1"), QDate(2014, 1, 31));
        QCOMPARE(DataManager::lastQuoteDate("Date\n2014-02-30,1\n2014-01-31,1\n"), QDate());
        QCOMPARE(DataManager::lastQuoteDate("Date,Open"), QDate());
    }

    // Stored files as a power loss, an editor or another program leave
    // them. The update keeps every stored row the chart reads, newest
    // first, and adds the service's bars newer than all of them.
    void damagedStoredFile_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray head = kHeader + '\n';
        const auto line = [](const QByteArray &row) { return row + '\n'; };
        const QByteArray s29 = line(storedBar(29)), s28 = line(storedBar(28)), s27 = line(storedBar(27));
        const QByteArray fresh = line(serviceBar(31)) + line(serviceBar(30));
        const QByteArray nul(1, '\0');

        QTest::newRow("a NUL on a line of its own")
            << head + s29 + nul + '\n' + s28 + s27 << head + fresh + s29 + s28 + s27;
        // The two rows joined by the NUL are lost; the service has those days.
        QTest::newRow("a NUL in place of a line end")
            << head + storedBar(29) + nul + s28 + s27
            << head + fresh + line(serviceBar(29)) + line(serviceBar(28)) + s27;
        QTest::newRow("NULs inside a row")
            << head + s29 + "2014-01-28,28" + QByteArray(3, '\0') + ",28,28,28,28,28\n" + s27
            << head + fresh + s29 + s27;
        QTest::newRow("zeroed tail") << head + s29 + s28 + QByteArray(300, '\0')
                                     << head + fresh + s29 + s28;
        // More than one block of the file's head, without a line end.
        QTest::newRow("nothing but NULs")
            << QByteArray(70000, '\0')
            << head + fresh + line(serviceBar(29)) + line(serviceBar(28)) + line(serviceBar(27));
        QTest::newRow("zeroed header") << QByteArray(41, '\0') + '\n' + s29 + s28 + s27
                                       << head + fresh + s29 + s28 + s27;
        QTest::newRow("UTF-8 byte-order mark") << "\xEF\xBB\xBF" + head + s29 + s28
                                               << head + fresh + s29 + s28;
        QTest::newRow("newest row with an unreadable date")
            << head + "2014-02-30,30,30,30,30,30,30\n" + s29 + s28 << head + fresh + s29 + s28;
        QTest::newRow("newest row with a price that is no number")
            << head + "2014-01-30,abc,30,30,30,30,30\n" + s29 << head + fresh + s29;
        QTest::newRow("newest row with a price that is not finite")
            << head + "2014-01-30,30,30,30,inf,30,30\n" + s29 << head + fresh + s29;
        QTest::newRow("rows out of order") << head + s27 + s29 + s28
                                           << head + fresh + s29 + s28 + s27;
        QTest::newRow("no header line") << s29 + s28 << head + fresh + s29 + s28;
    }

    void damagedStoredFile()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, expected);
        QVERIFY(TestSupport::writeFile(storedFile("POWER"), stored));
        DataUpdater updater;
        Reports reports(updater);
        QVERIFY(updater.fetchChartData("POWER"));
        QCOMPARE(reports.order, QStringList{"done:POWER"});
        QCOMPARE(TestSupport::readFile(storedFile("POWER")), expected);
        QCOMPARE(checkWithPython(storedFile("POWER")), QString::number(expected.count('\n') - 1));
    }

    // Rows the chart shows, though they are not what the service sends:
    // the update keeps each exactly as it is written, as the chart's loader
    // reads them all.
    void rowsTheChartShowsSurviveAnUpdate_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("adjusted close left empty")
            << QByteArray("2014-01-29,99.44,100.47,99.245,100.35,36341240,");
        QTest::newRow("adjusted close a dash")
            << QByteArray("2014-01-29,99.44,100.47,99.245,100.35,36341240,-");
        QTest::newRow("a NUL after the adjusted close")
            << QByteArray("2014-01-29,99.44,100.47,99.245,100.35,36341240,\0", 48);
        QTest::newRow("N/A. in the price fields")
            << QByteArray("2014-01-29,N/A.,N/A.,N/A.,100.35,36341240,100.35");
        QTest::newRow("a date twice")
            << QByteArray(storedBar(29) + "\n2014-01-29,9,9,9,9,9,9");
    }

    void rowsTheChartShowsSurviveAnUpdate()
    {
        QFETCH(QByteArray, row);
        const QByteArray stored = rows({row, storedBar(28)});
        QVERIFY(TestSupport::writeFile(storedFile("POWER"), stored));
        Reader before;
        QVERIFY(before.load("POWER"));

        DataUpdater updater;
        Reports reports(updater);
        QVERIFY(updater.fetchChartData("POWER"));
        QCOMPARE(reports.order, QStringList{"done:POWER"});
        QCOMPARE(TestSupport::readFile(storedFile("POWER")),
                 rows({serviceBar(31), serviceBar(30), row, storedBar(28)}));
        // The chart shows every bar it showed before, and the two new ones.
        Reader after;
        QVERIFY(after.load("POWER"));
        QCOMPARE(after.numberOfQuotes(), before.numberOfQuotes() + 2);
        for (int i = 0; i < before.numberOfQuotes(); ++i)
            QCOMPARE(after.quote(i).toString(), before.quote(i).toString());
    }

    // One bad row refuses the whole reply: nothing is stored, the failure
    // says which line, and the real bars still come with the next update.
    void badReplyRowRefusesTheReply_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("price that is no number") << QByteArray("2014-01-30,abc,1,1,1,1,1");
        QTest::newRow("price nan") << QByteArray("2014-01-30,1,1,1,nan,1,1");
        QTest::newRow("price inf") << QByteArray("2014-01-30,1,inf,1,1,1,1");
        QTest::newRow("negative price") << QByteArray("2014-01-30,1,1,-1,1,1,1");
        QTest::newRow("price beyond any market") << QByteArray("2014-01-30,1,1,1,1e12,1,1");
        QTest::newRow("price left out") << QByteArray("2014-01-30,N/A,1,1,1,1,1");
        QTest::newRow("adjusted close that is no number") << QByteArray("2014-01-30,1,1,1,1,1,x");
        QTest::newRow("volume that is no number") << QByteArray("2014-01-30,1,1,1,1,abc,1");
        QTest::newRow("fractional volume") << QByteArray("2014-01-30,1,1,1,1,12.5,1");
        QTest::newRow("negative volume") << QByteArray("2014-01-30,1,1,1,1,-5,1");
        QTest::newRow("unreadable date") << QByteArray("2014-02-30,1,1,1,1,1,1");
        QTest::newRow("no date") << QByteArray("Jan 30,1,1,1,1,1,1");
        QTest::newRow("six fields") << QByteArray("2014-01-30,1,1,1,1,1");
        QTest::newRow("a NUL in the row") << QByteArray("2014-01-30,1,1,1,1,1,1\0", 23);
        // Only today's row may be unfinished: the day before is to be stored.
        QTest::newRow("last price alone, the day before today")
            << QByteArray("2014-02-02,N/A,N/A,N/A,176.00,N/A,N/A");
    }

    void badReplyRowRefusesTheReply()
    {
        QFETCH(QByteArray, row);
        const QByteArray stored = rows({storedBar(29)});
        QVERIFY(TestSupport::writeFile(storedFile("POWER"), stored));
        const QDateTime old(QDate(2014, 1, 29), QTime(22, 0));
        QVERIFY(setModified(storedFile("POWER"), old));
        FakeService fake(rows({serviceBar(31), row, serviceBar(29)}));
        fake.useAsService();
        {
            DataUpdater updater;
            Reports reports(updater);
            QVERIFY(updater.fetchChartData("POWER"));
            QCOMPARE(TestSupport::readFile(storedFile("POWER")), stored);
            QCOMPARE(QFileInfo(storedFile("POWER")).lastModified(), old);
            QCOMPARE(reports.order, (QStringList{"failed:POWER", "done:POWER"}));
            QVERIFY2(reports.reasons.first().startsWith(
                         "Line 3 of the quotes service's reply for POWER is not a price bar: "),
                     qPrintable(reports.reasons.first()));
            QCOMPARE(updater.errorString(), reports.reasons.first());
        }

        m_service->useAsService();
        DataUpdater updater;
        Reports reports(updater);
        updater.fetchChartData("POWER");
        QCOMPARE(reports.order, QStringList{"done:POWER"});
        QCOMPARE(updater.errorString(), QString());
        QCOMPARE(TestSupport::readFile(storedFile("POWER")),
                 rows({serviceBar(31), serviceBar(30), storedBar(29)}));
    }

    // A bad row dated on or before the newest stored bar, today (Monday,
    // 2014-02-03) or later is one the merge passes over anyway: it does not
    // hold back the new bars.
    void oldBadReplyRowIsPassedOver_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("price that is no number, the day before")
            << QByteArray("2014-01-28,abc,1,1,1,1,1");
        QTest::newRow("price nan, on the newest stored date")
            << QByteArray("2014-01-29,1,1,1,nan,1,1");
        QTest::newRow("six fields, long ago") << QByteArray("2013-05-02,1,1,1,1,1");
        QTest::newRow("a NUL in an old row") << QByteArray("2014-01-27,1,1,1,1,1,1\0", 23);
        // Services send the day still running with its last price alone.
        QTest::newRow("today's unfinished bar") << QByteArray("2014-02-03,N/A,N/A,N/A,176.00,N/A,N/A");
        QTest::newRow("junk dated tomorrow") << QByteArray("2014-02-04,abc,1,1,1,1,1");
        QTest::newRow("six fields, next year") << QByteArray("2015-02-03,1,1,1,1,1");
    }

    void oldBadReplyRowIsPassedOver()
    {
        QFETCH(QByteArray, row);
        QVERIFY(TestSupport::writeFile(storedFile("POWER"), rows({storedBar(29)})));
        FakeService fake(rows({serviceBar(31), serviceBar(30), row, serviceBar(29)}));
        fake.useAsService();
        DataUpdater updater;
        Reports reports(updater);
        QVERIFY(updater.fetchChartData("POWER"));
        QCOMPARE(reports.order, QStringList{"done:POWER"});
        QCOMPARE(updater.errorString(), QString());
        QCOMPARE(TestSupport::readFile(storedFile("POWER")),
                 rows({serviceBar(31), serviceBar(30), storedBar(29)}));
    }

    // A refusal reaches the user through failed(); the terminal repeats it
    // only when the history category is switched on.
    void refusalIsQuietOnTheTerminal()
    {
        const QByteArray stored = rows({storedBar(29)});
        FakeService fake(rows({serviceBar(31), "2014-01-30,abc,1,1,1,1,1", serviceBar(29)}));
        fake.useAsService();
        for (const bool on : {false, true}) {
            QVERIFY(TestSupport::writeFile(storedFile("POWER"), stored));
            std::unique_ptr<TestSupport::LoggingRules> rules;
            if (on)
                rules.reset(new TestSupport::LoggingRules(QStringLiteral("orvanta.data.history=true")));
            TestSupport::MessageLog log;
            DataUpdater updater;
            Reports reports(updater);
            updater.fetchChartData("POWER");
            QCOMPARE(reports.order, (QStringList{"failed:POWER", "done:POWER"}));
            QStringList told;
            for (const TestSupport::MessageLog::Message &message : log.messages())
                if (message.text.contains(reports.reasons.first()))
                    told << message.category;
            QCOMPARE(told, on ? QStringList{"orvanta.data.history"} : QStringList());
        }
    }

    // Replies with any line end: LF alone as well as CR LF.
    void replyLineEnds()
    {
        const QByteArray stored = rows({storedBar(29)});
        for (const QByteArray &end : {QByteArray("\n"), QByteArray("\r\n")}) {
            QVERIFY(TestSupport::writeFile(storedFile("POWER"), stored));
            FakeService fake(kHeader + end + serviceBar(30) + end + serviceBar(29) + end);
            fake.useAsService();
            DataUpdater updater;
            Reports reports(updater);
            updater.fetchChartData("POWER");
            QCOMPARE(reports.order, QStringList{"done:POWER"});
            QCOMPARE(TestSupport::readFile(storedFile("POWER")),
                     rows({serviceBar(30), storedBar(29)}));
        }
    }

    void getNewHistoryWithoutSaving()
    {
        const QByteArray stored = rows({"2014-01-30,8.0,9.0,7.0,8.5,800,8.5"});
        QVERIFY(TestSupport::writeFile(storedFile("GAP"), stored));
        DataManager manager;
        const QString merged = manager.getNewHistory("GAP", false);
        QVERIFY(merged.startsWith(kHeader + "\n2014-01-31,9.0,10.0,8.0,9.5,900,9.5\n2014-01-30,8.0"));
        QVERIFY(manager.saveIsNeeded());
        QCOMPARE(TestSupport::readFile(storedFile("GAP")), stored);
    }

    void repliesThatChangeNothing_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status"); // 0: nothing listens
        QTest::addColumn<QString>("reason");
        QTest::newRow("HTML page") << QByteArray("<html><body>Date,Open 2014-01-31</body></html>") << 200
                                   << "The quotes service answered with a web page, not price data.";
        QTest::newRow("empty body") << QByteArray() << 200
                                    << "The quotes service sent an empty reply for ODD.";
        QTest::newRow("garbage") << QByteArray("xyzzy,42\n") << 200
                                 << "The quotes service's reply for ODD is not price data.";
        QTest::newRow("header only") << QByteArray(kHeader + '\n') << 200
                                     << "The quotes service sent no prices for ODD.";
        QTest::newRow("CSV under an error status")
            << rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5"}) << 500
            << "The quotes service answered the request for ODD with the error status 500.";
        QTest::newRow("nothing listens") << QByteArray() << 0
                                         << "The quotes service could not be reached for ODD: ";
    }

    void repliesThatChangeNothing()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, reason);
        const QByteArray stored = rows({"2014-01-29,7.0,8.0,6.0,7.5,700,7.5"});
        QVERIFY(TestSupport::writeFile(storedFile("ODD"), stored));
        const QDateTime old(QDate(2014, 1, 29), QTime(22, 0));
        QVERIFY(setModified(storedFile("ODD"), old));

        FakeService fake(body, status);
        if (status > 0)
            fake.useAsService();
        else
            VTools::SettingsStore::setValue("QuotesServiceUrl", TestSupport::closedServiceUrl());
        DataUpdater updater;
        Reports reports(updater);
        QVERIFY(updater.fetchChartData("ODD"));
        if (status > 0)
            QVERIFY(fake.requests().last().contains("/table.csv?s=ODD&"));
        QCOMPARE(TestSupport::readFile(storedFile("ODD")), stored);
        QCOMPARE(QFileInfo(storedFile("ODD")).lastModified(), old);
        // The old file is still usable, and that is what done() says; the
        // failure before it says why nothing new came.
        QCOMPARE(reports.order, (QStringList{"failed:ODD", "done:ODD"}));
        QVERIFY2(reports.reasons.first().startsWith(reason), qPrintable(reports.reasons.first()));
    }

    // A 200 header followed by a body that breaks off, is too large or
    // stalls: the user hears what happened, not the status, which was fine.
    void brokenRepliesSayWhatHappened_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("hold"); // true: the connection stays open afterwards
        QTest::addColumn<QString>("reason");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\n";
        const QByteArray start = kHeader + "\n2014-01-31,9.0,10.0";
        QTest::newRow("closed early")
            << head + "Content-Length: 5000\r\nConnection: close\r\n\r\n" + start << false
            << "The quotes service's reply for ODD could not be used: the connection closed "
               "before the whole reply arrived.";
        QTest::newRow("too large")
            << head + "Content-Length: 4000000000\r\nConnection: close\r\n\r\n" + start << false
            << "The quotes service's reply for ODD could not be used: the reply is too large: it "
               "announces 4000000000 bytes, more than 33554432.";
        QTest::newRow("stalls") << head + "Content-Length: 5000\r\n\r\n" + start << true
                                << "The quotes service's reply for ODD could not be used: no "
                                   "complete reply within 1 s.";
    }

    void brokenRepliesSayWhatHappened()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, hold);
        QFETCH(QString, reason);
        const QByteArray stored = rows({"2014-01-29,7.0,8.0,6.0,7.5,700,7.5"});
        QVERIFY(TestSupport::writeFile(storedFile("ODD"), stored));
        TestSupport::ReplyServer server([&](QTcpSocket *socket, const QByteArray &request) {
            if (!request.startsWith("GET /table.csv")) {
                TestSupport::ReplyServer::reply(socket, "404 Not Found", QByteArray());
                return;
            }
            socket->write(reply);
            if (!hold)
                socket->disconnectFromHost();
        });
        VTools::SettingsStore::setValue("QuotesServiceUrl", server.baseUrl());
        VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 1);
        DataUpdater updater;
        Reports reports(updater);
        QVERIFY(updater.fetchChartData("ODD"));
        VTools::SettingsStore::setValue("NetworkTimeoutSeconds", 15);
        QCOMPARE(TestSupport::readFile(storedFile("ODD")), stored);
        QCOMPARE(reports.order, (QStringList{"failed:ODD", "done:ODD"}));
        QCOMPARE(reports.reasons.first(), reason);
    }

    // A fetch waits for the quotes service in a nested event loop, in which
    // the series may be asked for another symbol (the chart's find field).
    // The series then holds that symbol's bars: the report of the fetch it
    // overtook, which comes last, is dropped.
    void fetchOvertakenByAnotherSymbolIsDropped()
    {
        QVERIFY(TestSupport::writeFile(storedFile("FIRST"), rows({storedBar(30), storedBar(29)})));
        QVERIFY(TestSupport::writeFile(storedFile("LATER"), rows({storedBar(28), storedBar(27), storedBar(26)})));
        TestSupport::LateService late(300);
        late.useAsService();
        Reader reader;
        QStringList reported;
        connect(&reader, &Reader::done, &reader, [&reported](const QString &symbol) { reported << symbol; });
        bool duringWait = false;
        QTimer::singleShot(100, &reader, [&] {
            duringWait = reported.isEmpty();
            reader.fetchChartData("LATER");
        });
        reader.fetchChartData("FIRST");
        QVERIFY(duringWait);
        QCOMPARE(late.historyRequests(), 2);
        QCOMPARE(reader.symbol(), QString("LATER"));
        QCOMPARE(reader.numberOfQuotes(), 3);
        QCOMPARE(reader.quote(2).close(), 28.0f);
        QCOMPARE(reported, QStringList({"LATER"}));
        QFile::remove(storedFile("FIRST"));
        QFile::remove(storedFile("LATER"));
    }

    // The series that asked for an update may be let go while the update
    // waits for the quotes service (another row shown, the chart closed).
    // The download is not deleted under the wait: it ends, its bars are
    // stored, and no report reaches the updater that went.
    void seriesLetGoDuringTheWait()
    {
        QVERIFY(TestSupport::writeFile(storedFile("LETGO"), rows({storedBar(29), storedBar(28)})));
        TestSupport::LateService late(300, "200 OK", rows({serviceBar(31), serviceBar(30)}));
        late.useAsService();
        TestSupport::MessageLog log;
        QPointer<Reader> series = new Reader;
        QTimer::singleShot(100, [&series] { delete series.data(); });
        series->updateChartData("LETGO");
        QVERIFY(!series);
        QTest::qWait(50);
        QCOMPARE(late.historyAnswers(), 1);
        QCOMPARE(log.texts(QtWarningMsg).filter("mutex"), QStringList());
        Reader stored;
        QVERIFY(stored.load("LETGO"));
        QCOMPARE(stored.numberOfQuotes(), 4);
        QCOMPARE(stored.quote(3).close(), 131.0f);
        QFile::remove(storedFile("LETGO"));
    }

    // An import may wait for another instance of the program to finish
    // rewriting a series, and that wait runs the event loop: the series
    // that owns the updater may be let go meanwhile. The import goes on and
    // stores what it read, and nothing of the updater that went is touched
    // any more. Its memory is spoilt as soon as it is gone, so that a late
    // use of it crashes here every time instead of now and then.
    void updaterLetGoWhileAnImportWaits_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("heldSymbol");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("one series")
            << "WAITED.csv" << rows({storedBar(30), storedBar(29)}) << "WAITED" << QStringList{"WAITED"};
        QTest::newRow("several series, the first one waited for")
            << "export.txt"
            << QByteArray("WAITA,20140130,1,2,0.5,1.5,10\nWAITB,20140130,3,4,2.5,3.5,20\n")
            << "WAITA.IMP" << QStringList{"WAITA.IMP", "WAITB.IMP"};
    }

    void updaterLetGoWhileAnImportWaits()
    {
        QFETCH(QString, fileName);
        QFETCH(QByteArray, source);
        QFETCH(QString, heldSymbol);
        QFETCH(QStringList, stored);
        QTemporaryDir sources;
        const QString path = sources.filePath(fileName);
        QVERIFY(TestSupport::writeFile(path, source));
        QVERIFY(QDir().mkpath(Informator::storagePath()));
        for (const QString &symbol : stored)
            QFile::remove(storedFile(symbol));

        HeldByAnotherInstance other(storedFile(heldSymbol));
        QVERIFY(other.isHeld());
        alignas(DataUpdater) unsigned char place[sizeof(DataUpdater)];
        DataUpdater *updater = new (place) DataUpdater;
        bool letGo = false;
        // The timers go with this test, whatever becomes of the import.
        QObject scope;
        QTimer::singleShot(200, &scope, [&] {
            updater->~DataUpdater();
            std::memset(place, 0xA5, sizeof place);
            letGo = true;
        });
        QTimer::singleShot(400, &scope, [&other] { other.release(); });
        const bool imported = fileName.endsWith(".csv") ? updater->importOrvantaFile(path)
                                                        : updater->importRBKFile(path);
        QVERIFY(letGo);
        QVERIFY(imported);
        for (const QString &symbol : stored) {
            Reader series;
            QVERIFY2(series.load(symbol), qPrintable(symbol));
            QVERIFY(series.numberOfQuotes() > 0);
            QFile::remove(storedFile(symbol));
        }
    }

    // Whoever hears an update's failure may let the updater go right there
    // (a list closed while its box is up): nothing of it is touched after.
    void updaterLetGoByItsFailureReport()
    {
        QVERIFY(TestSupport::writeFile(storedFile("BROKE.IMP"), "not a price file\n"));
        alignas(DataUpdater) unsigned char place[sizeof(DataUpdater)];
        DataUpdater *updater = new (place) DataUpdater;
        bool letGo = false;
        QObject::connect(updater, &DataUpdater::failed, [&] {
            updater->~DataUpdater();
            std::memset(place, 0xA5, sizeof place);
            letGo = true;
        });
        updater->updateChartData("BROKE.IMP", -1);
        QVERIFY(letGo);
        QFile::remove(storedFile("BROKE.IMP"));
    }

    void doneOncePerRoad_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("marker");
        QTest::addColumn<bool>("serviceUp");
        QTest::addColumn<QString>("reported");
        QTest::addColumn<int>("historyRequests");
        QTest::addColumn<bool>("fails");

        const QByteArray friday = rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5"});
        const QByteArray older = rows({"2014-01-29,7.0,8.0,6.0,7.5,700,7.5"});
        QTest::newRow("current") << "CUR" << friday << false << true << "CUR" << 0 << false;
        QTest::newRow("current, UTF-8 byte-order mark")
            << "CUR" << "\xEF\xBB\xBF" + friday << false << true << "CUR" << 0 << false;
        QTest::newRow("updated") << "AAPL" << older << false << true << "AAPL" << 1 << false;
        QTest::newRow("service down, file kept") << "DOWNX" << older << false << false << "DOWNX"
                                                 << 0 << true;
        QTest::newRow("service down, nothing stored") << "DOWNX" << QByteArray() << false << false
                                                      << "" << 0 << true;
        // The service is asked, and its refusal is the failure.
        QTest::newRow("unknown to the service") << "NOSUCH" << QByteArray() << false << true << ""
                                                << 1 << true;
        QTest::newRow("unknown to the service, file kept")
            << "NOSUCH" << older << false << true << "NOSUCH" << 1 << true;
        QTest::newRow("exchange N/A but a currency pair")
            << "EURUSD=X" << older << false << true << "EURUSD=X" << 1 << false;
        QTest::newRow("imported") << "MY.IMP" << older << false << true << "MY.IMP" << 0 << false;
        QTest::newRow("imported, lower case") << "my.imp" << older << false << true << "my.imp" << 0
                                              << false;
        QTest::newRow("marker file") << "AAPL" << older << true << true << "AAPL" << 0 << false;
        QTest::newRow("marker file, nothing stored") << "AAPL" << QByteArray() << true << true << ""
                                                     << 0 << true;
        QTest::newRow("refused symbol") << "../escape" << QByteArray() << false << true << "" << 0
                                        << true;
        QTest::newRow("header-only file") << "HEADONLY" << QByteArray(kHeader + '\n') << false
                                          << true << "" << 1 << true;
    }

    void doneOncePerRoad()
    {
        QFETCH(QString, symbol);
        QFETCH(QByteArray, stored);
        QFETCH(bool, marker);
        QFETCH(bool, serviceUp);
        QFETCH(QString, reported);
        QFETCH(int, historyRequests);
        QFETCH(bool, fails);

        const QString path = QVBexorData::SymbolCheck::storageFile(Informator::storagePath(), symbol);
        if (!path.isEmpty()) {
            QFile::remove(path);
            if (!stored.isEmpty())
                QVERIFY(TestSupport::writeFile(path, stored));
        }
        if (marker)
            QVERIFY(TestSupport::writeFile("noyahoo", QByteArray()));
        if (!serviceUp)
            VTools::SettingsStore::setValue("QuotesServiceUrl", TestSupport::closedServiceUrl());

        DataUpdater updater;
        QSignalSpy done(&updater, &DataUpdater::done);
        Reports reports(updater);
        QVERIFY(updater.fetchChartData(symbol));
        QFile::remove("noyahoo");
        QCOMPARE(updater.currentSymbol(), symbol);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), reported);
        // A failure is told once, before done(), in words.
        const QStringList order = fails ? QStringList{"failed:" + symbol, "done:" + reported}
                                        : QStringList{"done:" + reported};
        QCOMPARE(reports.order, order);
        if (fails) {
            QVERIFY(reports.reasons.first().contains(symbol, Qt::CaseInsensitive));
            QCOMPARE(updater.errorString(), reports.reasons.first());
        }
        QCOMPARE(this->historyRequests().size(), historyRequests);
        QVERIFY(!QFile::exists(Informator::storagePath() + "../escape.csv"));
        QVERIFY(!QFile::exists(Informator::storagePath() + "../ESCAPE.CSV"));
    }

    // A record stored with the exchange "N/A" (the service named none, or
    // knew the symbol not at that time) is no verdict on the symbol: a later
    // update asks the service and keeps what it sends.
    void storedExchangeNotAvailableIsNoRefusal()
    {
        m_data.addCompany("NOEX", "Noex Inc.", "N/A");
        m_data.setHistory("NOEX", rows({"2014-01-31,9.0,10.0,8.0,9.5,900,9.5",
                                        "2014-01-30,8.0,9.0,7.0,8.5,800,8.5"}));
        QVERIFY(TestSupport::writeFile(storedFile("NOEX"),
                                       rows({"2014-01-29,7.0,8.0,6.0,7.5,700,7.5"})));
        QVBexorData::MetaData::setStoragePath(Informator::storagePath());
        QVBexorData::MetaData meta;
        meta.setSymbol("NOEX");
        QCOMPARE(meta.exchange(), QStringLiteral("N/A"));
        m_service->clearRequests();

        DataUpdater updater;
        Reports reports(updater);
        QVERIFY(updater.fetchChartData("NOEX"));
        QCOMPARE(reports.order, QStringList{"done:NOEX"});
        QCOMPARE(historyRequests().size(), 1);
        const QByteArray stored = TestSupport::readFile(storedFile("NOEX"));
        QVERIFY2(stored.contains("2014-01-31,9") && stored.contains("2014-01-29,7"), stored.constData());
    }

    void emptySymbolRunsNothing()
    {
        DataUpdater updater;
        QSignalSpy done(&updater, &DataUpdater::done);
        QVERIFY(updater.fetchChartData(QString()));
        QVERIFY(updater.updateChartData(QString(), 7));
        QCOMPARE(done.count(), 0);
        QCOMPARE(m_service->newRequests(), QStringList());

        // The worker deletes itself later, empty symbol or not.
        QPointer<DataManagerThread> worker = new DataManagerThread;
        QSignalSpy workerDone(worker.data(), &DataManagerThread::done);
        worker->run();
        QCOMPARE(workerDone.count(), 0);
        QVERIFY(!worker.isNull());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(worker.isNull());
    }

    // One file per symbol whatever its letter case; done carries the
    // symbol as asked.
    void symbolCase()
    {
        QFile::remove(storedFile("AAPL"));
        DataUpdater updater;
        QSignalSpy done(&updater, &DataUpdater::done);
        updater.fetchChartData("aapl");
        QCOMPARE(done.takeFirst().at(0).toString(), QStringLiteral("aapl"));
        QCOMPARE(historyRequests(), QStringList{tableLine("s=AAPL&e=3&d=1&f=2014&g=d&b=1&a=0&c=2000")});
        QCOMPARE(QDir(Informator::storagePath()).entryList({"*apl*", "*APL*"}, QDir::Files),
                 QStringList{"AAPL.csv"});
        QCOMPARE(updater.symbolToFilePathAndName("aApL"), storedFile("AAPL"));

        // "AAPL" finds the file current.
        updater.updateChartData("AAPL", 0);
        QCOMPARE(done.takeFirst().at(0).toString(), QStringLiteral("AAPL"));
        QCOMPARE(historyRequests(), QStringList());
    }

    // A second update asked of a busy data manager, from inside its
    // download's wait, is turned away at once rather than waiting for itself.
    void busyDataManagerTurnsAway()
    {
        QVERIFY(TestSupport::writeFile(storedFile("GAP"), rows({"2014-01-29,7,8,6,7.5,700,7.5"})));
        DataManager manager;
        QStringList reports;
        connect(&manager, &DataManager::failed, this,
                [&](const QString &s, const QString &reason) { reports << s + ": " + reason; });
        connect(&manager, &DataManager::done, this, [&](const QString &s) { reports << s; });
        bool ranDuringUpdate = false;
        QTimer::singleShot(0, this, [&] {
            manager.update("AAPL", true);
            ranDuringUpdate = true;
        });
        manager.update("GAP", true);
        QVERIFY(ranDuringUpdate);
        QCOMPARE(reports,
                 (QStringList{"AAPL: The prices of AAPL were not updated: another update is still running.",
                              "AAPL", "GAP"}));
        QVERIFY(TestSupport::readFile(storedFile("GAP")).contains("2014-01-31"));
    }

    // Two updaters of one symbol (the list's "&Update" and a chart's reader)
    // and an import: nothing holds the symbol's lock while the first one's
    // download waits, so the update asked for from that wait and the
    // import meanwhile both do their work, and the first update merges its
    // reply into what they stored. Every stored bar, the service's new
    // ones and the imported one stay.
    void rewritesDuringADownloadAreKept()
    {
        QVERIFY(TestSupport::writeFile(storedFile("GAP"), rows({"2014-01-29,7,8,6,7.5,700,7.5"})));
        DataManager first;
        DataManager second;
        QStringList reports;
        for (DataManager *manager : {&first, &second})
            connect(manager, &DataManager::failed, this,
                    [&](const QString &s, const QString &reason) { reports << s + ": " + reason; });
        bool imported = false;
        QTimer::singleShot(0, this, [&] {
            second.update("gap", true);
            DataUpdater updater;
            const QString source = QDir::temp().filePath("GAP.csv");
            TestSupport::writeFile(source, rows({"2014-01-28,7,8,6,7.5,700,7.5"}));
            imported = updater.mergeOrvantaFile(source);
            if (!imported)
                reports << updater.importError();
            QFile::remove(source);
        });
        first.update("GAP", true);
        QCOMPARE(reports, QStringList());
        QVERIFY(imported);
        const QByteArray stored = TestSupport::readFile(storedFile("GAP"));
        for (const char *date : {"2014-01-31,9.0", "2014-01-30,8.0", "2014-01-29,7", "2014-01-28,7"})
            QVERIFY2(stored.contains(date), stored.constData());
        QCOMPARE(checkWithPython(storedFile("GAP")), QStringLiteral("4"));
        QCOMPARE(historyRequests().size(), 2);
    }

    void checkOfTheStoredFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("usable");
        QTest::newRow("usable") << rows({"2014-01-31,9,10,8,9.5,900,9.5"}) << true;
        QTest::newRow("lower-case header") << QByteArray("date,open,high,low,close,volume,adj close\n"
                                                         "2014-01-31,9,10,8,9.5,900,9.5\n")
                                           << false;
        QTest::newRow("no header") << QByteArray("2014-01-31,9,10,8,9.5,900,9.5\n") << false;
        QTest::newRow("no valid bar") << rows({"2014-01-31,9,10,8,N/A,900,9.5", "junk"}) << false;
        QTest::newRow("valid bar after a bad one")
            << rows({"junk", "2014-01-31,9,10,8,9.5,900,9.5"}) << true;
        QTest::newRow("empty") << QByteArray() << false;
        // The loader reads such a file; the check must not call it unusable.
        QTest::newRow("UTF-8 byte-order mark")
            << "\xEF\xBB\xBF" + rows({"2014-01-31,9,10,8,9.5,900,9.5"}) << true;
        QTest::newRow("byte-order mark before a bad header")
            << "\xEF\xBB\xBF" + QByteArray("date\n2014-01-31,9,10,8,9.5,900,9.5\n") << false;
    }

    void checkOfTheStoredFile()
    {
        QFETCH(QByteArray, content);
        QVERIFY(TestSupport::writeFile(storedFile("CHECK"), content));
        DataUpdater updater;
        QTEST(updater.check("check"), "usable");
        QVERIFY(!updater.check("MISSING"));
        QVERIFY(!updater.check(".."));
    }

    void needsUpdate()
    {
        DataUpdater updater;
        const QDate today = VTools::Clock::today();
        QVERIFY(TestSupport::writeFile(storedFile("TODAY"), rows({"2014-01-31,9,10,8,9.5,900,9.5"})));
        QVERIFY(setModified(storedFile("TODAY"), QDateTime(today, QTime(0, 5))));
        QVERIFY(!updater.needsUpdate("today"));
        QVERIFY(setModified(storedFile("TODAY"), QDateTime(today.addDays(-1), QTime(23, 55))));
        QVERIFY(updater.needsUpdate("TODAY"));
        QVERIFY(updater.needsUpdate("MISSING"));
        QVERIFY(!updater.needsUpdate("MISSING.IMP"));
        // The suffix counts in its own letter case only.
        QVERIFY(updater.needsUpdate("missing.imp"));
        QVERIFY(!updater.needsUpdate("../TODAY"));
    }

    // Last, as it takes the storage folder away: a request makes it again,
    // the empty symbol's included.
    void storageFolderIsMade()
    {
        QVERIFY(QDir(Informator::storagePath()).removeRecursively());
        DataUpdater updater;
        QSignalSpy done(&updater, &DataUpdater::done);
        updater.fetchChartData(QString());
        QVERIFY(QFileInfo(Informator::storagePath()).isDir());
        QCOMPARE(done.count(), 0);

        QVERIFY(QDir(Informator::storagePath()).removeRecursively());
        updater.fetchChartData("NOSUCH");
        QVERIFY(QFileInfo(Informator::storagePath()).isDir());
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QString());
    }
};

ORVANTA_TEST_MAIN(TestDataUpdater)
#include "tst_dataupdater.moc"
