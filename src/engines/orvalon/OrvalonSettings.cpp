/*
 * Turns the pending marks on the parameter values into derived engine settings and into the
 * EngineAction bits the signal path must run. apply re-reads only the parameters whose bit is set,
 * except where several settings share inputs: the gain group, the curve-dependent values and the
 * two PPM times are recomputed together when any of their inputs changes. The actions come from a
 * compile-time table indexed by parameter meaning and are ORed over the changed bits. A parameter
 * without an entry only changes values.
 */
#include "engines/orvalon/OrvalonSettings.h"

#include "dsp/SampleRates.h"
#include "engines/orvalon/OrvalonMapping.h"

#include <cmath>

namespace jrq {
namespace {

using Values = OrvalonParameterValues;
using P = OrvalonParam;
namespace map = orvalon_mapping;

// What a change of each parameter calls for, by meaning.
constexpr std::array<uint32_t, kOrvalonParamCount> actionTable()
{
    // Entries left at zero, such as Drive, Mix or Output, ask for nothing beyond the new values
    // apply stores.
    std::array<uint32_t, kOrvalonParamCount> actions{};
    // Switching processing on or off restarts from silence: the oversampler stage's delay
    // lines are emptied with the rest, so no stale samples follow the switch.
    actions[slotOf(P::Process)] = kClearDelayLines | kResetOversamplers;
    // Mode feeds the window lengths and read distances, so dynamics, filters and detectors are all
    // redone.
    actions[slotOf(P::Mode)] = kResetDetectors | kUpdateFilters | kUpdateDynamics;
    actions[slotOf(P::Speed)] = kUpdateDynamics;
    actions[slotOf(P::Release)] = kUpdateDynamics;
    actions[slotOf(P::HighFreq)] = kUpdateFilters;
    actions[slotOf(P::LowFreq)] = kUpdateFilters;
    actions[slotOf(P::LowRel)] = kUpdateDynamics;
    actions[slotOf(P::MidRel)] = kUpdateDynamics;
    actions[slotOf(P::HighRel)] = kUpdateDynamics;
    // FAT changes the kernel rate, so every rate-dependent step runs; apply drops this bit on a
    // version without rate doubling.
    actions[slotOf(P::Fat)] =
        kUpdateFilters | kUpdateDynamics | kClearDelayLines | kResetDetectors | kResetOversamplers;
    actions[slotOf(P::Long)] = kUpdateDynamics;
    actions[slotOf(P::VuIntegration)] = kRetuneVuMeters;
    actions[slotOf(P::ChannelSelector)] = kClearDelayLines | kResetDetectors | kResetOversamplers;
    return actions;
}
constexpr std::array<uint32_t, kOrvalonParamCount> kActions = actionTable();

// Every gain is scaled by the fine factor, so a change to any one of these re-derives all six.
constexpr Values::ChangeSet kGainParameters = Values::bit(P::Drive) | Values::bit(P::HighAdjust) |
                                              Values::bit(P::LowAdjust) | Values::bit(P::Ceiling) |
                                              Values::bit(P::Output) | Values::bit(P::FineTune);
// ceilingDrive and smallSignalGain depend on the curve shape, the drive, the ceiling and the fine
// factor they share.
constexpr Values::ChangeSet kCurveInputs = Values::bit(P::Drive) | Values::bit(P::Knee) |
                                           Values::bit(P::Ceiling) | Values::bit(P::FineTune);

bool has(Values::ChangeSet changes, P param)
{
    return (changes & Values::bit(param)) != 0;
}

} // namespace

void OrvalonSettings::limitRateDoubling(float sampleRate)
{
    // fatRequested keeps the switch, so doubling comes back on when a later rate allows it again.
    fatOn = fatRequested && allowsRateDoubling(sampleRate);
}

uint32_t OrvalonSettings::apply(Values::ChangeSet changes, const Values& values, float sampleRate,
                                const OrvalonVersion& version)
{
    const auto v = [&values](P param) { return values.get(param); };

    if (has(changes, P::Process))
        processOn = map::switchOn(v(P::Process));
    if (has(changes, P::Mode)) {
        multiBand = map::switchOn(v(P::Mode));
        // The raw value is kept too, because updateDynamics compares it with 0.5 to choose the
        // output read distance.
        modeValue = v(P::Mode);
    }
    if (has(changes, P::Link))
        linked = map::switchOn(v(P::Link));
    if (has(changes, P::Knee))
        curve = SaturationCurve::fromKnee(v(P::Knee));
    if (has(changes, P::Speed))
        speed = v(P::Speed);
    if (has(changes, P::Release)) {
        releaseValue = v(P::Release);
        releaseFactor = map::releaseFactor(releaseValue);
    }
    if (changes & kGainParameters) {
        // FineTune is derived first because every gain below is scaled by it.
        fineFactor = map::fineFactor(v(P::FineTune));
        driveGain = map::driveGain(v(P::Drive), fineFactor);
        highAdjustGain = map::adjustGain(v(P::HighAdjust), fineFactor);
        lowAdjustGain = map::adjustGain(v(P::LowAdjust), fineFactor);
        ceilingGain = map::levelGain(v(P::Ceiling), fineFactor);
        outputGain = map::levelGain(v(P::Output), fineFactor);
    }
    // This runs after the curve and the gains, so a set that changes Knee and Drive together uses
    // both new values.
    if (changes & kCurveInputs) {
        ceilingDrive = curve.inverse(static_cast<float>(1.0 / ceilingGain));
        smallSignalGain = curve.smallSignalGain(ceilingDrive, driveGain, ceilingGain);
    }
    if (has(changes, P::HighFreq))
        highFreqHz = map::highFreqHz(v(P::HighFreq));
    if (has(changes, P::LowFreq))
        lowFreqHz = map::lowFreqHz(v(P::LowFreq));
    if (has(changes, P::Mix))
        mixAmount = v(P::Mix);
    constexpr P kSat[3] = {P::LowSat, P::MidSat, P::HighSat};
    constexpr P kRel[3] = {P::LowRel, P::MidRel, P::HighRel};
    for (int band = 0; band < 3; ++band) {
        if (has(changes, kSat[band])) {
            satGain[band] = version.saturationGain(v(kSat[band]));
            satReciprocal[band] = 1.0 / satGain[band];
        }
        if (has(changes, kRel[band]))
            relFactor[band] = version.releaseFactor(v(kRel[band]));
    }
    if (has(changes, P::Meters))
        meterMode = map::meterMode(v(P::Meters));
    if (has(changes, P::MeterType))
        ppmMeters = v(P::MeterType) >= 0.5f;
    // On a version without rate doubling the request stays false, whatever the switch holds.
    if (has(changes, P::Fat))
        fatRequested = version.hasRateDoubling && map::switchOn(v(P::Fat));
    // This runs on every call, not only when Fat changed, so a new rate passed by resetForRate
    // turns doubling off or on with the switch unchanged.
    limitRateDoubling(sampleRate);
    if (has(changes, P::Long))
        longOn = map::switchOn(v(P::Long));
    if (has(changes, P::Auto))
        autoOn = map::switchOn(v(P::Auto));
    if (has(changes, P::Brickwall))
        brickwallOn = map::switchOn(v(P::Brickwall));
    if (has(changes, P::VuIntegration))
        vuIntegrationMs = map::vuIntegrationMs(v(P::VuIntegration));
    if (has(changes, P::VuReference)) {
        vuReference = map::vuReference(v(P::VuReference));
        vuReciprocal = 1.0 / vuReference;
    }
    // The ratio needs both times, so a change to either re-reads both; the defaults of 10 ms and
    // 1000 ms give 0.01.
    if (has(changes, P::PpmIntegration) || has(changes, P::PpmReturn)) {
        ppmIntegrationMs = map::ppmIntegrationMs(v(P::PpmIntegration));
        ppmReturnMs = map::ppmReturnMs(v(P::PpmReturn));
        ppmRatio = static_cast<float>(ppmIntegrationMs / ppmReturnMs);
    }
    if (has(changes, P::OverIndicator))
        overThreshold = map::overThreshold(v(P::OverIndicator));

    // A version without rate doubling keeps the FAT switch as a stored value only.
    if (!version.hasRateDoubling)
        changes &= ~Values::bit(P::Fat);
    // Each set bit adds its parameter's table entry, so Speed and HighFreq together give
    // kUpdateDynamics | kUpdateFilters.
    uint32_t actions = 0;
    for (std::size_t slot = 0; slot < kOrvalonParamCount; ++slot)
        if (changes & (Values::ChangeSet{1} << slot))
            actions |= kActions[slot];
    return actions;
}

} // namespace jrq
