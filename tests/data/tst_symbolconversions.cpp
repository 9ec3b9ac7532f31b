// Symbol conversions for information sites: every row of every suffix
// table, United States and index symbols, case, and the empty symbol.

#include "support/TestMain.h"

#include "data/Informator.h"

using QVBexorData::Informator;

namespace {

// The suffix table as the sites define it: Google Finance prefix, IESF code,
// MSN Money country prefix, standard suffix; empty where a site has no row.
struct Suffix
{
    // The ending as written after the ticker, dot included, in lower case; the data rows put it
    // after "ab", so ".de" makes the symbol "ab.de".
    const char *suffix;
    // Put before the upper-case ticker, as in "ETR:AB"; when empty, the Google and WikiInvest
    // forms are the whole symbol upper-cased.
    const char *google;
    // Appended after the upper-case ticker, as in "AB-XET"; when empty, the expected form is the
    // whole symbol upper-cased.
    const char *iesf;
    const char *msn;
    // Replaces the suffix in the standard form, only when the symbol is written in lower case:
    // "ab.de" becomes "ab.etr", while "AB.DE" stays as it is.
    const char *standard;
};

// Rows that share a code must keep it. ".tw" and ".two" both expect "TPE:", ".co" and ".st" both
// expect "-OMX", and ".ma" and ".mc" both expect "MCE:". The last two rows have only an MSN
// prefix, so every other form falls back to the upper-cased symbol.
const Suffix suffixes[] = {
    {".de", "ETR:", "-XET", "DE:", ".etr"}, {".f", "FSE:", "-FRA", "DE:", ".fse"},
    {".be", "BER:", "-BER", "DE:", ".ber"}, {".du", "DUS:", "-DUS", "DE:", ".dus"},
    {".hm", "HAM:", "-HAM", "DE:", ".ham"}, {".ha", "HAN:", "-HAN", "DE:", ".han"},
    {".mu", "MUN:", "-MUN", "DE:", ".mun"}, {".sg", "STU:", "", "DE:", ".stu"},
    {".ax", "ASX:", "-ASX", "AU:", ""},     {".hk", "HKG:", "-HKG", "", ""},
    {".ir", "ISE:", "-DUB", "", ""},        {".kq", "KDQ:", "-KOQ", "", ""},
    {".ks", "SEO:", "-KOR", "", ""},        {".ss", "SHA:", "-SHG", "", ""},
    {".ol", "OSL:", "-OSE", "", ""},        {".to", "TSE:", "-TC", "CA:", ""},
    {".v", "CVE:", "-VC", "CA:", ""},       {".mx", "MXK:", "-MEX", "", ""},
    {".ma", "MCE:", "-MAC", "ES:", ""},     {".mi", "BIT:", "-MIL", "IT:", ""},
    {".vi", "WBAG:", "-VIE", "", ""},       {".bo", "BOM:", "-BOM", "", ""},
    {".jk", "JAK:", "-JKT", "", ""},        {".l", "LON:", "-LON", "GB:", ""},
    {".nz", "NZE:", "-NZX", "", ""},        {".sa", "SAO:", "-BSP", "", ""},
    {".sw", "BRN:", "-SWX", "", ""},        {".tw", "TPE:", "-TAI", "", ""},
    {".two", "TPE:", "-GTS", "", ""},       {".ba", "BUE:", "-BUE", "", ""},
    {".sz", "SHE:", "-SHE", "", ""},        {".co", "CPH:", "-OMX", "", ""},
    {".pa", "EPA:", "-PAR", "FR:", ""},     {".ns", "NSE:", "-NSE", "", ""},
    {".ta", "TLV:", "", "", ""},            {".as", "AMS:", "", "NL:", ""},
    {".ls", "ELI:", "", "", ""},            {".si", "SIN:", "-SGX", "", ""},
    {".bc", "BCN:", "", "ES:", ""},         {".bi", "BME:", "", "ES:", ""},
    {".mc", "MCE:", "-MRV", "ES:", ""},     {".st", "STO:", "-OMX", "SE:", ""},
    {".vx", "VTX:", "-SWX", "", ""},        {".bk", "BAK:", "-SET", "", ""},
    {".mdd", "", "", "IT:", ""},            {".mf", "", "", "ES:", ""},
};

QString text(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

class TestSymbolConversions : public QObject
{
    Q_OBJECT

private slots:
    // Columns are filled by position in each row and fetched by name in conversions(), so their
    // order here must match the << chains below.
    void conversions_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QString>("google");
        QTest::addColumn<QString>("wikiInvest");
        QTest::addColumn<QString>("msn");
        QTest::addColumn<QString>("cnbc");
        QTest::addColumn<QString>("iesf");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("bare");

        // Every suffix, written in lower and in upper case: the site forms
        // ignore case, the standard form converts lower-case suffixes only.
        for (const Suffix &row : suffixes) {
            for (const bool upper : {false, true}) {
                // The upper-case variant upper-cases the "ab" as well, giving "AB.DE", so every
                // expected form other than the standard one is identical for both cases.
                const QString symbol = upper ? ("ab" + text(row.suffix)).toUpper()
                                             : "ab" + text(row.suffix);
                const QString capitals = symbol.toUpper();
                // `*row.google` is false for an empty string, so a row without a prefix expects
                // the whole symbol upper-cased; for example, ".mdd" gives "AB.MDD".
                const QString google = *row.google ? text(row.google) + "AB" : capitals;
                const QString standard = upper || !*row.standard ? symbol
                                                                 : "ab" + text(row.standard);
                // Row names are "ab.de" and "AB.DE"; mid(2) drops the two ticker letters. The same
                // Google value fills the WikiInvest column, CNBC always expects the upper-cased
                // symbol, and the bare ticker is the first two characters.
                QTest::addRow("%s%s", upper ? "AB" : "ab", qPrintable(symbol.mid(2)))
                    << symbol << google << google
                    << (*row.msn ? text(row.msn) + "AB" : capitals) << capitals
                    << (*row.iesf ? "AB" + text(row.iesf) : capitals) << standard << symbol.left(2);
            }
        }

        // Together with the rows below, this expects "NASDAQ:" for symbols of four or more
        // characters, caret included ("^DJI"), and "NYSE:" for shorter ones ("UTX", "^N2", and the
        // empty symbol).
        QTest::newRow("long US ticker") << "AAPL" << "NASDAQ:AAPL" << "AAPL" << "AAPL" << "AAPL"
                                        << "AAPL" << "AAPL.nas" << "AAPL";
        QTest::newRow("short US ticker") << "UTX" << "NYSE:UTX" << "UTX" << "UTX" << "UTX" << "UTX"
                                         << "UTX.nas" << "UTX";
        QTest::newRow("lower-case ticker") << "aapl" << "NASDAQ:AAPL" << "AAPL" << "AAPL"
                                           << "AAPL" << "AAPL" << "aapl.nas" << "aapl";
        // A bare index keeps its caret for IESF but has it turned into a dot for Google,
        // WikiInvest and CNBC; the Dow alone has its own MSN name.
        QTest::newRow("Dow index") << "^DJI" << "NASDAQ:.DJI" << ".DJI" << "$INDU" << ".DJI"
                                   << "^DJI" << "^DJI.nas" << "^DJI";
        QTest::newRow("Dow index lower case") << "^dji" << "NASDAQ:.DJI" << ".DJI" << "$INDU"
                                              << ".DJI" << "^DJI" << "^dji.nas" << "^dji";
        QTest::newRow("long index") << "^GSPC" << "NASDAQ:.GSPC" << ".GSPC" << "^GSPC"
                                    << ".GSPC" << "^GSPC" << "^GSPC.nas" << "^GSPC";
        QTest::newRow("short index") << "^N2" << "NYSE:.N2" << ".N2" << "^N2" << ".N2" << "^N2"
                                     << "^N2.nas" << "^N2";
        // With a suffix, the caret stays and no ".nas" is added to the standard form.
        QTest::newRow("index with a suffix") << "^gdaxi.de" << "ETR:^GDAXI" << "ETR:^GDAXI"
                                             << "DE:^GDAXI" << "^GDAXI.DE" << "^GDAXI-XET"
                                             << "^gdaxi.etr" << "^gdaxi";
        QTest::newRow("empty") << "" << "NYSE:" << "" << "" << "" << "" << ".nas" << "";
        // An ending that matches no row is only upper-cased for the sites, and the standard form
        // is left unchanged.
        QTest::newRow("suffix of no row") << "abc.ob" << "ABC.OB" << "ABC.OB" << "ABC.OB"
                                          << "ABC.OB" << "ABC.OB" << "abc.ob" << "abc";
        // The sites match the suffix in any case, but the standard form stays "Ads.De" because its
        // suffix is not lower case.
        QTest::newRow("mixed case") << "Ads.De" << "ETR:ADS" << "ETR:ADS" << "DE:ADS" << "ADS.DE"
                                    << "ADS-XET" << "Ads.De" << "Ads";
        // Every occurrence of the suffix is converted, not just the one at the end. The bare
        // ticker ends at the first dot.
        QTest::newRow("suffix also inside") << "ab.dexy.de" << "ETR:ABXY" << "ETR:ABXY"
                                            << "DE:ABXY" << "AB.DEXY.DE" << "AB-XETXY-XET"
                                            << "ab.etrxy.etr" << "ab";
        // After ".hm" becomes ".ham", the ".ha" row must not match the inserted text, otherwise
        // "x.ham" would be converted a second time.
        QTest::newRow("inserted text not matched again") << "x.hm" << "HAM:X" << "HAM:X" << "DE:X"
                                                         << "X.HM" << "X-HAM" << "x.ham" << "x";
        // Cutting at the first dot leaves nothing, so the bare ticker is empty.
        QTest::newRow("leading dot") << ".ab" << ".AB" << ".AB" << ".AB" << ".AB" << ".AB"
                                     << ".ab" << "";
    }

    void conversions()
    {
        QFETCH(QString, symbol);
        QFETCH(QString, google);
        QFETCH(QString, wikiInvest);
        QFETCH(QString, msn);
        QFETCH(QString, cnbc);
        QFETCH(QString, iesf);
        QFETCH(QString, standard);
        QFETCH(QString, bare);
        // A fresh Informator for each row keeps earlier rows from affecting this one. No symbol
        // here is expected to yield a WKN or an ISIN.
        const Informator informator;
        QCOMPARE(informator.convertYahooSymbolToGoogle(symbol), google);
        QCOMPARE(informator.convertYahooSymbolToWikiInvest(symbol), wikiInvest);
        QCOMPARE(informator.convertYahooSymbolToMSN(symbol), msn);
        QCOMPARE(informator.convertYahooSymbolToCNBC(symbol), cnbc);
        QCOMPARE(informator.convertYahooSymbolToIESF(symbol), iesf);
        QCOMPARE(informator.convertYahooSymbolToStandard(symbol), standard);
        QCOMPARE(informator.skipSymbolExtension(symbol), bare);
        QCOMPARE(informator.symbolToWKN(symbol), QString());
        QCOMPARE(informator.symbolToISIN(symbol), QString());
    }

    // The expected symbol is the file name after the last slash with a lower-case ".csv" removed,
    // so ".CSV" is kept and a path ending in a slash gives an empty symbol.
    void locationToSymbol_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("stored file") << "/home/u/Storage/ADS.DE.csv" << "ADS.DE";
        QTest::newRow("doubled slash") << "/s//AAPL.csv" << "AAPL";
        QTest::newRow("no folder") << "^GSPC.csv" << "^GSPC";
        QTest::newRow("folder only") << "/home/u/Storage/" << "";
        QTest::newRow("upper-case ending kept") << "/s/AAPL.CSV" << "AAPL.CSV";
        QTest::newRow("empty") << "" << "";
    }

    void locationToSymbol()
    {
        QFETCH(QString, path);
        QFETCH(QString, symbol);
        QCOMPARE(Informator::locationToSymbol(path), symbol);
    }
};

ORVANTA_TEST_MAIN(TestSymbolConversions)
#include "tst_symbolconversions.moc"
