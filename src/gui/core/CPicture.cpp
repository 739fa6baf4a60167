#include "gui/core/CPicture.h"

#include <cmath>

namespace jrq {

namespace {

double toPixels(double layout, int32_t frame, int32_t pixelFrame)
{
    // Whole frames first, then the position inside the frame in that frame's own scale,
    // so the frame's far edge lands exactly on the next frame's first pixel.
    const double index = std::floor(layout / frame);
    const double inside = layout - index * frame;
    const double pixels = index * pixelFrame;
    if (frame == pixelFrame)
        return pixels + inside;
    return pixels + std::round(inside * pixelFrame / frame);
}

} // namespace

CPictureGeometry CPictureGeometry::unscaled(int32_t width, int32_t height)
{
    return {width, height, width, height, width, height};
}

bool CPictureGeometry::isValid() const
{
    return width > 0 && height > 0 && frameWidth > 0 && frameHeight > 0 && pixelFrameWidth > 0 &&
           pixelFrameHeight > 0 && width % frameWidth == 0 && height % frameHeight == 0;
}

double CPictureGeometry::toPixelX(double layoutX) const
{
    return toPixels(layoutX, frameWidth, pixelFrameWidth);
}

double CPictureGeometry::toPixelY(double layoutY) const
{
    return toPixels(layoutY, frameHeight, pixelFrameHeight);
}

} // namespace jrq
