// MetaStock folders: MBF singles, the MASTER index and the F<n>.DAT price
// files, against the fixture that tests/data/fixtures/metastock/make-fixture.py
// writes from its own reading of the format.

#include "support/TestMain.h"

#include "data/MetaStock.h"

#include <QProcess>
#include <QtEndian>

#include <cmath>
#include <cstring>

using QVBexorData::DatMwdExpert;
using QVBexorData::MasterExpert;

namespace {

// Every fixture lives in one folder of the source tree, so tests name a file there and get back
// its full path.
QString fixture(const QString &name)
{
    return TestSupport::sourcePath("tests/data/fixtures/metastock/" + name);
}

// memcpy copies the float's four bytes unchanged, giving the raw IEEE bit pattern that
// ieeeToMbfBits expects.
quint32 bitsOf(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Each price field is stored as the MBF word of its value in four little-endian bytes, which is
// what this returns.
QByteArray mbf(float value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(QVBexorData::ieeeToMbfBits(bitsOf(value)), bytes.data());
    return bytes;
}

// A price file: header (its count `stated`, or the real one) and records of
// date, open, high, low, close, volume, open interest.
QByteArray priceFile(const QVector<QVector<float>> &records, int stated = -1)
{
    // The header takes one record's space, so the first record starts at offset recordSize, which
    // the test of value(recordSize + 4) relies on.
    QByteArray bytes(DatMwdExpert::recordSize, '\0');
    // The count sits at byte 2 and counts the header too: four records give 5, as with the
    // fixture's headerCount of 5 against count 4.
    qToLittleEndian<quint16>(quint16(stated < 0 ? records.size() + 1 : stated), bytes.data() + 2);
    // Each value adds four bytes, so a seven-value record adds 28.
    for (const QVector<float> &record : records)
        for (const float value : record)
            bytes += mbf(value);
    return bytes;
}

// A MASTER file with `entries` securities "S<n>", price file n, and the
// header count `stated` (the real count when -1).
QByteArray masterFile(int entries, int stated = -1)
{
    // Unlike the price file, the MASTER count sits at byte 0 and does not count the header.
    QByteArray bytes(MasterExpert::recordSize, '\0');
    qToLittleEndian<quint16>(quint16(stated < 0 ? entries : stated), bytes.data());
    for (int n = 1; n <= entries; ++n) {
        QByteArray entry(MasterExpert::recordSize, '\0');
        // Byte 0 holds the price file number, which fileName turns into "f<n>.dat". One byte
        // limits n to 255, the largest case tested.
        entry[0] = char(n);
        const QByteArray name = QByteArray("Security ") + QByteArray::number(n);
        entry.replace(7, name.size(), name);
        // The trailing spaces pad the symbol, and symbol() must drop them to return "S<n>".
        const QByteArray symbol = "S" + QByteArray::number(n) + "     ";
        entry.replace(36, symbol.size(), symbol);
        bytes += entry;
    }
    return bytes;
}

// The file goes into the working directory under a fixed name, so each data row overwrites the
// file written by the row before.
QString writeTemp(const QString &name, const QByteArray &bytes)
{
    const QString path = QDir::currentPath() + "/" + name;
    TestSupport::writeFile(path, bytes);
    return path;
}

} // namespace

class TestMetaStock : public QObject
{
    Q_OBJECT

private slots:
    // A word's top byte is the exponent, the next bit the sign, and the rest the fraction with a
    // leading 1 implied. For "ten", 0x84200000 gives 0.625 × 2^(0x84−0x80) = 0.625 × 16 = 10.
    void mbfWords_data()
    {
        QTest::addColumn<quint32>("word");
        QTest::addColumn<float>("value");
        QTest::newRow("one") << 0x81000000u << 1.0f;
        QTest::newRow("ten") << 0x84200000u << 10.0f;
        QTest::newRow("minus one") << 0x81800000u << -1.0f;
        QTest::newRow("half") << 0x80000000u << 0.5f;
        QTest::newRow("12.5") << 0x84480000u << 12.5f;
        QTest::newRow("zero word") << 0x00000000u << 0.0f;
        // Exponent 0 is zero whatever the fraction; exponents 1 and 2 lie
        // below the IEEE range and must not become infinities or NaNs.
        QTest::newRow("exponent 0, fraction set") << 0x00123456u << 0.0f;
        QTest::newRow("exponent 1") << 0x01400000u << 0.0f;
        QTest::newRow("exponent 2") << 0x02400000u << 0.0f;
    }

    // The same word goes through all three decoders, and each must give the same value.
    void mbfWords()
    {
        QFETCH(quint32, word);
        QFETCH(float, value);
        QCOMPARE(QVBexorData::mbfToFloat(word), value);

        // The pointer-based decoders take the word as float storage, so its bits are copied into a
        // float unchanged.
        float src;
        // dst starts at a value no row expects, so a decoder that never writes it fails the
        // comparison.
        float dst = -7.0f;
        std::memcpy(&src, &word, sizeof src);
        QCOMPARE(QVBexorData::fmsbin2ieee(&src, &dst), 1);
        QCOMPARE(dst, value);
        QCOMPARE(QVBexorData::_fmsbin2ieee(&src, &dst), 0);
        QCOMPARE(dst, value);
    }

    void ieeeToMbfRoundTrip_data()
    {
        QTest::addColumn<float>("value");
        QTest::newRow("one") << 1.0f;
        QTest::newRow("negative") << -1234.5678f;
        // A coded date of the kind price files store; all seven digits must survive conversion for
        // the date to stay the same.
        QTest::newRow("date") << 1120925.0f;
        QTest::newRow("small") << 1e-30f;
        QTest::newRow("zero") << 0.0f;
    }

    void ieeeToMbfRoundTrip()
    {
        QFETCH(float, value);
        float mbfWord;
        float back;
        float source = value;
        QCOMPARE(QVBexorData::fieee2msbin(&source, &mbfWord), 1);
        QVBexorData::fmsbin2ieee(&mbfWord, &back);
        QCOMPARE(back, value);
    }

    // A float near the top of the IEEE range exceeds what MBF can hold, so the conversion must
    // clamp to the highest exponent byte, 0xff, rather than wrap. The decoded value must still be
    // finite.
    void ieeeBeyondMbfRangeSaturates()
    {
        const quint32 word = QVBexorData::ieeeToMbfBits(bitsOf(3e38f));
        QCOMPARE(word >> 24, 0xffu);
        QVERIFY(std::isfinite(QVBexorData::mbfToFloat(word)));
        QCOMPARE(QVBexorData::ieeeToMbfBits(0x7f800000u) >> 24, 0xffu); // infinity
    }

    // Regenerating the fixture into a temporary folder and comparing byte for byte keeps the
    // checked-in files and their script from drifting apart. The test needs python3 at that path
    // and allows 30 seconds.
    void fixtureIsWhatItsScriptWrites()
    {
        QTemporaryDir out;
        QProcess script;
        script.start("/usr/bin/python3", {fixture("make-fixture.py"), out.path()});
        QVERIFY(script.waitForFinished(30000));
        QCOMPARE(script.exitCode(), 0);
        for (const QString name : {"MASTER", "F1.DAT", "F2.DAT"})
            QCOMPARE(TestSupport::readFile(out.path() + "/" + name), TestSupport::readFile(fixture(name)));
    }

    void fixtureMaster()
    {
        const MasterExpert master(fixture("MASTER"));
        QCOMPARE(master.count(), 2);
        // Names keep their space padding, while symbols come back trimmed.
        QCOMPARE(master.name(0), QString("ACME CORP       "));
        QCOMPARE(master.symbol(0), QString("ACME"));
        QCOMPARE(master.name(1), QString("Globex Ltd      "));
        QCOMPARE(master.symbol(1), QString("GLBX"));
        QCOMPARE(master.fileName(1), QString("f2.dat"));
        // The folder holds "F2.DAT"; the reader finds it under that name.
        QCOMPARE(master.filePathAndName(1), fixture("F2.DAT"));
        // Indexes past either end give empty strings instead of failing.
        QVERIFY(master.name(2).isEmpty());
        QVERIFY(master.fileName(-1).isEmpty());
    }

    void fixturePriceFile()
    {
        const DatMwdExpert prices(fixture("F1.DAT"));
        QCOMPARE(prices.count(), 4);
        // The header count is one more than the four records, which check() accepts as consistent.
        QCOMPARE(prices.headerCount(), 5);
        QVERIFY(prices.check());
        QCOMPARE(prices.date(0), QDate(1998, 1, 5));
        QCOMPARE(prices.date(2), QDate(1999, 12, 31));
        QCOMPARE(prices.date(3), QDate(2000, 1, 3));
        QCOMPARE(prices.open(0), 12.5f);
        QCOMPARE(prices.high(0), 13.25f);
        QCOMPARE(prices.low(0), 12.125f);
        QCOMPARE(prices.close(0), 13.0f);
        QCOMPARE(prices.openInterest(0), 0.0f);
        // value() takes a byte offset: recordSize + 4 is the second field, the open, of the first
        // record. An offset past the end yields 0.
        QCOMPARE(prices.value(DatMwdExpert::recordSize + 4), 12.5f);
        QCOMPARE(prices.value(100000), 0.0f);

        // Newest first; the volume 1234.6 rounded, the open interest last.
        QCOMPARE(prices.toYahooCsv(),
                 QString("Date,Open,High,Low,Close,Volume,Adj Close\n"
                         "2000-01-03,20.5,22,20.25,21.75,18000,0.000\n"
                         "1999-12-31,20,21,19.5,20.5,15000,0.000\n"
                         "1998-01-06,13,13.5,12.75,13.25,2000,0.000\n"
                         "1998-01-05,12.5,13.25,12.125,13,1235,0.000"));
    }

    // Three fixed decimals turned 1.29075 into 1.291: every price is
    // written with the digits its float needs, and no more.
    void pricesKeepEveryDigit()
    {
        // 1090102 codes the first trading day of 2009, and a volume of 10 checks that whole
        // numbers print without decimals.
        const DatMwdExpert prices(
            writeTemp("F5.DAT", priceFile({{1090102, 1.29075f, 44999.99f, 0.0625f, 15234.56f, 10, 0}})));
        QVERIFY(prices.check());
        QCOMPARE(prices.toYahooCsv(), QString("Date,Open,High,Low,Close,Volume,Adj Close\n"
                                              "2009-01-02,1.29075,44999.99,0.0625,15234.56,10,0.000"));
    }

    // The last four digits are month and day, and the digits above them give the year. A
    // seven-digit value with year digits up to 40 falls in the 2000s: 1401231 is 2040-12-31, but
    // 1410101 is 1941-01-01. The six- and five-digit rows land in the 1900s.
    void dates_data()
    {
        QTest::addColumn<float>("coded");
        QTest::addColumn<QDate>("date");
        QTest::newRow("2009") << 1090102.0f << QDate(2009, 1, 2);
        QTest::newRow("2040, last of the 2000s pivot") << 1401231.0f << QDate(2040, 12, 31);
        QTest::newRow("41 after a 1 reads as 1941") << 1410101.0f << QDate(1941, 1, 1);
        QTest::newRow("six digits: 1998") << 980105.0f << QDate(1998, 1, 5);
        QTest::newRow("six digits: 1941") << 410101.0f << QDate(1941, 1, 1);
        QTest::newRow("five digits: 1905") << 50607.0f << QDate(1905, 6, 7);
        QTest::newRow("month 13") << 1091301.0f << QDate();
        QTest::newRow("eight digits") << 20090102.0f << QDate();
        QTest::newRow("zero") << 0.0f << QDate();
        QTest::newRow("negative") << -1090102.0f << QDate();
    }

    void dates()
    {
        QFETCH(float, coded);
        QFETCH(QDate, date);
        const DatMwdExpert prices(writeTemp("F9.DAT", priceFile({{coded, 1, 1, 1, 1, 1, 0}})));
        QCOMPARE(prices.date(0), date);
        // The file holds one record, so index 5 must give an invalid date rather than read past
        // the end.
        QCOMPARE(prices.date(5), QDate()); // outside the file
    }

    void masterCounts_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        // An unreadable or empty file reports -1, which keeps it apart from a valid MASTER with no
        // entries.
        QTest::newRow("empty file") << QByteArray() << -1;
        QTest::newRow("header only") << masterFile(0) << 0;
        QTest::newRow("130 entries") << masterFile(130) << 130;
        QTest::newRow("255 entries") << masterFile(255) << 255;
        // The header claims five entries but only three follow, and the reader counts what is
        // really there.
        QTest::newRow("header claims more") << masterFile(3, 5) << 3;
        // With 53-byte records, the cut leaves the header, two whole entries and 20 bytes of the
        // third, so the count is 2.
        QTest::newRow("cut inside an entry") << masterFile(3).left(53 * 3 + 20) << 2;
    }

    void masterCounts()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        const MasterExpert master(writeTemp("MASTER", bytes));
        QCOMPARE(master.count(), count);
        if (count > 0) {
            QCOMPARE(master.symbol(count - 1), QString("S%1").arg(count));
            QCOMPARE(master.name(count - 1), QString("Security %1").arg(count));
            QCOMPARE(master.fileName(count - 1), QString("f%1.dat").arg(count));
        }
        // The index equal to the count is one past the end and must come back empty.
        QVERIFY(master.symbol(count).isEmpty());
    }

    void missingMaster()
    {
        const MasterExpert master("/nonexistent/MASTER");
        QCOMPARE(master.count(), -1);
        QVERIFY(master.filePathAndName(0).isEmpty());
    }

    // Ten stray bytes make less than a record, so they are passed over. The header's 3 still
    // matches two records plus the header, so check() passes.
    void partialRecordIgnored()
    {
        const QByteArray bytes =
            priceFile({{1090102, 1, 2, 1, 2, 10, 0}, {1090105, 2, 3, 2, 3, 20, 0}}) + QByteArray(10, 'x');
        const DatMwdExpert prices(writeTemp("F3.DAT", bytes));
        QCOMPARE(prices.count(), 2);
        QVERIFY(prices.check());
    }

    void checkRefuses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray good = TestSupport::readFile(fixture("F1.DAT"));
        // A fixed seed makes these pseudo-random bytes the same on every run, so the row's result
        // is reproducible.
        QByteArray garbage(28 * 6, '\0');
        quint32 seed = 12345;
        for (char &byte : garbage) {
            seed = seed * 1103515245u + 12345u;
            byte = char(seed >> 16);
        }
        // Six 28-byte blocks with header count 6 match what priceFile writes for five records. The
        // refusal must therefore come from the values, not from the size.
        qToLittleEndian<quint16>(6, garbage.data() + 2);
        QTest::newRow("empty") << QByteArray() << "cannot be read or is empty";
        // Removing ten bytes leaves three whole records against a header of 5, unlike the extra
        // bytes that partialRecordIgnored accepts.
        QTest::newRow("truncated") << good.left(good.size() - 10) << "is damaged";
        QTest::newRow("header count wrong") << priceFile({{1090102, 1, 1, 1, 1, 1, 0}}, 7)
                                            << "is damaged";
        QTest::newRow("no records") << priceFile({}) << "holds no price bars";
        QTest::newRow("binary garbage") << garbage << "is not a valid price bar";
        // Records are numbered from 1 in the reason, so the second, earlier date is named as
        // record 2.
        QTest::newRow("dates going back")
            << priceFile({{1090105, 1, 1, 1, 1, 1, 0}, {1090102, 1, 1, 1, 1, 1, 0}})
            << "Record 2 ";
        QTest::newRow("zero close") << priceFile({{1090102, 1, 1, 1, 0, 1, 0}}) << "Record 1 ";
        // The reader passes over a bar with a price of 0: stored, it would
        // be a record imported that no chart shows.
        QTest::newRow("zero low") << priceFile({{1090102, 1, 1, 1, 1, 1, 0}, {1090105, 1, 1, 0, 1, 1, 0}})
                                  << "Record 2 ";
        QTest::newRow("zero open") << priceFile({{1090102, 0, 1, 1, 1, 1, 0}}) << "Record 1 ";
        QTest::newRow("zero high") << priceFile({{1090102, 1, 0, 1, 1, 1, 0}}) << "Record 1 ";
        QTest::newRow("negative volume") << priceFile({{1090102, 1, 1, 1, 1, -5, 0}})
                                         << "Record 1 ";
        // Prices no market has, and a volume no stored row could hold.
        QTest::newRow("close 1.7e38")
            << priceFile({{1090102, 1, 1, 1, 1, 1, 0}, {1090105, 1, 1, 1, 1.7e38f, 1, 0}})
            << "Record 2 of the price file";
        // The reason quotes the offending price in its short form, so the expected text is
        // "2e+09".
        QTest::newRow("high above 1e9") << priceFile({{1090102, 1, 2e9f, 1, 1, 1, 0}})
                                        << "holds the price 2e+09";
        QTest::newRow("negative open") << priceFile({{1090102, -1, 1, 1, 1, 1, 0}})
                                       << "holds the price -1";
        QTest::newRow("volume 1e19") << priceFile({{1090102, 1, 1, 1, 1, 1e19f, 0}})
                                     << "Record 1 ";
    }

    // Every row must be refused, with a reason that contains the row's text.
    void checkRefuses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        const DatMwdExpert prices(writeTemp("F4.DAT", bytes));
        QString reason;
        QVERIFY(!prices.check(&reason));
        QVERIFY2(reason.contains(why), qPrintable(reason));
        // Whatever the bytes, reading them never leaves the file.
        for (int k = -1; k <= prices.count(); ++k) {
            prices.date(k);
            prices.openInterest(k);
        }
        // Exporting a refused file must also stay inside its bytes.
        prices.toYahooCsv();
    }
};

ORVANTA_TEST_MAIN(TestMetaStock)
#include "tst_metastock.moc"
