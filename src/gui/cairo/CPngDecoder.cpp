/*
 * Decodes a PNG held in memory into a CPixelImage through cairo. A MemoryReader feeds cairo's
 * stream reader one chunk at a time. If cairo decoded to another format, the result is converted
 * to ARGB32. The rows are then copied out without cairo's row padding. The output image is
 * assigned only after every step has succeeded, so any failure leaves it as it was.
 */
#include "gui/cairo/CPngDecoder.h"

#include "gui/cairo/CairoHandles.h"

#include <cstring>

namespace jrq {

namespace {

// A cursor over the caller's bytes; position never passes size, because readFromMemory only moves
// it after a full copy.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t position = 0;
};

cairo_status_t readFromMemory(void* closure, unsigned char* out, unsigned int length)
{
    auto* reader = static_cast<MemoryReader*>(closure);
    // Written as size minus position so it cannot underflow. A request past the end fails the
    // whole decode instead of returning a short read.
    if (length > reader->size - reader->position)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data + reader->position, length);
    reader->position += length;
    return CAIRO_STATUS_SUCCESS;
}

// PNGs without alpha or in grey decode to other formats; bitmaps are always ARGB32.
CairoSurfaceHandle toArgb32(CairoSurfaceHandle decoded)
{
    if (cairo_image_surface_get_format(decoded.get()) == CAIRO_FORMAT_ARGB32)
        return decoded;
    const int width = cairo_image_surface_get_width(decoded.get());
    const int height = cairo_image_surface_get_height(decoded.get());
    CairoSurfaceHandle converted(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    CairoHandle cr(cairo_create(converted.get()));
    cairo_set_source_surface(cr.get(), decoded.get(), 0, 0);
    // SOURCE copies the decoded pixels as they are instead of blending them over the new surface's
    // transparent start.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    return converted;
}

} // namespace

bool CPngDecoder::decode(const uint8_t* data, size_t size, CPixelImage& image)
{
    if (!data || size == 0)
        return false;
    MemoryReader reader{data, size};
    CairoSurfaceHandle decoded(cairo_image_surface_create_from_png_stream(readFromMemory, &reader));
    if (cairo_surface_status(decoded.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    CairoSurfaceHandle surface = toArgb32(std::move(decoded));
    // Creating the converted surface can fail on its own, so its status is checked too.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return false;
    // Makes sure any pending drawing has reached the data before the raw bytes are read.
    cairo_surface_flush(surface.get());

    const int width = cairo_image_surface_get_width(surface.get());
    const int height = cairo_image_surface_get_height(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    const unsigned char* rows = cairo_image_surface_get_data(surface.get());
    if (!rows || width <= 0 || height <= 0)
        return false;
    CPixelImage result;
    result.width = width;
    result.height = height;
    result.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    // Cairo's rows are stride bytes apart, so each row is copied on its own, taking only width × 4
    // bytes of it.
    for (int y = 0; y < height; ++y)
        std::memcpy(&result.pixels[static_cast<size_t>(y) * static_cast<size_t>(width)],
                    rows + static_cast<size_t>(y) * static_cast<size_t>(stride),
                    static_cast<size_t>(width) * sizeof(uint32_t));
    image = std::move(result);
    return true;
}

} // namespace jrq
