// QVViewer::Thumbnail: a pixmap of a fixed size showing a picture fitted
// into it, aspect ratio kept, centred on dark grey.
//
// The preview area paints everything through thumbnails, and the thumbnail
// list makes its icons from them. Only the constructors that take a source
// paint the content; the others leave it undefined, for the caller to fill.
// Where the fitted picture leaves an odd pixel, it goes to the right or
// bottom band. A width or height of 0 or less gives a null pixmap.
#pragma once

#include <QImage>
#include <QPixmap>

namespace QVViewer {

class Thumbnail : public QPixmap
{
public:
    Thumbnail();
    Thumbnail(int w, int h);
    // Fitted with fast scaling: quick, for icons made in bulk.
    Thumbnail(int w, int h, const QPixmap &source);
    // Fitted with smooth scaling.
    Thumbnail(int w, int h, const QImage &source);

    // Paints the thumbnail from a source already fitted into its size.
    void init(const QPixmap &fitted);
};

} // namespace QVViewer
