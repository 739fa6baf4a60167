// The card of the small needle meter whose needle the control draws itself: the scale is
// printed around the control's pivot by the control's own law (150 degrees at rest, 30 at
// full scale, (level / 1.44)^1.2 between), so the dark needle reads on the light card.
#pragma once

#include "artwork/draw/Canvas.h"

namespace jrq::artwork {

class VuMeterFace {
public:
    // pivotX, pivotY: the needle's pivot relative to the face's top-left corner.
    static void draw(Canvas& canvas, double pivotX, double pivotY);
    // Screen angle (radians, y down) of a linear level.
    static double angleOf(double level);
};

} // namespace jrq::artwork
