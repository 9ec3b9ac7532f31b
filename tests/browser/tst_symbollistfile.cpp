// Symbol list files: the exact bytes written, what a file reads as, and a
// failed write that keeps the old list.

#include "support/FileLimits.h"
#include "support/TestMain.h"

#include "browser/SymbolListFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

using QVBexorBrowser::SymbolListFile;

class TestSymbolListFile : public QObject
{
    Q_OBJECT

private slots:
    void writesOneLineWithoutEnd_data()
    {
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QByteArray>("bytes");
        // Entries are joined with ';' and nothing follows the last one: there is no line feed, and
        // an empty list writes a zero-byte file.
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
        // Reading splits at every ';' and keeps each piece as it is. A trailing separator
        // therefore gives an empty last entry, and an empty file gives one empty entry rather than
        // none.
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
        // parse() on the bytes and read() on a file holding them must give the same list.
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
        // Entries with a NUL, with a path step such as "../x", or starting with a dot are refused.
        // Empty entries go into neither list, and each list keeps the input order.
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
        // Each control character becomes \x with two uppercase hex digits, and the whole entry is
        // put in double quotes; "../x" has no control characters and is only quoted.
        QCOMPARE(SymbolListFile::printable(QString::fromLatin1("\0IBM\n", 5)), QStringLiteral("\"\\x00IBM\\x0A\""));
        QCOMPARE(SymbolListFile::printable("../x"), QStringLiteral("\"../x\""));
    }

    // Whatever a list holds, what is written reads back the same.
    void writtenListsReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("list.sym");
        // The lists cover one entry, non-ASCII text with punctuation, and an empty entry in the
        // middle. An empty list is not among them, because an empty file reads back as one empty
        // entry.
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
        // The ".sym" check is case-sensitive: "LIST.SYM" still gets ".sym" appended, and any other
        // extension is kept with ".sym" added after it.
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
        // read() is handed a list that already holds an entry, which shows that a failed read
        // leaves it unchanged.
        QStringList read{"kept"};
        QString error;
        QVERIFY(!SymbolListFile::read(dir.filePath("missing.sym"), &read, &error));
        QCOMPARE(read, QStringList{"kept"});
        // The error text names the file that could not be read.
        QVERIFY(error.contains("missing.sym"));

        // A folder stands where the file should go: nothing can be written.
        const QString blocked = dir.filePath("blocked.sym");
        QVERIFY(QDir().mkpath(blocked));
        error.clear();
        QVERIFY(!SymbolListFile::write(blocked, {"A"}, &error));
        QVERIFY(!error.isEmpty());
        // The failed write must neither remove nor replace the folder.
        QVERIFY(QFileInfo(blocked).isDir());
    }

    // A list the disk takes only in part never replaces the old one: under
    // a file-size limit and on a full file system the old list stays whole,
    // nothing is left beside it, and the error names the file and the cause.
    void aListThatDoesNotFitKeepsTheOldOne_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("reason");
        // The limits are 1, 2 and 4 KiB, all below the size of the new list. The reason is the
        // errno whose system text must end the error message.
        QTest::newRow("ulimit -f 1") << "1" << EFBIG;
        QTest::newRow("ulimit -f 2") << "2" << EFBIG;
        QTest::newRow("ulimit -f 4") << "4" << EFBIG;
        QTest::newRow("full file system") << "full" << ENOSPC;
    }

    void aListThatDoesNotFitKeepsTheOldOne()
    {
        QFETCH(QString, where);
        QFETCH(int, reason);

        const QByteArray oldList = "AAPL;MSFT;TSLA";
        QStringList symbols;
        // 1000 symbols, "S0000" to "S0999", of five characters each, plus 999 separators make 5999
        // bytes, more than any limit in the rows.
        for (int i = 0; i < 1000; ++i)
            symbols << QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
        // The lambda returns a four-line report: the outcome, the error text, the file's contents
        // after the attempt, and the names of the files left in the folder, so every check below
        // reads one returned value.
        const auto write = [&](const QString &folder) {
            const QString path = folder + QStringLiteral("/lastknown.sym");
            // If the old list cannot be written first, or the file system cannot be filled, the
            // one-line "no fixture" comes back and fails the line count below.
            if (!TestSupport::writeFile(path, oldList) || (where == QLatin1String("full") && !TestSupport::fillUp(folder)))
                return QByteArray("no fixture");
            QString error;
            const bool written = SymbolListFile::write(path, symbols, &error);
            // Hidden files are listed as well, so any dot-named file left beside the list would
            // show up.
            const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
            return QByteArray(written ? "written" : "failed") + '\n' + error.toUtf8() + '\n'
                   + TestSupport::readFile(path) + '\n' + left.join(' ').toUtf8();
        };
        QTemporaryDir dir;
        // The full case runs on a 64 KiB file system; the others run under a file-size limit of
        // the row's number times 1024 bytes.
        const QByteArray said = where == QLatin1String("full")
                                    ? TestSupport::onSmallFileSystem(64 * 1024, write)
                                    : TestSupport::underFileSizeLimit(where.toInt() * 1024, [&] { return write(dir.path()); });
        // A report that starts with "unavailable" skips the test, with the report as the reason.
        if (said.startsWith("unavailable"))
            QSKIP(said.constData());

        const QList<QByteArray> lines = said.split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QByteArray("failed"));
        // The error must contain the file's name and end with the system's text for the expected
        // errno.
        QVERIFY2(lines.at(1).contains("lastknown.sym") && lines.at(1).endsWith(qt_error_string(reason).toUtf8()),
                 lines.at(1).constData());
        QCOMPARE(lines.at(2), oldList);
        // On the full file system, only the filler file may sit beside the list; under a size
        // limit, the old list must be alone.
        QCOMPARE(lines.at(3), where == QLatin1String("full") ? QByteArray(".filler lastknown.sym") : QByteArray("lastknown.sym"));
    }
};

ORVANTA_TEST_MAIN(TestSymbolListFile)
#include "tst_symbollistfile.moc"
