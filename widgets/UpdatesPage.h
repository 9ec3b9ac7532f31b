// QVWidgets::UpdatesPage: the reader of the maker's updates page, the text
// the update check fetches from outside.
//
// The page names each product's release on a line of its own: the
// product's tag ("OV:1.1.") and the release date "dd.MM.yyyy". The date ends
// where its line does, whichever line end the site wrote: a LF, a CR (alone
// or before a LF) or the end of the page; spaces and tabs around it are no
// part of it. The page is text up to its first NUL byte. The reader needs
// nothing but Qt Core, so that it can be run on its own against any bytes.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace QVWidgets {

struct UpdatesPage
{
    // What the page said. Empty: no text came. NoTag: text without the
    // product's tag, so no updates page (a site's error page, say).
    // NoDate: the tag is there but what follows it up to the line end is
    // no date. Dated: `released` holds the date.
    enum Kind { Empty, NoTag, NoDate, Dated };

    Kind kind = Empty;
    QDate released;

    // Reads `reply` for the first release line of the product tagged
    // `magic` (the tag is `magic` followed by ":1.1.", case-sensitive).
    static UpdatesPage read(const QByteArray &reply, const QString &magic);
};

} // namespace QVWidgets
