#include "data/DataManager.h"

#include "data/DataUpdater.h"
#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/Quote.h"
#include "data/Reader.h"
#include "data/StoreSave.h"
#include "data/SymbolCheck.h"
#include "data/SymbolLock.h"

#include "VTools/Clock.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPointer>
#include <QStringList>

#include <algorithm>

namespace QVBexorData {

namespace {

// What an update tells its caller (failed(), errorString()) reaches the user
// in the window; the terminal repeats it only when this category is switched
// on ("orvanta.data.history=true").
Q_LOGGING_CATEGORY(lcHistory, "orvanta.data.history", QtWarningMsg)

// Whether the ten characters at `c` are "dddd-dd-dd".
bool isDateForm(const QChar *c)
{
    for (int i = 0; i < 10; ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? c[i] != QLatin1Char('-') : (c[i] < QLatin1Char('0') || c[i] > QLatin1Char('9')))
            return false;
    }
    return true;
}

// The first "dddd-dd-dd" in `text`, or -1.
int findDate(const QString &text)
{
    for (int pos = 0; pos + 10 <= text.size(); ++pos) {
        if (isDateForm(text.constData() + pos))
            return pos;
    }
    return -1;
}

// The text before the first comma of a row (the whole row without one).
QStringRef dateField(const QString &row)
{
    const int comma = row.indexOf(QLatin1Char(','));
    return row.leftRef(comma < 0 ? row.size() : comma);
}

// "yyyy-MM-dd" read by hand: what QDate::fromString gives for that format,
// without its general parser, which asks the time zone on every call.
QDate parseDate(const QStringRef &text)
{
    if (text.size() != 10 || !isDateForm(text.constData()))
        return QDate();
    const auto number = [&text](int from, int size) {
        int n = 0;
        for (int i = from; i < from + size; ++i)
            n = n * 10 + (text.at(i).unicode() - '0');
        return n;
    };
    return QDate(number(0, 4), number(5, 2), number(8, 2));
}

// The UTF-8 byte-order mark as Latin-1 text: some editors put it in front
// of a file they save, and the loader reads such a file as if it were not
// there.
const QString &byteOrderMark()
{
    static const QString mark = QString::fromLatin1("\xEF\xBB\xBF");
    return mark;
}

QString withoutByteOrderMark(const QString &text)
{
    return text.startsWith(byteOrderMark()) ? text.mid(byteOrderMark().size()) : text;
}

QStringRef withoutLineEnd(QStringRef line)
{
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    return line;
}

bool isPrice(const QStringRef &field)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    return ok && Quote::isStorablePrice(value);
}

bool isVolume(const QStringRef &field)
{
    bool ok = false;
    const qint64 value = field.toLongLong(&ok, 10);
    return ok && value >= 0;
}

// The date of a stored row (Reader::storedRow, the loader's own rule);
// invalid for a line that is none.
QDate storedRowDate(const QStringRef &line)
{
    const Quote bar = Reader::storedRow(line);
    return bar.datetime().isValid() ? bar.datetime().date() : QDate();
}

// The date of a reply row ("date,open,high,low,close,volume,adj close",
// without its line end) that may join the store; invalid for any other
// line. A reply is held to more than the stored rows are: what it brings is
// new, so a gap ("N/A"), an adjusted close left out or a control character
// (the NUL bytes a broken transfer leaves) refuses it, and what it brings
// must be a bar the chart shows (Reader::mayJoinStore): stored, a bar it
// hides would stand for its day for good. A tab is only blank space.
QDate replyRowDate(const QStringRef &row)
{
    for (const QChar c : row) {
        if ((c.unicode() < 0x20 && c != QLatin1Char('\t')) || c.unicode() == 0x7f)
            return QDate();
    }
    const QVector<QStringRef> fields = row.split(QLatin1Char(','));
    if (fields.size() != 7)
        return QDate();
    const QDate date = parseDate(fields.at(0));
    if (!date.isValid())
        return QDate();
    for (const int price : {1, 2, 3, 4, 6}) {
        if (!isPrice(fields.at(price)))
            return QDate();
    }
    const Quote bar = Reader::storedRow(row);
    if (!isVolume(fields.at(5)) || !Reader::mayJoinStore(bar) || bar.datetime().date() != date)
        return QDate();
    return date;
}

struct StoredRow
{
    QDate date;
    QStringRef text; // as stored, a CR line end included
    bool lineEnd;    // whether the stored row was followed by a line feed
};

// The rows of a stored text, newest first, in the text they have there:
// every line the loader takes for a bar, whatever it holds besides (a gap,
// an adjusted close left out, a NUL after its last comma), and a date that
// appears twice twice, as the chart shows both. Lines that are no row (the
// header, blank lines, rows a crash or an editor damaged) are left out;
// `damaged` counts the last.
QVector<StoredRow> storedRows(const QString &text, int *damaged = nullptr)
{
    QVector<StoredRow> rows;
    const QVector<QStringRef> pieces = Reader::storedLines(text);
    for (int i = 0; i < pieces.size(); ++i) {
        const QStringRef &piece = pieces.at(i);
        const QDate date = storedRowDate(piece);
        if (date.isValid())
            rows.append({date, piece, i + 1 < pieces.size()});
        else if (damaged && !withoutLineEnd(piece).isEmpty()
                 && !piece.contains(QLatin1String("Date")))
            ++*damaged;
    }
    // A file written by hand or by another program may hold its rows in any
    // order: they go back newest first, rows of one date in their order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const StoredRow &a, const StoredRow &b) { return a.date > b.date; });
    return rows;
}

// A reply that is a web page (an error page, a login page of a proxy).
bool isWebPage(const QString &text)
{
    const QString head = text.left(512).trimmed();
    return head.startsWith(QLatin1Char('<'))
           || head.contains(QLatin1String("<html"), Qt::CaseInsensitive)
           || head.contains(QLatin1String("<!doctype"), Qt::CaseInsensitive);
}

// A line of a reply as a user can read it in a message: short, and without
// the characters that would garble it.
QString shownLine(const QStringRef &line)
{
    QString shown;
    for (const QChar c : line.left(60))
        shown += c.unicode() < 0x20 ? QChar(0xfffd) : c;
    return line.size() > 60 ? shown + QStringLiteral("...") : shown;
}

} // namespace

bool caseLessThan(const QString &a, const QString &b)
{
    return b < a;
}

// ---------------------------------------------------------------------------

DataManager::DataManager(QObject *parent)
    : QObject(parent)
    , m_strStoragePath(Informator::storagePath())
    , m_pMetaData(new MetaData(this))
{
}

QString DataManager::getNewHistory(const QString &symbol, bool save)
{
    update(symbol, save);
    if (!m_bCsvDataRead)
        copyExistingData(symbol);
    return m_strCsvData;
}

void DataManager::update(const QString &symbol, bool save)
{
    // One update at a time per data manager. A second one asked for while
    // the first waits for its download (from the nested event loop, on the
    // same thread) would wait for itself on a plain lock: it is turned away
    // instead, and still reported.
    if (!m_mutex.tryLock()) {
        emit failed(symbol, tr("The prices of %1 were not updated: another update is still running.")
                                .arg(symbol));
        emit done(symbol);
        return;
    }
    m_strSymbol = symbol;
    m_bSaveNeeded = false;
    m_bCsvDataRead = false;
    m_strCsvData.clear();
    m_strStoredRows.clear();
    m_nStoredBars = 0;
    m_storedNewest = QDate();
    m_strError.clear();
    m_bCancelled = false;
    m_bRunning = true;

    try {
        // What can be decided from the name and the newest stored date comes
        // first: a series that is current costs one read of its file's head,
        // and the fundamentals record is only made current when a download
        // is due.
        const bool imported = symbol.toUpper().endsWith(DataUpdater::importExtension());
        QString refusal;
        if (!SymbolCheck::isValid(symbol, &refusal)) {
            m_strError = refusal;
        } else if (!imported) {
            const QDate newest = storedNewestDate(symbol);
            if (isUpdateNeeded(newest.isValid() ? newest : QDate(2000, 1, 1))
                && !QFile::exists(QStringLiteral("noyahoo"))) {
                // The stored exchange rules nothing out: "N/A" there may be
                // a leftover of a service that was down or did not know the
                // symbol then. Whether it knows the symbol now, the history
                // download itself tells.
                MetaData::setStoragePath(m_strStoragePath);
                m_pMetaData->setSymbol(symbol);
                rewrite(save);
            }
        }
    } catch (const std::exception &error) {
        qCWarning(lcHistory) << "History update of" << symbol << "ended early:" << error.what();
        m_strError = tr("The update of %1 ended early: %2").arg(symbol, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        qCWarning(lcHistory) << "History update of" << symbol << "ended early";
        m_strError = tr("The update of %1 ended early.").arg(symbol);
    }
    m_pDownloader = nullptr;
    m_bRunning = false;
    // The lock was let go before: whoever listens may rewrite the symbol in
    // turn.
    if (!m_strError.isEmpty())
        emit failed(symbol, m_strError);
    emit done(symbol);
    m_mutex.unlock();
}

bool DataManager::cancel()
{
    if (!m_bRunning)
        return false;
    m_bCancelled = true;
    if (m_pDownloader)
        m_pDownloader->cancel();
    return true;
}

void DataManager::rewrite(bool save)
{
    const QString symbol = m_strSymbol;
    const QString stopped = tr("The update of %1 was stopped.").arg(symbol);
    // A road that replaced the series with a shorter one during each of our
    // downloads is not chased for ever.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (m_bCancelled) {
            m_strError = stopped;
            return;
        }
        // Read without the lock: only to know where the request starts.
        if (!copyExistingData(symbol))
            return;
        const QDate from = lastDate();
        QString reply;
        if (!download(from, &reply)) {
            if (m_bCancelled)
                m_strError = stopped;
            return;
        }
        // Held from the read that the merge builds on to the end of the
        // save; another instance's save, which is all it holds the lock
        // for, is waited for.
        const QPointer<DataManager> self(this);
        const SymbolLock lock(symbol, fileLocation(symbol), SymbolLock::DefaultWaitLimitMs,
                              [self] { return !self || self->m_bCancelled; });
        if (m_bCancelled) {
            m_strError = stopped;
            return;
        }
        if (!lock.isLocked()) {
            m_strError = !lock.errorString().isEmpty()
                             ? tr("The prices of %1 were not updated: %2.").arg(symbol, lock.errorString())
                             : tr("The prices of %1 were not updated: its stored file is being "
                                  "rewritten already.")
                                   .arg(symbol);
            return;
        }
        if (!copyExistingData(symbol))
            return;
        if (lastDate() < from)
            continue;
        if (mergeReply(reply) && save)
            this->save(&m_strError);
        return;
    }
    m_strError = tr("The prices of %1 were not updated: its stored file was replaced during every "
                    "download.")
                     .arg(symbol);
}

bool DataManager::download(const QDate &from, QString *reply)
{
    QVRequest::Downloader downloader;
    m_pDownloader = &downloader;
    const QByteArray body =
        downloader.get(yahooRequest(m_strSymbol, from, VTools::Clock::today()), QEventLoop::AllEvents);
    m_pDownloader = nullptr;
    if (body.isEmpty() && !downloader.errorString().isEmpty()) {
        // A 200 whose body broke off, grew past the cap or came too slowly
        // failed for that reason, not for its status.
        const int status = downloader.httpStatus();
        m_strError = status == 200 ? tr("The quotes service's reply for %1 could not be used: %2.")
                                         .arg(m_strSymbol, downloader.errorString())
                     : status > 0
                         ? tr("The quotes service answered the request for %1 with the error "
                              "status %2.")
                               .arg(m_strSymbol)
                               .arg(status)
                         : tr("The quotes service could not be reached for %1: %2")
                               .arg(m_strSymbol, downloader.errorString());
        return false;
    }
    // The whole reply: a NUL byte in it is damage to be refused, not an end.
    *reply = withoutByteOrderMark(Reader::wholeLatin1(body));
    return true;
}

bool DataManager::mergeReply(const QString &reply)
{
    if (!checkReply(m_strSymbol, reply, &m_strError, m_storedNewest)) {
        qCInfo(lcHistory) << "No usable history for" << m_strSymbol << m_strError;
        return false;
    }
    addNewData(reply);
    return true;
}

namespace {

// The keys of a date range in the service's form: days and years as they
// are, months counted from 0.
QString rangeKeys(const QString &symbol, const QDate &from, const QDate &to)
{
    const auto number = [](int n) { return QString::number(n); };
    // Joined piece by piece: the encoded symbol holds "%" signs that a
    // QString::arg chain would take for its own markers.
    return QStringLiteral("s=") + Informator::encodeQueryValue(symbol.toUpper())
           + QStringLiteral("&e=") + number(to.day()) + QStringLiteral("&d=")
           + number(to.month() - 1) + QStringLiteral("&f=") + number(to.year())
           + QStringLiteral("&g=d&b=") + number(from.day()) + QStringLiteral("&a=")
           + number(from.month() - 1) + QStringLiteral("&c=") + number(from.year());
}

} // namespace

QString DataManager::yahooRequest(const QString &symbol, const QDate &from, const QDate &to) const
{
    return Informator::quotesServiceUrl() + QStringLiteral("/table.csv?")
           + rangeKeys(symbol, from, to) + QStringLiteral("&ignore=.csv");
}

QString DataManager::quindleRequest(const QString &symbol, const QDate &from, const QDate &to) const
{
    return Informator::quotesServiceUrl() + QStringLiteral("/import/quotes.php?")
           + rangeKeys(symbol, from, to);
}

QString DataManager::fileLocation(const QString &symbol) const
{
    return SymbolCheck::storageFile(m_strStoragePath, symbol);
}

bool DataManager::copyExistingData(const QString &symbol)
{
    m_strSymbol = symbol;
    m_strCsvData.clear();
    m_strStoredRows.clear();
    m_nStoredBars = 0;
    m_storedNewest = QDate();
    m_bCsvDataRead = true;
    const QString path = fileLocation(symbol);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        // Going on would replace history that could not be read.
        m_strError = tr("The stored prices of %1 cannot be read: %2").arg(symbol, file.errorString());
        return false;
    }
    m_strCsvData = Reader::wholeLatin1(file.readAll());

    int damaged = 0;
    const QVector<StoredRow> rows = storedRows(m_strCsvData, &damaged);
    if (damaged > 0)
        qCWarning(lcHistory) << "Stored prices of" << symbol << ":" << damaged << "damaged rows left out";
    m_nStoredBars = rows.size();
    if (!rows.isEmpty())
        m_storedNewest = rows.first().date;
    for (int i = 0; i < rows.size(); ++i) {
        m_strStoredRows += rows.at(i).text;
        // The last stored row may lack its line end; it keeps that lack
        // only while it stays last.
        if (rows.at(i).lineEnd || i + 1 < rows.size())
            m_strStoredRows += QLatin1Char('\n');
    }
    return true;
}

QDate DataManager::storedNewestDate(const QString &symbol) const
{
    const QString path = fileLocation(symbol);
    if (path.isEmpty())
        return QDate();
    // Unbuffered: the head is all that is wanted, and a buffered read would
    // fetch a whole block of the file.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QDate();
    // The header and the newest row fit in the first block; a file whose
    // first bar lies further down (behind damaged rows) is read on until it
    // shows. The first row that reads as a bar is the newest.
    QByteArray head;
    qint64 block = 512;
    int lineStart = 0;
    // Where the search for the next line end goes on: a long line (a zeroed
    // block has no line end) is searched once, not once per block.
    int searched = 0;
    for (;;) {
        const QByteArray more = file.read(block);
        const bool atEnd = more.size() < block;
        head += more;
        for (;;) {
            int lineEnd = head.indexOf('\n', std::max(lineStart, searched));
            if (lineEnd < 0) {
                searched = head.size();
                if (!atEnd)
                    break;
                lineEnd = head.size();
            }
            QString line = QString::fromLatin1(head.constData() + lineStart, lineEnd - lineStart);
            if (lineStart == 0)
                line = Reader::withoutByteOrderMark(line);
            const QDate date = storedRowDate(QStringRef(&line));
            if (date.isValid())
                return date;
            lineStart = lineEnd + 1;
            if (lineStart > head.size())
                return QDate();
        }
        if (atEnd)
            return QDate();
        block = 64 * 1024;
    }
}

QDate DataManager::lastQuoteDate(const QString &text)
{
    const int pos = findDate(text);
    if (pos < 0)
        return QDate();
    // The end of the text ends a row too: a file whose last row lacks its
    // line end still has that row's date, so it is neither fetched again
    // nor given the same date twice.
    const int lineEnd = text.indexOf(QLatin1Char('\n'), pos);
    const QString row = text.mid(pos, lineEnd < 0 ? -1 : lineEnd - pos);
    return parseDate(dateField(row));
}

QDate DataManager::lastDate() const
{
    return m_storedNewest.isValid() ? m_storedNewest : QDate(2000, 1, 1);
}

bool DataManager::isUpdateNeeded(const QDate &last)
{
    const QDate today = VTools::Clock::today();
    const int weekday = today.dayOfWeek();
    const QDate expected = today.addDays(weekday == 7 ? -2 : weekday == 1 ? -3 : -1);
    return last != expected;
}

bool DataManager::isCsvDataValid(const QString &text)
{
    return text.startsWith(QLatin1String("Date,Open")) && findDate(text) >= 0;
}

bool DataManager::checkReply(const QString &symbol, const QString &text, QString *reason,
                             const QDate &newestStored)
{
    const auto refuse = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (text.trimmed().isEmpty())
        return refuse(tr("The quotes service sent an empty reply for %1.").arg(symbol));
    if (isWebPage(text))
        return refuse(tr("The quotes service answered with a web page, not price data."));
    const QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    if (!lines.first().startsWith(QLatin1String("Date,Open")))
        return refuse(tr("The quotes service's reply for %1 is not price data.").arg(symbol));
    // One bad row among those to be stored refuses the whole reply: merged,
    // it would become the newest stored bar, and no later update would ever
    // bring the real bar of that day. Rows the merge passes over are not
    // judged: those dated on or before the newest stored bar, and those of
    // today or later (normalize() drops them). A service that keeps sending
    // one bad old row, or the unfinished bar of the day still running ("N/A"
    // for all but the last price), must not hold back every new bar.
    const QDate today = VTools::Clock::today();
    int bars = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringRef line = withoutLineEnd(lines.at(i));
        if (line.isEmpty())
            continue;
        ++bars;
        const int comma = line.indexOf(QLatin1Char(','));
        const QDate date = parseDate(line.left(comma < 0 ? line.size() : comma));
        if (date.isValid() && ((newestStored.isValid() && date <= newestStored) || date >= today))
            continue;
        if (!replyRowDate(line).isValid()) {
            return refuse(tr("Line %1 of the quotes service's reply for %2 is not a price bar: %3")
                              .arg(i + 1)
                              .arg(symbol, shownLine(line)));
        }
    }
    if (bars == 0)
        return refuse(tr("The quotes service sent no prices for %1.").arg(symbol));
    return true;
}

QString DataManager::normalize(const QString &text)
{
    const QString today = VTools::Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    QStringList lines = text.split(QLatin1Char('\n'));
    QString header = lines.takeFirst();
    if (header.endsWith(QLatin1Char('\r')))
        header.chop(1);

    // Only rows of the storage form go on: a valid date and seven fields.
    // The day that is still running has no final bar yet, and a date past
    // today none at all.
    QStringList rows;
    int dropped = 0;
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty())
            continue;
        const QStringRef date = dateField(line);
        if (line.count(QLatin1Char(',')) != 6 || !parseDate(date).isValid()
            || date >= QStringRef(&today)) {
            ++dropped;
            continue;
        }
        rows << line;
    }
    if (dropped > 0)
        qCDebug(lcHistory) << "History reply: left out" << dropped << "rows";

    // Newest first; of several rows of one date the one that sorts highest.
    std::sort(rows.begin(), rows.end(), caseLessThan);
    QString result = header + QLatin1Char('\n');
    QStringRef previous;
    for (const QString &row : qAsConst(rows)) {
        const QStringRef date = dateField(row);
        if (date == previous)
            continue;
        previous = date;
        result += row + QLatin1Char('\n');
    }
    return result;
}

void DataManager::addNewData(const QString &reply)
{
    // The request starts at the newest stored date, so the reply repeats
    // that bar and may repeat older ones: a downloaded row joins only when it
    // is newer than every stored bar. Nothing stored is lost or doubled.
    const QString fresh = normalize(reply);
    const QVector<QStringRef> lines = fresh.splitRef(QLatin1Char('\n'));
    QString merged = QLatin1String(Quotes::header()) + QLatin1Char('\n');
    int added = 0;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringRef &row = lines.at(i);
        if (row.isEmpty())
            continue;
        if (!m_storedNewest.isValid()
            || parseDate(row.left(row.indexOf(QLatin1Char(',')))) > m_storedNewest) {
            merged += row;
            merged += QLatin1Char('\n');
            ++added;
        }
    }
    m_strCsvData = merged + m_strStoredRows;
    // A file without a single bar is not written: there is nothing to keep.
    m_bSaveNeeded = added + m_nStoredBars > 0;
}

bool DataManager::save(QString *reason) const
{
    if (m_strCsvData.isEmpty() || !m_bSaveNeeded)
        return true;
    const auto refuse = [reason](const QString &why) {
        qCInfo(lcHistory) << why;
        if (reason)
            *reason = why;
        return false;
    };
    const QString path = fileLocation(m_strSymbol);
    if (path.isEmpty())
        return refuse(tr("The prices of %1 cannot be stored.").arg(m_strSymbol));
    // The last guard of the stored history: whatever went wrong before, a
    // text with fewer bars than the file held does not replace it.
    if (storedRows(m_strCsvData).size() < m_nStoredBars)
        return refuse(tr("The prices of %1 were not stored: the new file would hold fewer bars "
                         "than the old one.")
                          .arg(m_strSymbol));
    StoreSave file(path);
    const QByteArray bytes = m_strCsvData.toLatin1();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return refuse(tr("The stored file %1 could not be written: %2").arg(path, file.errorString()));
    return true;
}

// ---------------------------------------------------------------------------

DataManagerThread::DataManagerThread(QObject *parent)
    : QThread(parent)
    , m_pDataManager(new DataManager(this))
{
    connect(m_pDataManager, &DataManager::failed, this, &DataManagerThread::failed);
    connect(m_pDataManager, &DataManager::done, this, &DataManagerThread::done);
}

void DataManagerThread::run()
{
    if (!m_strSymbol.isEmpty())
        m_pDataManager->update(m_strSymbol, true);
    deleteLater();
}

} // namespace QVBexorData
