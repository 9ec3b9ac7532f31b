// A reply of the quotes service to the fundamentals query: the bytes are the
// body of an HTTP 200 reply that a loopback server in this process sends to
// the program's own requests. Each input is read three ways: directly
// (MetaData::parseReply), as the first meeting of a symbol without a row
// (setSymbol), and as the refresh of a stored row (updateData).
//
// Must hold on any reply: it is either a record or refused. A record has a
// name with a letter that is not "N/A", a field after the name that does
// not say the service does not know it (saysNothing), no field with a
// double quote, a line end or
// markup, every figure "N/A" or a number that reads as a finite float (its
// scale applied), and today's date as its last update; a refused reply
// leaves the caller's record untouched and says why. On the roads, a
// refused reply stores nothing for a new symbol and leaves a stored row,
// and the current record, exactly as they were; a record is stored exactly
// as parsed, except that on the refresh an exchange or currency the reply
// does not know keeps the stored one. The clock is fixed, so that a run
// across midnight compares the last update with the day it was made.
//
// A long run's resident size creeps up by about a kilobyte per input while
// the live heap stays flat: every fetch's network access manager starts a
// thread for its HTTP work, and AddressSanitizer keeps a record of every
// thread that ever ran. A plain build keeps nothing per fetch.
#include "common/FuzzSupport.h"
#include "common/ReplyServer.h"

#include "data/MetaData.h"

#include "VTools/Clock.h"
#include "VTools/SettingsStore.h"

#include <QHostAddress>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpServer>
#include <QTcpSocket>

#include <cmath>
#include <cstdlib>
#include <limits>

using QVBexorData::MetaData;

namespace {

using Fuzz::ReplyServer;

ReplyServer *server = nullptr;

const QStringList kKept = {
    QStringLiteral("Keep Corp"), QStringLiteral("NYSE"), QStringLiteral("1.10"),
    QStringLiteral("1.20"),      QStringLiteral("0.30"), QStringLiteral("12.5B"),
    QStringLiteral("1.1B"),      QStringLiteral("15.2"), QStringLiteral("1.5"),
    QStringLiteral("2.1"),       QStringLiteral("10.0"), QStringLiteral("0.8"),
    QStringLiteral("1.4"),       QStringLiteral("2.2"),  QStringLiteral("3.3"),
    QStringLiteral("Nov 10"),    QStringLiteral("Nov 16"), QStringLiteral("14.8"),
    QStringLiteral("1.1"),       QStringLiteral("USD"),  QStringLiteral("01 Jan 2014")};

const int kFigures[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18};

QSqlDatabase database()
{
    return QSqlDatabase::database(QStringLiteral("orvanta-metadata"), false);
}

// The stored row of `symbol`, name to last update; empty when it has none.
QStringList storedRow(const QString &symbol)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT * FROM metadata WHERE symbol = ?;"));
    query.addBindValue(symbol);
    FUZZ_CHECK(query.exec(), QStringLiteral("the row of ") + symbol);
    QStringList row;
    if (query.next()) {
        for (int i = 1; i < query.record().count(); ++i)
            row << query.value(i).toString();
    }
    return row;
}

// The store every input starts from: the rows of KEEP and OTHER, alike.
void resetStore()
{
    QSqlQuery query(database());
    FUZZ_CHECK(query.exec(QStringLiteral("DELETE FROM metadata;")), QStringLiteral("reset"));
    for (const QString &symbol : {QStringLiteral("KEEP"), QStringLiteral("OTHER")}) {
        query.prepare(QStringLiteral("INSERT INTO metadata VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                     "?, ?, ?, ?, ?, ?, ?, ?, ?, ?);"));
        query.addBindValue(symbol);
        for (const QString &value : kKept)
            query.addBindValue(value);
        FUZZ_CHECK(query.exec(), QStringLiteral("the row of ") + symbol);
    }
}

// A figure as the program may keep it, read another way than the parser
// reads it: "N/A", or a decimal number that reads as a finite float once a
// percent is taken off, also when its scale (K, M, B, T: thousands) is
// applied, as the filters' float would hold it.
bool isFigure(QString value)
{
    value = value.trimmed();
    if (value == QLatin1String("N/A"))
        return true;
    if (value.endsWith(QLatin1Char('%')))
        value.chop(1);
    int scale = 0;
    if (!value.isEmpty()) {
        scale = QStringLiteral("KMBT").indexOf(value.back()) + 1;
        if (scale > 0)
            value.chop(1);
    }
    for (const QChar c : value) {
        if (!QStringLiteral("+-.0123456789").contains(c))
            return false;
    }
    const QByteArray text = value.toLatin1();
    char *end = nullptr;
    const float number = std::strtof(text.constData(), &end);
    if (text.isEmpty() || end != text.constData() + text.size() || !std::isfinite(number))
        return false;
    long double scaled = number;
    for (int i = 0; i < scale; ++i)
        scaled *= 1000;
    return std::fabs(scaled) <= std::numeric_limits<float>::max();
}

// Whether a field of a reply says only that the service does not know it:
// nothing, "N/A" anywhere, a run of dashes, or a whole field of one of the
// words services write for it, in any letter case. A word among others
// ("London/AIM") is a name.
bool saysNothing(const QString &field)
{
    const QString value = field.trimmed().toLower();
    static const QStringList kWords = {QStringLiteral("n/a"),  QStringLiteral("na"),
                                       QStringLiteral("null"), QStringLiteral("none"),
                                       QStringLiteral("nil"),  QStringLiteral("n.a.")};
    return field.contains(QLatin1String("N/A")) || kWords.contains(value)
        || QRegularExpression(QStringLiteral("^-*$")).match(value).hasMatch();
}

QStringList fields(const MetaData::Record &record)
{
    QStringList list;
    for (const QString &field : record.m_strFields)
        list << field;
    return list;
}

void checkRecord(const MetaData::Record &record)
{
    const QString name = record.m_strFields[0].trimmed();
    FUZZ_CHECK(!name.isEmpty() && name != QLatin1String("N/A"), QStringLiteral("name ") + name);
    bool letter = false;
    for (const QChar c : name)
        letter = letter || c.isLetter();
    FUZZ_CHECK(letter, QStringLiteral("a name without a letter: ") + name);
    bool something = false;
    for (int i = 1; i < MetaData::fieldCount - 1; ++i)
        something = something || !saysNothing(record.m_strFields[i]);
    FUZZ_CHECK(something, QStringLiteral("a record of a name and nothing else: ") + name);
    FUZZ_CHECK(record.m_strSymbol == QLatin1String("FUZZ"), record.m_strSymbol);
    for (int i = 0; i < MetaData::fieldCount - 1; ++i) {
        const QString &field = record.m_strFields[i];
        for (const QChar c : field)
            FUZZ_CHECK((c != QLatin1Char('"') && c != QLatin1Char('<') && c != QLatin1Char('{')
                        && c.unicode() >= 0x20)
                           || c == QLatin1Char('\t'),
                       QStringLiteral("field %1: %2").arg(i + 1).arg(field));
    }
    for (int i : kFigures)
        FUZZ_CHECK(isFigure(record.m_strFields[i]),
                   QStringLiteral("figure %1: %2").arg(i + 1).arg(record.m_strFields[i]));
    FUZZ_CHECK(record.m_strFields[MetaData::fieldCount - 1]
                   == QLocale::system().toString(VTools::Clock::today(), QStringLiteral("dd MMM yyyy")),
               QStringLiteral("last update ") + record.m_strFields[MetaData::fieldCount - 1]);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::initialize(argc, argv);
    // Every refused reply is told on the debug output; a run would print
    // little else.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "%s\n", qPrintable(text));
    });
    VTools::Clock::setFixed(QDateTime(QDate(2014, 2, 3), QTime(12, 0)));
    server = new ReplyServer;
    if (!server->listen(QHostAddress::LocalHost))
        Fuzz::fail("listen", server->errorString(), __FILE__, __LINE__);
    VTools::SettingsStore::setValue(QStringLiteral("QuotesServiceUrl"),
                                    QStringLiteral("http://127.0.0.1:%1").arg(server->serverPort()));
    MetaData::setStoragePath(Fuzz::storageFolder());
    if (!database().isOpen())
        Fuzz::fail("open", MetaData::databaseFile(), __FILE__, __LINE__);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    server->body = Fuzz::bytes(data, size);
    // The reply as the program reads it: Latin-1 up to its first NUL.
    QByteArray body = server->body;
    if (body.contains('\0'))
        body.truncate(body.indexOf('\0'));
    const QString reply = QString::fromLatin1(body);

    // Directly: a record, or refused with a reason and nothing touched.
    MetaData::Record parsed;
    parsed.m_strFields[0] = QStringLiteral("untouched");
    QString reason;
    const bool taken = MetaData::parseReply(QStringLiteral("fuzz"), reply, &parsed, &reason);
    if (taken) {
        checkRecord(parsed);
    } else {
        FUZZ_CHECK(!reason.isEmpty(), QStringLiteral("refused without a reason"));
        FUZZ_CHECK(parsed.m_strFields[0] == QLatin1String("untouched") && parsed.m_strSymbol.isEmpty(),
                   QStringLiteral("a refused reply changed the record"));
    }
    const QStringList parsedFields = fields(parsed);

    // The first meeting of a symbol: stored exactly as parsed, or not at all.
    resetStore();
    MetaData meta;
    meta.setSymbol(QStringLiteral("OTHER"));
    meta.setSymbol(QStringLiteral("KEEP"));
    FUZZ_CHECK(meta.name() == kKept.first(), QStringLiteral("KEEP read back as ") + meta.name());
    meta.setSymbol(QStringLiteral("FUZZ"));
    const QStringList fresh = storedRow(QStringLiteral("FUZZ"));
    if (taken) {
        FUZZ_CHECK(fresh == parsedFields, QStringLiteral("stored %1, parsed %2")
                                              .arg(fresh.join(QLatin1Char('|')),
                                                   parsedFields.join(QLatin1Char('|'))));
        FUZZ_CHECK(MetaData::currentSymbol() == QLatin1String("FUZZ") && meta.name() == parsedFields.first(),
                   QStringLiteral("current record ") + meta.name());
    } else {
        FUZZ_CHECK(fresh.isEmpty(), QStringLiteral("a refused reply was stored: ") + fresh.join(QLatin1Char('|')));
        FUZZ_CHECK(MetaData::currentSymbol().isEmpty(), MetaData::currentSymbol());
        FUZZ_CHECK(!meta.errorString().isEmpty(), QStringLiteral("first meeting refused without a reason"));
    }

    // The refresh of a stored row: rewritten exactly as parsed, or left
    // alone with the current record and a reason.
    meta.setSymbol(QStringLiteral("KEEP"));
    FUZZ_CHECK(meta.name() == kKept.first(), QStringLiteral("KEEP read back as ") + meta.name());
    const bool updated = meta.updateData();
    FUZZ_CHECK(updated == taken, QStringLiteral("updateData says %1, the reply is %2")
                                     .arg(updated ? "updated" : "refused", taken ? "a record" : "refused"));
    const QStringList kept = storedRow(QStringLiteral("KEEP"));
    if (taken) {
        QStringList expected = parsedFields;
        // The exchange fix-up names the exchange after the symbol's suffix;
        // neither FUZZ nor KEEP has one, so the two agree. An exchange or
        // currency the reply does not know (saysNothing) leaves KEEP's.
        if (saysNothing(expected.at(1)))
            expected[1] = kKept.at(1);
        if (saysNothing(expected.at(MetaData::fieldCount - 2)))
            expected[MetaData::fieldCount - 2] = kKept.at(MetaData::fieldCount - 2);
        FUZZ_CHECK(kept == expected, QStringLiteral("rewritten %1, parsed %2")
                                         .arg(kept.join(QLatin1Char('|')), expected.join(QLatin1Char('|'))));
    } else {
        FUZZ_CHECK(kept == kKept, QStringLiteral("a refused reply changed the row: ") + kept.join(QLatin1Char('|')));
        FUZZ_CHECK(meta.name() == kKept.first() && meta.exchange() == kKept.at(1),
                   QStringLiteral("a refused reply changed the current record"));
        FUZZ_CHECK(!meta.errorString().isEmpty(), QStringLiteral("refresh refused without a reason"));
    }
    return 0;
}
