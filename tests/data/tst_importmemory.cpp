// The memory an import holds: reading a large source never costs more than
// a small multiple of its size. Each import runs in a child process of its
// own, whose high-water mark of resident memory (VmHWM), less what it held
// when it began, is the import's own peak.

#include "support/ChildPeak.h"
#include "support/TestMain.h"

#include "data/QuoteImports.h"
#include "data/SymbolCheck.h"

#include <functional>

using QVBexorData::QuoteImporter;

using Import = std::function<bool(QuoteImporter &, const QString &path)>;
using Row = std::function<QByteArray(int index)>;
Q_DECLARE_METATYPE(Import)
Q_DECLARE_METATYPE(Row)

namespace {

constexpr qint64 kFileBytes = 24 * 1024 * 1024;

// The prices of row `i`: a slow wave, with every digit a float can show.
QByteArray prices(int i)
{
    const double base = 100.0 + (i % 9973) * 0.01;
    return QByteArray::number(base, 'f', 4) + ',' + QByteArray::number(base + 1.25, 'f', 4) + ','
           + QByteArray::number(base - 1.5, 'f', 4) + ',' + QByteArray::number(base + 0.5, 'f', 4);
}

QByteArray sourceText(const QByteArray &head, const Row &row)
{
    QByteArray text = head;
    text.reserve(int(kFileBytes) + 256);
    for (int i = 0; text.size() < kFileBytes; ++i)
        text += row(i);
    return text;
}

} // namespace

class TestImportMemory : public QObject
{
    Q_OBJECT

private slots:
    void peakStaysWithinThreeTimesTheFile_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<Row>("row");
        QTest::addColumn<Import>("import");

        // Minute bars oldest first, 1,440 a day.
        QTest::newRow("MetaTrader") << "BIG.M1.csv" << QByteArray() << Row([](int i) {
            const QDateTime at = QDateTime(QDate(2005, 1, 3), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 60);
            return at.toString(QStringLiteral("yyyy.MM.dd,HH:mm")).toLatin1() + ',' + prices(i) + ','
                   + QByteArray::number(i % 10000) + '\n';
        }) << Import([](QuoteImporter &importer, const QString &path) {
            return importer.importMetaTraderFile(path);
        });
        // Daily bars newest first, one a date, in short rows.
        QTest::newRow("own format") << "BIG.csv" << QByteArray("Date,Open,High,Low,Close,Volume,Adj Close\n")
                                    << Row([](int i) {
                                           return QDate(9999, 12, 31).addDays(-i).toString(Qt::ISODate).toLatin1()
                                                  + ",1,2,0.5," + QByteArray::number(1 + i % 7) + ",0,1\n";
                                       })
                                    << Import([](QuoteImporter &importer, const QString &path) {
                                           return importer.importOrvantaFile(path);
                                       });
        // Two hundred tickers, all of a day together.
        QTest::newRow("multi-symbol") << "export.txt" << QByteArray("TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\n")
                                      << Row([](int i) {
                                             return "T" + QByteArray::number(i % 200) + ','
                                                    + QDate(1990, 1, 1).addDays(i / 200).toString("yyyyMMdd").toLatin1()
                                                    + ',' + prices(i) + ',' + QByteArray::number(i) + '\n';
                                         })
                                      << Import([](QuoteImporter &importer, const QString &path) {
                                             return importer.importRBKFile(path);
                                         });
    }

    void peakStaysWithinThreeTimesTheFile()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("AddressSanitizer keeps freed memory and shadows every byte");
#endif
        QFETCH(QString, fileName);
        QFETCH(QByteArray, head);
        QFETCH(Row, row);
        QFETCH(Import, import);
        QTemporaryDir folder;
        const QString path = folder.path() + "/" + fileName;
        {
            const QByteArray text = sourceText(head, row);
            QVERIFY(TestSupport::writeFile(path, text));
        }
        const qint64 fileBytes = QFileInfo(path).size();
        const QString storage = folder.path() + "/Storage/";
        const TestSupport::ChildRun run = TestSupport::runInChild([&] {
            QuoteImporter importer([&](const QString &symbol) {
                return QVBexorData::SymbolCheck::storageFile(storage, symbol);
            });
            return import(importer, path);
        });
        // The peak in bytes; -1 when the child failed or the import did.
        const qint64 peak = run.done && run.peakKb >= 0 ? run.peakKb * 1024 : -1;
        QVERIFY2(peak > 0, "the import failed");
        QVERIFY2(peak <= 3 * fileBytes,
                 qPrintable(QStringLiteral("%1 MB at the peak for a file of %2 MB")
                                .arg(double(peak) / (1 << 20), 0, 'f', 1)
                                .arg(double(fileBytes) / (1 << 20), 0, 'f', 1)));
        // The import did its work.
        QVERIFY(!QDir(storage).entryList(QDir::Files).isEmpty());
    }
};

ORVANTA_TEST_MAIN(TestImportMemory)
#include "tst_importmemory.moc"
