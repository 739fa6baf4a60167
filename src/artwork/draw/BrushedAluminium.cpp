#include "artwork/draw/BrushedAluminium.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace jrq::artwork {

namespace {

// A small, fixed pseudo-random sequence (xorshift), so the grain is the same on every build.
class Grain {
public:
    explicit Grain(unsigned seed) : state_(seed * 2654435761u + 1) {}
    double next() // -1 .. 1
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xffff) / 32767.5 - 1.0;
    }

private:
    uint32_t state_;
};

uint8_t toByte(double v)
{
    return static_cast<uint8_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5);
}

} // namespace

void BrushedAluminium::draw(Canvas& canvas, const Box& layoutArea, Rgb base, unsigned seed)
{
    // The grain is written pixel by pixel into the image, so it works in image pixels: at a
    // larger scale the plate is brushed again at the finer pitch, never stretched.
    double scaleX = 1, scaleY = 1;
    cairo_surface_get_device_scale(canvas.surface(), &scaleX, &scaleY);
    const Box area{layoutArea.x * scaleX, layoutArea.y * scaleY, layoutArea.w * scaleX,
                   layoutArea.h * scaleY};
    const int x0 = std::max(0, static_cast<int>(area.x));
    const int y0 = std::max(0, static_cast<int>(area.y));
    const int x1 = std::min(canvas.pixelWidth(), static_cast<int>(area.right()));
    const int y1 = std::min(canvas.pixelHeight(), static_cast<int>(area.bottom()));
    if (x1 <= x0 || y1 <= y0)
        return;
    Grain grain(seed);
    // Brushing: each row carries its own slow streak, smoothed along the row.
    const int width = x1 - x0;
    std::vector<double> streak(static_cast<size_t>(width));
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = y0; y < y1; ++y) {
        const double rowTone = grain.next() * 0.012;
        double smooth = 0;
        for (int i = 0; i < width; ++i) {
            smooth = smooth * 0.85 + grain.next() * 0.15;
            streak[static_cast<size_t>(i)] = smooth;
        }
        for (int x = x0; x < x1; ++x) {
            // The broad light: brighter toward the top left of the area.
            const double u = (x - area.x) / area.w;
            const double v = (y - area.y) / area.h;
            const double light = 1.06 - 0.10 * (0.6 * v + 0.4 * u);
            const double noise = grain.next() * 0.018;
            const double factor =
                light * (1.0 + rowTone + streak[static_cast<size_t>(x - x0)] * 0.05 + noise);
            const uint32_t pixel = 0xff000000u | (uint32_t{toByte(base.r * factor)} << 16) |
                                   (uint32_t{toByte(base.g * factor)} << 8) |
                                   toByte(base.b * factor);
            std::memcpy(data + y * stride + x * 4, &pixel, 4);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());
}

} // namespace jrq::artwork
