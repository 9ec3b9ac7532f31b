// Picture files and screen checks shared by the viewer tests.
#pragma once

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ViewerFixtures {

// A picture of one colour written to `path`: format from the suffix, PNG
// for a name without one.
inline QString writePicture(const QString &path, const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const bool suffixed = !QFileInfo(path).suffix().isEmpty();
    return image.save(path, suffixed ? nullptr : "PNG") ? path : QString();
}

inline bool writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A JPEG whose header declares `declared` but whose data is that of a
// 16 x 16 picture: a few hundred bytes that decode into as many pixels as
// the header claims.
inline QString writeInflatedJpeg(const QString &path, const QSize &declared)
{
    QImage small(16, 16, QImage::Format_Grayscale8);
    small.fill(128);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!small.save(&buffer, "JPEG"))
        return QString();
    // Baseline frame header: FF C0, length (2), precision (1), height (2), width (2).
    const int frame = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    if (frame < 0)
        return QString();
    bytes[frame + 5] = char(declared.height() >> 8);
    bytes[frame + 6] = char(declared.height() & 0xFF);
    bytes[frame + 7] = char(declared.width() >> 8);
    bytes[frame + 8] = char(declared.width() & 0xFF);
    return writeText(path, bytes) ? path : QString();
}

inline bool near(QRgb a, const QColor &b, int tolerance = 3)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance &&
           qAbs(qBlue(a) - b.blue()) <= tolerance;
}

// The bounding box of the pixels of `colour`, searched pixel by pixel.
inline QRect areaOf(const QImage &image, const QColor &colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixel(x, y), colour))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

inline QImage shot(QWidget &widget)
{
    return widget.grab().toImage();
}

} // namespace ViewerFixtures
