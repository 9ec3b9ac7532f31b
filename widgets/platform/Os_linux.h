// Os_linux: the Linux side of Os.
//
// Sleep and wake come from logind's PrepareForSleep signal and the power-off
// from its PrepareForShutdown signal on the system bus; the end of the
// session from the application being suspended; revealing a file goes to the
// freedesktop FileManager1 service on the session bus, with opening the
// folder as the fall-back; start at login is an XDG autostart entry. Each
// piece gives the neutral result, quietly, when its bus or service is
// missing. Static functions only; GUI thread only.
#pragma once

#include <QObject>
#include <QString>

class Os_linux
{
public:
    Os_linux() = delete;

    // Subscribes once to the desktop's notices; later calls do nothing.
    static void initNotifications();
    static bool notificationsActive();

    static void emitSignalAtSwitchToStandBy();
    static void emitSignalAtWakeUpFromStandBy();
    static void emitSignalAtUserLogout();

    static void setAppIconNumber(int number);
    static void unsetAppIconNumber();

    // The autostart entry: <XDG config home>/autostart/<application name>.desktop.
    static QString autostartFilePath();
    // The Exec value of our entry: this executable, quoted for a desktop file.
    static QString autostartExec();
    // One argument of an Exec line, quoted as the desktop entry rules ask.
    static QString quoteExecArgument(const QString &argument);
    static bool isAutorunAtLogon();
    static void changeAutorunAtLogon(bool on);

    static bool openFolderAndSelectFile(const QString &path);
    static double scaleFactor();

    // Named connections (QDBusConnection::connectToBus) to use in place of
    // the system and session buses; empty names mean the real buses. Must be
    // set before the notices are subscribed to.
    static void useBuses(const QString &systemBusName, const QString &sessionBusName);
};

// Receives the desktop's notices and passes them on as the signals of Os.
class Os_linux_Notifier : public QObject
{
    Q_OBJECT

public:
    explicit Os_linux_Notifier(QObject *parent = nullptr);
    // True when the system bus was there to subscribe on.
    bool subscribe();

public slots:
    void slotPrepareForSleep(bool start);
    void slotPrepareForShutdown(bool start);
    void slotApplicationStateChanged(Qt::ApplicationState state);
};
