// The migration of first-version data, on a first-version tree the test
// makes: what lands where on a first, second and third run, the stored
// series merged rather than replaced, "Prices only", dropped folder
// addresses, a link cycle, and the closing message.
#include "widgets/App.h"

#include "app/OV1DropArea.h"
#include "app/OV1MigrationDlg.h"
#include "browser/CompositeBrowser.h"
#include "browser/StorageBrowser.h"
#include "data/Informator.h"
#include "indicators/IndicatorFactory.h"
#include "scripting/Scripting.h"
#include "scripting/UserIndicator.h"
#include "support/DialogAnswers.h"
#include "support/TestMain.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QByteArray kHeader = "Date,Open,High,Low,Close,Volume,Adj Close\n";

QString target()
{
    return QVBexorView::UserIndicator::indicatorsLocation();
}

void put(const QString &path, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(TestSupport::writeFile(path, bytes));
}

// Every file below `folder`, relative, with its bytes.
QMap<QString, QByteArray> tree(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), TestSupport::readFile(path));
    }
    return files;
}

QString diff(const QString &expected, const QString &actual)
{
    QProcess process;
    process.start(QStringLiteral("diff"), {QStringLiteral("-r"), expected, actual});
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

class TestMigration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void droppedAddresses_data();
    void droppedAddresses();
    void threeRuns();
    void pricesOnlyLeavesTheIndicatorsAlone();
    void boxesEnableMigrate();
    void keyIsThirtyTwoCharacters();

private:
    // Runs the assistant over the first version's folder with the boxes
    // given and returns the closing message.
    QString migrate(bool indicators, bool prices);

    QTemporaryDir m_scratch;
    QString m_first;
    std::unique_ptr<QVBexorBrowser::CompositeBrowser> m_pBrowser;
};

void TestMigration::initTestCase()
{
    QVBexorView::IndicatorFactory::install();
    QVBexorView::Scripting::install();
    // The browser starts with an empty last list, so it asks for nothing.
    put(QVBexorBrowser::StorageBrowser::lastKnownSymbolsPath(), QByteArray());
    m_pBrowser = std::make_unique<QVBexorBrowser::CompositeBrowser>();

    m_first = m_scratch.filePath("Orvanta1");
    const QString ind = m_first + "/UserIndicators/";
    put(ind + "A.js", "first A");
    put(ind + "B.js", "first B");
    put(ind + "Moon.bin", "first moon");
    put(ind + "zodiak.bin", "first zodiak, other case");
    put(ind + ".hidden.js", "hidden");
    put(ind + "sub/C.js", "first C");
    put(ind + "sub/E.bin", "compressed in a subfolder");
    put(ind + "sub/deep/D.js", "first D");
    put(ind + "sub/UserIndicators/F.js", "first F");
    QVERIFY(QFile::link(m_first + "/UserIndicators", ind + "sub/loop"));
    put(m_first + "/Storage/AAPL.csv", kHeader + "2014-01-30,1,2,1,1.5,10,1.5\n2014-01-29,6,7,5,6.5,600,6.5\n");
    put(m_first + "/Storage/BAD.csv", "not a price file\n");
}

void TestMigration::init()
{
    QDir(target()).removeRecursively();
    put(target() + "/A.js", "mine A");
}

QString TestMigration::migrate(bool indicators, bool prices)
{
    OV1MigrationDlg dialog;
    dialog.setBrowser(m_pBrowser.get());
    dialog.slotUrlsDropped({QUrl::fromLocalFile(m_first)});
    if (indicators)
        dialog.indicatorsBox()->click();
    if (prices)
        dialog.pricesBox()->click();
    TestSupport::DialogAnswers answers({0x400});
    dialog.migrateButton()->click();
    return answers.asked().value(0);
}

void TestMigration::droppedAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("recognised");
    QTest::newRow("folder") << "Orvanta1" << true;
    QTest::newRow("folder with a slash") << "Orvanta1/" << true;
    QTest::newRow("folder without indicators") << "Orvanta1/Storage" << false;
}

void TestMigration::droppedAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, recognised);
    OV1MigrationDlg dialog;
    TestSupport::DialogAnswers answers({0x400});
    dialog.slotUrlsDropped({QUrl::fromLocalFile(m_scratch.filePath(address))});
    QCOMPARE(answers.asked().size(), recognised ? 0 : 1);
    QCOMPARE(dialog.dropArea()->isHidden(), recognised);
    if (recognised) {
        QCOMPARE(dialog.userIndicatorsFolder().absolutePath(), m_first + "/UserIndicators");
        QCOMPARE(dialog.storageFolder().absolutePath(), m_first + "/Storage");
    }
}

void TestMigration::threeRuns()
{
    const QString stored = QVBexorData::Informator::storagePath() + "AAPL.csv";
    put(stored, kHeader + "2014-01-31,9,10,8,9.5,900,9.5\n2014-01-30,8,9,7,8.5,800,8.5\n");

    const QString message = migrate(true, true);
    QVERIFY2(message.contains("BAD"), qPrintable(message));
    QVERIFY(!message.contains("succesful"));

    // The expected tree, as diff sees it: A kept with the first version's
    // beside it, the program's own Moon.bin, subfolders mirrored (a deeper
    // "UserIndicators" is only a folder name), no compressed files from
    // the first version, nothing hidden, the link not followed.
    QFile moon(":/Moon.bin");
    QVERIFY(moon.open(QIODevice::ReadOnly));
    QTemporaryDir expected;
    put(expected.filePath("A.js"), "mine A");
    put(expected.filePath("A.js.OV1"), "first A");
    put(expected.filePath("B.js"), "first B");
    put(expected.filePath("Moon.bin"), moon.readAll());
    put(expected.filePath("sub/C.js"), "first C");
    put(expected.filePath("sub/deep/D.js"), "first D");
    put(expected.filePath("sub/UserIndicators/F.js"), "first F");
    QCOMPARE(diff(expected.path(), target()), QString());

    // The stored series keeps its bars and gains the missing date.
    const QByteArray merged = TestSupport::readFile(stored);
    QVERIFY(merged.contains("\n2014-01-31,9,10,8,9.5,900,"));
    QVERIFY(merged.contains("\n2014-01-30,8,9,7,8.5,800,"));
    QVERIFY(merged.contains("\n2014-01-29,6,7,5,6.5,600,"));

    // A second run puts the first version's files beside those of the
    // first run; a third adds nothing, and the user's own file never changes.
    migrate(true, false);
    const QMap<QString, QByteArray> second = tree(target());
    QCOMPARE(second.value("B.js.OV1"), QByteArray("first B"));
    QCOMPARE(second.value("sub/deep/D.js.OV1"), QByteArray("first D"));
    QVERIFY(!second.contains("A.js.OV1.OV1"));
    QCOMPARE(second.size(), 7 + 4);
    QCOMPARE(migrate(true, false), QStringLiteral("The data is succesful migrated into Orvanta2"));
    QCOMPARE(tree(target()), second);
    QCOMPARE(second.value("A.js"), QByteArray("mine A"));
}

void TestMigration::pricesOnlyLeavesTheIndicatorsAlone()
{
    const QMap<QString, QByteArray> before = tree(target());
    migrate(false, true);
    QCOMPARE(tree(target()), before);
}

void TestMigration::boxesEnableMigrate()
{
    OV1MigrationDlg dialog;
    QVERIFY(dialog.parseFolders({m_first}));
    dialog.setMigrateMode();
    QVERIFY(!dialog.migrateButton()->isEnabled());
    dialog.pricesBox()->click();
    QVERIFY(dialog.migrateButton()->isEnabled());
    dialog.indicatorsBox()->click();
    dialog.pricesBox()->click();
    dialog.indicatorsBox()->click();
    QVERIFY(!dialog.migrateButton()->isEnabled());
}

// The first version's key: 32 characters, the same on every call, and not
// the text the program keeps (which is stored reversed).
void TestMigration::keyIsThirtyTwoCharacters()
{
    const QString key = OV1MigrationDlg::key();
    QCOMPARE(key.size(), 32);
    QCOMPARE(OV1MigrationDlg().key(), key);
    QString stored = key;
    std::reverse(stored.begin(), stored.end());
    QVERIFY(stored != key);
}

ORVANTA_APP_TEST_MAIN(TestMigration)
#include "tst_migration.moc"
