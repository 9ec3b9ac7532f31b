// Addresses of the maker's web site and the one way out to the system browser.
//
// Every page the shell opens lies under the setting "MakerSiteUrl" (the
// loopback service by default). Pages that leave the program go through
// openInSystemBrowser, which hands only http, https and mailto addresses to
// the desktop: a link from a web page or a setting can never make the
// desktop run a file or a custom handler.
#pragma once

#include <QString>
#include <QUrl>

namespace Shell {

// The maker's site followed by `path` (which starts with "/").
QString makerPage(const QString &path);

// The word web addresses carry for the current language: empty when the code
// contains "en" in any letter case, otherwise the code and a slash.
QString languageWord();

// True when `url` may leave for the system browser: http, https or mailto.
bool isOpenableExternally(const QUrl &url);
// Opens `url` in the system browser or mail program; false (and nothing
// opened) for any other scheme or when the desktop refused.
bool openInSystemBrowser(const QUrl &url);

} // namespace Shell
