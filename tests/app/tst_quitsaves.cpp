// What a quit writes, when the disk takes only part of it: the program's
// window, run in a process of its own (quit_session) under a file-size
// limit, quits by its menu. The settings and the last chart it had written
// before must stay whole, and standard error must say what could not be
// saved and why.

#include "QuitSession.h"

#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QDomDocument>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>

class TestQuitSaves : public QObject
{
    Q_OBJECT

private slots:
    void aQuitPastTheFileSizeLimitKeepsTheFilesWhole_data()
    {
        QTest::addColumn<int>("blocks");
        QTest::newRow("ulimit -f 1") << 1;
        QTest::newRow("ulimit -f 2") << 2;
    }

    void aQuitPastTheFileSizeLimitKeepsTheFilesWhole()
    {
        QFETCH(int, blocks);

        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString support = home.path() + QStringLiteral("/.local/share/Orvanta2/");
        const QString settingsFile = support + QStringLiteral("settings.plist");
        const QString chartFile = support + QStringLiteral("lasttemplate.tt");

        // A chart of several panes, which the first show restores; a first
        // run without a limit leaves the files a quit writes, and more
        // settings make the file larger than the limit, as a used one is.
        QByteArray panes;
        for (int i = 0; i < 12; ++i)
            panes += " <IndicatorView>\n  <Indicator name=\"RSI\">\n   <Parameter name=\"Period\">" + QByteArray::number(i + 5)
                     + "</Parameter>\n  </Indicator>\n </IndicatorView>\n";
        QVERIFY(TestSupport::writeFile(chartFile, "<Template>\n <ChartView>\n  <Type>Candle</Type>\n </ChartView>\n" + panes
                                                      + "</Template>\n"));
        QByteArray errors;
        QVERIFY2(run(home.path(), QString(), &errors), errors.constData());
        {
            QSettings settings(settingsFile, QSettings::IniFormat);
            for (int i = 0; i < 40; ++i)
                settings.setValue(QStringLiteral("Orvanta2/Kept%1").arg(i), QStringLiteral("a setting of the user, number %1").arg(i));
        }
        const QByteArray settingsBefore = TestSupport::readFile(settingsFile);
        const QByteArray chartBefore = TestSupport::readFile(chartFile);
        QVERIFY2(settingsBefore.size() > blocks * 1024 && settingsBefore.contains("\nWidth="), settingsBefore.constData());
        QVERIFY2(chartBefore.size() > blocks * 1024, chartBefore.constData());

        QVERIFY2(run(home.path(), QStringLiteral("ulimit -f %1").arg(blocks), &errors), errors.constData());

        QCOMPARE(TestSupport::readFile(settingsFile), settingsBefore);
        QCOMPARE(TestSupport::readFile(chartFile), chartBefore);
        QDomDocument chart;
        QVERIFY(chart.setContent(TestSupport::readFile(chartFile)));
        const QByteArray tooLarge = qt_error_string(EFBIG).toUtf8();
        const QList<QByteArray> lines = errors.split('\n');
        const auto said = [&](const QByteArray &what) {
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QByteArray &line) {
                return line.contains(what) && line.contains(tooLarge);
            });
        };
        QVERIFY2(said("settings.plist"), errors.constData());
        QVERIFY2(said("lasttemplate.tt"), errors.constData());
    }

private:
    // Runs quit_session's window in `home`, with `limit` (a shell command)
    // before it, and quits by the menu. True when it ended by itself with
    // status 0; `errors` gets its standard error.
    static bool run(const QString &home, const QString &limit, QByteArray *errors)
    {
        QProcess session;
        session.setProcessEnvironment(TestSupport::quitSessionEnvironment(home));
        session.setWorkingDirectory(home);
        const QString command = (limit.isEmpty() ? QString() : limit + QStringLiteral(" && "))
                                + QStringLiteral("exec \"$0\" idle menu");
        session.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command, QStringLiteral(QUIT_SESSION)});
        const bool ended = session.waitForStarted() && session.waitForFinished(60000);
        *errors = session.readAllStandardError();
        if (!ended) {
            session.kill();
            session.waitForFinished();
            errors->prepend("did not end: ");
            return false;
        }
        errors->prepend(QByteArray::number(session.exitCode()) + ": ");
        return session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0;
    }
};

ORVANTA_TEST_MAIN(TestQuitSaves)
#include "tst_quitsaves.moc"
