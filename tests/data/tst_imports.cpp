// Imports of foreign quote files: MetaTrader exports, the store's own CSV
// files, multi-symbol exports, MetaStock price files and the merge of two
// series texts. Every import checks its whole source before it writes.

#include "MapMerge.h"

#include "support/MetaStockFiles.h"
#include "support/TestMain.h"

#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "data/MetaStock.h"
#include "data/QuoteImports.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"

#include <QtEndian>

#include <dlfcn.h>

#include <ctime>
#include <functional>
#include <thread>

using QVBexorData::QuoteImporter;

namespace {

// The calls of the C library's local-time conversion on this thread: with
// no TZ set, each may read the system's time-zone file again.
thread_local int t_localTimeCalls = 0;

} // namespace

// Counts, then passes the call on to the C library.
extern "C" time_t mktime(struct tm *time) noexcept
{
    using Mktime = time_t (*)(struct tm *);
    // Resolved on the first call to the next mktime in the symbol lookup order after this program,
    // the C library's own, and kept for every later call; the language runs a static local's
    // initializer only once even when several threads make the first call together.
    static const auto next = reinterpret_cast<Mktime>(dlsym(RTLD_NEXT, "mktime"));
    // Counted before the call is passed on, on the calling thread's own counter, so a test that
    // reads the counter before and after one import on one thread sees only that import's
    // conversions.
    ++t_localTimeCalls;
    // The argument goes on unchanged and the result comes back unchanged, so the import gets
    // exactly what the C library computes, including any normalising of the struct tm fields.
    return next(time);
}

namespace {

// The header line the store writes for every series, without its line end; expected texts append
// "\n" and rows to it, and the tests compare stored files against them byte for byte.
const QByteArray kHeader = "Date,Open,High,Low,Close,Volume,Adj Close";

// Maps a fixture name such as F1.DAT, F2.DAT or MASTER to its path in the source tree, so the
// tests read the checked-in price files directly.
QString metaStockFixture(const QString &name)
{
    return TestSupport::sourcePath("tests/data/fixtures/metastock/" + name);
}

// A storage folder of its own for each test, and an importer writing there.
struct Store
{
    // The members are built in declaration order, dir and sources before importer, so the storage
    // folder exists before the importer is made; the importer asks the lambda for the file of each
    // symbol it is about to write.
    Store()
        : importer([this](const QString &symbol) {
            // The same mapping that file() uses, so a test reads exactly the file the importer
            // wrote, whatever case or suffix storageFile gives the name.
            return QVBexorData::SymbolCheck::storageFile(folder(), symbol);
        })
    {
    }

    // Ends in a slash, the form of folder path that storageFile receives both here and in the
    // importer's lambda.
    QString folder() const { return dir.path() + "/"; }
    // The path the importer would write for `symbol`; the tests write a series there before an
    // import to stand for an existing store, and read it back afterwards.
    QString file(const QString &symbol) const
    {
        return QVBexorData::SymbolCheck::storageFile(folder(), symbol);
    }
    // Raw bytes, so line ends, blanks and any NUL byte all count when the result is compared.
    QByteArray stored(const QString &symbol) const { return TestSupport::readFile(file(symbol)); }
    // Sorted by name so a comparison with a fixed list does not depend on directory order; only
    // plain files are listed, so a folder standing where a stored file belongs is left out.
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
    // A source file outside the storage folder.
    QString source(const QString &name, const QByteArray &bytes)
    {
        // The sources folder is a second temporary folder, so a source never shows up in files()
        // and may share its name with a stored file.
        const QString path = sources.path() + "/" + name;
        // Each test that depends on the write then checks the import's result, which fails if the
        // source is missing.
        TestSupport::writeFile(path, bytes);
        // The returned path is what the import calls get; the importer takes the symbol from this
        // file's name.
        return path;
    }

    // The storage folder; it is removed with the Store, so each test starts with an empty store.
    QTemporaryDir dir;
    // Holds the files given to imports, kept apart from the store they write.
    QTemporaryDir sources;
    // Declared last so that it is built after the folders it writes into.
    QuoteImporter importer;
};

// Runs `work` on a thread of its own under the time zone `zone`, as a
// program started there runs it: the reader keeps the local midnights it
// has built per thread and does not follow a change of zone.
void inTimeZone(const QByteArray &zone, const std::function<void()> &work)
{
    // Whether TZ was set at all is kept separately from its value, because an unset TZ and an
    // empty one are not the same to the C library, and restoring must tell them apart.
    const bool had = qEnvironmentVariableIsSet("TZ");
    const QByteArray old = qgetenv("TZ");
    // tzset makes the C library read the new TZ now, before the worker thread converts any time.
    qputenv("TZ", zone);
    tzset();
    // Joined here, so the work is finished before TZ changes back; a new thread starts with no
    // local midnights cached, so the reader builds them under `zone`.
    std::thread(work).join();
    // TZ goes back to its earlier value, or is removed if it was unset, so later tests do not run
    // in `zone`.
    if (had)
        qputenv("TZ", old);
    else
        qunsetenv("TZ");
    // Called again so the C library drops the test's zone and converts in the old one.
    tzset();
}

// What a multi-symbol import left: each stored file under its name, or why
// it stored nothing (the source's path written "<file>").
QByteArray multiSymbolResult(Store &store, const QString &path)
{
    if (!store.importer.importRBKFile(path))
        return "refused: "
               + store.importer.errorString().replace(QDir::toNativeSeparators(path), "<file>").toLatin1();
    // On success every stored file is listed in name order, each followed by its whole content, so
    // one compare checks every symbol at once.
    QByteArray result;
    for (const QString &name : store.files())
        result += "== " + name.toLatin1() + "\n" + store.stored(name.chopped(4)) + "\n";
    return result;
}

} // namespace

// QTest calls each slot below in turn; a slot with a _data twin runs once per row that the twin
// adds, reading the row's columns with QFETCH.
class TestImports : public QObject
{
    Q_OBJECT

private slots:
    // Each row is a source line and the line it becomes, or an empty string when the converter
    // refuses the line.
    void metaTraderRow_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("stored");
        // A worked row: the dots of the date become dashes, the time is dropped, 673.00 is written
        // 673, the volume 185 stays, and an adjusted close of 0 and a line feed are appended.
        QTest::newRow("daily bar") << "2012.09.25,00:00,688.26,692.78,673.00,673.54,185"
                                   << "2012-09-25,688.26,692.78,673,673.54,185,0\n";
        // The carriage return is dropped with the line feed, and trailing zeros go: 1.29070 is
        // written 1.2907.
        QTest::newRow("carriage return and line feed")
            << "2012.09.25,00:00,1.29070,1.29380,1.28780,1.28830,5618\r\n"
            << "2012-09-25,1.2907,1.2938,1.2878,1.2883,5618,0\n";
        // An hour other than midnight is accepted and dropped, and 44999.99 keeps its two
        // decimals, with no rounding to 45000.
        QTest::newRow("every digit a float holds") << "2012.09.25,13:00,1234567,44999.99,15234.56,3,0"
                                                   << "2012-09-25,1234567,44999.99,15234.56,3,0,0\n";
        // The refused rows: each gives an empty string, not a partial row.
        QTest::newRow("price infinite") << "2012.09.25,00:00,688.26,inf,673.00,673.54,185" << "";
        // 3e38 is a finite number, yet it is refused as a price.
        QTest::newRow("price above 1e9") << "2012.09.25,00:00,688.26,3e38,673.00,673.54,185" << "";
        QTest::newRow("negative price") << "2012.09.25,00:00,688.26,692.78,-673,673.54,185" << "";
        // Six fields: the row has no time, so the field count is wrong and the row is refused.
        QTest::newRow("six fields") << "2012.09.25,688.26,692.78,673.00,673.54,185" << "";
        QTest::newRow("eight fields") << "2012.09.25,00:00,688.26,692.78,673.00,673.54,185,1" << "";
        QTest::newRow("letter in a price") << "2012.09.25,00:00,688.2x,692.78,673.00,673.54,185"
                                           << "";
        QTest::newRow("decimal volume") << "2012.09.25,00:00,688.26,692.78,673.00,673.54,18.5"
                                        << "";
        // The converter refuses a column header on its own like any other row; the file imports
        // that meet one as their first line skip it.
        QTest::newRow("column header") << "<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>" << "";
    }

    // The converter is static, so these rows need no importer and no store.
    void metaTraderRow()
    {
        QFETCH(QString, row);
        QFETCH(QString, stored);
        QCOMPARE(QuoteImporter::metaTraderRowToYahoo(row), stored);
    }

    void metaTraderFile()
    {
        Store store;
        // The symbol comes from the file name: "EURUSD.H1.csv" is stored as "EURUSD.IMP". The
        // source ends in CRLF line ends and a blank line.
        const QString path = store.source("EURUSD.H1.csv",
                                          "<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\r\n"
                                          "2012.09.24,00:00,1.2940,1.2950,1.2880,1.2907,4000\r\n"
                                          "2012.09.25,00:00,1.2907,1.2938,1.2878,1.2883,5618\r\n"
                                          "\r\n");
        // On failure the importer's reason is printed with the failed check.
        QVERIFY2(store.importer.importMetaTraderFile(path), qPrintable(store.importer.errorString()));
        // currentSymbol gives the symbol that the last successful import stored.
        QCOMPARE(store.importer.currentSymbol(), QString("EURUSD.IMP"));
        QVERIFY(store.importer.errorString().isEmpty());
        // The stored series lists the newest bar first, although the source lists the oldest
        // first; the source's header line and its blank last line leave no trace.
        const QByteArray expected = kHeader + "\n2012-09-25,1.2907,1.2938,1.2878,1.2883,5618,0\n"
                                              "2012-09-24,1.294,1.295,1.288,1.2907,4000,0\n";
        QCOMPARE(store.stored("EURUSD.IMP"), expected);

        // The stored series loads, oldest first.
        QVBexorData::Reader reader;
        // The reader loads the stored newest-first text and reports the older date as first, so it
        // turns the order around.
        QVERIFY(reader.loadFromString(QString::fromLatin1(expected)));
        QCOMPARE(reader.firstDate(), QDate(2012, 9, 24));

        // A second import replaces the file with the same content.
        QVERIFY(store.importer.importMetaTraderFile(path));
        QCOMPARE(store.stored("EURUSD.IMP"), expected);
        QCOMPARE(store.files(), QStringList{"EURUSD.IMP.csv"});
    }

    void ownFormatFile()
    {
        Store store;
        // A mix the store's own format allows: CRLF after one row, N/A fields in another, and no
        // line end after the last.
        const QByteArray text = kHeader + "\n2012-09-25,688.26,692.78,673.00,673.54,185,673.54\r\n"
                                          "2012-09-24,N/A,690.00,680.00,685.00,N/A,685.00\n"
                                          "2012-09-21,700,701,690,695,250,695";
        const QString path = store.source("ads.de.csv", text);
        // The symbol is the file name without ".csv", with its case kept: "ads.de".
        QVERIFY2(store.importer.importOrvantaFile(path), qPrintable(store.importer.errorString()));
        QCOMPARE(store.importer.currentSymbol(), QString("ads.de"));
        // Stored unchanged, under the upper-case name the store reads.
        QCOMPARE(store.files(), QStringList{"ADS.DE.csv"});
        // The source is stored byte for byte, N/A fields and CRLF included; only the file name is
        // in upper case.
        QCOMPARE(store.stored("ADS.DE"), text);
    }

    void multiSymbolFile()
    {
        Store store;
        // Two tickers in one file, with rows of both interleaved and dates oldest first.
        const QString path = store.source("export.txt",
                                          "TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\n"
                                          "A,2012-09-24,10,11,9,10.5,100\n"
                                          "B,2012-09-24,20,21,19,20.5,200\n"
                                          "A,2012-09-25,10.5,12,10,11.5,150\n");
        QVERIFY2(store.importer.importRBKFile(path), qPrintable(store.importer.errorString()));
        // currentSymbol is the last entry of storedSymbols, here A.IMP, listed after B.IMP.
        QCOMPARE(store.importer.currentSymbol(), QString("A.IMP"));
        QCOMPARE(store.importer.storedSymbols(), (QStringList{"B.IMP", "A.IMP"}));
        // Each symbol is stored newest first, with an adjusted close of "0.00" appended and no
        // line end after the last row.
        const QByteArray a = kHeader + "\n2012-09-25,10.5,12,10,11.5,150,0.00"
                                       "\n2012-09-24,10,11,9,10.5,100,0.00";
        QCOMPARE(store.stored("A.IMP"), a);
        QCOMPARE(store.stored("B.IMP"), kHeader + "\n2012-09-24,20,21,19,20.5,200,0.00");

        // A second import of the same file adds nothing twice.
        QVERIFY(store.importer.importRBKFile(path));
        QCOMPARE(store.stored("A.IMP"), a);
    }

    void multiSymbolMergesIntoStored()
    {
        Store store;
        // A stored series that overlaps the source on 2012-09-25 and lacks 2012-09-21.
        TestSupport::writeFile(store.file("A.IMP"),
                               kHeader + "\n2012-09-25,1,1,1,1,1,0.00\n2012-09-20,2,2,2,2,2,0.00\n");
        // Columns by the header's names; dates written yyyyMMdd.
        const QString path = store.source("rbk.csv",
                                          "<TICKER>,<PER>,<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                                          "A,D,20120925,000000,9,9,9,9,9\n"
                                          "A,D,20120921,000000,3,3,3,3,3\n");
        // The source has a different layout, with PER and TIME columns and yyyyMMdd dates; the
        // columns are found by their names in the header.
        QVERIFY(store.importer.importRBKFile(path));
        // The stored bar of 2012-09-25 stays; 2012-09-21 is added between.
        QCOMPARE(store.stored("A.IMP"), kHeader + "\n2012-09-25,1,1,1,1,1,0.00"
                                                  "\n2012-09-21,3,3,3,3,3,0.00"
                                                  "\n2012-09-20,2,2,2,2,2,0.00");
    }

    // A close outside its bar's low-high range is the vendor's, not a
    // broken row: refusing it would block the symbol's imports for good.
    void closeOutsideRangeIsImported_data()
    {
        // The format code picks the import: "mt", "own", or any other value for the multi-symbol
        // one.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("symbol");
        // The close 1.31 is above the high 1.30.
        QTest::newRow("MetaTrader") << "mt" << "EURUSD.csv"
                                    << QByteArray("2012.09.25,00:00,1.29,1.30,1.28,1.31,10\n")
                                    << "EURUSD.IMP";
        // The close 8.5 is below the low 9.
        QTest::newRow("own format") << "own" << "AAPL.csv"
                                    << kHeader + "\n2012-09-25,10,11,9,8.5,100,0.00\n" << "AAPL";
        // The close 12 is above the high 11; the source has no header line.
        QTest::newRow("multi-symbol") << "rbk" << "x.txt"
                                      << QByteArray("A,2012-09-25,10,11,9,12,100\n") << "A.IMP";
    }

    // Each source must be stored under exactly the one symbol in its row.
    void closeOutsideRangeIsImported()
    {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, symbol);
        Store store;
        const QString path = store.source(name, bytes);
        // Any format code other than "mt" and "own" runs importRBKFile.
        const bool stored = format == "mt"    ? store.importer.importMetaTraderFile(path)
                            : format == "own" ? store.importer.importOrvantaFile(path)
                                              : store.importer.importRBKFile(path);
        QVERIFY2(stored, qPrintable(store.importer.errorString()));
        QCOMPARE(store.importer.storedSymbols(), QStringList{symbol});
    }

    // Editors on some systems begin a CSV file with a UTF-8 byte-order
    // mark; it is passed over and never stored.
    void byteOrderMarkIsSkipped_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QByteArray>("expected");
        // The three bytes are put before the source's first line in every row below.
        const QByteArray bom = "\xEF\xBB\xBF";
        QTest::newRow("MetaTrader, header")
            << "mt" << "EURUSD.csv"
            << bom + "<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n"
                     "2012.09.25,00:00,1.2907,1.2938,1.2878,1.2883,5618\n"
            << "EURUSD.IMP" << kHeader + "\n2012-09-25,1.2907,1.2938,1.2878,1.2883,5618,0\n";
        // With no header the mark sits directly before the first bar, and that bar is still read.
        QTest::newRow("MetaTrader, no header")
            << "mt" << "EURUSD.csv"
            << bom + "2012.09.24,00:00,1.2940,1.2950,1.2880,1.2907,4000\n"
                     "2012.09.25,00:00,1.2907,1.2938,1.2878,1.2883,5618\n"
            << "EURUSD.IMP"
            << kHeader + "\n2012-09-25,1.2907,1.2938,1.2878,1.2883,5618,0\n"
                         "2012-09-24,1.294,1.295,1.288,1.2907,4000,0\n";
        // The stored file is the source without its mark.
        QTest::newRow("own format") << "own" << "AAPL.csv"
                                    << bom + kHeader + "\n2012-09-25,688.26,692.78,673,673.54,185,0\n"
                                    << "AAPL" << kHeader + "\n2012-09-25,688.26,692.78,673,673.54,185,0\n";
        // Two marks in a row are both passed over.
        QTest::newRow("own format, the mark twice")
            << "own" << "AAPL.csv"
            << bom + bom + kHeader + "\n2012-09-25,688.26,692.78,673,673.54,185,0\n"
            << "AAPL" << kHeader + "\n2012-09-25,688.26,692.78,673,673.54,185,0\n";
        // The multi-symbol output ends with no line end, with or without a header in the source.
        QTest::newRow("multi-symbol, header")
            << "rbk" << "x.txt" << bom + "TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\nA,2012-09-25,10,11,9,10.5,100\n"
            << "A.IMP" << kHeader + "\n2012-09-25,10,11,9,10.5,100,0.00";
        QTest::newRow("multi-symbol, no header")
            << "rbk" << "x.txt" << bom + "A,2012-09-25,10,11,9,10.5,100\n"
            << "A.IMP" << kHeader + "\n2012-09-25,10,11,9,10.5,100,0.00";
    }

    void byteOrderMarkIsSkipped()
    {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, symbol);
        QFETCH(QByteArray, expected);
        Store store;
        const QString path = store.source(name, bytes);
        const bool stored = format == "mt"    ? store.importer.importMetaTraderFile(path)
                            : format == "own" ? store.importer.importOrvantaFile(path)
                                              : store.importer.importRBKFile(path);
        QVERIFY2(stored, qPrintable(store.importer.errorString()));
        QCOMPARE(store.importer.storedSymbols(), QStringList{symbol});
        QCOMPARE(store.stored(symbol), expected);
    }

    // Rewriting a stored series keeps every bar it read, row for row as
    // written: prices were once cut to six digits (44999.99 became 45000),
    // and an intraday series lost all but one bar a day.
    void multiSymbolKeepsStoredBarsExactly()
    {
        Store store;
        // A stored series with two bars on 2012-09-24, adjusted closes written "0.00" and "0", and
        // prices with two decimals near 45000.
        const QByteArray stored = kHeader + "\n2012-09-25,44999.99,45010.5,44990.25,45001.01,7,0.00"
                                            "\n2012-09-24,15234.56,15240,15230,15235.5,6,0"
                                            "\n2012-09-24,15230.12,15236,15229,15234.56,5,0\n";
        TestSupport::writeFile(store.file("A.IMP"), stored);
        // The source adds a newer date and repeats 2012-09-25 with other prices.
        const QString path = store.source("x.txt", "A,2012-09-26,1234.567,1240.5,1230.25,1238.75,9\n"
                                                   "A,2012-09-25,1,1,1,1,1\n");
        QVERIFY2(store.importer.importRBKFile(path), qPrintable(store.importer.errorString()));
        // The stored 2012-09-25 bar beats the source's, the new bar keeps its three decimals, and
        // both 2012-09-24 bars stay in their stored order.
        QCOMPARE(store.stored("A.IMP"),
                 kHeader + "\n2012-09-26,1234.567,1240.5,1230.25,1238.75,9,0.00"
                           "\n2012-09-25,44999.99,45010.5,44990.25,45001.01,7,0.00"
                           "\n2012-09-24,15234.56,15240,15230,15235.5,6,0"
                           "\n2012-09-24,15230.12,15236,15229,15234.56,5,0");
    }

    // The multi-symbol import writes, byte for byte, what it wrote when it
    // read each date with QDate::fromString and built each bar's local
    // midnight anew (the files in fixtures/multisymbol are that import's
    // output): the same rows for the same dates, and the same lines
    // refused, the dates the calendar lacks and midnights a clock change
    // skips among them.
    void multiSymbolStoresWhatItStoredBefore_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QByteArray>("result");
        // Reads an expected result from tests/data/fixtures/multisymbol.
        const auto stored = [](const char *name) {
            return TestSupport::readFile(TestSupport::sourcePath(QString("tests/data/fixtures/multisymbol/") + name));
        };
        const QByteArray refusedLine2 = "refused: Line 2 of the file <file> is not a price bar.";

        // One file mixing date forms (dashes, dots, eight digits), a date given twice for A,
        // blanks around a ticker and a date, and years at both ends of the range.
        QTest::newRow("tickers, date forms, a date twice")
            << QByteArray("UTC")
            << QByteArray("TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\n"
                          "B,2012-09-25,20.5,21,20,20.75,210\n"
                          "A,20120924,10,11,9,10.5,100\n"
                          "C,2012.09.24,0.001234,0.0013,0.0012,0.00125,0\n"
                          "A,2012.09.25,10.5,12,10,11.5,150\n"
                          "B,20120924,20,21,19,20.5,200\n"
                          "A,20120924,9,9,9,9,9\n"
                          " C , 20000229 ,1,1,1,1,1\n"
                          "C,00010101,2,2,2,2,2\n"
                          "C,99991231,3,3,3,3,3\n"
                          "C,00990101,4,4,4,4,4\n")
            << stored("date-forms.stored");
        const QByteArray good = "A,20230105,1,1,1,1,1\n";
        // Each date is refused: impossible days (30 February, 29 February 2023, day 0, month 13),
        // wrong lengths, a letter O for a zero, mixed or other separators, a sign, or a blank.
        for (const char *date : {"20230230", "00000000", "2023131", "2023O105", "20230229", "20231301",
                                 "20230100", "202301055", "2023-1-05", "2023-01-5", "2023-02-29",
                                 "2023.13.01", "2023/01/05", "2023-01.05", "+2023-01-05", "2023 0105"})
            QTest::newRow(date) << QByteArray("UTC") << good + "A," + date + ",1,1,1,1,1\n" << refusedLine2;
        // Latin-1 has digits of its own: superscript two, three and one.
        QTest::newRow("superscript digits") << QByteArray("UTC") << good + "A,\xb2\xb3\xb9\xb2-01-05,1,1,1,1,1\n"
                                            << refusedLine2;
        // Clocks went forward at midnight in Brazil on 2018-11-04, and back
        // to 23:00 on 2018-02-18; in Germany at 02:00 on 2018-03-25 and
        // back at 03:00 on 2018-10-28.
        QByteArray changes = "TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\n";
        // Two tickers on each date before, on and after each clock change, with 2018-11-04 left
        // out.
        for (const char *date : {"20180217", "20180218", "20180219", "20180324", "20180325", "20180326",
                                 "20181027", "20181028", "20181029", "20181103", "20181105"})
            changes += QByteArray("A,") + date + ",1.5,2,1,1.75,10\nB," + date + ",30,31,29,30.5,20\n";
        // The same source gives the same stored output in three zones, so where no midnight is
        // skipped the zone leaves the stored output as it is.
        for (const char *zone : {"UTC", "Europe/Berlin", "America/Sao_Paulo"})
            QTest::newRow(qPrintable(QString("clock changes, ") + zone))
                << QByteArray(zone) << changes << stored("clock-changes.stored");
        // Adds B on 2018-11-04, the date whose midnight the clock change skips in
        // America/Sao_Paulo.
        const QByteArray skipped = changes + "B,20181104,30,31,29,30.5,20\n";
        QTest::newRow("a skipped midnight, UTC") << QByteArray("UTC") << skipped
                                                 << stored("skipped-midnight-utc.stored");
        QTest::newRow("a skipped midnight, America/Sao_Paulo")
            << QByteArray("America/Sao_Paulo") << skipped
            << QByteArray("refused: Line 24 of the file <file> is not a price bar.");
    }

    void multiSymbolStoresWhatItStoredBefore()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QByteArray, source);
        QFETCH(QByteArray, result);
        Store store;
        const QString path = store.source("export.txt", source);
        QByteArray stored;
        // The import runs inside inTimeZone, on a fresh thread under the row's zone, and hands its
        // result out through the captured variable.
        inTimeZone(zone, [&] { stored = multiSymbolResult(store, path); });
        QCOMPARE(stored, result);
    }

    // A local midnight costs a trip through the C library's time-zone code,
    // which with TZ unset, as on a desktop, reads the zone file again: the
    // import asks it for each date, not for each line.
    void multiSymbolAsksTheTimeZoneOncePerDate()
    {
        // 50 tickers over 40 days make 2,000 lines of 40 dates.
        constexpr int tickers = 50;
        constexpr int days = 40;
        QByteArray text = "TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\n";
        // Dates in the outer loop, tickers in the inner one, so all the tickers of a day come
        // together.
        for (int d = 0; d < days; ++d)
            for (int t = 0; t < tickers; ++t)
                text += "T" + QByteArray::number(t) + ','
                        + QDate(2016, 1, 1).addDays(d).toString("yyyyMMdd").toLatin1() + ",1,2,0.5,1.5,100\n";
        Store store;
        const QString path = store.source("export.txt", text);
        bool stored = false;
        // -1 keeps the check from passing if the thread never set it.
        int calls = -1;
        // A thread of its own starts with no local midnight known.
        std::thread([&] {
            // The counter is thread_local, so it is read on the thread that runs the import and
            // counts nothing from other threads.
            const int before = t_localTimeCalls;
            stored = store.importer.importRBKFile(path);
            calls = t_localTimeCalls - before;
        }).join();
        QVERIFY2(stored, qPrintable(store.importer.errorString()));
        // One stored file for each ticker shows every line was imported.
        QCOMPARE(store.files().size(), tickers);
        // At most one conversion per date: 40 here, where one per line would count 2,000.
        QVERIFY2(calls <= days, qPrintable(QString("%1 local times for %2 lines of %3 dates")
                                               .arg(calls)
                                               .arg(tickers * days)
                                               .arg(days)));
    }

    // Two entries of one symbol name one stored file: one is stored, the
    // newer series, and the result says so instead of counting two imports.
    void metaStockFolderWithASymbolTwice()
    {
        Store store;
        QTemporaryDir folder;
        const auto copy = [&](const QString &fixture, const QString &name) {
            QVERIFY(QFile::copy(metaStockFixture(fixture), folder.path() + "/" + name));
        };
        // The existing comments give each fixture's bars; F3.DAT has the same bars as F2.DAT.
        copy("F1.DAT", "F1.DAT"); // 4 bars up to 2000-01-03
        copy("F2.DAT", "F2.DAT"); // 2 bars up to 2012-09-25
        copy("F2.DAT", "F3.DAT");
        // Twenty bytes that form no price file, for entry 4.
        QVERIFY(TestSupport::writeFile(folder.path() + "/F4.DAT", QByteArray(20, 'x')));
        const QString master = folder.path() + "/MASTER";
        // Entries 1 and 2 name one symbol in two cases, so both map to one stored file.
        QVERIFY(TestSupport::writeFile(
            master, TestSupport::masterFile({{1, "ACME"}, {2, "acme"}, {3, "GLBX"}, {4, "BROKEN"}})));

        // The folder import still succeeds when one entry is broken and another is left out.
        QVERIFY(store.importer.importMetaStockFolder(master));
        // The stored name keeps the spelling of the entry kept, "acme"; storedEntries lists 1 and
        // 2, matching entries 2 and 3 of MASTER counted from zero.
        QCOMPARE(store.importer.storedSymbols(), (QStringList{"acme.IMP", "GLBX.IMP"}));
        QCOMPARE(store.importer.storedEntries(), (QVector<int>{1, 2}));
        QCOMPARE(store.importer.currentSymbol(), QString("GLBX.IMP"));
        // Both spellings of the symbol end in the one file ACME.IMP.csv.
        QCOMPARE(store.files(), (QStringList{"ACME.IMP.csv", "GLBX.IMP.csv"}));
        // The newer series, converted straight from F2.DAT, is what both stored files hold.
        const QByteArray newer =
            QVBexorData::DatMwdExpert(metaStockFixture("F2.DAT")).toYahooCsv().toLatin1();
        QCOMPARE(store.stored("ACME.IMP"), newer);
        QCOMPARE(store.stored("GLBX.IMP"), newer);

        // After a success, errorString holds what was left out and why.
        const QString why = store.importer.errorString();
        QVERIFY2(why.contains("The symbol acme is listed more than once"), qPrintable(why));
        QVERIFY2(why.contains("Imported: entry 2 (F2.DAT, 2 bars up to 2012-09-25). "
                              "Left out: entry 1 (F1.DAT)."),
                 qPrintable(why));
        QVERIFY2(why.contains("Entry 4 (BROKEN)"), qPrintable(why));
        // A symbol stored without conflict is not mentioned.
        QVERIFY2(!why.contains("GLBX"), qPrintable(why));

        // A missing MASTER fails and clears storedSymbols left by the call before.
        QVERIFY(!store.importer.importMetaStockFolder(folder.path() + "/missing"));
        QVERIFY(store.importer.storedSymbols().isEmpty());
        QVERIFY(store.importer.errorString().contains("cannot be read"));
    }

    void mergeData_data()
    {
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QString>("merged");
        // The header, so each row reads as header plus rows.
        const QString h = kHeader;
        // Every price and the volume are the same number: row("2012-09-21", 2) gives
        // "\n2012-09-21,2,2,2,2,2,0.00".
        const auto row = [](const char *date, int price) {
            return QString("\n%1,%2,%2,%2,%2,%2,0.00").arg(date).arg(price);
        };
        // On a date in both series the stored row wins: 2012-09-21 keeps 2, not the added 8.
        QTest::newRow("overlap, added ends later")
            << h + row("2012-09-21", 2) + row("2012-09-20", 1)
            << h + row("2012-09-24", 9) + row("2012-09-21", 8)
            << h + row("2012-09-24", 9) + row("2012-09-21", 2) + row("2012-09-20", 1);
        QTest::newRow("added covers existing")
            << h + row("2012-09-21", 2)
            << h + row("2012-09-24", 3) + row("2012-09-21", 2) + row("2012-09-20", 1)
            << h + row("2012-09-24", 3) + row("2012-09-21", 2) + row("2012-09-20", 1);
        QTest::newRow("gap inside existing is filled")
            << h + row("2012-09-24", 3) + row("2012-09-20", 1)
            << h + row("2012-09-21", 7)
            << h + row("2012-09-24", 3) + row("2012-09-21", 7) + row("2012-09-20", 1);
        // A header with no rows counts as nothing stored; the added row follows it.
        QTest::newRow("nothing stored yet") << h << h + row("2012-09-20", 1)
                                            << h + row("2012-09-20", 1);
        QTest::newRow("nothing added") << h + row("2012-09-20", 1) << QString()
                                       << h + row("2012-09-20", 1);
        // Two empty texts still give the header.
        QTest::newRow("both empty") << QString() << QString() << h;
        // Stored rows are kept as written: a gap row, the adjusted close,
        // the way a number is spelt.
        QTest::newRow("stored rows stay as written")
            << h + "\n2012-09-24,N/A,N/A,N/A,N/A,0,0" + "\r\n2012-09-21,10.50,11,10,10.5,100,9.87"
            << h + row("2012-09-25", 3) + row("2012-09-24", 2) + row("2012-09-21", 1)
            << h + row("2012-09-25", 3) + "\n2012-09-24,N/A,N/A,N/A,N/A,0,0\r" + "\n2012-09-21,10.50,11,10,10.5,100,9.87";
        // Byte for byte: only the added rows are new text.
        QTest::newRow("Windows line ends stay")
            << h + "\r\n2012-09-21,2,2,2,2,2,0.00\r\n2012-09-20,1,1,1,1,1,0.00\r\n"
            << h + row("2012-09-24", 9) + row("2012-09-21", 8)
            << h + "\r" + row("2012-09-24", 9) + "\n2012-09-21,2,2,2,2,2,0.00\r"
                   + "\n2012-09-20,1,1,1,1,1,0.00\r";
        // Blanks inside a stored row's fields are kept, and the row still counts for its date.
        QTest::newRow("blanks around fields stay")
            << h + "\n2012-09-21, 2 ,2,2 , 2,2, 0.00 "
            << h + row("2012-09-24", 9)
            << h + row("2012-09-24", 9) + "\n2012-09-21, 2 ,2,2 , 2,2, 0.00 ";
    }

    // mergeData is static, so these rows need no store.
    void mergeData()
    {
        QFETCH(QString, existing);
        QFETCH(QString, added);
        QFETCH(QString, merged);
        QCOMPARE(QuoteImporter::mergeData(existing, added), merged);
    }

    // A merge import into a stored file keeps every row the chart shows,
    // as it is written there.
    void mergeImportKeepsStoredRows_data()
    {
        QTest::addColumn<QByteArray>("stored");
        const QByteArray h = kHeader;
        // The array holds an embedded NUL; sizeof minus one drops only the terminating NUL, where
        // a plain char pointer would end the text at the first NUL.
        const char nul[] = "\n2012-09-24,5,5,5,5,5,\0\n2012-09-21,2,2,2,2,2,0\n";
        QTest::newRow("a NUL after a row's last comma") << h + QByteArray(nul, sizeof nul - 1);
        QTest::newRow("Windows line ends")
            << h + "\r\n2012-09-24,5,5,5,5,5,0\r\n2012-09-21,2,2,2,2,2,0\r\n";
        QTest::newRow("adjusted close left empty")
            << h + "\n2012-09-24,5,5,5,5,5,\n2012-09-21,2,2,2,2,2,\n";
    }

    void mergeImportKeepsStoredRows()
    {
        QFETCH(QByteArray, stored);
        Store store;
        QVERIFY(TestSupport::writeFile(store.file("ACME"), stored));
        const QString path = store.source("ACME.csv", kHeader + "\n2012-09-25,6,6,6,6,6,0\n");
        QVERIFY2(store.importer.mergeOrvantaFile(path), qPrintable(store.importer.errorString()));
        // The stored rows follow the new one exactly as they were (the merge
        // ends the file after the last row).
        const int firstRow = stored.indexOf('\n') + 1;
        // Expected: the header, the new row, then the stored rows unchanged but for their last
        // byte; a Windows file keeps its final "\r".
        QCOMPARE(store.stored("ACME"),
                 stored.left(firstRow) + "2012-09-25,6,6,6,6,6,0\n" + stored.mid(firstRow).chopped(1));
    }

    void mergeKeepsBarsAStricterLevelHides()
    {
        // A stored bar without volume stays, whatever quality level the
        // browser has set when the merge runs.
        QVBexorData::Quote::setCheckQuality(QVBexorData::Quote::CheckRange);
        const QString merged = QuoteImporter::mergeData(kHeader + "\n2012-09-21,5,5,5,5,0,0",
                                                        kHeader + "\n2012-09-24,6,6,6,6,10,0");
        // CheckPrices is set again before the compare, which returns from the slot when it fails,
        // so the stricter level never reaches later tests.
        QVBexorData::Quote::setCheckQuality(QVBexorData::Quote::CheckPrices);
        // The stored bar with a volume of 0 stays below the new one.
        QCOMPARE(merged, QString(kHeader + "\n2012-09-24,6,6,6,6,10,0\n2012-09-21,5,5,5,5,0,0"));
    }

    // The merge roads write, byte for byte, what the merge first built
    // (a map of every row by date, tests/data/MapMerge.h) wrote for the
    // stored file and the rows the import made of its source.
    void mergeRoadsWriteWhatTheMapMergeWrote_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("source");
        const QByteArray h = kHeader;
        // Each date gives "date,price,9,1,price,100,0" plus the line end: rows({"2012-09-21"}, 5)
        // gives "2012-09-21,5,9,1,5,100,0\n".
        const auto rows = [](std::initializer_list<const char *> dates, int price, const char *end = "\n") {
            QByteArray text;
            for (const char *date : dates)
                text += QByteArray(date) + ',' + QByteArray::number(price) + ",9,1,"
                        + QByteArray::number(price) + ",100,0" + end;
            return text;
        };
        // Three stored days, newest first, that the rows below overlap, extend or leave as they
        // are.
        const QByteArray plain = h + "\n" + rows({"2012-09-21", "2012-09-20", "2012-09-19"}, 5);
        QTest::newRow("overlapping ranges") << plain << "ACME.csv"
                                            << h + "\n" + rows({"2012-09-25", "2012-09-21", "2012-09-18"}, 7);
        QTest::newRow("newer only") << plain << "ACME.csv" << h + "\n" + rows({"2012-09-26", "2012-09-25"}, 7);
        QTest::newRow("older only") << plain << "ACME.csv" << h + "\n" + rows({"2012-09-14", "2012-09-13"}, 7);
        QTest::newRow("nothing new") << plain << "ACME.csv" << h + "\n" + rows({"2012-09-20"}, 7);
        QTest::newRow("CRLF on both sides")
            << h + "\r\n" + rows({"2012-09-21", "2012-09-19"}, 5, "\r\n") << "ACME.csv"
            << h + "\r\n" + rows({"2012-09-22", "2012-09-20", "2012-09-19"}, 7, "\r\n");
        // Stored rows share dates with each other and with a gap row of N/A prices.
        QTest::newRow("stored dates twice, gap rows")
            << h + "\n" + rows({"2012-09-21", "2012-09-21"}, 5) + "2012-09-20,N/A,N/A,N/A,N/A,0,0\n"
                   + rows({"2012-09-20", "2012-09-19"}, 4)
            << "ACME.csv" << h + "\n" + rows({"2012-09-22", "2012-09-21", "2012-09-20"}, 7);
        // Stored text holding junk, a blank line, an infinite price, a second header, 30 February
        // and a line of spaces among good rows.
        QTest::newRow("bad stored rows")
            << h + "\n" + rows({"2012-09-21"}, 5) + "junk\n\n2012-09-20,inf,1,1,1,1,0\n" + h + "\n"
                   + "2012-02-30,1,1,1,1,1,0\n" + rows({"2012-09-19"}, 4) + "   \n"
            << "ACME.csv" << h + "\n" + rows({"2012-09-22", "2012-09-20"}, 7);
        // Stored rows out of order, 2012-09-19 twice.
        QTest::newRow("stored oldest first")
            << h + "\n" + rows({"2012-09-17", "2012-09-19", "2012-09-18", "2012-09-19"}, 5)
            << "ACME.csv" << h + "\n" + rows({"2012-09-20", "2012-09-18", "2012-09-16"}, 7);
        QTest::newRow("stored without a header") << rows({"2012-09-21", "2012-09-20"}, 5) << "ACME.csv"
                                                 << h + "\n" + rows({"2012-09-24"}, 7);
        // A header the store does not write; the merge meets it as stored text.
        QTest::newRow("another header") << "Date,O,H,L,C,V,A\n" + rows({"2012-09-21"}, 5) << "ACME.csv"
                                        << h + "\n" + rows({"2012-09-24"}, 7);
        // One mark in the stored file, two in the source.
        QTest::newRow("byte-order marks")
            << "\xEF\xBB\xBF" + h + "\n" + rows({"2012-09-21"}, 5) << "ACME.csv"
            << "\xEF\xBB\xBF\xEF\xBB\xBF" + h + "\n" + rows({"2012-09-24", "2012-09-21"}, 7);
        // An empty stored file is merged like any other.
        QTest::newRow("empty stored file") << QByteArray() << "ACME.csv" << h + "\n" + rows({"2012-09-24"}, 7);
        QTest::newRow("stored file of junk") << QByteArray("x\ny\n") << "ACME.csv"
                                             << h + "\n" + rows({"2012-09-24"}, 7);
        // A MetaTrader export lists its bars oldest first, several a day.
        const QByteArray bars = "2012.09.20,10:00,1.5,1.7,1.4,1.6,10\r\n"
                                "2012.09.20,11:00,1.6,1.8,1.5,1.7,20\r\n"
                                "2012.09.21,10:00,1.7,1.9,1.6,1.8,30\r\n"
                                "2012.09.24,10:00,1.8,2,1.7,1.9,40\r\n"
                                "2012.09.24,11:00,1.9,2.1,1.8,2,50\r\n";
        // The source here has the format's column header and CRLF line ends.
        QTest::newRow("MetaTrader, overlapping, several bars a day")
            << plain << "ACME.M1.csv" << "<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\r\n" + bars;
        QTest::newRow("MetaTrader, newer only") << h + "\n" + rows({"2012-09-19"}, 5) << "ACME.M1.csv" << bars;
        QTest::newRow("MetaTrader, older only") << h + "\n" + rows({"2012-09-28"}, 5) << "ACME.M1.csv" << bars;
        // Stored is left empty here; the test puts the plain import's own output in its place.
        QTest::newRow("MetaTrader, into its stored copy") << QByteArray() << "ACME.M1.csv" << bars;
    }

    void mergeRoadsWriteWhatTheMapMergeWrote()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, fileName);
        QFETCH(QByteArray, source);
        // A name ending ".M1.csv" picks the time-stamped imports, any other the store's own
        // format.
        const bool metaTrader = fileName.endsWith(".M1.csv");
        // The rows the import makes of its source: what the plain import
        // stores.
        Store plain;
        // A separate store gives what the plain import writes of the source, the rows the merge
        // adds.
        const QString path = plain.source(fileName, source);
        QVERIFY(metaTrader ? plain.importer.importMetaTraderFile(path) : plain.importer.importOrvantaFile(path));
        // Upper-cased as stored names are, so stored() and file() use it as the store does.
        const QString symbol = plain.importer.currentSymbol().toUpper();
        const QByteArray added = plain.stored(symbol);
        // For this row the stored file is the plain import's output, so the merge meets its own
        // rows.
        if (QTest::currentDataTag() == QLatin1String("MetaTrader, into its stored copy"))
            stored = added;

        Store store;
        QVERIFY(TestSupport::writeFile(store.file(symbol), stored));
        // Both sides are turned into text the way the reader does before either merge runs.
        const QString storedText = QVBexorData::Reader::wholeLatin1(stored);
        const QString addedText = QVBexorData::Reader::wholeLatin1(added);
        // MapMerge gives the expected bytes from the same two texts.
        const QByteArray expected = MapMerge::merge(storedText, addedText).toLatin1();
        // The merge in memory is checked first, then the file import below, against the same
        // bytes.
        QCOMPARE(QuoteImporter::mergeData(storedText, addedText).toLatin1(), expected);
        const QString merged = store.source(fileName, source);
        QVERIFY2(metaTrader ? store.importer.mergeMetaTraderFile(merged) : store.importer.mergeOrvantaFile(merged),
                 qPrintable(store.importer.errorString()));
        QCOMPARE(store.stored(symbol), expected);
    }

    void metaStockFolder()
    {
        // As the browser does it: every entry of MASTER, in its order.
        Store store;
        // The fixture's MASTER lists the two entries imported below.
        const QVBexorData::MasterExpert master(metaStockFixture("MASTER"));
        QCOMPARE(master.count(), 2);
        QStringList imported;
        // Each entry is imported on its own, in MASTER's order, with the file and symbol MASTER
        // gives.
        for (int i = 0; i < master.count(); ++i) {
            QVERIFY2(store.importer.importMetaStockFile(master.filePathAndName(i), master.symbol(i)),
                     qPrintable(store.importer.errorString()));
            imported << store.importer.currentSymbol();
        }
        QCOMPARE(imported, (QStringList{"ACME.IMP", "GLBX.IMP"}));
        // The two bars come out newest first with the prices in decimal and an adjusted close
        // column.
        QCOMPARE(store.stored("GLBX.IMP"),
                 kHeader + "\n2012-09-25,673.5,680,670,678.25,120000,4.000"
                           "\n2012-09-24,688.25,692.75,673,673.5,185000,3.500");

        // The store reads every bar, from 1998 on, in the price file's order.
        TestSupport::writeFile(QVBexorData::Informator::storagePath() + "ACME.IMP.csv",
                               store.stored("ACME.IMP"));
        QVBexorData::Reader reader;
        QVERIFY(reader.load("ACME.IMP"));
        QCOMPARE(reader.numberOfQuotes(), 4);
        // The reader returns the four bars oldest first, 1998 to 2000.
        const QVector<QDate> dates{{1998, 1, 5}, {1998, 1, 6}, {1999, 12, 31}, {2000, 1, 3}};
        for (int k = 0; k < dates.size(); ++k)
            QCOMPARE(reader.quote(k).datetime().date(), dates.at(k));
        QCOMPARE(reader.quote(0).volume(), qint64(1235));
    }

    // A source that is not what its format needs stores nothing, says why,
    // and leaves the stored series of the symbol byte for byte as it was.
    void malformedSourcesStoreNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("why");

        const QByteArray mtRow = "2012.09.25,00:00,1.2907,1.2938,1.2878,1.2883,5618\n";
        // 300 bytes from one fixed formula, the same on every run, for the binary cases.
        QByteArray binary(300, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 37 + 11) & 0xff);
        // A good price file, damaged in several ways below.
        const QByteArray f1 = TestSupport::readFile(metaStockFixture("F1.DAT"));

        // Each row: the format code, the source's name and bytes, a stored series to protect, and
        // text the reason must contain.
        QTest::newRow("MetaTrader empty") << "mt" << "EURUSD.csv" << QByteArray() << "EURUSD.IMP"
                                          << "holds no price bars";
        QTest::newRow("MetaTrader binary") << "mt" << "EURUSD.csv" << binary << "EURUSD.IMP"
                                           << "binary data";
        QTest::newRow("MetaTrader bad row in the middle")
            << "mt" << "EURUSD.csv" << mtRow + "2012.09.26,00:00,1.29,x,1.28,1.28,10\n" + mtRow
            << "EURUSD.IMP" << "Line 2 ";
        QTest::newRow("MetaTrader invalid date")
            << "mt" << "EURUSD.csv" << QByteArray("25.09.2012,00:00,1.29,1.3,1.28,1.28,10\n")
            << "EURUSD.IMP" << "Line 1 ";
        QTest::newRow("MetaTrader zero price")
            << "mt" << "EURUSD.csv" << QByteArray("2012.09.25,00:00,0,1.3,1.28,1.28,10\n")
            << "EURUSD.IMP" << "Line 1 ";
        // A date older than the row before it is refused.
        QTest::newRow("MetaTrader dates going back")
            << "mt" << "EURUSD.csv" << mtRow + "2012.09.24,00:00,1.29,1.3,1.28,1.28,10\n"
            << "EURUSD.IMP" << "Line 2 ";
        QTest::newRow("MetaTrader header only")
            << "mt" << "EURUSD.csv" << QByteArray("<DATE>,<TIME>,<OPEN>,<HIGH>,<LOW>,<CLOSE>,<VOL>\n")
            << "EURUSD.IMP" << "holds no price bars";
        QTest::newRow("MetaTrader close infinite")
            << "mt" << "EURUSD.csv" << mtRow + "2012.09.26,00:00,1.29,1.3,1.28,inf,10\n"
            << "EURUSD.IMP" << "Line 2 of the file";
        // Without a header the first line is read as a bar, and refused for its price rather than
        // skipped as a header.
        QTest::newRow("MetaTrader first line 3e38, no header")
            << "mt" << "EURUSD.csv" << "2012.09.24,00:00,1.29,3e38,1.28,1.28,10\n" + mtRow
            << "EURUSD.IMP" << "holds the price \"3e38\"";
        QTest::newRow("MetaTrader negative price")
            << "mt" << "EURUSD.csv" << mtRow + "2012.09.26,00:00,1.29,1.3,-1.28,1.28,10\n"
            << "EURUSD.IMP" << "holds the price \"-1.28\"";
        // ".csv" leaves no symbol to store under; EURUSD.IMP is only the stored series that must
        // stay as it was.
        QTest::newRow("MetaTrader name without symbol") << "mt" << ".csv" << mtRow << "EURUSD.IMP"
                                                        << "cannot be stored";

        const QByteArray ownRow = "2012-09-25,688.26,692.78,673.00,673.54,185,673.54\n";
        // An empty file fails for its missing header line.
        QTest::newRow("own empty") << "own" << "AAPL.csv" << QByteArray() << "AAPL"
                                   << "header line";
        QTest::newRow("own header only") << "own" << "AAPL.csv" << kHeader + "\n" << "AAPL"
                                         << "holds no price bars";
        QTest::newRow("own wrong header") << "own" << "AAPL.csv" << "date,open\n" + ownRow << "AAPL"
                                          << "header line";
        QTest::newRow("own binary") << "own" << "AAPL.csv" << kHeader + "\n" + binary << "AAPL"
                                    << "binary data";
        QTest::newRow("own bad row") << "own" << "AAPL.csv" << kHeader + "\n" + ownRow + "garbage\n"
                                     << "AAPL" << "Line 3 ";
        QTest::newRow("own oldest first")
            << "own" << "AAPL.csv"
            << kHeader + "\n2012-09-24,1,1,1,1,1,1\n2012-09-25,1,1,1,1,1,1\n" << "AAPL" << "Line 3 ";
        // The reader passes over a line that holds "Date", as a header.
        QTest::newRow("own row with Date in it")
            << "own" << "AAPL.csv" << kHeader + "\n2012-09-25,27,28,26,25,N/A Date,0\n" << "AAPL"
            << "Line 2 ";
        QTest::newRow("own close infinite")
            << "own" << "AAPL.csv" << kHeader + "\n" + ownRow + "2012-09-24,1,1,1,inf,1,1\n"
            << "AAPL" << "Line 3 of the file";
        QTest::newRow("own price not a number")
            << "own" << "AAPL.csv" << kHeader + "\n2012-09-26,nan,1,1,1,1,1\n" + ownRow << "AAPL"
            << "holds the price \"nan\"";
        QTest::newRow("own negative price")
            << "own" << "AAPL.csv" << kHeader + "\n" + ownRow + "2012-09-24,1,1,-1,1,1,1\n"
            << "AAPL" << "holds the price \"-1\"";
        QTest::newRow("own price 3e38")
            << "own" << "AAPL.csv" << kHeader + "\n" + ownRow + "2012-09-24,1,3e38,1,1,1,1\n"
            << "AAPL" << "holds the price \"3e38\"";
        // 1000000001 is just above 1e9.
        QTest::newRow("own price above 1e9")
            << "own" << "AAPL.csv" << kHeader + "\n" + ownRow + "2012-09-24,1,1000000001,1,1,1,1\n"
            << "AAPL" << "which no market quotes";
        QTest::newRow("own file name hidden") << "own" << ".csv" << kHeader + "\n" + ownRow << "AAPL"
                                              << "cannot be stored";

        QTest::newRow("multi-symbol empty ticker")
            << "rbk" << "x.txt" << QByteArray("A,2012-09-24,10,11,9,10.5,100\n,2012-09-24,1,1,1,1,1\n")
            << "A.IMP" << "Line 2 of the file";
        QTest::newRow("multi-symbol ticker with a slash")
            << "rbk" << "x.txt" << QByteArray("A,2012-09-24,10,11,9,10.5,100\nx/y,2012-09-24,1,1,1,1,1\n")
            << "A.IMP" << "contains a slash";
        QTest::newRow("multi-symbol bad row")
            << "rbk" << "x.txt" << QByteArray("A,2012-09-24,10,11,9,10.5,100\nA,2012-09-25,10,11\n")
            << "A.IMP" << "Line 2 ";
        QTest::newRow("multi-symbol close infinite")
            << "rbk" << "x.txt" << QByteArray("A,2012-09-24,10,11,9,10.5,100\nA,2012-09-25,10,11,9,inf,1\n")
            << "A.IMP" << "Line 2 of the file";
        QTest::newRow("multi-symbol high 3e38")
            << "rbk" << "x.txt" << QByteArray("A,2012-09-24,10,3e38,9,10.5,100\n")
            << "A.IMP" << "holds the price \"3e38\"";
        // A header naming six columns lacks the volume.
        QTest::newRow("multi-symbol header lacks a column")
            << "rbk" << "x.txt" << QByteArray("TICKER,DATE,OPEN,HIGH,LOW,CLOSE\nA,2012-09-24,1,1,1,1\n")
            << "A.IMP" << "lacks one of the columns";
        QTest::newRow("multi-symbol binary") << "rbk" << "x.txt" << "A," + binary << "A.IMP"
                                             << "binary data";
        QTest::newRow("multi-symbol empty") << "rbk" << "x.txt" << QByteArray() << "A.IMP"
                                            << "holds no price bars";

        // A refusal quotes a long ticker or price cut short, with its length.
        const QString cut = QString(QChar(0x2026)) + " (%1 characters)";
        // 10 << 20 is 10,485,760 characters of T.
        const QByteArray longTicker(10 << 20, 'T');
        QTest::newRow("multi-symbol ticker of ten megabytes")
            << "rbk" << "x.txt" << "A,2012-09-24,10,11,9,10.5,100\n" + longTicker + ",2012-09-24,1,1,1,1,1\n"
            << "A.IMP" << "\"" + QString(40, 'T') + cut.arg((10 << 20) + 4) + "\" cannot be stored: it is too long";
        // A minus, 10,485,758 zeros and a 1: 10 << 20 characters in all.
        const QByteArray longPrice = "-" + QByteArray((10 << 20) - 2, '0') + "1";
        QTest::newRow("MetaTrader price of ten megabytes")
            << "mt" << "EURUSD.csv" << mtRow + "2012.09.26,00:00,1.29," + longPrice + ",1.28,1.28,10\n"
            << "EURUSD.IMP" << "holds the price \"-" + QString(39, '0') + cut.arg(10 << 20) + "\"";
        QTest::newRow("own price of ten megabytes")
            << "own" << "AAPL.csv" << kHeader + "\n" + ownRow + "2012-09-24,1,1," + longPrice + ",1,1,1\n"
            << "AAPL" << "holds the price \"-" + QString(39, '0') + cut.arg(10 << 20) + "\"";

        // The file loses its last 10 bytes.
        QTest::newRow("MetaStock truncated") << "ms" << "F1.DAT" << f1.left(f1.size() - 10)
                                             << "ACME.IMP" << "is damaged";
        QByteArray wrongHeader = f1;
        // One header byte of the good file is changed.
        wrongHeader[2] = 9;
        QTest::newRow("MetaStock wrong header") << "ms" << "F1.DAT" << wrongHeader << "ACME.IMP"
                                                << "is damaged";
        // 280 bytes, ten records of 28 bytes, from the formula's bytes, with two header bytes set.
        QByteArray garbage = binary.left(28 * 10);
        garbage[2] = 10;
        garbage[3] = 0;
        QTest::newRow("MetaStock garbage") << "ms" << "F1.DAT" << garbage << "ACME.IMP"
                                           << "not a valid price bar";
        QTest::newRow("MetaStock empty") << "ms" << "F1.DAT" << QByteArray() << "ACME.IMP"
                                         << "cannot be read or is empty";
        QByteArray huge = f1;
        // Record 2's close, as the MBF single nearest 1.7e38.
        const quint32 close = qToLittleEndian(QVBexorData::ieeeToMbfBits(0x7effc99eu));
        // The close field sits at record index times 28 plus 16, as the comment above places it;
        // the four bytes are replaced in little-endian order.
        huge.replace(2 * 28 + 16, 4, reinterpret_cast<const char *>(&close), 4);
        QTest::newRow("MetaStock close 1.7e38") << "ms" << "F1.DAT" << huge << "ACME.IMP"
                                                << "Record 2 of the price file";
        // An empty symbol: nothing is stored beforehand, and the import gets an empty name.
        QTest::newRow("MetaStock empty symbol") << "ms" << "F1.DAT" << f1 << "" << "cannot be stored";
    }

    void malformedSourcesStoreNothing()
    {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, symbol);
        QFETCH(QString, why);

        Store store;
        // A one-bar series the refusal must leave byte for byte as it was.
        const QByteArray good = kHeader + "\n2001-02-03,1.5,2,1,1.75,100,0.00\n";
        if (!symbol.isEmpty())
            QVERIFY(TestSupport::writeFile(store.file(symbol), good));
        // The file list before the import, to show no file is added or removed.
        const QStringList before = store.files();
        const QString path = store.source(name, bytes);

        // True at first, so a format code no branch takes fails the check.
        bool stored = true;
        if (format == "mt")
            stored = store.importer.importMetaTraderFile(path);
        else if (format == "own")
            stored = store.importer.importOrvantaFile(path);
        else if (format == "rbk")
            stored = store.importer.importRBKFile(path);
        else
            stored = store.importer.importMetaStockFile(path, symbol.section('.', 0, 0));

        QVERIFY(!stored);
        // Only the first 1000 characters are printed, so the ten-megabyte rows cannot flood the
        // log.
        QVERIFY2(store.importer.errorString().contains(why),
                 qPrintable(store.importer.errorString().left(1000)));
        // A refusal is a message of a few lines, whatever the file holds.
        QVERIFY2(store.importer.errorString().size() < 1000, qPrintable(store.importer.errorString().left(1000)));
        // The Store is new, so no earlier import set a symbol; a refusal sets none.
        QVERIFY(store.importer.currentSymbol().isEmpty());
        QVERIFY(store.importer.storedSymbols().isEmpty());
        QCOMPARE(store.files(), before);
        if (!symbol.isEmpty())
            QCOMPARE(store.stored(symbol), good);
    }

    void missingSourceStoresNothing()
    {
        Store store;
        // One import that stores, so a symbol is set before the failures.
        QVERIFY(store.importer.importOrvantaFile(store.source("AAPL.csv", kHeader + "\n2001-02-03,1,1,1,1,1,1")));
        // In the sources folder, which exists, though the file does not.
        const QString missing = store.sources.path() + "/missing.csv";
        QVERIFY(!store.importer.importMetaTraderFile(missing));
        QVERIFY(store.importer.errorString().contains("cannot be read"));
        QVERIFY(!store.importer.importOrvantaFile(missing));
        QVERIFY(!store.importer.importRBKFile(missing));
        // Every format refuses a file that cannot be read.
        QVERIFY(!store.importer.importMetaStockFile(missing, "X"));
        // The symbol of the last import that stored something stays.
        QCOMPARE(store.importer.currentSymbol(), QString("AAPL"));
    }

    // The updater's imports write into the store, named as the updater
    // names stored files, and what they store loads and passes its check.
    void updaterImports_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("file");
        QTest::newRow("MetaTrader")
            << "mt" << "EURUSD.H1.csv"
            << QByteArray("2012.09.24,00:00,1.2940,1.2950,1.2880,1.2907,4000\n"
                          "2012.09.25,00:00,1.2907,1.2938,1.2878,1.2883,5618\n")
            << "EURUSD.IMP" << "EURUSD.IMP.csv";
        // The symbol keeps its case while the file name is in upper case.
        QTest::newRow("own format") << "own" << "ads.de.csv"
                                    << kHeader + "\n2012-09-25,688.26,692.78,673,673.54,185,0.00"
                                    << "ads.de" << "ADS.DE.csv";
        // Two tickers; currentSymbol is the last stored, B.IMP.
        QTest::newRow("multi-symbol") << "rbk" << "export.txt"
                                      << QByteArray("A,2012-09-24,10,11,9,10.5,100\n"
                                                    "B,2012-09-24,20,21,19,20.5,200\n")
                                      << "B.IMP" << "B.IMP.csv";
        // The ms row imports F2.DAT under GLBX, which the run lambda passes.
        QTest::newRow("MetaStock") << "ms" << "F2.DAT"
                                   << TestSupport::readFile(metaStockFixture("F2.DAT")) << "GLBX.IMP"
                                   << "GLBX.IMP.csv";
    }

    void updaterImports()
    {
        QFETCH(QString, format);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, symbol);
        QFETCH(QString, file);

        // The application's own storage path, shared by tests; it is emptied first so files other
        // tests wrote there are not counted.
        const QString storage = QVBexorData::Informator::storagePath();
        QDir(storage).removeRecursively();
        QTemporaryDir sources;
        const QString good = sources.path() + "/" + name;
        // The broken source has the same name in a subfolder, so it maps to the same symbol and
        // stored file.
        const QString broken = sources.path() + "/broken/" + name;
        QVERIFY(TestSupport::writeFile(good, bytes));
        // An empty file, which every format refuses.
        QVERIFY(TestSupport::writeFile(broken, QByteArray()));
        // The same dispatch on the format code as above, through DataUpdater's import methods.
        const auto run = [&](QVBexorData::DataUpdater &updater, const QString &path) {
            if (format == "mt")
                return updater.importMetaTraderFile(path);
            if (format == "own")
                return updater.importOrvantaFile(path);
            if (format == "rbk")
                return updater.importRBKFile(path);
            return updater.importMetaStockFile(path, "GLBX");
        };

        QVBexorData::DataUpdater updater;
        QVERIFY2(run(updater, good), qPrintable(updater.importError()));
        QCOMPARE(updater.currentSymbol(), symbol);
        QVERIFY(updater.importError().isEmpty());
        // The updater's own name for the stored file must match what the import wrote.
        QCOMPARE(updater.symbolToFilePathAndName(symbol), storage + file);
        QVERIFY(QFileInfo::exists(storage + file));
        // The stored series passes the updater's check.
        QVERIFY(updater.check(symbol));
        QVBexorData::Reader reader;
        QVERIFY(reader.load(symbol));
        // Imported series are never updated; the own-format file was just written.
        QVERIFY(!updater.needsUpdate(symbol));

        // A broken source afterwards: false, a reason, and nothing changed.
        const QByteArray before = TestSupport::readFile(storage + file);
        // The empty source fails for every format after the good import.
        QVERIFY(!run(updater, broken));
        QVERIFY(!updater.importError().isEmpty());
        // The symbol of the last good import stays.
        QCOMPARE(updater.currentSymbol(), symbol);
        QCOMPARE(TestSupport::readFile(storage + file), before);
    }

    void updaterRowAndMergeHelpers()
    {
        // The updater's static helpers give the same text as QuoteImporter's for the same input.
        QCOMPARE(QVBexorData::DataUpdater::metaTraderRowToYahoo(
                     "2012.09.25,00:00,688.26,692.78,673.00,673.54,185"),
                 QString("2012-09-25,688.26,692.78,673,673.54,185,0\n"));
        QCOMPARE(QVBexorData::DataUpdater::mergeData(kHeader + "\n2012-09-25,1,1,1,1,1,0",
                                                     kHeader + "\n2012-09-24,2,2,2,2,2,0"),
                 QString(kHeader + "\n2012-09-25,1,1,1,1,1,0\n2012-09-24,2,2,2,2,2,0"));
    }

    void unwritableStoreReportsFailure()
    {
        // The stored file's place is a folder: the write fails, and says so.
        Store store;
        // A folder is made at the stored file's path, so writing the series there fails.
        QVERIFY(QDir().mkpath(store.file("ACME.IMP")));
        // "ACME" is stored as "ACME.IMP", the path the folder takes.
        QVERIFY(!store.importer.importMetaStockFile(metaStockFixture("F1.DAT"), "ACME"));
        QVERIFY2(store.importer.errorString().contains("could not be written"),
                 qPrintable(store.importer.errorString()));
        // The failed write leaves the folder in place.
        QVERIFY(QFileInfo(store.file("ACME.IMP")).isDir());
    }
};

ORVANTA_TEST_MAIN(TestImports)
#include "tst_imports.moc"
