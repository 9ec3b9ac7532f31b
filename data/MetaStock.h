// MetaStock data folders: the MASTER index and the F<n>.DAT price files.
//
// A MetaStock folder lists its securities in MASTER, 53-byte records after
// a 53-byte header whose first two bytes (little-endian) count the entries.
// Each entry names its price file by number ("F7.DAT") and carries the
// security's name and symbol. A price file holds 28-byte records after a
// 28-byte header whose bytes 2 and 3 count the records, the header
// included; each record is seven Microsoft Binary Format singles: date,
// open, high, low, close, volume and open interest.
//
// MasterExpert reads the index, DatMwdExpert one price file, which it turns
// into the store's CSV text. Neither ever reads outside the bytes it holds:
// a short or damaged file gives fewer entries, invalid dates or a refusal
// from DatMwdExpert::check, never a crash.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QString>

namespace QVBexorData {

// Microsoft Binary Format singles and IEEE 754 singles, word for word.
// MBF: exponent in bits 31-24 (bias 129, 0 meaning zero), sign in bit 23,
// fraction in bits 22-0. The IEEE exponent is the MBF one minus 2. Values
// too small for a normal IEEE single (MBF exponents 1 and 2) become 0, and
// IEEE values beyond the MBF range become the largest MBF magnitude: the
// plain "minus 2, plus 2" would turn them into infinities or wrap around.
quint32 mbfToIeeeBits(quint32 mbf);
quint32 ieeeToMbfBits(quint32 ieee);
float mbfToFloat(quint32 mbf);

// The same conversions on float-sized words in memory. Each returns 1,
// except _fmsbin2ieee, which returns 0 (the byte-wise form of old).
int fmsbin2ieee(float *src, float *dst);
int _fmsbin2ieee(float *src, float *dst);
int fieee2msbin(float *src, float *dst);

class MasterExpert
{
public:
    static constexpr int recordSize = 53;

    // Reads the MASTER file at `path` whole; an unreadable file holds nothing.
    explicit MasterExpert(const QString &path);

    // The number of entries: the header's count, cut to the entries the
    // file really holds; -1 for a file without a header.
    int count() const;
    // The security name: up to the first NUL of its 16 bytes, blanks kept.
    QString name(int i) const;
    // The symbol: up to the first NUL or blank of its 14 bytes. It comes
    // from the file: check it before it names anything.
    QString symbol(int i) const;
    // "f<n>.dat", n being the entry's file number.
    QString fileName(int i) const;
    // The price file in the MASTER file's folder. Where the folder holds it
    // under another letter case ("F7.DAT"), that name.
    QString filePathAndName(int i) const;

private:
    // The bytes of entry i's field, empty outside the file.
    QByteArray field(int i, int offset, int width) const;

    QByteArray m_bytes;
    QString m_strFolder;
};

class DatMwdExpert
{
    Q_DECLARE_TR_FUNCTIONS(QVBexorData::DatMwdExpert)

public:
    static constexpr int recordSize = 28;

    // Reads the price file at `path` whole; an unreadable file holds nothing.
    explicit DatMwdExpert(const QString &path);

    // The number of price records: whole records in the file minus the
    // header; -1 for an empty or unreadable file.
    int count() const;
    // The record count the header states (header included); -1 without one.
    int headerCount() const;

    // Record k's date. Written as (Y)YYMMDD: seven digits "1YYMMDD" are
    // 2000 + YY up to YY 40 and 1900 + YY after it; six digits or fewer
    // are 1900 + YY (980105 is 1998-01-05). Invalid for anything else.
    QDate date(int k) const;
    float open(int k) const;
    float high(int k) const;
    float low(int k) const;
    float close(int k) const;
    float volume(int k) const;
    float openInterest(int k) const;
    // The MBF single at byte `pos`, converted; 0 outside the file.
    float value(int pos) const;

    // The bars as storage CSV text, newest first: date, open, high, low and
    // close, each as the shortest text that reads back to it (Quote::priceText;
    // three fixed decimals would turn 1.29075 into 1.291), the volume rounded,
    // the open interest with 3 decimals in the adjusted-close column. No line
    // end after the last row.
    QString toYahooCsv() const;

    // True when the file is a price file we can store: a header whose count
    // matches the records, at least one record, valid dates that rise from
    // record to record, prices the store takes (Quote::isStorablePrice), all
    // four above 0, a volume from 0 to below 1e18 and an open interest
    // that is finite and not negative. Otherwise `reason` says what is wrong.
    bool check(QString *reason = nullptr) const;

private:
    float field(int k, int offset) const;

    QByteArray m_bytes;
    qint64 m_nRecords = 0;
    QString m_strPath;
};

} // namespace QVBexorData
