// The card of a needle meter: cream, slightly shaded toward its edges, with the shadow of
// the window's rim along its top and left.
#pragma once

#include "artwork/draw/Shapes.h"

#include <cairo.h>

namespace jrq::artwork {

class MeterFace {
public:
    static void drawCard(cairo_t* cr, const Box& box);
    // A needle from the pivot between two radii at a screen angle, with its soft shadow.
    static void drawNeedle(cairo_t* cr, double px, double py, double inner, double outer,
                           double angle);
};

} // namespace jrq::artwork
