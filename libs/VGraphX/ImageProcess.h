// VGraphX::ImageProcessT: image buffers over a sample type, and the 8-bit
// point operations (brightness, grey conversion, binarization).
//
// A buffer keeps a picture as separate sample planes: red, green, blue and
// alpha for 24-bit pictures, or one plane with a red, green and blue palette
// for 8-bit ones (plane 0 alone for 1-bit ones). The sample of pixel (x, y)
// is at index y * width + x. A buffer is a GraphX surface, so the raster
// primitives draw into it; the colour is 0xRRGGBB at 24 bits, the sample
// itself at 8 bits and 0 or 1 at 1 bit.
//
// The ProgressLine arguments are accepted for the sake of derived classes
// with a display and are never used here.
#pragma once

#include "VGraphX/GraphX.h"

#include <cstdint>
#include <memory>
#include <type_traits>

class QImage;

namespace VGraphX {

class ProgressLine;

template <typename T>
class ImageProcessT : public GraphX
{
public:
    // Reads a picture file in any format the toolkit reads; a file that
    // cannot be read gives a 0 x 0 buffer.
    ImageProcessT(const char *fileName, ProgressLine *progress = nullptr);
    // A 24-bit buffer of the picture's pixels, alpha included. Pictures of
    // fewer than 32 bits per pixel are converted to ARGB32 first, so that
    // their rows are read as what they are; premultiplied pixels are taken
    // as they are.
    ImageProcessT(const QImage &image, ProgressLine *progress = nullptr);
    // A buffer filled with one colour. Bit depths other than 1 and 8 give a
    // 24-bit buffer.
    ImageProcessT(const int &bitDepth, const int &width, const int &height, const int &colour,
                  ProgressLine *progress = nullptr);
    // Owns its own planes and tables; the copy starts out unchanged.
    ImageProcessT(const ImageProcessT &other);
    ImageProcessT &operator=(const ImageProcessT &) = delete;
    ~ImageProcessT() override;

    // Outside the buffer putPixel does nothing and getPixel returns 0.
    void putPixel(int x, int y, int colour) const override;
    int getPixel(int x, int y) const override;
    bool contains(int x, int y) const override;

    // The buffer has no display of its own: these are hooks for a derived
    // class that has one. draw() draws at the draw position.
    virtual void draw() const { draw(m_nPosX, m_nPosY); }
    virtual void draw(const int &, const int &) const {}
    virtual void draw(const int &, const int &, const int &, const int &) const {}
    virtual void drawHScrolled(const int &) const {}
    virtual void drawVScrolled(const int &) const {}
    virtual void drawArea(const int &, const int &, const int &, const int &, const int &,
                          const int &) const
    {
    }

    // Splits `count` 32-bit pixels (0xAARRGGBB in native byte order) into
    // four new planes of width x height samples; returns 1.
    int loadFromData(const unsigned char *data, int count, const char *format = nullptr);
    // Copies each plane, or each palette table, that `other` has.
    void initData(const ImageProcessT &other);
    void initPal(const ImageProcessT &other);
    // Frees every plane and palette table.
    void deInit();

    // Point operations, offered by the 8-bit buffer only: on a buffer of
    // other samples a call does not compile. (They are templates so that a
    // buffer that never calls them, and the library's own instantiations for
    // float and double, do not trip the check.)
    //
    // Adds the offset to every colour sample (clamped to the sample range);
    // an 8-bit colour buffer changes its palette instead. Alpha is never
    // touched.
    template <typename U = T>
    ImageProcessT &brightness(const int &offset, ProgressLine *progress = nullptr)
    {
        requireEightBitSamples<U>();
        return brightnessOfSamples(offset, progress);
    }
    // Adds the offset to the red, green and blue palette tables (clamped).
    template <typename U = T>
    void palBrightness(const int &offset, ProgressLine *progress = nullptr)
    {
        requireEightBitSamples<U>();
        palBrightnessOfSamples(offset, progress);
    }
    // Grey first when needed, then every sample at or below the threshold
    // becomes the minimum and every other the maximum.
    template <typename U = T>
    ImageProcessT &binarize(const int &threshold, ProgressLine *progress = nullptr)
    {
        requireEightBitSamples<U>();
        return binarizeSamples(threshold, progress);
    }
    // The plain mean of red, green and blue (truncated) in all three.
    template <typename U = T>
    ImageProcessT &colorToGray(ProgressLine *progress = nullptr)
    {
        requireEightBitSamples<U>();
        return colorToGraySamples(progress);
    }

    int width() const { return m_nWidth; }
    int height() const { return m_nHeight; }
    int bitDepth() const { return m_nBits; }
    int byteSize() const { return m_nByteSize; }
    // True for a fresh copy until its samples or palette change.
    bool isUnchanged() const { return m_nFlags & Unchanged; }
    bool isGrey() const { return m_nFlags & Grey; }
    // Plane 0 red (the only plane of 8- and 1-bit buffers), 1 green, 2 blue,
    // 3 alpha; null when the buffer has no such plane.
    T *plane(int i) { return m_pPlane[i].get(); }
    const T *plane(int i) const { return m_pPlane[i].get(); }
    // Palette tables of 256 entries: 0 red, 1 green, 2 blue; null when absent.
    const unsigned char *palette(int i) const { return m_pPal[i].get(); }

protected:
    enum Flag : uint8_t { Unchanged = 1, Grey = 2 };

    // Builds a 24-bit buffer from a picture that may be null.
    void loadImage(const QImage &image);
    size_t sampleCount() const;
    T clampSample(int64_t v) const;

    std::unique_ptr<T[]> m_pPlane[4];
    std::unique_ptr<unsigned char[]> m_pPal[4];
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    int32_t m_nByteSize = 0;
    int32_t m_nPosX = 0;
    int32_t m_nPosY = 0;
    int8_t m_nBits = 24;
    mutable uint8_t m_nFlags = 0;
    int32_t m_nMaxValue = 255;
    int32_t m_nMinValue = 0;

private:
    // U is the point operation's own parameter, so that the check waits for
    // a call; naming another U explicitly does not get past it.
    template <typename U>
    static constexpr void requireEightBitSamples()
    {
        static_assert(std::is_same<U, unsigned char>::value && std::is_same<U, T>::value,
                      "the point operations work on 8-bit samples only");
    }
    // The point operations themselves, defined for 8-bit samples alone.
    ImageProcessT &brightnessOfSamples(const int &offset, ProgressLine *progress);
    void palBrightnessOfSamples(const int &offset, ProgressLine *progress);
    ImageProcessT &binarizeSamples(const int &threshold, ProgressLine *progress);
    ImageProcessT &colorToGraySamples(ProgressLine *progress);
};

// The point operations exist for 8-bit samples only.
template <>
ImageProcessT<unsigned char> &
ImageProcessT<unsigned char>::brightnessOfSamples(const int &, ProgressLine *);
template <>
void ImageProcessT<unsigned char>::palBrightnessOfSamples(const int &, ProgressLine *);
template <>
ImageProcessT<unsigned char> &
ImageProcessT<unsigned char>::binarizeSamples(const int &, ProgressLine *);
template <>
ImageProcessT<unsigned char> &ImageProcessT<unsigned char>::colorToGraySamples(ProgressLine *);

extern template class ImageProcessT<unsigned char>;
extern template class ImageProcessT<float>;
extern template class ImageProcessT<double>;

// The concrete buffers: 8-bit, float and double samples.
class ImageProcess : public ImageProcessT<unsigned char>
{
public:
    using ImageProcessT::ImageProcessT;
};

class ImageProcessFloat : public ImageProcessT<float>
{
public:
    using ImageProcessT::ImageProcessT;
};

class ImageProcessDouble : public ImageProcessT<double>
{
public:
    using ImageProcessT::ImageProcessT;
};

} // namespace VGraphX
