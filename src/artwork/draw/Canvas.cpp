#include "artwork/draw/Canvas.h"

#include <cstring>

namespace jrq::artwork {

Canvas::Canvas(int width, int height) : Canvas(width, height, width, height) {}

Canvas::Canvas(int width, int height, int pixelWidth, int pixelHeight)
    : width_(width), height_(height), pixelWidth_(pixelWidth), pixelHeight_(pixelHeight),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight)),
      context_(nullptr)
{
    // The device scale must be set before the context is made: cairo reads it then. Set
    // only when it is not one, so a 100 % picture takes exactly the path it always took.
    if (pixelWidth != width || pixelHeight != height)
        cairo_surface_set_device_scale(surface_.get(), static_cast<double>(pixelWidth) / width,
                                       static_cast<double>(pixelHeight) / height);
    context_.reset(cairo_create(surface_.get()));
}

Pixel Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= pixelWidth_ || y >= pixelHeight_)
        return {0, 0, 0, 0};
    cairo_surface_flush(surface_.get());
    const unsigned char* data = cairo_image_surface_get_data(surface_.get());
    const int stride = cairo_image_surface_get_stride(surface_.get());
    uint32_t argb;
    std::memcpy(&argb, data + y * stride + x * 4, 4);
    const uint8_t a = static_cast<uint8_t>(argb >> 24);
    auto straight = [a](uint32_t premultiplied) {
        return a == 0 ? uint8_t{0} : static_cast<uint8_t>((premultiplied * 255 + a / 2) / a);
    };
    return {straight((argb >> 16) & 0xff), straight((argb >> 8) & 0xff), straight(argb & 0xff), a};
}

bool Canvas::writePng(const std::string& path) const
{
    cairo_surface_flush(surface_.get());
    return cairo_surface_write_to_png(surface_.get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

} // namespace jrq::artwork
