// An ARGB32 cairo image with a draw context on it, and helpers to read and make pixels.
#pragma once

#include "gui/cairo/CCairoDrawContext.h"
#include "gui/core/CPixelImage.h"
#include "gui/core/CPixelScale.h"

#include <cstdint>
#include <vector>

namespace jrq::testing {

struct CairoTestImage {
    CairoSurfaceHandle surface;
    CCairoDrawContext context;

    // An image of width x height pixels, drawn on at a scale.
    CairoTestImage(int width, int height, double scale = 1.0)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          context(
              surface.get(),
              CRect(0, 0, CPixelScale(scale).toLayout(width), CPixelScale(scale).toLayout(height)),
              scale)
    {
    }

    // Premultiplied ARGB of one pixel.
    uint32_t pixel(int x, int y) const
    {
        cairo_surface_flush(surface.get());
        const unsigned char* data = cairo_image_surface_get_data(surface.get());
        const int stride = cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const uint32_t*>(data + y * stride)[x];
    }
    static uint32_t alpha(uint32_t argb) { return argb >> 24; }
    static uint32_t red(uint32_t argb) { return (argb >> 16) & 0xff; }

    // Fills the whole image with one opaque colour.
    void fill(const CColor& color)
    {
        context.setFillColor(color);
        context.drawRect(CRect(0, 0, cairo_image_surface_get_width(surface.get()),
                               cairo_image_surface_get_height(surface.get())),
                         kDrawFilled);
    }
};

// A filmstrip: frameCount frames of width x frameHeight stacked vertically, frame k a
// solid opaque colour frameColor(k).
inline uint32_t frameColor(int32_t frame)
{
    return 0xff000000u | (static_cast<uint32_t>(frame * 20 + 10) << 16) | 0x00aa00u;
}

inline CPixelImage filmstrip(int32_t width, int32_t frameHeight, int32_t frameCount)
{
    CPixelImage image;
    image.width = width;
    image.height = frameHeight * frameCount;
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.pixels.push_back(frameColor(y / frameHeight));
    return image;
}

} // namespace jrq::testing
