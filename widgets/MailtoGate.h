// QVWidgets::MailtoGate: the judge of mailto addresses that come from web
// pages and other outside text, before any of them reaches a mail program.
//
// A mail link may carry recipients, a subject and a text, nothing more: the
// header keys to, cc, bcc, subject and body, however they are encoded, and
// no line break in a header field. A mail program that honours "attach" or
// a header of the link's choosing would send a local file along, or mail to
// someone the user never sees. The gate needs nothing but Qt Core, so that
// it can be run on its own against any bytes; SystemBrowser asks it about
// every mailto address it is handed.
#pragma once

#include <QUrl>

namespace QVWidgets {
namespace MailtoGate {

// True when `url` is a valid mailto address that carries only the safe
// header keys and no line break in a header field; false for anything else,
// an address of another scheme included.
bool isSafe(const QUrl &url);

} // namespace MailtoGate
} // namespace QVWidgets
