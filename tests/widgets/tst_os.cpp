// The desktop layer: start at login through an autostart entry, revealing a
// file through the file manager service, the sleep and logout notices from
// logind, and the quiet fall-backs when a bus or service is missing. The bus
// tests run on a private message bus started for this test, with the
// services faked in this process.

#include "widgets/App.h"
#include "widgets/platform/Os.h"
#include "widgets/platform/Os_linux.h"

#include "support/TestMain.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

namespace {

// Stands in for the desktop's file manager; lives on its own thread, since
// the layer under test waits for the reply without an event loop.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")

public:
    // Returns a copy taken under the mutex, because ShowItems runs on the manager's thread while
    // the test reads from the main thread.
    QStringList shown() const
    {
        QMutexLocker lock(&m_mutex);
        return m_shown;
    }

public slots:
    // Called over the bus with the URIs to reveal; records all of them and ignores the second
    // argument.
    void ShowItems(const QStringList &uris, const QString &)
    {
        QMutexLocker lock(&m_mutex);
        m_shown += uris;
    }

private:
    // Mutable so the const reader can lock it; it guards m_shown between the two threads.
    mutable QMutex m_mutex;
    QStringList m_shown;
};

// Receives what the layer hands to the desktop's default opener.
class OpenedUrls : public QObject
{
    Q_OBJECT

public:
    // Every URL the desktop opener was asked for, in order; the tests clear it once they have
    // checked it.
    QList<QUrl> urls;

public slots:
    void slotOpen(const QUrl &url) { urls.append(url); }
};

// A message bus of our own, configured to let anyone own any name.
class PrivateBus
{
public:
    // Returns false, so the caller can skip, when dbus-daemon is not on the path, does not start
    // within 5 s or prints no address. The daemon listens on a socket named bus inside folder.
    // --nofork keeps it a child of m_process so the destructor can stop it, and --print-address=1
    // writes its address as the first line of standard output, which becomes address().
    bool start(const QString &folder)
    {
        const QString daemon = QStandardPaths::findExecutable("dbus-daemon");
        if (daemon.isEmpty())
            return false;
        const QString config = folder + "/bus.conf";
        TestSupport::writeFile(
            config,
            "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
            " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
            "<busconfig><type>session</type><listen>unix:path=" +
                QFile::encodeName(folder) +
                "/bus</listen><auth>EXTERNAL</auth>"
                "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        m_process.start(daemon, {"--config-file=" + config, "--nofork", "--print-address=1"});
        if (!m_process.waitForStarted(5000) || !m_process.waitForReadyRead(5000))
            return false;
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
        return !m_address.isEmpty();
    }

    // Stops the daemon and waits up to 3 s for it to exit, so the bus does not outlive the test
    // run.
    ~PrivateBus()
    {
        m_process.terminate();
        m_process.waitForFinished(3000);
    }

    // Empty until start() has succeeded.
    QString address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};

} // namespace

class TestOs : public QObject
{
    Q_OBJECT

private slots:
    // Routes every file URL the layer opens through QDesktopServices into m_opened, so the
    // fall-back of opening the folder can be counted and no real file manager opens.
    void initTestCase()
    {
        QDesktopServices::setUrlHandler("file", &m_opened, "slotOpen");
    }

    // Quitting the thread emits finished, which deletes the fake file manager on that thread;
    // waiting makes sure the thread has stopped before its member is destroyed.
    void cleanupTestCase()
    {
        QDesktopServices::unsetUrlHandler("file");
        m_managerThread.quit();
        m_managerThread.wait();
    }

    void neutralResults()
    {
        // The name gets a lib prefix and a .so suffix, even when it is empty; the window calls
        // must leave the flags as they were and accept a null window, and the icon number calls
        // must simply return.
        QCOMPARE(Os::nativeLibraryName("orvanta"), QStringLiteral("liborvanta.so"));
        QCOMPARE(Os::nativeLibraryName(""), QStringLiteral("lib.so"));
        QCOMPARE(Os::scaleFactor(), 1.0);

        QWidget window;
        const Qt::WindowFlags flags = window.windowFlags();
        Os::hideWindowFromTaskBar(&window);
        Os::hideWindowFromTaskBar(nullptr);
        QCOMPARE(window.windowFlags(), flags);
        Os::setAppIconNumber(0);
        Os::unsetAppIconNumber();
    }

    void withoutBusesEverythingDegradesQuietly()
    {
        // Names of connections that were never opened, so every bus call fails and each feature
        // must take its fall-back.
        Os_linux::useBuses("no-such-bus", "no-such-bus");
        Os *os = Os::instance();
        QVERIFY(os);
        QVERIFY(!Os_linux::notificationsActive());

        // A missing file and an empty path both fail without handing anything to the opener.
        QVERIFY(!Os::openFolderAndSelectFile(QDir::currentPath() + "/missing.csv"));
        QVERIFY(!Os::openFolderAndSelectFile(QString()));
        QVERIFY(m_opened.urls.isEmpty());

        // No file manager: the folder that holds the file is opened instead.
        QVERIFY(TestSupport::writeFile("quotes/AAPL.csv", "x"));
        QVERIFY(Os::openFolderAndSelectFile("quotes/AAPL.csv"));
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl::fromLocalFile(QDir::currentPath() + "/quotes")});
        // Cleared so the later bus test can count its own openings from zero.
        m_opened.urls.clear();
    }

    void autostartEntry()
    {
        const QString path = Os_linux::autostartFilePath();
        QCOMPARE(path, QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           "/autostart/Orvanta2.desktop");
        QVERIFY(path.startsWith(QDir::homePath()));
        QVERIFY(!Os::isAutorunAtLogon());
        // Another program's entry stays whatever we do.
        const QString other = QFileInfo(path).absolutePath() + "/other.desktop";
        QVERIFY(TestSupport::writeFile(other, "[Desktop Entry]\nExec=other\n"));

        // Switching on twice must still leave one entry with one Exec line, and that line names
        // this program's own path.
        Os::changeAutorunAtLogon(true);
        Os::changeAutorunAtLogon(true);
        QVERIFY(Os::isAutorunAtLogon());
        const QString text = QString::fromUtf8(TestSupport::readFile(path));
        QCOMPARE(text.count("[Desktop Entry]"), 1);
        QCOMPARE(text.count("\nExec="), 1);
        QVERIFY(text.contains("Type=Application\n"));
        QVERIFY(text.contains("Exec=" + QCoreApplication::applicationFilePath() + "\n"));

        // Switching off deletes only our entry; a second switch-off, with no file left, must just
        // return.
        Os::changeAutorunAtLogon(false);
        QVERIFY(!Os::isAutorunAtLogon());
        QVERIFY(!QFile::exists(path));
        QVERIFY(QFile::exists(other));
        Os::changeAutorunAtLogon(false);
    }

    void autostartEntrySwitchedOffByTheUserStays()
    {
        const QString path = Os_linux::autostartFilePath();
        QVERIFY(TestSupport::writeFile(path, "[Desktop Entry]\nType=Application\nExec=" +
                                                 Os_linux::autostartExec().toUtf8() +
                                                 "\nHidden=true\n"));
        // An entry marked Hidden=true counts as off, and switching off keeps the user's file
        // instead of deleting it; switching on then turns it on again.
        QVERIFY(!Os::isAutorunAtLogon());
        Os::changeAutorunAtLogon(false);
        QVERIFY(QFile::exists(path));
        Os::changeAutorunAtLogon(true);
        QVERIFY(Os::isAutorunAtLogon());
        Os::changeAutorunAtLogon(false);
    }

    void execLineIsQuoted_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("quoted");
        // A path with no special characters stays bare; a blank makes the whole argument
        // double-quoted, and inside the quotes a dollar sign and a double quote each get a
        // backslash in front.
        QTest::newRow("plain") << "/opt/orvanta/bin/orvanta" << "/opt/orvanta/bin/orvanta";
        QTest::newRow("blank") << "/opt/my apps/orvanta" << "\"/opt/my apps/orvanta\"";
        QTest::newRow("dollar and quote") << "/opt/a$b\"c" << "\"/opt/a\\$b\\\"c\"";
    }

    void execLineIsQuoted()
    {
        QFETCH(QString, argument);
        QFETCH(QString, quoted);
        QCOMPARE(Os_linux::quoteExecArgument(argument), quoted);
    }

    void fileManagerAndLogindOnABus()
    {
        // The bus socket lives in the current directory; without dbus-daemon the whole bus test is
        // skipped.
        if (!m_bus.start(QDir::currentPath()))
            QSKIP("dbus-daemon is not installed");
        // A separate connection plays the services: it owns the logind name, later the file
        // manager name, and sends the logind signals.
        QDBusConnection services = QDBusConnection::connectToBus(m_bus.address(), "fake-services");
        QVERIFY(services.isConnected());
        QVERIFY(services.registerService("org.freedesktop.login1"));

        // The layer is pointed at a second connection to the same bus for both of its buses, so it
        // reaches the fake services as it would a desktop's.
        QVERIFY(QDBusConnection::connectToBus(m_bus.address(), "os-bus").isConnected());
        Os_linux::useBuses("os-bus", "os-bus");
        Os_linux::initNotifications();
        QVERIFY(Os_linux::notificationsActive());

        // The file manager is not there yet: the folder is opened instead.
        QVERIFY(TestSupport::writeFile("lists/My List.sym", "AAPL"));
        QVERIFY(Os::openFolderAndSelectFile("lists/My List.sym"));
        // No file manager name is on the bus yet, so the one URL recorded is the folder.
        QCOMPARE(m_opened.urls.size(), 1);

        // Moved to its thread before it is exported; it is deleted there when the thread finishes.
        auto *manager = new FakeFileManager;
        manager->moveToThread(&m_managerThread);
        connect(&m_managerThread, &QThread::finished, manager, &QObject::deleteLater);
        m_managerThread.start();
        QVERIFY(services.registerObject("/org/freedesktop/FileManager1", manager,
                                        QDBusConnection::ExportAllSlots));
        // With the object registered and the name owned, the same call now reaches the fake
        // manager.
        QVERIFY(services.registerService("org.freedesktop.FileManager1"));

        QVERIFY(Os::openFolderAndSelectFile("lists/My List.sym"));
        // The path is made absolute and the blank percent-encoded in the file URI; the opener
        // count stays 1, so no folder was opened as well.
        QCOMPARE(manager->shown(),
                 QStringList{"file://" + QDir::currentPath() + "/lists/My%20List.sym"});
        QCOMPARE(m_opened.urls.size(), 1);

        QSignalSpy standBy(Os::instance(), &Os::atSwitchToStandBy);
        QSignalSpy wakeUp(Os::instance(), &Os::atWakeUpFromStandBy);
        QSignalSpy logout(Os::instance(), &Os::atUserLogout);
        // Sends a logind Manager signal with one boolean, as logind does before and after sleep or
        // shutdown; returns whether the send succeeded.
        auto send = [&services](const char *name, bool start) {
            QDBusMessage signal = QDBusMessage::createSignal(
                "/org/freedesktop/login1", "org.freedesktop.login1.Manager", name);
            signal << start;
            return services.send(signal);
        };
        QVERIFY(send("PrepareForSleep", true));
        // Delivery is asynchronous, so each count is polled until the signal has arrived.
        QTRY_COMPARE(standBy.count(), 1);
        QVERIFY(send("PrepareForSleep", false));
        QTRY_COMPARE(wakeUp.count(), 1);
        QVERIFY(send("PrepareForShutdown", true));
        QTRY_COMPARE(logout.count(), 1);
        // A cancelled shutdown is no logout.
        QVERIFY(send("PrepareForShutdown", false));
        // Gives a wrongly delivered signal time to arrive before checking that no count moved.
        QTest::qWait(100);
        QCOMPARE(logout.count(), 1);
        QCOMPARE(standBy.count(), 1);
        QCOMPARE(wakeUp.count(), 1);
    }

    void suspendedApplicationEndsTheSession()
    {
        QSignalSpy logout(Os::instance(), &Os::atUserLogout);
        // The state change is emitted by hand: an inactive application is still in its session,
        // and only a suspended one counts as a logout.
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        QCOMPARE(logout.count(), 0);
        emit qApp->applicationStateChanged(Qt::ApplicationSuspended);
        QCOMPARE(logout.count(), 1);
    }

private:
    OpenedUrls m_opened;
    PrivateBus m_bus;
    QThread m_managerThread;
};

ORVANTA_APP_TEST_MAIN(TestOs)
#include "tst_os.moc"
