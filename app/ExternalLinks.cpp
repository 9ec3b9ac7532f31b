#include "app/ExternalLinks.h"

#include "widgets/App.h"


namespace Shell {

QString makerPage(const QString &path)
{
    return QVWidgets::App::makerSiteUrl() + path;
}

QString languageWord()
{
    const QString code = QVWidgets::App::theApp() ? QVWidgets::App::theApp()->currentLanguage()
                                                  : QStringLiteral("en");
    if (code.isEmpty() || code.contains(QLatin1String("en"), Qt::CaseInsensitive))
        return QString();
    return code + QLatin1Char('/');
}

} // namespace Shell
