// Printed legends: labels in small capitals with a little letter spacing (capitals at full
// height, letters written in lower case at small-capital height, so "High Adjust" and "VU"
// both read right), and plain spaced text for scale numbers. Glyphs start on whole pixels so
// hinted text stays crisp.
#pragma once

#include "artwork/draw/Palette.h"

#include <cairo.h>

#include <string_view>

namespace jrq::artwork {

enum class Align { Left, Centre, Right };

struct LegendStyle {
    double capHeight = 7;     // pixels of a full capital
    double letterSpacing = 1; // extra pixels after each glyph
    bool bold = true;
    Rgb colour{1, 1, 1};
};

class Legend {
public:
    // Small capitals with their baseline at y, placed at x by the alignment.
    static void drawSmallCaps(cairo_t* cr, std::string_view text, double x, double y,
                              Align align, const LegendStyle& style);
    // Text as given (digits, signs), spaced, with its baseline at y.
    static void drawText(cairo_t* cr, std::string_view text, double x, double y, Align align,
                         const LegendStyle& style);
    // Width the small-capital text takes.
    static double smallCapsWidth(cairo_t* cr, std::string_view text, const LegendStyle& style);
};

} // namespace jrq::artwork
