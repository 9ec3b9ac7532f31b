#include "app/ExternalLinks.h"

#include "data/Informator.h"
#include "widgets/App.h"

#include <QDebug>
#include <QDesktopServices>

namespace Shell {

QString makerPage(const QString &path)
{
    return QVBexorData::Informator::makerSiteUrl() + path;
}

QString languageWord()
{
    const QString code = QVWidgets::App::theApp() ? QVWidgets::App::theApp()->currentLanguage()
                                                  : QStringLiteral("en");
    if (code.isEmpty() || code.contains(QLatin1String("en"), Qt::CaseInsensitive))
        return QString();
    return code + QLatin1Char('/');
}

bool isOpenableExternally(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https")
           || scheme == QLatin1String("mailto");
}

bool openInSystemBrowser(const QUrl &url)
{
    if (!isOpenableExternally(url)) {
        qWarning() << "not opened outside the program:" << url.toString();
        return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace Shell
