/*
 * Maps a toolkit location code to a one-entry list holding that location's writable folder, or an
 * empty list when the code lies outside DesktopLocation to AppConfigLocation.
 */
#include "widgets/VStandardPaths.h"

#include <QStandardPaths>

namespace VTools {

QStringList VStandardPaths::standardLocation(int code)
{
    if (code < QStandardPaths::DesktopLocation || code > QStandardPaths::AppConfigLocation)
        return QStringList();
    return {QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(code))};
}

} // namespace VTools
