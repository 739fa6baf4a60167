/*
 * Implements the processor's state changes and chunk dispatch. Construction and reset bring every
 * filter, envelope, ring and meter to a defined state. applyChanges turns the marks taken from
 * PimletParameterValues into re-derived settings and the recomputations they call for. runChunk
 * prepares the meters and picks one kernel per chunk. Ring positions are masked with ringMask, so
 * updateDynamics must run after the rate and writePos are set.
 */
#include "engines/pimlet/PimletProcessor.h"

#include "dsp/OnePoleCoefficient.h"
#include "dsp/SampleRates.h"

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

constexpr double kResetEnvelope = 1e-4;
// The tone filters start slightly off zero.
constexpr double kToneFilterStart = 1e-8;

// The PPM view is chosen by MeterScale at or above 0.5; Pimlet has no ceiling.
MeterSettings meterSettingsOf(const PimletSettings& s, bool ppm)
{
    return {s.meterMode, ppm, s.vuReferenceInverse, s.ppmIntegrationMs, s.ppmReturnMs,
            s.ppmRatio,  1.0, s.smallSignalGain,    s.overThreshold};
}

double coefficientFor(double samples)
{
    return onePoleCoefficient(samples, kEnvelopeRemaining);
}

} // namespace

// Runs with the default 44.1 kHz rate and a ring mask of 63, so the look-ahead and read position
// are valid even before any reset.
PimletProcessor::PimletProcessor()
{
    resetDetectors();
    updateFilters();
    updateDynamics();
    clearDelayLines();
    resetMeterValues();
}

int PimletProcessor::latencyFor(float sampleRate)
{
    // Shifting 64 by the rate class gives rings of 64, 128 or 256 positions and latencies of 63,
    // 127 or 255; masking with the latency relies on that power of two.
    return (64 << rateClassOf(sampleRate)) - 1;
}

void PimletProcessor::setRate(float sampleRate)
{
    rate = sampleRate;
    ringMask = static_cast<unsigned>(latencyFor(rate));
}

void PimletProcessor::reset(PimletParameterValues& values, float hostRate)
{
    // The returned actions are not performed one by one, because the steps below recompute
    // everything; only the VU retune needs its flag.
    const uint32_t actions = settings.apply(values.takeChanges(), values);
    // The rate and ring mask are set first, because the filters, the VU rate and the dynamics
    // below are all derived from them.
    setRate(kHostRates.orFallback(hostRate));
    meters.clearVuFilters();
    meters.setVuSampleRate(rate);
    if (actions & kPimletRetuneVuMeters)
        meters.setVuIntegration(settings.vuIntegrationMs);
    // writePos starts at L so that updateDynamics can place readPos relative to it.
    writePos = ringMask;
    clearDelayLines();
    resetDetectors();
    updateFilters();
    updateDynamics(); // positions readPos attack + 1 behind writePos
    resetMeterValues();
}

void PimletProcessor::applyChanges(PimletParameterValues& values)
{
    const PimletParameterValues::ChangeSet changes = values.takeChanges();
    // With no marks there is nothing to re-derive.
    if (changes != 0)
        perform(settings.apply(changes, values));
}

void PimletProcessor::perform(uint32_t actions)
{
    // Filters and dynamics are recomputed before the rings are cleared, and the VU retune uses the
    // vuIntegrationMs that apply has just derived.
    if (actions & kPimletUpdateFilters)
        updateFilters();
    if (actions & kPimletUpdateDynamics)
        updateDynamics();
    if (actions & kPimletClearDelayLines)
        clearDelayLines();
    if (actions & kPimletRetuneVuMeters)
        meters.setVuIntegration(settings.vuIntegrationMs);
}

void PimletProcessor::updateFilters()
{
    const double designRate = kFilterDesignRates.orFallback(static_cast<double>(rate));
    dcBlocker = DirectFormICoefficients::dcBlocker(designRate);
    lowCorner = DirectFormIICoefficients::highPass(designRate, settings.lowCornerHz);
    highCorner = DirectFormIICoefficients::lowPass(designRate, settings.highCornerHz);
}

void PimletProcessor::updateDynamics()
{
    const double v = settings.speed;
    const double r = rate;
    // 0.075 ms to 1.2 ms of look-ahead. The window has to fit the ring with the sample it
    // sets the gain for: at most L - 1, and at least 1 so the attack has a length.
    const double samples = std::pow(16.0, v) * 0.075 * 0.001 * r;
    const int limit = static_cast<int>(ringMask) - 1;
    // At 44.1 kHz, speed 0 gives 3.3 samples, so attack is 3; speed 1 gives 52.9, so attack is 52,
    // under the limit of 62 at L = 63.
    attack = samples >= 1.0 ? static_cast<int>(std::min(std::trunc(samples), double(limit))) : 1;
    attackCoef = coefficientFor(attack);
    const unsigned L = ringMask;
    // Adding L subtracts one modulo L + 1: with writePos 63, L 63 and attack 3, readPos is 123 &
    // 63 = 59, which is attack + 1 behind.
    readPos = (writePos + L - static_cast<unsigned>(attack)) & L;
    // The envelope falls 95 % of the way in 0.65 48^v releaseFactor ms (0.16 to 125 ms).
    releaseCoef = coefficientFor(r * 0.001 * 0.65 * std::pow(48.0, v) * settings.releaseFactor);
    // Each window is resized to the new look-ahead of attack + 2 detector values.
    for (WindowMaximum& window : windows)
        window.setLength(attack + 2);
}

void PimletProcessor::clearDelayLines()
{
    // Runs when Process changes and on reset: the rings, the pass-through delay, the chunk
    // buffers, the window maxima and the meters' overs all restart from silence.
    meters.clearOvers();
    inputRing.fill(StereoLanes{});
    outputRing.fill(StereoLanes{});
    bypassDelay.fill(StereoLanes{});
    for (auto& block : inputs)
        block.fill(0.0);
    for (auto& block : outputs)
        block.fill(0.0);
    for (WindowMaximum& window : windows)
        window.clear();
}

void PimletProcessor::resetDetectors()
{
    // The envelope starts at 1e-4 rather than zero, and the tone filter states start at 1e-8 in
    // both lanes.
    envelope = broadcast<StereoLanes>(kResetEnvelope);
    dcState = {};
    const StereoLanes start = broadcast<StereoLanes>(kToneFilterStart);
    lowState = {start, start};
    highState = {start, start};
}

void PimletProcessor::resetMeterValues()
{
    // In GainRed mode the meters rest at 1; in the other modes they rest at 0.
    meters.resetMeters(settings.meterMode == MeterFeeds::kGainRed ? 1.0f : 0.0f);
}

void PimletProcessor::runChunk(int n, float stereoMono, float meterScale, bool secondInput)
{
    // A count above kMaxChunk is cut to 64, and a negative count becomes 0.
    n = std::clamp(n, 0, kMaxChunk);
    // The meter settings are passed as a callable over the current settings; MeterScale at or
    // above 0.5 selects the PPM view.
    meters.prepareChunk([&] { return meterSettingsOf(settings, meterScale >= 0.5f); }, rate);

    // Process off passes through. A StereoMono not above 0.5 (NaN included) runs mono, with
    // monoFromBoth set when a second input exists. Stereo without a second input runs mono on the
    // first channel. Otherwise Link picks the linked or the unlinked kernel.
    if (settings.processOn == 0)
        passThrough(n);
    else if (!(stereoMono > 0.5f))
        runKernel<Layout::mono>(n, secondInput);
    else if (!secondInput)
        runKernel<Layout::mono>(n, false);
    else if (settings.linked == 1)
        runKernel<Layout::linked>(n, false);
    else
        runKernel<Layout::unlinked>(n, false);
}

} // namespace jrq
