// A round indicator lens in a chrome ring: tinted dark glass when off, glowing from its heart
// with a halo on the plate when lit. The toggles', switches' and over lamps' lamps.
#pragma once

#include "artwork/draw/Palette.h"

#include <cairo.h>

namespace jrq::artwork {

struct LampLook {
    Rgb lit;
    Rgb unlit;
    double haloReach = 2.6; // halo radius over lens radius
    double ringWidth = 1.2; // chrome ring around the lens, pixels
};

class PilotLamp {
public:
    // glow 0 (off) .. 1 (fully lit).
    static void draw(cairo_t* cr, double cx, double cy, double radius, double glow,
                     const LampLook& look);
    // A lamp of one colour: unlit, the same glass darkened.
    static void draw(cairo_t* cr, double cx, double cy, double radius, double glow, Rgb colour)
    {
        draw(cr, cx, cy, radius, glow, LampLook{colour, scaled(colour, 0.22)});
    }
};

} // namespace jrq::artwork
