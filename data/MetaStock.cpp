/*
 * Reads MetaStock folders held whole in memory and turns their Microsoft Binary Format singles
 * into IEEE floats, with the reverse conversion for writing. Each reader loads its file once in
 * the constructor; every accessor then works only on that buffer, checking the entry index against
 * count() and the byte range before it reads. Out-of-range requests give empty text, 0 or an
 * invalid date. MasterExpert yields a price file's path for an entry. DatMwdExpert::check is the
 * gate before a price file's toYahooCsv text is stored, since toYahooCsv writes whatever the bytes
 * give.
 */
#include "data/MetaStock.h"

#include "data/Quote.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace QVBexorData {

namespace {

constexpr quint32 kSignBitMbf = 0x00800000u;
constexpr quint32 kSignBitIeee = 0x80000000u;
constexpr quint32 kFraction = 0x007fffffu;

// memcpy copies the raw bits between float and quint32 without breaking aliasing rules; floatOf
// below is its inverse.
quint32 bitsOf(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// An unreadable file and an empty one both give an empty array, and both readers treat the two
// alike.
QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

// ---------------------------------------------------------------------------
// Microsoft Binary Format.

quint32 mbfToIeeeBits(quint32 mbf)
{
    // MBF exponents 0, 1 and 2 become 0, because subtracting 2 would leave an IEEE exponent of 0
    // or wrap around. MBF 1.0 has exponent 129 (0x81) and becomes IEEE exponent 127.
    const quint32 exponent = mbf >> 24;
    if (exponent <= 2)
        return 0;
    // Only the sign moves, from bit 23 to bit 31; the 23 fraction bits keep their places.
    const quint32 sign = (mbf & kSignBitMbf) ? kSignBitIeee : 0;
    return sign | ((exponent - 2) << 23) | (mbf & kFraction);
}

quint32 ieeeToMbfBits(quint32 ieee)
{
    // IEEE exponent 0 covers zero and denormals, which have no MBF form. Exponents 254 and 255
    // would pass 255 after adding 2, so they saturate; 253 becomes 255.
    const quint32 exponent = (ieee >> 23) & 0xffu;
    if (exponent == 0)
        return 0; // zero, or too small for MBF
    const quint32 sign = (ieee & kSignBitIeee) ? kSignBitMbf : 0;
    if (exponent >= 254)
        return 0xff000000u | sign | kFraction; // beyond the MBF range
    return ((exponent + 2) << 24) | sign | (ieee & kFraction);
}

float mbfToFloat(quint32 mbf)
{
    return floatOf(mbfToIeeeBits(mbf));
}

// The source is read in full before dst is written, so src and dst may point to the same float.
int fmsbin2ieee(float *src, float *dst)
{
    *dst = mbfToFloat(bitsOf(*src));
    return 1;
}

int _fmsbin2ieee(float *src, float *dst)
{
    *dst = mbfToFloat(bitsOf(*src));
    return 0;
}

int fieee2msbin(float *src, float *dst)
{
    *dst = floatOf(ieeeToMbfBits(bitsOf(*src)));
    return 1;
}

// ---------------------------------------------------------------------------
// MASTER.

MasterExpert::MasterExpert(const QString &path)
    : m_bytes(readWhole(path))
{
    if (!m_bytes.isEmpty())
        m_strFolder = QFileInfo(path).absolutePath();
}

int MasterExpert::count() const
{
    // The header record counts as one of these records, so a file shorter than 53 bytes has no
    // header and gives -1.
    const int records = m_bytes.size() / recordSize;
    if (records < 1)
        return -1;
    const int stated = qFromLittleEndian<quint16>(m_bytes.constData());
    // The header can claim more entries than the bytes hold; a claim of 10 in a 5-record file
    // gives 4.
    return std::min(stated, records - 1);
}

QByteArray MasterExpert::field(int i, int offset, int width) const
{
    if (i < 0 || i >= count())
        return QByteArray();
    // Entry i starts one record past the header. count() guarantees that every entry below it is
    // whole in the buffer.
    return m_bytes.mid(recordSize * (i + 1) + offset, width);
}

QString MasterExpert::name(int i) const
{
    const QByteArray bytes = field(i, 7, 16);
    // qstrnlen is bounded by the 16 bytes, so a name filling every byte with no NUL still ends
    // there.
    return QString::fromLatin1(bytes.constData(), int(qstrnlen(bytes.constData(), uint(bytes.size()))));
}

QString MasterExpert::symbol(int i) const
{
    const QByteArray bytes = field(i, 36, 14);
    int size = 0;
    // Blanks end the symbol too, since the field is padded with them.
    while (size < bytes.size() && bytes.at(size) != '\0' && bytes.at(size) != ' ')
        ++size;
    return QString::fromLatin1(bytes.constData(), size);
}

QString MasterExpert::fileName(int i) const
{
    const QByteArray number = field(i, 0, 1);
    if (number.isEmpty())
        return QString();
    // The byte is read unsigned so that numbers above 127 do not turn negative; byte 7 gives
    // "f7.dat".
    return QStringLiteral("f%1.dat").arg(uchar(number.at(0)));
}

QString MasterExpert::filePathAndName(int i) const
{
    const QString name = fileName(i);
    if (name.isEmpty())
        return QString();
    const QString lower = m_strFolder + QLatin1Char('/') + name;
    if (QFileInfo::exists(lower))
        return lower;
    // Folders written on systems that ignore letter case often hold "F7.DAT".
    const QStringList found = QDir(m_strFolder).entryList(QDir::Files);
    for (const QString &candidate : found)
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return m_strFolder + QLatin1Char('/') + candidate;
    // With no match in any letter case, the missing lower-case path comes back; DatMwdExpert then
    // reads nothing and check refuses it.
    return lower;
}

// ---------------------------------------------------------------------------
// F<n>.DAT.

DatMwdExpert::DatMwdExpert(const QString &path)
    : m_bytes(readWhole(path))
    , m_nRecords(m_bytes.size() / recordSize)
    , m_strPath(path)
{
}

int DatMwdExpert::count() const
{
    // m_nRecords counts whole records including the header, so an empty file gives -1 and a
    // header-only file gives 0.
    return int(m_nRecords) - 1;
}

int DatMwdExpert::headerCount() const
{
    if (m_bytes.size() < 4)
        return -1;
    return qFromLittleEndian<quint16>(m_bytes.constData() + 2);
}

float DatMwdExpert::value(int pos) const
{
    // At least four bytes must remain from pos; a buffer under four bytes refuses every pos.
    if (pos < 0 || pos > m_bytes.size() - 4)
        return 0.0f;
    return mbfToFloat(qFromLittleEndian<quint32>(m_bytes.constData() + pos));
}

float DatMwdExpert::field(int k, int offset) const
{
    if (k < 0 || k >= count())
        return 0.0f;
    return value(recordSize * (k + 1) + offset);
}

QDate DatMwdExpert::date(int k) const
{
    // The date is an MBF float. A 24-bit mantissa holds every integer up to 9999999 exactly, so
    // rounding recovers the digits.
    const float coded = field(k, 0);
    if (!std::isfinite(coded) || coded < 1.0f || coded > 9999999.0f)
        return QDate();
    const qint64 number = qRound64(double(coded));
    // 1050315 keeps 50315 and yy 5, giving 2005-03-15; 1450101 has yy 45, past 40, so it gives
    // 1945-01-01.
    const int yymmdd = int(number % 1000000);
    const int yy = yymmdd / 10000;
    int year = 1900 + yy;
    // Seven digits carry the century in the first: "1" and YY up to 40 mean
    // the 2000s. Six digits or fewer are plain YYMMDD of the 1900s.
    if (number >= 1000000 && yy <= 40)
        year = 2000 + yy;
    // A month or day out of range makes QDate invalid, and check refuses that record.
    return QDate(year, (yymmdd / 100) % 100, yymmdd % 100);
}

float DatMwdExpert::open(int k) const
{
    return field(k, 4);
}

float DatMwdExpert::high(int k) const
{
    return field(k, 8);
}

float DatMwdExpert::low(int k) const
{
    return field(k, 12);
}

float DatMwdExpert::close(int k) const
{
    return field(k, 16);
}

float DatMwdExpert::volume(int k) const
{
    return field(k, 20);
}

float DatMwdExpert::openInterest(int k) const
{
    return field(k, 24);
}

QString DatMwdExpert::toYahooCsv() const
{
    QString text = QLatin1String(Quotes::header());
    const auto price = [](float v) { return Quote::priceText(v); };
    // Records run oldest first (check requires rising dates), so walking backwards writes newest
    // first, as Quotes::toString does.
    for (int k = count() - 1; k >= 0; --k) {
        const QChar comma(QLatin1Char(','));
        text += QLatin1Char('\n') + date(k).toString(QStringLiteral("yyyy-MM-dd")) + comma
                + price(open(k)) + comma + price(high(k)) + comma + price(low(k)) + comma
                + price(close(k)) + comma + QString::number(double(volume(k)), 'f', 0) + comma
                + QString::number(double(openInterest(k)), 'f', 3);
    }
    return text;
}

bool DatMwdExpert::check(QString *reason) const
{
    const QString file = QDir::toNativeSeparators(m_strPath);
    const auto refuse = [&](const QString &why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (m_bytes.isEmpty())
        return refuse(tr("The price file %1 cannot be read or is empty.").arg(file));
    // headerCount includes the header, hence the minus one; the max calls keep -1 from showing in
    // the message.
    if (headerCount() - 1 != count())
        return refuse(tr("The price file %1 is damaged: its header names %2 records, "
                         "the file holds %3.")
                          .arg(file)
                          .arg(std::max(headerCount() - 1, 0))
                          .arg(std::max(count(), 0)));
    if (count() < 1)
        return refuse(tr("The price file %1 holds no price bars.").arg(file));
    QDate previous;
    for (int k = 0; k < count(); ++k) {
        const auto notABar = [&] {
            return refuse(tr("Record %1 of the price file %2 is not a valid price bar.")
                              .arg(k + 1)
                              .arg(file));
        };
        const QDate day = date(k);
        // Dates must strictly rise, so a repeated date is refused like a falling one.
        if (!day.isValid() || (previous.isValid() && day <= previous))
            return notABar();
        previous = day;
        for (const float v : {open(k), high(k), low(k), close(k)})
            if (!Quote::isStorablePrice(v))
                return refuse(tr("Record %1 of the price file %2 holds the price %3, which no "
                                 "market quotes: a price is a number from 0 to 1000000000.")
                                  .arg(k + 1)
                                  .arg(file, Quote::priceText(v)));
        // The volume is stored as a whole number the reader takes (it reads
        // 18 digits at once, and no more than a qint64 holds).
        // A bar with a price of 0 is one the reader passes over: stored, it
        // would be a record imported that no chart ever shows. The other
        // imports refuse such a row too.
        if (!(open(k) > 0 && high(k) > 0 && low(k) > 0 && close(k) > 0)
            || !(volume(k) >= 0 && volume(k) < 1e18f)
            || !(std::isfinite(openInterest(k)) && openInterest(k) >= 0))
            return notABar();
    }
    return true;
}

} // namespace QVBexorData
