// A vertical slide switch with two or more positions: a machined slot, a ridged metal
// slider standing in the slice of its position, and a pilot dot beside each position with
// the current one lit. Frame k shows position k (the top position first).
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

namespace jrq::artwork {

class SlideSwitch {
public:
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, int positions,
                     Rgb lampColour);
    static void drawFrame(cairo_t* cr, double x, double y, double w, double h, int positions,
                          int position, Rgb lampColour);
    // The slot and the cap at a position, in layout pixels, for a frame at (x, y) of w x h.
    static Box slot(double x, double y, double w, double h, int positions);
    static Box cap(double x, double y, double w, double h, int positions, int position);

private:
    static void drawRidges(cairo_t* cr, const Box& cap);
};

} // namespace jrq::artwork
