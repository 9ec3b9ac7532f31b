/*
 * Builds web addresses by joining a base address from the application or the settings with a path,
 * and gives the community button its four pages.
 */
#include "app/ExternalLinks.h"

#include "data/Informator.h"
#include "widgets/App.h"
#include "widgets/CommunityButton.h"

namespace Shell {

QString makerPage(const QString &path)
{
    return QVWidgets::App::makerSiteUrl() + path;
}

QString languageWord()
{
    // Without an application object the code counts as "en", so the word comes out empty.
    const QString code = QVWidgets::App::theApp() ? QVWidgets::App::theApp()->currentLanguage()
                                                  : QStringLiteral("en");
    // Examples: "de" gives "de/", while "en_GB" or "EN" give an empty word.
    if (code.isEmpty() || code.contains(QLatin1String("en"), Qt::CaseInsensitive))
        return QString();
    return code + QLatin1Char('/');
}

QString sitePage(const QString &key, const QString &path)
{
    return QVBexorData::Informator::baseUrl(key) + path;
}

void setCommunityPages(QVWidgets::CommunityButton *button)
{
    // Each setter receives a full address: the base of its own network setting followed by the
    // maker's path on that network.
    button->setFaceBook(sitePage(QStringLiteral("SocialSiteUrl"), QStringLiteral("/velmora.orvanta")));
    button->setYouTube(sitePage(QStringLiteral("YouTubeSiteUrl"), QStringLiteral("/@velmora")));
    button->setMoiMir(sitePage(QStringLiteral("MoiMirSiteUrl"), QStringLiteral("/community/velmora")));
    button->setXing(sitePage(QStringLiteral("XingSiteUrl"), QStringLiteral("/pages/velmora")));
}

} // namespace Shell
