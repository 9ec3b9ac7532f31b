// QVWidgets::SystemBrowser: the one door to the user's web browser and mail
// program.
//
// Every web page and e-mail the program hands to the desktop goes through
// open(). Only http, https and mailto addresses are passed on; anything else
// (file:, javascript:, a custom scheme a desktop might run a program for, an
// empty or malformed address) is refused, so a link taken from settings, a
// downloaded page or a share address can never start a local program or open
// a local file. A mailto address that asks for an attachment ("attach=",
// "attachment=", in any spelling) is refused too: a mail program that
// honours it would send a local file along.
#pragma once

#include <QString>
#include <QUrl>

namespace QVWidgets {

class SystemBrowser
{
public:
    SystemBrowser() = delete;

    // True when `url` may be opened: valid, and http, https or a mailto
    // without an attachment key.
    static bool isAllowed(const QUrl &url);
    // Opens `url` with the desktop when allowed; false when refused or when
    // the desktop could not open it.
    static bool open(const QUrl &url);
    // The same for an address in text form, read leniently as the user wrote it.
    static bool open(const QString &address);
};

} // namespace QVWidgets
