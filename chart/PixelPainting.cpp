// Quicker forms of plain QPainter calls; see PixelPainting.h.

#include "chart/PixelPainting.h"

#include <QBrush>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QVarLengthArray>

#include <cmath>

namespace QVBexorView {

namespace PixelPainting {

namespace {

bool whole(qreal value)
{
    return std::floor(value) == value;
}

// The target of `painter` is an image of 32 bits per pixel, which a solid
// colour and a gradient's colour table reach by the same arithmetic.
bool targetOf32Bits(const QPainter *painter)
{
    const QPaintDevice *device = painter->paintEngine()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    switch (static_cast<const QImage *>(device)->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        return true;
    default:
        return false;
    }
}

bool plainPen(const QPen &pen)
{
    return pen.style() == Qt::SolidLine && pen.brush().style() == Qt::SolidPattern &&
           pen.capStyle() == Qt::SquareCap && pen.isCosmetic() && pen.widthF() == 1.0;
}

} // namespace

bool movesByWholePixels(const QPainter *painter)
{
    if (!painter->isActive() || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform transform = painter->deviceTransform();
    return transform.type() <= QTransform::TxTranslate && whole(transform.dx()) && whole(transform.dy());
}

bool wholePixels(const QPainter *painter)
{
    return movesByWholePixels(painter) && !painter->testRenderHint(QPainter::Antialiasing);
}

bool copiesExactly(const QPainter *painter)
{
    return movesByWholePixels(painter) && targetOf32Bits(painter) && painter->opacity() == 1.0 &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

void drawLines(QPainter *painter, const QLine *lines, int count)
{
    const QPen pen = painter->pen();
    if (!plainPen(pen) || !wholePixels(painter)) {
        painter->drawLines(lines, count);
        return;
    }
    // Runs of lines along rows and columns become one call; a slanted
    // line is drawn as a line, in its turn. Only the pen and the brush are
    // changed and put back, which costs less than saving the whole state.
    QVarLengthArray<QRect, 8> rects;
    const auto flush = [&] {
        if (rects.isEmpty())
            return;
        const QBrush brush = painter->brush();
        painter->setPen(Qt::NoPen);
        painter->setBrush(pen.brush());
        painter->drawRects(rects.constData(), rects.size());
        painter->setBrush(brush);
        painter->setPen(pen);
        rects.clear();
    };
    for (int i = 0; i < count; ++i) {
        const QLine &line = lines[i];
        if (line.x1() == line.x2() || line.y1() == line.y2()) {
            rects.append(QRect(QPoint(qMin(line.x1(), line.x2()), qMin(line.y1(), line.y2())),
                               QPoint(qMax(line.x1(), line.x2()), qMax(line.y1(), line.y2()))));
        } else {
            flush();
            painter->drawLine(line);
        }
    }
    flush();
}

bool columnLinesExact(const QPainter *painter)
{
    return plainPen(painter->pen()) && wholePixels(painter) && targetOf32Bits(painter) &&
           painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

void drawColumnLines(QPainter *painter, const QVector<int> &columns, int top, int bottom)
{
    if (columns.isEmpty() || bottom < top)
        return;
    int left = columns.first();
    int right = left;
    for (int column : columns) {
        left = qMin(left, column);
        right = qMax(right, column);
    }
    if (left < 0 || !columnLinesExact(painter)) {
        QVector<QLine> lines;
        lines.reserve(columns.size());
        for (int column : columns)
            lines.append(QLine(column, top, column, bottom));
        painter->drawLines(lines);
        return;
    }
    const QPen pen = painter->pen();
    // The pen's colour at the painter's opacity, premultiplied, as a solid
    // fill blends it: blended over a transparent pixel, it is that pixel.
    QImage sample(1, 1, QImage::Format_ARGB32_Premultiplied);
    sample.fill(Qt::transparent);
    QPainter samplePainter(&sample);
    samplePainter.setOpacity(painter->opacity());
    samplePainter.setPen(Qt::NoPen);
    samplePainter.setBrush(pen.brush());
    samplePainter.drawRect(QRect(0, 0, 1, 1));
    samplePainter.end();
    const QRgb colour = sample.pixel(0, 0);
    // One row of the pattern, transparent between the columns, tiled down
    // the rows. An image blended over a pixel with the default composition
    // gives what the solid colour gives (the same source-over arithmetic),
    // and a transparent pixel leaves it alone.
    QImage pattern(right + 1, 1, QImage::Format_ARGB32_Premultiplied);
    pattern.fill(Qt::transparent);
    QRgb *row = reinterpret_cast<QRgb *>(pattern.scanLine(0));
    for (int column : columns)
        row[column] = colour;
    painter->save();
    painter->setOpacity(1.0);
    painter->setBrushOrigin(0, 0);
    painter->fillRect(QRect(0, top, right + 1, bottom - top + 1), QBrush(pattern));
    painter->restore();
}

QVector<QRgb> shadeColumns(const QPainter *painter, const QLinearGradient &shade, int distance)
{
    if (distance < 0 || distance > 256 || (distance & (distance - 1)) != 0)
        return {};
    if (!wholePixels(painter) || !targetOf32Bits(painter) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return {};
    for (const QGradientStop &stop : shade.stops()) {
        if (stop.second.alpha() != 255)
            return {};
    }
    // The same gradient, at the same distance, painted at the left edge of
    // an image of one row.
    QLinearGradient strip(shade);
    strip.setStart(0, 0);
    strip.setFinalStop(distance, 0);
    QImage image(distance + 1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter stripPainter(&image);
    stripPainter.fillRect(QRect(0, 0, distance + 1, 1), strip);
    stripPainter.end();
    const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(0));
    return QVector<QRgb>(row, row + distance + 1);
}

} // namespace PixelPainting

} // namespace QVBexorView
