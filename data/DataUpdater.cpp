#include "data/DataUpdater.h"

#include "data/DataManager.h"
#include "data/Informator.h"
#include "data/QuoteImports.h"
#include "data/Reader.h"
#include "data/SymbolCheck.h"

#include "VTools/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace QVBexorData {

DataUpdater::DataUpdater(QObject *parent)
    : QObject(parent)
    , m_strStoragePath(Informator::storagePath())
{
}

QString DataUpdater::symbolToFilePathAndName(const QString &symbol) const
{
    return SymbolCheck::storageFile(m_strStoragePath, symbol);
}

std::function<QString(const QString &)> DataUpdater::storageFiles() const
{
    const QString folder = m_strStoragePath;
    return [folder](const QString &symbol) { return SymbolCheck::storageFile(folder, symbol); };
}

bool DataUpdater::fetchChartData(const QString &symbol)
{
    return runUpdate(symbol);
}

bool DataUpdater::updateChartData(const QString &symbol, int count)
{
    Q_UNUSED(count)
    return runUpdate(symbol);
}

bool DataUpdater::runUpdate(const QString &symbol)
{
    QDir().mkpath(m_strStoragePath);
    m_strCurrentSymbol = symbol;
    m_strError.clear();
    m_bFailureSent = false;
    // The worker runs here, on the caller's thread, and deletes itself
    // later. It belongs to no one meanwhile: its download waits in a nested
    // event loop, in which the series that owns this updater may be let go,
    // and deleting the worker there would pull its download away from under
    // the wait. Its reports then find no receiver, and nothing of this
    // updater is touched after the run.
    auto *worker = new DataManagerThread(nullptr);
    connect(worker, &DataManagerThread::failed, this, &DataUpdater::slotFailed);
    connect(worker, &DataManagerThread::done, this, &DataUpdater::slotDone);
    worker->setSymbol(symbol);
    // An update asked for from this one's wait runs inside it; once it is
    // over, a stop is for the outer one again.
    const QPointer<DataManagerThread> outer = m_pWorker;
    const QPointer<DataUpdater> self(this);
    m_pWorker = worker;
    worker->run();
    if (self)
        m_pWorker = outer;
    return true;
}

bool DataUpdater::cancel()
{
    return m_pWorker && m_pWorker->cancel();
}

void DataUpdater::slotFailed(QString symbol, QString reason)
{
    m_strError = reason;
    m_bFailureSent = true;
    emit failed(symbol, reason);
}

void DataUpdater::slotDone(QString symbol)
{
    // The worker's failure, when it sent one, is the one the caller hears.
    const bool failureSent = m_bFailureSent;
    m_bFailureSent = false;
    if (check(symbol)) {
        emit done(symbol);
        return;
    }
    if (!failureSent) {
        const QString path = symbolToFilePathAndName(symbol);
        m_strError = !path.isEmpty() && QFile::exists(path)
                         ? tr("The stored file of %1 holds no readable prices.").arg(symbol)
                         : tr("No prices are stored for %1.").arg(symbol);
        // Whoever hears it may let this updater go right there (a list
        // closed while its box is up).
        const QPointer<DataUpdater> self(this);
        emit failed(symbol, m_strError);
        if (!self)
            return;
    }
    emit done(QString());
}

bool DataUpdater::check(const QString &symbol)
{
    QFile file(symbolToFilePathAndName(symbol));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray header = file.readLine();
    if (header.startsWith("\xEF\xBB\xBF"))
        header.remove(0, 3);
    if (!header.startsWith("Date"))
        return false;
    // One valid bar is enough; the series reads the rest when it reloads.
    Reader parser;
    while (!file.atEnd()) {
        const QByteArray bytes = file.readLine();
        QString line = Reader::wholeLatin1(bytes);
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.contains(QLatin1String("Date")))
            continue;
        if (parser.stringToQuote(line).isValid())
            return true;
    }
    return false;
}

bool DataUpdater::needsUpdate(const QString &symbol) const
{
    if (symbol.endsWith(importExtension()))
        return false;
    const QString path = symbolToFilePathAndName(symbol);
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return !info.exists() || info.lastModified().date() != VTools::Clock::today();
}

// ---------------------------------------------------------------------------
// Imports.

bool DataUpdater::runImport(const std::function<bool(QuoteImporter &)> &import)
{
    // A rewrite may wait for another instance's lock with the event loop
    // running, and the series that owns this updater may be let go in that
    // wait: the importer names files without it, and the outcome is kept
    // only while this updater lives.
    QuoteImporter importer(storageFiles());
    const QPointer<DataUpdater> self(this);
    const bool stored = import(importer);
    if (!self)
        return stored;
    if (stored)
        m_strCurrentSymbol = importer.currentSymbol();
    m_strImportError = importer.errorString();
    m_lstImportedSymbols = importer.storedSymbols();
    return stored;
}

bool DataUpdater::importMetaTraderFile(const QString &path)
{
    return runImport([&](QuoteImporter &importer) { return importer.importMetaTraderFile(path); });
}

bool DataUpdater::importOrvantaFile(const QString &path)
{
    return runImport([&](QuoteImporter &importer) { return importer.importOrvantaFile(path); });
}

bool DataUpdater::mergeMetaTraderFile(const QString &path)
{
    return runImport([&](QuoteImporter &importer) { return importer.mergeMetaTraderFile(path); });
}

bool DataUpdater::mergeOrvantaFile(const QString &path)
{
    return runImport([&](QuoteImporter &importer) { return importer.mergeOrvantaFile(path); });
}

bool DataUpdater::importRBKFile(const QString &path)
{
    return runImport([&](QuoteImporter &importer) { return importer.importRBKFile(path); });
}

bool DataUpdater::importMetaStockFile(const QString &datPath, const QString &symbol)
{
    return runImport([&](QuoteImporter &importer) {
        return importer.importMetaStockFile(datPath, symbol);
    });
}

QString DataUpdater::metaTraderRowToYahoo(const QString &row)
{
    return QuoteImporter::metaTraderRowToYahoo(row);
}

QString DataUpdater::mergeData(const QString &existing, const QString &added)
{
    return QuoteImporter::mergeData(existing, added);
}

} // namespace QVBexorData
