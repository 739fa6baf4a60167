#include "artwork/pages/orvalon/OrvalonKnobScales.h"

#include "artwork/pages/ControlMarkings.h"

namespace jrq::artwork {

using face::scaleWithEnds;
using face::ticksOnly;

std::optional<KnobScaleStyle> OrvalonKnobScales::forTag(int32_t tag,
                                                        const layout::OrvalonNumbering& n)
{
    using namespace layout::orvalon;
    switch (tag) {
    // Gains are symmetric around 0 dB; frequencies and the release factor double per tick
    // pair (half-octave ticks); percentages tick every 10 %.
    case kDrive:
        return scaleWithEnds(13, "-24", "+24", true);
    case kKnee:
    case kSpeed:
    case kMix:
        return scaleWithEnds(11, "0", "100");
    case kRelease:
        return scaleWithEnds(9, ".25", "4", true);
    case kHighAdjust:
    case kLowAdjust:
    case kCeiling:
    case kOutput:
        return scaleWithEnds(9, "-12", "+12", true);
    case kHighFreq:
        return scaleWithEnds(9, "1k", "16k");
    case kLowFreq:
        return scaleWithEnds(9, "25", "400");
    case kLowSat:
    case kMidSat:
    case kHighSat:
    case kLowRel:
    case kMidRel:
    case kHighRel:
        return ticksOnly(9, true);
    default:
        break;
    }
    if (tag == n.vuIntegration() || tag == n.ppmReturn())
        return ticksOnly(5); // decades
    if (tag == n.vuReference())
        return ticksOnly(9);
    if (tag == n.ppmIntegration())
        return ticksOnly(11);
    if (tag == n.overIndicator())
        return ticksOnly(10); // one tick per threshold, 1 to 10 samples
    if (tag == n.fineTune)
        return ticksOnly(4); // its four steps
    return std::nullopt;
}

} // namespace jrq::artwork
