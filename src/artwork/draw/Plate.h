// Plates and panels on the faceplate: a raised plate (logo, name and version plates) with a
// lit top-left edge and a shadow to the bottom right, and a recessed panel (a machined well
// around a group of controls) with the shadow inside its top-left edge. Edges sit on whole
// pixels.
#pragma once

#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

#include <cairo.h>

namespace jrq::artwork {

class Plate {
public:
    static void raised(cairo_t* cr, const Box& box, Rgb face, double radius = 2);
    static void recessed(cairo_t* cr, const Box& box, Rgb floor, double radius = 3);
    // A recessed panel around a control rectangle, grown by the margin on every side.
    static void panelAround(cairo_t* cr, const Box& control, double margin, Rgb floor);
    // A dark glass well (under displays that draw light text).
    static void well(cairo_t* cr, const Box& box, Rgb floor);
};

} // namespace jrq::artwork
