// The pixels behind a bitmap, at the scale its editor is drawn at. A bitmap is described in
// layout pixels (its size at 100 %); at another scale its picture was drawn again, with
// each frame of its filmstrip or grid rounded to whole image pixels, so a layout offset
// maps onto image pixels frame by frame and no frame drifts along a long strip. The
// pixels come in horizontal bands, which a picture may decode only when a band is first
// drawn: an editor that opens shows one frame of each strip and decodes little else.
#pragma once

#include "gui/core/CPixelImage.h"
#include "gui/core/CPoint.h"

#include <cstdint>

namespace jrq {

struct CPictureGeometry {
    int32_t width = 0;  // layout pixels
    int32_t height = 0;
    int32_t frameWidth = 0; // one frame of the strip or grid, layout pixels
    int32_t frameHeight = 0;
    int32_t pixelFrameWidth = 0; // the same frame in image pixels
    int32_t pixelFrameHeight = 0;

    // The geometry of a picture of one frame drawn at 100 %.
    static CPictureGeometry unscaled(int32_t width, int32_t height);

    int32_t columns() const { return frameWidth > 0 ? width / frameWidth : 0; }
    int32_t rows() const { return frameHeight > 0 ? height / frameHeight : 0; }
    int32_t pixelWidth() const { return columns() * pixelFrameWidth; }
    int32_t pixelHeight() const { return rows() * pixelFrameHeight; }
    // Sizes that hold together: positive, whole frames in layout and in image pixels.
    bool isValid() const;

    // A layout offset into the picture (a frame's corner plus a position in it) in image
    // pixels.
    double toPixelX(double layoutX) const;
    double toPixelY(double layoutY) const;
};

class CPicture {
public:
    explicit CPicture(const CPictureGeometry& geometry) : geometry_(geometry) {}
    virtual ~CPicture() = default;
    CPicture(const CPicture&) = delete;
    CPicture& operator=(const CPicture&) = delete;

    const CPictureGeometry& geometry() const { return geometry_; }

    // The band that holds image row `row` and the first image row of that band; null when
    // the row is outside the picture or its band cannot be decoded. Called on the
    // user-interface thread only.
    virtual const CPixelImage* bandAt(int32_t row, int32_t& bandTop) const = 0;

private:
    CPictureGeometry geometry_;
};

} // namespace jrq
