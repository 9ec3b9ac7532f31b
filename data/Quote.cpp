#include "data/Quote.h"

#include "data/StoreSave.h"

#include <charconv>
#include <cmath>

namespace QVBexorData {

Quote::CheckQuality Quote::sm_nCheckQuality = Quote::CheckPrices;

Quote::Quote(const QDateTime &datetime, const float &open, const float &high, const float &low,
             const float &close, const qint64 &volume)
    : m_datetime(datetime)
    , m_fOpen(open)
    , m_fHigh(high)
    , m_fLow(low)
    , m_fClose(close)
    , m_nVolume(volume)
{
}

void Quote::setCheckQuality(CheckQuality level)
{
    sm_nCheckQuality = level;
}

Quote::CheckQuality Quote::checkQuality()
{
    return sm_nCheckQuality;
}

bool Quote::isValid() const
{
    // Written as "> 0" rather than "<= 0" so that a price that is not a
    // number fails every test.
    if (!m_datetime.isValid() || !(m_fOpen > 0) || !(m_fHigh > 0) || !(m_fLow > 0)
        || !(m_fClose > 0))
        return false;
    if (!isStorablePrice(m_fOpen) || !isStorablePrice(m_fHigh) || !isStorablePrice(m_fLow)
        || !isStorablePrice(m_fClose))
        return false;
    if (sm_nCheckQuality == CheckPrices)
        return true;
    if (!(m_nVolume > 0))
        return false;
    if (sm_nCheckQuality != CheckRange)
        return true;
    return m_fHigh >= m_fLow && m_fHigh >= m_fOpen && m_fHigh >= m_fClose && m_fOpen >= m_fLow
           && m_fClose >= m_fLow;
}

QString Quote::priceText(float value)
{
    // Six significant digits, as printf's %g gives them, turned 44999.99
    // into 45000; a float needs up to nine. The shortest text that reads
    // back is exact and mostly shorter still. Fixed notation keeps the
    // range of prices within the reader's fast path (every float from 1e-4
    // to 1e9 written so reads back to itself through it).
    char buffer[64];
    const float magnitude = std::fabs(value);
    const std::to_chars_result written =
        magnitude == 0 || (magnitude >= 1e-4f && magnitude <= 1e9f)
            ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, int(written.ptr - buffer));
}

QString Quote::toString() const
{
    const QChar comma(QLatin1Char(','));
    return m_datetime.date().toString(QStringLiteral("yyyy-MM-dd")) + comma + priceText(m_fOpen)
           + comma + priceText(m_fHigh) + comma + priceText(m_fLow) + comma
           + priceText(m_fClose) + comma + QString::number(m_nVolume)
           + QStringLiteral(",0.00");
}

QString Quotes::toString() const
{
    QString text = QLatin1String(header());
    text.reserve(text.size() + size() * 48);
    for (int i = size() - 1; i >= 0; --i) {
        text += QLatin1Char('\n');
        text += at(i).toString();
    }
    return text;
}

bool Quotes::exportToFile(const QString &path) const
{
    StoreSave file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = toString().toLatin1();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

QDate Quotes::positionToDate(const int &index) const
{
    if (index < 0 || index >= size())
        return QDate();
    return at(index).datetime().date();
}

int Quotes::dateToPosition(const QDate &date) const
{
    for (int i = size() - 1; i >= 0; --i)
        if (at(i).datetime().date() <= date)
            return i;
    return -1;
}

void Quotes::dump() const
{
    for (const Quote &quote : *this)
        quote.dump();
}

} // namespace QVBexorData
