// The over lamp: a domed red lens in a chrome ring that glows from dark red to bright with a
// halo. Each frame is drawn at its own glow level, so a strip can run dark to bright or, as a
// three-state lamp, lit, held and off.
#pragma once

#include "artwork/draw/Canvas.h"

#include <vector>

namespace jrq::artwork {

class OverLamp {
public:
    static void draw(Canvas& canvas, int frameSize, const std::vector<double>& glowPerFrame);
    static void drawFrame(cairo_t* cr, double x, double y, double size, double glow);
};

} // namespace jrq::artwork
