// Addresses of the maker's web site and of the maker's social pages.
//
// Every page the shell opens lies under a host named in the settings: the
// maker's pages under "MakerSiteUrl", the share pages and the maker's pages
// on social networks under one setting per network ("SocialSiteUrl" for
// Facebook, "TwitterSiteUrl", "YouTubeSiteUrl", "XingSiteUrl",
// "MoiMirSiteUrl"), each the loopback service by default, so the program
// never names an outside host of its own. Pages that leave the program go
// through QVWidgets::SystemBrowser, which hands only http, https and mailto
// addresses to the desktop.
#pragma once

#include <QString>

namespace QVWidgets {
class CommunityButton;
}

namespace Shell {

// The maker's site followed by `path` (which starts with "/").
QString makerPage(const QString &path);

// The word web addresses carry for the current language: empty when the code
// contains "en" in any letter case, otherwise the code and a slash.
QString languageWord();

// The base address in the setting `key` followed by `path` (which starts
// with "/").
QString sitePage(const QString &key, const QString &path);

// Gives the community button the maker's pages on Facebook, YouTube, Moi
// Mir and Xing; its Twitter entry stays without a page.
void setCommunityPages(QVWidgets::CommunityButton *button);

} // namespace Shell
