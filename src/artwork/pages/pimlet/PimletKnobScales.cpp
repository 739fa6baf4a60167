#include "artwork/pages/pimlet/PimletKnobScales.h"

#include "artwork/pages/ControlMarkings.h"
#include "engines/pimlet/PimletParam.h"

namespace jrq::artwork {

using face::scaleWithEnds;
using face::ticksOnly;

std::optional<KnobScaleStyle> PimletKnobScales::forTag(int32_t tag)
{
    using namespace jrq::pimlet;
    switch (tag) {
    // Gains are symmetric around 0 dB; the release factor doubles every second tick;
    // percentages tick every 10 %.
    case Drive:
        return scaleWithEnds(13, "-24", "+24", true);
    case Knee:
    case Speed:
        return scaleWithEnds(11, "0", "100");
    case ReleaseMul:
        return scaleWithEnds(9, ".25", "4", true);
    case HighAdjust:
    case LowAdjust:
    case Output:
        return scaleWithEnds(9, "-12", "+12", true);
    case VuIntegration:
    case PpmReturn:
        return ticksOnly(5); // decades
    case VuReference:
        return ticksOnly(9);
    case PpmIntegration:
        return ticksOnly(11);
    case OverIndicator:
        return ticksOnly(10); // one tick per threshold, 1 to 10 samples
    default:
        return std::nullopt;
    }
}

} // namespace jrq::artwork
