// The symbol scanner against the loopback quotes service: how candidates
// are dressed, a whole scan, a start beyond the end, stopping and starting
// again while a request waits, and alphabets it cannot take.
#include "browser/Scanner.h"
#include "data/DataUpdater.h"
#include "data/Informator.h"
#include "support/LoopbackService.h"
#include "support/TestMain.h"
#include "widgets/App.h"
#include "support/TestSupport.h"
#include "../data/ServiceData.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using QVBexorBrowser::Scanner;
using TestSupport::LoopbackService;
using TestSupport::ServiceData;

// Each private slot is run by QtTest as one test, with init before it and cleanup after it, so
// every test gets fresh storage and a freshly started loopback service.
class TestScanner : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void candidates_data();
    void candidates();
    void wholeScan();
    void startBeyondTheEnd();
    void restartWhileARequestWaits();
    void unusableAlphabetOrPadding();

private:
    // A scanner over "XYZ" with padding 1 and prefix "FO": the candidates
    // FOX, FOY, FOX; the service knows FOY only.
    void prepare(Scanner &scanner);
    // The candidates the scanner's updater was asked for, in order, told by
    // its answers: failed(candidate) for an unknown one, done(candidate)
    // for one that left a series.
    static QStringList *answered(Scanner &scanner);

    // The companies and histories the loopback service answers from; init refills it so that only
    // FOY is known.
    ServiceData m_data;
    // Reset in cleanup so that each test's service is stopped before the next init starts another
    // over the same data.
    std::unique_ptr<LoopbackService> m_pService;
};

void TestScanner::init()
{
    // Stored series from an earlier test would otherwise be on disk when this scan starts.
    QDir(QVBexorData::Informator::storagePath()).removeRecursively();
    m_data.clearCompanies();
    m_data.addCompany(QStringLiteral("FOY"), QStringLiteral("Foy"), QStringLiteral("NYSE"));
    // Two daily bars are enough for FOY to be found; any other candidate gets no history and is
    // reported through failed.
    m_data.setHistory(QStringLiteral("FOY"), "Date,Open,High,Low,Close,Volume,Adj Close\n"
                                             "2014-01-31,10,11,9,10.2,100,10.2\n"
                                             "2014-01-30,10,11,9,10.0,100,10.0\n");
    // Built only after the data is filled, since the service is given the data's path.
    m_pService = std::make_unique<LoopbackService>(m_data.path());
    QVERIFY(m_pService->start());
    m_pService->useAsService();
}

void TestScanner::cleanup()
{
    m_pService.reset();
}

void TestScanner::prepare(Scanner &scanner)
{
    scanner.symbolsField()->setText(QStringLiteral("XYZ"));
    scanner.paddingBox()->setValue(1);
    scanner.prefixField()->setText(QStringLiteral("FO"));
    scanner.postfixField()->clear();
}

QStringList *TestScanner::answered(Scanner &scanner)
{
    auto *symbols = new QStringList;
    QVBexorData::DataUpdater *updater = scanner.dataUpdater();
    // The updater as context object drops these connections when it is destroyed, before the list
    // is deleted.
    connect(updater, &QVBexorData::DataUpdater::failed, updater,
            [symbols](const QString &symbol) { *symbols << symbol; });
    connect(updater, &QVBexorData::DataUpdater::done, updater, [symbols](const QString &symbol) {
        // A done signal with an empty symbol is not an answer for a candidate and is left out.
        if (!symbol.isEmpty())
            *symbols << symbol;
    });
    connect(updater, &QObject::destroyed, [symbols] { delete symbols; });
    return symbols;
}

// Rows from the table: fill "0" pads start 7 to "0007.de" at padding 4, an empty fill leaves
// "7.de", and of the fill "0xy" only its first character is used, giving "P0007".
void TestScanner::candidates_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<int>("padding");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("postfix");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("candidate");

    QTest::newRow("defaults") << "" << 4 << "" << ".de" << 0 << "0.de";
    QTest::newRow("filled to the padding") << "0" << 4 << "" << ".de" << 7 << "0007.de";
    QTest::newRow("no fill") << "" << 4 << "" << ".de" << 7 << "7.de";
    QTest::newRow("first fill character only") << "0xy" << 4 << "P" << "" << 7 << "P0007";
    QTest::newRow("two places") << "_" << 2 << "" << "" << 50 << "0D";
}

void TestScanner::candidates()
{
    QFETCH(QString, fill);
    QFETCH(int, padding);
    QFETCH(QString, prefix);
    QFETCH(QString, postfix);
    QFETCH(int, start);
    QFETCH(QString, candidate);

    Scanner scanner;
    scanner.fillField()->setText(fill);
    scanner.paddingBox()->setValue(padding);
    scanner.prefixField()->setText(prefix);
    scanner.postfixField()->setText(postfix);
    scanner.startValueBox()->setValue(start);
    // The stopping branch takes the fields and the start value and sends
    // nothing.
    scanner.slotScan();
    // drawCandidate is compared without a scan, so each row checks only how the fields and start
    // value shape one candidate.
    QCOMPARE(scanner.drawCandidate(), candidate);
    QVERIFY(!scanner.isRequesting());
}

void TestScanner::wholeScan()
{
    Scanner scanner;
    prepare(scanner);
    const QStringList *candidates = answered(scanner);
    QSignalSpy found(&scanner, &Scanner::found);
    scanner.scanButton()->click();
    // The fields stay locked while a scan runs, so the alphabet cannot change under it.
    QVERIFY(!scanner.symbolsField()->isEnabled());
    QTRY_VERIFY(!scanner.isRequesting() && scanner.progress()->value() == 100);
    // Signals that arrive after the last answer would change the counts below, so they are given
    // time to come in first.
    QTest::qWait(50);

    // Three answers for the three candidates from prepare; FOX is asked for twice.
    QCOMPARE(*candidates, QStringList({"FOX", "FOY", "FOX"}));
    QCOMPARE(found.count(), 1);
    QCOMPARE(found.first().first().toString(), QStringLiteral("FOY"));
    QCOMPARE(scanner.foundCount(), 1);
    QVERIFY(scanner.status()->text().contains("Scaned 3 of 3<BR>Found: 1<BR>Current: X"));
    // Complete: the button still reads "&Stop" until the user clicks it.
    QVERIFY(scanner.scanButton()->isChecked());
    QCOMPARE(scanner.scanButton()->text(), QStringLiteral("&Stop"));
    scanner.scanButton()->click();
    QCOMPARE(scanner.scanButton()->text(), QStringLiteral("&Scan"));
    QVERIFY(scanner.symbolsField()->isEnabled());
    // Stopping resets the found count, so counts from one scan do not carry into the next.
    QCOMPARE(scanner.foundCount(), 0);
}

void TestScanner::startBeyondTheEnd()
{
    Scanner scanner;
    prepare(scanner);
    scanner.startValueBox()->setValue(5);
    const QStringList *candidates = answered(scanner);
    scanner.scanButton()->click();
    // No state marks the end of this scan, so a fixed wait lets any further request show up in the
    // list.
    QTest::qWait(300);
    QCOMPARE(*candidates, QStringList({"FOY"}));
    QCOMPARE(scanner.progress()->value(), 0);
    QCOMPARE(scanner.scanButton()->text(), QStringLiteral("&Stop"));
}

// Stop and Start while the first request waits: its answer is still
// reported, but only the new scan draws on, in one chain.
void TestScanner::restartWhileARequestWaits()
{
    Scanner scanner;
    prepare(scanner);
    scanner.startValueBox()->setValue(1);
    const QStringList *candidates = answered(scanner);
    QSignalSpy found(&scanner, &Scanner::found);
    bool restartedWhileWaiting = false;
    QTimer::singleShot(0, &scanner, [&] {
        restartedWhileWaiting = scanner.isRequesting();
        scanner.scanButton()->click();
        scanner.startValueBox()->setValue(0);
        scanner.scanButton()->click();
    });
    scanner.scanButton()->click();
    QTRY_VERIFY(!scanner.isRequesting() && scanner.progress()->value() == 100);
    QTest::qWait(100);

    QVERIFY(restartedWhileWaiting);
    // The first FOY is the answer to the request that was waiting; FOX, FOY, FOX are the new scan
    // from start 0.
    QCOMPARE(*candidates, QStringList({"FOY", "FOX", "FOY", "FOX"}));
    // Both FOY answers emit found, but only the new scan's answer is counted, because the stop
    // reset the count.
    QCOMPARE(found.count(), 2);
    QCOMPARE(scanner.foundCount(), 1);
}

void TestScanner::unusableAlphabetOrPadding()
{
    Scanner scanner;
    scanner.symbolsField()->setText(QStringLiteral("A"));
    // A one-symbol alphabet leaves the button off and puts a message in the status.
    QVERIFY(!scanner.scanButton()->isEnabled());
    QVERIFY(!scanner.status()->text().isEmpty());
    scanner.symbolsField()->setText(QStringLiteral("AB"));
    QVERIFY(scanner.scanButton()->isEnabled());
    QCOMPARE(scanner.generator().symbols(), QStringLiteral("AB"));

    scanner.symbolsField()->setText(QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_-"));
    scanner.paddingBox()->setValue(13);
    QVERIFY(!scanner.scanButton()->isEnabled());
    // The refused padding leaves the generator's earlier padding of 4.
    QCOMPARE(scanner.generator().padding(), 4);
    scanner.paddingBox()->setValue(12);
    QVERIFY(scanner.scanButton()->isEnabled());
    // The 38-symbol alphabet at padding 12 gives 38 to the 12th; that still fits in a qint64,
    // while 38 to the 13th, about 3.4e20, would not, and padding 13 left the button off.
    QCOMPARE(scanner.generator().num(), qint64(9065737908494995456LL));
}

ORVANTA_APP_TEST_MAIN(TestScanner)
#include "tst_scanner.moc"
