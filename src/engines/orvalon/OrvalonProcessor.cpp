/*
 * Runs the Orvalon signal path one chunk at a time and keeps its rate-dependent state consistent.
 * resetForRate rebuilds everything for a sample rate. applyChanges takes the pending parameter
 * marks, lets the settings re-derive their values, and runs only the recomputations and resets
 * that the returned action bits ask for. runChunk moves the caller's input through the oversampler
 * stage or rate doubling, then through one kernel variant chosen by the settings and the
 * mono/stereo value, and back to the host rate. The kernel friends share the ring sizes, masks and
 * read/write positions set here.
 */
#include "engines/orvalon/OrvalonProcessor.h"

#include "dsp/SampleRates.h"

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

MeterSettings meterSettingsOf(const OrvalonSettings& s)
{
    return {s.meterMode, s.ppmMeters,   s.vuReciprocal,    s.ppmIntegrationMs, s.ppmReturnMs,
            s.ppmRatio,  s.ceilingGain, s.smallSignalGain, s.overThreshold};
}

} // namespace

OrvalonProcessor::OrvalonProcessor(const OrvalonVersion& description)
    : version(description), detectors{{
                                {LevelDetector(50, 5), LevelDetector(200, 20),
                                 LevelDetector(1000, 100), LevelDetector(200, 20)},
                                {LevelDetector(200, 20), LevelDetector(200, 20),
                                 LevelDetector(200, 20), LevelDetector(200, 20)},
                            }}
{
}

// The ring size doubles per rate class, so a base of 128 with a class of 2 gives 512; the masks
// taken as size minus one only work while it stays a power of two.
int OrvalonProcessor::outputRingSizeFor(const OrvalonVersion& description, float sampleRate)
{
    const int base = description.baseOutputRingSize;
    return base << rateClassOf(sampleRate);
}

double OrvalonProcessor::kernelRate() const
{
    // Filter designs fall back to 44.1 kHz for rates nobody should be running at.
    const double r = kFilterDesignRates.orFallback(static_cast<double>(rate));
    // With FAT on, the kernels run at twice the design rate, so filters and VU meters are built
    // for that rate.
    return settings.fatOn ? 2.0 * r : r;
}

void OrvalonProcessor::resetForRate(OrvalonParameterValues& values, float sampleRate)
{
    // The rate is stored first because apply decides rate doubling from it, and every step below
    // reads it or the kernel rate derived from it.
    rate = sampleRate;
    // The returned actions are not needed here, since every step they could ask for runs below
    // anyway.
    settings.apply(values.takeChanges(), values, rate, version);
    settings.limitRateDoubling(rate);
    outputSize = outputRingSizeFor(version, rate);
    // Both masks follow the new size, and the detector ring is half the output ring: sizes 512 and
    // 256 give masks 511 and 255.
    outputMask = static_cast<unsigned>(outputSize - 1);
    detectorMask = static_cast<unsigned>(detectorRingSize() - 1);

    retuneVuMeters();
    meters.clearVuFilters();
    meters.resetMeters(0.0f);
    // Positions are reset before updateDynamics, which places the read positions relative to the
    // write positions.
    resetPositions();
    clearDelayLines();
    resetDetectors();
    resetOversamplers();
    updateFilters();
    updateDynamics();
    antiDenormal.reset();
}

void OrvalonProcessor::applyChanges(OrvalonParameterValues& values)
{
    const OrvalonParameterValues::ChangeSet changes = values.takeChanges();
    // With nothing marked, no setting is touched and no reset runs.
    if (changes == 0)
        return;
    // Captured before apply, which may change fatOn.
    const bool wasDoubled = settings.fatOn;
    uint32_t actions = settings.apply(changes, values, rate, version);
    // A change of rate doubling, whatever its cause, changes every rate-dependent value.
    if (settings.fatOn != wasDoubled)
        actions |= kUpdateFilters | kUpdateDynamics | kClearDelayLines | kResetDetectors |
                   kResetOversamplers;
    perform(actions);
}

// The steps run in a fixed order: filters, which set the detector rates, come before dynamics, and
// the clears come after updateDynamics, so the windows it resizes start empty.
void OrvalonProcessor::perform(uint32_t actions)
{
    if (actions & kUpdateFilters)
        updateFilters();
    if (actions & kUpdateDynamics)
        updateDynamics();
    if (actions & kClearDelayLines)
        clearDelayLines();
    if (actions & kResetDetectors)
        resetDetectors();
    if (actions & kResetOversamplers)
        resetOversamplers();
    if (actions & kRetuneVuMeters)
        retuneVuMeters();
}

void OrvalonProcessor::retuneVuMeters()
{
    meters.setVuSampleRate(kernelRate());
    meters.setVuIntegration(settings.vuIntegrationMs);
}

void OrvalonProcessor::updateFilters()
{
    // Every detector of both channels, the VU filters and the band filter are redesigned for the
    // kernel rate; the VU filter state is cleared because it belongs to the old coefficients.
    const double fk = kernelRate();
    for (auto& channel : detectors)
        for (LevelDetector& detector : channel)
            detector.setSampleRate(fk);
    meters.setVuSampleRate(fk);
    meters.clearVuFilters();
    filters = BandFilterCoefficients::design(fk, settings.lowFreqHz, settings.highFreqHz);
}

void OrvalonProcessor::updateDynamics()
{
    // Unlike kernelRate, this uses the host rate without the filter-design fallback, doubled when
    // FAT is on.
    const double fk = static_cast<double>(rate) * (settings.fatOn ? 2.0 : 1.0);
    // The three-band path delays by g + h + 3 inside a ring of S = 2 S2 samples.
    times = DynamicsTimes::compute(settings, fk, detectorRingSize() - 2);
    const unsigned g = static_cast<unsigned>(times.window);
    const unsigned h = static_cast<unsigned>(times.finalWindow);
    const unsigned s2 = static_cast<unsigned>(detectorRingSize());
    const unsigned s = static_cast<unsigned>(outputSize);
    // The detector read trails the write by g + 1 samples, and the final read trails it by h + 1;
    // adding S2 keeps the sum from going below zero before masking. With S2 = 256, write 255 and g
    // = 10: (255 - 10 + 256 - 1) & 255 = 244.
    detectorReadPos = (detectorWritePos - g + s2 - 1) & detectorMask;
    finalReadPos = (detectorWritePos - h + s2 - 1) & detectorMask;
    const unsigned lead = settings.modeValue < 0.5f ? g + 2 : g + h + 3;
    // The detectors see the g + 1 samples still ahead of the one they set the gain for, and
    // that one; the full-band detector is the final limiter of the three-band kernels.
    for (auto& channel : windows) {
        for (int slot = 0; slot < kFullBand; ++slot)
            channel[static_cast<std::size_t>(slot)].setLength(times.window + 2);
        channel[kFullBand].setLength((settings.multiBand ? times.finalWindow : times.window) + 2);
    }
    // Reading lead slots ahead of the write leaves an output lag of S - lead. With S = 512, write
    // 511 and lead 12, the read lands on 11, which is 500 samples behind. On the single-band path,
    // g + 1 in the detector ring plus S - g - 2 here makes S - 1.
    outputReadPos = (outputWritePos + lead + s) & outputMask;
}

void OrvalonProcessor::clearDelayLines()
{
    // Rings and windows are zeroed in place; the positions are left where they are.
    for (int c = 0; c < 2; ++c) {
        inputs[c].fill(0.0);
        outputs[c].fill(0.0);
        fatDelay[c].fill(0.0);
        dryRing[c].fill(0.0);
        wetRing[c].fill(0.0);
        toneRing[c].fill(0.0);
        for (auto& band : bandRing)
            band[c].fill(0.0);
        for (WindowMaximum& window : windows[c])
            window.clear();
    }
    meters.clearOverFlags();
}

void OrvalonProcessor::resetDetectors()
{
    for (auto& channel : detectors)
        for (LevelDetector& detector : channel)
            detector.resetEnvelope();
    for (BandSplitter& splitter : splitters)
        splitter.clear();
}

void OrvalonProcessor::resetOversamplers()
{
    for (COversampler& oversampler : oversamplers)
        oversampler.reset();
}

void OrvalonProcessor::resetPositions()
{
    // Each write position starts on the last slot of its ring.
    outputWritePos = outputMask;
    fatDelayPos = outputMask;
    detectorWritePos = detectorMask;
}

void OrvalonProcessor::doubleRate(int n)
{
    for (int c = 0; c < 2; ++c)
        oversamplers[c].upsample(inputs[c].data(), n);
    // Pre-delay of S - 3 samples, so that the doubled path matches the other in time.
    unsigned pos = fatDelayPos;
    const unsigned mask = outputMask;
    for (int i = 0; i < 2 * n; ++i) {
        fatDelay[0][pos] = inputs[0][i];
        fatDelay[1][pos] = inputs[1][i];
        pos = (pos + 1) & mask;
        // The slot read is three past the one just written, so it was last written S - 3 steps
        // earlier: with S = 512, a sample comes out 509 doubled-rate samples after it went in.
        const unsigned read = (pos + 2) & mask;
        inputs[0][i] = fatDelay[0][read];
        inputs[1][i] = fatDelay[1][read];
    }
    fatDelayPos = pos;
}

void OrvalonProcessor::halveRate(int n)
{
    // n here is the kernel sample count, and downsampling leaves n / 2 host samples, the span the
    // clamp covers.
    for (int c = 0; c < 2; ++c)
        oversamplers[c].downsample(outputs[c].data(), n);
    // The brickwall clamp applies only on the doubled path and comes after downsampling, so it
    // bounds the host-rate output to plus or minus the output gain.
    if (settings.brickwallOn) {
        const double limit = settings.outputGain;
        for (int c = 0; c < 2; ++c)
            for (int i = 0; i < n / 2; ++i)
                outputs[c][i] = std::clamp(outputs[c][i], -limit, limit);
    }
}

void OrvalonProcessor::runChunk(const OrvalonParameterValues& values, int n)
{
    // Clamping to 0..64 keeps a doubled chunk within kMaxKernelChunk.
    n = std::clamp(n, 0, kMaxChunk);
    // These two are read straight from the shared values each chunk rather than through the
    // settings, so a change takes effect at the next chunk without any action.
    monoStereo = values.get(OrvalonParam::MonoStereo);
    leftRight = values.get(OrvalonParam::LeftRight);
    const bool doubled = settings.fatOn;
    // Without FAT, a version with rate doubling still passes through delayUp and delayDown, so
    // switching FAT leaves the latency unchanged.
    if (version.hasRateDoubling) {
        if (doubled)
            doubleRate(n);
        else
            for (int c = 0; c < 2; ++c)
                oversamplers[c].delayUp(inputs[c].data(), n);
    }
    const int kernelSamples = doubled ? 2 * n : n;
    meters.prepareChunk([this] { return meterSettingsOf(settings); }, kernelRate());

    // With processing off the samples pass through. Otherwise a mono/stereo value above 0.5 picks
    // a stereo layout, linked or not, and multiBand picks the three-band kernel.
    if (!settings.processOn)
        passThrough(kernelSamples);
    else if (monoStereo > 0.5f) {
        if (settings.linked)
            settings.multiBand ? runKernel<Layout::stereoLinked, true>(kernelSamples)
                               : runKernel<Layout::stereoLinked, false>(kernelSamples);
        else
            settings.multiBand ? runKernel<Layout::stereoUnlinked, true>(kernelSamples)
                               : runKernel<Layout::stereoUnlinked, false>(kernelSamples);
    } else {
        settings.multiBand ? runKernel<Layout::oneChannel, true>(kernelSamples)
                           : runKernel<Layout::oneChannel, false>(kernelSamples);
    }

    if (version.hasRateDoubling) {
        if (doubled)
            halveRate(kernelSamples);
        else
            for (int c = 0; c < 2; ++c)
                oversamplers[c].delayDown(outputs[c].data(), n);
    }
}

} // namespace jrq
