/*
 * Paints a meter card over the whole canvas, then prints the scale through MeterScale. The
 * geometry's angle function negates the layout's needle law, so the marks fall where the control's
 * needle points.
 */
#include "artwork/pieces/VuMeterFace.h"

#include "artwork/pieces/MeterFace.h"
#include "artwork/pieces/MeterScale.h"
#include "layout/NeedleLaws.h"

namespace jrq::artwork {

// The control's angle counts upwards; cairo's y runs down.
double VuMeterFace::angleOf(double level)
{
    return -layout::vuNeedleAngle(level);
}

void VuMeterFace::draw(Canvas& canvas, double pivotX, double pivotY)
{
    cairo_t* cr = canvas.cr();
    MeterFace::drawCard(cr, {0, 0, static_cast<double>(canvas.width()),
                             static_cast<double>(canvas.height())});
    MeterGeometry geometry{pivotX, pivotY, 58, 67, layout::kVuFullScale, angleOf};
    const std::vector<ScaleMark> marks = {
        {-20, "20"}, {-10, "10"}, {-7, "7"}, {-5, "5"}, {-4, nullptr}, {-3, "3"}, {-2, nullptr},
        {-1, "1"},   {0, "0"},    {1, nullptr}, {2, "2"}, {3, "3"}};
    MeterScale::draw(cr, geometry, marks, "VU", pivotX, pivotY - 30);
}

} // namespace jrq::artwork
