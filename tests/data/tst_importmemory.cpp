// The memory an import holds: reading a large source never costs more than
// a small multiple of its size, and merging it into a stored series a small
// multiple of the two files. Each import runs in a child process of its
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

// What the store holds of the file's symbol before a merge: nothing, a
// small series (the newest 1,000 rows of the file's own import), or the
// file's own import whole.
enum class Stored { Nothing, Small, Copy };
Q_DECLARE_METATYPE(Stored)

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

QuoteImporter importerInto(const QString &storage)
{
    return QuoteImporter([storage](const QString &symbol) {
        return QVBexorData::SymbolCheck::storageFile(storage, symbol);
    });
}

// Keeps the first line and `rows` rows of the file at `path`.
bool cutTo(const QString &path, int rows)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray kept;
    for (int i = 0; i <= rows && !file.atEnd(); ++i)
        kept += file.readLine();
    file.close();
    return TestSupport::writeFile(path, kept);
}

// The stored file the merge of `path` meets, made by its plain import in
// a child process (so that this process does not grow): its path, or
// empty when it could not be made.
QString prepareStore(Stored stored, const QString &storage, const QString &path, const Import &plain)
{
    if (stored == Stored::Nothing)
        return QStringLiteral("none");
    const TestSupport::ChildRun run = TestSupport::runInChild([&] {
        QuoteImporter importer = importerInto(storage);
        return plain(importer, path);
    });
    const QStringList files = QDir(storage).entryList(QDir::Files);
    if (!run.done || files.size() != 1)
        return QString();
    const QString file = storage + files.first();
    return stored == Stored::Copy || cutTo(file, 1000) ? file : QString();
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
        QTest::addColumn<Stored>("stored");

        // Minute bars oldest first, 1,440 a day.
        const Row metaTrader = [](int i) {
            const QDateTime at = QDateTime(QDate(2005, 1, 3), QTime(0, 0), Qt::UTC).addSecs(qint64(i) * 60);
            return at.toString(QStringLiteral("yyyy.MM.dd,HH:mm")).toLatin1() + ',' + prices(i) + ','
                   + QByteArray::number(i % 10000) + '\n';
        };
        const Import importMetaTrader = [](QuoteImporter &importer, const QString &path) {
            return importer.importMetaTraderFile(path);
        };
        const Import mergeMetaTrader = [](QuoteImporter &importer, const QString &path) {
            return importer.mergeMetaTraderFile(path);
        };
        // Daily bars newest first, one a date, in short rows.
        const QByteArray header("Date,Open,High,Low,Close,Volume,Adj Close\n");
        const Row ownFormat = [](int i) {
            return QDate(9999, 12, 31).addDays(-i).toString(Qt::ISODate).toLatin1() + ",1,2,0.5,"
                   + QByteArray::number(1 + i % 7) + ",0,1\n";
        };
        const Import importOwnFormat = [](QuoteImporter &importer, const QString &path) {
            return importer.importOrvantaFile(path);
        };
        const Import mergeOwnFormat = [](QuoteImporter &importer, const QString &path) {
            return importer.mergeOrvantaFile(path);
        };
        QTest::newRow("MetaTrader") << "BIG.M1.csv" << QByteArray() << metaTrader << importMetaTrader
                                    << Stored::Nothing;
        QTest::newRow("own format") << "BIG.csv" << header << ownFormat << importOwnFormat << Stored::Nothing;
        // Two hundred tickers, all of a day together.
        QTest::newRow("multi-symbol") << "export.txt" << QByteArray("TICKER,DATE,OPEN,HIGH,LOW,CLOSE,VOL\n")
                                      << Row([](int i) {
                                             return "T" + QByteArray::number(i % 200) + ','
                                                    + QDate(1990, 1, 1).addDays(i / 200).toString("yyyyMMdd").toLatin1()
                                                    + ',' + prices(i) + ',' + QByteArray::number(i) + '\n';
                                         })
                                      << Import([](QuoteImporter &importer, const QString &path) {
                                             return importer.importRBKFile(path);
                                         })
                                      << Stored::Nothing;
        // The merges, into a small series and into the file's stored copy.
        QTest::newRow("MetaTrader merged into a small series")
            << "BIG.M1.csv" << QByteArray() << metaTrader << mergeMetaTrader << Stored::Small;
        QTest::newRow("MetaTrader merged into its stored copy")
            << "BIG.M1.csv" << QByteArray() << metaTrader << mergeMetaTrader << Stored::Copy;
        QTest::newRow("own format merged into a small series")
            << "BIG.csv" << header << ownFormat << mergeOwnFormat << Stored::Small;
        QTest::newRow("own format merged into its stored copy")
            << "BIG.csv" << header << ownFormat << mergeOwnFormat << Stored::Copy;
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
        QFETCH(Stored, stored);
        QTemporaryDir folder;
        const QString path = folder.path() + "/" + fileName;
        {
            const QByteArray text = sourceText(head, row);
            QVERIFY(TestSupport::writeFile(path, text));
        }
        const qint64 fileBytes = QFileInfo(path).size();
        const QString storage = folder.path() + "/Storage/";
        // The merges meet the stored file the plain import writes.
        const QString storedFile = prepareStore(stored, storage, path, [&](QuoteImporter &importer, const QString &from) {
            return fileName.endsWith(".M1.csv") ? importer.importMetaTraderFile(from)
                                                : importer.importOrvantaFile(from);
        });
        QVERIFY(!storedFile.isEmpty());
        const qint64 storedBytes = stored == Stored::Nothing ? 0 : QFileInfo(storedFile).size();
        const TestSupport::ChildRun run = TestSupport::runInChild([&] {
            QuoteImporter importer = importerInto(storage);
            return import(importer, path);
        });
        // The peak in bytes; -1 when the child failed or the import did.
        const qint64 peak = run.done && run.peakKb >= 0 ? run.peakKb * 1024 : -1;
        QVERIFY2(peak > 0, "the import failed");
        QVERIFY2(peak <= 3 * (fileBytes + storedBytes),
                 qPrintable(QStringLiteral("%1 MB at the peak for a file of %2 MB and a stored file of %3 MB")
                                .arg(double(peak) / (1 << 20), 0, 'f', 1)
                                .arg(double(fileBytes) / (1 << 20), 0, 'f', 1)
                                .arg(double(storedBytes) / (1 << 20), 0, 'f', 1)));
        // The import did its work.
        QVERIFY(!QDir(storage).entryList(QDir::Files).isEmpty());
    }
};

ORVANTA_TEST_MAIN(TestImportMemory)
#include "tst_importmemory.moc"
