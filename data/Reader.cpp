#include "data/Reader.h"

#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/SymbolCheck.h"
#include "data/TimeFrames.h"

#include <QFile>
#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <numeric>

namespace QVBexorData {

int Reader::m_nDaysLimit = -1;

// What a pair series is divided from: the two symbols, and the day bars of
// the last division that gave any.
struct Reader::PairSource
{
    QString first;
    QString second;
    Quotes days;
};

namespace {

// ---------------------------------------------------------------------------
// Storage rows.
//
// A row is "date,open,high,low,close,volume,adjusted close": the date in the
// format "yyyy-MM-dd", the prices as QString::toFloat reads them and the
// volume as QString::toLongLong does. Nearly every stored row is plain
// ("2012-09-25,688.26,692.78,673,673.54,185,0.00") and is read here in one
// pass, to exactly the values the toolkit would give; any other row goes the
// toolkit's way. The same code reads a stored file's bytes and a QString.

inline char16_t unit(char c)
{
    return uchar(c);
}

inline char16_t unit(QChar c)
{
    return c.unicode();
}

inline QString text(const char *chars, int size)
{
    return QString::fromLatin1(chars, size);
}

inline QString text(const QChar *chars, int size)
{
    return QString(chars, size);
}

inline bool isDigit(char16_t c)
{
    return c >= '0' && c <= '9';
}

// Powers of ten that a double holds exactly.
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18};

// Reads "-?d+(.d+)?," with at most 18 digits and moves past the comma (longer
// runs wrap around in the unsigned sum and are refused afterwards). Both
// the integer of all digits and the power of ten are exact doubles, so one
// division rounds correctly: the double any correct decimal reader gives,
// which toFloat then narrows to float as we do.
template<typename Ch>
bool plainFloat(const Ch *&p, const Ch *end, float &value)
{
    const bool negative = p < end && unit(*p) == '-';
    if (negative)
        ++p;
    quint64 mantissa = 0;
    int digits = 0;
    for (; p < end && isDigit(unit(*p)); ++p, ++digits)
        mantissa = mantissa * 10 + (unit(*p) - '0');
    int decimals = 0;
    if (digits > 0 && p < end && unit(*p) == '.') {
        for (++p; p < end && isDigit(unit(*p)); ++p, ++decimals)
            mantissa = mantissa * 10 + (unit(*p) - '0');
        if (decimals == 0)
            return false;
    }
    if (digits == 0 || digits + decimals > 18 || mantissa > (quint64(1) << 53) || p == end
        || unit(*p) != ',')
        return false;
    ++p;
    const double number = double(mantissa) / kPowersOfTen[decimals];
    value = float(negative ? -number : number);
    return true;
}

// Reads "-?d+," with at most 18 digits, which fit a qint64. (Longer runs
// wrap around in the unsigned sum and are refused afterwards.)
template<typename Ch>
bool plainInteger(const Ch *&p, const Ch *end, qint64 &value)
{
    const bool negative = p < end && unit(*p) == '-';
    if (negative)
        ++p;
    quint64 number = 0;
    int digits = 0;
    for (; p < end && isDigit(unit(*p)); ++p, ++digits)
        number = number * 10 + (unit(*p) - '0');
    if (digits == 0 || digits > 18 || p == end || unit(*p) != ',')
        return false;
    ++p;
    value = negative ? -qint64(number) : qint64(number);
    return true;
}

// A plain row: "yyyy-MM-dd", four plain numbers, a plain integer and a last
// field without a comma. False for any other row. QDate refuses what the
// calendar does not have (year 0, February 30th), as QDate::fromString does.
template<typename Ch>
bool readPlainRow(const Ch *p, const Ch *end, QDate &date, float (&prices)[4], qint64 &volume)
{
    if (end - p < 11 || unit(p[4]) != '-' || unit(p[7]) != '-' || unit(p[10]) != ',')
        return false;
    int parts[3] = {0, 0, 0};
    for (int i = 0, part = 0; i < 10; ++i) {
        if (i == 4 || i == 7) {
            ++part;
            continue;
        }
        if (!isDigit(unit(p[i])))
            return false;
        parts[part] = parts[part] * 10 + (unit(p[i]) - '0');
    }
    date = QDate(parts[0], parts[1], parts[2]);
    p += 11;
    for (float &price : prices)
        if (!plainFloat(p, end, price))
            return false;
    if (!plainInteger(p, end, volume))
        return false;
    for (; p < end; ++p)
        if (unit(*p) == ',')
            return false;
    return true;
}

// A local midnight costs a trip through the C library's time-zone code, a
// microsecond or more, and a long series would spend most of its load there.
// The same trading days recur in every symbol and every reload, so each
// thread keeps the midnights it has built, indexed by day, over a window of
// at most kMaxDays that grows as dates arrive. (A change of the system's
// time zone while the program runs is not followed.)
class Midnights
{
public:
    QDateTime at(const QDate &date)
    {
        const qint64 day = date.toJulianDay();
        if (m_days.isEmpty())
            m_first = day;
        if (day < m_first && !grow(m_first - day, true))
            return QDateTime(date, QTime(0, 0));
        if (day >= m_first + m_days.size() && !grow(day - m_first - m_days.size() + 1, false))
            return QDateTime(date, QTime(0, 0));
        QDateTime &midnight = m_days[int(day - m_first)];
        // Still invalid when built: a midnight that a clock change skips.
        if (!midnight.isValid())
            midnight = QDateTime(date, QTime(0, 0));
        return midnight;
    }

private:
    static constexpr int kMaxDays = 120 * 366;

    bool grow(qint64 needed, bool before)
    {
        const qint64 by = std::max<qint64>(needed, std::max(m_days.size(), 512));
        if (m_days.size() + needed > kMaxDays)
            return false;
        const int added = int(std::min<qint64>(by, kMaxDays - m_days.size()));
        if (before) {
            QVector<QDateTime> days(added);
            days += m_days;
            m_days.swap(days);
            m_first -= added;
        } else {
            m_days.resize(m_days.size() + added);
        }
        return true;
    }

    qint64 m_first = 0;
    QVector<QDateTime> m_days;
};

QDateTime localMidnight(const QDate &date)
{
    thread_local Midnights midnights;
    return midnights.at(date);
}

// Any row, the toolkit's way.
Quote parseRowSlowly(const QString &line)
{
    const QVector<QStringRef> fields = line.splitRef(QLatin1Char(','));
    if (fields.size() != 7)
        return Quote();

    // A field the service left out ("N/A") reads as 0 and marks a gap; the
    // adjusted close (field 7) is never read.
    const QLatin1String notAvailable("N/A");
    bool gap = false;
    bool closeMissing = false;
    float prices[4];
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        prices[k] = fields.at(1 + k).toFloat(&ok);
        if (ok)
            continue;
        if (!fields.at(1 + k).contains(notAvailable))
            return Quote();
        prices[k] = 0.0f;
        gap = true;
        closeMissing = k == 3;
    }
    bool ok = false;
    qint64 volume = fields.at(5).toLongLong(&ok, 10);
    if (!ok) {
        if (!fields.at(5).contains(notAvailable))
            return Quote();
        volume = 0;
        gap = true;
    }
    // A row with a gap is drawn flat at its close; a row without a close
    // keeps 0 there and fails every quality level.
    if (gap && !closeMissing)
        prices[0] = prices[1] = prices[2] = prices[3];

    const QDate date = QDate::fromString(fields.at(0).toString(), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return Quote();
    return Quote(localMidnight(date), prices[0], prices[1], prices[2], prices[3], volume);
}

// A price no market has ("inf", "nan", a negative or absurd number) makes
// a row as unusable as one that cannot be read: a single stored "inf" would
// stretch every chart scale to infinity. The gap rows' 0 passes here and
// fails the bar's validity instead, as it always did.
bool storablePrices(const Quote &bar)
{
    return Quote::isStorablePrice(bar.open()) && Quote::isStorablePrice(bar.high())
           && Quote::isStorablePrice(bar.low()) && Quote::isStorablePrice(bar.close());
}

template<typename Ch>
Quote parseRow(const Ch *chars, int size)
{
    QDate date;
    float prices[4];
    qint64 volume = 0;
    Quote bar;
    if (!readPlainRow(chars, chars + size, date, prices, volume))
        bar = parseRowSlowly(text(chars, size));
    else if (date.isValid())
        bar = Quote(localMidnight(date), prices[0], prices[1], prices[2], prices[3], volume);
    return storablePrices(bar) ? bar : Quote();
}

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// True for a line that holds "Date" anywhere: a header line.
bool isHeader(const char *chars, int size)
{
    if (size < 4)
        return false;
    for (const char *end = chars + size - 3; chars < end; ++chars) {
        chars = static_cast<const char *>(memchr(chars, 'D', size_t(end - chars)));
        if (!chars)
            return false;
        if (chars[1] == 'a' && chars[2] == 't' && chars[3] == 'e')
            return true;
    }
    return false;
}

bool isHeader(const QChar *chars, int size)
{
    return QStringView(chars, size).contains(QLatin1String("Date"));
}

// What one line of a stored file holds: the bar of a row, or the empty bar
// for a header or a line that is no row. Reader::storedRow says it for the
// other roads; the loader asks it here, over the file's bytes.
template<typename Ch>
Quote lineBar(const Ch *chars, int size)
{
    return isHeader(chars, size) ? Quote() : parseRow(chars, size);
}

// The empty bar, for indexes outside the series.
const Quote &emptyQuote()
{
    static const Quote empty;
    return empty;
}

} // namespace

// ---------------------------------------------------------------------------

Reader::Reader(QObject *parent)
    : QObject(parent)
    , m_updater(new DataUpdater(this))
{
    connect(m_updater, &DataUpdater::done, this, &Reader::slotDone);
    connect(m_updater, &DataUpdater::failed, this, &Reader::updateFailed);
}

Reader::~Reader() = default;

int Reader::numberOfQuotes() const
{
    return m_quotes.size();
}

bool Reader::isEmpty() const
{
    return m_quotes.isEmpty();
}

const Quote &Reader::quote(int index) const
{
    return quoteRef(index);
}

const Quote &Reader::quoteRef(int index) const
{
    if (index < 0 || index >= m_quotes.size())
        return emptyQuote();
    return m_quotes.at(index);
}

void Reader::setQuote(int index, const Quote &quote)
{
    if (index < 0 || index >= m_quotes.size())
        return;
    m_quotes[index] = quote;
    // An older bar leaves the days of the newest one as they were.
    const QMap<QDate, qint64> newestDays =
        index + 1 < m_quotes.size() ? m_newestDays : QMap<QDate, qint64>();
    barsChanged();
    m_newestDays = newestDays;
    emit dataChanged();
}

void Reader::appendQuote(const Quote &quote)
{
    m_quotes.append(quote);
    barsChanged();
    emit dataChanged();
}

QVector<float> Reader::column(Column which) const
{
    QMutexLocker lock(&m_columnsLock);
    QVector<float> &values = m_columns[int(which)];
    if (values.size() == m_quotes.size())
        return values;
    // Written through a pointer: append() checks sharing and room at every
    // value, which on long series costs more than the indicators' sums.
    values.resize(m_quotes.size());
    float *out = values.data();
    const Quote *bar = m_quotes.constData();
    const int count = m_quotes.size();
    switch (which) {
    case Column::Open:
        for (int i = 0; i < count; ++i)
            out[i] = bar[i].open();
        break;
    case Column::High:
        for (int i = 0; i < count; ++i)
            out[i] = bar[i].high();
        break;
    case Column::Low:
        for (int i = 0; i < count; ++i)
            out[i] = bar[i].low();
        break;
    case Column::Close:
        for (int i = 0; i < count; ++i)
            out[i] = bar[i].close();
        break;
    case Column::Volume:
        for (int i = 0; i < count; ++i)
            out[i] = float(bar[i].volume());
        break;
    case Column::Median:
        for (int i = 0; i < count; ++i)
            out[i] = (bar[i].high() + bar[i].low()) * 0.5f;
        break;
    case Column::Typical:
        for (int i = 0; i < count; ++i)
            out[i] = (bar[i].high() + bar[i].low() + bar[i].close()) / 3.0f;
        break;
    }
    return values;
}

void Reader::barsChanged()
{
    m_newestDays.clear();
    QMutexLocker lock(&m_columnsLock);
    for (QVector<float> &values : m_columns)
        values.clear();
}

void Reader::noteNewestDays(const Quotes &days, TimeFrameMode mode)
{
    m_newestDays.clear();
    if (days.isEmpty())
        return;
    // The newest bar of the aggregation is the newest run of days in one
    // period: walk back from the newest day while the period holds.
    const qint64 newest = TimeFrames::period(days.last().datetime().date(), mode);
    for (int i = days.size() - 1; i >= 0; --i) {
        const QDate date = days.at(i).datetime().date();
        if (TimeFrames::period(date, mode) != newest)
            break;
        m_newestDays[date] += days.at(i).volume();
    }
}

QDate Reader::firstDate() const
{
    return m_quotes.isEmpty() ? QDate() : m_quotes.first().datetime().date();
}

QDate Reader::lastDate() const
{
    return m_quotes.isEmpty() ? QDate() : m_quotes.last().datetime().date();
}

namespace {

// The extreme of `value` over bars `first` .. `first` + `count` - 1, cut to
// the bars that exist; `better(a, b)` says a replaces b. -1 over no bar.
template<typename T, typename Value, typename Better>
T extreme(const Quotes &quotes, int first, int count, Value value, Better better)
{
    const qint64 begin = std::max<qint64>(first, 0);
    const qint64 end = std::min<qint64>(qint64(first) + std::max(count, 1), quotes.size());
    if (begin >= end)
        return T(-1);
    T result = value(quotes.at(int(begin)));
    for (qint64 i = begin + 1; i < end; ++i) {
        const T candidate = value(quotes.at(int(i)));
        if (better(candidate, result))
            result = candidate;
    }
    return result;
}

} // namespace

float Reader::calculateMin(int first, int count) const
{
    return extreme<float>(
        m_quotes, first, count, [](const Quote &q) { return q.low(); },
        [](float a, float b) { return a < b; });
}

float Reader::calculateMax(int first, int count) const
{
    return extreme<float>(
        m_quotes, first, count, [](const Quote &q) { return q.high(); },
        [](float a, float b) { return a > b; });
}

qint64 Reader::calculateMaxVolume(int first, int count) const
{
    return extreme<qint64>(
        m_quotes, first, count, [](const Quote &q) { return q.volume(); },
        [](qint64 a, qint64 b) { return a > b; });
}

void Reader::adoptSymbol(const QString &symbol)
{
    if (symbol != m_symbol) {
        m_quotes.clear();
        m_pair.reset();
        barsChanged();
    }
    m_symbol = symbol;
}

bool Reader::fetchChartData(const QString &symbol)
{
    if (m_pair && symbol == m_symbol)
        return refreshPair();
    adoptSymbol(symbol);
    // The updater reports before it returns; slotDone reloads the file.
    return m_updater->fetchChartData(symbol);
}

bool Reader::updateChartData(const QString &symbol)
{
    if (m_pair && symbol == m_symbol)
        return refreshPair();
    adoptSymbol(symbol);
    return m_updater->updateChartData(symbol, -1);
}

bool Reader::needsUpdate(const QString &symbol) const
{
    return m_updater->needsUpdate(symbol);
}

void Reader::dump()
{
    m_quotes.dump();
}

void Reader::takeNewestFirst(Quotes &&newestFirst)
{
    std::reverse(newestFirst.begin(), newestFirst.end());
    if (m_nDaysLimit > 0 && m_nDaysLimit < newestFirst.size())
        newestFirst.resize(m_nDaysLimit);
    m_quotes = std::move(newestFirst);
    barsChanged();
}

bool Reader::load(const QString &symbol)
{
    const QString path = SymbolCheck::storageFile(Informator::storagePath(), symbol);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = withoutByteOrderMark(file.readAll());
    file.close();

    // A stored row takes 40 bytes or more.
    Quotes bars;
    bars.reserve(bytes.size() / 40 + 1);
    const char *line = bytes.constData();
    const char *const end = line + bytes.size();
    while (line < end) {
        const char *lineEnd = static_cast<const char *>(memchr(line, '\n', size_t(end - line)));
        if (!lineEnd)
            lineEnd = end;
        Quote bar = lineBar(line, int(lineEnd - line));
        if (bar.isValid())
            bars.append(std::move(bar));
        line = lineEnd + 1;
    }
    if (bars.isEmpty())
        return false;
    m_symbol = symbol;
    m_pair.reset();
    takeNewestFirst(std::move(bars));
    return true;
}

bool Reader::loadFromString(const QString &text)
{
    Quotes bars;
    const QString rows = withoutByteOrderMark(text);
    const QVector<QStringRef> lines = rows.splitRef(QLatin1Char('\n'));
    for (const QStringRef &line : lines) {
        if (line.isEmpty())
            break;
        Quote bar = lineBar(line.constData(), line.size());
        if (bar.isValid())
            bars.append(std::move(bar));
    }
    if (bars.isEmpty())
        return false;
    m_symbol.clear();
    m_pair.reset();
    takeNewestFirst(std::move(bars));
    return true;
}

Quote Reader::stringToQuote(const QString &line) const
{
    return parseRow(line.constData(), line.size());
}

QString Reader::pairFirstSymbol() const
{
    return m_pair ? m_pair->first : QString();
}

QDateTime Reader::localMidnight(const QDate &date)
{
    return QVBexorData::localMidnight(date);
}

Quote Reader::storedRow(const QStringRef &line)
{
    return lineBar(line.constData(), line.size());
}

bool Reader::mayJoinStore(const Quote &bar)
{
    // Written as "> 0" so that a price that is not a number fails.
    return bar.datetime().isValid() && bar.open() > 0 && bar.high() > 0 && bar.low() > 0
           && bar.close() > 0 && storablePrices(bar);
}

QVector<QStringRef> Reader::storedLines(const QString &text)
{
    return text.midRef(byteOrderMarkLength(text)).split(QLatin1Char('\n'));
}

// Every mark at the start goes: an editor that missed the one a file had
// puts a second before it, and an invisible mark left in the first line
// would make a good header or bar unreadable.
QByteArray Reader::withoutByteOrderMark(const QByteArray &bytes)
{
    const int start = byteOrderMarkLength(bytes);
    return start > 0 ? bytes.mid(start) : bytes;
}

int Reader::byteOrderMarkLength(const QByteArray &bytes)
{
    int start = 0;
    while (bytes.mid(start, 3) == kByteOrderMark)
        start += 3;
    return start;
}

int Reader::byteOrderMarkLength(const QString &text)
{
    // The mark decoded as UTF-8 is one character, decoded as Latin-1 three.
    int start = 0;
    for (;;) {
        if (text.midRef(start).startsWith(QChar(0xFEFF)))
            start += 1;
        else if (text.midRef(start).startsWith(QLatin1String(kByteOrderMark)))
            start += 3;
        else
            return start;
    }
}

QString Reader::wholeLatin1(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

QString Reader::withoutByteOrderMark(const QString &text)
{
    const int start = byteOrderMarkLength(text);
    return start > 0 ? text.mid(start) : text;
}

bool Reader::skipByteOrderMark(QIODevice &device)
{
    if (device.peek(3) != kByteOrderMark)
        return false;
    return device.skip(3) == 3;
}

bool Reader::exportToFile(const QString &path) const
{
    return m_quotes.exportToFile(path);
}

QString Reader::toString() const
{
    return m_quotes.toString();
}

QDate Reader::positionToDate(int index) const
{
    return m_quotes.positionToDate(index);
}

int Reader::dateToPosition(const QDate &date) const
{
    return m_quotes.dateToPosition(date);
}

void Reader::slotDone(QString symbol)
{
    if (symbol.isEmpty())
        emit done(QString());
    // The report of a fetch that another symbol's fetch overtook while it
    // waited: the bars now belong to that later symbol, which has been
    // reported already.
    if (!symbol.isEmpty() && !m_symbol.isEmpty() && symbol != m_symbol)
        return;
    if (!load(symbol))
        return;
    ++m_nDeliveries;
    // The store holds day bars. A reader in a coarse frame shows them in
    // that frame, whatever road brought the update about (a refresh, a
    // fetch); only the frame steps take the day bars themselves (reloadDays).
    if (m_timeFrameMode != Day)
        takeDaysIn(m_timeFrameMode);
    emit done(symbol);
}

// ---------------------------------------------------------------------------
// Time frames.

void Reader::setTimeFrameMode(TimeFrameMode mode)
{
    // A reload of the day bars for a conversion holds the day frame only
    // for its wait: the day frame chosen then is a choice like any other.
    if (mode == m_timeFrameMode && m_nDayReloads == 0)
        return;
    if (mode < Day || mode > Year) {
        emit dataChanged();
        return;
    }
    // The frame chosen last is the reader's frame from here on, also when
    // a reload of the day bars for an earlier choice still waits for the
    // quotes service: that reload builds its bars in the frame chosen last
    // when it ends (slotDone), and the bars held meanwhile are in no frame
    // that a step could start from.
    const TimeFrameMode held = m_timeFrameMode;
    m_timeFrameMode = mode;
    ++m_nFrameChoices;
    if (m_nFrameReloads == 0)
        takeFrame(held, mode);
    emit dataChanged();
}

void Reader::takeFrame(TimeFrameMode held, TimeFrameMode mode)
{
    if (m_pair) {
        if (held == Day)
            takeDaysIn(mode);
        else
            takePairBars(mode);
        return;
    }
    // Coarse bars from the day bars in memory keep a live-merged bar.
    if (held == Day) {
        takeDaysIn(mode);
        return;
    }
    const quint64 deliveries = m_nDeliveries;
    ++m_nFrameReloads;
    struct Count
    {
        int &reloads;
        ~Count() { --reloads; }
    } count{m_nFrameReloads};
    fetchChartData(m_symbol);
    // Without stored day bars, whatever the reader holds stands in for them.
    if (m_nDeliveries == deliveries && m_timeFrameMode != Day)
        takeDaysIn(m_timeFrameMode);
}

void Reader::convertToDayFrameMode()
{
    if (m_pair)
        takePairBars(Day);
    else
        reloadDays();
}

void Reader::convertToWeekFrameMode()
{
    convertTo(Week);
}

void Reader::convertToMonthFrameMode()
{
    convertTo(Month);
}

void Reader::convertToQuartalFrameMode()
{
    convertTo(Quarter);
}

void Reader::convertToYearFrameMode()
{
    convertTo(Year);
}

void Reader::convertTo(TimeFrameMode mode)
{
    if (m_pair && m_timeFrameMode != Day) {
        takePairBars(mode);
        return;
    }
    // Coarse bars are always built from the stored day bars; when those
    // cannot be had, from whatever the reader holds. A frame chosen while
    // the reload waited is the last word: its bars stand.
    if (m_timeFrameMode != Day && !reloadDays())
        return;
    takeDaysIn(mode);
}

void Reader::takeDaysIn(TimeFrameMode mode)
{
    const Quotes days = m_quotes;
    m_quotes = TimeFrames::aggregate(days, mode);
    barsChanged();
    noteNewestDays(days, mode);
}

bool Reader::reloadDays()
{
    // A reload brings the stored bars into the frame shown (slotDone); the
    // frame steps want the day bars themselves, so the reload runs in the
    // day frame, and the frame comes back even if it throws.
    // A frame chosen during the wait is not overwritten: the reload counts
    // as a frame step's, so the bars come in that frame (slotDone), not
    // from the coarse bars held while it waits.
    struct FrameBack
    {
        Reader *reader;
        TimeFrameMode frame;
        quint64 choices;
        ~FrameBack()
        {
            --reader->m_nDayReloads;
            --reader->m_nFrameReloads;
            if (reader->m_nFrameChoices == choices)
                reader->m_timeFrameMode = frame;
        }
    } back{this, m_timeFrameMode, m_nFrameChoices};
    const quint64 deliveries = m_nDeliveries;
    ++m_nDayReloads;
    ++m_nFrameReloads;
    m_timeFrameMode = Day;
    fetchChartData(m_symbol);
    if (m_nFrameChoices == back.choices)
        return true;
    // Without stored day bars, whatever the reader holds stands in for them.
    if (m_nDeliveries == deliveries && m_timeFrameMode != Day)
        takeDaysIn(m_timeFrameMode);
    return false;
}

int Reader::quartalNumber(const QDate &date)
{
    const int month = date.month();
    return month >= 1 && month <= 12 ? (month - 1) / 3 + 1 : 4;
}

void Reader::mergeQuote(const Quote &quote)
{
    if (!quote.isValid())
        return;
    if (m_quotes.isEmpty()) {
        m_quotes.append(quote);
        barsChanged();
    } else {
        const QDate newest = m_quotes.last().datetime().date();
        const QDate date = quote.datetime().date();
        if (m_timeFrameMode == Day) {
            if (date > newest)
                m_quotes.append(quote);
            else if (date == newest)
                m_quotes.last() = quote;
            barsChanged();
        } else if (date >= newest) {
            // A quote older than the newest bar's day (a quotes service
            // behind the store) changes nothing, as in the day frame: it
            // would stand in for a day the store already knows better. The
            // days of the newest bar stay known.
            if (TimeFrames::period(date, m_timeFrameMode) > TimeFrames::period(newest, m_timeFrameMode)) {
                m_quotes.append(quote);
                barsChanged();
            } else {
                mergeWithLast(quote);
            }
        }
    }
    emit dataChanged();
}

void Reader::mergeWithLast(const Quote &quote)
{
    if (m_quotes.isEmpty())
        return;
    Quote bar = m_quotes.last();
    const QDate day = quote.datetime().date();
    if (bar.datetime().date() <= day) {
        bar.setDateTime(quote.datetime());
        bar.setClose(quote.close());
        // The live quote carries the day's volume so far, not an increment.
        if (m_timeFrameMode == Day)
            bar.setVolume(quote.volume());
    }
    if (quote.high() > bar.high())
        bar.setHigh(quote.high());
    if (quote.low() < bar.low())
        bar.setLow(quote.low());
    // A coarse bar sums the volumes of its days, and the quote's volume takes
    // the place of its own day's, whether the bar held that day already or
    // not. A bar whose days are not known counts as one day at its date.
    QMap<QDate, qint64> days;
    if (m_timeFrameMode != Day) {
        days = m_newestDays;
        if (days.isEmpty())
            days.insert(m_quotes.last().datetime().date(), m_quotes.last().volume());
        days.insert(day, quote.volume());
        bar.setVolume(std::accumulate(days.cbegin(), days.cend(), qint64(0)));
    }
    m_quotes.last() = bar;
    barsChanged();
    m_newestDays = days;
}

// ---------------------------------------------------------------------------
// Pair series.

ReaderH Reader::paar(const QString &first, const QString &second)
{
    ReaderH firstSeries(new Reader);
    firstSeries->fetchChartData(first);
    ReaderH secondSeries(new Reader);
    secondSeries->fetchChartData(second);
    return paar(*firstSeries, *secondSeries);
}

ReaderH Reader::paar(const Reader &first, const Reader &second)
{
    ReaderH pair(new Reader);
    pair->setSymbol(first.symbol() + QStringLiteral(" vs. ") + second.symbol());
    // Marked, so that no road takes "A vs. B" for a symbol: its day bars
    // come from the two series again, never from a file of that name.
    pair->m_pair.reset(new PairSource{first.symbol(), second.symbol(), Quotes()});
    const Quotes &a = first.m_quotes;
    const Quotes &b = second.m_quotes;
    int from = 0;
    for (const Quote &bar : a) {
        int k = from;
        while (k < b.size() && b.at(k).datetime() != bar.datetime())
            ++k;
        if (k == b.size())
            continue;
        // The search for the next bar starts at the partner itself.
        from = k;
        const Quote &divisor = b.at(k);
        const float open = bar.open() / divisor.open();
        const float high = bar.high() / divisor.high();
        const float low = bar.low() / divisor.low();
        const float close = bar.close() / divisor.close();
        // A zero price on the other side has no quotient to draw.
        if (!std::isfinite(open) || !std::isfinite(high) || !std::isfinite(low)
            || !std::isfinite(close))
            continue;
        pair->appendQuote(Quote(bar.datetime(), open, high, low, close, 0));
    }
    pair->m_pair->days = pair->m_quotes;
    return pair;
}

ReaderH Reader::storedPairDays() const
{
    if (!m_pair)
        return ReaderH(new Reader);
    Reader first;
    Reader second;
    first.load(m_pair->first);
    second.load(m_pair->second);
    return paar(first, second);
}

void Reader::takePairBars(TimeFrameMode mode)
{
    // The stored series as they are now: a step between frames downloads
    // nothing, as the two were brought up to date when the pair was built.
    const ReaderH divided = storedPairDays();
    if (!divided->isEmpty())
        m_pair->days = divided->m_quotes;
    m_quotes = mode == Day ? m_pair->days : TimeFrames::aggregate(m_pair->days, mode);
    barsChanged();
    noteNewestDays(m_pair->days, mode);
}

bool Reader::refreshPair()
{
    takePairBars(m_timeFrameMode);
    emit done(m_quotes.isEmpty() ? QString() : m_symbol);
    return true;
}

} // namespace QVBexorData
