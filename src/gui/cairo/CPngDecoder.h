// Decodes a PNG held in memory (an embedded resource) into bitmap pixels.
#pragma once

#include "gui/core/CPixelImage.h"

#include <cstddef>
#include <cstdint>

namespace jrq {

class CPngDecoder {
public:
    // False (and image untouched) when the bytes are not a PNG cairo can read.
    static bool decode(const uint8_t* data, size_t size, CPixelImage& image);
};

} // namespace jrq
