// A vertical slide switch with two or more positions: a machined slot, a ridged metal
// slider standing in the slice of its position, and a pilot dot beside each position with
// the current one lit. Frame k shows position k (the top position first).
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"

namespace jrq::artwork {

class SlideSwitch {
public:
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, int positions,
                     Rgb lampColour);
    static void drawFrame(cairo_t* cr, double x, double y, double w, double h, int positions,
                          int position, Rgb lampColour);
};

} // namespace jrq::artwork
