/*
 * Re-derives the engine's internal values from the parameter indices marked as changed, and
 * reports which recomputations those changes need. Each changed index updates only its own
 * settings, plus the values that depend on two indices. A table built at compile time maps each
 * index to its PimletAction bits, which are OR-ed over all changed indices.
 */
#include "engines/pimlet/PimletSettings.h"

#include "dsp/DetectorConstants.h"
#include "engines/pimlet/PimletMapping.h"

#include <algorithm>
#include <array>

namespace jrq {
namespace {

using Values = PimletParameterValues;
namespace map = pimlet_mapping;
using namespace pimlet;

// What a change of each index calls for.
constexpr std::array<uint32_t, kNumSlots> actionTable()
{
    // Unlisted indices call for nothing beyond their new values; Link and the meter values other
    // than VU integration are read from the settings at every chunk.
    std::array<uint32_t, kNumSlots> actions{};
    // Switching processing on or off restarts from silence: one latency period follows.
    actions[Process] = kPimletClearDelayLines;
    actions[Speed] = kPimletUpdateDynamics;
    actions[ReleaseMul] = kPimletUpdateDynamics;
    actions[LowAdjust] = kPimletUpdateFilters;
    actions[HighAdjust] = kPimletUpdateFilters;
    actions[VuIntegration] = kPimletRetuneVuMeters;
    return actions;
}
constexpr std::array<uint32_t, kNumSlots> kActions = actionTable();

bool has(Values::ChangeSet changes, int32_t index)
{
    return (changes & Values::bit(index)) != 0;
}

} // namespace

uint32_t PimletSettings::apply(Values::ChangeSet changes, const Values& values)
{
    const auto v = [&values](int32_t index) { return values.get(index); };

    // The kernel choice tests processOn against 0 and linked against 1.
    if (has(changes, Process))
        processOn = map::rounded(v(Process));
    if (has(changes, Link))
        linked = map::rounded(v(Link));
    if (has(changes, Speed))
        speed = v(Speed);
    if (has(changes, ReleaseMul))
        releaseFactor = map::releaseFactor(v(ReleaseMul));
    if (has(changes, Drive))
        driveGain = map::driveGain(v(Drive));
    if (has(changes, LowAdjust)) {
        lowAdjustGain = map::adjustGain(v(LowAdjust));
        // The corner is fixed: it leaves its default of 100 Hz at the first LowAdjust change and
        // stays at 80 Hz afterwards. HighAdjust likewise moves its corner from 2000 to 12000 Hz.
        lowCornerHz = 80.0;
    }
    if (has(changes, HighAdjust)) {
        highAdjustGain = map::adjustGain(v(HighAdjust));
        highCornerHz = 12000.0;
    }
    if (has(changes, Knee))
        curve = SaturationCurve::fromKnee(v(Knee));
    // Placed after both Drive and Knee, so that it combines the new driveGain and curve whichever
    // of the two changed.
    if (has(changes, Drive) || has(changes, Knee))
        smallSignalGain = driveGain * curve.apply(kEnvelopeFloor) / kEnvelopeFloor;
    if (has(changes, Output))
        outputGain = map::adjustGain(v(Output));
    if (has(changes, Meters))
        meterMode = map::meterMode(v(Meters));
    if (has(changes, VuIntegration))
        vuIntegrationMs = map::vuIntegrationMs(v(VuIntegration));
    if (has(changes, VuReference)) {
        vuReference = map::vuReference(v(VuReference));
        // A reference far below the range would have no finite reciprocal.
        vuReferenceInverse = 1.0 / std::max(vuReference, 1e-18);
    }
    if (has(changes, PpmIntegration))
        ppmIntegrationMs = map::ppmIntegrationMs(v(PpmIntegration));
    if (has(changes, PpmReturn))
        ppmReturnMs = map::ppmReturnMs(v(PpmReturn));
    // Likewise placed after both times; with the defaults of 10 and 1000 ms the ratio is 0.01.
    if (has(changes, PpmIntegration) || has(changes, PpmReturn))
        ppmRatio = static_cast<float>(ppmIntegrationMs / ppmReturnMs);
    if (has(changes, OverIndicator))
        overThreshold = map::overThreshold(v(OverIndicator));

    uint32_t actions = 0;
    // Only bits 0..28 are examined; Speed and LowAdjust changing together, for example, return
    // kPimletUpdateDynamics | kPimletUpdateFilters, which is 3.
    for (int32_t index = 0; index < kNumSlots; ++index)
        if (has(changes, index))
            actions |= kActions[static_cast<std::size_t>(index)];
    return actions;
}

} // namespace jrq
