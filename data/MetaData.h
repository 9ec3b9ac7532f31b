// QVBexorData::MetaData: the fundamentals of every symbol the program has met.
//
// One row per symbol in the SQLite file "_meta.tdb" of the storage folder
// (table `metadata`; a table `version` marks the file's layout). A symbol's
// row is downloaded from the quotes service the first time the symbol is
// made current and read back on every later time; only updateData()
// downloads it again. An imported series (".IMP") gets a row without any
// download.
//
// The current record (a symbol and 21 text fields) and the database file are
// process-wide: every instance shows the same record, so the chart area, the
// browser and the history update agree on what is current. An instance only
// carries the name the next imported record is to get.
//
// Every statement binds its values, so a company called "O'Reilly" or any
// text a user types is stored as it is and can change no statement. Each
// thread reaches the file through a connection of its own.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QSqlDatabase;

namespace QVBexorData {

class MetaData : public QObject
{
    Q_OBJECT

public:
    explicit MetaData(QObject *parent = nullptr);

    // Selects "<folder>/_meta.tdb", creating the folder (one level) and, for
    // a new file, its tables. The same folder again does nothing.
    static void setStoragePath(const QString &folder);
    static QString databaseFile();
    // Opens this thread's connection to the database file; true when open.
    static bool createConnection();

    // Makes `symbol` (upper-cased) the current record: read from its row, or
    // downloaded and stored when it has none. The current symbol again, in
    // any letter case, costs nothing. A download that fails leaves no
    // current record, so the next call tries again.
    void setSymbol(const QString &symbol);
    // setSymbol() for a caller that reads the current record after it: the
    // download waits with events delivered, and another road may make its
    // own symbol current meanwhile; the record that came is stored under
    // `symbol`, so it is made current again from its row, without a second
    // wait. True when the record of `symbol` is current on return; false
    // when none could be had (errorString() says why a download failed).
    bool makeCurrent(const QString &symbol);
    // The upper-case symbol of the current record; empty when there is none.
    static QString currentSymbol();

    // The name and the exchange of `symbol` (any letter case) as the program
    // knows them now: from the current record when that is the symbol's,
    // else from its row. Never downloads and leaves the current record as it
    // is, so a caller that waited meanwhile still reads its own symbol's
    // record, whatever became current in the wait. False when neither holds
    // the symbol; then both texts are emptied.
    static bool known(const QString &symbol, QString *name, QString *exchange = nullptr);
    // Whether `symbol` needs a download to get a record: not imported and
    // without a row.
    static bool needsDownload(const QString &symbol);

    // Fills the record of the current symbol: downloaded, or built for an
    // imported series. With `storeLater` false the record is inserted as a
    // new row. False when the download failed; then nothing changed.
    bool create(bool storeLater);
    // Inserts the current record as a new row; false when that failed (a row
    // for the symbol exists already, or no database is open).
    static bool storeData();
    // Downloads the current symbol's fields again and rewrites its row.
    // False when the download or the rewrite failed, or the reply was not a
    // record (see parseReply); the row and the current record then stay as
    // they were, and errorString() says why. A reply whose exchange comes
    // out as "N/A", "-" or empty keeps a real stored exchange; the same for
    // the currency. The figures follow the reply.
    bool updateData();
    // Why the last setSymbol(), create() or updateData() of this accessor
    // brought no record; empty after one that did.
    QString errorString() const { return m_strError; }

    // The name the next imported record carries instead of its bare symbol.
    void setKnownName(const QString &name) { m_strKnownName = name; }

    // The stored symbols whose exchange is one of `exchanges`; none for an
    // empty list. Order as the database returns them. `ok`, when given, says
    // whether the query ran: a failed query also gives an empty list, and a
    // caller that replaces a list with the result must tell the two apart.
    static QStringList lockalSymbols(const QStringList &exchanges, bool *ok = nullptr);
    static QStringList allLockalSymbols(bool *ok = nullptr);

    QString name() const;
    QString exchange() const;
    QString epsEstimateCurrentYear() const;
    QString epsEstimateNextYear() const;
    QString epsEstimateCurrentQuarter() const;
    QString marketKapitalization() const;
    QString ebitda() const;
    QString pe() const;
    QString peg() const;
    QString dividendYield() const;
    QString bookValue() const;
    QString dividendShare() const;
    QString earningsShare() const;
    QString priceSales() const;
    QString priceBook() const;
    QString exDividendDate() const;
    QString dividendPayDay() const;
    QString priceEPSEstimateCurrentYear() const;
    QString shortRatio() const;
    QString currency() const;
    QString lastUpdate() const;

    void setName(const QString &value);
    void setExchange(const QString &value);
    void setEPSEstimateCurrentYear(const QString &value);
    void setEPSEstimateNextYear(const QString &value);
    void setEPSEstimateCurrentQuarter(const QString &value);
    void setMarketKapitalization(const QString &value);
    void setEBITDA(const QString &value);
    void setPE(const QString &value);
    void setPEG(const QString &value);
    void setDividendYield(const QString &value);
    void setBookValue(const QString &value);
    void setDividendShare(const QString &value);
    void setEarningsShare(const QString &value);
    void setPriceSales(const QString &value);
    void setPriceBook(const QString &value);
    void setExDividendDate(const QString &value);
    void setDividendPayDay(const QString &value);
    void setPriceEPSEstimateCurrentYear(const QString &value);
    void setShortRatio(const QString &value);
    void setCurrency(const QString &value);

    // The field list of the quotes-service query, asking for the 20 fields
    // from name to currency in column order.
    static QString serviceFields() { return QStringLiteral("nxe7e8e9j1j4rr5yb4dep5p6qr1r6s7c4"); }

    // The 21 fields of a record, name to last update, in column order.
    static constexpr int fieldCount = 21;
    struct Record
    {
        QString m_strSymbol;
        QString m_strFields[fieldCount];
    };

    // Stores a record downloaded by someone else (the background fetch of
    // the browser): inserted when the symbol has no row yet, and made the
    // current record when its symbol is current. False when not inserted.
    static bool storeDownloaded(const Record &record);

    // The downloaded record of `symbol` from a service reply: quoted commas
    // dropped, the line end and quotes removed, the exchange fixed up. False
    // (and `record` untouched, `reason` saying why) unless the reply is one
    // fundamentals row: a single line (ended by CR LF, LF or nothing, a
    // byte-order mark before it ignored) that isSymbolRow() takes, a name
    // other than "N/A", at least 20 fields, something besides "N/A" or
    // nothing after the name, and
    // every figure "N/A" or a number that reads as a finite float, scale
    // included. A reply of nothing but "N/A" or empty fields is how the
    // service answers for a symbol it does not know.
    static bool parseReply(const QString &symbol, const QString &reply, Record *record,
                           QString *reason = nullptr);
    // The rule every reader of a quotes-service row for one symbol keeps
    // (this record, the quote board's item): `line` is the row without its
    // line end, `fields` the fields it reads from it, quotes taken off.
    // True when the row can be what the service says of a symbol: text
    // without control characters or line breaks, not a web page, markup or
    // an error message, its first field a name with a letter, not a date or
    // a table header. Otherwise false, `reason` saying why. ("N/A" passes:
    // a quote may come without a name.)
    static bool isSymbolRow(const QString &line, const QStringList &fields,
                            QString *reason = nullptr);
    // The exchange a record of `symbol` gets when the service reports one
    // containing "N/A": named from the symbol's suffix, else exactly "N/A".
    static QString fixedExchange(const QString &symbol);

private:
    enum Field {
        Name, Exchange, EPSCurrentYear, EPSNextYear, EPSQuarter, MarketCap, EBITDA, PE, PEG,
        DividendYield, BookValue, DividendShare, EarningsShare, PriceSales, PriceBook,
        ExDividendDate, DividendPayDay, PriceEPSCurrentYear, ShortRatio, Currency, LastUpdate
    };
    static QString field(Field field);
    static void setField(Field field, const QString &value);

    // This thread's connection; invalid when none could be opened.
    static QSqlDatabase database();
    static bool insert(const Record &record);
    static bool rewrite(const Record &record);
    static QStringList symbols(const QString &where, const QStringList &values, bool *ok);
    // Fills `record` for its symbol: built for an imported series (taking
    // the known name), else downloaded. False when the download failed; then
    // `record` is unchanged.
    bool build(Record *record);
    // The record of `symbol` downloaded now; false when the download failed.
    static bool download(const QString &symbol, Record *record, QString *reason);
    // The row of `symbol` (upper case); false when there is none or the
    // query failed (then `failed`, when given, is set).
    static bool stored(const QString &upper, Record *record, bool *failed = nullptr);
    // Replaces the current record with `record` when `record` is of the
    // current symbol; a record finished after another symbol became current
    // changes nothing.
    static void adopt(const Record &record);

    QString m_strKnownName;
    QString m_strError;
};

} // namespace QVBexorData
