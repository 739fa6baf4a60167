// The engine's internal values, derived from the normalised parameter values. They belong
// to the thread that processes audio: it re-derives what changed at the start of a chunk
// and learns from the result which recomputations and resets the change calls for.
#pragma once

#include "dsp/SaturationCurve.h"
#include "engines/orvalon/OrvalonParameterValues.h"
#include "engines/orvalon/OrvalonVersion.h"

#include <array>
#include <cstdint>

namespace jrq {

// What a parameter change asks of the signal path, besides new values.
enum EngineAction : uint32_t {
    kUpdateFilters = 1u << 0,
    kUpdateDynamics = 1u << 1,
    kClearDelayLines = 1u << 2,
    kResetDetectors = 1u << 3,
    kResetOversamplers = 1u << 4,
    kRetuneVuMeters = 1u << 5,
};

enum Band { kLow = 0, kMid = 1, kHigh = 2 };

struct OrvalonSettings {
    bool processOn = false;
    bool multiBand = false;
    float modeValue = 0.0f; // decides the distance of the output read position
    bool linked = false;
    double driveGain = 1.0;
    SaturationCurve curve;
    float speed = 0.0f;
    float releaseValue = 0.0f;
    double releaseFactor = 1.0;
    double highAdjustGain = 1.0;
    double lowAdjustGain = 1.0;
    double highFreqHz = 16000.0;
    double lowFreqHz = 50.0;
    double mixAmount = 1.0;
    double ceilingGain = 1.0;
    double ceilingDrive = 1.0;
    double outputGain = 1.0;
    std::array<double, 3> satGain{1.0, 1.0, 1.0};
    std::array<double, 3> satReciprocal{1.0, 1.0, 1.0};
    std::array<double, 3> relFactor{1.0, 1.0, 1.0};
    int meterMode = 0; // 0 Pre, 1 GainRed, 2 Post
    bool ppmMeters = false;
    double fineFactor = 1.0;
    bool fatRequested = false; // the switch as set
    bool fatOn = false;        // the switch as the current rate allows it
    bool longOn = false;
    bool autoOn = false;
    bool brickwallOn = false;
    double smallSignalGain = 1.0;
    double vuIntegrationMs = 300.0;
    double vuReference = 1.0;
    double vuReciprocal = 1.0;
    double ppmIntegrationMs = 10.0;
    double ppmReturnMs = 1000.0;
    float ppmRatio = 0.01f;
    double overThreshold = 3.0;

    // Re-derives the values behind the changed parameters and returns the EngineAction
    // bits the changes call for. sampleRate decides whether the rate may be doubled.
    uint32_t apply(OrvalonParameterValues::ChangeSet changes, const OrvalonParameterValues& values,
                   float sampleRate, const OrvalonVersion& version);

    // Doubling is never active above 100 kHz, whatever the switch says.
    void limitRateDoubling(float sampleRate);
};

} // namespace jrq
