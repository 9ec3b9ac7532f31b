#include "browser/SymbolReplies.h"

#include <QStringList>

namespace QVBexorBrowser {
namespace SymbolReplies {

namespace {

// The text after `key` up to the next double quote (or the end), searched
// from the start of `result`; empty when the key is not there.
QString valueAfter(const QString &result, const QString &key)
{
    const int at = result.indexOf(key);
    if (at < 0)
        return QString();
    const int from = at + key.size();
    const int end = result.indexOf(QLatin1Char('"'), from);
    return end < 0 ? result.mid(from) : result.mid(from, end - from);
}

} // namespace

QString replyText(const QByteArray &body)
{
    const int nul = body.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? body : body.left(nul));
}

QList<Suggestion> parseSuggestions(const QString &reply)
{
    // The keys as the service writes them: a blank after the colon of
    // "name", "exch" and "type", none after the two display keys.
    static const QString nameKey = QStringLiteral("\"name\": \"");
    static const QString exchangeKey = QStringLiteral("\"exch\": \"");
    static const QString exchangeDisplayKey = QStringLiteral("\"exchDisp\":\"");
    static const QString typeKey = QStringLiteral("\"type\": \"");
    static const QString typeDisplayKey = QStringLiteral("\"typeDisp\":\"");

    QList<Suggestion> suggestions;
    QStringList pieces = reply.split(suggestionMarker(), Qt::KeepEmptyParts, Qt::CaseSensitive);
    pieces.removeFirst(); // what stands before the first marker
    for (const QString &piece : qAsConst(pieces)) {
        Suggestion suggestion;
        const int quote = piece.indexOf(QLatin1Char('"'));
        suggestion.symbol = quote < 0 ? piece : piece.left(quote);
        suggestion.name = valueAfter(piece, nameKey);
        suggestion.exchange = valueAfter(piece, exchangeKey);
        suggestion.exchangeDisplay = valueAfter(piece, exchangeDisplayKey);
        suggestion.type = valueAfter(piece, typeKey);
        suggestion.typeDisplay = valueAfter(piece, typeDisplayKey);
        suggestions << suggestion;
    }
    return suggestions;
}

QList<IndexMember> parseIndexMembers(const QString &reply)
{
    QList<IndexMember> members;
    // The service's way of saying that it has no such list; a member list
    // that names those words anywhere is refused with it, as it always was.
    if (reply.contains(QLatin1String("not found"), Qt::CaseInsensitive))
        return members;
    const QStringList lines = reply.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    for (QString line : lines) {
        // A list saved with CR LF line ends would otherwise give every
        // line's last field a carriage return, and a symbol without a name
        // one that no file may carry.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const int comma = line.indexOf(QLatin1Char(','));
        IndexMember member;
        member.symbol = comma < 0 ? line : line.left(comma);
        if (member.symbol.isEmpty())
            continue;
        if (comma >= 0) {
            const int next = line.indexOf(QLatin1Char(','), comma + 1);
            member.name = next < 0 ? line.mid(comma + 1) : line.mid(comma + 1, next - comma - 1);
        }
        members << member;
    }
    return members;
}

QString indexFileName(const QString &symbol)
{
    QString name = symbol;
    name.replace(QLatin1Char('^'), QLatin1Char('_'));
    return name.toLower();
}

QString nameFromReply(const QString &reply)
{
    QString name = reply.left(reply.indexOf(QLatin1Char('\n')));
    if (name.endsWith(QLatin1Char('\r')))
        name.chop(1);
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name;
}

} // namespace SymbolReplies
} // namespace QVBexorBrowser
