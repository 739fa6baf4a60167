// A machined knob cap seen from above: a knurled black skirt, a chamfered top of spun
// aluminium and a pointer engraved into the top with an ivory mark on the skirt. Only the
// pointer and the knurl turn with the angle; light, highlights and shadow stay fixed (light
// from the top left), so a filmstrip of caps shows a knob turning under a steady lamp.
#pragma once

#include "artwork/draw/Palette.h"

#include <cairo.h>

namespace jrq::artwork {

struct KnobStyle {
    Rgb skirt = palette::kBlackCap;
    Rgb skirtLight = palette::kBlackCapLight;
    Rgb skirtMark = palette::kPointerIvory;
    Rgb pointer = palette::kPointerEngraving;
    double topRatio = 0.72; // radius of the aluminium top over the skirt's radius
};

class KnobCap {
public:
    // Sweep angle in degrees, clockwise from twelve o'clock: -135 is the minimum (lower
    // left), +135 the maximum (lower right).
    static void draw(cairo_t* cr, double cx, double cy, double radius, double sweepDegrees,
                     const KnobStyle& style);
    // The margin a cap of a cell needs for its shadow.
    static double radiusForCell(double width, double height);
};

} // namespace jrq::artwork
