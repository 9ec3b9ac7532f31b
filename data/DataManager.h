// QVBexorData::DataManager: brings the stored price file of one symbol up to
// date from the quotes service; DataManagerThread runs one such update.
//
// One update reads the date of the newest stored row, decides from the
// weekday whether the service can have newer bars, downloads the missing
// range ("/table.csv"), checks every row of the reply, puts the new rows in
// front of the stored ones and saves the file. It ends with done(symbol) on
// every road (skipped, already current, updated, failed): the signal says
// that the update ended, not that it succeeded. An update that could not do
// its work (refused symbol, unreadable stored file, service unreachable,
// a reply that is no price data, a failed save) first sends
// failed(symbol, reason) with a sentence for the user.
//
// Stored files are named by the upper-case symbol, through SymbolCheck;
// a symbol that check refuses touches no file. The whole stored file is
// read (a NUL byte or a damaged row ends nothing), and every stored row goes
// back byte for byte, newest first: a row is what the chart's loader takes
// for one (Reader::storedRow), so a bar the chart shows is never lost. The
// file is replaced through the store's save (StoreSave) only after a reply
// whose every row to be stored is a bar; a failed or odd reply leaves it
// exactly as it was. A rewrite never holds fewer rows than were read. The
// marker file "noyahoo" in the current folder switches downloads off.
//
// The download runs before the symbol's rewrite lock (SymbolLock) is
// taken, never under it: a slow or silent service keeps no other road and
// no other instance of the program from the series. Under the lock the
// stored file is read again, the reply merged into what it holds then and
// the file saved; a series that another road cut back meanwhile to an end
// before the requested range is asked for again, so that no gap opens. An
// update can be stopped (cancel()) from the nested event loop of its wait.
//
// DataManagerThread is a QThread only by descent: its owner calls run()
// directly on its own thread, and the update, the save and done() have all
// happened when run() returns.
#pragma once

#include <QDate>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QThread>

namespace QVRequest {
class Downloader;
}

namespace QVBexorData {

class MetaData;

// True when `b` sorts before `a`: sorting with it orders descending, so
// rows that begin with their date come out newest first.
bool caseLessThan(const QString &a, const QString &b);

class DataManager : public QObject
{
    Q_OBJECT

public:
    explicit DataManager(QObject *parent = nullptr);

    // The update of `symbol`, written to its file when `save` is true.
    // Returns the merged text, or the stored text when nothing was merged.
    QString getNewHistory(const QString &symbol, bool save);
    // The same update without the returned text (which costs a read of the
    // whole file when nothing was merged).
    void update(const QString &symbol, bool save);
    // Stops the update that runs now, from its own thread (the nested event
    // loop of its download or of its wait for the lock): the download ends
    // at once, the stored file stays as it was, and the update fails saying
    // it was stopped. False, doing nothing, while no update runs.
    bool cancel();
    // Whether the last update was stopped by cancel().
    bool wasCancelled() const { return m_bCancelled; }

    // The history request of `symbol` from `from` to `to`: the service's
    // base URL, "/table.csv" and the keys s, e, d, f, g, b, a, c, ignore;
    // months are counted from 0.
    QString yahooRequest(const QString &symbol, const QDate &from, const QDate &to) const;
    // The same range as a partner service's import page (unused).
    QString quindleRequest(const QString &symbol, const QDate &from, const QDate &to) const;

    // Reads the stored file of `symbol` whole as Latin-1 (leading UTF-8
    // byte-order marks skipped) and sorts out the rows it holds; `symbol`
    // becomes the one a save writes. False, with errorString(), when a
    // stored file exists but cannot be read.
    bool copyExistingData(const QString &symbol);
    // The stored file of `symbol`; empty when the symbol may not name a file.
    QString fileLocation(const QString &symbol) const;
    // The date of the first dated row of `text` (ended by a line end or by
    // the end of the text): in a stored text, the newest bar. Invalid when
    // there is none.
    static QDate lastQuoteDate(const QString &text);
    // The date of the newest stored bar that reads; 2000-01-01 when no
    // stored row reads.
    QDate lastDate() const;
    // Whether the service can have bars newer than `last`: true unless
    // `last` is the expected newest trading day (yesterday; Friday on
    // Saturday, Sunday and Monday). Holidays play no part.
    static bool isUpdateNeeded(const QDate &last);
    // A reply that begins with "Date,Open" and holds a "yyyy-MM-dd" date.
    static bool isCsvDataValid(const QString &text);
    // Whether a history reply for `symbol` may be merged: a header that
    // begins with "Date,Open", at least one row, and every row (ended by
    // LF or CR LF) a bar: a valid "yyyy-MM-dd" date, open, high, low, close
    // and adjusted close that Quote::isStorablePrice takes, a whole volume
    // that is not negative, and a row the loader reads. Rows a merge passes
    // over are not judged: those dated on or before `newestStored`, and
    // those dated today (VTools::Clock) or later.
    // Otherwise `reason` says why in words.
    static bool checkReply(const QString &symbol, const QString &text, QString *reason = nullptr,
                           const QDate &newestStored = QDate());
    // Checks `reply` against the stored rows read last (checkReply) and
    // merges it (addNewData); false, with errorString(), when it is refused.
    bool mergeReply(const QString &reply);
    // The reply's header, then its dated rows newest first, one per date,
    // today's row left out, each line ended by "\n".
    static QString normalize(const QString &text);
    // Puts the rows of `reply` newer than every stored row in front of the
    // stored rows (read by copyExistingData). No new row repeats a date.
    void addNewData(const QString &reply);
    // Writes the working text when a merge made that due; false, with
    // `reason`, when a due save failed or would have held fewer stored rows
    // (Reader::storedRow) than were read.
    bool save(QString *reason = nullptr) const;

    QString csvData() const { return m_strCsvData; }
    QString symbol() const { return m_strSymbol; }
    bool saveIsNeeded() const { return m_bSaveNeeded; }
    // Why the last update failed; empty when it did its work or had none.
    QString errorString() const { return m_strError; }

signals:
    // Sent before done(symbol) when the update could not do its work.
    void failed(QString symbol, QString reason);
    void done(QString symbol);

private:
    // The newest stored date, read from the head of the file only.
    QDate storedNewestDate(const QString &symbol) const;
    // Downloads, merges and saves once a download is due.
    void rewrite(bool save);
    // The history reply from `from` on; false, with m_strError, on failure.
    bool download(const QDate &from, QString *reply);

    QString m_strStoragePath;
    QString m_strSymbol;
    QString m_strCsvData;
    // Of the stored file as read: its rows as they are to be written back
    // (newest first), their number and the newest date.
    QString m_strStoredRows;
    int m_nStoredBars = 0;
    QDate m_storedNewest;
    QString m_strError;
    bool m_bSaveNeeded = false;
    bool m_bCsvDataRead = false;
    MetaData *m_pMetaData;
    QMutex m_mutex;
    // The download that runs now, for cancel().
    QVRequest::Downloader *m_pDownloader = nullptr;
    bool m_bRunning = false;
    bool m_bCancelled = false;
};

class DataManagerThread : public QThread
{
    Q_OBJECT

public:
    explicit DataManagerThread(QObject *parent = nullptr);

    void setSymbol(const QString &symbol) { m_strSymbol = symbol; }
    // Stops the update that runs (DataManager::cancel()).
    bool cancel() { return m_pDataManager->cancel(); }

    // Runs the update of the symbol on the calling thread, then schedules
    // this object's deletion. An empty symbol runs nothing and emits nothing.
    void run() override;

signals:
    void failed(QString symbol, QString reason);
    void done(QString symbol);

private:
    DataManager *m_pDataManager;
    QString m_strSymbol;
};

} // namespace QVBexorData
