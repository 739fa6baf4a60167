/*
 * Wraps one decoded image as a picture made of a single band.
 */
#include "gui/core/CWholePicture.h"

#include <utility>

namespace jrq {

CWholePicture::CWholePicture(CPixelImage pixels)
    : CPicture(CPictureGeometry::unscaled(pixels.width, pixels.height)), image(std::move(pixels))
{
}

CWholePicture::CWholePicture(CPixelImage pixels, const CPictureGeometry& geometry)
    : CPicture(geometry), image(std::move(pixels))
{
}

const CPixelImage* CWholePicture::bandAt(int32_t row, int32_t& bandTop) const
{
    // Any row inside the image gets the whole image with top 0; bandTop is left untouched when the
    // answer is null.
    if (image.isEmpty() || row < 0 || row >= image.height)
        return nullptr;
    bandTop = 0;
    return &image;
}

} // namespace jrq
