// An index member list: the bytes are the maker's site's answer to
// "/ov/index/<name>.csv", read as Latin-1 up to the first NUL the way the
// index expansion dialog reads it (SymbolReplies::replyText,
// parseIndexMembers); the same bytes also stand in for an index symbol on
// its way to a file name (indexFileName).
//
// Must hold on any reply: a reply naming "not found" in any letter case
// gives no member; otherwise one member per line whose first field is not
// empty, in line order, each the line's first two comma-separated fields
// without line ends or commas. The file name holds no "^" and is its own
// lower case.
#include "common/FuzzSupport.h"

#include "browser/SymbolReplies.h"

#include <QStringList>

using QVBexorBrowser::IndexMember;
namespace SymbolReplies = QVBexorBrowser::SymbolReplies;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = SymbolReplies::replyText(Fuzz::bytes(data, size));
    const QList<IndexMember> members = SymbolReplies::parseIndexMembers(reply);

    if (reply.toLower().contains(QLatin1String("not found"))) {
        FUZZ_CHECK(members.isEmpty(), QStringLiteral("a \"not found\" reply gave %1 members").arg(members.size()));
    } else {
        // The lines by an independent reading: fields by splitting the
        // whole line at commas.
        QList<QStringList> expected;
        for (QString line : reply.split(QLatin1Char('\n'))) {
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            const QStringList fields = line.split(QLatin1Char(','));
            if (!fields.first().isEmpty())
                expected << QStringList{fields.first(), fields.value(1)};
        }
        FUZZ_CHECK(members.size() == expected.size(),
                   QStringLiteral("%1 members for %2 lines").arg(members.size()).arg(expected.size()));
        for (int i = 0; i < members.size(); ++i) {
            const IndexMember &m = members.at(i);
            FUZZ_CHECK(m.symbol == expected.at(i).at(0) && m.name == expected.at(i).at(1),
                       QStringLiteral("member %1 is \"%2\",\"%3\"").arg(i).arg(m.symbol, m.name));
            for (const QString &value : {m.symbol, m.name})
                FUZZ_CHECK(!value.contains(QLatin1Char(',')) && !value.contains(QLatin1Char('\n')),
                           QStringLiteral("member %1 holds a comma or line feed").arg(i));
        }
    }

    const QString fileName = SymbolReplies::indexFileName(reply);
    FUZZ_CHECK(!fileName.contains(QLatin1Char('^')), QStringLiteral("the file name holds a \"^\""));
    FUZZ_CHECK(fileName.toLower() == fileName, QStringLiteral("the file name is not lower case"));
    return 0;
}
