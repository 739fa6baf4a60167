// Decodes a PNG held in memory (a resource of the module) into bitmap pixels with GDI+.
#pragma once

#include "gui/core/CPixelImage.h"

#include <cstddef>
#include <cstdint>

namespace jrq {

class CGdiplusPngDecoder {
public:
    // False (and image untouched) when the bytes are not a PNG GDI+ can read.
    static bool decode(const uint8_t* data, size_t size, CPixelImage& image);
};

} // namespace jrq
