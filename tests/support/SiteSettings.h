// The settings that name a host the program talks to, and the closed port
// that tests and benchmarks point them at.
//
// Each of these settings defaults to the quotes service's default port on
// this machine, where a user's own service may run: a test or benchmark that
// left one at its default would send its requests there, and its result
// would depend on what answers. The test main (TestMain.h) and the
// benchmarks point them all at a port nothing listens on before anything
// runs; a test that wants a service starts its own (LoopbackService) and
// points the settings it needs at it. The list is the README's table of
// site settings: tst_sitesettings checks every row of that table against
// what a test process reads.
#pragma once

#include "VTools/SettingsStore.h"

#include <QString>
#include <QStringList>

namespace TestSupport {

inline const QStringList &siteSettingKeys()
{
    static const QStringList keys = {
        QStringLiteral("QuotesServiceUrl"),
        QStringLiteral("MakerSiteUrl"),
        QStringLiteral("TranslationServiceUrl"),
        QStringLiteral("AppStoreUrl"),
        QStringLiteral("SocialSiteUrl"),
        QStringLiteral("TwitterSiteUrl"),
        QStringLiteral("YouTubeSiteUrl"),
        QStringLiteral("XingSiteUrl"),
        QStringLiteral("MoiMirSiteUrl"),
        QStringLiteral("MailPortalUrl"),
        QStringLiteral("WebInfoSites/QuotesPortalUrl"),
        QStringLiteral("WebInfoSites/GoogleUrl"),
        QStringLiteral("WebInfoSites/MsnUrl"),
        QStringLiteral("WebInfoSites/CnbcUrl"),
        QStringLiteral("WebInfoSites/WikiInvestUrl"),
        QStringLiteral("WebInfoSites/FidelityUrl"),
        QStringLiteral("WebInfoSites/CnnUrl"),
        QStringLiteral("WebInfoSites/BloombergUrl"),
        QStringLiteral("WebInfoSites/MarketWatchUrl"),
        QStringLiteral("WebInfoSites/WsjUrl"),
        QStringLiteral("WebInfoSites/AktienportalUrl"),
    };
    return keys;
}

// A loopback port where nothing listens: a request there is refused at once.
inline QString closedPortUrl()
{
    return QStringLiteral("http://127.0.0.1:1");
}

// Points every site setting at `url`.
inline void pointSitesAt(const QString &url)
{
    for (const QString &key : siteSettingKeys())
        VTools::SettingsStore::setValue(key, url);
}

} // namespace TestSupport
