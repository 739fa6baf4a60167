// The filmstrip of a needle meter: every frame the same cream card and printed scale, with
// the needle at frame / (frames - 1) of its 90 degree swing. The scale's marks are placed by
// the meter control's own law from level to frame (level^1.2, or its square root for the
// wide scale, times 0.617 plus 0.018), so a mark shows exactly where the needle stands for
// that level. Normal scale: -20 to +3 VU; wide scale: -40 to +3 dB.
#pragma once

#include "artwork/draw/Canvas.h"

namespace jrq::artwork {

enum class MeterScaleKind { Normal, Wide };

class NeedleMeterStrip {
public:
    static void draw(Canvas& canvas, int frameWidth, int frameHeight, int frames,
                     MeterScaleKind scale);
    // Needle position (0..1 of the swing) for a linear level.
    static double needlePosition(double level, MeterScaleKind scale);
};

} // namespace jrq::artwork
