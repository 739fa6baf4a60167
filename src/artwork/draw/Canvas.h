// A cairo image (32-bit ARGB) to draw one bitmap into, with the few things the generator
// and the tests need from it: its drawing context, PNG output and straight pixel reads.
//
// Every picture is described in layout pixels (the editor's 100 % coordinates). A canvas
// may hold more image pixels than layout pixels: the surface then carries a device scale
// (image pixels per layout pixel, per axis), so the same drawing code draws the picture
// again at that scale, with strokes, radii, bevels and type growing with it, instead of a
// 100 % picture being stretched. The two axes may differ by a hair: the catalog rounds each
// frame to whole image pixels, and the picture's rectangle maps exactly onto its image.
#pragma once

#include "gui/cairo/CairoHandles.h"

#include <cstdint>
#include <string>

namespace jrq::artwork {

struct Pixel {
    uint8_t r;
    uint8_t g;
    uint8_t b;
    uint8_t a;
};

class Canvas {
public:
    // One image pixel per layout pixel (100 %).
    Canvas(int width, int height);
    // width x height layout pixels drawn onto pixelWidth x pixelHeight image pixels.
    Canvas(int width, int height, int pixelWidth, int pixelHeight);

    cairo_t* cr() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    // The size the drawing code works in (layout pixels).
    int width() const { return width_; }
    int height() const { return height_; }
    // The size of the image.
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }

    // Colour without premultiplication of an image pixel; (0, 0, 0, 0) outside the picture.
    Pixel pixel(int x, int y) const;
    bool writePng(const std::string& path) const;

private:
    int width_;
    int height_;
    int pixelWidth_;
    int pixelHeight_;
    CairoSurfaceHandle surface_;
    CairoHandle context_;
};

} // namespace jrq::artwork
