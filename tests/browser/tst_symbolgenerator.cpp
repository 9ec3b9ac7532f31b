// The scanner's symbol generator: the worked sequence, the counts over a
// whole default scan, and the alphabets and paddings it must refuse.
#include "browser/SymbolGenerator.h"

#include <QHash>
#include <QtTest>

using QVBexorBrowser::SymbolGenerator;

class TestSymbolGenerator : public QObject
{
    Q_OBJECT

private slots:
    void workedValues_data();
    void workedValues();
    void firstFortyCalls();
    void wholeDefaultScan();
    void paddingOne();
    void settingsTakeEffectAtTheNextCall();
    void refusedSettings_data();
    void refusedSettings();
};

void TestSymbolGenerator::workedValues_data()
{
    // Each row calls next() once, starting from its value; the value is a qint64 because a default
    // scan runs to 2085136 and wider settings run far past int.
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("symbol");
    // The rows sit where the symbol length changes or the sequence starts over: 36 gives "_" and
    // 37 starts again at "0", 1368 gives "Z_" and 1369 gives "_0". No expected symbol contains the
    // default alphabet's last character '-'.
    const QList<QPair<qint64, const char *>> rows = {
        {0, "0"},          {1, "1"},          {9, "9"},           {10, "A"},
        {35, "Z"},         {36, "_"},         {37, "0"},          {38, "01"},
        {39, "02"},        {73, "0_"},        {74, "10"},         {110, "1_"},
        {111, "20"},       {1368, "Z_"},      {1369, "_0"},       {1370, "0_1"},
        {1406, "000"},     {1407, "001"},     {2738, "1_0"},      {50652, "ZZ_"},
        {50653, "__0"},    {50654, "0__1"},   {52022, "00_0"},    {1874160, "ZZZ_"},
        {1874161, "___0"}, {2085135, "3530"},
    };
    for (const auto &row : rows)
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << QString::fromLatin1(row.second);
}

void TestSymbolGenerator::workedValues()
{
    QFETCH(qint64, value);
    QFETCH(QString, symbol);
    SymbolGenerator generator(value);
    QCOMPARE(generator.next(), symbol);
    // next() moves the position on by exactly one, whatever the length of the symbol it returns.
    QCOMPARE(generator.value(), value + 1);
}

void TestSymbolGenerator::firstFortyCalls()
{
    SymbolGenerator generator(0);
    QStringList produced;
    // Forty calls cover the 37 one-character symbols for 0 through 36, then three more calls; the
    // first of those, for 37, gives "0" again.
    for (int i = 0; i < 40; ++i)
        produced << generator.next();
    QStringList expected;
    for (QChar c : QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_"))
        expected << QString(c);
    expected << "0" << "01" << "02";
    QCOMPARE(produced, expected);
    QCOMPARE(generator.value(), qint64(40));

    // reset() puts the position back to 0, so the next call starts the sequence over.
    generator.reset();
    QCOMPARE(generator.next(), QStringLiteral("0"));
}

// Over 0 .. num() - 1 with the default settings: distinct symbols by
// length, all distinct symbols, and those produced twice.
void TestSymbolGenerator::wholeDefaultScan()
{
    SymbolGenerator generator(0);
    // num() is the alphabet size raised to the padding: 38 characters at padding 4 give 38^4 =
    // 2085136.
    QCOMPARE(generator.num(), qint64(2085136));
    QHash<QString, int> seen;
    seen.reserve(2000000);
    while (generator.value() < generator.num())
        ++seen[generator.next()];
    int byLength[5] = {};
    int twice = 0;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it) {
        QVERIFY(it.key().size() >= 1 && it.key().size() <= 4);
        QVERIFY(!it.key().contains('-'));
        ++byLength[it.key().size()];
        QVERIFY(it.value() <= 2);
        twice += it.value() == 2;
    }
    // The counts by length are 37, 37·36, 37·36·37 and 37^4, and they add up to 1924814 distinct
    // symbols. 2085136 calls minus 1924814 distinct symbols leaves exactly the 160322 symbols seen
    // twice, since none is seen three times.
    QCOMPARE(byLength[1], 37);
    QCOMPARE(byLength[2], 1332);
    QCOMPARE(byLength[3], 49284);
    QCOMPARE(byLength[4], 1874161);
    QCOMPARE(seen.size(), 1924814);
    QCOMPARE(twice, 160322);
}

void TestSymbolGenerator::paddingOne()
{
    SymbolGenerator generator(0);
    QVERIFY(generator.setPadding(1));
    // With padding 1, num() equals the alphabet size, 38.
    QCOMPARE(generator.num(), qint64(38));
    // Symbols repeat every 37 values, so 37 gives the first character again and the last character
    // '-' never appears.
    for (qint64 v = 0; v < 100; ++v)
        QCOMPARE(generator.next(), QString(generator.symbols().at(int(v % 37))));
}

void TestSymbolGenerator::settingsTakeEffectAtTheNextCall()
{
    SymbolGenerator generator(5);
    // Changing the alphabet or the padding leaves the position where it was; only the next call
    // uses the new settings.
    QVERIFY(generator.setSymbols(QStringLiteral("ab")));
    QCOMPARE(generator.value(), qint64(5));
    QVERIFY(generator.setPadding(2));
    QCOMPARE(generator.value(), qint64(5));
    // Two characters at padding 2 give num() = 2^2 = 4.
    QCOMPARE(generator.num(), qint64(4));
    // B = 1: every power is 1, so the leading place is always "a".
    QCOMPARE(generator.next(), QStringLiteral("aa"));
    // A negative position is clamped to 0.
    generator.setValue(-3);
    QCOMPARE(generator.value(), qint64(0));
}

void TestSymbolGenerator::refusedSettings_data()
{
    QTest::addColumn<QString>("alphabet");
    QTest::addColumn<int>("padding");
    QTest::addColumn<bool>("alphabetTaken");
    QTest::addColumn<bool>("paddingTaken");

    // The default 38-character alphabet, so the rows that use it test only the padding limit.
    const QString standard = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_-");
    QTest::newRow("empty alphabet") << QString() << 4 << false << true;
    QTest::newRow("one character") << QStringLiteral("A") << 4 << false << true;
    QTest::newRow("two characters") << QStringLiteral("AB") << 4 << true << true;
    QTest::newRow("padding 0") << standard << 0 << true << false;
    // num() must fit in a qint64. 38^12 is about 9.07e18, below the maximum of about 9.22e18, but
    // 38^13 is not. For two characters, 2^62 fits and 2^63 does not.
    QTest::newRow("padding 12 fits") << standard << 12 << true << true;
    QTest::newRow("padding 13 overflows") << standard << 13 << true << false;
    QTest::newRow("padding 20 overflows") << standard << 20 << true << false;
    QTest::newRow("binary to 62 fits") << QStringLiteral("01") << 62 << true << true;
    QTest::newRow("binary to 63 overflows") << QStringLiteral("01") << 63 << true << false;
}

void TestSymbolGenerator::refusedSettings()
{
    QFETCH(QString, alphabet);
    QFETCH(int, padding);
    QFETCH(bool, alphabetTaken);
    QFETCH(bool, paddingTaken);

    SymbolGenerator generator(0);
    const QString before = generator.symbols();
    QCOMPARE(generator.setSymbols(alphabet), alphabetTaken);
    QCOMPARE(generator.symbols(), alphabetTaken ? alphabet : before);
    QCOMPARE(generator.setPadding(padding), paddingTaken);
    // When the padding is refused, the default of 4 stays.
    QCOMPARE(generator.padding(), paddingTaken ? padding : 4);
    // Whatever was refused, the generator still runs.
    QVERIFY(!generator.next().isEmpty());
    QVERIFY(generator.num() > 0);

    // An alphabet that would overflow at the padding already set is refused.
    SymbolGenerator wide(0);
    QVERIFY(wide.setPadding(12));
    // Three more characters make 41, and 41^12 does not fit in a qint64, so setSymbols also checks
    // against the padding already set.
    QVERIFY(!wide.setSymbols(wide.symbols() + QStringLiteral("abc")));
}

QTEST_APPLESS_MAIN(TestSymbolGenerator)
#include "tst_symbolgenerator.moc"
