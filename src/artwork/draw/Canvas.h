// A cairo image (32-bit ARGB) to draw one bitmap into, with the few things the generator
// and the tests need from it: its drawing context, PNG output and straight pixel reads.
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
    Canvas(int width, int height);

    cairo_t* cr() const { return context_.get(); }
    cairo_surface_t* surface() const { return surface_.get(); }
    int width() const { return width_; }
    int height() const { return height_; }

    // Colour without premultiplication; (0, 0, 0, 0) outside the picture.
    Pixel pixel(int x, int y) const;
    bool writePng(const std::string& path) const;

private:
    int width_;
    int height_;
    CairoSurfaceHandle surface_;
    CairoHandle context_;
};

} // namespace jrq::artwork
