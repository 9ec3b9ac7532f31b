// QVBexorData::Quote: one price bar, and Quotes: the bars of a series.
//
// A bar holds its date and time, open, high, low and close as 32-bit floats
// and the volume as a signed 64-bit integer. A process-wide quality level
// decides which bars count as valid; every load of stored or downloaded rows
// drops the invalid ones.
//
// Quotes keeps its bars oldest first (index 0 is the oldest); its text form,
// like the stored files, lists them newest first under the storage header.
#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

namespace QVBexorData {

class Quote
{
public:
    // 0: a valid date and positive prices that may enter the store
    // (isStorablePrice); 1: also a positive volume;
    // 2: also a consistent range (high above all, low below all).
    // Any other value is tested as level 1.
    enum CheckQuality : int { CheckPrices = 0, CheckVolume = 1, CheckRange = 2 };

    // The defaults make the empty bar: null date, prices -1, volume -1.
    Quote(const QDateTime &datetime = QDateTime(), const float &open = -1.0f,
          const float &high = -1.0f, const float &low = -1.0f, const float &close = -1.0f,
          const qint64 &volume = -1);

    const QDateTime &datetime() const { return m_datetime; }
    const float &open() const { return m_fOpen; }
    const float &high() const { return m_fHigh; }
    const float &low() const { return m_fLow; }
    const float &close() const { return m_fClose; }
    const qint64 &volume() const { return m_nVolume; }

    void setDateTime(const QDateTime &datetime) { m_datetime = datetime; }
    void setOpen(const float &open) { m_fOpen = open; }
    void setHigh(const float &high) { m_fHigh = high; }
    void setLow(const float &low) { m_fLow = low; }
    void setClose(const float &close) { m_fClose = close; }
    void setVolume(const qint64 &volume) { m_nVolume = volume; }

    // The one rule for a price that may enter the store, whatever its road
    // (import, download, editor, stored file): a finite number, not negative,
    // and no more than any market quotes (1e9). A close outside its bar's
    // low-high range is not refused here: vendors' data has such rows.
    static constexpr double MaxPrice = 1e9;
    static bool isStorablePrice(double value)
    {
        return value >= 0 && value <= MaxPrice; // false for NaN and infinities
    }

    // A price as the store writes it: the shortest text that reads back to
    // the same float. Prices from 1e-4 to 1e9 are written without an
    // exponent ("688.26", "999999.5", "1000000000"), the form the reader
    // parses fastest; other values in whatever form is shortest.
    static QString priceText(float value);

    static void setCheckQuality(CheckQuality level);
    static CheckQuality checkQuality();

    // Tests the bar against the quality level in force now.
    bool isValid() const;

    // The storage row: date, open, high, low, close (each priceText),
    // volume and "0.00" in the adjusted-close column, joined by commas, with
    // no line end.
    QString toString() const;

    void dump() const {}

private:
    QDateTime m_datetime;
    float m_fOpen;
    float m_fHigh;
    float m_fLow;
    float m_fClose;
    qint64 m_nVolume;

    static CheckQuality sm_nCheckQuality;
};

class Quotes : public QVector<Quote>
{
public:
    using QVector<Quote>::QVector;

    static const char *header() { return "Date,Open,High,Low,Close,Volume,Adj Close"; }

    // The header, then one storage row per bar, newest first; no trailing line end.
    QString toString() const;

    // Writes toString() as Latin-1 to `path`, replacing the file whole (a
    // crash mid-write leaves the old file). False when it was not written.
    bool exportToFile(const QString &path) const;

    // The date of the bar at `index`; a null date when there is no such bar.
    QDate positionToDate(const int &index) const;

    // The index of the newest bar dated on or before `date`, or -1.
    int dateToPosition(const QDate &date) const;

    void dump() const;
};

} // namespace QVBexorData
