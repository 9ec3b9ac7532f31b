// Os: the desktop services the toolkit does not offer, in one place.
//
// Portable code reveals a file in the file manager, asks for the screen's
// scale factor, sets the icon badge or the start at login only through these
// static functions; the singleton carries the desktop's notices of sleep,
// wake-up and the end of the user's session as signals. Every function
// forwards to the Linux layer (Os_linux), which degrades quietly to the
// neutral result when a desktop service is missing.
#pragma once

#include <QObject>
#include <QString>

class QWidget;

class Os : public QObject
{
    Q_OBJECT

public:
    // The singleton; the first call creates it and subscribes to the notices.
    static Os *instance();
    ~Os() override;

    // Icon badges have no counterpart on Linux desktops: both do nothing.
    static void setAppIconNumber(int number);
    static void unsetAppIconNumber();

    // Start at login through the desktop's autostart entry for this program.
    static bool isAutorunAtLogon();
    static void changeAutorunAtLogon(bool on);

    // Does nothing on this platform, whatever the window.
    static void hideWindowFromTaskBar(QWidget *window);
    // The platform's file name of a shared library: "lib" + name + ".so".
    static QString nativeLibraryName(const QString &name);

    // Opens the file manager on the folder of `path` with the file selected;
    // false when the path does not exist or nothing could be opened (the
    // user is then told, through SystemBrowser).
    static bool openFolderAndSelectFile(const QString &path);
    // The primary screen's device pixel ratio; 1.0 when there is no screen.
    static double scaleFactor();

signals:
    void atSwitchToStandBy();
    void atWakeUpFromStandBy();
    void atUserLogout();

private:
    Os();
    static Os *s_instance;
};
