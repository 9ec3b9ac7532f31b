// A reply of the quotes service: the bytes are the body of an HTTP 200 reply
// that a loopback server in this process sends to the program's own
// requests, once as today's quote of one symbol (Informator::currentDayQuote)
// and once as the lines of a list query (Informator::getSymbolsData).
//
// Must hold on any reply: today's quote is either the empty bar or a bar
// with a valid date whose prices obey the price rule (a bar the chart would
// merge); the list holds no double quote and no line end, and its lines are
// the reply's lines (ended by LF or CR LF) without their double quotes.
//
// A long run's resident size creeps up by about a kilobyte per input while
// the live heap stays flat: every fetch's network access manager starts a
// thread for its HTTP work, and AddressSanitizer keeps a record of every
// thread that ever ran. A plain build keeps nothing per fetch.
#include "common/FuzzSupport.h"
#include "common/ReplyServer.h"

#include "data/Informator.h"

#include "VTools/SettingsStore.h"

#include <QHostAddress>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

using QVBexorData::Informator;
using QVBexorData::Quote;

namespace {

using Fuzz::ReplyServer;

ReplyServer *server = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    server = new ReplyServer;
    if (!server->listen(QHostAddress::LocalHost))
        Fuzz::fail("listen", server->errorString(), __FILE__, __LINE__);
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"),
                                    QStringLiteral("http://127.0.0.1:%1").arg(server->serverPort()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    server->body = Fuzz::bytes(data, size);
    Informator informator;

    const Quote today = informator.currentDayQuote(QStringLiteral("AAPL"));
    if (today.datetime().isValid())
        FUZZ_CHECK(Fuzz::brokenBar(today).isEmpty(),
                   QStringLiteral("today's quote: ") + Fuzz::brokenBar(today));

    const QStringList lines =
        informator.getSymbolsData({QStringLiteral("AAPL"), QStringLiteral("MSFT")},
                                  QStringLiteral("snl1"));
    // The reply as text: Latin-1 up to its first NUL, without double quotes.
    QByteArray reply = server->body;
    if (reply.contains('\0'))
        reply.truncate(reply.indexOf('\0'));
    // Its lines end with LF or CR LF; the last may have no line end at all.
    const QString text = QString::fromLatin1(reply).remove(QLatin1Char('"'));
    QStringList expected = text.split(QRegularExpression(QStringLiteral("\r?\n")));
    if (expected.last().endsWith(QLatin1Char('\r')))
        expected.last().chop(1);
    if (expected.last().isEmpty())
        expected.removeLast();
    for (const QString &line : lines)
        FUZZ_CHECK(!line.contains(QLatin1Char('"')) && !line.contains(QLatin1Char('\n')),
                   QStringLiteral("the list line \"%1\"").arg(line));
    FUZZ_CHECK(lines == expected,
               QStringLiteral("the list %1 is not the reply %2")
                   .arg(lines.join(QLatin1Char('|')), expected.join(QLatin1Char('|'))));
    return 0;
}
