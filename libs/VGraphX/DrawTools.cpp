// Recolouring, blur and the information bubble.

#include "VGraphX/DrawTools.h"

#include "VGraphX/Convert.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>
#include <QSysInfo>

#include <algorithm>
#include <cstdlib>

namespace VGraphX {

namespace {

// ratio * component, truncated toward zero and clamped to 0..255. A ratio
// with a zero divisor is infinite or NaN; it gives the lowest integer and so
// 0.
int scaledComponent(float ratio, int component)
{
    return std::clamp(truncOrLowest(double(ratio * float(component))), 0, 255);
}

// The blur weight of each radius, in sixteenths.
int blurAlpha(int radius)
{
    static const int table[] = {14, 10, 8, 6, 5, 5, 4, 3, 3, 3, 3, 2, 2, 2, 2, 2, 2};
    if (radius < 1)
        return 16;
    if (radius > 17)
        return 1;
    return table[radius - 1];
}

// One recursive pass along `count` pixels `stride` bytes apart, over the
// bytes [first, last] of each pixel. The first pixel seeds the accumulators
// and stays as it is.
void blurPass(uchar *start, int stride, int count, int alpha, int first, int last)
{
    int z[4];
    for (int b = first; b <= last; ++b)
        z[b] = start[b] << 4;
    uchar *pixel = start;
    for (int i = 1; i < count; ++i) {
        pixel += stride;
        for (int b = first; b <= last; ++b) {
            z[b] += ((pixel[b] << 4) - z[b]) * alpha / 16;
            pixel[b] = uchar(z[b] >> 4);
        }
    }
}

} // namespace

QImage DrawTools::colorizeImage(const QImage &image, const QColor &from, const QColor &to)
{
    QImage result = image.format() == QImage::Format_ARGB32
        ? image.copy()
        : image.convertToFormat(QImage::Format_ARGB32);
    int hf, sf, vf, ht, st, vt;
    from.getHsv(&hf, &sf, &vf);
    to.getHsv(&ht, &st, &vt);
    const float satRatio = float(st) / float(sf);
    const float valRatio = float(vt) / float(vf);
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            int h, s, v, a;
            QColor::fromRgba(line[x]).getHsv(&h, &s, &v, &a);
            const int d = h - hf;
            if (std::abs(d) > 9)
                continue;
            // Modulo 359, not 360: the hue wheel of the recolouring is one
            // degree short, and recoloured hues keep to it.
            const int hue = (ht + d + 359) % 359;
            line[x] = QColor::fromHsv(hue, scaledComponent(satRatio, s),
                                      scaledComponent(valRatio, v), a)
                          .rgba();
        }
    }
    return result.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage DrawTools::blurred(const QImage &image, const QRect &rect, int radius, bool alphaOnly)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRect r = rect.normalized();
    const int c1 = std::max(r.left(), 0);
    const int r1 = std::max(r.top(), 0);
    const int c2 = std::min(r.right(), result.width() - 1);
    const int r2 = std::min(r.bottom(), result.height() - 1);
    if (c1 > c2 || r1 > r2)
        return result;

    const int alpha = blurAlpha(radius);
    // Alpha is the most significant byte of the pixel value.
    const int alphaByte = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
    const int first = alphaOnly ? alphaByte : 0;
    const int last = alphaOnly ? alphaByte : 3;
    const int line = int(result.bytesPerLine());
    uchar *bits = result.bits();
    const auto at = [&](int row, int column) { return bits + row * line + column * 4; };

    const int rows = r2 - r1 + 1, columns = c2 - c1 + 1;
    for (int c = c1; c <= c2; ++c)
        blurPass(at(r1, c), line, rows, alpha, first, last);
    for (int row = r1; row <= r2; ++row)
        blurPass(at(row, c1), 4, columns, alpha, first, last);
    for (int c = c1; c <= c2; ++c)
        blurPass(at(r2, c), -line, rows, alpha, first, last);
    for (int row = r1; row <= r2; ++row)
        blurPass(at(row, c2), -4, columns, alpha, first, last);
    return result;
}

void DrawTools::drawInfo(QPainter *painter, const QPoint &pos, const QString &text,
                         const QFont &font, const QColor &colour, bool framed, float opacity)
{
    painter->save();
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int tw = metrics.horizontalAdvance(text);
    const int th = metrics.height();
    const QRect bubble(pos.x(), pos.y(), tw + 12, th + 3);

    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setOpacity(0.6);
    painter->setBrush(QBrush(Qt::black));
    painter->drawRoundedRect(QRect(pos.x(), pos.y(), tw + 15, th + 6), 100, 100,
                             Qt::RelativeSize);

    painter->setOpacity(opacity);
    QRadialGradient gradient(QPointF(pos.x() + 2, pos.y() + 2), bubble.width(),
                             QPointF(pos.x() + 2, pos.y() + 2));
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, colour);
    painter->setBrush(gradient);
    painter->setPen(framed ? QPen(Qt::white) : QPen(Qt::NoPen));
    painter->drawRoundedRect(bubble, 100, 100, Qt::RelativeSize);

    painter->setPen(Qt::white);
    painter->drawText(bubble, Qt::AlignCenter, text);
    painter->restore();
}

} // namespace VGraphX
