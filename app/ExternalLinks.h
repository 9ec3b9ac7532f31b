// Addresses of the maker's web site.
//
// Every page the shell opens lies under the setting "MakerSiteUrl" (the
// loopback service by default). Pages that leave the program go through
// QVWidgets::SystemBrowser, which hands only http, https and mailto
// addresses to the desktop.
#pragma once

#include <QString>

namespace Shell {

// The maker's site followed by `path` (which starts with "/").
QString makerPage(const QString &path);

// The word web addresses carry for the current language: empty when the code
// contains "en" in any letter case, otherwise the code and a slash.
QString languageWord();

} // namespace Shell
