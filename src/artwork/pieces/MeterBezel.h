// The bezel over the small needle meter, drawn over the needle with real transparency: a
// clear glass band with a soft reflection, the black housing of the movement rising in a hood
// over the pivot, the frame's posts at both sides and a seat for the over lamp.
#pragma once

#include "artwork/draw/Canvas.h"

namespace jrq::artwork {

struct BezelGeometry {
    double pivotX;   // relative to the bezel's top-left corner
    double pivotY;
    double lampX;    // top-left corner of the lamp, relative to the bezel
    double lampY;
    double lampSize;
};

class MeterBezel {
public:
    static void draw(Canvas& canvas, const BezelGeometry& geometry);
};

} // namespace jrq::artwork
