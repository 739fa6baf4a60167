// A knob's scale printed on the page around the knob's rectangle: ticks over the 270 degree
// sweep (lower left to lower right over the top), longer ticks at the ends, an optional
// centre detent mark for symmetric values such as dB gains, and the end values below the
// ends of the sweep. The ticks stand clear of the cap the knob's filmstrip draws.
#pragma once

#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

#include <cairo.h>

namespace jrq::artwork {

struct KnobScaleStyle {
    int ticks = 11;               // ticks over the sweep, ends included
    bool centreDetent = false;    // a triangle mark at the top for a symmetric range
    const char* minLabel = nullptr;
    const char* maxLabel = nullptr;
    Rgb colour = palette::kScaleMark;
    double gap = 2;               // pixels between the cap and the ticks
    double length = 3;            // tick length (ends: one and a half times)
};

class KnobScale {
public:
    static void draw(cairo_t* cr, const Box& knobRect, const KnobScaleStyle& style);
};

} // namespace jrq::artwork
