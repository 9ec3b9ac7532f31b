// QVWidgets::App: the program's one application object.
//
// Created first thing by main and alive until it returns; every part of the
// program reaches it through App::theApp(). It owns the settings store
// ("settings.plist" in the support folder, INI form, every key under the
// application name), names the per-user folders, remembers the folders in
// which the user last opened and saved a file, and carries the current
// language code.
#pragma once

#include <QApplication>
#include <QString>
#include <QVariant>

class QSettings;

namespace QVWidgets {

class App : public QApplication
{
    Q_OBJECT

public:
    App(int &argc, char **argv, const QString &organisationName, const QString &applicationName);
    ~App() override;

    static App *theApp();

    // The stored value of `key`, or `defaultValue`; a read never writes.
    QVariant settingsValue(const QString &key, const QVariant &defaultValue = QVariant()) const;
    void setSettingsValue(const QString &key, const QVariant &value);
    QSettings *settings() const;
    // When on, keys are used without the application-name prefix.
    void setOldSettingsMode(bool on);

    void setCurrentLanguage(const QString &code);
    QString currentLanguage() const;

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

signals:
    // A click on the program's icon while it runs, where the desktop tells us.
    void dockClicked();

private:
    QSettings *m_pSettings = nullptr;
    QString m_strCurrentLanguage;
    QString m_strOpenDirPath;
    QString m_strSaveDirPath;
};

} // namespace QVWidgets
