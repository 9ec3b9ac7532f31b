// Code that must not compile: the point operations of the image buffers
// called on buffers of float or double samples, one case per MISUSE_ macro.
// Each case is built by its own test, which passes only when the compiler
// refuses it with the buffers' own message (not at link time, as it once did).

#include "VGraphX/ImageProcess.h"

void misuse(VGraphX::ImageProcessFloat &floats, VGraphX::ImageProcessDouble &doubles)
{
#if defined(MISUSE_brightness)
    floats.brightness(10);
#elif defined(MISUSE_palBrightness)
    doubles.palBrightness(10);
#elif defined(MISUSE_binarize)
    floats.binarize(127);
#elif defined(MISUSE_colorToGray)
    doubles.colorToGray();
#elif defined(MISUSE_explicitType)
    floats.brightness<unsigned char>(10);
#endif
    (void)floats;
    (void)doubles;
}
