// The printed scale of a needle meter: an arc with ticks and numbers in black ink, the red
// zone from 0 dB to the end, and a legend. The angle of each mark comes from the meter's own
// level-to-angle law, so the printed marks agree with where the needle stands.
#pragma once

#include "artwork/draw/Palette.h"

#include <cairo.h>

#include <functional>
#include <vector>

namespace jrq::artwork {

struct ScaleMark {
    double decibels;
    const char* label; // nullptr for a minor tick
};

struct MeterGeometry {
    double pivotX;
    double pivotY;
    double arcRadius;
    double labelRadius;
    double maxLevel;                         // linear level at the end of the scale
    std::function<double(double)> angleOf;   // linear level -> screen angle (radians, y down)
};

class MeterScale {
public:
    static void draw(cairo_t* cr, const MeterGeometry& meter, const std::vector<ScaleMark>& marks,
                     const char* legend, double legendX, double legendY);
    static double levelOfDecibels(double decibels);
};

} // namespace jrq::artwork
