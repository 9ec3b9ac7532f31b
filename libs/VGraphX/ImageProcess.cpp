// Image buffers: construction, pixel access and the 8-bit point operations.

#include "VGraphX/ImageProcess.h"

#include "VGraphX/Convert.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace VGraphX {

namespace {

// A sample as an int. Float samples can hold what an int cannot (NaN, the
// infinities, huge values); those read as the lowest integer.
template <typename T>
int sampleToInt(T sample)
{
    if constexpr (std::is_floating_point<T>::value)
        return truncOrLowest(double(sample));
    else
        return int(sample);
}

// The sample a 1-bit buffer stores for `colour`: colour * 255, of which an
// 8-bit sample keeps the low byte. Worked out in 64 bits, where no colour
// overflows.
template <typename T>
T oneBitSample(int colour)
{
    // Colour 1 stores 255 and colour 0 stores 0; colour 2 gives 510, which an 8-bit sample keeps
    // as 254 and a float sample keeps as 510. getPixel later reads any 8-bit sample of 128 or more
    // as 1.
    return T(int64_t(colour) * 255);
}

template <typename T>
std::unique_ptr<T[]> copyOf(const std::unique_ptr<T[]> &from, size_t count)
{
    // A plane or table that the source lacks stays null in the copy, so the copy has the same set
    // of planes as its source; `count` must not exceed the source's length.
    if (!from)
        return nullptr;
    std::unique_ptr<T[]> to(new T[count]);
    std::copy(from.get(), from.get() + count, to.get());
    return to;
}

} // namespace

template <typename T>
ImageProcessT<T>::ImageProcessT(const char *fileName, ProgressLine *)
{
    // The name's bytes are decoded in the local 8-bit encoding before the toolkit opens the file.
    loadImage(QImage(QString::fromLocal8Bit(fileName)));
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const QImage &image, ProgressLine *)
{
    loadImage(image);
}

template <typename T>
void ImageProcessT<T>::loadImage(const QImage &image)
{
    // The three 32-bit formats are read as they stand; any other format is converted to ARGB32
    // first.
    QImage pixels = image;
    const QImage::Format format = pixels.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        pixels = pixels.convertToFormat(QImage::Format_ARGB32);
    // A picture over foreign memory may pad its rows; a copy has none.
    if (pixels.bytesPerLine() != pixels.width() * 4)
        pixels = pixels.copy();
    // Every loaded picture is marked 24-bit, whatever its source depth, and it keeps an alpha
    // plane.
    m_nWidth = pixels.width();
    m_nHeight = pixels.height();
    m_nBits = 24;
    // With unpadded rows, pixel i sits at byte 4 * i, so the whole picture is width * height
    // pixels in one run.
    loadFromData(pixels.constBits(), m_nWidth * m_nHeight);
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const int &bitDepth, const int &width, const int &height,
                                const int &colour, ProgressLine *)
    : m_nWidth(std::max(width, 0))
    , m_nHeight(std::max(height, 0))
    , m_nBits(bitDepth == 1 || bitDepth == 8 ? bitDepth : 24)
{
    // Worked out in 64 bits and then narrowed; a 1-bit 10 x 3 buffer gives 30 / 8 = 3 bytes.
    m_nByteSize = int32_t(int64_t(m_nWidth) * m_nHeight * m_nBits / 8);
    const size_t count = sampleCount();
    if (m_nBits == 8) {
        m_pPlane[0].reset(new T[count]);
        std::fill_n(m_pPlane[0].get(), count, T(colour));
        for (int t = 0; t < 3; ++t) {
            m_pPal[t].reset(new unsigned char[256]);
            // An identity palette, so that each 8-bit sample reads as its own grey level.
            for (int i = 0; i < 256; ++i)
                m_pPal[t][i] = static_cast<unsigned char>(i);
        }
    } else if (m_nBits == 1) {
        m_pPlane[0].reset(new T[count]);
        std::fill_n(m_pPlane[0].get(), count, oneBitSample<T>(colour));
    } else {
        for (int p = 0; p < 3; ++p) {
            m_pPlane[p].reset(new T[count]);
            // The shifts 16, 8 and 0 take red, green and blue: 0x123456 fills the planes with
            // 0x12, 0x34 and 0x56. This constructor leaves the alpha plane null.
            std::fill_n(m_pPlane[p].get(), count, T((colour >> (16 - 8 * p)) & 255));
        }
    }
}

template <typename T>
ImageProcessT<T>::ImageProcessT(const ImageProcessT &other)
    : GraphX()
    , m_nWidth(other.m_nWidth)
    , m_nHeight(other.m_nHeight)
    , m_nByteSize(other.m_nByteSize)
    , m_nPosX(other.m_nPosX)
    , m_nPosY(other.m_nPosY)
    , m_nBits(other.m_nBits)
    , m_nFlags(uint8_t(Unchanged | (other.m_nFlags & Grey)))
    , m_nMaxValue(other.m_nMaxValue)
    , m_nMinValue(other.m_nMinValue)
{
    initData(other);
    initPal(other);
}

template <typename T>
ImageProcessT<T>::~ImageProcessT()
{
    deInit();
}

template <typename T>
size_t ImageProcessT<T>::sampleCount() const
{
    // The product is taken in size_t, so a large width times height does not overflow int.
    return size_t(m_nWidth) * size_t(m_nHeight);
}

template <typename T>
bool ImageProcessT<T>::contains(int x, int y) const
{
    // Taken as unsigned, a negative coordinate is outside as well.
    return unsigned(x) < unsigned(m_nWidth) && unsigned(y) < unsigned(m_nHeight);
}

template <typename T>
void ImageProcessT<T>::putPixel(int x, int y, int colour) const
{
    if (!contains(x, y) || !m_pPlane[0])
        return;
    const size_t i = size_t(y) * size_t(m_nWidth) + size_t(x);
    if (m_nBits == 24) {
        if (!m_pPlane[1] || !m_pPlane[2])
            return;
        m_pPlane[0][i] = T((colour >> 16) & 255);
        m_pPlane[1][i] = T((colour >> 8) & 255);
        m_pPlane[2][i] = T(colour & 255);
    } else if (m_nBits == 8) {
        m_pPlane[0][i] = T(colour & 255);
    } else {
        m_pPlane[0][i] = oneBitSample<T>(colour);
    }
    // Every write clears Unchanged; the flags are mutable, so a const putPixel can do this.
    m_nFlags &= uint8_t(~Unchanged);
}

template <typename T>
int ImageProcessT<T>::getPixel(int x, int y) const
{
    if (!contains(x, y) || !m_pPlane[0])
        return 0;
    const size_t i = size_t(y) * size_t(m_nWidth) + size_t(x);
    if (m_nBits == 24) {
        if (!m_pPlane[1] || !m_pPlane[2])
            return 0;
        // Each sample is masked to its low byte before packing, so a float sample above 255 cannot
        // spill into the next channel.
        return (sampleToInt(m_pPlane[0][i]) & 255) << 16
            | (sampleToInt(m_pPlane[1][i]) & 255) << 8 | (sampleToInt(m_pPlane[2][i]) & 255);
    }
    if (m_nBits == 8)
        return sampleToInt(m_pPlane[0][i]);
    // 1-bit samples are read against 128, so the 255 that colour 1 stores reads back as 1.
    return m_pPlane[0][i] >= T(128) ? 1 : 0;
}

template <typename T>
int ImageProcessT<T>::loadFromData(const unsigned char *data, int count, const char *)
{
    const size_t total = sampleCount();
    for (auto &plane : m_pPlane)
        plane.reset(new T[total]);
    // A negative count, taken as unsigned, becomes huge and is held to the buffer's size; the data
    // must hold 4 * n bytes.
    const size_t n = std::min(size_t(unsigned(count)), total);
    for (size_t i = 0; i < n; ++i) {
        uint32_t pixel;
        // memcpy reads the four bytes without an aligned load and keeps the machine's byte order.
        std::memcpy(&pixel, data + 4 * i, 4);
        m_pPlane[0][i] = T((pixel >> 16) & 255);
        m_pPlane[1][i] = T((pixel >> 8) & 255);
        m_pPlane[2][i] = T(pixel & 255);
        // Alpha is the top byte of the 32-bit pixel.
        m_pPlane[3][i] = T(pixel >> 24);
    }
    // Samples the data did not cover read as black rather than as whatever
    // the allocator left.
    for (int p = 0; p < 4; ++p)
        std::fill(m_pPlane[p].get() + n, m_pPlane[p].get() + total, T(0));
    return 1;
}

template <typename T>
void ImageProcessT<T>::initData(const ImageProcessT &other)
{
    for (int p = 0; p < 4; ++p)
        m_pPlane[p] = copyOf(other.m_pPlane[p], other.sampleCount());
}

template <typename T>
void ImageProcessT<T>::initPal(const ImageProcessT &other)
{
    for (int t = 0; t < 4; ++t)
        m_pPal[t] = copyOf(other.m_pPal[t], 256);
}

template <typename T>
void ImageProcessT<T>::deInit()
{
    for (auto &plane : m_pPlane)
        plane.reset();
    for (auto &table : m_pPal)
        table.reset();
}

template <typename T>
T ImageProcessT<T>::clampSample(int64_t v) const
{
    // The value is clamped to [m_nMinValue, m_nMaxValue], 0 .. 255 by default: 250 + 10 gives 255
    // and 5 - 10 gives 0.
    return T(std::clamp<int64_t>(v, m_nMinValue, m_nMaxValue));
}

template <>
ImageProcessT<unsigned char> &
ImageProcessT<unsigned char>::brightnessOfSamples(const int &offset, ProgressLine *progress)
{
    // Grey buffers and 24-bit or 1-bit ones change their samples; an 8-bit colour buffer changes
    // its palette instead.
    if (isGrey() || m_nBits != 8) {
        const size_t count = sampleCount();
        // Red alone, or red, green and blue; never alpha.
        const int planes = m_pPlane[1] ? 3 : 1;
        for (int p = 0; p < planes; ++p) {
            unsigned char *samples = m_pPlane[p].get();
            for (size_t i = 0; samples && i < count; ++i)
                samples[i] = clampSample(int64_t(samples[i]) + offset);
        }
        m_nFlags &= uint8_t(~Unchanged);
    } else {
        palBrightnessOfSamples(offset, progress);
    }
    // The sums can leave a 1-bit buffer between its two levels, so its samples are pushed back to
    // the minimum or the maximum at 127.
    if (m_nBits == 1)
        binarizeSamples(127, progress);
    return *this;
}

template <>
void ImageProcessT<unsigned char>::palBrightnessOfSamples(const int &offset, ProgressLine *)
{
    // Only 8-bit buffers carry a palette; the other depths are left as they are.
    if (m_nBits == 1 || m_nBits == 24)
        return;
    for (int t = 0; t < 3; ++t) {
        unsigned char *table = m_pPal[t].get();
        for (int i = 0; table && i < 256; ++i)
            table[i] = clampSample(int64_t(table[i]) + offset);
    }
    m_nFlags &= uint8_t(~Unchanged);
}

template <>
ImageProcessT<unsigned char> &ImageProcessT<unsigned char>::colorToGraySamples(ProgressLine *)
{
    if (m_nBits == 1 || isGrey())
        return *this;
    const size_t count = sampleCount();
    if (m_nBits == 8) {
        // A buffer without a palette reads its samples as they are.
        const auto entry = [this](int t, unsigned char s) {
            return m_pPal[t] ? int(m_pPal[t][s]) : int(s);
        };
        unsigned char *samples = m_pPlane[0].get();
        for (size_t i = 0; samples && i < count; ++i)
            samples[i] = static_cast<unsigned char>(
                (entry(0, samples[i]) + entry(1, samples[i]) + entry(2, samples[i])) / 3);
        // The identity palette makes the new samples read as grey levels.
        for (int t = 0; t < 3; ++t)
            for (int i = 0; m_pPal[t] && i < 256; ++i)
                m_pPal[t][i] = static_cast<unsigned char>(i);
    } else if (m_pPlane[0] && m_pPlane[1] && m_pPlane[2]) {
        for (size_t i = 0; i < count; ++i) {
            const auto grey = static_cast<unsigned char>(
                (m_pPlane[0][i] + m_pPlane[1][i] + m_pPlane[2][i]) / 3);
            m_pPlane[0][i] = m_pPlane[1][i] = m_pPlane[2][i] = grey;
        }
    }
    // Setting Grey makes a second call return at once.
    m_nFlags = uint8_t((m_nFlags & ~Unchanged) | Grey);
    return *this;
}

template <>
ImageProcessT<unsigned char> &
ImageProcessT<unsigned char>::binarizeSamples(const int &threshold, ProgressLine *progress)
{
    // After grey conversion all three colour planes are equal, so the level is read from plane 0
    // alone.
    if (!isGrey())
        colorToGraySamples(progress);
    const size_t count = sampleCount();
    const auto level = [&](unsigned char s) {
        // With threshold 127, a sample of 127 becomes the minimum (0) and 128 the maximum (255).
        return static_cast<unsigned char>(s <= threshold ? m_nMinValue : m_nMaxValue);
    };
    // The level is written to all three colour planes of a 24-bit buffer, otherwise to plane 0
    // alone.
    const int planes = m_nBits == 24 && m_pPlane[1] && m_pPlane[2] ? 3 : 1;
    for (size_t i = 0; m_pPlane[0] && i < count; ++i) {
        const unsigned char v = level(m_pPlane[0][i]);
        for (int p = 0; p < planes; ++p)
            m_pPlane[p][i] = v;
    }
    m_nFlags &= uint8_t(~Unchanged);
    return *this;
}

// Explicit instantiations; float and double compile because the point operations are specialized
// for unsigned char only.
template class ImageProcessT<unsigned char>;
template class ImageProcessT<float>;
template class ImageProcessT<double>;

} // namespace VGraphX
