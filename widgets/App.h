// QVWidgets::App: the program's one application object.
//
// Created first thing by main and alive until it returns; every part of the
// program reaches it through App::theApp(). It owns the settings store
// ("settings.plist" in the support folder, INI form, every key under the
// application name), names the per-user folders, remembers the folders in
// which the user last opened and saved a file, and carries the current
// language code. It also tracks whether the application is active, knows
// its build date, tells the program's flavour and offers small tools for the
// widget library (finding widgets, posting synthetic clicks). As each spin
// box is polished it gives it the program's rule for typed numbers
// (NumberEntry).
//
// Beyond the charts it carries the program's contact with its users
// (AppContact.cpp): a reminder that every so many runs asks the user to tell
// friends about the program or to rate it, the share links, the e-mails to
// the maker and to a friend, and the introduction slide show, offered once
// after start-up. Every page and e-mail goes through SystemBrowser.
#pragma once

#include <QApplication>
#include <QDate>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

#include <functional>

class QSettings;

namespace QVWidgets {

class HelpDialog;

class App : public QApplication
{
    Q_OBJECT

public:
    // The reminder dialog that callReminder schedules.
    enum ReminderKind {
        RateReminder = 0,
        TellReminder = 1,
        // Resolved when scheduled: rate in the store flavour, tell otherwise.
        RateOrTellReminder = 2
    };
    Q_ENUM(ReminderKind)

    App(int &argc, char **argv, const QString &organisationName, const QString &applicationName);
    ~App() override;

    static App *theApp();

    // The stored value of `key`, or `defaultValue`; a read never writes.
    QVariant settingsValue(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setSettingsValue(const QString &key, const QVariant &value);
    QSettings *settings() const;
    // When on, keys are used without the application-name prefix.
    void setOldSettingsMode(bool on);

    // The code the translations manager installed last ("en", "de", ...).
    void setCurrentLanguage(const QString &code);
    QString currentLanguage() const;
    // The word web addresses carry for the language: empty for English,
    // otherwise the code and a slash ("de/").
    QString currentLanguageOptimized() const;

    // Activation: follows the application activate/deactivate events. Also
    // gives every date field the form of the language shown (DateForms) as
    // it is polished and when the language changes.
    bool notify(QObject *receiver, QEvent *event) override;
    bool isDeactivated() const;

    // The date this build was compiled, as month/day/year ("12/30/2013").
    QString build() const;
    QDate buildDate() const;
    // The text of a compiler date macro ("Jan  5 2014") as month/day/year.
    static QString buildFromDateMacro(const QString &dateMacro);

    // Flavours: on Linux the program is the direct flavour, so this is false
    // unless a packaging of the store flavour switches it on.
    static bool isAppStore();
    static void setAppStore(bool on);
    // False while a file "noautoupdate" lies in the current folder; read each time.
    bool isChartAutoUpdateOn() const;
    void setChartAutoUpdateOn(bool on);
    bool isSandboxed() const;
    void setSandboxed(bool on);
    void setProxy();

    // Widget tools.
    // A top-level widget of that class at once, else the match found under
    // the last top-level widget that has one (null when none).
    static QWidget *getWidgetByClassName(const QString &className);
    // True when `object` is a descendant of `ancestor` at any depth (never of itself).
    bool isChildOf(QObject *object, QObject *ancestor) const;
    // Post synthetic mouse events in the widget's coordinates; a null widget does nothing.
    void mousePress(QWidget *widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);
    void mouseRelease(QWidget *widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);
    void mouseClick(QWidget *widget, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons);
    // A negative coordinate stands for the middle of the widget on that axis.
    QPoint calculateMousePosition(QWidget *widget, int x, int y) const;
    // The organisation domain reversed, then the application name ("com.velmora.Orvanta2").
    QString bundleIdentifier() const;

    // Per-user folders; each ends with "/" and is created when missing.
    static QString workDirectory();
    static QString supportDirectory();
    static QString cachesDirectory();
    static QString picturesDirectory();
    static QString musicDirectory();
    static QString moviesDirectory();
    static QString downloadsDirectory();
    static void ensureDirExists(const QString &path);

    // Copies a file (or resource) into `folder`; never overwrites (see UserFolders).
    static bool copyTo(const QString &source, const QString &folder, const QString &newName);
    bool copyToSupportDirectory(const QString &source, const QString &newName);

    // Where the next open and save file choosers start: the work folder at
    // first, then the folder of the file the user last opened or saved.
    QString openDirPath() const;
    QString saveDirPath() const;
    void setOpenDirPath(const QString &filePath);
    void setSaveDirPath(const QString &filePath);

    // Reminder: every `count`-th run (counted in "AutoReminderCount" when the
    // timer fires) shows the reminder of `kind`, `delay` ms after the call.
    void setRemiderCount(int count);
    void setRemiderDelay(int milliseconds);
    int reminderCount() const { return m_nReminderCount; }
    ReminderKind reminderKind() const { return m_eReminderKind; }
    void callReminder(int count, ReminderKind kind);
    void callRateReminder(int count);
    void callTellReminder(int count);

    // Store links use the application id; nothing sets it on this platform.
    void setAppId(const QString &id);
    QString appId() const;
    void setFaceBookShareLink(const QString &link);
    QString faceBookShareLink() const;
    void setTwitterShareLink(const QString &link);
    QString twitterShareLink() const;

    // The addresses the link slots open.
    static QString contactAddress();
    // The maker's web site ("MakerSiteUrl") and the store's ("AppStoreUrl"),
    // without a trailing slash.
    static QString makerSiteUrl();
    static QString appStoreUrl();
    // The store page of an application: "/app/" + name in lower case + "/" + id.
    static QString storeAppLink(const QString &name, const QString &id);
    QUrl rateAppUrl() const;
    QUrl moreAppsUrl() const;
    QUrl supportPageUrl() const;
    QUrl contactUsUrl() const;
    QUrl tellFriendUrl() const;
    // "Linux <version> <language> " and, outside the store flavour, "I".
    QString systemTag() const;

    // Introduction: the slide pictures, set before the first showing.
    void setIntroductionSlides(const QStringList &slides);
    QStringList introductionSlides() const;
    // The program's twelve slides in the resources, in the language of
    // `languageCode` ("de", "ru_RU", ...) where there is a set, else English.
    static QStringList defaultIntroductionSlides(const QString &languageCode = QStringLiteral("en"));
    // Offers the introduction 500 ms from now, unless the user declined it
    // for good; it opens as a window of the program's own (openOwnWindow).
    void showHelpOnStart();
    // Null until the first slotHelp().
    HelpDialog *helpDialog() const;

    // A window the program opens of its own accord (the introduction
    // offered on start, the reminder, the update check's news) never opens
    // while the user's input is held back, as it is while a script runs:
    // the window would take no click or key, and the run could return only
    // once the window was closed. The scripting library installs the test
    // of whether input is held; without one nothing is.
    static void setInputHeldTest(std::function<bool()> held);
    // Runs `open` now when input is not held, else once it no longer is,
    // from the event loop; not at all once `context` is gone.
    static void openOwnWindow(QObject *context, std::function<void()> open);

    // The style-sheet editor lives in a library above this one: the program
    // installs the function that makes its window at start-up.
    static void setCssEditorFactory(std::function<QWidget *()> factory);

public slots:
    // Opens a new style-sheet editor window on every call; nothing happens
    // while no factory is installed.
    void slotShowCssEditor();

    void slotCallRateReminder();
    void slotCallTellReminder();
    void slotCallRateReminderInternal();
    void slotRateApp();
    void slotShowMoreApps();
    void slotSupportPage();
    void slotContactUs();
    void slotTellFriend();
    void slotShareApp();
    void slotHelp();

signals:
    void applicationActivated();
    void applicationDeactivated();
    // A click on the program's icon while it runs, where the desktop tells us.
    void dockClicked();

private:
    QSettings *m_pSettings = nullptr;
    QString m_strCurrentLanguage;
    bool m_bDeactivated = false;
    QString m_strOpenDirPath;
    QString m_strSaveDirPath;
    bool m_bSandboxed = false;

    void startReminderTimer();

    int m_nReminderCount = 10;
    int m_nReminderDelay = 4000;
    ReminderKind m_eReminderKind = TellReminder;
    QPointer<HelpDialog> m_pHelpDialog;
    QStringList m_listIntroductionSlides;
    QString m_strAppId;
    QString m_strFaceBookShareLink;
    QString m_strTwitterShareLink;
};

} // namespace QVWidgets
