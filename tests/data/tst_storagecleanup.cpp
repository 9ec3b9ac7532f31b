// What an interrupted save leaves in the storage folder is removed at
// start-up, and nothing else is: series, the fundamentals database, names
// that only look alike, links and folders stay. A second instance, whose
// first may be saving, removes nothing.

#include "support/TestMain.h"

#include "data/StorageCleanup.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

using QVBexorData::StorageCleanup;

namespace {

bool plant(const QString &path)
{
    return TestSupport::writeFile(path, "Date,Open,High,Low,Close,Volume,Adj Close\n");
}

} // namespace

class TestStorageCleanup : public QObject
{
    Q_OBJECT

private slots:
    void onlyTemporariesOfSavesGo_data()
    {
        QTest::addColumn<QString>("name");
        // "file", "folder" or "link" (to a file outside the folder).
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");

        QTest::newRow("temporary of a series") << "AAPL.csv.kQzRtA" << "file" << true;
        QTest::newRow("all upper case") << "MSFT.csv.ABCDEF" << "file" << true;
        QTest::newRow("symbol with a dot") << "ADS.DE.csv.abcdef" << "file" << true;
        QTest::newRow("imported series") << "FOO.IMP.csv.QwErTy" << "file" << true;
        QTest::newRow("index symbol") << "^GDAXI.csv.ZzZzZz" << "file" << true;
        QTest::newRow("series") << "AAPL.csv" << "file" << false;
        QTest::newRow("fundamentals database") << "_meta.tdb" << "file" << false;
        QTest::newRow("database journal") << "_meta.tdb-journal" << "file" << false;
        QTest::newRow("digit among the six") << "AAPL.csv.kQz4tA" << "file" << false;
        QTest::newRow("five letters") << "AAPL.csv.kQzRt" << "file" << false;
        QTest::newRow("seven letters") << "AAPL.csv.kQzRtAb" << "file" << false;
        QTest::newRow("non-ASCII letter") << QString::fromUtf8("AAPL.csv.kQzRt\xc3\xa4") << "file" << false;
        QTest::newRow("no name before") << ".csv.kQzRtA" << "file" << false;
        QTest::newRow("other kind of file") << "AAPL.txt.kQzRtA" << "file" << false;
        QTest::newRow("upper-case extension") << "AAPL.CSV.kQzRtA" << "file" << false;
        QTest::newRow("series named like one") << "AAPL.csv.kQzRtA.csv" << "file" << false;
        QTest::newRow("folder") << "AAPL.csv.kQzRtA" << "folder" << false;
        QTest::newRow("link to a file") << "AAPL.csv.kQzRtA" << "link" << false;
    }

    void onlyTemporariesOfSavesGo()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);

        QTemporaryDir storage;
        QTemporaryDir elsewhere;
        const QString series = storage.filePath(QStringLiteral("AAPL.csv"));
        if (name != QLatin1String("AAPL.csv"))
            QVERIFY(plant(series));
        const QString path = storage.filePath(name);
        const QString target = elsewhere.filePath(QStringLiteral("kept.csv"));
        if (kind == QLatin1String("file")) {
            QVERIFY(plant(path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
            QVERIFY(plant(path + QStringLiteral("/inside.csv.kQzRtA")));
        } else {
            QVERIFY(plant(target));
            QVERIFY(QFile::link(target, path));
        }

        const QStringList gone = StorageCleanup::removeSaveTemporaries(storage.path());

        QCOMPARE(gone, removed ? QStringList(name) : QStringList());
        QCOMPARE(QFileInfo(path).exists() || QFileInfo(path).isSymLink(), !removed);
        QVERIFY(QFile::exists(series));
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::exists(target));
        if (kind == QLatin1String("folder"))
            QVERIFY(QFile::exists(path + QStringLiteral("/inside.csv.kQzRtA")));
    }

    // The names Qt itself makes for the temporary of a save over "AAPL.csv"
    // (QSaveFile and QTemporaryFile draw them the same way), not our idea of
    // them.
    void qtsOwnTemporaryNamesAreKnown()
    {
        QTemporaryDir storage;
        QStringList made;
        for (int i = 0; i < 200; ++i) {
            QTemporaryFile file(storage.filePath(QStringLiteral("AAPL.csv")));
            file.setAutoRemove(false);
            QVERIFY(file.open());
            made << QFileInfo(file.fileName()).fileName();
        }
        QStringList gone = StorageCleanup::removeSaveTemporaries(storage.path());
        made.sort();
        gone.sort();
        QCOMPARE(gone, made);
        QCOMPARE(QDir(storage.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A save that was not interrupted leaves nothing for the cleanup.
    void aFinishedSaveLeavesTheSeries()
    {
        QTemporaryDir storage;
        for (int round = 0; round < 2; ++round) {
            QSaveFile file(storage.filePath(QStringLiteral("AAPL.csv")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Date,Open,High,Low,Close,Volume,Adj Close\n");
            QVERIFY(file.commit());
        }
        QCOMPARE(StorageCleanup::removeSaveTemporaries(storage.path()), QStringList());
        QCOMPARE(QDir(storage.path()).entryList(QDir::Files), QStringList({"AAPL.csv"}));
    }

    // The first instance on a folder removes the leftovers; one that starts
    // while the first runs leaves what it finds, since the first may be
    // between the two steps of a save; after the first has gone, the next
    // one is first again.
    void onlyTheInstanceHoldingTheFolderRemoves()
    {
        QTemporaryDir storage;
        const QString leftover = storage.filePath(QStringLiteral("AAPL.csv.kQzRtA"));
        QVERIFY(plant(leftover));
        {
            const auto first = StorageCleanup::claim(storage.path());
            QVERIFY(first && !first->isRunning());
            QVERIFY(!QFile::exists(leftover));

            QVERIFY(plant(leftover));
            const auto second = StorageCleanup::claim(storage.path());
            QVERIFY(second && second->isRunning());
            QVERIFY(QFile::exists(leftover));

            // Another folder is another program's business.
            QTemporaryDir other;
            const QString otherLeftover = other.filePath(QStringLiteral("MSFT.csv.AbCdEf"));
            QVERIFY(plant(otherLeftover));
            const auto third = StorageCleanup::claim(other.path());
            QVERIFY(!third->isRunning());
            QVERIFY(!QFile::exists(otherLeftover));
        }
        const auto next = StorageCleanup::claim(storage.path() + QStringLiteral("/"));
        QVERIFY(!next->isRunning());
        QVERIFY(!QFile::exists(leftover));
    }

    void missingFolderIsNothingToDo()
    {
        QTemporaryDir parent;
        QCOMPARE(StorageCleanup::removeSaveTemporaries(parent.filePath(QStringLiteral("Storage"))),
                 QStringList());
    }
};

ORVANTA_TEST_MAIN(TestStorageCleanup)
#include "tst_storagecleanup.moc"
