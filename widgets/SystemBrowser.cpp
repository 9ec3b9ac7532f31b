#include "widgets/SystemBrowser.h"

#include <QDesktopServices>

namespace QVWidgets {

bool SystemBrowser::isAllowed(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return true;
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool SystemBrowser::open(const QUrl &url)
{
    if (!isAllowed(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool SystemBrowser::open(const QString &address)
{
    if (address.trimmed().isEmpty())
        return false;
    return open(QUrl(address.trimmed(), QUrl::TolerantMode));
}

} // namespace QVWidgets
