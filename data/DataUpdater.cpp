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

bool DataUpdater::fetchChartData(const QString &symbol)
{
    return runUpdate(symbol, nullptr);
}

bool DataUpdater::updateChartData(const QString &symbol, int count)
{
    Q_UNUSED(count)
    return runUpdate(symbol, this);
}

bool DataUpdater::runUpdate(const QString &symbol, QObject *workerParent)
{
    QDir().mkpath(m_strStoragePath);
    m_strCurrentSymbol = symbol;
    // The worker runs here, on the caller's thread; it deletes itself later.
    auto *worker = new DataManagerThread(workerParent);
    connect(worker, &DataManagerThread::done, this, &DataUpdater::slotDone);
    worker->setSymbol(symbol);
    worker->run();
    return true;
}

void DataUpdater::slotDone(QString symbol)
{
    emit done(check(symbol) ? symbol : QString());
}

bool DataUpdater::check(const QString &symbol)
{
    QFile file(symbolToFilePathAndName(symbol));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    if (!QString::fromLatin1(file.readLine()).startsWith(QLatin1String("Date")))
        return false;
    // One valid bar is enough; the series reads the rest when it reloads.
    Reader parser;
    while (!file.atEnd()) {
        QString line = QString::fromLatin1(file.readLine());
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
    QuoteImporter importer(
        [this](const QString &symbol) { return symbolToFilePathAndName(symbol); });
    const bool stored = import(importer);
    if (stored)
        m_strCurrentSymbol = importer.currentSymbol();
    m_strImportError = importer.errorString();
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
