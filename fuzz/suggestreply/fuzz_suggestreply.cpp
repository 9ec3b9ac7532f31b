// A symbol suggestion reply: the bytes are the quotes service's answer to
// "/autoc", read as Latin-1 up to the first NUL the way the suggestion
// dialog reads it (SymbolReplies::replyText, parseSuggestions).
//
// Must hold on any reply: one suggestion per marker, counted without
// overlap, in reply order; each symbol is the text right after its marker
// and holds no double quote; no value holds a double quote; a non-empty
// value stands in the reply right after its key.
#include "common/FuzzSupport.h"

#include "browser/SymbolReplies.h"

using QVBexorBrowser::Suggestion;
namespace SymbolReplies = QVBexorBrowser::SymbolReplies;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

namespace {

void checkValue(const QString &reply, const QString &key, const QString &value)
{
    FUZZ_CHECK(!value.contains(QLatin1Char('"')),
               QStringLiteral("the value \"%1\" holds a double quote").arg(value));
    if (!value.isEmpty())
        FUZZ_CHECK(reply.contains(key + value),
                   QStringLiteral("the value \"%1\" does not follow its key %2").arg(value, key));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = SymbolReplies::replyText(Fuzz::bytes(data, size));
    FUZZ_CHECK(!reply.contains(QChar(0)), QStringLiteral("the reply text holds a NUL"));
    const QList<Suggestion> suggestions = SymbolReplies::parseSuggestions(reply);

    const QString marker = SymbolReplies::suggestionMarker();
    int markers = 0;
    int from = 0;
    for (int at; (at = reply.indexOf(marker, from)) >= 0; from = at + marker.size()) {
        FUZZ_CHECK(markers < suggestions.size(),
                   QStringLiteral("%1 suggestions for more markers").arg(suggestions.size()));
        const Suggestion &s = suggestions.at(markers);
        FUZZ_CHECK(reply.midRef(at + marker.size()).startsWith(s.symbol),
                   QStringLiteral("the symbol \"%1\" does not follow marker %2").arg(s.symbol).arg(markers));
        ++markers;
    }
    FUZZ_CHECK(markers == suggestions.size(),
               QStringLiteral("%1 markers gave %2 suggestions").arg(markers).arg(suggestions.size()));

    for (const Suggestion &s : suggestions) {
        FUZZ_CHECK(!s.symbol.contains(QLatin1Char('"')),
                   QStringLiteral("the symbol \"%1\" holds a double quote").arg(s.symbol));
        checkValue(reply, QStringLiteral("\"name\": \""), s.name);
        checkValue(reply, QStringLiteral("\"exch\": \""), s.exchange);
        checkValue(reply, QStringLiteral("\"exchDisp\":\""), s.exchangeDisplay);
        checkValue(reply, QStringLiteral("\"type\": \""), s.type);
        checkValue(reply, QStringLiteral("\"typeDisp\":\""), s.typeDisplay);
    }
    return 0;
}
