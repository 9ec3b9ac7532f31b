#include "data/MetaData.h"

#include "data/DataUpdater.h"
#include "data/Informator.h"

#include "VTools/Clock.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QLoggingCategory>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QVBexorData {

// Refused replies and refused rewrites: the caller tells the user why in
// its own failure text, so they are only traced on demand.
Q_LOGGING_CATEGORY(lcFundamentals, "orvanta.data.fundamentals", QtWarningMsg)

namespace {

// The columns after `symbol`, in the order of the record's fields.
const char *const kColumns[MetaData::fieldCount] = {
    "name",          "exchange",       "epsecy",       "epseny",       "epsexq",
    "marktkap",      "ebitda",         "pe",           "peg",          "dy",
    "bookvalue",     "dividendsshare", "earningshare", "pricesales",   "pricebook",
    "exdividenddate", "dividenpaydate", "pepsecy",     "shortratio",   "currency",
    "lastupdate"};

// The record and the file are shared by every instance and may be reached
// from a worker thread; the lock is only ever held for a copy, never across
// a statement or a download.
QMutex sm_mutex;
MetaData::Record sm_record;
QString sm_strDBFile;

QString createStatement()
{
    QString statement = QStringLiteral("CREATE TABLE metadata ( symbol VARCHAR(16) PRIMARY KEY NOT NULL");
    for (const char *column : kColumns) {
        const bool isName = qstrcmp(column, "name") == 0;
        statement += QStringLiteral(", %1 VARCHAR(%2)")
                         .arg(QLatin1String(column))
                         .arg(isName ? 32 : 16);
    }
    return statement + QStringLiteral(" );");
}

// Connections are named per thread: a QSqlDatabase may only be used on the
// thread that opened it.
QString connectionName()
{
    QThread *thread = QThread::currentThread();
    if (!QCoreApplication::instance() || thread == QCoreApplication::instance()->thread())
        return QStringLiteral("orvanta-metadata");
    return QStringLiteral("orvanta-metadata-%1").arg(quintptr(thread), 0, 16);
}

// The symbol (upper case) of a series brought in by an import.
bool isImported(const QString &symbol)
{
    return symbol.endsWith(DataUpdater::importExtension());
}

// Whether a text field of a reply says only that the service does not know
// it. Services write that in many ways: "N/A", "n/a", "NA", "null", "None",
// nothing at all, or a run of dashes, with blanks around any of them. Those
// count in any letter case only as the whole field: "London/AIM" and
// "Wien/Austria" are exchanges. "N/A" as written so, anywhere in the text,
// is what the history update and the exchange fix-up take for an unknown
// exchange, and it is taken so here too.
bool meansUnknown(const QString &value)
{
    const QString text = value.trimmed();
    if (text.isEmpty() || text.contains(QLatin1String("N/A")))
        return true;
    static const char *const kWords[] = {"n/a", "na", "null", "none", "nil", "n.a."};
    for (const char *word : kWords) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    }
    // "-", "--", "---" and the typographic dashes a web table may hold.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('-') || c == QChar(0x2013) || c == QChar(0x2014) || c == QChar(0x2212);
    });
}

void printError(const char *what, const QSqlError &error)
{
    qDebug() << what << error.text();
}

} // namespace

MetaData::MetaData(QObject *parent)
    : QObject(parent)
{
}

QString MetaData::databaseFile()
{
    QMutexLocker lock(&sm_mutex);
    return sm_strDBFile;
}

QSqlDatabase MetaData::database()
{
    const QString file = databaseFile();
    if (file.isEmpty())
        return QSqlDatabase();
    const QString name = connectionName();
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!db.isValid()) {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        QThread *thread = QThread::currentThread();
        if (name != QLatin1String("orvanta-metadata")) {
            // A worker's connection goes with its thread; finished() is
            // emitted on that thread, so the connection is closed there.
            QObject::connect(
                thread, &QThread::finished, thread,
                [name] {
                    QSqlDatabase::database(name, false).close();
                    QSqlDatabase::removeDatabase(name);
                },
                Qt::DirectConnection);
        }
    }
    if (db.databaseName() != file) {
        db.close();
        db.setDatabaseName(file);
    }
    if (!db.isOpen() && !db.open())
        printError("Cannot open database:", db.lastError());
    return db;
}

bool MetaData::createConnection()
{
    return database().isOpen();
}

void MetaData::setStoragePath(const QString &folder)
{
    const QString file = QDir::cleanPath(folder + QStringLiteral("/_meta.tdb"));
    {
        QMutexLocker lock(&sm_mutex);
        if (file == sm_strDBFile)
            return;
        sm_strDBFile = file;
    }
    if (!QDir(folder).exists())
        QDir().mkdir(folder);
    QSqlDatabase db = database();
    // The tables are made when the file lacks them, not only for a new
    // file: an empty file left by an interrupted first start would
    // otherwise keep every fundamentals record from being stored.
    if (!db.isOpen() || db.tables().contains(QStringLiteral("metadata")))
        return;

    QSqlQuery query(db);
    if (!query.exec(createStatement()))
        printError("Unable to create the table 'metadata'", query.lastError());
    if (!query.exec(QStringLiteral("CREATE TABLE version ( id INTEGER );"))) {
        printError("Unable to create the table 'version'", query.lastError());
        return;
    }
    if (!query.exec(QStringLiteral("INSERT INTO version (id) VALUES(0);")))
        printError("MetaData Error:", query.lastError());
}

QString MetaData::currentSymbol()
{
    QMutexLocker lock(&sm_mutex);
    return sm_record.m_strSymbol;
}

void MetaData::setSymbol(const QString &symbol)
{
    m_strError.clear();
    const QString upper = symbol.toUpper();
    {
        QMutexLocker lock(&sm_mutex);
        if (upper == sm_record.m_strSymbol)
            return;
        sm_record = Record();
        sm_record.m_strSymbol = upper;
    }

    Record record;
    bool failed = false;
    if (stored(upper, &record, &failed)) {
        adopt(record);
        return;
    }
    if (failed)
        return;

    if (!create(false)) {
        // Nothing came: forget the symbol, so that asking again tries again
        // instead of showing an empty record for good.
        QMutexLocker lock(&sm_mutex);
        if (sm_record.m_strSymbol == upper)
            sm_record = Record();
    }
}

bool MetaData::makeCurrent(const QString &symbol)
{
    setSymbol(symbol);
    const QString upper = symbol.toUpper();
    if (m_strError.isEmpty() && currentSymbol() != upper)
        setSymbol(symbol);
    return currentSymbol() == upper;
}

bool MetaData::stored(const QString &upper, Record *record, bool *failed)
{
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT * FROM metadata WHERE symbol = ?;"));
    query.addBindValue(upper);
    if (!query.exec()) {
        printError("MetaData Error:", query.lastError());
        if (failed)
            *failed = true;
        return false;
    }
    if (!query.next())
        return false;
    record->m_strSymbol = upper;
    for (int i = 0; i < fieldCount; ++i)
        record->m_strFields[i] = query.value(QLatin1String(kColumns[i])).toString();
    return true;
}

bool MetaData::known(const QString &symbol, QString *name, QString *exchange)
{
    const QString upper = symbol.toUpper();
    Record record;
    bool found = false;
    {
        QMutexLocker lock(&sm_mutex);
        // A current record still waiting for its download has no name yet.
        if (!upper.isEmpty() && sm_record.m_strSymbol == upper && !sm_record.m_strFields[Name].isEmpty()) {
            record = sm_record;
            found = true;
        }
    }
    if (!found && !upper.isEmpty())
        found = stored(upper, &record);
    if (name)
        *name = found ? record.m_strFields[Name] : QString();
    if (exchange)
        *exchange = found ? record.m_strFields[Exchange] : QString();
    return found;
}

bool MetaData::needsDownload(const QString &symbol)
{
    const QString upper = symbol.toUpper();
    if (upper.isEmpty() || isImported(upper))
        return false;
    Record record;
    bool failed = false;
    // Without a database nothing could be stored either: no download.
    return !stored(upper, &record, &failed) && !failed;
}

bool MetaData::storeDownloaded(const Record &record)
{
    if (record.m_strSymbol.isEmpty() || isImported(record.m_strSymbol))
        return false;
    Record existing;
    if (stored(record.m_strSymbol, &existing))
        return false;
    const bool inserted = insert(record);
    adopt(record);
    return inserted;
}

bool MetaData::build(Record *record)
{
    const QString symbol = record->m_strSymbol;
    if (isImported(symbol)) {
        record->m_strFields[Name] =
            m_strKnownName.isEmpty()
                ? symbol.left(symbol.size() - DataUpdater::importExtension().size())
                : m_strKnownName;
        record->m_strFields[Exchange] = QStringLiteral("Imported");
        m_strKnownName.clear();
        return true;
    }
    // The download waits in a nested event loop, where another symbol may
    // become current: the reply is kept under the symbol that asked for it.
    QString reason;
    if (download(symbol, record, &reason))
        return true;
    m_strError = tr("The fundamentals of %1 were not updated: %2.").arg(symbol, reason);
    return false;
}

bool MetaData::create(bool storeLater)
{
    m_strError.clear();
    Record record;
    {
        QMutexLocker lock(&sm_mutex);
        record = sm_record;
    }
    if (record.m_strSymbol.isEmpty() || !build(&record))
        return false;
    // An imported record is stored at once in every case: nothing else
    // would ever store it.
    if (!storeLater || isImported(record.m_strSymbol))
        insert(record);
    adopt(record);
    return true;
}

bool MetaData::updateData()
{
    m_strError.clear();
    Record record;
    {
        QMutexLocker lock(&sm_mutex);
        record = sm_record;
    }
    if (record.m_strSymbol.isEmpty()) {
        m_strError = tr("The fundamentals were not updated: no symbol is current.");
        return false;
    }
    const Record stored = record;
    // A refused reply leaves the row and the current record as they were.
    if (!build(&record))
        return false;
    // A reply that knows no exchange or currency says nothing about them: a
    // real one stored before stays (a stored "N/A" exchange would also stop
    // the symbol's history updates). The service writes an unknown one as
    // "N/A", nothing, a run of dashes or a word such as "null", in any
    // letter case (meansUnknown). The figures follow the reply, since "N/A"
    // can be their current truth.
    const auto keepKnown = [&](Field field) {
        if (meansUnknown(record.m_strFields[field]) && !meansUnknown(stored.m_strFields[field]))
            record.m_strFields[field] = stored.m_strFields[field];
    };
    if (isImported(record.m_strSymbol)) {
        insert(record);
    } else {
        keepKnown(Exchange);
        keepKnown(Currency);
    }
    if (!rewrite(record)) {
        qCDebug(lcFundamentals) << "Error while metadata update";
        m_strError = tr("The fundamentals of %1 were not updated: the database refused the "
                        "record.")
                         .arg(record.m_strSymbol);
        return false;
    }
    adopt(record);
    return true;
}

bool MetaData::storeData()
{
    Record record;
    {
        QMutexLocker lock(&sm_mutex);
        record = sm_record;
    }
    return insert(record);
}

bool MetaData::insert(const Record &record)
{
    QStringList columns{QStringLiteral("symbol")};
    for (const char *column : kColumns)
        columns << QLatin1String(column);
    QSqlQuery query(database());
    query.prepare(QStringLiteral("INSERT INTO metadata (%1) VALUES(?%2);")
                      .arg(columns.join(QStringLiteral(", ")),
                           QStringLiteral(", ?").repeated(fieldCount)));
    query.addBindValue(record.m_strSymbol);
    for (const QString &value : record.m_strFields)
        query.addBindValue(value);
    return query.exec();
}

bool MetaData::rewrite(const Record &record)
{
    QStringList assignments;
    for (const char *column : kColumns)
        assignments << QStringLiteral("%1 = ?").arg(QLatin1String(column));
    QSqlQuery query(database());
    query.prepare(QStringLiteral("UPDATE metadata SET %1 WHERE symbol = ?;")
                      .arg(assignments.join(QStringLiteral(", "))));
    for (const QString &value : record.m_strFields)
        query.addBindValue(value);
    query.addBindValue(record.m_strSymbol);
    return query.exec() && query.numRowsAffected() == 1;
}

QStringList MetaData::lockalSymbols(const QStringList &exchanges, bool *ok)
{
    if (ok)
        *ok = true;
    if (exchanges.isEmpty())
        return {};
    QStringList marks;
    for (int i = 0; i < exchanges.size(); ++i)
        marks << QStringLiteral("?");
    return symbols(QStringLiteral(" WHERE exchange IN (%1)").arg(marks.join(QStringLiteral(", "))),
                   exchanges, ok);
}

QStringList MetaData::allLockalSymbols(bool *ok)
{
    return symbols(QString(), {}, ok);
}

QStringList MetaData::symbols(const QString &where, const QStringList &values, bool *ok)
{
    if (ok)
        *ok = false;
    QSqlQuery query(database());
    query.prepare(QStringLiteral("SELECT symbol FROM metadata") + where + QLatin1Char(';'));
    for (const QString &value : values)
        query.addBindValue(value);
    QStringList result;
    if (!query.exec()) {
        printError("MetaData Error:", query.lastError());
        return result;
    }
    while (query.next())
        result << query.value(0).toString();
    if (ok)
        *ok = true;
    return result;
}

bool MetaData::download(const QString &symbol, Record *record, QString *reason)
{
    Informator informator;
    QString failure;
    const QString reply = informator.getSymbolData(symbol, serviceFields(), &failure);
    // A fetch that failed has its own cause (a status, a reply cut short, a
    // time-out); its empty body would only read as "sent nothing".
    if (!failure.isEmpty()) {
        qCDebug(lcFundamentals) << "Fundamentals of" << symbol << "not fetched:" << failure;
        if (reason)
            *reason = failure;
        return false;
    }
    return parseReply(symbol, reply, record, reason);
}

namespace {

// The fields that hold a figure (EPS estimates, ratios, amounts); the
// others are texts: the name, the exchange, the two dividend dates and the
// currency.
bool isNumericField(int field)
{
    return (field >= 2 && field <= 14) || field == 17 || field == 18;
}

// A figure as the service writes it: an optional sign, digits with an
// optional decimal part, and an optional scale (868.9B, 71.50M) or percent;
// or "N/A" for a value it does not have. Its readers (the filters) read a
// float: a number that reads as none there, or as an infinite one, would
// pass every range or none, so it is no figure either, scale included.
bool isFigure(const QString &value)
{
    static const QRegularExpression figure(
        QStringLiteral("^(N/A|([+-]?(\\d+(\\.\\d+)?|\\.\\d+))([KMBT]?)%?)$"));
    const QRegularExpressionMatch match = figure.match(value.trimmed());
    if (!match.hasMatch())
        return false;
    if (match.captured(1) == QLatin1String("N/A"))
        return true;
    bool ok = false;
    const float number = match.captured(2).toFloat(&ok);
    if (!ok || !std::isfinite(number))
        return false;
    static const QString scales = QStringLiteral("KMBT");
    const int scale = match.captured(5).isEmpty() ? 0 : scales.indexOf(match.captured(5)) + 1;
    return std::fabs(double(number) * std::pow(1000.0, scale)) <= std::numeric_limits<float>::max();
}

// Error texts that services and proxies put where a row should be.
bool isErrorText(const QString &text)
{
    static const QRegularExpression head(
        QStringLiteral("^\\W*(error|exception|fatal|failure|warning)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression phrase(
        QStringLiteral("\\b(rate limit|too many requests|service unavailable|internal server error|"
                       "bad gateway|gateway time-?out|access denied|forbidden|unauthori[sz]ed|"
                       "not found)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return head.match(text).hasMatch() || phrase.match(text).hasMatch();
}

bool holdsMarkup(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('{')
            || c == QLatin1Char('}'))
            return true;
    }
    return false;
}

// The byte-order mark some servers put before a text, read as Latin-1 (the
// three bytes of UTF-8) or as the character itself.
QString withoutByteOrderMark(QString text)
{
    static const QString latin1Mark = QString::fromLatin1("\xEF\xBB\xBF");
    while (true) {
        if (text.startsWith(latin1Mark))
            text.remove(0, latin1Mark.size());
        else if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        else
            return text;
    }
}

} // namespace

bool MetaData::isSymbolRow(const QString &line, const QStringList &fields, QString *reason)
{
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (line.trimmed().isEmpty())
        return refuse(tr("the quotes service sent nothing"));
    // A page or an error message is named as such, whatever lines or bytes
    // follow its start.
    const QString start = line.trimmed();
    if (start.startsWith(QLatin1Char('<')) || start.startsWith(QLatin1Char('{'))
        || start.startsWith(QLatin1Char('[')) || isErrorText(start.left(64)))
        return refuse(tr("the quotes service sent a web page or an error message"));
    bool lineBreak = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            lineBreak = true;
        else if (c.unicode() < 0x20 && c != QLatin1Char('\t'))
            return refuse(tr("the quotes service sent bytes that are not text"));
    }
    if (lineBreak)
        return refuse(tr("the quotes service sent more than one row"));

    // A row names its company; a row without a name is what the service
    // answers for a symbol it does not know. A name without a letter (a
    // date, a figure) or that is a CSV header starts a row of a price table.
    const QString name = fields.isEmpty() ? QString() : fields.first().trimmed();
    if (name.isEmpty())
        return refuse(tr("the quotes service does not know the symbol"));
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    static const QRegularExpression header(QStringLiteral("^(Date|Symbol)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!letter.match(name).hasMatch() || header.match(name).hasMatch())
        return refuse(tr("the quotes service sent a row of a price table"));
    for (const QString &field : fields) {
        if (holdsMarkup(field) || isErrorText(field))
            return refuse(tr("the quotes service sent a web page or an error message"));
    }
    return true;
}

bool MetaData::parseReply(const QString &symbol, const QString &reply, Record *record,
                          QString *reason)
{
    const auto refuse = [&](const QString &why) {
        qCDebug(lcFundamentals) << "Fundamentals reply for" << symbol << "refused:" << why;
        if (reason)
            *reason = why;
        return false;
    };

    // The reply to a query for one symbol is one row, ended by CR LF (or by
    // a bare LF, or by nothing). Anything else that comes back with a 200 (a
    // price history, the rows of other symbols, an error or proxy page)
    // would become the symbol's record for good: it is refused, whatever
    // number of commas it holds.
    QString line = withoutByteOrderMark(reply);
    if (line.endsWith(QLatin1String("\r\n")))
        line.chop(2);
    else if (line.endsWith(QLatin1Char('\n')))
        line.chop(1);

    // Commas inside quoted texts ("Apple, Inc.") are dropped so that the
    // fields keep their places; the quotes themselves go afterwards.
    QString text;
    text.reserve(line.size());
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (quoted && c == QLatin1Char(','))
            continue;
        text += c;
    }
    text.remove(QLatin1Char('"'));
    QStringList fields = text.split(QLatin1Char(','));

    QString why;
    if (!isSymbolRow(line, fields.mid(0, fieldCount - 1), &why))
        return refuse(why);
    // The name "N/A" is the other answer for an unknown symbol, and says
    // nothing a stored record does not.
    if (fields.first().trimmed() == QLatin1String("N/A"))
        return refuse(tr("the quotes service does not know the symbol"));
    if (fields.size() < fieldCount - 1)
        return refuse(tr("the quotes service sent fewer than 20 fields"));
    fields.erase(fields.begin() + (fieldCount - 1), fields.end());

    // A name with nothing after it (every field "N/A", empty, or unknown as
    // the service writes it otherwise: meansUnknown) is what a service short
    // of data or over its quota sends: it would wipe the exchange, which the
    // history update and the filters go by.
    bool anything = false;
    for (int i = 1; i < fields.size() && !anything; ++i)
        anything = !meansUnknown(fields.at(i));
    if (!anything)
        return refuse(tr("the quotes service sent a name and no fundamentals"));
    for (int i = 0; i < fields.size(); ++i) {
        if (isNumericField(i) && !isFigure(fields.at(i)))
            return refuse(tr("the field %1 of the reply is not a figure: %2")
                              .arg(i + 1)
                              .arg(fields.at(i).left(32)));
    }

    Record result;
    result.m_strSymbol = symbol.toUpper();
    for (int i = 0; i < fieldCount - 1; ++i)
        result.m_strFields[i] = fields.at(i);
    result.m_strFields[LastUpdate] =
        QLocale::system().toString(VTools::Clock::today(), QStringLiteral("dd MMM yyyy"));
    if (result.m_strFields[Exchange].contains(QLatin1String("N/A")))
        result.m_strFields[Exchange] = fixedExchange(symbol);
    *record = result;
    return true;
}

QString MetaData::fixedExchange(const QString &symbol)
{
    static const struct
    {
        const char *ending;
        const char *exchange;
    } kEndings[] = {
        {".ma", "Madrid"}, {".ob", "OTC BBM"}, {".pk", "Pink Sheets"}, {".bc", "Barcelona"}};
    const QString lower = symbol.toLower();
    for (const auto &row : kEndings) {
        if (lower.endsWith(QLatin1String(row.ending)))
            return QLatin1String(row.exchange);
    }
    return QStringLiteral("N/A");
}

void MetaData::adopt(const Record &record)
{
    QMutexLocker lock(&sm_mutex);
    if (sm_record.m_strSymbol == record.m_strSymbol)
        sm_record = record;
}

QString MetaData::field(Field field)
{
    QMutexLocker lock(&sm_mutex);
    return sm_record.m_strFields[field];
}

void MetaData::setField(Field field, const QString &value)
{
    QMutexLocker lock(&sm_mutex);
    sm_record.m_strFields[field] = value;
}

QString MetaData::name() const { return field(Name); }
QString MetaData::exchange() const { return field(Exchange); }
QString MetaData::epsEstimateCurrentYear() const { return field(EPSCurrentYear); }
QString MetaData::epsEstimateNextYear() const { return field(EPSNextYear); }
QString MetaData::epsEstimateCurrentQuarter() const { return field(EPSQuarter); }
QString MetaData::marketKapitalization() const { return field(MarketCap); }
QString MetaData::ebitda() const { return field(EBITDA); }
QString MetaData::pe() const { return field(PE); }
QString MetaData::peg() const { return field(PEG); }
QString MetaData::dividendYield() const { return field(DividendYield); }
QString MetaData::bookValue() const { return field(BookValue); }
QString MetaData::dividendShare() const { return field(DividendShare); }
QString MetaData::earningsShare() const { return field(EarningsShare); }
QString MetaData::priceSales() const { return field(PriceSales); }
QString MetaData::priceBook() const { return field(PriceBook); }
QString MetaData::exDividendDate() const { return field(ExDividendDate); }
QString MetaData::dividendPayDay() const { return field(DividendPayDay); }
QString MetaData::priceEPSEstimateCurrentYear() const { return field(PriceEPSCurrentYear); }
QString MetaData::shortRatio() const { return field(ShortRatio); }
QString MetaData::currency() const { return field(Currency); }
QString MetaData::lastUpdate() const { return field(LastUpdate); }

void MetaData::setName(const QString &value) { setField(Name, value); }
void MetaData::setExchange(const QString &value) { setField(Exchange, value); }
void MetaData::setEPSEstimateCurrentYear(const QString &value) { setField(EPSCurrentYear, value); }
void MetaData::setEPSEstimateNextYear(const QString &value) { setField(EPSNextYear, value); }
void MetaData::setEPSEstimateCurrentQuarter(const QString &value) { setField(EPSQuarter, value); }
void MetaData::setMarketKapitalization(const QString &value) { setField(MarketCap, value); }
void MetaData::setEBITDA(const QString &value) { setField(EBITDA, value); }
void MetaData::setPE(const QString &value) { setField(PE, value); }
void MetaData::setPEG(const QString &value) { setField(PEG, value); }
void MetaData::setDividendYield(const QString &value) { setField(DividendYield, value); }
void MetaData::setBookValue(const QString &value) { setField(BookValue, value); }
void MetaData::setDividendShare(const QString &value) { setField(DividendShare, value); }
void MetaData::setEarningsShare(const QString &value) { setField(EarningsShare, value); }
void MetaData::setPriceSales(const QString &value) { setField(PriceSales, value); }
void MetaData::setPriceBook(const QString &value) { setField(PriceBook, value); }
void MetaData::setExDividendDate(const QString &value) { setField(ExDividendDate, value); }
void MetaData::setDividendPayDay(const QString &value) { setField(DividendPayDay, value); }
void MetaData::setPriceEPSEstimateCurrentYear(const QString &value) { setField(PriceEPSCurrentYear, value); }
void MetaData::setShortRatio(const QString &value) { setField(ShortRatio, value); }
void MetaData::setCurrency(const QString &value) { setField(Currency, value); }

} // namespace QVBexorData
