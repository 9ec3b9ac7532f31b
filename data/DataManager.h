// QVBexorData::DataManager: brings the stored price file of one symbol up to
// date from the quotes service; DataManagerThread runs one such update.
//
// One update reads the date of the newest stored row, decides from the
// weekday whether the service can have newer bars, downloads the missing
// range ("/table.csv"), checks and normalises the reply, puts the new rows in
// front of the stored ones and saves the file. It ends with done(symbol) on
// every road (skipped, already current, updated, failed): the signal says
// that the update ended, not that it succeeded; the updater's check of the
// file tells the rest.
//
// Stored files are named by the upper-case symbol, through SymbolCheck;
// a symbol that check refuses touches no file. The file is replaced through
// QSaveFile and only after a usable reply, so a failed or odd reply leaves
// it exactly as it was. The marker file "noyahoo" in the current folder
// switches downloads off.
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

    // The history request of `symbol` from `from` to `to`: the service's
    // base URL, "/table.csv" and the keys s, e, d, f, g, b, a, c, ignore;
    // months are counted from 0.
    QString yahooRequest(const QString &symbol, const QDate &from, const QDate &to) const;
    // The same range as a partner service's import page (unused).
    QString quindleRequest(const QString &symbol, const QDate &from, const QDate &to) const;

    // Reads the stored file of `symbol` whole as Latin-1 up to the first NUL.
    void copyExistingData(const QString &symbol);
    // The stored file of `symbol`; empty when the symbol may not name a file.
    QString fileLocation(const QString &symbol) const;
    // The date of the first dated row of `text` (ended by a line end or by
    // the end of the text): in a stored text, the newest bar. Invalid when
    // there is none.
    static QDate lastQuoteDate(const QString &text);
    // lastQuoteDate of the working text; 2000-01-01 when nothing is stored.
    QDate lastDate() const;
    // Whether the service can have bars newer than `last`: true unless
    // `last` is the expected newest trading day (yesterday; Friday on
    // Saturday, Sunday and Monday). Holidays play no part.
    static bool isUpdateNeeded(const QDate &last);
    // A reply that begins with "Date,Open" and holds a "yyyy-MM-dd" date.
    static bool isCsvDataValid(const QString &text);
    // The reply's header, then its dated rows newest first, one per date,
    // today's row left out, each line ended by "\n".
    static QString normalize(const QString &text);
    // Puts the new rows of `reply` in front of the stored rows.
    void addNewData(const QString &reply);
    // Writes the working text when a merge made that due; false when a due
    // save failed.
    bool save() const;

    QString csvData() const { return m_strCsvData; }
    QString symbol() const { return m_strSymbol; }
    bool saveIsNeeded() const { return m_bSaveNeeded; }

signals:
    void done(QString symbol);

private:
    // The newest stored date, read from the head of the file only.
    QDate storedNewestDate(const QString &symbol) const;
    void download(const QDate &from);

    QString m_strStoragePath;
    QString m_strSymbol;
    QString m_strCsvData;
    bool m_bSaveNeeded = false;
    bool m_bCsvDataRead = false;
    MetaData *m_pMetaData;
    QMutex m_mutex;
};

class DataManagerThread : public QThread
{
    Q_OBJECT

public:
    explicit DataManagerThread(QObject *parent = nullptr);

    void setSymbol(const QString &symbol) { m_strSymbol = symbol; }

    // Runs the update of the symbol on the calling thread, then schedules
    // this object's deletion. An empty symbol runs nothing and emits nothing.
    void run() override;

signals:
    void done(QString symbol);

private:
    DataManager *m_pDataManager;
    QString m_strSymbol;
};

} // namespace QVBexorData
