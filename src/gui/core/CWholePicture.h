// A picture held as one decoded image: a PNG loaded by name or by id without bands, or
// pixels made in memory. Its image pixels are its layout pixels unless a geometry says
// otherwise.
#pragma once

#include "gui/core/CPicture.h"

namespace jrq {

class CWholePicture : public CPicture {
public:
    explicit CWholePicture(CPixelImage image);
    CWholePicture(CPixelImage image, const CPictureGeometry& geometry);

    const CPixelImage* bandAt(int32_t row, int32_t& bandTop) const override;

private:
    CPixelImage image;
};

} // namespace jrq
