// The update check against the loopback maker's site: every outcome of the
// updates page in silent and in non-silent mode, the updates web page, the
// check box of "checkupdates", and a silent check at start-up that a server
// which never answers cannot hold up, and whose wait the user can cancel.

#include "widgets/App.h"
#include "widgets/BusyIndicators.h"
#include "widgets/MessageBox.h"
#include "widgets/Updater.h"
#include "data/Downloader.h"

#include "support/DialogAnswers.h"
#include "support/MessageLog.h"
#include "support/LoopbackService.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>

using QVWidgets::App;
using QVWidgets::MessageBox;
using QVWidgets::Updater;
using QVWidgets::UpdaterDialog;

// Tests Updater against a local HTTP service that serves files from the site folder m_data. Each
// outcome test writes updates.htm, calls slotUpdate, then reads lastOutcome, the dialog texts
// recorded by DialogAnswers, the requests the service logged and the URLs sent to Browser through
// the http URL handler. outcomes_data builds pages around the build date, so a line dated after it
// reads as a newer version. A silent check shows a dialog only for a newer version. MuteSite
// accepts connections and never replies, which drives the time-out, wait-label, Cancel and
// give-way tests. Declaring Outcome as a metatype lets it serve as a QTest column type.
Q_DECLARE_METATYPE(QVWidgets::Updater::Outcome)

namespace {

const QString newerText = "The newer version of Orvanta is available.\nGo to the updates web page?";
const QString noConnectionText = "No internet connection is available.\nTry to go to the update web page?";
const QString failedText =
    "The update check failed: the updates page names no version.\nTry to go to the update web page?";
const QString latestText =
    "<CENTER>You are using the latest version available.<BR>Go to the updates web page?</CENTER>";

// Gives the message each outcome is expected to show. NoDialog gets an empty string, but
// outcomes() then compares against an empty list instead.
QString messageFor(Updater::Outcome outcome)
{
    switch (outcome) {
    case Updater::NewerVersion: return newerText;
    case Updater::NoConnection: return noConnectionText;
    case Updater::LatestVersion: return latestText;
    case Updater::CheckFailed: return failedText;
    case Updater::NoDialog: break;
    }
    return QString();
}

// A site that takes every connection and never says a word.
class MuteSite
{
public:
    MuteSite()
    {
        // Listens on any free port of the loopback address; updatesLink reads that port back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection,
                         [this]() { m_held << m_server.nextPendingConnection(); });
    }
    bool isListening() const { return m_server.isListening(); }
    QString updatesLink() const { return QString("http://127.0.0.1:%1/updates.htm").arg(m_server.serverPort()); }
    bool wasReached() const { return !m_held.isEmpty(); }

private:
    QTcpServer m_server;
    QList<QTcpSocket *> m_held;
};

// Receives what the program hands to the system's browser.
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // setUrlHandler finds this slot by its name string, so it must stay a slot named slotOpen that
    // takes a QUrl.
    void slotOpen(const QUrl &url) { opened << url; }
};

} // namespace

class TestUpdater : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_data = QDir::currentPath() + "/site";
        QVERIFY(QDir().mkpath(m_data));
        m_service = std::make_unique<TestSupport::LoopbackService>(m_data);
        QVERIFY2(m_service->start(), qPrintable(m_service->errorString()));
        m_service->useAsService();
        // Any http URL the program opens through QDesktopServices lands in m_browser;
        // cleanupTestCase removes the handler.
        QDesktopServices::setUrlHandler("http", &m_browser, "slotOpen");
    }

    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("http");
        m_service.reset();
    }

    void theLinkIsOnTheMakersSite()
    {
        Updater updater(true);
        // Both links are expected to follow the service's base URL once useAsService has run: the
        // check reads updates.htm, and the page offered to the user is /updates/.
        QCOMPARE(updater.updatesCheckLink(), m_service->baseUrl() + "/updates.htm");
        QCOMPARE(UpdaterDialog::updatesPageUrl(), m_service->baseUrl() + "/updates/");
    }

    void outcomes_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<Updater::Outcome>("outcome");

        const QDate built = App::theApp()->buildDate();
        QVERIFY(built.isValid());
        // A version line is "OV:1.1." followed by the date as dd.MM.yyyy.
        auto line = [](const QDate &date) { return "OV:1.1." + date.toString("dd.MM.yyyy").toLatin1(); };
        // The OVLITE line does not contain "OV:", so it must be ignored. Because its year is 2099,
        // counting it would wrongly report a newer version, and the "tag missing" row expects
        // CheckFailed.
        const QByteArray head = "Release dates of the maker's products, one line each.\nOVLITE:1.1.01.01.2099\n";

        struct Row
        {
            const char *name;
            QByteArray page;
            bool exists;
            Updater::Outcome loud;
            Updater::Outcome quiet;
        };
        // Each row becomes two test rows: loud is the expected outcome when not silent, and quiet
        // the outcome when silent. Quiet is NoDialog everywhere except where a newer version is
        // found.
        const Row rows[] = {
            {"empty reply", "", true, Updater::NoConnection, Updater::NoDialog},
            {"no page (404)", "", false, Updater::NoConnection, Updater::NoDialog},
            {"tag missing", head, true, Updater::CheckFailed, Updater::NoDialog},
            {"an error page sent as 200", "<html><body><h1>Internal error</h1></body></html>\n", true, Updater::CheckFailed, Updater::NoDialog},
            {"same day", head + line(built) + "\n", true, Updater::LatestVersion, Updater::NoDialog},
            {"next day", head + line(built.addDays(1)) + "\n", true, Updater::NewerVersion, Updater::NewerVersion},
            {"day before", head + line(built.addDays(-1)) + "\n", true, Updater::LatestVersion, Updater::NoDialog},
            // Whatever ends the line ends the date: LF, CR LF, CR alone, the
            // end of the page; blanks after the date are no part of it.
            {"CR LF ends the date", head + line(built.addDays(1)) + "\r\n", true, Updater::NewerVersion, Updater::NewerVersion},
            {"CR LF, same day", head + line(built) + "\r\n", true, Updater::LatestVersion, Updater::NoDialog},
            {"CR alone ends the date", head + line(built.addDays(1)) + "\rOVLITE:1.1.01.01.2000\r", true, Updater::NewerVersion, Updater::NewerVersion},
            {"CR CR LF", head + line(built.addDays(1)) + "\r\r\n", true, Updater::NewerVersion, Updater::NewerVersion},
            {"trailing blanks", head + line(built.addDays(1)) + " \t \n", true, Updater::NewerVersion, Updater::NewerVersion},
            {"byte order mark first", "\xEF\xBB\xBF" + line(built.addDays(1)) + "\r\n", true, Updater::NewerVersion, Updater::NewerVersion},
            {"last line without a break", head + line(built.addDays(1)), true, Updater::NewerVersion, Updater::NewerVersion},
            {"one line without a break, same day", line(built), true, Updater::LatestVersion, Updater::NoDialog},
            {"a tag that ends the page", head + "OV:1.1.", true, Updater::CheckFailed, Updater::NoDialog},
            {"first tag counts", line(built) + "\n" + line(built.addDays(30)) + "\n", true, Updater::LatestVersion, Updater::NoDialog},
            {"text ends at a NUL", QByteArray("notes\0", 6) + line(built.addDays(1)) + "\n", true, Updater::CheckFailed, Updater::NoDialog},
            // A date that does not read names no version: the check failed.
            {"date not readable", "OV:1.1.31.02.2099\n", true, Updater::CheckFailed, Updater::NoDialog},
            {"date not readable, CR LF", "OV:1.1.31.02.2027\r\n", true, Updater::CheckFailed, Updater::NoDialog},
            {"text after the date", "OV:1.1.01.01.2099 beta\n", true, Updater::CheckFailed, Updater::NoDialog},
            {"a sign for a digit", "OV:1.1.+1.01.2099\n", true, Updater::CheckFailed, Updater::NoDialog},
        };
        for (const Row &row : rows) {
            QTest::newRow(qPrintable(QString("%1, not silent").arg(row.name))) << row.page << row.exists << false << row.loud;
            QTest::newRow(qPrintable(QString("%1, silent").arg(row.name))) << row.page << row.exists << true << row.quiet;
        }
    }

    void outcomes()
    {
        QFETCH(QByteArray, page);
        QFETCH(bool, exists);
        QFETCH(bool, silent);
        QFETCH(Updater::Outcome, outcome);

        // Removing the file first makes an exists=false row get a missing page and leaves no page
        // from the previous row.
        QFile::remove(m_data + "/updates.htm");
        if (exists)
            QVERIFY(TestSupport::writeFile(m_data + "/updates.htm", page));
        m_service->clearRequests();
        m_browser.opened.clear();

        TestSupport::DialogAnswers answers({MessageBox::No});
        Updater updater(silent);
        // The log starts after the Updater is built, so it captures what slotUpdate prints.
        TestSupport::MessageLog log;
        updater.slotUpdate();
        // Its diagnostics stay in a category that is off unless turned on.
        QCOMPARE(log.texts(QtDebugMsg), QStringList());

        QCOMPARE(updater.lastOutcome(), outcome);
        QCOMPARE(answers.asked(), outcome == Updater::NoDialog ? QStringList() : QStringList{messageFor(outcome)});
        // Exactly one GET is expected per check, with no retry, whatever the outcome.
        QVERIFY(m_service->waitForRequests(1));
        QCOMPARE(m_service->requests(), QStringList{"GET /updates.htm HTTP/1.1"});
        QVERIFY(m_browser.opened.isEmpty());
        // The wait label is gone once the check has returned.
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QVWidgets::WaitLabel *>(widget) && widget->isVisible()));
    }

    void yesOpensTheUpdatesPage()
    {
        // A 2099 date lies after any build date the tests run with, so a newer version is found.
        QVERIFY(TestSupport::writeFile(m_data + "/updates.htm", "OV:1.1.01.01.2099\n"));
        m_browser.opened.clear();
        TestSupport::DialogAnswers answers({MessageBox::Yes});
        Updater updater(true);
        updater.slotUpdate();
        QCOMPARE(answers.asked(), QStringList{newerText});
        // Yes opens the /updates/ page, not the updates.htm file the check read.
        QCOMPARE(m_browser.opened, QList<QUrl>{QUrl(m_service->baseUrl() + "/updates/")});
    }

    void theDialogItself()
    {
        // Set true first so the box starts ticked whatever earlier tests stored.
        App::theApp()->setSettingsValue("checkupdates", true);
        UpdaterDialog dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Orvanta2 Updates Notification"));
        QVERIFY(dialog.checkBox()->isChecked());
        dialog.show();
        // Unticking stores at once, whichever button closes the dialog.
        QTest::mouseClick(dialog.checkBox(), Qt::LeftButton);
        QCOMPARE(App::theApp()->settingsValue("checkupdates", true).toBool(), false);
        // The dialog's No button is found by its text; it closes the dialog as Rejected.
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            if (button->text() == "No")
                QTest::mouseClick(button, Qt::LeftButton);
        }
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // A new dialog reads the stored false; the setting is then put back to true for later
        // tests.
        UpdaterDialog next;
        QVERIFY(!next.checkBox()->isChecked());
        App::theApp()->setSettingsValue("checkupdates", true);
    }

    void aSilentServerCannotHoldTheStartUp_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("silent") << true << QStringList();
        // When not silent, the time-out ends in the no-connection dialog.
        QTest::newRow("not silent") << false << QStringList{noConnectionText};
    }

    void aSilentServerCannotHoldTheStartUp()
    {
        QFETCH(bool, silent);
        QFETCH(QStringList, asked);

        // Accepts the connection and never says a word.
        MuteSite mute;
        QVERIFY(mute.isListening());
        // A one-second time-out: finishing under 5000 ms proves the silent server cannot hold the
        // check past it.
        App::theApp()->setSettingsValue("NetworkTimeoutSeconds", 1);

        // While the check waits, the wait label is up and the program lives.
        bool labelSeen = false;
        // This fires 300 ms in, while slotUpdate is still waiting. It can only fire because the
        // wait runs an event loop, and labelSeen is checked right after slotUpdate returns.
        QTimer::singleShot(300, [&labelSeen]() {
            for (QWidget *widget : QApplication::topLevelWidgets())
                labelSeen = labelSeen || (qobject_cast<QVWidgets::WaitLabel *>(widget) && widget->isVisible());
        });

        TestSupport::DialogAnswers answers({MessageBox::No});
        Updater updater(silent);
        updater.setUpdatesCheckLink(mute.updatesLink());
        QElapsedTimer clock;
        clock.start();
        updater.slotUpdate();
        QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(labelSeen);
        QCOMPARE(answers.asked(), asked);
        QVERIFY(mute.wasReached());
        // Removing the key restores the default time-out for later tests.
        App::theApp()->settings()->remove("Orvanta2/NetworkTimeoutSeconds");
    }

    // The wait label of a check that waits for a site that never answers
    // lies over the window for as long as the time-out allows: its Cancel
    // ends the check at once, with no dialog, silent or not.
    void theWaitCanBeCancelled_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("silent") << true;
        QTest::newRow("not silent") << false;
    }

    void theWaitCanBeCancelled()
    {
        QFETCH(bool, silent);
        MuteSite mute;
        QVERIFY(mute.isListening());

        bool clicked = false;
        // No time-out is set here, so finishing under 3000 ms rests on this click of the visible
        // Cancel button.
        QTimer::singleShot(300, [&clicked]() {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (!qobject_cast<QVWidgets::WaitLabel *>(widget) || !widget->isVisible())
                    continue;
                for (QPushButton *button : widget->findChildren<QPushButton *>()) {
                    if (button->text() == QLatin1String("Cancel") && button->isVisible()) {
                        QTest::mouseClick(button, Qt::LeftButton);
                        clicked = true;
                    }
                }
            }
        });

        TestSupport::DialogAnswers answers({MessageBox::No});
        Updater updater(silent);
        updater.setUpdatesCheckLink(mute.updatesLink());
        QElapsedTimer clock;
        clock.start();
        updater.slotUpdate();
        QVERIFY(clicked);
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        // A cancelled check ends with no dialog even when not silent.
        QCOMPARE(updater.lastOutcome(), Updater::NoDialog);
        QCOMPARE(answers.asked(), QStringList());
        for (QWidget *widget : QApplication::topLevelWidgets())
            QVERIFY(!(qobject_cast<QVWidgets::WaitLabel *>(widget) && widget->isVisible()));
    }

    // The start-up check is the program's own: an action the user asks for
    // while it waits for a site that never answers ends it without a word
    // and starts at once. A check the user asked for (Help, Updates) is
    // waited for.
    void theStartUpCheckGivesWayToTheUser_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("at start-up") << true;
        QTest::newRow("asked for") << false;
    }

    void theStartUpCheckGivesWayToTheUser()
    {
        QFETCH(bool, silent);
        MuteSite mute;
        QVERIFY(mute.isListening());
        // A three-second time-out: the check the user asked for must wait it out, so the action
        // runs no earlier than about 2500 ms.
        App::theApp()->setSettingsValue("NetworkTimeoutSeconds", 3);
        // The guard restores the default time-out even when a QVERIFY returns early.
        const auto back = qScopeGuard([] { App::theApp()->settings()->remove("Orvanta2/NetworkTimeoutSeconds"); });

        QElapsedTimer clock;
        qint64 ranAt = -1;
        // At 300 ms, while the check waits, an action is handed to runOrPost; ranAt records when
        // it actually runs.
        QTimer::singleShot(300, [&]() {
            QVERIFY(QVRequest::AfterWaits::runOrPost(this, QStringLiteral("an update"),
                                                     [&] { ranAt = clock.elapsed(); }));
        });
        TestSupport::DialogAnswers answers({MessageBox::Ok, MessageBox::No});
        Updater updater(silent);
        updater.setUpdatesCheckLink(mute.updatesLink());
        clock.start();
        updater.slotUpdate();
        // QTRY_VERIFY keeps processing events until the action has run, up to its default limit.
        QTRY_VERIFY(ranAt >= 0);
        if (silent) {
            // At start-up the check gives way at once: the action runs long before the time-out,
            // and the check ends with no dialog.
            QVERIFY2(ranAt < 2000, qPrintable(QString::number(ranAt)));
            QCOMPARE(updater.lastOutcome(), Updater::NoDialog);
            QCOMPARE(answers.asked(), QStringList());
        } else {
            QVERIFY2(ranAt >= 2500, qPrintable(QString::number(ranAt)));
            // The check the user asked for waited out the time-out and reports no connection.
            QCOMPARE(updater.lastOutcome(), Updater::NoConnection);
        }
    }

private:
    QString m_data;
    std::unique_ptr<TestSupport::LoopbackService> m_service;
    Browser m_browser;
};

ORVANTA_APP_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
