// The Pimlet engine's internal values, derived from the normalised parameter values. They
// belong to the thread that processes audio: it re-derives what changed at the start of a
// chunk and learns from the result which recomputations and resets the change calls for.
#pragma once

#include "dsp/SaturationCurve.h"
#include "engines/pimlet/PimletParameterValues.h"

#include <cstdint>

namespace jrq {

// What a parameter change asks of the signal path, besides new values.
enum PimletAction : uint32_t {
    kPimletUpdateFilters = 1u << 0,
    kPimletUpdateDynamics = 1u << 1,
    kPimletClearDelayLines = 1u << 2,
    kPimletRetuneVuMeters = 1u << 3,
};

struct PimletSettings {
    int processOn = 0; // 0 selects the pass-through kernel
    int linked = 0;    // 1 selects the linked stereo kernel
    float speed = 0.0f;
    double releaseFactor = 1.0;
    double driveGain = 1.0;
    double lowAdjustGain = 1.0;
    double lowCornerHz = 100.0;
    double highAdjustGain = 1.0;
    double highCornerHz = 2000.0;
    SaturationCurve curve = SaturationCurve::fromKnee(0.0f);
    double outputGain = 1.0;
    int meterMode = 1; // 0 Pre, 1 GainRed, 2 Post
    // The gain the chain gives a very quiet signal: the gain-reduction meter's reference.
    double smallSignalGain = 1.0;
    double vuIntegrationMs = 300.0;
    double vuReference = 1.0;
    double vuReferenceInverse = 1.0;
    double ppmIntegrationMs = 10.0;
    double ppmReturnMs = 1000.0;
    float ppmRatio = 0.01f;
    double overThreshold = 3.0;

    // Re-derives the values behind the changed indices and returns the PimletAction bits
    // the changes call for.
    uint32_t apply(PimletParameterValues::ChangeSet changes, const PimletParameterValues& values);
};

} // namespace jrq
