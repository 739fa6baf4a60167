// The plates and windows both families set into their page pictures, in the family's accent
// colour where they carry one: the black window around a meter, the read-out's glass, the
// light plate under the main page's dark-text displays, the logo plate, the settings page's
// name plate and the light plate under the version label. Each is drawn at a rectangle it is
// given (from a layout table); ControlMarkings decides which controls get one.
#pragma once

#include "artwork/draw/Palette.h"
#include "artwork/draw/Shapes.h"

#include <cairo.h>

#include <string_view>

namespace jrq::artwork {

class PlatesAndWindows {
public:
    // A black frame with a lit lower lip around a meter's rectangle, frameWidth pixels wide.
    static void meterWindow(cairo_t* cr, const Box& meter, double frameWidth = 3);
    // A recessed bed with dark glass under the read-out's glyphs.
    static void readoutGlass(cairo_t* cr, const Box& readout);
    // The light plate under both latency displays (their text is dark), named to its left.
    static void latencyPlate(cairo_t* cr, const Box& displays);
    // A raised black plate: the maker in the accent colour, the product in light metal.
    static void logoPlate(cairo_t* cr, const Box& area, std::string_view productName, Rgb accent);
    // The settings page's name plate: the product's name, what the page is, how to leave it.
    static void namePlate(cairo_t* cr, const Box& area, std::string_view productName, Rgb accent);
    // The light plate under the version label (the label prints black).
    static void versionPlate(cairo_t* cr, const Box& label);
};

} // namespace jrq::artwork
