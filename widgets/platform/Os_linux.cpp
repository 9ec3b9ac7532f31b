/*
 * Carries out the Linux side of Os over D-Bus, the file system and the application's state.
 * File-scope names choose either named connections or the real buses, so useBuses must run before
 * initNotifications. Autostart writes a desktop entry whose Exec value is this executable, first
 * quoted and then escaped, and counts an entry as ours only when that value matches and the entry
 * is not hidden. The notifier is made once and passes logind's sleep and shutdown signals, and the
 * application's suspension, on as the Os singleton's signals.
 */
#include "widgets/platform/Os_linux.h"

#include "widgets/platform/Os.h"

#include "widgets/SystemBrowser.h"

#include "VTools/WholeFile.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTextStream>
#include <QUrl>

namespace {

const char loginService[] = "org.freedesktop.login1";
const char loginPath[] = "/org/freedesktop/login1";
const char loginInterface[] = "org.freedesktop.login1.Manager";
const char fileManagerService[] = "org.freedesktop.FileManager1";
const char fileManagerPath[] = "/org/freedesktop/FileManager1";
// A file manager that does not answer within this time counts as missing.
const int fileManagerTimeoutMs = 3000;

QString systemBusName;
QString sessionBusName;
Os_linux_Notifier *notifier = nullptr;
// Set only by a successful subscribe; while it is false, initNotifications keeps the same notifier
// and tries again.
bool notifierSubscribed = false;

QDBusConnection systemBus()
{
    // A non-empty name refers to a connection opened earlier with QDBusConnection::connectToBus
    // under that name.
    return systemBusName.isEmpty() ? QDBusConnection::systemBus() : QDBusConnection(systemBusName);
}

QDBusConnection sessionBus()
{
    return sessionBusName.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(sessionBusName);
}

} // namespace

QString Os_linux::quoteExecArgument(const QString &argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument is quoted too and becomes ""; a single reserved character is enough to
    // quote the whole argument.
    bool needsQuotes = argument.isEmpty();
    for (const QChar c : argument)
        needsQuotes = needsQuotes || reserved.contains(c);
    if (!needsQuotes)
        return argument;
    QString quoted;
    for (const QChar c : argument) {
        // Inside the double quotes only these four characters are escaped, so /a$b c becomes
        // "/a\$b c".
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// A desktop file's string values escape the backslash once more.
QString escapeValue(const QString &value)
{
    QString escaped = value;
    // This is applied on top of quoteExecArgument, so /a$b c is stored in the file as "/a\\$b c".
    // That is why isOurEntry escapes the value before comparing.
    return escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
}

// Key/value pairs of the [Desktop Entry] group of a desktop file.
QMap<QString, QString> readDesktopEntry(const QString &path)
{
    QMap<QString, QString> entry;
    QFile file(path);
    // A missing or unreadable file gives an empty map, and isOurEntry reads that as not ours.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entry;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool inGroup = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header switches collection on or off, so keys in other groups are
            // ignored, even when those groups follow [Desktop Entry].
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int eq = line.indexOf(QLatin1Char('='));
        // Skips comment lines and lines with an empty key. A repeated key keeps its last value,
        // and values stay unescaped.
        if (inGroup && eq > 0 && !line.startsWith(QLatin1Char('#')))
            entry.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return entry;
}

bool isOurEntry(const QMap<QString, QString> &entry)
{
    // An entry for another executable path, or one marked Hidden=true, is not ours.
    return entry.value(QStringLiteral("Exec")) == escapeValue(Os_linux::autostartExec()) &&
           entry.value(QStringLiteral("Hidden")) != QLatin1String("true");
}

} // namespace

void Os_linux::useBuses(const QString &systemName, const QString &sessionName)
{
    systemBusName = systemName;
    sessionBusName = sessionName;
}

void Os_linux::initNotifications()
{
    // The notifier is made once; subscribing is tried again on each call until it succeeds.
    if (!notifier)
        notifier = new Os_linux_Notifier;
    if (!notifierSubscribed)
        notifierSubscribed = notifier->subscribe();
}

bool Os_linux::notificationsActive()
{
    return notifierSubscribed;
}

void Os_linux::emitSignalAtSwitchToStandBy()
{
    emit Os::instance()->atSwitchToStandBy();
}

void Os_linux::emitSignalAtWakeUpFromStandBy()
{
    emit Os::instance()->atWakeUpFromStandBy();
}

void Os_linux::emitSignalAtUserLogout()
{
    emit Os::instance()->atUserLogout();
}

void Os_linux::setAppIconNumber(int)
{
    // Linux desktops have no common icon badge.
}

void Os_linux::unsetAppIconNumber()
{
}

QString Os_linux::autostartFilePath()
{
    // For example, with config home ~/.config and application name Foo, the path is
    // ~/.config/autostart/Foo.desktop.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart/") + QCoreApplication::applicationName() +
           QStringLiteral(".desktop");
}

QString Os_linux::autostartExec()
{
    return quoteExecArgument(QCoreApplication::applicationFilePath());
}

bool Os_linux::isAutorunAtLogon()
{
    return isOurEntry(readDesktopEntry(autostartFilePath()));
}

void Os_linux::changeAutorunAtLogon(bool on)
{
    const QString path = autostartFilePath();
    if (!on) {
        // Only our own entry goes; one the user switched off (Hidden) stays.
        if (isOurEntry(readDesktopEntry(path)) && !QFile::remove(path))
            qWarning("Os: could not remove the autostart entry %s", qPrintable(path));
        return;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    QTextStream out(&bytes, QIODevice::WriteOnly);
    out.setCodec("UTF-8");
    // Hidden=false keeps isOurEntry true for the written file, and the Exec line is escaped the
    // same way isOurEntry compares it.
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=" << QCoreApplication::applicationName() << '\n'
        << "Exec=" << escapeValue(autostartExec()) << '\n'
        << "Hidden=false\n"
        << "X-GNOME-Autostart-enabled=true\n";
    // Moves the stream's buffered text into bytes before they are written.
    out.flush();
    QString why;
    // Failures here and on removal are only logged; isAutorunAtLogon reports the state that
    // results.
    if (!VTools::WholeFile::write(path, bytes, &why))
        qWarning("Os: could not write the autostart entry %s: %s", qPrintable(path), qPrintable(why));
}

bool Os_linux::openFolderAndSelectFile(const QString &path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return false;

    QDBusConnection bus = sessionBus();
    if (bus.isConnected()) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QLatin1String(fileManagerService), QLatin1String(fileManagerPath),
            QLatin1String(fileManagerService), QStringLiteral("ShowItems"));
        // ShowItems takes a list of file URIs and a start-up id, which is left empty here.
        call << QStringList{QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded)}
             << QString();
        // Blocks the caller for up to fileManagerTimeoutMs. An error reply, or no reply within
        // that time, falls through to opening the folder.
        const QDBusMessage reply = bus.call(call, QDBus::Block, fileManagerTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    // No file manager service: at least show the folder that holds the file
    // (the user is told when nothing takes that either).
    return QVWidgets::SystemBrowser::openFolder(info.absolutePath());
}

double Os_linux::scaleFactor()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return 1.0;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->devicePixelRatio() : 1.0;
}

Os_linux_Notifier::Os_linux_Notifier(QObject *parent)
    : QObject(parent)
{
    // Without a QGuiApplication there are no state changes, so suspension is never reported.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &Os_linux_Notifier::slotApplicationStateChanged);
}

bool Os_linux_Notifier::subscribe()
{
    QDBusConnection bus = systemBus();
    if (!bus.isConnected())
        return false;
    // QDBusConnection::connect takes the slot as an old-style SLOT string.
    const bool sleep = bus.connect(QLatin1String(loginService), QLatin1String(loginPath),
                                   QLatin1String(loginInterface), QStringLiteral("PrepareForSleep"),
                                   this, SLOT(slotPrepareForSleep(bool)));
    const bool shutdown = bus.connect(
        QLatin1String(loginService), QLatin1String(loginPath), QLatin1String(loginInterface),
        QStringLiteral("PrepareForShutdown"), this, SLOT(slotPrepareForShutdown(bool)));
    return sleep && shutdown;
}

void Os_linux_Notifier::slotPrepareForSleep(bool start)
{
    // logind sends true just before sleeping and false after waking.
    if (start)
        Os_linux::emitSignalAtSwitchToStandBy();
    else
        Os_linux::emitSignalAtWakeUpFromStandBy();
}

void Os_linux_Notifier::slotPrepareForShutdown(bool start)
{
    // A power-off counts as the end of the session.
    if (start)
        Os_linux::emitSignalAtUserLogout();
}

void Os_linux_Notifier::slotApplicationStateChanged(Qt::ApplicationState state)
{
    // Only suspension counts; the hidden, inactive and active states are ignored.
    if (state == Qt::ApplicationSuspended)
        Os_linux::emitSignalAtUserLogout();
}
