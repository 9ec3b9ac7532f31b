#include "data/DataManager.h"

#include "data/DataUpdater.h"
#include "data/Downloader.h"
#include "data/Informator.h"
#include "data/MetaData.h"
#include "data/SymbolCheck.h"

#include "VTools/Clock.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

namespace QVBexorData {

namespace {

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

// Where the stored rows start: the first line after the header that begins
// with a digit; -1 when the text holds none.
int firstStoredRow(const QString &text)
{
    int lineStart = text.indexOf(QLatin1Char('\n'));
    while (lineStart >= 0) {
        ++lineStart;
        if (lineStart < text.size() && text.at(lineStart).isDigit())
            return lineStart;
        lineStart = text.indexOf(QLatin1Char('\n'), lineStart);
    }
    return -1;
}

QString latin1UpToNul(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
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
        emit done(symbol);
        return;
    }
    m_strSymbol = symbol;
    m_bSaveNeeded = false;
    m_bCsvDataRead = false;
    m_strCsvData.clear();

    try {
        // What can be decided from the name and the newest stored date comes
        // first: a series that is current costs one read of its file's head,
        // and the fundamentals record is only made current when a download
        // is due (it names the exchange, which may rule the download out).
        const bool imported = symbol.toUpper().endsWith(DataUpdater::importExtension());
        if (SymbolCheck::isValid(symbol) && !imported) {
            const QDate newest = storedNewestDate(symbol);
            if (isUpdateNeeded(newest.isValid() ? newest : QDate(2000, 1, 1))
                && !QFile::exists(QStringLiteral("noyahoo"))) {
                MetaData::setStoragePath(m_strStoragePath);
                m_pMetaData->setSymbol(symbol);
                const bool noExchange =
                    m_pMetaData->exchange().contains(QLatin1String("N/A"))
                    && !symbol.contains(QLatin1String("=X"));
                if (!noExchange) {
                    copyExistingData(symbol);
                    const QDate last = lastDate();
                    download(last.isValid() ? last : QDate(2000, 1, 1));
                    if (save)
                        this->save();
                }
            }
        }
    } catch (const std::exception &error) {
        qWarning() << "History update of" << symbol << "ended early:" << error.what();
    } catch (...) {
        qWarning() << "History update of" << symbol << "ended early";
    }
    emit done(symbol);
    m_mutex.unlock();
}

void DataManager::download(const QDate &from)
{
    QVRequest::Downloader downloader;
    const QByteArray reply =
        downloader.get(yahooRequest(m_strSymbol, from, VTools::Clock::today()), QEventLoop::AllEvents);
    const QString text = latin1UpToNul(reply);
    if (!isCsvDataValid(text)) {
        qDebug() << "No usable history for" << m_strSymbol << downloader.errorString();
        return;
    }
    addNewData(text);
    m_bSaveNeeded = true;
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

void DataManager::copyExistingData(const QString &symbol)
{
    m_strCsvData.clear();
    m_bCsvDataRead = true;
    const QString path = fileLocation(symbol);
    if (path.isEmpty())
        return;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        m_strCsvData = latin1UpToNul(file.readAll());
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
    // first dated row lies further down is read on until it shows.
    QByteArray head;
    qint64 block = 512;
    for (;;) {
        const QByteArray more = file.read(block);
        head += more;
        const bool atEnd = more.size() < block || head.contains('\0');
        const QString text = latin1UpToNul(head);
        const int pos = findDate(text);
        if ((pos >= 0 && text.indexOf(QLatin1Char('\n'), pos) >= 0) || atEnd)
            return lastQuoteDate(text);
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
    return m_strCsvData.isEmpty() ? QDate(2000, 1, 1) : lastQuoteDate(m_strCsvData);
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
        qDebug() << "History reply: left out" << dropped << "rows";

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
    const QString fresh = normalize(reply);
    const int start = firstStoredRow(m_strCsvData);
    const QString stored = start < 0 ? QString() : m_strCsvData.mid(start);
    const QDate newest = lastQuoteDate(stored);

    // The request starts at the newest stored date, so the reply repeats
    // that bar and may repeat older ones: a downloaded row joins only when it
    // is newer than every stored bar. Nothing stored is lost or doubled.
    const QStringList lines = fresh.split(QLatin1Char('\n'));
    QString merged = lines.first() + QLatin1Char('\n');
    for (int i = 1; i < lines.size(); ++i) {
        const QString &row = lines.at(i);
        if (!row.isEmpty() && (!newest.isValid() || parseDate(dateField(row)) > newest))
            merged += row + QLatin1Char('\n');
    }
    m_strCsvData = merged + stored;
}

bool DataManager::save() const
{
    if (m_strCsvData.isEmpty() || !m_bSaveNeeded)
        return true;
    const QString path = fileLocation(m_strSymbol);
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning() << "Cannot write" << path << file.errorString();
        return false;
    }
    file.write(m_strCsvData.toLatin1());
    if (!file.commit()) {
        qWarning() << "Cannot write" << path << file.errorString();
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------

DataManagerThread::DataManagerThread(QObject *parent)
    : QThread(parent)
    , m_pDataManager(new DataManager(this))
{
    connect(m_pDataManager, &DataManager::done, this, &DataManagerThread::done);
}

void DataManagerThread::run()
{
    if (!m_strSymbol.isEmpty())
        m_pDataManager->update(m_strSymbol, true);
    deleteLater();
}

} // namespace QVBexorData
