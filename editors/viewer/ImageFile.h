// QVViewer::ImageFile: the one road by which the viewer reads pictures from
// disk.
//
// The viewer shows whatever lies in a folder the user browses, and a picture
// file may declare a size far beyond what it holds: a few kilobytes that
// decode into gigabytes. So the size written in the file's header is looked
// at before anything is decoded. A picture of more than MaxPixels pixels is
// decoded at a half, a quarter or an eighth of its size, the first that fits
// the budget, where its format can decode scaled (JPEG can), and refused
// where it cannot or where even an eighth is too large. A caller that needs
// only a small picture names the box it will be fitted into, and formats
// that decode scaled then decode at that size at once. A file whose header
// gives no size is refused too, since nothing would bound its decoding.
// GUI thread or any other; nothing is shared.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace QVViewer {

class ImageFile
{
public:
    ImageFile() = delete;

    // 8192 x 8192: a decoded picture takes at most 256 MiB.
    static constexpr qint64 MaxPixels = qint64(8192) * 8192;

    // The picture of `path`, format detected by the reader; a null image when
    // the file cannot be read as a picture or is refused, with the reason in
    // `error` when given. With a valid `box`, a picture larger than the box
    // comes back fitted into it (aspect ratio kept) where its reader offers
    // a scaled size, else at its own size.
    static QImage read(const QString &path, const QSize &box = QSize(), QString *error = nullptr);
};

} // namespace QVViewer
