// The entry point for a page picture: the textured faceplate with its lit outer edge and
// corner screws, and, on a frame background, the preset bar along the bottom. A layout then
// adds its panels, legends and knob scales with the same primitives (Plate, Legend,
// KnobScale) at the rectangles of its table.
#pragma once

#include "artwork/draw/Canvas.h"
#include "artwork/draw/Palette.h"

namespace jrq::artwork {

enum class Family { Orvalon, Pimlet };

struct PageSpec {
    Family family = Family::Orvalon;
    double presetBarTop = -1; // the bar's top edge (y0); negative: no bar on this picture
};

class PageBackground {
public:
    static void draw(Canvas& canvas, const PageSpec& page);
    static Rgb faceplateColour(Family family);
    static Rgb accentColour(Family family);
};

} // namespace jrq::artwork
