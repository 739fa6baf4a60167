// A square latching push button with a lens cap: off is a smoky dark lens standing proud,
// on is the lens lit from inside and the cap pressed in by a pixel.
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"

namespace jrq::artwork {

class PushButton {
public:
    // Two frames stacked: off above, on below.
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, Rgb lampColour);
    static void drawFrame(cairo_t* cr, double x, double y, double w, double h, bool on,
                          Rgb lampColour);
};

} // namespace jrq::artwork
