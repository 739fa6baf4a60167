#include "resources/orvalon/OrvalonKnobScales.h"

namespace jrq::artwork {

namespace {

KnobScaleStyle scale(int ticks, const char* low, const char* high, bool detent = false)
{
    KnobScaleStyle style;
    style.ticks = ticks;
    style.minLabel = low;
    style.maxLabel = high;
    style.centreDetent = detent;
    return style;
}

// The small settings knobs carry ticks only: their value displays sit right under them.
KnobScaleStyle ticksOnly(int ticks, bool detent = false)
{
    KnobScaleStyle style = scale(ticks, nullptr, nullptr, detent);
    style.length = 2.5;
    return style;
}

} // namespace

std::optional<KnobScaleStyle> OrvalonKnobScales::forTag(int32_t tag,
                                                        const layout::OrvalonNumbering& n)
{
    using namespace layout::orvalon;
    switch (tag) {
    // Gains are symmetric around 0 dB; frequencies and the release factor double per tick
    // pair (half-octave ticks); percentages tick every 10 %.
    case kDrive:
        return scale(13, "-24", "+24", true);
    case kKnee:
    case kSpeed:
    case kMix:
        return scale(11, "0", "100");
    case kRelease:
        return scale(9, ".25", "4", true);
    case kHighAdjust:
    case kLowAdjust:
    case kCeiling:
    case kOutput:
        return scale(9, "-12", "+12", true);
    case kHighFreq:
        return scale(9, "1k", "16k");
    case kLowFreq:
        return scale(9, "25", "400");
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
