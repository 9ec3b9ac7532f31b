// VTools::SettingsStore: the program's one settings file, reachable without widgets.
//
// "settings.plist" in the support folder, in INI form. Every key is stored
// under the application name and a slash, so the whole file is one section
// named after the application ([Orvanta2]); a key with a group,
// "TransparencyParameters/ContextMenus", is written with a backslash between
// group and name inside that section. Reading a key that is not stored gives
// the caller's default and writes nothing.
//
// The application object installs its own QSettings here at start-up; code
// that runs without one (tools, the data layer's tests) gets a store opened
// on the same file on first use. GUI thread only, like the settings
// themselves.
#pragma once

#include <QString>
#include <QVariant>

class QSettings;

namespace VTools {

class SettingsStore
{
public:
    static QVariant value(const QString &key, const QVariant &defaultValue = QVariant());
    static void setValue(const QString &key, const QVariant &value);

    // The file every store opens: supportDirectory() + "settings.plist".
    static QString filePath();

    // The store in use; opens one on the settings file when none is installed.
    static QSettings *store();
    // Uses `settings` from now on (null drops it). The caller keeps ownership.
    static void install(QSettings *settings);

    // When on, keys are used as given, without the application-name prefix.
    static void setOldSettingsMode(bool on);
    static bool oldSettingsMode();

    static QString fullKey(const QString &key);
};

} // namespace VTools
