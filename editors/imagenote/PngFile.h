// QVWidgets::PngFile: the one road by which the image-note editor writes a
// picture to disk.
//
// The picture is encoded in memory first and then written through QSaveFile,
// so a full disk or a vanished folder never leaves a half-written file where
// an earlier one stood. Success means every byte reached the file.
#pragma once

#include <QString>

class QPixmap;

namespace QVWidgets {

class PngFile
{
public:
    PngFile() = delete;

    // Writes `picture` to `path` as PNG; false with the reason in `reason`
    // (when given) otherwise. A null picture is refused.
    static bool write(const QPixmap &picture, const QString &path, QString *reason = nullptr);
};

} // namespace QVWidgets
