// VGraphX::DrawTools: image functions on the toolkit's images and painters:
// hue-selective recolouring, a fast exponential blur of a rectangle and an
// information bubble with a shadow and a centred text.
#pragma once

#include <QImage>

class QColor;
class QFont;
class QPainter;
class QPoint;
class QRect;
class QString;

namespace VGraphX {

class DrawTools
{
public:
    // A copy in which every pixel whose hue lies within 9 degrees of the
    // hue of `from` takes the hue of `to` plus its own difference, with its
    // saturation and value scaled by the ratios of `to` to `from` (alpha
    // kept). Hues near 0 and near 359 are not neighbours here. The result is
    // premultiplied ARGB32.
    static QImage colorizeImage(const QImage &image, const QColor &from, const QColor &to);

    // A premultiplied ARGB32 copy in which the rectangle, normalized and
    // clipped to the image, is blurred by four recursive exponential passes;
    // a larger radius blurs more, radius 0 not at all. With alphaOnly only
    // the alpha channel is filtered.
    static QImage blurred(const QImage &image, const QRect &rect, int radius, bool alphaOnly);

    // Paints a rounded bubble with its top-left corner at pos: a shadow, a
    // radial gradient from white to `colour`, a white outline when framed,
    // and the text centred in white. The painter's state is restored.
    static void drawInfo(QPainter *painter, const QPoint &pos, const QString &text,
                         const QFont &font, const QColor &colour, bool framed, float opacity);
};

} // namespace VGraphX
