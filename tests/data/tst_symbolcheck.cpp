// The symbol gate in front of every stored file name.

#include "support/TestMain.h"

#include "data/Informator.h"
#include "data/SymbolCheck.h"

using QVBexorData::SymbolCheck;

// Data-driven Qt tests for the symbol checks. The symbols table gives each symbol, whether
// SymbolCheck::isValid accepts it, and the path that storageFile builds under "/s/". Accepted
// symbols are upper-cased and get ".csv"; refused ones give an empty path. The excerpt table
// checks how a refused symbol is shortened for a one-line warning. The last test only checks where
// Informator puts the storage folder.
class TestSymbolCheck : public QObject
{
    Q_OBJECT

private slots:
    void symbols_data()
    {
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("file");
        QTest::newRow("ticker") << "aapl" << true << "/s/AAPL.csv";
        QTest::newRow("exchange suffix") << "ADS.DE" << true << "/s/ADS.DE.csv";
        QTest::newRow("index") << "^GSPC" << true << "/s/^GSPC.csv";
        QTest::newRow("currency") << "EURUSD=X" << true << "/s/EURUSD=X.csv";
        // Only letters change case: "Gold.IMP" and "GOLD.IMP" both map to "/s/GOLD.IMP.csv", so
        // they share one file.
        QTest::newRow("imported") << "Gold.IMP" << true << "/s/GOLD.IMP.csv";
        QTest::newRow("quote inside") << "O'REILLY" << true << "/s/O'REILLY.csv";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("blank") << "  " << false << "";
        QTest::newRow("dot") << "." << false << "";
        QTest::newRow("dot dot") << ".." << false << "";
        QTest::newRow("hidden") << ".profile" << false << "";
        QTest::newRow("slash") << "../../etc/passwd" << false << "";
        QTest::newRow("inner slash") << "A/B" << false << "";
        QTest::newRow("backslash") << "A\\B" << false << "";
        // NUL is appended as a QChar because a C string literal would end at it and leave just
        // "A".
        QTest::newRow("nul") << QString("A") + QChar(0) + "B" << false << "";
        QTest::newRow("line feed") << "A\nB" << false << "";
        QTest::newRow("tab") << "A\tB" << false << "";
        // A surrogate pair is one character; half of one is no character
        // and vanishes from the file name ("A\xD800" would share "A.csv").
        // Invisible characters make look-alike names.
        QTest::newRow("surrogate pair") << QString::fromUtf8("A\xF0\x9F\x93\x88") << true
                                        << QString::fromUtf8("/s/A\xF0\x9F\x93\x88.csv");
        QTest::newRow("lone high surrogate") << QString("A") + QChar(0xD800) << false << "";
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) + "A" << false << "";
        QTest::newRow("swapped pair") << QString("A") + QChar(0xDC00) + QChar(0xD800) << false << "";
        QTest::newRow("byte-order mark") << QString(QChar(0xFEFF)) + "AAPL" << false << "";
        QTest::newRow("direction mark") << QString("AAPL") + QChar(0x202E) << false << "";
        // The stored name, upper case and ".csv" included, fits 255 bytes.
        // "\u0250" takes two bytes, its upper case "\u2C6F" three.
        const QString turnedA(QChar(0x250));
        // 251 letters plus ".csv" is 255 bytes, the limit. 252 letters makes 256, so the next row
        // is refused.
        QTest::newRow("longest name") << QString(251, 'a') << true << "/s/" + QString(251, 'A') + ".csv";
        QTest::newRow("name too long") << QString(252, 'a') << false << "";
        // Lower case is 3 + 100×2 + 4 = 207 bytes, which fits. Upper case is 3 + 100×3 + 4 = 307
        // bytes, so the length must be checked after case mapping.
        QTest::newRow("upper case lengthens") << "AAA" + turnedA.repeated(100) << false << "";
        QTest::newRow("ten megabytes") << QString(10 << 20, 'A') << false << "";
        QTest::newRow("non-Latin letters") << QString::fromUtf8("\xD0\xB3\xD0\xB0\xD0\xB7") << true
                                           << QString::fromUtf8("/s/\xD0\x93\xD0\x90\xD0\x97.csv");
    }

    void symbols()
    {
        QFETCH(QString, symbol);
        QFETCH(bool, valid);
        QFETCH(QString, file);
        QString reason;
        QCOMPARE(SymbolCheck::isValid(symbol, &reason), valid);
        // The reason is filled exactly when the symbol is refused, so callers can test it instead
        // of the return value.
        QCOMPARE(reason.isEmpty(), valid);
        if (!valid)
            QVERIFY(reason.contains("cannot be stored"));
        // A refusal quotes the symbol cut short: it is one line of a warning.
        QVERIFY2(reason.size() <= 200, qPrintable(reason.left(300)));
        // storageFile is also called for refused symbols, and there it must return an empty string
        // rather than a path.
        QCOMPARE(SymbolCheck::storageFile("/s/", symbol), file);
    }

    void excerpt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("quoted");
        const QString ellipsis(QChar(0x2026));
        const QString forty = QString("0123456789").repeated(4);
        const QString pair = QString::fromUtf8("\xF0\x9F\x93\x88");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("short") << "AAPL" << "AAPL";
        QTest::newRow("forty characters") << forty << forty;
        // More than 40 UTF-16 units are cut to 40, then an ellipsis and the full length are added.
        // Here that is 40 kept and "(41 characters)".
        QTest::newRow("forty-one characters") << forty + "X" << forty + ellipsis + " (41 characters)";
        QTest::newRow("ten megabytes") << QString(10 << 20, 'Z')
                                       << QString(40, 'Z') + ellipsis + " (10485760 characters)";
        // excerpt only shortens text; it does not remove control characters.
        QTest::newRow("line feeds kept") << "A\nB" << "A\nB";
        // A surrogate pair across the cut goes whole.
        QTest::newRow("pair across the cut") << forty.left(39) + pair + "tail"
                                             << forty.left(39) + ellipsis + " (45 characters)";
        // Here the pair ends at unit 40, so it is kept whole; the total is 38 + 2 + 4 = 44.
        QTest::newRow("pair before the cut") << forty.left(38) + pair + "tail"
                                             << forty.left(38) + pair + ellipsis + " (44 characters)";
    }

    void excerpt()
    {
        QFETCH(QString, text);
        QFETCH(QString, quoted);
        QCOMPARE(SymbolCheck::excerpt(text), quoted);
    }

    void storageFolderUnderSupport()
    {
        const QString path = QVBexorData::Informator::storagePath();
        QVERIFY(path.startsWith(QDir::homePath()));
        // The trailing slash matches the "/s/" form above, where storageFile appends the file name
        // directly.
        QVERIFY(path.endsWith("/Orvanta2/Storage/"));
    }
};

ORVANTA_TEST_MAIN(TestSymbolCheck)
#include "tst_symbolcheck.moc"
