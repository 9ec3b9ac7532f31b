// QVBexorData::DataUpdater: keeps the stored CSV file of one symbol current
// and knows where stored files live.
//
// Every bar series owns one as a child object, asks it to fetch or update its
// symbol and listens to its done(QString). A request runs a DataManagerThread
// on the caller's own thread; when that worker reports, the updater checks
// the stored file and passes done(symbol) on, or done("") when the file is
// not usable. The whole road has run when fetchChartData returns: done is
// emitted exactly once for every non-empty symbol, never for an empty one.
// When the update could not do its work, or the stored file is not usable,
// failed(symbol, reason) comes first, once, with a sentence for the user:
// done(symbol) after a failure means the stored bars are still there, only
// not brought up to date.
//
// The updater is also where quote files of other programs come into the
// store (QuoteImporter does the reading and checking): each import returns
// true when it stored a series, leaves that series' symbol in
// currentSymbol() and, when it stored nothing, says why in importError().
//
// Stored files are named by the upper-case symbol ("aapl" and "AAPL" share
// "AAPL.csv"); a symbol that could leave the storage folder names no file.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

namespace QVBexorData {

class DataManagerThread;
class QuoteImporter;

class DataUpdater : public QObject
{
    Q_OBJECT

public:
    explicit DataUpdater(QObject *parent = nullptr);

    // Whether the stored file of `symbol` is usable: it opens, its first
    // line begins with "Date" (after a UTF-8 byte-order mark, which the
    // loader skips too) and it holds at least one valid bar.
    virtual bool check(const QString &symbol);
    // Brings the stored file of `symbol` up to date and reports through
    // done() before it returns. Always true.
    virtual bool fetchChartData(const QString &symbol);
    // The same as fetchChartData; the count is not read.
    virtual bool updateChartData(const QString &symbol, int count);
    // Stops the update that runs now, from the nested event loop of its
    // wait: its download ends at once and it fails saying it was stopped
    // (DataManager::cancel()). False, doing nothing, while none runs.
    bool cancel();

    // Whether a download could bring anything new today: false for an
    // imported series and for a file already written today.
    bool needsUpdate(const QString &symbol) const;

    // The suffix of imported series, which are never downloaded or updated.
    static QString importExtension() { return QStringLiteral(".IMP"); }

    // The stored file of `symbol`; empty when the symbol may not name a file.
    QString symbolToFilePathAndName(const QString &symbol) const;
    // The same as a function that holds the storage folder itself: an
    // import may wait for another instance's lock, and the updater may be
    // gone by the time the import names its next file.
    std::function<QString(const QString &symbol)> storageFiles() const;
    QString currentSymbol() const { return m_strCurrentSymbol; }
    QString storagePath() const { return m_strStoragePath; }
    // Why the last update failed; empty when it did its work or had none.
    QString errorString() const { return m_strError; }

    // Imports (QuoteImporter has the formats). Each is true when it stored
    // a series; then currentSymbol() is that series' symbol. A source that
    // is not what its format needs stores nothing and leaves every stored
    // file as it was; importError() says why.
    // A MetaTrader export, as "<file name up to its first point>.IMP".
    bool importMetaTraderFile(const QString &path);
    // A file in the store's own format, as "<file name without its suffix>".
    bool importOrvantaFile(const QString &path);
    // The same two, merged into a stored series of the same symbol: every
    // stored bar stays, the file's bars on missing dates are added.
    bool mergeMetaTraderFile(const QString &path);
    bool mergeOrvantaFile(const QString &path);
    // A multi-symbol export, merged into "<ticker>.IMP" for each ticker.
    bool importRBKFile(const QString &path);
    // A MetaStock price file, as "<symbol>.IMP".
    bool importMetaStockFile(const QString &datPath, const QString &symbol);
    // Why the last import stored nothing (or not everything); empty after
    // a full success.
    QString importError() const { return m_strImportError; }
    // Every symbol the last import stored, in the order of its source.
    QStringList importedSymbols() const { return m_lstImportedSymbols; }

    // The stored row of one MetaTrader line; empty when the line is no bar.
    static QString metaTraderRowToYahoo(const QString &row);
    // Two series texts as one: every bar of `existing`, and those of `added`
    // on dates that `existing` lacks.
    static QString mergeData(const QString &existing, const QString &added);

signals:
    // Sent before done() when an update failed; see above.
    void failed(QString symbol, QString reason);
    void done(QString symbol);

public slots:
    // The worker's failure: passed on as failed(symbol, reason).
    void slotFailed(QString symbol, QString reason);
    // The worker's report: done(symbol) when check(symbol), else failed()
    // (unless the worker said why already) and done("").
    void slotDone(QString symbol);

private:
    bool runUpdate(const QString &symbol);
    bool runImport(const std::function<bool(QuoteImporter &)> &import);

    QString m_strStoragePath;
    QString m_strCurrentSymbol;
    // The worker of the update that runs now.
    QPointer<DataManagerThread> m_pWorker;
    QString m_strError;
    bool m_bFailureSent = false;
    QString m_strImportError;
    QStringList m_lstImportedSymbols;
};

} // namespace QVBexorData
