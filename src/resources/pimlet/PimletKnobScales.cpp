#include "resources/pimlet/PimletKnobScales.h"

#include "engines/pimlet/PimletParam.h"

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

// The settings knobs carry ticks only: their value displays sit right under them.
KnobScaleStyle ticksOnly(int ticks)
{
    KnobScaleStyle style = scale(ticks, nullptr, nullptr);
    style.length = 2.5;
    return style;
}

} // namespace

std::optional<KnobScaleStyle> PimletKnobScales::forTag(int32_t tag)
{
    using namespace jrq::pimlet;
    switch (tag) {
    // Gains are symmetric around 0 dB; the release factor doubles every second tick;
    // percentages tick every 10 %.
    case Drive:
        return scale(13, "-24", "+24", true);
    case Knee:
    case Speed:
        return scale(11, "0", "100");
    case ReleaseMul:
        return scale(9, ".25", "4", true);
    case HighAdjust:
    case LowAdjust:
    case Output:
        return scale(9, "-12", "+12", true);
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
