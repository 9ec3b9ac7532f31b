// QVBexorBrowser::SymbolReplies: the readers of the two service replies that
// offer symbols to the browser, the symbol suggestions and an index's member
// list, kept apart from the dialogs that show them so that they can be
// tested and fuzzed without widgets.
//
// Both replies are read as plain text with a few fixed markers: a suggestion
// reply is JavaScript for a browser, but nothing here evaluates it, and no
// escape sequence in it is interpreted. The readers never fail: whatever the
// bytes, they give the rows they can find, and none for anything else.
//
// A symbol found here is only text. Before it may name a file it passes
// QVBexorData::SymbolCheck; the dialogs offer only the rows that pass.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace QVBexorBrowser {

// One candidate of the suggestion reply, the values as they stand between
// their double quotes.
struct Suggestion
{
    QString symbol;
    QString name;
    QString exchange;        // the exchange code ("NMS")
    QString exchangeDisplay; // the exchange as people name it ("NASDAQ")
    QString type;            // the type code ("S")
    QString typeDisplay;     // the type as people name it ("Equity")
};

// One line of an index's member list.
struct IndexMember
{
    QString symbol;
    QString name;
};

namespace SymbolReplies {

// The marker before every suggestion's symbol.
inline QString suggestionMarker()
{
    return QStringLiteral("\"symbol\":\"");
}

// The fixed callback name the suggestion service wraps its answer in.
inline QString suggestionCallback()
{
    return QStringLiteral("YAHOO.Finance.SymbolSuggest.ssCallback");
}

// A reply body as text: Latin-1, up to its first NUL byte.
QString replyText(const QByteArray &body);

// The suggestions of a reply, in reply order: one per occurrence of
// suggestionMarker(), the text before the first occurrence being the
// wrapper. Each value is found by its key inside its own suggestion; a
// missing key leaves the value empty.
QList<Suggestion> parseSuggestions(const QString &reply);

// The members of an index's list: one per line (line feed; a carriage
// return before it is dropped) whose first comma-separated field is not
// empty, with the second field as its name. A reply that holds the words
// "not found" in any letter case is the service's refusal, not a list, and
// gives no member.
QList<IndexMember> parseIndexMembers(const QString &reply);

// The member list's file name for an index symbol: every "^" becomes "_"
// and the whole turns to lower case ("^DJI" -> "_dji"); no extension.
QString indexFileName(const QString &symbol);

// The name query's reply as a display name: the first line, without its
// line end and without the double quotes around it.
QString nameFromReply(const QString &reply);

} // namespace SymbolReplies

} // namespace QVBexorBrowser
