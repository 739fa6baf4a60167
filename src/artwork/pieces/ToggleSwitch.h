// A bat-lever toggle in a chrome bushing with a pilot lamp above it: off has the lever thrown
// down and the lamp dark, on has it thrown up and the lamp lit, so the state reads at a glance.
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"

namespace jrq::artwork {

class ToggleSwitch {
public:
    // Two frames of the given size stacked: off above, on below.
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, Rgb lampColour);
    static void drawFrame(cairo_t* cr, double x, double y, double w, double h, bool on,
                          Rgb lampColour);
};

} // namespace jrq::artwork
