// A quit during Update All: the program's window, run in a process of its
// own (quit_session), with a store of many series and a quotes service of
// the session's own that holds the run at one of its waits. However the
// quit comes (a signal, the menu, Ctrl+Q, the windows closed), the run ends
// at once, goes through no further series, leaves every stored series as it
// was or brought up to date whole, and starts no more.

#include "QuitSession.h"

#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/types.h>

namespace {

// Bars from 2010 to 2011, the oldest last, as the store keeps them: every
// one must still be there after the quit.
QByteArray oldSeries()
{
    QByteArray text = "Date,Open,High,Low,Close,Volume,Adj Close\n";
    QDate day(2011, 7, 29);
    for (int i = 0; i < 400; ++i, day = day.addDays(-1)) {
        const QByteArray close = QByteArray::number(20 + (i % 37) * 0.25);
        text += day.toString(Qt::ISODate).toLatin1() + ",20,21,19," + close + ",1000," + close + "\n";
    }
    return text;
}

QString seriesName(int i)
{
    return QStringLiteral("Storage/Q%1.csv").arg(i, 3, 10, QLatin1Char('0'));
}

} // namespace

class TestQuitUpdate : public QObject
{
    Q_OBJECT

private slots:
    // The states are quit_session's: the service serves the first series
    // and holds the run at the next one's history ("updating"), with half
    // its reply sent ("updating-reply"), or at the second one's fundamentals
    // record ("updating-record"); the run waits, queued, behind another
    // action's wait that never ends ("updating-queued"); or the run is over
    // and its summary shows ("updated").
    void aQuitEndsTheRunAtOnce_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("road");
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("count"); // stored series
        QTest::addColumn<int>("served"); // of them brought up to date before the quit
        QTest::newRow("silent service, SIGTERM") << "updating" << "signal" << int(SIGTERM) << 150 << 1;
        QTest::newRow("silent service, SIGINT") << "updating" << "signal" << int(SIGINT) << 150 << 1;
        QTest::newRow("silent service, Quit in the menu") << "updating" << "menu" << 0 << 150 << 1;
        QTest::newRow("silent service, Ctrl+Q") << "updating" << "ctrlq" << 0 << 150 << 1;
        QTest::newRow("silent service, windows closed") << "updating" << "close" << 0 << 150 << 1;
        QTest::newRow("reply arriving, SIGTERM") << "updating-reply" << "signal" << int(SIGTERM) << 150 << 1;
        QTest::newRow("reply arriving, Quit in the menu") << "updating-reply" << "menu" << 0 << 150 << 1;
        QTest::newRow("last series' reply arriving, SIGTERM") << "updating-reply" << "signal" << int(SIGTERM) << 2 << 1;
        QTest::newRow("last series' reply arriving, windows closed") << "updating-reply" << "close" << 0 << 2 << 1;
        QTest::newRow("record fetch, SIGTERM") << "updating-record" << "signal" << int(SIGTERM) << 150 << 2;
        QTest::newRow("record fetch, windows closed") << "updating-record" << "close" << 0 << 150 << 2;
        QTest::newRow("queued behind a wait, SIGTERM") << "updating-queued" << "signal" << int(SIGTERM) << 150 << 0;
        QTest::newRow("queued behind a wait, Ctrl+Q") << "updating-queued" << "ctrlq" << 0 << 150 << 0;
        QTest::newRow("summary shown, SIGTERM") << "updated" << "signal" << int(SIGTERM) << 20 << 20;
        QTest::newRow("summary shown, windows closed") << "updated" << "close" << 0 << 20 << 20;
    }

    void aQuitEndsTheRunAtOnce()
    {
        QFETCH(QString, state);
        QFETCH(QString, road);
        QFETCH(int, signal);
        QFETCH(int, count);
        QFETCH(int, served);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString data = home.path() + QStringLiteral("/.local/share");
        const QString support = data + QStringLiteral("/Orvanta2/");
        const QByteArray old = oldSeries();
        for (int i = 0; i < count; ++i)
            QVERIFY(TestSupport::writeFile(support + seriesName(i), old));
        // The browser lists other rows: the run alone asks for these series.
        QVERIFY(TestSupport::writeFile(support + QStringLiteral("lastknown.sym"), "MSFT;AAPL"));

        QProcess session;
        session.setProcessEnvironment(TestSupport::quitSessionEnvironment(home.path()));
        session.setWorkingDirectory(home.path());
        session.start(QStringLiteral(QUIT_SESSION), {state, road});
        QVERIFY2(session.waitForStarted(), qPrintable(session.errorString()));
        auto stop = qScopeGuard([&session] {
            session.kill();
            session.waitForFinished();
        });
        QElapsedTimer clock;
        clock.start();
        QByteArray said = TestSupport::readUntilReady(session, 60000);
        QVERIFY2(said.contains("ready\n"),
                 qPrintable(QStringLiteral("not %1 after %2 ms: %3")
                                .arg(state)
                                .arg(clock.elapsed())
                                .arg(QString::fromLocal8Bit(session.readAllStandardError()))));
        if (signal != 0)
            QCOMPARE(::kill(pid_t(session.processId()), signal), 0);

        clock.restart();
        // Generous: a machine under load, and the sanitizers.
        QVERIFY2(session.waitForFinished(30000),
                 qPrintable(QStringLiteral("still running %1 ms after the quit").arg(clock.elapsed())));
        qInfo("ended %lld ms after the quit", clock.elapsed());
        const QByteArray errors = session.readAllStandardError();
        QVERIFY2(session.exitStatus() == QProcess::NormalExit, errors.constData());
        QCOMPARE(session.exitCode(), 0);
        said += session.readAllStandardOutput();
        // The quit saved the window's state as on any other.
        QVERIFY(TestSupport::readFile(support + QStringLiteral("settings.plist")).contains("\nWidth="));

        // "updates U again A": how many of the series made here the run
        // went through (the one it waited for at the quit among them), and
        // how many a run asked for after the quit went through.
        QByteArray counts;
        QByteArray panel;
        for (const QByteArray &line : said.split('\n')) {
            if (line.startsWith("updates "))
                counts = line;
            else if (line.startsWith("panel "))
                panel = line.mid(6);
        }
        const QList<QByteArray> words = counts.split(' ');
        QVERIFY2(words.size() == 4, said.constData());
        const int updates = words.at(1).toInt();
        const int again = words.at(3).toInt();
        QVERIFY2(updates <= qMin(served + 1, count), said.constData());
        QCOMPARE(again, 0);
        // The store holds the program's samples too, which the service
        // refuses: the counts are of more than the series made here.
        if (served == count)
            QVERIFY2(panel.contains(QStringLiteral("Updated %1 of ").arg(count).toLatin1())
                         && !panel.contains("Stopped"),
                     panel.constData());
        else if (served > 0)
            QVERIFY2(panel.contains("Stopped after "), panel.constData());

        const QList<QByteArray> oldRows = old.split('\n');
        int updated = 0;
        for (int i = 0; i < count; ++i) {
            const QByteArray now = TestSupport::readFile(support + seriesName(i));
            if (now == old)
                continue;
            ++updated;
            // Brought up to date whole: the new bars, and every old one.
            QVERIFY2(now.startsWith("Date,") && now.contains("\n2014-01-31,") && now.contains("\n2014-01-30,"),
                     qPrintable(seriesName(i)));
            for (const QByteArray &row : oldRows)
                QVERIFY2(now.contains(row),
                         qPrintable(seriesName(i) + QStringLiteral(": lost ") + QString::fromLatin1(row)));
        }
        QCOMPARE(updated, served);
        // No save was left half done.
        const QStringList left = QDir(support + QStringLiteral("Storage"))
                                     .entryList({QStringLiteral(".orvanta-save-*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }
};

ORVANTA_TEST_MAIN(TestQuitUpdate)
#include "tst_quitupdate.moc"
