#include "widgets/SystemBrowser.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace QVWidgets {

namespace {

// Whether a mailto address asks the mail program to attach something.
// Mail programs read "attach", "attachment" and the like as a file to send
// along, a local file included, so no such key may pass, however it is
// spelt: any letter case, percent-encoded (once or more), after "?", "&" or
// ";". A header whose value merely mentions the word is caught as well,
// which costs nothing a mail link from this program needs.
bool asksForAttachment(const QUrl &url)
{
    QByteArray text = url.toEncoded();
    // Each round undoes one layer of encoding; a handful covers any link a
    // person or a page would write, and a longer chain is refused outright.
    for (int round = 0;; ++round) {
        const QByteArray decoded = QByteArray::fromPercentEncoding(text);
        if (decoded == text)
            break;
        if (round == 8)
            return true;
        text = decoded;
    }
    static const QRegularExpression key(QStringLiteral("[?&;]\\s*attach"),
                                        QRegularExpression::CaseInsensitiveOption);
    return key.match(QString::fromLatin1(text)).hasMatch();
}

} // namespace

bool SystemBrowser::isAllowed(const QUrl &url)
{
    if (url.isEmpty() || !url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !asksForAttachment(url);
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

bool SystemBrowser::open(const QUrl &url)
{
    if (!isAllowed(url))
        return false;
    return QDesktopServices::openUrl(url);
}

bool SystemBrowser::open(const QString &address)
{
    if (address.trimmed().isEmpty())
        return false;
    return open(QUrl(address.trimmed(), QUrl::TolerantMode));
}

} // namespace QVWidgets
