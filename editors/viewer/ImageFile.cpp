#include "editors/viewer/ImageFile.h"

#include <QImageReader>

namespace QVViewer {

namespace {

qint64 pixelsOf(const QSize &size)
{
    return qint64(size.width()) * size.height();
}

// Scaled decoders such as JPEG's shrink by whole factors (a half, a quarter,
// an eighth) and decode at that size before any finer scaling, so the
// budget is kept by asking for a size they reach directly. Invalid when even
// an eighth is too large.
QSize scaledIntoBudget(const QSize &size)
{
    for (int divisor = 2; divisor <= 8; divisor *= 2) {
        const QSize reduced = (size / divisor).expandedTo(QSize(1, 1));
        if (pixelsOf(reduced) <= ImageFile::MaxPixels)
            return reduced;
    }
    return QSize();
}

// Readers that decode at a reduced size. Others that offer a scaled size
// (PNG among them) decode the whole picture first and scale it afterwards,
// which bounds nothing.
bool decodesScaled(const QByteArray &format)
{
    return format == "jpeg" || format == "jpg" || format == "svg" || format == "svgz";
}

} // namespace

QImage ImageFile::read(const QString &path, const QSize &box, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return QImage();
    };

    if (path.isEmpty())
        return fail(QStringLiteral("no file named"));
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        if (!reader.canRead())
            return fail(reader.errorString());
        return fail(QStringLiteral("the file does not tell the picture's size"));
    }

    const bool scales = reader.supportsOption(QImageIOHandler::ScaledSize);
    QSize target = size;
    if (pixelsOf(size) > MaxPixels) {
        target = scales && decodesScaled(reader.format().toLower()) ? scaledIntoBudget(size) : QSize();
        if (!target.isValid())
            return fail(QStringLiteral("the picture is %1 x %2 pixels, more than the viewer reads")
                            .arg(size.width())
                            .arg(size.height()));
    }
    if (scales && box.isValid() && !box.isEmpty() &&
        (target.width() > box.width() || target.height() > box.height()))
        target = target.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    // Whatever decodes whole from here on is within the budget.
    if (target != size)
        reader.setScaledSize(target);

    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    if (pixelsOf(image.size()) > MaxPixels) // a reader that decoded more than it declared
        return fail(QStringLiteral("the picture is larger than its file declares"));
    return image;
}

} // namespace QVViewer
