/*
 * Fits a source picture into a fixed-size pixmap: the helpers scale it with its aspect ratio kept,
 * and init paints the grey ground and centres the result.
 */
#include "editors/viewer/Thumbnail.h"

#include <QPainter>

namespace QVViewer {

namespace {

QPixmap fitted(const QPixmap &source, int w, int h)
{
    // Null for an empty source or a size of 0 or less, so init then paints grey only.
    if (source.isNull() || w <= 0 || h <= 0)
        return QPixmap();
    return source.scaled(w, h, Qt::KeepAspectRatio, Qt::FastTransformation);
}

QPixmap fitted(const QImage &source, int w, int h)
{
    if (source.isNull() || w <= 0 || h <= 0)
        return QPixmap();
    return QPixmap::fromImage(source.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// A null pixmap for sizes a pixmap cannot have, instead of the toolkit's warning.
QPixmap sized(int w, int h)
{
    return w > 0 && h > 0 ? QPixmap(w, h) : QPixmap();
}

} // namespace

// 30 by 30, with the content left unpainted.
Thumbnail::Thumbnail()
    : QPixmap(30, 30)
{
}

Thumbnail::Thumbnail(int w, int h)
    : QPixmap(sized(w, h))
{
}

Thumbnail::Thumbnail(int w, int h, const QPixmap &source)
    : QPixmap(sized(w, h))
{
    init(fitted(source, w, h));
}

Thumbnail::Thumbnail(int w, int h, const QImage &source)
    : QPixmap(sized(w, h))
{
    init(fitted(source, w, h));
}

void Thumbnail::init(const QPixmap &fittedSource)
{
    // A thumbnail made with a size of 0 or less is null and cannot be painted on.
    if (isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(Qt::darkGray, Qt::SolidPattern));
    painter.drawRect(rect());
    if (!fittedSource.isNull()) {
        const QPixmap copy =
            fittedSource.scaled(width(), height(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        // Centred by the handed-in size, so an odd pixel goes right or down.
        const int x = (width() - fittedSource.width()) / 2;
        // Example: a 30 by 17 picture in a 30 by 30 thumbnail gives y = 13 / 2 = 6, so a 6-pixel
        // band above it and a 7-pixel band below.
        const int y = (height() - fittedSource.height()) / 2;
        painter.drawPixmap(QPointF(x, y), copy);
    }
    painter.end();
}

} // namespace QVViewer
