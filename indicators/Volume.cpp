/*
 * Fills the "Volume" histogram buffer with each bar's volume and colours red the bars below their
 * predecessor; each draw() rescales from 0 to the largest visible volume, and only the master
 * layer draws the margin labels, which volumeLabel() shortens with thousand-based units.
 */
#include "indicators/Volume.h"

#include "indicators/BuiltinIndicator.h"

#include "chart/ChartPens.h"
#include "chart/CommonData.h"

#include <QPainter>

#include <charconv>
#include <cmath>

namespace QVBexorView {

Volume::Volume(QObject *parent)
    : IndicatorLayer(parent)
{
    BuiltinIndicator::addBuffer(*this, QStringLiteral("Volume"), Qt::green, Buffer::Histogram);
}

void Volume::init()
{
    BuiltinIndicator::setLabel(*this, QStringLiteral("Volume"));
}

void Volume::start()
{
    Buffer &out = buffer(QStringLiteral("Volume"));
    // start() may run again, so the old values and bar colours are dropped before the refill.
    out.data.clear();
    out.barColors.clear();
    const int n = numberOfQuotes();
    out.data.reserve(n);
    // Starts at 0, so the first bar is never red, and a volume equal to the one before keeps the
    // buffer colour.
    float previous = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float v = float(volume(i));
        out.data.append(v);
        if (previous > v)
            out.barColors.insert(i, Qt::red);
        previous = v;
    }
}

void Volume::deinit() {}

void Volume::draw(QPainter *painter)
{
    // The scale follows the visible bars, so scrolling changes it on the next draw.
    setMax(float(calculateMaxVolume(firstVisiblePosition(), numberOfVisibleQuotes())));
    setMin(0.0f);
    IndicatorLayer::draw(painter);
    if (isMaster())
        drawMarginValues(painter);
}

QString Volume::volumeLabel(float value) const
{
    if (!std::isfinite(value))
        return QString();
    // A float holds a volume to about seven digits: it is read as the
    // shortest decimal that gives the same float, so that 5e12 shows as
    // "5000Bio." and not as its binary neighbour 4999999881216.
    char digits[32];
    const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value);
    double decimal = 0.0;
    std::from_chars(digits, written.ptr, decimal);
    // Beyond what a 64-bit count holds the conversion is undefined; no
    // volume gets there, but a scale bound might.
    const double limit = 9.2e18;
    qint64 x = qint64(qBound(-limit, decimal, limit));
    int unit = 0;
    // The divisions truncate, so 1999 shows as "1Tsd."; 1500000 is not below 1001000, so it
    // becomes 1500 and then, now small, "1Mio."; after three steps the value stays in Bio.
    if (x >= 1001) {
        do {
            const bool small = x < 1001000;
            ++unit;
            x /= 1000;
            if (small)
                break;
        } while (unit < 3);
    }
    const QString units[] = {QString(), tr("Tsd."), tr("Mio."), tr("Bio.")};
    return QString::number(x) + units[unit];
}

void Volume::drawMarginValues(QPainter *painter)
{
    if (m_pCommonData) {
        painter->setFont(m_pCommonData->font());
        painter->setPen(ChartPens::solid(m_pCommonData->marginNumbersColor()));
    }
    const int h = height();
    const int left = width() - rightMarginWidth();
    // One label every 34 pixels from the bottom: a 170-pixel layer gives q = 5, so five rows, each
    // a fifth of the range above the one below.
    const float q = float(h) / 34.0f;
    const int rows = int(q);
    if (rows >= 1) {
        const float step = (max() - min()) / q;
        float v = min();
        for (int k = 0; k < rows; ++k) {
            painter->drawText(QPoint(left + 3, h - 4 - 34 * k), volumeLabel(v));
            painter->drawLine(QPoint(left, h - 1 - 34 * k), QPoint(left + 4, h - 1 - 34 * k));
            v += step;
        }
    }
    painter->drawText(QPoint(left + 3, 12), volumeLabel(max()));
    painter->drawLine(QPoint(left, 1), QPoint(left + 4, 1));
}

} // namespace QVBexorView
