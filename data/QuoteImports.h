// QVBexorData::QuoteImporter: brings quote files of other programs into the store.
//
// MetaTrader CSV exports, CSV files in the store's own format, multi-symbol
// text exports with a ticker column and MetaStock price files each become one
// stored series (the multi-symbol export one per ticker). Series of foreign
// formats are stored under their symbol plus ".IMP", which the history update
// never touches.
//
// Every import reads and checks its whole source before it writes anything:
// a source whose header or rows are not what its format needs stores
// nothing, leaves every stored file as it was, and errorString() says why.
// A price no market has (not a number, infinite, negative, above 1e9: see
// Quote::isStorablePrice) refuses its source like an unreadable row; a close
// outside its bar's low-high range does not, as vendors' data has such bars.
// A UTF-8 byte-order mark before the first line is passed over. Prices
// written anew are written exactly (Quote::priceText), and a road that
// rewrites a stored series writes back every bar it could read from it.
// Files are written whole through QSaveFile, so a failed write keeps the old
// file. Symbols taken from a file (a file name, a ticker) pass the symbol
// check before they name a stored file.
//
// Where a symbol's stored file lives is the caller's: the importer asks the
// function it was given (the data updater's storageFiles()).
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

namespace QVBexorData {

class QuoteImporter
{
    Q_DECLARE_TR_FUNCTIONS(QVBexorData::QuoteImporter)

public:
    using PathOfSymbol = std::function<QString(const QString &symbol)>;

    explicit QuoteImporter(PathOfSymbol pathOfSymbol);

    // A MetaTrader export ("2012.09.25,00:00,1.2907,1.2938,1.2878,1.2883,5618",
    // oldest first), stored under the file name up to its first point plus
    // ".IMP": "EURUSD.H1.csv" becomes "EURUSD.IMP". A first line that is no
    // bar is taken for a column header; any later one refuses the file.
    bool importMetaTraderFile(const QString &path);
    // A file in the store's own format, stored unchanged under the file name
    // without its last suffix ("ADS.DE.csv" becomes "ADS.DE"): a plain
    // series, which the next update extends.
    bool importOrvantaFile(const QString &path);
    // The same two imports merged into a stored series of the same symbol:
    // every stored bar stays, and the file's bars on dates the stored series
    // lacks are added. Without a stored series they store what the imports
    // above store.
    bool mergeMetaTraderFile(const QString &path);
    bool mergeOrvantaFile(const QString &path);
    // A multi-symbol export: lines "ticker,date,open,high,low,close,volume",
    // or the columns a header line names (its first field "TICKER"; the
    // columns TICKER, DATE, OPEN, HIGH, LOW, CLOSE and VOL or VOLUME, in any
    // order, others ignored). Dates may be written "yyyy-MM-dd", "yyyyMMdd"
    // or "yyyy.MM.dd". Each ticker's bars are merged into its stored series
    // "<ticker>.IMP": stored bars stay, missing dates are added, so a second
    // import of the same file changes nothing.
    bool importRBKFile(const QString &path);
    // A MetaStock price file, stored under `symbol` plus ".IMP".
    bool importMetaStockFile(const QString &datPath, const QString &symbol);
    // Every entry of the MetaStock MASTER file at `masterPath`, in the file's
    // order, each stored as importMetaStockFile stores it. A symbol listed
    // more than once (letter case aside: they name one stored file) is
    // stored once, from the entry whose series reaches the latest date
    // (then the one with more bars, then the later entry); errorString()
    // names the entry kept and those left out, as it names entries that
    // could not be imported. True when at least one series was stored.
    bool importMetaStockFolder(const QString &masterPath);
    // The MASTER entries (their indexes) the last folder import stored, in
    // the file's order: storedSymbols() holds their symbols, one each.
    QVector<int> storedEntries() const { return m_storedEntries; }

    // The stored row of one MetaTrader line, with a line feed; empty when the
    // line is no bar (not seven fields, a price or volume that is no number).
    static QString metaTraderRowToYahoo(const QString &row);
    // Two series texts in the storage format as one, newest first: every row
    // of `existing` as it is written there (Reader::storedRow says what a row
    // is), and the rows of `added` on dates that `existing` lacks.
    static QString mergeData(const QString &existing, const QString &added);

    // Writes `bytes` as the whole file `path` through QSaveFile, creating
    // its folder: a failed write leaves the old file. On failure `error`
    // gets the toolkit's reason.
    static bool writeStoredFile(const QString &path, const QByteArray &bytes, QString *error);
    // Whether `text` in the storage format may be stored as it stands:
    // false, with the first offending line in `why`, when a row cannot be
    // read or holds a price no market has. Blank and header lines pass.
    static bool checkStorageText(const QString &text, QString *why);

    // The symbol last stored; unchanged by an import that stored nothing.
    QString currentSymbol() const { return m_strCurrentSymbol; }
    // Every symbol the last import stored, in the order of the source (the
    // symbol of its last line last, which is currentSymbol()).
    QStringList storedSymbols() const { return m_storedSymbols; }
    // Why the last import stored nothing (or not everything); empty after a
    // full success.
    QString errorString() const { return m_strError; }

private:
    enum class StoreMode { Replace, Merge };

    void begin();
    bool fail(const QString &why);
    static QString priceMessage(int line, const QString &file, const QString &price);
    // Opens `source` on `path` for reading its lines, at its start; false
    // (with the reason) when it cannot be read or holds binary data.
    bool openText(const QString &path, QFile *source);
    // The whole of `path` without its byte-order marks; false (with the
    // reason) when it cannot be read or holds binary data.
    bool readWhole(const QString &path, QByteArray *bytes);
    // Checks `symbol` and writes `bytes` as its stored file, or, merging,
    // the stored series with the bars of `bytes` it lacks; both under the
    // symbol's rewrite lock.
    bool store(const QString &symbol, const QByteArray &bytes, StoreMode mode = StoreMode::Replace);

    PathOfSymbol m_pathOfSymbol;
    QString m_strCurrentSymbol;
    QStringList m_storedSymbols;
    QVector<int> m_storedEntries;
    QString m_strError;
    StoreMode m_storeMode = StoreMode::Replace;
};

} // namespace QVBexorData
