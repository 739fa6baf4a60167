// A small round indicator lens in a chrome ring: dark tinted glass when off, glowing with a
// halo when lit. Shared by toggles, push buttons and switches; the over lamps are larger.
#pragma once

#include "resources/Palette.h"

#include <cairo.h>

namespace jrq::artwork {

class PilotLamp {
public:
    // glow 0 (off) .. 1 (fully lit).
    static void draw(cairo_t* cr, double cx, double cy, double radius, double glow, Rgb colour);
};

} // namespace jrq::artwork
