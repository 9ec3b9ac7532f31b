// QVBexorData::Reader: the bars of one symbol, and ReaderH, the handle in
// which a series travels between the panes of the program.
//
// The bars lie oldest first (index 0 is the oldest), in one of five time
// frames: the day bars of the symbol's stored CSV file, or week, month,
// quarter or year bars built from them. The reader loads the stored file,
// asks its updater to bring that file up to date, switches time frames,
// merges today's live quote into its newest bar and builds pair series.
//
// Signals: done(QString) after a reload that an update brought about (the
// symbol, or an empty string when the update failed), the bars by then in
// the reader's frame; dataChanged() when bars are set, appended or merged,
// or the time frame changes. A plain load announces nothing (its caller
// knows) and gives day bars whatever the frame.
//
// The bars always belong to symbol(): a load that fails leaves the reader
// as it was, and a fetch for another symbol drops the bars it held first
// (only setSymbol renames bars, at its caller's word).
#pragma once

#include "data/Quote.h"

#include "VTools/Handle.h"

#include <QDate>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <memory>

class QIODevice;

namespace QVBexorData {

class DataUpdater;
class Reader;

using ReaderH = VTools::Handle<Reader>;

class Reader : public QObject
{
    Q_OBJECT

public:
    enum TimeFrameMode : int { Day = 0, Week = 1, Month = 2, Quarter = 3, Year = 4 };

    explicit Reader(QObject *parent = nullptr);
    ~Reader() override;

    virtual int numberOfQuotes() const;
    virtual bool isEmpty() const;

    // The bar at `index`; outside the series, the empty bar.
    const Quote &quote(int index) const;
    const Quote &quoteRef(int index) const;
    // Replaces the bar at `index` and emits dataChanged(); outside the
    // series nothing changes and nothing is emitted.
    void setQuote(int index, const Quote &quote);
    // Appends `quote` as the newest bar, untested, and emits dataChanged().
    void appendQuote(const Quote &quote);

    // One value of every bar, oldest first: what the indicators read. A
    // column is taken out of the bars once and then shared (copying the
    // vector is free) until the bars change, so the indicators of one chart
    // do not each walk the whole series for the same closes.
    enum class Column { Open, High, Low, Close, Volume, Median, Typical };
    QVector<float> column(Column which) const;

    // The dates of the oldest and the newest bar; null for an empty series.
    QDate firstDate() const;
    QDate lastDate() const;

    // Lowest low, highest high and highest volume of the bars `first` to
    // `first` + `count` - 1; a count below 1 counts as 1. The range is cut
    // to the bars that exist; when none is left the result is -1.
    virtual float calculateMin(int first, int count) const;
    virtual float calculateMax(int first, int count) const;
    virtual qint64 calculateMaxVolume(int first, int count) const;

    // Set the symbol and ask the updater to bring its stored file up to date;
    // the reload and done() follow from the updater's report, all before the
    // call returns. True (the updater's answer); an empty symbol runs nothing.
    virtual bool fetchChartData(const QString &symbol);
    virtual bool updateChartData(const QString &symbol);
    // Whether a download could bring anything new today (the updater's answer).
    bool needsUpdate(const QString &symbol) const;
    virtual void updateFile(const QString &path) { Q_UNUSED(path) }
    virtual void dump();

    // Reads the stored file of `symbol`. True when it held at least one valid
    // bar: then the reader holds those bars under `symbol`. Otherwise nothing
    // changes. Emits nothing and keeps the time frame.
    virtual bool load(const QString &symbol);
    // Reads bars from `text` in the storage format, up to its first blank
    // line. True when it held at least one valid bar: then the reader holds
    // those bars under an empty symbol. Otherwise nothing changes.
    virtual bool loadFromString(const QString &text);

    // Parses one storage row; the empty bar for a row it refuses: one that
    // cannot be read, or holds a price that may not enter the store
    // (Quote::isStorablePrice). Gap rows ("N/A") read with 0 in the gaps.
    Quote stringToQuote(const QString &line) const;

    // The one rule of what a stored row is, which every road that reads or
    // rewrites a stored file keeps (the loader, the history update, the
    // import merge): the bar of one line of a stored file, or the empty bar
    // (its date null) for a line that is no row: a header (any line that
    // holds "Date"), a line that does not read, a price that may not enter
    // the store. The line is as storedLines() gives it: a CR before its line
    // feed is part of it. Whether a row's bar is drawn is up to the quality
    // level (Quote::isValid); a row is a row at every level.
    static Quote storedRow(const QStringRef &line);
    // Whether a row's bar (storedRow) may join a stored file anew: one the
    // loader shows at every quality level that does not ask for a volume,
    // its prices all above 0. A row stored already stays whatever it shows.
    static bool mayJoinStore(const Quote &bar);
    // The local midnight of `date`, which every bar of a stored row carries:
    // built once for each day and thread and kept, since building one costs
    // a trip through the C library's time-zone code. Invalid for a midnight
    // a clock change skips, as QDateTime(date, QTime(0, 0)) is.
    static QDateTime localMidnight(const QDate &date);
    // The lines of a stored text as the loader reads them: the byte-order
    // marks before it passed over, split at every line feed.
    static QVector<QStringRef> storedLines(const QString &text);

    // A UTF-8 byte-order mark, which some editors put before the first line
    // of a CSV file, is no part of the data: every reader of a stored or an
    // imported file drops it first. These give the text without it (and
    // without a second one an editor put before it), or move `device` past
    // one mark (true when there was one).
    static QByteArray withoutByteOrderMark(const QByteArray &bytes);
    static QString withoutByteOrderMark(const QString &text);
    // The length of the marks at the start of `text` or `bytes`.
    static int byteOrderMarkLength(const QString &text);
    static int byteOrderMarkLength(const QByteArray &bytes);
    // All of `bytes` as Latin-1 text, the form every stored and imported
    // series is read in. (QString::fromLatin1 of a QByteArray stops at the
    // first NUL byte, and a file with one NUL would lose every row after it.)
    static QString wholeLatin1(const QByteArray &bytes);
    static bool skipByteOrderMark(QIODevice &device);

    // Writes the bars as a stored file; false when it was not written.
    bool exportToFile(const QString &path) const;
    // The header, then one storage row per bar, newest first.
    QString toString() const;

    QDate positionToDate(int index) const;
    int dateToPosition(const QDate &date) const;

    QString symbol() const { return m_symbol; }
    // Names the bars held; emits nothing and loads nothing.
    void setSymbol(const QString &symbol) { m_symbol = symbol; }

    // When above 0, loading keeps only that many of the oldest bars
    // (the simulator steps through history this way). -1 keeps all.
    static void setDaysLimit(int limit) { m_nDaysLimit = limit; }
    static int daysLimit() { return m_nDaysLimit; }

    // Time frames. Switching to a coarse frame from the day frame works on
    // the bars in memory (a live-merged bar included); every other switch
    // starts again from the stored day bars. Values outside 0 to 4 change
    // nothing but still emit dataChanged(). A frame chosen while such a
    // step waits for the quotes service becomes the frame at once, and the
    // waiting step builds its bars in it: the frame chosen last holds.
    void setTimeFrameMode(TimeFrameMode mode);
    TimeFrameMode timeFrameMode() const { return m_timeFrameMode; }
    void convertToDayFrameMode();
    void convertToWeekFrameMode();
    void convertToMonthFrameMode();
    void convertToQuartalFrameMode();
    void convertToYearFrameMode();
    static int quartalNumber(const QDate &date);

    // Merges today's live quote into the newest bar of the current frame and
    // emits dataChanged() once for every valid quote. An invalid quote is
    // ignored without a signal; into an empty series it is the first bar. A
    // quote dated before the newest bar changes nothing, in every frame.
    void mergeQuote(const Quote &quote);
    // Folds a quote of the newest bar's period into that bar. In a coarse
    // frame the bar's volume stays the sum of its days, the quote's volume
    // standing for the quote's own day (a second quote of that day replaces
    // the first); in the day frame the quote's volume is the bar's.
    void mergeWithLast(const Quote &quote);

    // The series "first vs. second": each bar is a bar of `first` divided,
    // price by price, by the bar of `second` with the same date and time.
    // Loads both symbols; bars whose quotient is not finite are left out.
    static ReaderH paar(const QString &first, const QString &second);
    // The same over two series already held.
    static ReaderH paar(const Reader &first, const Reader &second);
    // Whether the bars are a pair series that paar() built. Its name is no
    // symbol: whenever such a series needs its day bars again (a time-frame
    // step, a fetch or an update under its own name) they are divided anew
    // from the two stored series, and the quotes service, the store and the
    // fundamentals are never asked about the name. When the stored series
    // give no bar, the day bars it was built with stand in. A load, or a
    // fetch of another symbol, makes the reader an ordinary series again.
    bool isPair() const { return m_pair != nullptr; }
    // The first symbol of a pair series, the one divided by the second;
    // empty for any other series.
    QString pairFirstSymbol() const;
    // A pair series divided again, in days, from its two stored series as
    // they are now (nothing is downloaded); without bars when this is no
    // pair or the two give none.
    ReaderH storedPairDays() const;

signals:
    void done(QString symbol);
    void dataChanged();
    // Sent before done("") or done(symbol) when an update of the stored
    // file (fetchChartData, updateChartData) could not do its work, with
    // the updater's sentence for the user.
    void updateFailed(QString symbol, QString reason);

public slots:
    // Takes the updater's report: passes a failure on as done(""), reloads
    // the stored file and emits done(symbol) when that gave bars. The report
    // of a fetch that a fetch of another symbol overtook is dropped. The day
    // bars reloaded are brought into the current frame first, so a refresh
    // shown in a coarse frame keeps showing it.
    void slotDone(QString symbol);

private:
    struct PairSource;

    void convertTo(TimeFrameMode mode);
    // Replaces the day bars held by their aggregation in `mode`, noting the
    // days of the newest bar.
    void takeDaysIn(TimeFrameMode mode);
    // Reloads the stored day bars through the updater, as day bars whatever
    // the frame; the frame stays unless another was chosen during the wait.
    // False when one was: the bars are then in that frame.
    bool reloadDays();
    // The bars of `mode` after a step from the frame `held`; m_timeFrameMode
    // is `mode` already. A step that needs the stored day bars fetches them,
    // and a step chosen during that wait rides on this one.
    void takeFrame(TimeFrameMode held, TimeFrameMode mode);
    // A pair's bars in `mode`, built anew from its stored series.
    void takePairBars(TimeFrameMode mode);
    // A pair's fetch or update under its own name: its bars anew in the
    // current frame, then done() as a reload reports it.
    bool refreshPair();
    // Makes `symbol` the reader's symbol, dropping bars of another symbol.
    void adoptSymbol(const QString &symbol);
    // Sets bars read newest first: reversed, cut to the days limit.
    void takeNewestFirst(Quotes &&newestFirst);
    // Forgets the columns taken out of bars that are no longer held, and the
    // days of the newest bar; every change of m_quotes calls it.
    void barsChanged();
    // Notes the days of `days` that the newest bar of their aggregation in
    // `mode` sums (the newest run of one period), after barsChanged().
    void noteNewestDays(const Quotes &days, TimeFrameMode mode);

    Quotes m_quotes;
    // Columns already taken out, empty until asked for. The lock lets
    // threads that only read a series share it.
    mutable QMutex m_columnsLock;
    mutable QVector<float> m_columns[int(Column::Typical) + 1];
    DataUpdater *m_updater;
    QString m_symbol;
    TimeFrameMode m_timeFrameMode = Day;
    // Frame choices made, reloads of the day bars for a frame step still
    // waiting, and reloads that brought stored bars in: a step that waits
    // for the quotes service learns from these what happened meanwhile.
    quint64 m_nFrameChoices = 0;
    int m_nFrameReloads = 0;
    // Of those, the reloads held in the day frame for a conversion.
    int m_nDayReloads = 0;
    quint64 m_nDeliveries = 0;
    // The volume of each day that the newest bar of a coarse frame sums, so
    // that a live quote can stand in for its own day alone. Empty when the
    // newest bar is to count as one day at its own date: every change of
    // the bars empties it, and the roads that aggregate day bars, or fold a
    // live quote in, fill it again.
    QMap<QDate, qint64> m_newestDays;
    // Set while the bars are a pair series.
    std::unique_ptr<PairSource> m_pair;

    static int m_nDaysLimit;
};

} // namespace QVBexorData
