// Bar series: parsing stored rows, loading stored files and texts, the days
// limit, the updater's reports, extremes and the guards on indexes.

#include "support/TestMain.h"

#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/Reader.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>

using QVBexorData::DataUpdater;
using QVBexorData::Quote;
using QVBexorData::Quotes;
using QVBexorData::Reader;
using QVBexorData::ReaderH;

// Lets a Quote be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Quote)

namespace {

// The header line that the store writes as a series' first line.
const char *const kHeader = "Date,Open,High,Low,Close,Volume,Adj Close";

// Bars the reader loads are dated at local midnight, so expected dates are built the same way.
QDateTime midnight(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// The path is the storage folder joined to the symbol with no separator added, so it depends on
// storagePath() ending with one.
QString storedFile(const QString &symbol)
{
    return QVBexorData::Informator::storagePath() + symbol + QStringLiteral(".csv");
}

// QVERIFY in a void helper returns only from the helper; the failure is still recorded, and the
// test carries on.
void store(const QString &symbol, const QByteArray &text)
{
    QVERIFY(TestSupport::writeFile(storedFile(symbol), text));
}

// `count` weekday bars ending on 2012-09-28, as a stored file lists them:
// newest first. Bar i (0 the oldest) has open 10 + i and volume 1000 + i.
QByteArray storedRows(int count)
{
    // Walks back from 2012-09-28, skipping Saturdays and Sundays, and prepends each date so that
    // dates[0] is the oldest. The rows are then written from i = count-1 down to 0. For count 3
    // that gives the 28th (open 12), the 27th (open 11) and the 26th (open 10), each with high
    // open+2, low open-1 and close open+1.
    QByteArray text = kHeader;
    QDate date(2012, 9, 28);
    QVector<QDate> dates;
    while (dates.size() < count) {
        if (date.dayOfWeek() <= 5)
            dates.prepend(date);
        date = date.addDays(-1);
    }
    for (int i = count - 1; i >= 0; --i) {
        const float open = 10 + i;
        text += '\n' + Quote(QDateTime(dates.at(i), QTime(0, 0)), open, open + 2, open - 1,
                             open + 1, 1000 + i)
                           .toString()
                           .toLatin1();
    }
    return text + '\n';
}

// Floats compared bit for bit, so that -0 and NaN count too.
bool same(float a, float b)
{
    // Plain == would treat -0 and 0 as equal and NaN as unequal to itself; comparing bytes tells
    // them apart.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every column of the reader, value for value, as its bars give it now.
bool columnsMatch(const Reader &reader)
{
    using Column = Reader::Column;
    // Each column is taken once as a copy, so the checks below see the columns as they are now.
    const QVector<float> open = reader.column(Column::Open);
    const QVector<float> high = reader.column(Column::High);
    const QVector<float> low = reader.column(Column::Low);
    const QVector<float> close = reader.column(Column::Close);
    const QVector<float> volume = reader.column(Column::Volume);
    // Median and typical are checked against the same float expressions, (h+l)*0.5 and (h+l+c)/3,
    // so rounding must match bit for bit.
    const QVector<float> median = reader.column(Column::Median);
    const QVector<float> typical = reader.column(Column::Typical);
    const int n = reader.numberOfQuotes();
    // The sizes are checked first so that indexing every column up to n is in bounds.
    for (const QVector<float> *column : {&open, &high, &low, &close, &volume, &median, &typical}) {
        if (column->size() != n)
            return false;
    }
    for (int i = 0; i < n; ++i) {
        const Quote &q = reader.quote(i);
        if (!same(open[i], q.open()) || !same(high[i], q.high()) || !same(low[i], q.low())
            || !same(close[i], q.close()) || !same(volume[i], float(q.volume()))
            || !same(median[i], (q.high() + q.low()) * 0.5f)
            || !same(typical[i], (q.high() + q.low() + q.close()) / 3.0f))
            return false;
    }
    return true;
}

bool same(const Quote &a, const Quote &b)
{
    // Dates are compared with ==, and prices bit for bit.
    return a.datetime() == b.datetime() && a.datetime().isValid() == b.datetime().isValid()
           && same(a.open(), b.open()) && same(a.high(), b.high()) && same(a.low(), b.low())
           && same(a.close(), b.close()) && a.volume() == b.volume();
}

QByteArray describe(const Quote &q)
{
    // 9 significant digits are enough to print any float distinctly, so a failure message shows
    // the exact values.
    return q.datetime().toString(Qt::ISODate).toLatin1() + ' '
           + QByteArray::number(q.open(), 'g', 9) + ' ' + QByteArray::number(q.high(), 'g', 9)
           + ' ' + QByteArray::number(q.low(), 'g', 9) + ' '
           + QByteArray::number(q.close(), 'g', 9) + ' ' + QByteArray::number(q.volume());
}

// A storage row read the plain way, through the toolkit's own conversions:
// the yardstick for the reader's parser.
Quote referenceRow(const QString &line)
{
    // Anything other than exactly 7 comma-separated fields refuses the row. The seventh field, the
    // adjusted close, is only counted, never read.
    const QStringList fields = line.split(QLatin1Char(','));
    if (fields.size() != 7)
        return Quote();
    // Only the upper-case N/A, anywhere in a field, marks a gap. "n/a" fails toFloat and is not a
    // gap, so it refuses the row.
    const auto notAvailable = [](const QString &field) { return field.contains("N/A"); };
    bool gap = false;
    float prices[4];
    for (int k = 0; k < 4; ++k) {
        bool ok = false;
        prices[k] = fields.at(1 + k).toFloat(&ok);
        if (!ok) {
            if (!notAvailable(fields.at(1 + k)))
                return Quote();
            prices[k] = 0;
            gap = true;
        }
    }
    bool ok = false;
    // The volume is read as a base-10 integer, so "1.8e7" and "0x10" do not parse.
    qint64 volume = fields.at(5).toLongLong(&ok, 10);
    if (!ok) {
        if (!notAvailable(fields.at(5)))
            return Quote();
        volume = 0;
        gap = true;
    }
    // Once any field is a gap and the close reads, the whole bar is drawn flat at the close. If
    // the close itself is the gap, the other prices are kept and the close stays 0. For example,
    // "N/A,692.78,673.00,673.54" becomes 673.54 four times.
    bool closeOk = false;
    fields.at(4).toFloat(&closeOk);
    if (gap && closeOk)
        prices[0] = prices[1] = prices[2] = prices[3];
    // The date must match yyyy-MM-dd and exist in the calendar, so 2013-02-29 is refused.
    const QDate date = QDate::fromString(fields.at(0), QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        return Quote();
    // No market quotes a price that is not a number, negative or above 1e9.
    for (const float price : prices)
        if (!(price >= 0 && price <= 1e9))
            return Quote();
    return Quote(QDateTime(date, QTime(0, 0)), prices[0], prices[1], prices[2], prices[3], volume);
}

// Chooses one of the choices uniformly.
QString pick(QRandomGenerator &random, const QStringList &choices)
{
    return choices.at(random.bounded(choices.size()));
}

// Random decimal digits, leading zeros included.
QString digits(QRandomGenerator &random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar('0' + random.bounded(10));
    return text;
}

QString randomPrice(QRandomGenerator &random)
{
    // Three in eight are ordinary decimals. The rest are long decimals, signed integers,
    // hand-picked edge texts, 16 to 19-digit integers beyond a float's precision, and long
    // fractions below 1.
    switch (random.bounded(8)) {
    case 0:
    case 1:
    case 2:
        return digits(random, 1 + random.bounded(5)) + '.' + digits(random, 1 + random.bounded(4));
    case 3:
        return digits(random, 1 + random.bounded(20)) + '.' + digits(random, random.bounded(20));
    case 4:
        return pick(random, {"-", "+"}) + digits(random, 1 + random.bounded(4));
    case 5:
        return pick(random, {"N/A", "xN/Ay", "n/a", "", " ", ".", "-.", "nan", "inf", "-inf",
                             "1e3", "1.5E-2", "1e40", "1e-50", "0x1A", "1,5", " 12.5", "12.5 ",
                             ".5", "5.", "-0", "0", "00012.500", "12..5", "1-2", "9007199254740993",
                             "9007199254740992.5", "0.000000000000000001", "1e", "--1"});
    case 6:
        return digits(random, 16 + random.bounded(4));
    default:
        return "0." + digits(random, 1 + random.bounded(20));
    }
}

QString randomVolume(QRandomGenerator &random)
{
    // Half are plain digit strings of up to 20 digits, which can overflow qint64. The rest are
    // signed values and hand-picked edge texts around the qint64 limits.
    switch (random.bounded(4)) {
    case 0:
    case 1:
        return digits(random, 1 + random.bounded(20));
    case 2:
        return pick(random, {"-", "+"}) + digits(random, 1 + random.bounded(19));
    default:
        return pick(random, {"N/A", "", "1.0", "1.8e7", " 185", "185 ", "0x10", "-0",
                             "9223372036854775807", "9223372036854775808", "-9223372036854775808",
                             "00000000000000000000185", "1_000"});
    }
}

QString randomDate(QRandomGenerator &random)
{
    // Half are real dates from 1990 onward, 15000 days at most. A quarter are random digits that
    // rarely form a date. The rest are near misses, including full-width digits that are not
    // Latin-1.
    switch (random.bounded(4)) {
    case 0:
    case 1:
        return QDate(1990, 1, 1).addDays(random.bounded(15000)).toString(Qt::ISODate);
    case 2:
        return digits(random, 4) + '-' + digits(random, 2) + '-' + digits(random, 2);
    default:
        return pick(random, {"25.09.2012", "2012-9-25", "+012-09-25", " 2012-09-25",
                             "2012-09-25 ", "2012/09/25", "", "0000-01-01", "2012-02-29",
                             "2013-02-29", "１２３４-01-01"});
    }
}

// The seventh field sometimes carries a trailing carriage return. One row in 20 loses its last
// field, leaving 6, and one in 20 of the others gains an eighth.
QString randomRow(QRandomGenerator &random)
{
    QStringList fields{randomDate(random)};
    for (int k = 0; k < 4; ++k)
        fields << randomPrice(random);
    fields << randomVolume(random) << pick(random, {"673.54", "", "0.00\r"});
    if (random.bounded(20) == 0)
        fields.removeLast();
    else if (random.bounded(20) == 0)
        fields << "extra";
    return fields.join(QLatin1Char(','));
}

} // namespace

// The tests share the storage folder, the days limit and the check quality, all of which cleanup()
// puts back after each test.
class TestReader : public QObject
{
    Q_OBJECT

private slots:
    // These tests read stored files only: the marker file keeps the update
    // road of a fetch off the network.
    void initTestCase()
    {
        QVERIFY(TestSupport::writeFile(QDir::current().filePath("noyahoo"), QByteArray()));
    }

    void cleanup()
    {
        // Restores the price-only check and no days limit, then removes the storage folder, so
        // that each test starts with no stored files.
        Quote::setCheckQuality(Quote::CheckPrices);
        Reader::setDaysLimit(-1);
        QDir(QVBexorData::Informator::storagePath()).removeRecursively();
    }

    // Each row gives a storage row, the bar it must parse to, and its validity at the price level
    // and at the volume level.
    void stringToQuote_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<Quote>("bar");
        QTest::addColumn<bool>("level0");
        QTest::addColumn<bool>("level1");

        const QDateTime day = midnight(2012, 9, 25);
        QTest::newRow("plain row")
            << "2012-09-25,688.26,692.78,673.00,673.54,185,673.54"
            << Quote(day, 688.26f, 692.78f, 673.0f, 673.54f, 185) << true << true;
        // The line end belongs to the seventh field, which is not read, so it cannot spoil the
        // bar.
        QTest::newRow("line end stays with the adjusted close")
            << "2012-09-25,688.26,692.78,673.00,673.54,185,673.54\r\n"
            << Quote(day, 688.26f, 692.78f, 673.0f, 673.54f, 185) << true << true;
        QTest::newRow("open N/A: drawn flat at the close")
            << "2012-09-25,N/A,692.78,673.00,673.54,185,673.54"
            << Quote(day, 673.54f, 673.54f, 673.54f, 673.54f, 185) << true << true;
        QTest::newRow("volume N/A: flat, volume 0")
            << "2012-09-25,688.26,692.78,673.00,673.54,N/A,673.54"
            << Quote(day, 673.54f, 673.54f, 673.54f, 673.54f, 0) << true << false;
        // With the close missing there is nothing to draw the bar flat at, and the 0 close makes
        // the bar invalid at every level.
        QTest::newRow("close N/A: close 0, others kept")
            << "2012-09-25,688.26,692.78,673.00,N/A,185,673.54"
            << Quote(day, 688.26f, 692.78f, 673.0f, 0.0f, 185) << false << false;
        // The seventh field "x" is never read, so it does not refuse the row.
        QTest::newRow("N/A inside a field") << "2012-09-25,688.26,(N/A),673.00,673.54,185,x"
                                            << Quote(day, 673.54f, 673.54f, 673.54f, 673.54f, 185)
                                            << true << true;
        QTest::newRow("lower-case n/a refuses the row")
            << "2012-09-25,n/a,692.78,673.00,673.54,185,673.54" << Quote() << false << false;
        QTest::newRow("6 fields") << "2012-09-25,688.26,692.78,673.00,673.54,185" << Quote()
                                  << false << false;
        QTest::newRow("8 fields") << "2012-09-25,688.26,692.78,673.00,673.54,185,673.54,1"
                                  << Quote() << false << false;
        QTest::newRow("dotted date") << "25.09.2012,688.26,692.78,673.00,673.54,185,673.54"
                                     << Quote() << false << false;
        QTest::newRow("date not in the calendar")
            << "2013-02-29,688.26,692.78,673.00,673.54,185,673.54" << Quote() << false << false;
        QTest::newRow("exponent volume") << "2012-09-25,688.26,692.78,673.00,673.54,1.8e7,673.54"
                                         << Quote() << false << false;
        // A price may use an exponent, but a volume may not; see the volume row above.
        QTest::newRow("exponent price") << "2012-09-25,6.8826e2,692.78,673.00,673.54,185,0"
                                        << Quote(day, 688.26f, 692.78f, 673.0f, 673.54f, 185)
                                        << true << true;
        QTest::newRow("empty price field") << "2012-09-25,,692.78,673.00,673.54,185,673.54"
                                           << Quote() << false << false;
        QTest::newRow("negative price") << "2012-09-25,-1.5,692.78,673.00,673.54,185,0" << Quote()
                                        << false << false;
        QTest::newRow("infinite close") << "2012-09-25,688.26,692.78,673.00,inf,185,0" << Quote()
                                        << false << false;
        QTest::newRow("price not a number") << "2012-09-25,688.26,nan,673.00,673.54,185,0"
                                            << Quote() << false << false;
        QTest::newRow("price 3e38") << "2012-09-25,688.26,3e38,673.00,673.54,185,0" << Quote()
                                    << false << false;
        QTest::newRow("price above 1e9") << "2012-09-25,688.26,1000000100,673.00,673.54,185,0"
                                         << Quote() << false << false;
        QTest::newRow("price 1e9") << "2012-09-25,688.26,1000000000,673.00,673.54,185,0"
                                   << Quote(day, 688.26f, 1e9f, 673.0f, 673.54f, 185) << true
                                   << true;
        QTest::newRow("close above the high is read")
            << "2012-09-25,688.26,692.78,673.00,700.5,185,0"
            << Quote(day, 688.26f, 692.78f, 673.0f, 700.5f, 185) << true << true;
        // Rows with fewer than 7 fields parse to an empty bar.
        QTest::newRow("blank line") << "" << Quote() << false << false;
        QTest::newRow("only a line end") << "\n" << Quote() << false << false;
        QTest::newRow("broken line") << "<html><body>Not found</body></html>" << Quote() << false
                                     << false;
    }

    void stringToQuote()
    {
        QFETCH(QString, row);
        QFETCH(Quote, bar);
        QFETCH(bool, level0);
        QFETCH(bool, level1);

        Reader reader;
        const Quote parsed = reader.stringToQuote(row);
        QVERIFY2(same(parsed, bar), describe(parsed) + " instead of " + describe(bar));
        // QDateTime == compares instants, so the time spec is checked on its own.
        QCOMPARE(parsed.datetime().timeSpec(), bar.datetime().timeSpec());
        QCOMPARE(parsed.isValid(), level0);
        // Raised for this one check only; cleanup() lowers it again.
        Quote::setCheckQuality(Quote::CheckVolume);
        QCOMPARE(parsed.isValid(), level1);
    }

    // The reader reads plain numbers and dates by itself; whatever the row,
    // it must come to what the toolkit's own conversions give, from a
    // stored file's bytes and from a text alike.
    void parserAgreesWithToolkit()
    {
        // The fixed seed makes every run build the same 20000 rows.
        QRandomGenerator random(20121025);
        Reader reader;
        QStringList rows;
        Quotes expected;
        for (int i = 0; i < 20000; ++i) {
            const QString row = randomRow(random);
            const Quote reference = referenceRow(row);
            const Quote parsed = reader.stringToQuote(row);
            // Every row, Latin-1 or not, must parse the same way as the reference.
            QVERIFY2(same(parsed, reference), qPrintable(row + " gives " + describe(parsed)
                                                         + " instead of " + describe(reference)));
            // A stored file is Latin-1.
            if (QString::fromLatin1(row.toLatin1()) != row)
                continue;
            rows << row;
            // Loading drops rows whose bar is not valid at the current check level, so only valid
            // bars are expected.
            if (reference.isValid())
                expected.append(reference);
        }
        // The reader holds the file's last row first. (Prepending each bar
        // would copy the whole series every time: minutes under a sanitizer.)
        std::reverse(expected.begin(), expected.end());
        // Guards that enough rows survived for the file comparison to mean something.
        QVERIFY(expected.size() > 1000);

        // The rows are stored in the order they were made, after the header and with no final line
        // end.
        store("RANDOM", (QString(kHeader) + '\n' + rows.join('\n')).toLatin1());
        QVERIFY(reader.load("RANDOM"));
        QCOMPARE(reader.numberOfQuotes(), expected.size());
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(same(reader.quote(i), expected.at(i)), qPrintable(QString::number(i)));
    }

    // Whatever the reader is given, a row with a price no market has is
    // skipped like an unreadable one, and never reaches the chart's scale.
    void loadSkipsPricesNoMarketHas_data()
    {
        // Each bad row sits between two good ones. If it were kept, the count would be 3 and its
        // price could show up in the extremes.
        QTest::addColumn<QByteArray>("row");
        QTest::newRow("close inf") << QByteArray("2012-09-26,4,5,3,inf,40,0");
        QTest::newRow("high inf") << QByteArray("2012-09-26,4,inf,3,4.5,40,0");
        QTest::newRow("low nan") << QByteArray("2012-09-26,4,5,nan,4.5,40,0");
        QTest::newRow("open negative") << QByteArray("2012-09-26,-4,5,3,4.5,40,0");
        QTest::newRow("high 3e38") << QByteArray("2012-09-26,4,3e38,3,4.5,40,0");
        QTest::newRow("high above 1e9, fixed") << QByteArray("2012-09-26,4,30000000000,3,4.5,40,0");
    }

    void loadSkipsPricesNoMarketHas()
    {
        QFETCH(QByteArray, row);
        const QByteArray text = QByteArray(kHeader) + "\n2012-09-27,4,6,3,5,40,0\n" + row
                                + "\n2012-09-25,1,2,0.5,1.5,10,0\n";
        store("BAD", text);
        Reader reader;
        QVERIFY(reader.load("BAD"));
        QCOMPARE(reader.numberOfQuotes(), 2);
        // Over the two good bars the highs are 6 and 2 and the lows are 3 and 0.5.
        QCOMPARE(reader.calculateMax(0, 2), 6.0f);
        QCOMPARE(reader.calculateMin(0, 2), 0.5f);

        Reader fromText;
        // Loading from a text must skip the same rows that loading from the file does.
        QVERIFY(fromText.loadFromString(QString::fromLatin1(text)));
        QCOMPARE(fromText.numberOfQuotes(), 2);
        QCOMPARE(fromText.calculateMax(0, 2), 6.0f);
    }

    // A UTF-8 byte-order mark before the first line is no part of the data,
    // whether a header or a bar follows it.
    void byteOrderMarkIsSkipped_data()
    {
        // EF BB BF is the UTF-8 byte-order mark.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("before the header")
            << "\xEF\xBB\xBF" + QByteArray(kHeader) + "\n2012-09-26,3,4,2,3.5,30,0\n2012-09-25,1,2,1,1.5,10,0";
        QTest::newRow("before a bar") << QByteArray("\xEF\xBB\xBF" "2012-09-26,3,4,2,3.5,30,0\n"
                                                    "2012-09-25,1,2,1,1.5,10,0\r\n");
    }

    void byteOrderMarkIsSkipped()
    {
        QFETCH(QByteArray, text);
        store("BOM", text);
        Reader reader;
        QVERIFY(reader.load("BOM"));
        QCOMPARE(reader.numberOfQuotes(), 2);
        // The newest bar, the 26th, is the last date whichever line follows the mark.
        QCOMPARE(reader.lastDate(), QDate(2012, 9, 26));

        // The text decoded as UTF-8 (one mark character) or as Latin-1 (three).
        for (const QString &decoded : {QString::fromUtf8(text), QString::fromLatin1(text)}) {
            Reader fromText;
            QVERIFY(fromText.loadFromString(decoded));
            QCOMPARE(fromText.numberOfQuotes(), 2);
            QCOMPARE(fromText.lastDate(), QDate(2012, 9, 26));
        }

        // The helper that other readers of stored files call before their first line.
        QFile file(storedFile("BOM"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After the skip, readLine(4) reads at most 3 bytes, which must be the first three after
        // the mark.
        QVERIFY(Reader::skipByteOrderMark(file));
        QCOMPARE(file.readLine(4), text.mid(3, 3));
        // With no mark at the current position, the skip reports false and leaves the position
        // where it was.
        QVERIFY(file.seek(3));
        QVERIFY(!Reader::skipByteOrderMark(file));
        QCOMPARE(file.pos(), 3);
        // The function leaves text with no mark unchanged.
        QCOMPARE(Reader::withoutByteOrderMark(text), text.mid(3));
        QCOMPARE(Reader::withoutByteOrderMark(text.mid(3)), text.mid(3));
        // A mark doubled by an editor that missed the first goes whole.
        QCOMPARE(Reader::withoutByteOrderMark(text.left(3) + text), text.mid(3));
        QCOMPARE(Reader::withoutByteOrderMark(QString::fromUtf8(text.left(3) + text)),
                 QString::fromUtf8(text.mid(3)));
        QCOMPARE(Reader::withoutByteOrderMark(QString::fromLatin1(text.left(3) + text)),
                 QString::fromLatin1(text.mid(3)));
    }

    // Every float price the store writes reads back to itself, through the
    // reader's own number parser, from a file and from a text.
    void writtenPricesReadBack()
    {
        // Prices come from the same 1e-4 to 1e9 spread as in the priceText test. Each bar gets the
        // next day from 1990 onward and a volume from 1 to 1000000.
        QRandomGenerator random(20121026);
        Quotes written;
        QDate date(1990, 1, 1);
        const auto price = [&random] {
            return float(std::pow(10.0, -4.0 + 13.0 * random.generateDouble()));
        };
        for (int i = 0; i < 20000; ++i) {
            date = date.addDays(1);
            written << Quote(midnight(date.year(), date.month(), date.day()), price(), price(),
                             price(), price(), qint64(random.bounded(1000000)) + 1);
        }
        // The ends of the price range and high/low values out of order. The price-only level does
        // not check the range, so this bar still loads.
        written << Quote(midnight(2045, 1, 2), 44999.99f, 15234.56f, 0.0001f, 1e9f, 1);
        // toString writes the last bar first, and loading turns the order around again, so
        // quote(i) should equal written.at(i).
        const QString text = written.toString();
        store("EXACT", text.toLatin1());
        Reader reader;
        QVERIFY(reader.load("EXACT"));
        Reader fromText;
        QVERIFY(fromText.loadFromString(text));
        QCOMPARE(reader.numberOfQuotes(), written.size());
        QCOMPARE(fromText.numberOfQuotes(), written.size());
        for (int i = 0; i < written.size(); ++i) {
            QVERIFY2(same(reader.quote(i), written.at(i)), describe(written.at(i)));
            QVERIFY2(same(fromText.quote(i), written.at(i)), describe(written.at(i)));
        }
    }

    void loadsOldestFirst_data()
    {
        // -1 and 0 both keep every bar. A positive limit keeps that many of the oldest bars, or
        // all of them when the file is shorter.
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("bars");
        QTest::newRow("no limit") << -1 << 500;
        QTest::newRow("limit 0 keeps all") << 0 << 500;
        QTest::newRow("limit 70 keeps the oldest") << 70 << 70;
        QTest::newRow("limit above the size") << 800 << 500;
    }

    void loadsOldestFirst()
    {
        QFETCH(int, limit);
        QFETCH(int, bars);
        // Bar i has open 10 + i, so an open of 10 at index 0 shows that the oldest bar comes
        // first.
        store("AAPL", storedRows(500));
        Reader::setDaysLimit(limit);

        Reader reader;
        // The month frame is set before the load to check that the load keeps it.
        reader.setTimeFrameMode(Reader::Month);
        QSignalSpy done(&reader, &Reader::done);
        QSignalSpy changed(&reader, &Reader::dataChanged);
        QVERIFY(reader.load("AAPL"));

        QCOMPARE(reader.symbol(), QStringLiteral("AAPL"));
        QCOMPARE(reader.numberOfQuotes(), bars);
        QCOMPARE(reader.quote(0).open(), 10.0f);
        QCOMPARE(reader.quote(bars - 1).open(), float(10 + bars - 1));
        QCOMPARE(reader.quote(bars - 1).volume(), qint64(1000 + bars - 1));
        // Only when nothing was cut is the newest stored date the last date.
        if (bars == 500)
            QCOMPARE(reader.lastDate(), QDate(2012, 9, 28));
        QVERIFY(reader.firstDate() < reader.lastDate());
        QCOMPARE(reader.quote(0).datetime().time(), QTime(0, 0));
        QCOMPARE(reader.quote(0).datetime().timeSpec(), Qt::LocalTime);
        // A load announces nothing and keeps the frame: its bars are day bars.
        QCOMPARE(done.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(reader.timeFrameMode(), Reader::Month);
    }

    // Bars are dated at local midnight; a thread's first load builds those
    // midnights itself, later loads reuse them. Either way they must be the
    // toolkit's own, also where the clock changes (at 02:00 in the first
    // zone, at midnight in the second, where that midnight does not exist).
    void localMidnights_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("central Europe") << QByteArray("CET-1CEST,M3.5.0,M10.5.0/3");
        QTest::newRow("clock change at midnight") << QByteArray("BRT3BRST,M10.3.0/0,M2.3.0/0");
    }

    void localMidnights()
    {
        QFETCH(QByteArray, zone);
        // TZ is restored before any check below, so a failing check cannot leave the process in
        // the test zone.
        const QByteArray savedZone = qgetenv("TZ");
        qputenv("TZ", zone);
        Quotes days;
        for (QDate date(2012, 10, 1); date <= QDate(2013, 4, 30); date = date.addDays(1))
            days << Quote(QDateTime(date, QTime(0, 0), Qt::UTC), 1, 2, 0.5f, 1.5f, 10);
        store("ZONE", days.toString().toLatin1());

        // One series from the thread's first load and one from its second, to compare the two ways
        // of building midnights.
        Quotes loaded[2];
        // QVERIFY inside the lambda returns only from the lambda; the thread's results are checked
        // after wait().
        QScopedPointer<QThread> thread(QThread::create([&loaded] {
            Reader reader;
            for (Quotes &bars : loaded) {
                QVERIFY(reader.load("ZONE"));
                for (int i = 0; i < reader.numberOfQuotes(); ++i)
                    bars << reader.quote(i);
            }
        }));
        thread->start();
        thread->wait();

        QVector<QDateTime> expected;
        for (const Quote &day : days) {
            // In the second zone the clock-change day has no local midnight and gives an invalid
            // time. Such days are left out, as the reader must leave them out.
            const QDateTime midnight(day.datetime().date(), QTime(0, 0));
            if (midnight.isValid())
                expected << midnight;
        }
        QVector<int> offsets;
        for (const QDateTime &midnight : expected)
            offsets << midnight.offsetFromUtc();
        QVector<int> loadedOffsets[2];
        for (int k = 0; k < 2; ++k)
            for (const Quote &bar : loaded[k])
                loadedOffsets[k] << bar.datetime().offsetFromUtc();
        qputenv("TZ", savedZone);

        // At most one day may lack a midnight. Offsets that differ between October and the middle
        // of the span prove that the zone really changes clock.
        QVERIFY(expected.size() >= days.size() - 1);
        QVERIFY(offsets.first() != offsets.at(expected.size() / 2));
        for (int k = 0; k < 2; ++k) {
            QCOMPARE(loaded[k].size(), expected.size());
            QCOMPARE(loadedOffsets[k], offsets);
            for (int i = 0; i < expected.size(); ++i) {
                QCOMPARE(loaded[k].at(i).datetime(), expected.at(i));
                QCOMPARE(loaded[k].at(i).datetime().timeSpec(), Qt::LocalTime);
            }
        }
    }

    void storedFileQuirks()
    {
        // A second header, a blank line, a refused row, CRLF line ends and
        // no line end at the end: the good rows are all read.
        store("MIX", "Date,Open,High,Low,Close,Volume,Adj Close\r\n"
                     "2012-09-27,4,5,3,4.5,40,0\r\n"
                     "\r\n"
                     "Date,Open,High,Low,Close,Volume,Adj Close\r\n"
                     "2012-09-26,3,4,2,3.5,30,0\r\n"
                     "\n"
                     "2012-09-25,N/A,N/A,N/A,N/A,20,0\n"
                     "2012-09-24,1,2,0.5,1.5,10,0");
        Reader reader;
        // The lower-case symbol still reads MIX.csv, and the reader keeps the symbol as it was
        // given.
        QVERIFY(reader.load("mix"));
        QCOMPARE(reader.symbol(), QStringLiteral("mix"));
        // The 27th, the 26th and the 24th load. The all-N/A row has no close and is refused.
        QCOMPARE(reader.numberOfQuotes(), 3);
        QCOMPARE(reader.firstDate(), QDate(2012, 9, 24));
        // Oldest first, so position 1 is the 26th.
        QCOMPARE(reader.quote(1).close(), 3.5f);
        QCOMPARE(reader.lastDate(), QDate(2012, 9, 27));
    }

    // A load that finds no bar leaves the reader as it was: never the old
    // symbol's bars under the new symbol's name.
    void failedLoadChangesNothing_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("header only") << "EMPTY" << QByteArray(kHeader) + '\n';
        QTest::newRow("only refused rows")
            << "BROKEN" << QByteArray(kHeader) + "\n2012-09-25,N/A,1,1,N/A,5,0\n25.09.2012,1,1,1,1,1,1";
        QTest::newRow("empty file") << "NOTHING" << QByteArray();
        QTest::newRow("no file") << "MISSING" << QByteArray();
        QTest::newRow("symbol that names no file") << "../AAPL" << QByteArray();
        QTest::newRow("empty symbol") << "" << QByteArray();
    }

    void failedLoadChangesNothing()
    {
        QFETCH(QString, symbol);
        QFETCH(QByteArray, content);
        store("AAPL", storedRows(5));
        // A file is stored only for rows with content and for NOTHING, which gets an empty file;
        // the other symbols have no file at all.
        if (!content.isEmpty() || symbol == "NOTHING")
            store(symbol, content);

        Reader reader;
        QVERIFY(reader.load("AAPL"));
        // A load that yields no bar returns false and keeps both the symbol and the five bars.
        QVERIFY(!reader.load(symbol));
        QCOMPARE(reader.symbol(), QStringLiteral("AAPL"));
        QCOMPARE(reader.numberOfQuotes(), 5);
    }

    void loadFromString()
    {
        Reader reader;
        reader.setSymbol("AAPL");
        QSignalSpy changed(&reader, &Reader::dataChanged);
        // A blank line ends the text, unlike in a stored file.
        QVERIFY(reader.loadFromString("Date,Open,High,Low,Close,Volume,Adj Close\n"
                                      "2012-09-26,3,4,2,3.5,30,0\n"
                                      "garbage\n"
                                      "2012-09-25,2,3,1,2.5,20,0\n"
                                      "\n"
                                      "2012-09-24,1,2,0.5,1.5,10,0"));
        // The garbage line is skipped, and the blank line stops the read, so only the 26th and the
        // 25th load.
        QCOMPARE(reader.numberOfQuotes(), 2);
        QCOMPARE(reader.firstDate(), QDate(2012, 9, 25));
        // A successful text load clears the symbol and emits no dataChanged.
        QCOMPARE(reader.symbol(), QString());
        QCOMPARE(changed.count(), 0);

        reader.setSymbol("TEXT");
        // Failed text loads, a header with no bar and an empty text, keep both the bars and the
        // symbol.
        QVERIFY(!reader.loadFromString("Date,Open,High,Low,Close,Volume,Adj Close\nnothing"));
        QVERIFY(!reader.loadFromString(QString()));
        QCOMPARE(reader.numberOfQuotes(), 2);
        QCOMPARE(reader.symbol(), QStringLiteral("TEXT"));
    }

    void exportRoundTrip()
    {
        store("AAPL", storedRows(30));
        Reader reader;
        QVERIFY(reader.load("AAPL"));
        const QString path = QDir::current().filePath("export.csv");
        QVERIFY(reader.exportToFile(path));
        // The export writes exactly what toString() returns, as Latin-1.
        QCOMPARE(TestSupport::readFile(path), reader.toString().toLatin1());

        Reader again;
        // Reading the export back gives the same bars in the same order.
        QVERIFY(again.loadFromString(QString::fromLatin1(TestSupport::readFile(path))));
        QCOMPARE(again.numberOfQuotes(), 30);
        for (int i = 0; i < 30; ++i)
            QVERIFY(same(again.quote(i), reader.quote(i)));
    }

    // A fetch runs the updater's whole road before it returns: the stored
    // file is checked and reloaded, and done() reports the outcome once.
    void fetchReadsTheStoredFile()
    {
        store("AAPL", storedRows(12));
        Reader reader;
        QSignalSpy done(&reader, &Reader::done);
        // The fetch has already finished when it returns: the bars are loaded and done() has
        // carried the symbol.
        QVERIFY(reader.fetchChartData("AAPL"));
        QCOMPARE(reader.symbol(), QStringLiteral("AAPL"));
        QCOMPARE(reader.numberOfQuotes(), 12);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.takeFirst().at(0).toString(), QStringLiteral("AAPL"));

        // A fetch for a symbol without bars leaves an empty series under its
        // name and reports the failure.
        QVERIFY(reader.updateChartData("MSFT"));
        QCOMPARE(reader.symbol(), QStringLiteral("MSFT"));
        QVERIFY(reader.isEmpty());
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.takeFirst().at(0).toString(), QString());

        // A fetch of the same symbol that fails keeps what the reader holds.
        QVERIFY(reader.fetchChartData("AAPL"));
        QVERIFY(QFile::remove(storedFile("AAPL")));
        done.clear();
        QVERIFY(reader.fetchChartData("AAPL"));
        QCOMPARE(reader.numberOfQuotes(), 12);
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.takeFirst().at(0).toString(), QString());
    }

    // The updater's report arrives through its done(); the reader reloads.
    void updaterReports()
    {
        store("AAPL", storedRows(8));
        Reader reader;
        // The updater is a child object of the reader, found through findChild.
        auto *updater = reader.findChild<DataUpdater *>();
        QVERIFY(updater);
        QSignalSpy done(&reader, &Reader::done);

        // The report is handled at once, within the emit: the reader reloads AAPL and passes the
        // symbol on exactly once.
        emit updater->done("AAPL");
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QStringLiteral("AAPL"));
        QCOMPARE(reader.numberOfQuotes(), 8);

        // A failure is passed on once, and the bars stay.
        done.clear();
        emit updater->done(QString());
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.at(0).at(0).toString(), QString());
        QCOMPARE(reader.numberOfQuotes(), 8);

        // A report for a file that yields nothing is not passed on.
        done.clear();
        // GONE has no file, so the reload fails, nothing is passed on, and the reader keeps its
        // symbol.
        emit updater->done("GONE");
        QCOMPARE(done.count(), 0);
        QCOMPARE(reader.symbol(), QStringLiteral("AAPL"));
    }

    void extremes_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<float>("low");
        QTest::addColumn<float>("high");
        QTest::addColumn<qint64>("volume");
        // Lows 9..13, highs 12..16 and volumes 1000..1004 over five bars;
        // bar 2 holds the lowest low, the highest high and the most volume.
        QTest::newRow("one bar") << 3 << 1 << 12.0f << 15.0f << qint64(1003);
        // A count of 0 or below is treated as 1, so these rows look at bar 3 alone.
        QTest::newRow("count 0 counts as 1") << 3 << 0 << 12.0f << 15.0f << qint64(1003);
        QTest::newRow("negative count") << 3 << -4 << 12.0f << 15.0f << qint64(1003);
        QTest::newRow("whole series") << 0 << 5 << 5.0f << 30.0f << qint64(5000);
        // Bars 3 and 4: lows 12 and 13, highs 15 and 16, volumes 1003 and 1004.
        QTest::newRow("range past the end is cut") << 3 << 100 << 12.0f << 16.0f << qint64(1004);
        // Cut to bars 0 and 1: lowest low 9, highest high 13, most volume 1001.
        QTest::newRow("range before the start is cut") << -2 << 4 << 9.0f << 13.0f << qint64(1001);
        // A range with no bar in the series gives -1 for every extreme.
        QTest::newRow("beyond the end") << 5 << 1 << -1.0f << -1.0f << qint64(-1);
        QTest::newRow("far before the start") << -10 << 3 << -1.0f << -1.0f << qint64(-1);
        // Starting at 1 with INT_MAX must be cut to the end of the series without overflowing,
        // taking in bar 2's extremes.
        QTest::newRow("huge count") << 1 << INT_MAX << 5.0f << 30.0f << qint64(5000);
    }

    void extremes()
    {
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(float, low);
        QFETCH(float, high);
        QFETCH(qint64, volume);
        Reader reader;
        for (int i = 0; i < 5; ++i)
            reader.appendQuote(Quote(midnight(2012, 9, 17 + i), 10 + i, 12 + i, 9 + i, 11 + i,
                                     1000 + i));
        // Replaces bar 2 with the one holding every extreme.
        reader.setQuote(2, Quote(midnight(2012, 9, 19), 10, 30, 5, 11, 5000));

        QCOMPARE(reader.calculateMin(first, count), low);
        QCOMPARE(reader.calculateMax(first, count), high);
        QCOMPARE(reader.calculateMaxVolume(first, count), volume);
        // An empty reader gives -1 as well.
        QCOMPARE(Reader().calculateMin(0, 1), -1.0f);
    }

    void indexesOutsideTheSeries()
    {
        Reader reader;
        QVERIFY(reader.isEmpty());
        QVERIFY(reader.firstDate().isNull());
        QVERIFY(reader.lastDate().isNull());
        QVERIFY(!reader.quote(0).isValid());

        QSignalSpy changed(&reader, &Reader::dataChanged);
        const Quote bar(midnight(2012, 9, 25), 1, 2, 0.5f, 1.5f, 10);
        reader.appendQuote(bar);
        // An append emits dataChanged once.
        QCOMPARE(changed.count(), 1);
        // For every index outside the series, reads give an empty bar with volume -1 and a null
        // date, and writes are ignored, with no signal and no new bar.
        for (int index : {-1, 1, INT_MAX, INT_MIN}) {
            QVERIFY(!reader.quote(index).datetime().isValid());
            QCOMPARE(reader.quoteRef(index).volume(), qint64(-1));
            QVERIFY(reader.positionToDate(index).isNull());
            reader.setQuote(index, bar);
        }
        QCOMPARE(changed.count(), 1);
        QCOMPARE(reader.numberOfQuotes(), 1);

        // A write inside the series replaces the bar and emits once.
        reader.setQuote(0, Quote(midnight(2012, 9, 26), 2, 3, 1, 2, 20));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(reader.positionToDate(0), QDate(2012, 9, 26));
        // The only bar is on the 26th, so the 25th comes before it (-1) and any later date maps to
        // position 0.
        QCOMPARE(reader.dateToPosition(QDate(2012, 9, 25)), -1);
        QCOMPARE(reader.dateToPosition(QDate(2013, 1, 1)), 0);
    }

    // The columns the indicators read follow every change of the bars,
    // also one that keeps their number.
    void columnsFollowTheBars_data()
    {
        QTest::addColumn<QString>("change");
        for (const char *change : {"set", "append", "merge same day", "merge in week", "week frame", "load other"})
            QTest::newRow(change) << QString::fromLatin1(change);
    }

    void columnsFollowTheBars()
    {
        QFETCH(QString, change);
        store("COLS", storedRows(12));
        // The same dates with different values, so that a load of another symbol keeps the bar
        // count but changes the columns.
        store("OTHER", storedRows(12).replace("10", "90"));
        Reader reader;
        QVERIFY(reader.load("COLS"));
        QVERIFY(columnsMatch(reader));
        // A bar on the last stored date at 16:00, which the merges fold into the last bar.
        const Quote live(QDateTime(reader.lastDate(), QTime(16, 0)), 30, 40, 5, 35, 99999);
        if (change == QLatin1String("set")) {
            reader.setQuote(3, Quote(midnight(2012, 9, 13), 50, 60, 40, 55, 7));
        } else if (change == QLatin1String("append")) {
            reader.appendQuote(Quote(midnight(2012, 10, 1), 50, 60, 40, 55, 7));
        } else if (change == QLatin1String("merge same day")) {
            reader.mergeQuote(live);
        } else if (change == QLatin1String("merge in week")) {
            reader.setTimeFrameMode(Reader::Week);
            // The week frame must leave the columns matching before the merge too.
            QVERIFY(columnsMatch(reader));
            reader.mergeQuote(live);
        } else if (change == QLatin1String("week frame")) {
            reader.setTimeFrameMode(Reader::Week);
        } else {
            QVERIFY(reader.load("OTHER"));
        }
        // Whatever the change was, every column must equal what the bars give now.
        QVERIFY(columnsMatch(reader));
    }

    void handleOwnsTheReader()
    {
        // The QPointer turns null once the reader is deleted.
        QPointer<Reader> watch;
        {
            ReaderH first(new Reader);
            watch = first.operator->();
            QVERIFY(first->findChild<DataUpdater *>());
            // Copying the handle shares the same reader: the count becomes 2, and a change made
            // through one handle is seen through the other.
            ReaderH second = first;
            second->setSymbol("AAPL");
            QCOMPARE(first->symbol(), QStringLiteral("AAPL"));
            QCOMPARE(first.count(), 2);
        }
        // Once both handles are gone, the reader has been deleted.
        QVERIFY(watch.isNull());
    }
};

ORVANTA_TEST_MAIN(TestReader)
#include "tst_reader.moc"
