// Drawing tools: hue-selective recolouring, the exponential blur and the
// information bubble.

#include "support/TestMain.h"

#include "VGraphX/DrawTools.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

using VGraphX::DrawTools;

namespace {

QImage onePixel(const QColor &colour)
{
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, colour.rgba());
    return image;
}

QRgb plainPixel(const QImage &image, int x = 0, int y = 0)
{
    // Converted to plain ARGB32 so the result can be compared with QColor::rgba(), whatever the
    // image's own format.
    return image.convertToFormat(QImage::Format_ARGB32).pixel(x, y);
}

// A row of grey premultiplied pixels whose four bytes all hold the value.
QImage greyRow(const QList<int> &values)
{
    // Premultiplied pixels need colour bytes no larger than alpha; equal bytes keep every value
    // valid and let the blur test read alpha and red alike.
    QImage image(values.size(), 1, QImage::Format_ARGB32_Premultiplied);
    for (int x = 0; x < values.size(); ++x) {
        const int v = values.at(x);
        image.setPixel(x, 0, qRgba(v, v, v, v));
    }
    return image;
}

// A saturated, bright pixel that the toolkit reads back as hue h exactly.
QColor pixelOfHue(int h)
{
    // Walks the six edges of the hue circle, each with one channel at 255, one at 0 and the third
    // stepping 0 to 255, and returns the first colour whose hue reads back as h; an invalid QColor
    // when none does, which the test checks.
    for (int v = 0; v < 256; ++v)
        for (const QColor &c : {QColor(255, v, 0), QColor(v, 255, 0), QColor(0, 255, v),
                                QColor(0, v, 255), QColor(v, 0, 255), QColor(255, 0, v)})
            if (c.hsvHue() == h)
                return c;
    return QColor();
}

QList<int> alphaRow(const QImage &image)
{
    QList<int> values;
    for (int x = 0; x < image.width(); ++x)
        values << qAlpha(image.pixel(x, 0));
    return values;
}

QImage noise(int w, int h)
{
    // A fixed seed gives the same noise every run; the random values fill the alpha byte too.
    QRandomGenerator random(7);
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, random.generate());
    return image;
}

} // namespace

class TestDrawTools : public QObject
{
    Q_OBJECT

private slots:
    void colorizeHue_data()
    {
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("to");
        QTest::addColumn<int>("pixelHue");
        QTest::addColumn<int>("expectedHue"); // -2: the pixel stays as it was
        const auto hue = [](int h) { return QColor::fromHsv(h, 255, 255); };
        // The rows show which pixels are picked: those whose hue lies within 9 of `from`'s,
        // measured without wrapping (0 and 355 count as far apart). 200 is 45 from 245 and stays.
        QTest::newRow("245->5: 240 becomes 0") << hue(245) << hue(5) << 240 << 0;
        QTest::newRow("245->5: 250 becomes 10") << hue(245) << hue(5) << 250 << 10;
        QTest::newRow("245->5: 200 stays") << hue(245) << hue(5) << 200 << -2;
        QTest::newRow("240->0: 245 becomes 5") << hue(240) << hue(0) << 245 << 5;
        QTest::newRow("240->0: 250 is 10 away and stays") << hue(240) << hue(0) << 250 << -2;
        QTest::newRow("240->0: 231 is 9 away") << hue(240) << hue(0) << 231 << 350;
        QTest::newRow("to 359 wraps to 0") << hue(120) << hue(359) << 120 << 0;
        QTest::newRow("0 and 355 are no neighbours") << hue(0) << hue(120) << 355 << -2;
        const QColor grey(128, 128, 128);
        // A grey `from` has hue -1, so hue 8 lies 9 away and is picked while 9 is 10 away and is
        // not. With grey `to` as well, the expected saturation is 0 and the value 255 * 128 / 128
        // = 255.
        QTest::newRow("grey from: hue 8 is near") << grey << grey << 8 << 8;
        QTest::newRow("grey from: hue 9 is not") << grey << grey << 9 << -2;
    }

    // Hues as the toolkit reads them from the pixels; the pixels are chosen
    // so that each reads back as the hue it was made from.
    void colorizeHue()
    {
        QFETCH(QColor, from);
        QFETCH(QColor, to);
        QFETCH(int, pixelHue);
        QFETCH(int, expectedHue);
        const QColor pixel = pixelOfHue(pixelHue);
        QVERIFY(pixel.isValid());
        const QImage result = DrawTools::colorizeImage(onePixel(pixel), from, to);
        QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
        if (expectedHue == -2) {
            QCOMPARE(plainPixel(result), pixel.rgba());
            return;
        }
        // Saturation and value scale by to/from; grey `from` and `to` keep
        // them at 0/0 -> lowest integer -> 0 for saturation.
        const int s = from.hsvSaturation() ? 255 * to.hsvSaturation() / from.hsvSaturation() : 0;
        // Integer arithmetic as the expectation: 255 * to / from, with the value clamped at 255.
        // None of these rows has a `from` of value 0.
        const int v = qMin(255, 255 * to.value() / from.value());
        QCOMPARE(plainPixel(result), QColor::fromHsv(expectedHue, s, v).rgba());
    }

    // Traced: `to` is red, so hue 0 and saturation 0 (the grey `from` has saturation 0); value 50
    // * 255 / 200 = 63.75, kept as 63.
    void colorizeGreyPixels()
    {
        // A grey `from` (hue -1) picks grey pixels as well.
        const QImage result = DrawTools::colorizeImage(onePixel(QColor(50, 50, 50)),
                                                       QColor(200, 200, 200), QColor(255, 0, 0));
        // Saturation: 255 / 0 is infinite and 0 * inf undefined; both give 0.
        QCOMPARE(plainPixel(result), QColor::fromHsv(0, 0, 63).rgba());
    }

    void colorizeScalesSaturationAndValue_data()
    {
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("to");
        QTest::addColumn<QColor>("pixel");
        QTest::addColumn<QColor>("expected");
        // Pure blue, saturation and value 255; ratios that floats hold exactly.
        const QColor blue(0, 0, 255);
        // From saturation 200 and value 160 to 100 and 40: 255 * 100 / 200 = 127 and 255 * 40 /
        // 160 = 63 (rounded down).
        QTest::newRow("halved and quartered")
            << QColor::fromHsv(240, 200, 160) << QColor::fromHsv(0, 100, 40) << blue
            << QColor::fromHsv(0, 127, 63);
        // Saturation 255 * 150 / 100 = 382 is clamped to 255; value 255 * 50 / 100 = 127.
        QTest::newRow("clamped at 255")
            << QColor::fromHsv(240, 100, 100) << QColor::fromHsv(240, 150, 50) << blue
            << QColor::fromHsv(240, 255, 127);
        // A black `from` gives value 0 and saturation 0 whatever the pixel.
        QTest::newRow("from black: value 0")
            << QColor(0, 0, 0) << QColor(255, 0, 0) << QColor(30, 30, 30)
            << QColor::fromHsv(0, 0, 0);
        QTest::newRow("alpha kept")
            << QColor::fromHsv(240, 255, 255) << QColor::fromHsv(0, 255, 255)
            << QColor::fromHsv(240, 255, 255, 128) << QColor::fromHsv(0, 255, 255, 128);
    }

    void colorizeScalesSaturationAndValue()
    {
        QFETCH(QColor, from);
        QFETCH(QColor, to);
        QFETCH(QColor, pixel);
        QFETCH(QColor, expected);
        const QImage result = DrawTools::colorizeImage(onePixel(pixel), from, to);
        // The result is premultiplied, so the expected colour is converted the same way before
        // comparing raw pixels.
        const QImage wanted = onePixel(expected).convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(result.pixel(0, 0), wanted.pixel(0, 0));
    }

    void blurWeights_data()
    {
        QTest::addColumn<int>("radius");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("radius 0 copies") << 0 << QList<int>{0, 160, 0};
        // Taking each pass as p += w * (new - p), rounded down, reproduces the rows. With w =
        // 14/16, the pass to the right gives 0, 140, 17; the pass to the left then gives 17, 124,
        // 15. With w = 1/16 it gives 0, 10, 9 and then 9, 9, 8.
        QTest::newRow("radius 1, weight 14/16") << 1 << QList<int>{15, 124, 17};
        QTest::newRow("radius 18, weight 1/16") << 18 << QList<int>{8, 9, 9};
        // The weight stops at 1/16 from radius 18 on, so radius 100 gives the same result.
        QTest::newRow("radius 100, weight 1/16") << 100 << QList<int>{8, 9, 9};
    }

    // Worked by hand: one row, passes right then left (the column passes
    // meet single pixels and change nothing).
    void blurWeights()
    {
        QFETCH(int, radius);
        QFETCH(QList<int>, expected);
        const QImage result = DrawTools::blurred(greyRow({0, 160, 0}), QRect(0, 0, 3, 1), radius,
                                                 false);
        QCOMPARE(alphaRow(result), expected);
        // Without alpha-only, the colour bytes are blurred alike, so red matches alpha.
        QCOMPARE(qRed(result.pixel(1, 0)), expected.at(1));
    }

    void blurRadiusZeroIsTheIdentity()
    {
        const QImage image = noise(9, 7);
        const QImage result = DrawTools::blurred(image, image.rect(), 0, false);
        QCOMPARE(result.format(), QImage::Format_ARGB32_Premultiplied);
        // An ARGB32 input still comes back premultiplied, and otherwise unchanged at radius 0.
        QCOMPARE(result, image.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }

    void blurStaysInsideItsRectangle_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("changed"); // what may change
        QTest::newRow("inner") << QRect(2, 1, 4, 3) << QRect(2, 1, 4, 3);
        // The rectangle is clipped to the 9 × 7 image: x from 0 to 8 and y from 4 to 6.
        QTest::newRow("reaching outside") << QRect(-5, 4, 30, 30) << QRect(0, 4, 9, 3);
        // Reversed corners are normalised to (1,2)-(5,5).
        QTest::newRow("upside down") << QRect(QPoint(5, 5), QPoint(1, 2)) << QRect(1, 2, 5, 4);
        // A single pixel has no neighbour inside the rectangle, so nothing changes.
        QTest::newRow("one pixel") << QRect(3, 3, 1, 1) << QRect();
        QTest::newRow("wholly outside") << QRect(20, 20, 5, 5) << QRect();
    }

    void blurStaysInsideItsRectangle()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, changed);
        const QImage image = noise(9, 7).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage result = DrawTools::blurred(image, rect, 5, false);
        int differing = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (result.pixel(x, y) == image.pixel(x, y))
                    continue;
                ++differing;
                QVERIFY2(changed.contains(x, y), qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        // Some pixel must change exactly when something may change; the noise keeps that from
        // passing by chance.
        QCOMPARE(differing > 0, !changed.isEmpty());
    }

    void blurAlphaOnlyKeepsColourBytes()
    {
        const QImage image = noise(6, 5).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage result = DrawTools::blurred(image, image.rect(), 3, true);
        bool alphaChanged = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Alpha-only blurring must leave the three colour bytes of every pixel as they
                // were.
                QCOMPARE(result.pixel(x, y) & 0xFFFFFF, image.pixel(x, y) & 0xFFFFFF);
                alphaChanged |= qAlpha(result.pixel(x, y)) != qAlpha(image.pixel(x, y));
            }
        // Guards against a blur that changed nothing at all.
        QVERIFY(alphaChanged);
    }

    void drawInfoPaintsABubbleAndRestoresThePainter()
    {
        QImage canvas(200, 80, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::transparent);
        QPainter painter(&canvas);
        const QPen pen(Qt::green, 3);
        const QBrush brush(Qt::blue);
        painter.setPen(pen);
        painter.setBrush(brush);
        // The font, pen, brush and opacity are set to values drawInfo will not use, so restoring
        // each one can be checked.
        painter.setFont(QFont("Sans", 7));
        painter.setOpacity(0.25);
        const QFont before = painter.font();

        QFont font("Sans", 12);
        DrawTools::drawInfo(&painter, QPoint(10, 10), "Info", font, QColor(Qt::red), true, 0.9f);
        QCOMPARE(painter.pen(), pen);
        QCOMPARE(painter.brush(), brush);
        QCOMPARE(painter.font(), before);
        QCOMPARE(painter.opacity(), 0.25);
        painter.end();

        const QFontMetrics metrics(font);
        // The bubble assumed here: text width plus 12 by text height plus 3, with its corner at
        // the point given.
        const QRect bubble(10, 10, metrics.horizontalAdvance("Info") + 12, metrics.height() + 3);
        QVERIFY(qAlpha(canvas.pixel(bubble.center())) > 0);
        // The shadow reaches three pixels beyond the bubble at the bottom right.
        QVERIFY(qAlpha(canvas.pixel(bubble.center().x(), bubble.bottom() + 2)) > 0);
        // Six pixels below or right of the bubble, past the shadow's three, must stay transparent,
        // as must (5, 5) above and left of the point.
        QCOMPARE(qAlpha(canvas.pixel(bubble.center().x(), bubble.bottom() + 6)), 0);
        QCOMPARE(qAlpha(canvas.pixel(bubble.right() + 6, bubble.center().y())), 0);
        QCOMPARE(qAlpha(canvas.pixel(5, 5)), 0);
    }
};

ORVANTA_GUI_TEST_MAIN(TestDrawTools)

#include "tst_drawtools.moc"
