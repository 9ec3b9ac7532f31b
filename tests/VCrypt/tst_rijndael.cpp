// The Rijndael cipher: the FIPS-197 examples and a 256-bit block vector from
// an independent implementation, the round self-test report, the tables and
// their dump, and the byte-array encryption built on it.

#include "support/TestMain.h"

#include "AbortProbe.h"
#include "StreamCapture.h"
#include "VCrypt/AesCrypt.h"
#include "VCrypt/Rijndael.h"
#include "VCrypt/RijndaelTables.h"

#include <sstream>

using namespace VCrypt;

namespace {

// Views the array's bytes as unsigned char for the cipher's interface; the pointer is only good
// while `data` lives unchanged.
const unsigned char *bytes(const QByteArray &data)
{
    return reinterpret_cast<const unsigned char *>(data.constData());
}

// Bytes 0, 1, …, n-1; counting(16) is 000102…0f, the key of the FIPS-197 appendix C examples, and
// the longer counts give their 24- and 32-byte keys too.
QByteArray counting(int n)
{
    QByteArray data;
    for (int i = 0; i < n; ++i)
        data.append(char(i));
    return data;
}

// The output is sized from the input, so `block` must be exactly the cipher's block size. A
// non-empty `expected` is passed as the table of round states to check against; an empty one
// passes nullptr and nothing is checked.
QByteArray encryptBlock(Rijndael &cipher, const QByteArray &block, const QByteArray &expected = {})
{
    QByteArray out(block.size(), '\0');
    cipher.Encrypt(bytes(block), reinterpret_cast<unsigned char *>(out.data()),
                   expected.isEmpty() ? nullptr : bytes(expected));
    return out;
}

// Mirror of encryptBlock; the same state table is given when decrypting, and the test below shows
// decryption reports a mismatch under the same state number as encryption.
QByteArray decryptBlock(Rijndael &cipher, const QByteArray &block, const QByteArray &expected = {})
{
    QByteArray out(block.size(), '\0');
    cipher.Decrypt(bytes(block), reinterpret_cast<unsigned char *>(out.data()),
                   expected.isEmpty() ? nullptr : bytes(expected));
    return out;
}

// The states after rounds 1 to 9 of the FIPS-197 appendix C.1 example.
QByteArray fipsC1States()
{
    // Nine 16-byte states, 144 bytes in all; the state after round k starts at byte (k-1)*16, so
    // round 3 is at offset 32.
    return QByteArray::fromHex("89d810e8855ace682d1843d8cb128fe4"
                               "4915598f55e5d7a0daca94fa1f0a63f7"
                               "fa636a2825b339c940668a3157244d17"
                               "247240236966b3fa6ed2753288425b6c"
                               "c81677bc9b7ac93b25027992b0261996"
                               "c62fe109f75eedc3cc79395d84f9cf5d"
                               "d1876c0f79c4300ab45594add66ff41f"
                               "fde3bad205e5d0d73547964ef1fe37f1"
                               "bd6e7c3df2b5779e0b61216e8b10b689");
}

} // namespace

class TestRijndael : public QObject
{
    Q_OBJECT

private slots:
    // FIPS-197 appendix C (C.1 to C.3) for the 128-bit block; the other
    // block sizes from an independent textbook implementation.
    void knownAnswers_data()
    {
        QTest::addColumn<int>("keyBits");
        QTest::addColumn<int>("blockBits");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("cipher");

        // All three FIPS rows share this plaintext and differ only in key length (16, 24, 32 bytes
        // of counting()).
        const QByteArray fipsPlain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        QTest::newRow("FIPS-197 C.1, AES-128") << 128 << 128 << fipsPlain
                                               << QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
        QTest::newRow("FIPS-197 C.2, AES-192") << 192 << 128 << fipsPlain
                                               << QByteArray::fromHex("dda97ca4864cdfe06eaf70a0ec0d7191");
        QTest::newRow("FIPS-197 C.3, AES-256") << 256 << 128 << fipsPlain
                                               << QByteArray::fromHex("8ea2b7ca516745bfeafc49904b496089");
        // Plaintext and key are both bytes 0 to 31 here.
        QTest::newRow("256-bit block and key") << 256 << 256 << counting(32)
                                               << QByteArray::fromHex("623d2bd4ca3796dc3d02ecf2f37fb637"
                                                                      "fd3da58509cebb67ab9265b04db51e7d");
        // Block and key sizes differ: a 24-byte block under a 16-byte key.
        QTest::newRow("192-bit block, 128-bit key")
            << 128 << 192 << counting(24)
            << QByteArray::fromHex("54030626e366bba5827f46be060b53c75668fc25fb1a6074");
    }

    void knownAnswers()
    {
        QFETCH(int, keyBits);
        QFETCH(int, blockBits);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, cipher);

        // The key length follows the key size: 128 bits gives 16 bytes, 256 gives 32.
        const QByteArray key = counting(keyBits / 8);
        Rijndael rijndael;
        QVERIFY(rijndael.SetParameters(keyBits, blockBits));
        // blockBytes() must follow the block size, not the key size: the 192-bit-block row expects
        // 24 even with a 128-bit key.
        QCOMPARE(rijndael.blockBytes(), blockBits / 8);
        rijndael.StartEncryption(bytes(key));
        // Compared as hex so a failure prints readable digits rather than raw bytes.
        QCOMPARE(encryptBlock(rijndael, plain).toHex(), cipher.toHex());
        rijndael.StartDecryption(bytes(key));
        QCOMPARE(decryptBlock(rijndael, cipher).toHex(), plain.toHex());

        // In place: the same block as input and output.
        QByteArray block = plain;
        // The same pointer as input and output, called without the state table; the block must
        // still come out right, so the cipher may not overwrite input it has yet to read.
        unsigned char *data = reinterpret_cast<unsigned char *>(block.data());
        rijndael.Encrypt(data, data);
        QCOMPARE(block, cipher);
        rijndael.Decrypt(data, data);
        QCOMPARE(block, plain);
    }

    // Checking round states must neither change the result nor print anything when every state
    // matches.
    void roundStatesAreCheckedAgainstTheExpectedTable()
    {
        Rijndael rijndael;
        rijndael.SetParameters(128, 128);
        const QByteArray key = counting(16);
        rijndael.StartEncryption(bytes(key));
        const QByteArray plain = QByteArray::fromHex("00112233445566778899aabbccddeeff");
        const QByteArray cipher = QByteArray::fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
        {
            // StreamCapture gathers what is written to std::cerr while it is in scope; it must
            // stay empty for a correct table.
            StreamCapture errors(std::cerr);
            QCOMPARE(encryptBlock(rijndael, plain, fipsC1States()), cipher);
            QCOMPARE(decryptBlock(rijndael, cipher, fipsC1States()), plain);
            QCOMPARE(errors.text(), QByteArray());
        }

        // One wrong expected state is reported, and the block still comes out.
        QByteArray wrong = fipsC1States();
        // The real state after round 3 starts with fa (see the report below); ff makes only that
        // state differ.
        wrong[2 * 16] = char(0xff); // the state after round 3
        // The report format: "State k failed:", then the actual state and the expected one, each
        // byte as two hex digits and a blank, lines ending after the trailing blank.
        const QByteArray report = "State 3 failed:\n"
                                  "State     : fa 63 6a 28 25 b3 39 c9 40 66 8a 31 57 24 4d 17 \n"
                                  "Should be : ff 63 6a 28 25 b3 39 c9 40 66 8a 31 57 24 4d 17 \n";
        {
            StreamCapture errors(std::cerr);
            // A wrong table only adds the report; the ciphertext is still correct.
            QCOMPARE(encryptBlock(rijndael, plain, wrong), cipher);
            QCOMPARE(errors.text(), report);
        }
        {
            StreamCapture errors(std::cerr);
            // Decryption names the same state 3, so it counts the states in encryption order.
            QCOMPARE(decryptBlock(rijndael, cipher, wrong), plain);
            QCOMPARE(errors.text(), report);
        }
    }

    void parameters_data()
    {
        QTest::addColumn<int>("keyBits");
        QTest::addColumn<int>("blockBits");
        // The three expected values for each row: block words (Nb), key words (Nk) and rounds;
        // zeros stand for a refused pair.
        QTest::addColumn<QVector<int>>("words"); // block words, key words, rounds

        // 100 is no valid key size and 64 no valid block size; a refused pair leaves all three
        // counts at 0.
        QTest::newRow("100, 128 refused") << 100 << 128 << QVector<int>{0, 0, 0};
        QTest::newRow("128, 64 refused") << 128 << 64 << QVector<int>{0, 0, 0};
        // The rows fit rounds = max(Nb, Nk) + 6: 4 and 4 give 10, 4 and 6 give 12, any 8 gives 14.
        QTest::newRow("128, 128") << 128 << 128 << QVector<int>{4, 4, 10};
        QTest::newRow("192, 128") << 192 << 128 << QVector<int>{4, 6, 12};
        QTest::newRow("256, 128") << 256 << 128 << QVector<int>{4, 8, 14};
        QTest::newRow("128, 192") << 128 << 192 << QVector<int>{6, 4, 12};
        QTest::newRow("128, 256") << 128 << 256 << QVector<int>{8, 4, 14};
        QTest::newRow("256, 256") << 256 << 256 << QVector<int>{8, 8, 14};
    }

    void parameters()
    {
        QFETCH(int, keyBits);
        QFETCH(int, blockBits);
        QFETCH(QVector<int>, words);
        Rijndael rijndael;
        // SetParameters reports success exactly when the block word count is set (non-zero).
        QCOMPARE(rijndael.SetParameters(keyBits, blockBits), words[0] != 0);
        QCOMPARE(rijndael.blockWords(), words[0]);
        QCOMPARE(rijndael.keyWords(), words[1]);
        QCOMPARE(rijndael.rounds(), words[2]);
    }

    void keyScheduleWithoutParametersAborts()
    {
        // AbortProbe::run reports whether the lambda aborted and what it wrote to standard error.
        const AbortProbe::Outcome outcome = AbortProbe::run([] {
            Rijndael rijndael;
            // Refused parameters leave Nk at 0, so building a key schedule afterwards must hit the
            // assertion rather than run on.
            rijndael.SetParameters(100, 128);
            // Zeroed and long enough for the largest key, so only the parameter check can stop the
            // call.
            const unsigned char key[32] = {};
            rijndael.StartEncryption(key);
        });
        QVERIFY(outcome.aborted);
        // The assertion message names the source file and the failed condition `Nk > 0`.
        QVERIFY2(outcome.standardError.contains("Rijndael.cpp:"), outcome.standardError.constData());
        QVERIFY2(outcome.standardError.contains("`Nk > 0'"), outcome.standardError.constData());
    }

    void tablesAreVerifiedAndRebuilt()
    {
        // Spot-checks the first S-box entries, then has CreateRijndaelTables(false, false) verify
        // all tables and report success.
        QCOMPARE(byte_sub[0], uchar(0x63));
        QCOMPARE(byte_sub[1], uchar(0x7c));
        QCOMPARE(byte_sub[2], uchar(0x77));
        QCOMPARE(byte_sub[3], uchar(0x7b));
        QVERIFY(CreateRijndaelTables(false, false));

        // The tables are global and shared with every other test, so each deliberate damage is
        // followed by a rebuild (first argument true) and a fresh verification.
        unsigned char *const tables[] = {gf2_8_inv, byte_sub, inv_byte_sub};
        for (unsigned char *table : tables) {
            // Flipping one bit of entry 77 is enough for verification to fail; the rebuild must
            // restore the exact table.
            table[77] ^= 1;
            QVERIFY(!CreateRijndaelTables(false, false));
            QVERIFY(CreateRijndaelTables(true, false));
            QVERIFY(CreateRijndaelTables(false, false));
        }
        // Rcon[10] holds 0x36 in a good table; zero must fail verification and be rebuilt.
        Rcon[10] = 0;
        QVERIFY(!CreateRijndaelTables(false, false));
        QVERIFY(CreateRijndaelTables(true, false));
        QCOMPARE(Rcon[10], std::uint32_t(0x36));
        // Rcon has 60 entries (indices 0 to 59, see the dump below); the last, index 59, is 0x1b.
        QCOMPARE(Rcon[59], std::uint32_t(0x1b));
        QVERIFY(CreateRijndaelTables(false, false));
    }

    void tableDumpLayout()
    {
        // The second argument writes the tables to "Tables.dat" in the working directory, read
        // back here.
        QVERIFY(CreateRijndaelTables(false, true));
        QFile file("Tables.dat");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        const QList<QByteArray> lines = text.split('\n');

        // Three byte tables of name + 16 lines + two empty lines, then the
        // round constants: name, 7 full lines and a last one without a line end.
        QCOMPARE(lines.size(), 3 * 19 + 1 + 8);
        QCOMPARE(lines.at(0), QByteArray("gf2_8_inv"));
        // Sixteen entries per line, each as 0x plus two hex digits and a comma, the last included.
        QCOMPARE(lines.at(1), QByteArray("0x00,0x01,0x8d,0xf6,0xcb,0x52,0x7b,0xd1,0xe8,0x4f,0x29,0xc0,0xb0,0xe1,0xe5,0xc7,"));
        QCOMPARE(lines.at(17), QByteArray());
        QCOMPARE(lines.at(18), QByteArray());
        QCOMPARE(lines.at(19), QByteArray("byte_sub"));
        QCOMPARE(lines.at(20), QByteArray("0x63,0x7c,0x77,0x7b,0xf2,0x6b,0x6f,0xc5,0x30,0x01,0x67,0x2b,0xfe,0xd7,0xab,0x76,"));
        QCOMPARE(lines.at(38), QByteArray("inv_byte_sub"));
        QCOMPARE(lines.at(39), QByteArray("0x52,0x09,0x6a,0xd5,0x30,0x36,0xa5,0x38,0xbf,0x40,0xa3,0x9e,0x81,0xf3,0xd7,0xfb,"));
        // The dump names the round constant table "RCon", spelled differently from the array Rcon.
        QCOMPARE(lines.at(57), QByteArray("RCon"));
        QCOMPARE(lines.at(58), QByteArray("0x00000000,0x00000001,0x00000002,0x00000004,0x00000008,0x00000010,0x00000020,0x00000040,"));
        QCOMPARE(lines.at(59), QByteArray("0x00000080,0x0000001b,0x00000036,0x0000006c,0x000000d8,0x000000ab,0x0000004d,0x0000009a,"));
        // The last line holds the 4 remaining entries (7 × 8 + 4 = 60), still with the trailing
        // comma.
        QCOMPARE(lines.last(), QByteArray("0x00000010,0x00000020,0x00000040,0x0000001b,"));
    }

    void hexHelpers()
    {
        // BitSum gives the parity of the set bits: 3 has two (0), 0x7f seven (1), 0xff eight (0).
        QCOMPARE(BitSum(0), 0);
        QCOMPARE(BitSum(1), 1);
        QCOMPARE(BitSum(3), 0);
        QCOMPARE(BitSum(0x80), 1);
        QCOMPARE(BitSum(0x7f), 1);
        QCOMPARE(BitSum(0xff), 0);

        // Each dump leaves the stream in decimal.
        std::ostringstream out;
        const unsigned char small[] = {0x0a, 0xff};
        // Writes the name, a line end and the entries with no final line end; the 255 after it
        // comes out in decimal, showing the dump restored the stream's base.
        DumpCharTable(out, "t", small, 2);
        out << 255;
        const std::uint32_t words[] = {0x1b};
        // Word entries take eight hex digits.
        DumpLongTable(out, "w", words, 1);
        out << 16;
        QCOMPARE(QByteArray::fromStdString(out.str()), QByteArray("t\n0x0a,0xff,255w\n0x0000001b,16"));

        StreamCapture errors(std::cerr);
        const QByteArray data = counting(18);
        // DumpHex writes to std::cerr: 16 bytes per line, each followed by a blank; the 18 bytes
        // 0x00 to 0x11 leave "10 11 " on the second line with no line end, and the decimal 12
        // written next follows directly.
        DumpHex(bytes(data), data.size());
        std::cerr << 12;
        QCOMPARE(errors.text(),
                 QByteArray("00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f \n10 11 12"));
    }

    void byteArrayRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("cipherSize");
        // Padding always adds 32 - size % 32 blanks, 1 to 32: empty data gives one block of 32, 32
        // bytes a whole extra block (64), 33 bytes 64.
        QTest::newRow("empty") << QByteArray() << 32;
        QTest::newRow("32 bytes") << counting(32) << 64;
        QTest::newRow("33 bytes") << counting(33) << 64;
        QTest::newRow("1 byte") << QByteArray("x") << 32;
        // Data ending in blanks cannot be told from padding; decrypt keeps every blank, the data's
        // own included.
        QTest::newRow("ends in blanks") << QByteArray("ab  ") << 32;
    }

    void byteArrayRoundTrip()
    {
        QFETCH(QByteArray, data);
        QFETCH(int, cipherSize);
        // ü is U+00FC, below U+00FF, so it counts as its own byte of the key (see
        // byteArrayFormat).
        const QString key = QString::fromUtf8("Schlüssel");
        const QByteArray cipher = AesCrypt::encrypt(key, data);
        QCOMPARE(cipher.size(), cipherSize);
        // The padding blanks come back with the data.
        const QByteArray expected = data + QByteArray(32 - data.size() % 32, ' ');
        QCOMPARE(AesCrypt::decrypt(key, cipher), expected);
        // A different key must not give back the data.
        QVERIFY(AesCrypt::decrypt("another key", cipher) != expected);
    }

    void byteArrayFormat()
    {
        // Empty data is one block of 32 blanks, under the key "abc" and 29
        // blanks (vector from an independent implementation).
        const QByteArray blanks = QByteArray::fromHex("c90e0ac6fcf5b4a090d72ea9c9cc5d4e"
                                                      "1b195b62776aeb26ff6a224b2dd7cbcb");
        // An empty array is still encrypted as one block of 32 blanks.
        QCOMPARE(AesCrypt::encrypt("abc", QByteArray()), blanks);
        // The key is filled with blanks to 32 characters, so "abc" and "abc" plus 29 blanks are
        // the same key.
        QCOMPARE(AesCrypt::encrypt("abc" + QString(29, ' '), QByteArray()), blanks);
        // 32 blanks of data encrypt to the same first block as the padding block, followed by a
        // second padding block.
        QCOMPARE(AesCrypt::encrypt("abc", QByteArray(32, ' ')).left(32), blanks);

        // Only the first 32 characters count; a character above U+00FF is 0.
        const QString longKey = QString("k").repeated(32);
        // Characters past the 32nd are ignored.
        QCOMPARE(AesCrypt::encrypt(longKey + "tail", "data"), AesCrypt::encrypt(longKey, "data"));
        // A character above U+00FF counts as 0, so the euro sign and U+0000 give the same key,
        // while é (U+00E9) keeps its own value.
        QCOMPARE(AesCrypt::encrypt(QString("a") + QChar(0x20ac), "data"),
                 AesCrypt::encrypt(QString("a") + QChar(0), "data"));
        QVERIFY(AesCrypt::encrypt(QString("a") + QChar(0xe9), "data")
                != AesCrypt::encrypt(QString("a") + QChar(0), "data"));

        // Each block on its own: equal blocks give equal ciphertext.
        const QByteArray twice = AesCrypt::encrypt("abc", counting(32) + counting(32));
        // 64 bytes of data plus a full padding block: 96 bytes.
        QCOMPARE(twice.size(), 96);
        // Blocks are encrypted on their own with no chaining: two equal blocks give equal
        // ciphertext, and the padding block matches `blanks`.
        QCOMPARE(twice.mid(0, 32), twice.mid(32, 32));
        QCOMPARE(twice.mid(64), blanks);

        // A final partial block is dropped.
        const QByteArray cipher = AesCrypt::encrypt("abc", counting(32));
        // Of 40 bytes, the trailing 8 make no whole block and are dropped; decrypting only the
        // first block returns the data without any blanks.
        QCOMPARE(AesCrypt::decrypt("abc", cipher.left(40)), counting(32));
    }
};

ORVANTA_TEST_MAIN(TestRijndael)
#include "tst_rijndael.moc"
