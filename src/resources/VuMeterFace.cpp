/*
 * Draws a VU meter face: the card filling the canvas, then a labelled scale around the given pivot
 * whose marks are placed by angleOf.
 */
#include "resources/VuMeterFace.h"

#include "resources/MeterFace.h"
#include "resources/MeterScale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace jrq::artwork {

// Clamps the level to 1e-6..1.44 and sweeps from 5π/6 down to π/6 along a power curve of exponent
// 1.2, returned negated: level 1.44 gives -π/6.
double VuMeterFace::angleOf(double level)
{
    constexpr double kPi = std::numbers::pi;
    const double v = std::clamp(level, 1e-6, 1.44);
    const double a = 5 * kPi / 6 - std::pow(v / 1.44, 1.2) * 2 * kPi / 3;
    return -a;
}

void VuMeterFace::draw(Canvas& canvas, double pivotX, double pivotY)
{
    cairo_t* cr = canvas.cr();
    MeterFace::drawCard(cr, {0, 0, static_cast<double>(canvas.width()),
                             static_cast<double>(canvas.height())});
    MeterGeometry geometry{pivotX, pivotY, 58, 67, 1.44, angleOf};
    const std::vector<ScaleMark> marks = {
        {-20, "20"}, {-10, "10"}, {-7, "7"}, {-5, "5"}, {-4, nullptr}, {-3, "3"}, {-2, nullptr},
        {-1, "1"},   {0, "0"},    {1, nullptr}, {2, "2"}, {3, "3"}};
    MeterScale::draw(cr, geometry, marks, "VU", pivotX, pivotY - 30);
}

} // namespace jrq::artwork
