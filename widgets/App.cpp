#include "widgets/App.h"

#include "widgets/platform/App_linux.h"

#include "VTools/SettingsStore.h"
#include "VTools/UserFolders.h"

#include <QFileInfo>
#include <QSettings>

namespace QVWidgets {

App::App(int &argc, char **argv, const QString &organisationName, const QString &applicationName)
    : QApplication(argc, argv)
    , m_strCurrentLanguage(QStringLiteral("en"))
{
    connect(App_linux::instance(), &App_linux::dockClicked, this, &App::dockClicked);

    // Every folder and key prefix depends on the application name: set it first.
    setOrganizationName(organisationName);
    setApplicationName(applicationName);

    m_strSaveDirPath = workDirectory();
    m_strOpenDirPath = m_strSaveDirPath;

    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, supportDirectory());
    m_pSettings = new QSettings(VTools::SettingsStore::filePath(), QSettings::IniFormat, this);
    VTools::SettingsStore::install(m_pSettings);
}

App::~App()
{
    VTools::SettingsStore::install(nullptr);
    // The store writes itself back when it is destroyed with its parent.
}

App *App::theApp()
{
    return static_cast<App *>(QCoreApplication::instance());
}

QVariant App::settingsValue(const QString &key, const QVariant &defaultValue) const
{
    return VTools::SettingsStore::value(key, defaultValue);
}

void App::setSettingsValue(const QString &key, const QVariant &value)
{
    VTools::SettingsStore::setValue(key, value);
}

QSettings *App::settings() const
{
    return m_pSettings;
}

void App::setOldSettingsMode(bool on)
{
    VTools::SettingsStore::setOldSettingsMode(on);
}

void App::setCurrentLanguage(const QString &code)
{
    m_strCurrentLanguage = code;
}

QString App::currentLanguage() const
{
    return m_strCurrentLanguage;
}

QString App::workDirectory() { return VTools::UserFolders::workDirectory(); }
QString App::supportDirectory() { return VTools::UserFolders::supportDirectory(); }
QString App::cachesDirectory() { return VTools::UserFolders::cachesDirectory(); }
QString App::picturesDirectory() { return VTools::UserFolders::picturesDirectory(); }
QString App::musicDirectory() { return VTools::UserFolders::musicDirectory(); }
QString App::moviesDirectory() { return VTools::UserFolders::moviesDirectory(); }
QString App::downloadsDirectory() { return VTools::UserFolders::downloadsDirectory(); }

void App::ensureDirExists(const QString &path)
{
    VTools::UserFolders::ensureDirExists(path);
}

bool App::copyTo(const QString &source, const QString &folder, const QString &newName)
{
    return VTools::UserFolders::copyTo(source, folder, newName);
}

bool App::copyToSupportDirectory(const QString &source, const QString &newName)
{
    return copyTo(source, supportDirectory(), newName);
}

QString App::openDirPath() const
{
    return m_strOpenDirPath;
}

QString App::saveDirPath() const
{
    return m_strSaveDirPath;
}

void App::setOpenDirPath(const QString &filePath)
{
    m_strOpenDirPath = QFileInfo(filePath).absolutePath();
}

void App::setSaveDirPath(const QString &filePath)
{
    m_strSaveDirPath = QFileInfo(filePath).absolutePath();
}

} // namespace QVWidgets
