#include "editors/imagenote/PngFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPixmap>
#include <QSaveFile>

namespace QVWidgets {

namespace {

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
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return fail(reason, QCoreApplication::translate("QVWidgets::PngFile", "The picture could not be turned into PNG."));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(reason, file.errorString());
    // QSaveFile keeps small writes in its buffer and, in Qt 5, commits even
    // when emptying that buffer failed; the explicit flush catches a disk
    // that filled up.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString text = file.errorString();
        file.cancelWriting();
        return fail(reason, text);
    }
    if (!file.commit())
        return fail(reason, file.errorString());
    return true;
}

} // namespace QVWidgets
