#include "data/QuoteImports.h"

#include "data/DataUpdater.h"
#include "data/MetaStock.h"
#include "data/Quote.h"
#include "data/Reader.h"
#include "data/StoreSave.h"
#include "data/SymbolCheck.h"
#include "data/SymbolLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <deque>
#include <functional>
#include <tuple>
#include <vector>

namespace QVBexorData {

namespace {

// The lines of a text, without their line ends ("\n" or "\r\n").
QVector<QStringRef> linesOf(const QString &text)
{
    QVector<QStringRef> lines = text.splitRef(QLatin1Char('\n'));
    for (QStringRef &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

// The lines of a text file one after the other, each without its line end
// ("\n" or "\r\n"), as the file's bytes: the pieces linesOf() gives, the
// last one after the final line feed included, but read a block at a time,
// so that a file of any size costs one block and its longest line. Over
// bytes already in memory it reads those instead.
class LineReader
{
public:
    explicit LineReader(QIODevice *device)
        : m_pDevice(device)
    {
    }
    explicit LineReader(const QByteArray &bytes)
        : m_buffer(bytes)
        , m_bEnd(true)
    {
    }

    // Passes over the byte-order marks at the start, however many.
    void skipByteOrderMarks()
    {
        static const QByteArray mark = QByteArrayLiteral("\xEF\xBB\xBF");
        for (;;) {
            while (m_buffer.size() - m_nPos < mark.size() && fill()) {
            }
            if (m_buffer.size() - m_nPos < mark.size()
                || memcmp(m_buffer.constData() + m_nPos, mark.constData(), size_t(mark.size())) != 0)
                return;
            m_nPos += mark.size();
        }
    }

    // The next line; false when every piece has been given.
    bool next(const char **line, int *size)
    {
        for (;;) {
            const char *start = m_buffer.constData() + m_nPos;
            const int left = m_buffer.size() - m_nPos;
            const auto *end = static_cast<const char *>(memchr(start, '\n', size_t(left)));
            if (end) {
                m_nPos += int(end - start) + 1;
                return give(start, int(end - start), line, size);
            }
            // fill() moves what is left to the front of the buffer.
            if (!fill()) {
                if (m_bGivenLast)
                    return false;
                m_bGivenLast = true;
                const char *rest = m_buffer.constData() + m_nPos;
                const int restSize = m_buffer.size() - m_nPos;
                m_nPos = m_buffer.size();
                return give(rest, restSize, line, size);
            }
        }
    }

private:
    static bool give(const char *start, int length, const char **line, int *size)
    {
        if (length > 0 && start[length - 1] == '\r')
            --length;
        *line = start;
        *size = length;
        return true;
    }

    // Reads one more block behind what is left; false at the end.
    bool fill()
    {
        if (m_bEnd)
            return false;
        constexpr int block = 1 << 20;
        m_buffer.remove(0, m_nPos);
        m_nPos = 0;
        const int kept = m_buffer.size();
        m_buffer.resize(kept + block);
        const qint64 read = m_pDevice->read(m_buffer.data() + kept, block);
        m_buffer.resize(kept + int(qMax<qint64>(read, 0)));
        if (read <= 0)
            m_bEnd = true;
        return read > 0;
    }

    QIODevice *m_pDevice = nullptr;
    QByteArray m_buffer;
    int m_nPos = 0;
    bool m_bEnd = false;
    bool m_bGivenLast = false;
};

// Whether the rest of `device` holds a NUL byte, read a block at a time.
bool holdsNul(QIODevice *device)
{
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 read = device->read(block.data(), block.size());
        if (read <= 0)
            return false;
        if (memchr(block.constData(), '\0', size_t(read)))
            return true;
    }
}

// Turns the rows of `text` after its first `start` bytes round, the last
// first, in place: each row ends with a line feed, and the result puts one
// before each row instead, then closes with one.
void reverseRows(QByteArray *text, int start)
{
    char *const first = text->data() + start;
    char *const end = text->data() + text->size();
    std::reverse(first, end);
    for (char *row = first; row < end;) {
        char *const rowEnd = std::find(row, end, '\n');
        std::reverse(row, rowEnd);
        row = rowEnd + 1;
    }
    text->append('\n');
}

// A price an imported bar may carry: one the store takes, and above 0.
bool isPrice(float value)
{
    return Quote::isStorablePrice(value) && value > 0;
}

// The first of `fields` that reads as a number the store must not take
// ("inf", "nan", "-3", "3e38"), as written; empty when there is none. Such
// a field makes its line a refused bar, never a header, and the message can
// name it.
QString unstorablePrice(const QVector<QStringRef> &fields)
{
    for (const QStringRef &field : fields) {
        bool ok = false;
        const double value = field.trimmed().toDouble(&ok);
        if (ok && !Quote::isStorablePrice(value))
            return field.trimmed().toString();
    }
    return QString();
}

// Whether a row of the storage format may enter the store: it reads as a
// bar and holds no price a market cannot have. For a refused row that holds
// such a price, `badPrice` gets it as written.
bool storableRow(const Reader &parser, const QStringRef &line, QString *badPrice)
{
    *badPrice = unstorablePrice(line.split(QLatin1Char(',')).mid(1, 4));
    return badPrice->isEmpty() && parser.stringToQuote(line.toString()).datetime().isValid();
}

// The merge of a stored series with rows to add reads both texts once and
// writes the result as it goes: what it keeps of each row is where the row
// lies in its text and its date, twelve bytes, where a row in a map by date
// cost a hundred and more beside the text split into lines. The texts are
// bytes on the import roads and text on mergeData's; these read both.
bool isChar(char c, char what)
{
    return c == what;
}
bool isChar(QChar c, char what)
{
    return c.unicode() == uchar(what);
}

template<typename Ch>
const Ch *lineEnd(const Ch *from, const Ch *end)
{
    return std::find_if(from, end, [](Ch c) { return isChar(c, '\n'); });
}

Quote storedRowOf(const char *chars, int size)
{
    const QString line = QString::fromLatin1(chars, size);
    return Reader::storedRow(QStringRef(&line));
}

Quote storedRowOf(const QChar *chars, int size)
{
    const QString line = QString::fromRawData(chars, size);
    return Reader::storedRow(QStringRef(&line));
}

bool isStoreHeader(const char *chars, int size)
{
    return QLatin1String(chars, size) == QLatin1String(Quotes::header());
}

bool isStoreHeader(const QChar *chars, int size)
{
    return QStringView(chars, size) == QLatin1String(Quotes::header());
}

// One row of a series text: its date (a Julian day), where it begins and
// how long it is.
struct RowSpan
{
    qint32 day;
    qint32 start;
    qint32 size;
};

enum class Rows { Stored, Joining };

// The rows of a series text (its byte-order marks passed over), newest
// first, the rows of one date in the order of the text: every line the
// loader takes for a row (Reader::storedRow), gap rows ("N/A"), blanks and a
// CR before the line feed included; of rows that are to join a stored
// series, only those whose bars the chart shows (Reader::mayJoinStore), a
// CR at their end left out. Lines the loader refuses hold nothing that may
// enter the store.
template<typename Ch>
std::vector<RowSpan> seriesRows(const Ch *text, int start, int size, Rows which)
{
    const Ch *const end = text + size;
    std::vector<RowSpan> rows;
    rows.reserve(size_t(std::count_if(text + start, end, [](Ch c) { return isChar(c, '\n'); })) + 1);
    for (const Ch *line = text + start;;) {
        const Ch *const stop = lineEnd(line, end);
        int length = int(stop - line);
        const Quote bar = storedRowOf(line, length);
        if (which == Rows::Stored ? bar.datetime().isValid() : Reader::mayJoinStore(bar)) {
            if (which == Rows::Joining && length > 0 && isChar(line[length - 1], '\r'))
                --length;
            rows.push_back({qint32(bar.datetime().date().toJulianDay()), qint32(line - text), length});
        }
        if (stop == end)
            break;
        line = stop + 1;
    }
    // A stored series lies newest first already; others are put in order.
    const auto newerFirst = [](const RowSpan &a, const RowSpan &b) { return a.day > b.day; };
    if (!std::is_sorted(rows.cbegin(), rows.cend(), newerFirst))
        std::stable_sort(rows.begin(), rows.end(), newerFirst);
    return rows;
}

// Writes `existing` and `added` merged, as QuoteImporter::mergeData says,
// through `put(chars, size)` and `put(QLatin1String)`.
template<typename Text, typename Put>
void mergeSeries(const Text &existing, const Text &added, Put &put)
{
    const auto *const stored = existing.constData();
    const auto *const more = added.constData();
    const int storedStart = Reader::byteOrderMarkLength(existing);
    const std::vector<RowSpan> old = seriesRows(stored, storedStart, existing.size(), Rows::Stored);
    const std::vector<RowSpan> fresh =
        seriesRows(more, Reader::byteOrderMarkLength(added), added.size(), Rows::Joining);

    // The stored header stays as written when it is the store's own.
    const auto *const first = stored + storedStart;
    const int headerSize = int(lineEnd(first, stored + existing.size()) - first);
    const int bare = headerSize > 0 && isChar(first[headerSize - 1], '\r') ? headerSize - 1 : headerSize;
    if (isStoreHeader(first, bare))
        put(first, headerSize);
    else
        put(QLatin1String(Quotes::header()));

    // Every stored row goes back as written; a date the stored rows lack
    // takes the added rows of that date.
    const QLatin1String lineFeed("\n");
    auto o = old.cbegin();
    auto f = fresh.cbegin();
    while (o != old.cend() || f != fresh.cend()) {
        const qint32 day = o == old.cend()     ? f->day
                           : f == fresh.cend() ? o->day
                                               : std::max(o->day, f->day);
        const bool storedDay = o != old.cend() && o->day == day;
        for (; storedDay && o != old.cend() && o->day == day; ++o) {
            put(lineFeed);
            put(stored + o->start, o->size);
        }
        for (; f != fresh.cend() && f->day == day; ++f) {
            if (storedDay)
                continue;
            put(lineFeed);
            put(more + f->start, f->size);
        }
    }
}

// Writes a file through the store's save, creating its folder, with `write`:
// a failed write leaves the old file. On failure `error` gets the reason.
bool saveFile(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    StoreSave file(path);
    if (QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) && write(file)
        && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    file.cancelWriting();
    return false;
}

// Takes the pieces of a merge and writes them to a file a block at a time.
class BlockWriter
{
public:
    explicit BlockWriter(QIODevice &file)
        : m_file(file)
    {
        m_pending.reserve(Block + 4096);
    }
    void operator()(const char *chars, int size)
    {
        m_pending.append(chars, size);
        if (m_pending.size() >= Block)
            flush();
    }
    void operator()(QLatin1String text) { (*this)(text.data(), text.size()); }
    // Writes what is left; false when any write failed.
    bool finish()
    {
        flush();
        return m_bWritten;
    }

private:
    static constexpr int Block = 1 << 20;

    void flush()
    {
        m_bWritten = m_bWritten && m_file.write(m_pending) == m_pending.size();
        m_pending.clear();
    }

    QIODevice &m_file;
    QByteArray m_pending;
    bool m_bWritten = true;
};

// Takes the pieces of a merge as text.
struct TextWriter
{
    void operator()(const QChar *chars, int size) { text.append(chars, size); }
    void operator()(QLatin1String piece) { text.append(piece); }
    QString text;
};

// A multi-symbol export's columns.
struct Columns
{
    int ticker = 0, date = 1, open = 2, high = 3, low = 4, close = 5, volume = 6;
    int needed() const { return 1 + std::max({ticker, date, open, high, low, close, volume}); }
};

bool readColumns(const QVector<QStringRef> &names, Columns *columns)
{
    Columns found;
    found.ticker = found.date = found.open = found.high = found.low = found.close =
        found.volume = -1;
    for (int i = 0; i < names.size(); ++i) {
        QString name = names.at(i).trimmed().toString().toUpper();
        if (name.startsWith(QLatin1Char('<')) && name.endsWith(QLatin1Char('>')))
            name = name.mid(1, name.size() - 2);
        int *column = name == QLatin1String("TICKER") ? &found.ticker
                      : name == QLatin1String("DATE")  ? &found.date
                      : name == QLatin1String("OPEN")  ? &found.open
                      : name == QLatin1String("HIGH")  ? &found.high
                      : name == QLatin1String("LOW")   ? &found.low
                      : name == QLatin1String("CLOSE") ? &found.close
                      : name == QLatin1String("VOL") || name == QLatin1String("VOLUME")
                          ? &found.volume
                          : nullptr;
        if (column && *column < 0)
            *column = i;
    }
    if (std::min({found.ticker, found.date, found.open, found.high, found.low, found.close,
                  found.volume})
        < 0)
        return false;
    *columns = found;
    return true;
}

// The date of a multi-symbol export's date field, written "yyyy-MM-dd",
// "yyyyMMdd" or "yyyy.MM.dd" as QDate::fromString reads those formats. A
// field of ASCII digits in one of these shapes that names a day of the
// calendar is read here, since the toolkit's format parser costs more than
// all the rest of a line; any other field goes to the toolkit, so that what
// is taken and what is refused stay its rules.
QDate exportDate(const QStringRef &text)
{
    const QChar *const chars = text.constData();
    const auto number = [chars](int from, int count, int *value) {
        *value = 0;
        for (int i = from; i < from + count; ++i) {
            const ushort c = chars[i].unicode();
            if (c < '0' || c > '9')
                return false;
            *value = *value * 10 + (c - '0');
        }
        return true;
    };
    int year = 0;
    int month = 0;
    int day = 0;
    bool plain = false;
    if (text.size() == 8)
        plain = number(0, 4, &year) && number(4, 2, &month) && number(6, 2, &day);
    else if (text.size() == 10 && (chars[4] == QLatin1Char('-') || chars[4] == QLatin1Char('.'))
             && chars[7] == chars[4])
        plain = number(0, 4, &year) && number(5, 2, &month) && number(8, 2, &day);
    if (plain) {
        const QDate date(year, month, day);
        if (date.isValid())
            return date;
    }
    const QString whole = text.toString();
    for (const char *format : {"yyyy-MM-dd", "yyyyMMdd", "yyyy.MM.dd"}) {
        const QDate date = QDate::fromString(whole, QLatin1String(format));
        if (date.isValid())
            return date;
    }
    return QDate();
}

// One bar of a multi-symbol export line; the empty bar when it is none.
Quote exportBar(const QVector<QStringRef> &fields, const Columns &columns)
{
    const QDate date = exportDate(fields.at(columns.date).trimmed());
    bool ok[5];
    const float open = fields.at(columns.open).trimmed().toFloat(&ok[0]);
    const float high = fields.at(columns.high).trimmed().toFloat(&ok[1]);
    const float low = fields.at(columns.low).trimmed().toFloat(&ok[2]);
    const float close = fields.at(columns.close).trimmed().toFloat(&ok[3]);
    const qint64 volume = fields.at(columns.volume).trimmed().toLongLong(&ok[4], 10);
    if (!date.isValid() || !ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4] || !isPrice(open)
        || !isPrice(high) || !isPrice(low) || !isPrice(close) || volume < 0)
        return Quote();
    // The reader's cached midnight: one built anew for each line asked the
    // C library for the time zone every time.
    return Quote(Reader::localMidnight(date), open, high, low, close, volume);
}

// One bar of a multi-symbol export as it waits to be stored: its ticker (an
// index into the file's tickers), its date as a Julian day, its prices and
// volume. A few bytes a bar, where a bar in a map by date costs many more.
struct ExportRow
{
    qint32 ticker;
    qint32 day;
    float open, high, low, close;
    qint64 volume;
};

// The stored series of one ticker's rows, sorted by date with the rows of a
// date in the order of the file: newest first, one bar a date, a later row
// of a date replacing an earlier one.
QByteArray tickerSeries(std::deque<ExportRow>::const_iterator first,
                         std::deque<ExportRow>::const_iterator end)
{
    QByteArray text(Quotes::header());
    qint32 written = 0;
    bool any = false;
    for (auto it = end; it != first;) {
        --it;
        if (any && it->day == written)
            continue;
        const Quote bar(Reader::localMidnight(QDate::fromJulianDay(it->day)), it->open, it->high,
                        it->low, it->close, it->volume);
        text += '\n';
        text += bar.toString().toLatin1();
        written = it->day;
        any = true;
    }
    return text;
}

} // namespace

QuoteImporter::QuoteImporter(PathOfSymbol pathOfSymbol)
    : m_pathOfSymbol(std::move(pathOfSymbol))
{
}

void QuoteImporter::begin()
{
    m_storedSymbols.clear();
    m_storedEntries.clear();
    m_strError.clear();
}

bool QuoteImporter::fail(const QString &why)
{
    m_strError = why;
    return false;
}

QString QuoteImporter::priceMessage(int line, const QString &file, const QString &price)
{
    return tr("Line %1 of the file %2 holds the price \"%3\", which no market quotes: "
              "a price is a number from 0 to 1000000000.")
        .arg(line)
        .arg(file, SymbolCheck::excerpt(price));
}

bool QuoteImporter::openText(const QString &path, QFile *source)
{
    const QString file = QDir::toNativeSeparators(path);
    source->setFileName(path);
    if (!source->open(QIODevice::ReadOnly))
        return fail(tr("The file %1 cannot be read.").arg(file));
    // Byte-order marks hold no NUL byte: the whole file can be searched.
    if (holdsNul(source))
        return fail(tr("The file %1 holds binary data, not text.").arg(file));
    if (!source->seek(0))
        return fail(tr("The file %1 cannot be read.").arg(file));
    return true;
}

bool QuoteImporter::readWhole(const QString &path, QByteArray *bytes)
{
    const QString file = QDir::toNativeSeparators(path);
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return fail(tr("The file %1 cannot be read.").arg(file));
    *bytes = source.readAll();
    // Taken off in place: the bytes are held once.
    bytes->remove(0, Reader::byteOrderMarkLength(*bytes));
    if (bytes->contains('\0'))
        return fail(tr("The file %1 holds binary data, not text.").arg(file));
    return true;
}

bool QuoteImporter::store(const QString &symbol, const QByteArray &bytes, StoreMode mode)
{
    QString reason;
    if (!SymbolCheck::isValid(symbol, &reason))
        return fail(reason);
    const QString path = m_pathOfSymbol(symbol);
    if (path.isEmpty())
        return fail(tr("The symbol \"%1\" cannot be stored.").arg(SymbolCheck::excerpt(symbol)));
    // The read of the series to merge with and the write are one rewrite.
    const SymbolLock rewrite(symbol, path);
    if (!rewrite.isLocked() && !rewrite.errorString().isEmpty())
        return fail(tr("The prices of %1 were not stored: %2.").arg(symbol, rewrite.errorString()));
    if (!rewrite.isLocked())
        return fail(tr("The stored file of %1 is being rewritten already; import it again when "
                       "that has ended.")
                        .arg(symbol));
    // Merging, the stored file is read whole and the merge written as it
    // is made: the two files and an index of their rows, never their text
    // split into lines.
    QFile present(path);
    QByteArray existing;
    bool merge = false;
    if (mode == StoreMode::Merge) {
        if (present.open(QIODevice::ReadOnly)) {
            existing = present.readAll();
            merge = present.error() == QFileDevice::NoError;
            present.close();
        }
        if (!merge && present.exists()) {
            // Written without the stored bars, the file would lose them.
            return fail(tr("The stored file %1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(path), present.errorString()));
        }
    }
    QString why;
    const bool written =
        merge ? saveFile(path, [&](QIODevice &file) {
            BlockWriter write(file);
            mergeSeries(existing, bytes, write);
            return write.finish();
        }, &why)
              : writeStoredFile(path, bytes, &why);
    if (!written)
        return fail(tr("The stored file %1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(path), why));
    m_strCurrentSymbol = symbol;
    m_storedSymbols.append(symbol);
    return true;
}

bool QuoteImporter::writeStoredFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return saveFile(path, [&](QIODevice &file) { return file.write(bytes) == bytes.size(); }, error);
}

// ---------------------------------------------------------------------------
// MetaTrader.

QString QuoteImporter::metaTraderRowToYahoo(const QString &row)
{
    const QVector<QStringRef> fields = row.splitRef(QLatin1Char(','));
    if (fields.size() != 7)
        return QString();
    QString stored = fields.at(0).toString().replace(QLatin1Char('.'), QLatin1Char('-'));
    for (int k = 2; k <= 5; ++k) {
        bool ok = false;
        const float price = fields.at(k).trimmed().toFloat(&ok);
        if (!ok || !Quote::isStorablePrice(price))
            return QString();
        stored += QLatin1Char(',') + Quote::priceText(price);
    }
    bool ok = false;
    const qint64 volume = fields.at(6).trimmed().toLongLong(&ok, 10);
    if (!ok)
        return QString();
    return stored + QLatin1Char(',') + QString::number(volume) + QLatin1String(",0\n");
}

bool QuoteImporter::importMetaTraderFile(const QString &path)
{
    begin();
    QFile source;
    if (!openText(path, &source))
        return false;
    const QString file = QDir::toNativeSeparators(path);

    // The export lists its bars oldest first; the store wants them newest
    // first. Several bars may share a day in an intraday export. Each line
    // is converted as it is read, and its stored row goes straight into the
    // stored file's bytes, oldest first; they are turned round at the end.
    // Neither the file's text nor its lines are ever held whole.
    const Reader parser;
    QByteArray stored(Quotes::header());
    const int headerSize = stored.size();
    // Rows come out a little shorter than the lines they are made of.
    if (source.size() < (qint64(1) << 30))
        stored.reserve(int(source.size()) + headerSize + 64);
    QDate previous;
    bool headerAllowed = true;
    bool anyRow = false;
    int number = 0;
    LineReader lines(&source);
    lines.skipByteOrderMarks();
    const char *data = nullptr;
    int size = 0;
    while (lines.next(&data, &size)) {
        ++number;
        const QString line = QString::fromLatin1(data, size);
        if (line.trimmed().isEmpty())
            continue;
        const QString row = metaTraderRowToYahoo(line);
        const Quote bar = row.isEmpty() ? Quote() : parser.stringToQuote(row);
        const QVector<QStringRef> fields = line.splitRef(QLatin1Char(','));
        const QString badPrice = fields.size() == 7 ? unstorablePrice(fields.mid(2, 4)) : QString();
        if (!badPrice.isEmpty())
            return fail(priceMessage(number, file, badPrice));
        if (row.isEmpty() && headerAllowed) {
            headerAllowed = false;
            continue;
        }
        headerAllowed = false;
        if (!bar.datetime().isValid() || !isPrice(bar.open()) || !isPrice(bar.high())
            || !isPrice(bar.low()) || !isPrice(bar.close()) || bar.volume() < 0)
            return fail(tr("Line %1 of the file %2 is not a price bar.").arg(number).arg(file));
        const QDate date = bar.datetime().date();
        if (previous.isValid() && date < previous)
            return fail(tr("Line %1 of the file %2 is dated before the line above it.")
                            .arg(number)
                            .arg(file));
        previous = date;
        stored += row.toLatin1();
        anyRow = true;
    }
    if (!anyRow)
        return fail(tr("The file %1 holds no price bars.").arg(file));
    source.close();
    reverseRows(&stored, headerSize);

    const QString symbol = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0)
                           + DataUpdater::importExtension();
    return store(symbol, stored, m_storeMode);
}

// ---------------------------------------------------------------------------
// The store's own format.

bool QuoteImporter::importOrvantaFile(const QString &path)
{
    begin();
    // The file is stored as it stands, so its bytes are held (once); its
    // lines are read one at a time.
    QByteArray bytes;
    if (!readWhole(path, &bytes))
        return false;
    const QString file = QDir::toNativeSeparators(path);

    {
        LineReader lines(bytes);
        const char *data = nullptr;
        int size = 0;
        lines.next(&data, &size);
        const QString first = QString::fromLatin1(data, size);
        if (!first.startsWith(QLatin1String("Date,")) || first.split(QLatin1Char(',')).size() != 7)
            return fail(tr("The file %1 does not begin with the header line "
                           "\"Date,Open,High,Low,Close,Volume,Adj Close\".")
                            .arg(file));
        // Rows newest first, each date once; rows with gaps ("N/A") are the
        // store's own and stay, but at least one bar must be whole.
        const Reader parser;
        QDate previous;
        bool anyValid = false;
        for (int i = 1; lines.next(&data, &size); ++i) {
            const QString text = QString::fromLatin1(data, size);
            const QStringRef line(&text);
            if (line.trimmed().isEmpty())
                continue;
            // The reader takes any line that holds "Date" for a header and
            // passes over it: stored, such a row would be a bar no chart shows.
            QString badPrice;
            if (line.contains(QLatin1String("Date")) || !storableRow(parser, line, &badPrice))
                return fail(badPrice.isEmpty() ? tr("Line %1 of the file %2 is not a price bar.")
                                                     .arg(i + 1)
                                                     .arg(file)
                                               : priceMessage(i + 1, file, badPrice));
            const Quote bar = parser.stringToQuote(text);
            const QDate date = bar.datetime().date();
            if (previous.isValid() && date >= previous)
                return fail(tr("Line %1 of the file %2 is not dated before the line above it.")
                                .arg(i + 1)
                                .arg(file));
            previous = date;
            anyValid = anyValid || bar.isValid();
        }
        if (!anyValid)
            return fail(tr("The file %1 holds no price bars.").arg(file));
    }
    return store(QFileInfo(path).completeBaseName(), bytes, m_storeMode);
}

bool QuoteImporter::mergeMetaTraderFile(const QString &path)
{
    m_storeMode = StoreMode::Merge;
    const bool stored = importMetaTraderFile(path);
    m_storeMode = StoreMode::Replace;
    return stored;
}

bool QuoteImporter::mergeOrvantaFile(const QString &path)
{
    m_storeMode = StoreMode::Merge;
    const bool stored = importOrvantaFile(path);
    m_storeMode = StoreMode::Replace;
    return stored;
}

// ---------------------------------------------------------------------------
// Multi-symbol exports.

bool QuoteImporter::importRBKFile(const QString &path)
{
    begin();
    QFile source;
    if (!openText(path, &source))
        return false;
    const QString file = QDir::toNativeSeparators(path);

    // Read and check everything first: one bad line stores nothing. Lines
    // are read one at a time and each bar is kept in a few bytes, in the
    // order of the file.
    Columns columns;
    QStringList tickers;
    QHash<QString, int> tickerIndex;
    std::deque<ExportRow> bars;
    QString lastTicker;
    int number = 0;
    LineReader lines(&source);
    lines.skipByteOrderMarks();
    const char *data = nullptr;
    int size = 0;
    while (lines.next(&data, &size)) {
        ++number;
        const QString line = QString::fromLatin1(data, size);
        if (line.trimmed().isEmpty())
            continue;
        const QVector<QStringRef> fields = line.splitRef(QLatin1Char(','));
        const QStringRef first = fields.first().trimmed();
        if (first == QLatin1String("TICKER") || first == QLatin1String("<TICKER>")) {
            if (!readColumns(fields, &columns))
                return fail(tr("The header line %1 of the file %2 lacks one of the columns "
                               "TICKER, DATE, OPEN, HIGH, LOW, CLOSE and VOL.")
                                .arg(number)
                                .arg(file));
            continue;
        }
        const QString ticker = fields.size() > columns.ticker
                                   ? fields.at(columns.ticker).trimmed().toString()
                                   : QString();
        if (ticker.isEmpty())
            return fail(tr("Line %1 of the file %2 names no ticker.").arg(number).arg(file));
        // A ticker passes the symbol check or fails it wherever it stands:
        // it is checked on the line where it first appears.
        auto known = tickerIndex.constFind(ticker);
        QString reason;
        if (known == tickerIndex.cend()
            && !SymbolCheck::isValid(ticker + DataUpdater::importExtension(), &reason))
            return fail(tr("Line %1 of the file %2: %3").arg(number).arg(file, reason));
        if (fields.size() >= columns.needed()) {
            const QString badPrice =
                unstorablePrice({fields.at(columns.open), fields.at(columns.high),
                                 fields.at(columns.low), fields.at(columns.close)});
            if (!badPrice.isEmpty())
                return fail(priceMessage(number, file, badPrice));
        }
        const Quote bar = fields.size() >= columns.needed() ? exportBar(fields, columns) : Quote();
        if (!bar.datetime().isValid())
            return fail(tr("Line %1 of the file %2 is not a price bar.").arg(number).arg(file));
        if (known == tickerIndex.cend()) {
            known = tickerIndex.insert(ticker, tickers.size());
            tickers.append(ticker);
        }
        bars.push_back({*known, qint32(bar.datetime().date().toJulianDay()), bar.open(), bar.high(),
                        bar.low(), bar.close(), bar.volume()});
        lastTicker = ticker;
    }
    source.close();
    if (tickers.isEmpty())
        return fail(tr("The file %1 holds no price bars.").arg(file));

    // Each ticker's bars together, by date; a stable sort keeps the bars of
    // one date in the order of the file.
    std::stable_sort(bars.begin(), bars.end(), [](const ExportRow &a, const ExportRow &b) {
        return a.ticker != b.ticker ? a.ticker < b.ticker : a.day < b.day;
    });

    // The ticker of the last line is the one the caller gets to see.
    QVector<int> order;
    const int last = tickerIndex.value(lastTicker);
    for (int t = 0; t < tickers.size(); ++t)
        if (t != last)
            order.append(t);
    order.append(last);
    bool storedAny = false;
    QString firstError;
    for (const int t : qAsConst(order)) {
        const auto range = std::equal_range(
            bars.cbegin(), bars.cend(), ExportRow{t, 0, 0, 0, 0, 0, 0},
            [](const ExportRow &a, const ExportRow &b) { return a.ticker < b.ticker; });
        const QString symbol = tickers.at(t) + DataUpdater::importExtension();
        if (store(symbol, tickerSeries(range.first, range.second), StoreMode::Merge))
            storedAny = true;
        else if (firstError.isEmpty())
            firstError = m_strError;
    }
    m_strError = firstError;
    return storedAny;
}

// ---------------------------------------------------------------------------
// MetaStock.

bool QuoteImporter::importMetaStockFile(const QString &datPath, const QString &symbol)
{
    begin();
    const DatMwdExpert prices(datPath);
    QString reason;
    if (!prices.check(&reason))
        return fail(reason);
    return store(symbol + DataUpdater::importExtension(), prices.toYahooCsv().toLatin1());
}

bool QuoteImporter::importMetaStockFolder(const QString &masterPath)
{
    begin();
    const QString masterFile = QDir::toNativeSeparators(masterPath);
    const MasterExpert master(masterPath);
    if (master.count() < 1)
        return fail(
            tr("The MASTER file %1 cannot be read or lists no securities.").arg(masterFile));

    // Every entry is read and checked first. Entries of one symbol would
    // write one stored file in turn, each replacing the one before: only
    // the best of them is stored, and the user hears which.
    struct Entry
    {
        int index;
        QString priceFile;
        QDate last;
        int bars;
        QString text;
    };
    QStringList problems;
    QStringList keys; // upper-case symbols, in the order they first appear
    QMap<QString, QVector<int>> listed;
    QMap<QString, QVector<Entry>> usable;
    for (int i = 0; i < master.count(); ++i) {
        const QString symbol = master.symbol(i);
        const QString key = symbol.toUpper();
        if (!listed.contains(key))
            keys.append(key);
        listed[key].append(i);
        const QString path = master.filePathAndName(i);
        const DatMwdExpert prices(path);
        QString reason;
        if (prices.check(&reason))
            SymbolCheck::isValid(symbol + DataUpdater::importExtension(), &reason);
        if (!reason.isEmpty()) {
            problems << tr("Entry %1 (%2) of the MASTER file %3 was not imported: %4")
                            .arg(QString::number(i + 1), symbol, masterFile, reason);
            continue;
        }
        // A checked price file's dates rise: its last bar is its newest.
        usable[key].append({i, QFileInfo(path).fileName(), prices.date(prices.count() - 1),
                            prices.count(), prices.toYahooCsv()});
    }

    QVector<const Entry *> kept;
    for (const QString &key : qAsConst(keys)) {
        const auto found = usable.constFind(key);
        if (found == usable.cend())
            continue;
        const QVector<Entry> &entries = *found;
        const Entry *best = &entries.first();
        for (const Entry &entry : entries)
            if (std::make_tuple(entry.last, entry.bars, entry.index)
                > std::make_tuple(best->last, best->bars, best->index))
                best = &entry;
        kept.append(best);
        if (listed.value(key).size() < 2)
            continue;
        QStringList leftOut;
        for (const int i : listed.value(key))
            if (i != best->index)
                leftOut << tr("entry %1 (%2)")
                               .arg(QString::number(i + 1),
                                    QFileInfo(master.filePathAndName(i)).fileName());
        problems << tr("The symbol %1 is listed more than once in the MASTER file %2. "
                       "Imported: entry %3 (%4, %5 bars up to %6). Left out: %7.")
                        .arg(master.symbol(best->index), masterFile,
                             QString::number(best->index + 1), best->priceFile,
                             QString::number(best->bars), best->last.toString(Qt::ISODate),
                             leftOut.join(QStringLiteral(", ")));
    }
    std::sort(kept.begin(), kept.end(),
              [](const Entry *a, const Entry *b) { return a->index < b->index; });

    for (const Entry *entry : qAsConst(kept)) {
        if (store(master.symbol(entry->index) + DataUpdater::importExtension(),
                  entry->text.toLatin1()))
            m_storedEntries.append(entry->index);
        else
            problems << tr("Entry %1 (%2) of the MASTER file %3 was not imported: %4")
                            .arg(QString::number(entry->index + 1), master.symbol(entry->index),
                                 masterFile, m_strError);
    }
    m_strError = problems.join(QLatin1Char('\n'));
    return !m_storedEntries.isEmpty();
}

// ---------------------------------------------------------------------------

bool QuoteImporter::checkStorageText(const QString &text, QString *why)
{
    const Reader parser;
    const QString rows = Reader::withoutByteOrderMark(text);
    const QVector<QStringRef> lines = linesOf(rows);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringRef &line = lines.at(i);
        if (line.trimmed().isEmpty() || line.contains(QLatin1String("Date")))
            continue;
        QString badPrice;
        if (storableRow(parser, line, &badPrice))
            continue;
        if (why)
            *why = badPrice.isEmpty()
                       ? tr("Line %1 is not a price bar: a row holds a date (yyyy-MM-dd), the "
                            "open, high, low and close, the volume and one more field, "
                            "separated by commas.")
                             .arg(i + 1)
                       : tr("Line %1 holds the price \"%2\", which no market quotes: a price "
                            "is a number from 0 to 1000000000.")
                             .arg(i + 1)
                             .arg(SymbolCheck::excerpt(badPrice));
        return false;
    }
    return true;
}

QString QuoteImporter::mergeData(const QString &existing, const QString &added)
{
    TextWriter write;
    write.text.reserve(existing.size() + added.size() + int(strlen(Quotes::header())));
    mergeSeries(existing, added, write);
    return write.text;
}

} // namespace QVBexorData
