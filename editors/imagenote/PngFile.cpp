/*
 * Encodes the picture as PNG in memory, then hands the bytes to VTools::WholeFile::write; each
 * failure returns false with a reason.
 */
#include "editors/imagenote/PngFile.h"

#include "VTools/WholeFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPixmap>

namespace QVWidgets {

namespace {

// Stores the text only when the caller asked for a reason, and returns false so a failure path
// fits in one statement.
bool fail(QString *reason, const QString &text)
{
    if (reason)
        *reason = text;
    return false;
}

} // namespace

bool PngFile::write(const QPixmap &picture, const QString &path, QString *reason)
{
    if (picture.isNull())
        return fail(reason, QCoreApplication::translate("QVWidgets::PngFile", "There is no picture to write."));

    QByteArray bytes;
    QBuffer buffer(&bytes);
    // Encoding before path is touched means a picture that cannot become PNG leaves any file there
    // as it was.
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return fail(reason, QCoreApplication::translate("QVWidgets::PngFile", "The picture could not be turned into PNG."));

    QString why;
    // The writer's own reason is passed on unchanged.
    if (!VTools::WholeFile::write(path, bytes, &why))
        return fail(reason, why);
    return true;
}

} // namespace QVWidgets
