// The preset bar as printed on the frame's background: a dark strip along the bottom of the
// window, the light-blue program name field in a dark seat (the field shows the background
// behind its text), the program menu's arrow at the field's right, and the letters A and B
// between the memory buttons. Positions come from the preset bar's layout table.
#pragma once

#include "artwork/draw/Canvas.h"

namespace jrq::artwork {

class PresetBarBackdrop {
public:
    // top: the bar's top edge (y0); the strip runs from just above it to the picture's end.
    static void draw(Canvas& canvas, double top);
};

} // namespace jrq::artwork
