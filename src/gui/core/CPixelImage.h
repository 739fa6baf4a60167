// Decoded pixels of a bitmap: premultiplied ARGB, one 32-bit word per pixel (alpha in the
// top byte), rows packed without padding. Both cairo and GDI+ draw this layout directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace jrq {

struct CPixelImage {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    uint32_t at(int32_t x, int32_t y) const
    {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};

} // namespace jrq
