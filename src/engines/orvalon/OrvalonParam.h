// What each Orvalon parameter means, independent of the index a version gives it.
#pragma once

#include <cstddef>

namespace jrq {

enum class OrvalonParam : int {
    Process,
    Mode,
    MonoStereo,
    Link,
    Drive,
    Knee,
    Speed,
    Release,
    HighAdjust,
    LowAdjust,
    HighFreq,
    LowFreq,
    Mix,
    Ceiling,
    Output,
    LowSat,
    MidSat,
    HighSat,
    LowRel,
    MidRel,
    HighRel,
    Meters,
    MeterType,
    MeterDelay, // reserved slot that only keeps a hidden mapping of its value
    FineTune,
    MeterScale,
    Fat,
    Long,
    Auto,
    Brickwall,
    LeftRight,
    // Preferences kept per user, not in programs.
    VuIntegration,
    VuReference,
    PpmIntegration,
    PpmReturn,
    OverIndicator,
    KnobMode,
    // Editor-only selector that combines MonoStereo and LeftRight.
    ChannelSelector,
    Count
};

constexpr std::size_t kOrvalonParamCount = static_cast<std::size_t>(OrvalonParam::Count);

constexpr std::size_t slotOf(OrvalonParam param)
{
    return static_cast<std::size_t>(param);
}

} // namespace jrq
