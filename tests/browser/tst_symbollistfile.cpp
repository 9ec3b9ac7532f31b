// Symbol list files: the exact bytes written, what a file reads as, and a
// failed write that keeps the old list.

#include "support/TestMain.h"

#include "browser/SymbolListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using QVBexorBrowser::SymbolListFile;

class TestSymbolListFile : public QObject
{
    Q_OBJECT

private slots:
    void writesOneLineWithoutEnd_data()
    {
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("three") << QStringList{"A", "B", "C"} << QByteArray("A;B;C");
        QTest::newRow("empty list") << QStringList{} << QByteArray();
        QTest::newRow("one") << QStringList{"^GDAXI"} << QByteArray("^GDAXI");
        QTest::newRow("case kept") << QStringList{"aapl", "ADS.DE"} << QByteArray("aapl;ADS.DE");
    }

    void writesOneLineWithoutEnd()
    {
        QFETCH(QStringList, symbols);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("list.sym");
        QString error;
        QVERIFY2(SymbolListFile::write(path, symbols, &error), qPrintable(error));
        QCOMPARE(TestSupport::readFile(path), bytes);
        QCOMPARE(QFileInfo(path).size(), qint64(bytes.size()));
    }

    void readsEveryPart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("symbols");
        QTest::newRow("plain") << QByteArray("A;B;C") << QStringList{"A", "B", "C"};
        QTest::newRow("trailing separator") << QByteArray("A;B;") << QStringList{"A", "B", ""};
        QTest::newRow("empty file") << QByteArray() << QStringList{""};
        QTest::newRow("nothing trimmed") << QByteArray(" a ;b\n") << QStringList{" a ", "b\n"};
        QTest::newRow("NUL stays in its entry")
            << QByteArray("A;B\0;C", 6) << QStringList{"A", QString::fromLatin1("B\0", 2), "C"};
        QTest::newRow("two separators") << QByteArray(";;") << QStringList{"", "", ""};
    }

    void readsEveryPart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, symbols);
        QCOMPARE(SymbolListFile::parse(bytes), symbols);
        QTemporaryDir dir;
        const QString path = dir.filePath("list.sym");
        QVERIFY(TestSupport::writeFile(path, bytes));
        QStringList read;
        QVERIFY(SymbolListFile::read(path, &read));
        QCOMPARE(read, symbols);
    }

    // What the list cannot show is set aside, never dropped; an empty
    // entry names nothing and goes.
    void splitSetsRefusedEntriesAside_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("usable");
        QTest::addColumn<QStringList>("refused");
        QTest::newRow("all usable") << QStringList{"aapl", "^GDAXI", "SAP.DE"}
                                    << QStringList{"aapl", "^GDAXI", "SAP.DE"} << QStringList{};
        QTest::newRow("NUL") << QStringList{"A", QString::fromLatin1("\0IBM", 4)} << QStringList{"A"}
                             << QStringList{QString::fromLatin1("\0IBM", 4)};
        QTest::newRow("path and hidden name") << QStringList{"../x", ".X", "B"} << QStringList{"B"}
                                              << QStringList{"../x", ".X"};
        QTest::newRow("empty entries") << QStringList{"", "A", ""} << QStringList{"A"} << QStringList{};
    }

    void splitSetsRefusedEntriesAside()
    {
        QFETCH(QStringList, entries);
        QFETCH(QStringList, usable);
        QFETCH(QStringList, refused);
        QStringList gotUsable;
        QStringList gotRefused;
        SymbolListFile::split(entries, &gotUsable, &gotRefused);
        QCOMPARE(gotUsable, usable);
        QCOMPARE(gotRefused, refused);
    }

    void printableShowsControlCharacters()
    {
        QCOMPARE(SymbolListFile::printable(QString::fromLatin1("\0IBM\n", 5)), QStringLiteral("\"\\x00IBM\\x0A\""));
        QCOMPARE(SymbolListFile::printable("../x"), QStringLiteral("\"../x\""));
    }

    // Whatever a list holds, what is written reads back the same.
    void writtenListsReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.sym");
        for (const QStringList &symbols : {QStringList{"A"}, QStringList{"MÜNCHEN.DE", "^DJI", "EURUSD=X"},
                                           QStringList{"A", "", "B"}}) {
            QVERIFY(SymbolListFile::write(path, symbols));
            QStringList read;
            QVERIFY(SymbolListFile::read(path, &read));
            QCOMPARE(read, symbols);
        }
    }

    void extensionIsAddedUnlessPresent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("bare") << "x" << "x.sym";
        QTest::newRow("present") << "/tmp/list.sym" << "/tmp/list.sym";
        QTest::newRow("capitals") << "LIST.SYM" << "LIST.SYM.sym";
        QTest::newRow("other extension") << "list.txt" << "list.txt.sym";
    }

    void extensionIsAddedUnlessPresent()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QCOMPARE(SymbolListFile::withExtension(name), path);
    }

    void failuresSayWhyAndKeepTheOldFile()
    {
        QTemporaryDir dir;
        QStringList read{"kept"};
        QString error;
        QVERIFY(!SymbolListFile::read(dir.filePath("missing.sym"), &read, &error));
        QCOMPARE(read, QStringList{"kept"});
        QVERIFY(error.contains("missing.sym"));

        // A folder stands where the file should go: nothing can be written.
        const QString blocked = dir.filePath("blocked.sym");
        QVERIFY(QDir().mkpath(blocked));
        error.clear();
        QVERIFY(!SymbolListFile::write(blocked, {"A"}, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(QFileInfo(blocked).isDir());
    }
};

ORVANTA_TEST_MAIN(TestSymbolListFile)
#include "tst_symbollistfile.moc"
