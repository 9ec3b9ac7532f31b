// Image buffers: pixel encoding, construction from pictures, copies and the
// 8-bit point operations.

#include "support/TestMain.h"

#include "VGraphX/Convert.h"
#include "VGraphX/ImageProcess.h"

#include <QImage>
#include <QTemporaryDir>

#include <climits>
#include <limits>

using VGraphX::ImageProcess;
using VGraphX::ImageProcessDouble;
using VGraphX::ImageProcessFloat;

namespace {

// Writes a colour into the last pixel (2, 1) of a 3x2 buffer of the given depth and reads it back.
// The same test runs for integer, float and double samples.
template <typename Buffer>
int roundTrip(int bits, int colour)
{
    Buffer buffer(bits, 3, 2, 0);
    buffer.putPixel(2, 1, colour);
    return buffer.getPixel(2, 1);
}

// (red, green, blue) of one pixel of a 24-bit buffer.
QList<int> rgb(const ImageProcess &buffer, int x, int y)
{
    const int c = buffer.getPixel(x, y);
    // Splits 0xRRGGBB into its red, green and blue bytes.
    return {(c >> 16) & 255, (c >> 8) & 255, c & 255};
}

// A 3 x 2 picture of distinct colours, some of them translucent.
QImage sample()
{
    QImage image(3, 2, QImage::Format_ARGB32);
    // Every colour is opaque except the middle one of the second row, which has alpha 128.
    const QRgb pixels[] = {qRgb(255, 0, 0),   qRgb(0, 255, 0),    qRgb(0, 0, 255),
                           qRgb(18, 52, 86),  qRgba(200, 100, 50, 128), qRgb(255, 255, 255)};
    // i % 3 gives the column and i / 3 gives the row, filling the 3x2 picture row by row.
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, pixels[i]);
    return image;
}

} // namespace

class TestImageProcess : public QObject
{
    Q_OBJECT

private slots:
    void pixelEncoding_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("expected");
        QTest::newRow("24 bit") << 24 << 0x123456 << 0x123456;
        QTest::newRow("24 bit drops the top byte") << 24 << int(0xFF123456) << 0x123456;
        // 300 & 255 = 44.
        QTest::newRow("8 bit keeps the low byte") << 8 << 300 << 44;
        QTest::newRow("1 bit set") << 1 << 1 << 1;
        QTest::newRow("1 bit clear") << 1 << 0 << 0;
        // Any depth other than 1 or 8, such as 16 here, is stored as 24-bit colour.
        QTest::newRow("other depths are 24 bit") << 16 << 0x0A0B0C << 0x0A0B0C;
    }

    void pixelEncoding()
    {
        QFETCH(int, bits);
        QFETCH(int, colour);
        QFETCH(int, expected);
        QCOMPARE(roundTrip<ImageProcess>(bits, colour), expected);
        QCOMPARE(roundTrip<ImageProcessFloat>(bits, colour), expected);
        QCOMPARE(roundTrip<ImageProcessDouble>(bits, colour), expected);
    }

    void oneBitThreshold()
    {
        ImageProcess buffer(1, 2, 1, 0);
        // The first sample is 127 and the second is 128.
        buffer.plane(0)[0] = 127;
        buffer.plane(0)[1] = 128;
        QCOMPARE(buffer.getPixel(0, 0), 0);
        // One-bit samples read as 1 from 128 upward, and as 0 at 127 and below.
        QCOMPARE(buffer.getPixel(1, 0), 1);
    }

    void sizeConstructorAndFloatSamples()
    {
        // The value given at construction is stored without being reduced to 8 bits, but putPixel
        // keeps only the low byte. Index 3 is y * width + x = 1 * 2 + 1.
        ImageProcessFloat floats(8, 2, 2, 300);
        QCOMPARE(floats.plane(0)[3], 300.0f);
        floats.putPixel(1, 1, 300);
        QCOMPARE(floats.plane(0)[3], 44.0f);

        ImageProcess eight(8, 2, 2, 300);
        QCOMPARE(int(eight.plane(0)[0]), 44);
        // An 8-bit buffer starts with an identity palette on each channel, so entry 200 holds 200.
        QCOMPARE(int(eight.palette(2)[200]), 200);
        // An 8-bit buffer has one plane, and byteSize is one byte per pixel: 2 * 2 = 4.
        QVERIFY(!eight.plane(1));
        QCOMPARE(eight.byteSize(), 4);

        ImageProcess colour(24, 2, 2, 0x102030);
        QCOMPARE(colour.getPixel(1, 1), 0x102030);
        // A 24-bit buffer built by size has no palette and no alpha plane, and holds three bytes
        // per pixel: 2 * 2 * 3 = 12.
        QVERIFY(!colour.palette(0));
        QVERIFY(!colour.plane(3));
        QCOMPARE(colour.byteSize(), 12);
    }

    void outsideIsIgnored()
    {
        // Copying a buffer starts the copy as unchanged.
        ImageProcess source(24, 4, 3, 0x010203);
        ImageProcess buffer(source);
        QVERIFY(buffer.isUnchanged());
        // These are the four points just outside each edge. Reading any of them gives 0, and
        // writing to them is ignored without marking the buffer changed.
        for (const QPoint &p : {QPoint(-1, 0), QPoint(0, -1), QPoint(4, 0), QPoint(0, 3)}) {
            QCOMPARE(buffer.getPixel(p.x(), p.y()), 0);
            buffer.putPixel(p.x(), p.y(), 0xFFFFFF);
        }
        QVERIFY(buffer.isUnchanged());
        // (3, 2) is the last pixel inside a 4x3 buffer, so this write counts as a change.
        buffer.putPixel(3, 2, 0xFFFFFF);
        QVERIFY(!buffer.isUnchanged());
    }

    // Samples that no int can hold must not reach a plain conversion.
    void floatSamplesBeyondInt_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // truncOrLowest cuts toward zero. Any value outside the int range, and NaN or an infinity,
        // gives INT_MIN.
        QTest::newRow("fraction") << 3.7 << 3;
        QTest::newRow("negative fraction") << -3.7 << -3;
        QTest::newRow("largest int") << 2147483647.0 << INT_MAX;
        QTest::newRow("smallest int") << -2147483648.0 << INT_MIN;
        QTest::newRow("just above") << 2147483648.0 << INT_MIN;
        QTest::newRow("huge") << 1e20 << INT_MIN;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << INT_MIN;
        QTest::newRow("+inf") << std::numeric_limits<double>::infinity() << INT_MIN;
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << INT_MIN;
    }

    void floatSamplesBeyondInt()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        QCOMPARE(VGraphX::truncOrLowest(value), expected);

        // A grey double buffer returns the converted sample without keeping only its low byte, so
        // INT_MAX and INT_MIN reach the caller.
        ImageProcessDouble grey(8, 1, 1, 0);
        grey.plane(0)[0] = value;
        QCOMPARE(grey.getPixel(0, 0), expected);
        // A 24-bit float buffer converts the green sample, keeps its low byte and puts it in bits
        // 8 to 15. For 3.7 this gives 0x0334. For INT_MIN the low byte is 0, giving 0x0034.
        ImageProcessFloat colour(24, 1, 1, 0x000000);
        colour.plane(1)[0] = float(value);
        colour.plane(2)[0] = 0x34;
        QCOMPARE(colour.getPixel(0, 0), (VGraphX::truncOrLowest(float(value)) & 255) << 8 | 0x34);
    }

    // Every format is read as the colours it shows, alpha included; formats
    // of fewer than 32 bits are converted before their rows are read.
    void fromImage_data()
    {
        QTest::addColumn<QImage>("image");
        const QImage argb = sample();
        QTest::newRow("ARGB32") << argb;
        QTest::newRow("RGB32") << argb.convertToFormat(QImage::Format_RGB32);
        QTest::newRow("RGB888") << argb.convertToFormat(QImage::Format_RGB888);
        QTest::newRow("RGB16") << argb.convertToFormat(QImage::Format_RGB16);
        QTest::newRow("Indexed8") << argb.convertToFormat(QImage::Format_Indexed8);
        QTest::newRow("Grayscale8") << argb.convertToFormat(QImage::Format_Grayscale8);
        QTest::newRow("RGBA8888") << argb.convertToFormat(QImage::Format_RGBA8888);
        QTest::newRow("Mono") << argb.convertToFormat(QImage::Format_Mono);
        QTest::newRow("empty") << QImage();
    }

    void fromImage()
    {
        QFETCH(QImage, image);
        const ImageProcess buffer(image);
        QCOMPARE(buffer.width(), image.width());
        QCOMPARE(buffer.height(), image.height());
        QCOMPARE(buffer.bitDepth(), 24);
        // The expected colours are what each image shows after conversion to ARGB32. A Mono row is
        // therefore compared against black and white, not the original colours.
        const QImage shown = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                QCOMPARE(buffer.getPixel(x, y), int(pixel & 0xFFFFFF));
                // Plane 3 holds the alpha of each pixel, row by row.
                QCOMPARE(int(buffer.plane(3)[y * image.width() + x]), qAlpha(pixel));
            }
    }

    void premultipliedPixelsAreTakenAsTheyAre()
    {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(qRgba(100, 50, 0, 128)); // stored as it is
        const ImageProcess buffer(image);
        // The stored bytes are read without undoing the premultiplication. Red 100 and green 50
        // stay as stored, even though alpha is 128.
        QCOMPARE(buffer.getPixel(0, 0), 100 << 16 | 50 << 8);
        QCOMPARE(int(buffer.plane(3)[0]), 128);
    }

    void rowsWithPaddingAreReadRowByRow()
    {
        // Two pixels a row, rows 16 bytes apart.
        static uint32_t memory[] = {0xFF010101, 0xFF020202, 0xDEADBEEF, 0xDEADBEEF,
                                    0xFF030303, 0xFF040404, 0xDEADBEEF, 0xDEADBEEF};
        // The QImage uses the array directly with 16 bytes per line, so the second row starts at
        // the fifth word.
        const QImage image(reinterpret_cast<const uchar *>(memory), 2, 2, 16,
                           QImage::Format_ARGB32);
        const ImageProcess buffer(image);
        QCOMPARE(buffer.getPixel(0, 1), 0x030303);
        QCOMPARE(buffer.getPixel(1, 1), 0x040404);
    }

    void fromFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("picture.png");
        QVERIFY(sample().save(path));
        // The buffer is loaded from the file path given in the encoding used for file names.
        const ImageProcess buffer(QFile::encodeName(path).constData());
        QCOMPARE(buffer.width(), 3);
        QCOMPARE(buffer.getPixel(0, 1), 0x123456);

        // A file that does not exist gives an empty 0x0 buffer, and reading a pixel from it
        // returns 0.
        const ImageProcess missing(QFile::encodeName(dir.filePath("none.png")).constData());
        QCOMPARE(missing.width(), 0);
        QCOMPARE(missing.height(), 0);
        QCOMPARE(missing.getPixel(0, 0), 0);
    }

    // What the image-note label does: a picture brightened by 30.
    void brightness_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<QList<int>>("expected");
        // The pixel is (250, 10, 0) with alpha 77. Adding 30 gives 250 + 30, clamped to 255, then
        // 40 and 30. Subtracting 20 gives 230, then 10 - 20 clamped to 0, then 0.
        QTest::newRow("+30 clamps at 255") << 30 << QList<int>{255, 40, 30};
        QTest::newRow("-20 clamps at 0") << -20 << QList<int>{230, 0, 0};
        // The extreme offsets must clamp to 255 or 0 without overflowing.
        QTest::newRow("huge offset") << INT_MAX << QList<int>{255, 255, 255};
        QTest::newRow("huge negative offset") << INT_MIN << QList<int>{0, 0, 0};
    }

    void brightness()
    {
        QFETCH(int, offset);
        QFETCH(QList<int>, expected);
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setPixel(0, 0, qRgba(250, 10, 0, 77));
        ImageProcess buffer(image);
        // brightness returns the buffer itself, so several calls can be chained.
        QCOMPARE(&buffer.brightness(offset), &buffer);
        QCOMPARE(rgb(buffer, 0, 0), expected);
        // The alpha plane is not changed.
        QCOMPARE(int(buffer.plane(3)[0]), 77);
    }

    void brightnessOfAnEightBitBuffer()
    {
        // On an 8-bit colour buffer, brightness changes only the palette: entry 100 becomes 130,
        // and entry 250 is clamped to 255. The samples stay the same.
        ImageProcess buffer(8, 2, 1, 100);
        buffer.brightness(30);
        QCOMPARE(int(buffer.plane(0)[0]), 100);
        QCOMPARE(int(buffer.palette(0)[100]), 130);
        QCOMPARE(int(buffer.palette(2)[250]), 255);
        QCOMPARE(buffer.getPixel(0, 0), 100); // no palette look-up

        // Once grey, the samples themselves change.
        buffer.colorToGray();
        // colorToGray passes each sample through the palette, so 100 becomes 130. The palette is
        // then back to identity.
        QCOMPARE(int(buffer.plane(0)[0]), 130);
        QCOMPARE(int(buffer.palette(0)[100]), 100);
        buffer.brightness(-200);
        // Once the buffer is grey, brightness changes the samples themselves: 130 - 200 is clamped
        // to 0.
        QCOMPARE(int(buffer.plane(0)[0]), 0);
    }

    void brightnessOfAOneBitBufferBinarizes()
    {
        // Pixel (0, 0) is set and pixel (1, 0) is clear. After each brightness change, samples are
        // thresholded again as on a one-bit read.
        ImageProcess buffer(1, 2, 1, 1);
        buffer.putPixel(1, 0, 0);
        buffer.brightness(-200); // 255 -> 55, at or below 127
        QCOMPARE(buffer.getPixel(0, 0), 0);
        buffer.brightness(200); // 0 -> 200
        QCOMPARE(buffer.getPixel(1, 0), 1);
    }

    void colorToGray()
    {
        ImageProcess buffer(24, 1, 1, 10 << 16 | 20 << 8 | 40);
        QVERIFY(!buffer.isGrey());
        buffer.colorToGray();
        // (10, 20, 40) becomes 23 on every channel, which is (10 + 20 + 40) / 3 = 70 / 3
        // truncated.
        QCOMPARE(rgb(buffer, 0, 0), (QList<int>{23, 23, 23}));
        QVERIFY(buffer.isGrey());
        // Once the buffer is marked grey, a later colorToGray leaves even a newly written colour
        // pixel untouched.
        buffer.putPixel(0, 0, 10 << 16 | 20 << 8 | 40);
        buffer.colorToGray(); // already grey: nothing
        QCOMPARE(rgb(buffer, 0, 0), (QList<int>{10, 20, 40}));

        ImageProcess eight(8, 1, 1, 7);
        // palBrightness adds 9 to the palette, and colorToGray then maps the sample 7 to 16. After
        // that the palette entry is 7 again.
        eight.palBrightness(9);
        eight.colorToGray();
        QCOMPARE(int(eight.plane(0)[0]), 16);
        QCOMPARE(int(eight.palette(1)[7]), 7);
    }

    void binarize_data()
    {
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("expected");
        // The threshold is 127: a mean above it becomes white, and a mean of 127 or less becomes
        // black.
        QTest::newRow("127 grey") << 0x7F7F7F << 0x000000;
        QTest::newRow("128 grey") << 0x808080 << 0xFFFFFF;
        QTest::newRow("colour, mean 110") << (100 << 16 | 200 << 8 | 30) << 0x000000;
        // (128 + 200 + 56) / 3 = 128, which is above 127, so the pixel turns white.
        QTest::newRow("colour, mean 128") << (128 << 16 | 200 << 8 | 56) << 0xFFFFFF;
    }

    void binarize()
    {
        QFETCH(int, colour);
        QFETCH(int, expected);
        ImageProcess buffer(24, 1, 1, colour);
        buffer.binarize(127);
        QCOMPARE(buffer.getPixel(0, 0), expected);
        // binarize also marks the buffer as grey.
        QVERIFY(buffer.isGrey());
    }

    void copyOwnsItsData()
    {
        // colorToGray marks the source as changed. The copy still starts unchanged and keeps the
        // grey mark.
        ImageProcess source(8, 2, 2, 5);
        source.colorToGray();
        ImageProcess copy(source);
        QVERIFY(copy.isUnchanged());
        QVERIFY(copy.isGrey());
        QVERIFY(!source.isUnchanged());
        // The copy has its own plane and palette, so the writes and the palBrightness below do not
        // reach the source.
        QVERIFY(copy.plane(0) != source.plane(0));
        QVERIFY(copy.palette(0) != source.palette(0));
        copy.putPixel(0, 0, 9);
        copy.palBrightness(10);
        QCOMPARE(source.getPixel(0, 0), 5);
        QCOMPARE(int(source.palette(0)[0]), 0);
        QCOMPARE(copy.getPixel(1, 1), 5);
        QCOMPARE(copy.getPixel(0, 0), 9);
        QVERIFY(!copy.isUnchanged());

        // After deInit there is no plane or palette left. Writes are ignored and reads give 0.
        copy.deInit();
        QVERIFY(!copy.plane(0) && !copy.palette(0));
        copy.putPixel(0, 0, 1); // nothing to write into
        QCOMPARE(copy.getPixel(0, 0), 0);
    }
};

ORVANTA_TEST_MAIN(TestImageProcess)

#include "tst_imageprocess.moc"
