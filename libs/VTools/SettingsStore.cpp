/*
 * Keeps the one QSettings that value() and setValue() go through, reached by store(). A store
 * given to install() is used while it lives, because the QPointer turns null when it is destroyed.
 * Otherwise a fallback store is opened on filePath() in SettingsFormat's format on first use. Keys
 * get the application-name prefix unless setOldSettingsMode(true) was called.
 */
#include "VTools/SettingsStore.h"

#include "VTools/SettingsFormat.h"
#include "VTools/UserFolders.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSettings>

#include <memory>

namespace VTools {

namespace {

// Cleared by Qt when the installed QSettings is destroyed, so store() then opens the fallback
// instead of returning a dangling pointer.
QPointer<QSettings> installed;
std::unique_ptr<QSettings> fallback;
bool oldMode = false;

} // namespace

QString SettingsStore::filePath()
{
    return UserFolders::supportDirectory() + QStringLiteral("settings.plist");
}

QSettings *SettingsStore::store()
{
    if (installed)
        return installed;
    // The path depends on the application name, so a name set after first use opens a new store on
    // the new file.
    if (!fallback || fallback->fileName() != filePath()) {
        // Written back while the application object still exists: its
        // writer needs the toolkit, which is gone when statics go.
        static bool dropped = false;
        // Registered at most once, and only when an application object exists to run post
        // routines.
        if (!dropped && QCoreApplication::instance()) {
            dropped = true;
            qAddPostRoutine([] { fallback.reset(); });
        }
        fallback = std::make_unique<QSettings>(filePath(), SettingsFormat::format());
    }
    return fallback.get();
}

void SettingsStore::install(QSettings *settings)
{
    installed = settings;
    // After install(nullptr), store() opens a new fallback that reads the file as it is then.
    fallback.reset();
}

void SettingsStore::setOldSettingsMode(bool on)
{
    oldMode = on;
}

bool SettingsStore::oldSettingsMode()
{
    return oldMode;
}

QString SettingsStore::fullKey(const QString &key)
{
    if (oldMode)
        return key;
    // With application name "App", key "a/b" becomes "App/a/b".
    return QCoreApplication::applicationName() + QLatin1Char('/') + key;
}

QVariant SettingsStore::value(const QString &key, const QVariant &defaultValue)
{
    return store()->value(fullKey(key), defaultValue);
}

void SettingsStore::setValue(const QString &key, const QVariant &value)
{
    store()->setValue(fullKey(key), value);
}

} // namespace VTools
