// Writes a drawn picture as a banded picture (gui/core/BandedPictureFormat.h): the header
// with the picture's geometry and band table, then each band of the canvas as a PNG of its
// own, so the plug-in decodes only the bands it draws.
#pragma once

#include "artwork/draw/Canvas.h"
#include "gui/core/BandedPictureFormat.h"
#include "gui/core/CPicture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace jrq::artwork {

class BandedPictureWriter {
public:
    // The blob of canvas, whose image is geometry's picture in image pixels; empty when a
    // band cannot be encoded or the canvas is not that picture.
    static std::vector<uint8_t> encode(const Canvas& canvas, const CPictureGeometry& geometry,
                                       int bandHeight);
    // The band height the modules' pictures are cut at (see the definition for why).
    static int bandHeightFor(const CPictureGeometry& geometry);
    // The alias that stands for the banded picture of the resource id.
    static std::vector<uint8_t> encodeAlias(int32_t resourceId);
    static bool writeFile(const std::vector<uint8_t>& blob, const std::string& path);
};

} // namespace jrq::artwork
