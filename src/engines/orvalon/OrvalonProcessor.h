// The Orvalon signal path without any host around it: takes chunks of at most 64 host
// samples per channel (as doubles), optionally doubles their rate, runs the kernel the
// parameters select, and writes the output chunk and the meter feeds.
//
// Every kernel delays the audio by the same amount: the wet path through the detector
// rings and the wet ring, the dry path through the dry ring, each by S - 1 samples of the
// kernel rate (S the output ring size), plus 64 + 64 host samples through the oversampler
// stage, with or without rate doubling.
#pragma once

#include "dsp/AntiDenormal.h"
#include "dsp/Lanes.h"
#include "dsp/MeterFeeds.h"
#include "dsp/WindowMaximum.h"
#include "engines/orvalon/BandSplitter.h"
#include "engines/orvalon/COversampler.h"
#include "engines/orvalon/DynamicsTimes.h"
#include "engines/orvalon/LevelDetector.h"
#include "engines/orvalon/OrvalonParameterValues.h"
#include "engines/orvalon/OrvalonSettings.h"
#include "engines/orvalon/OrvalonVersion.h"

#include <array>
#include <cstddef>

namespace jrq {

class OrvalonProcessor {
public:
    static constexpr int kMaxChunk = 64;
    static constexpr int kBufferSize = 512;
    static constexpr int kMaxOutputRing = 2048;
    static constexpr int kMaxDetectorRing = 1024;

    explicit OrvalonProcessor(const OrvalonVersion& version);

    // The whole state for a (new) rate: positions, rings, detectors, filters, windows and
    // meters; pending parameter changes are taken first. Suspend and resume run this.
    void resetForRate(OrvalonParameterValues& values, float sampleRate);

    // Derives what changed since the last chunk and runs the resets it calls for.
    void applyChanges(OrvalonParameterValues& values);

    // Chunk input, filled by the caller before runChunk (n <= kMaxChunk samples).
    double* input(int channel) { return inputs[channel].data(); }
    // Runs one chunk of n host samples; the output is in output(0) and output(1).
    void runChunk(const OrvalonParameterValues& values, int n);
    const double* output(int channel) const { return outputs[channel].data(); }

    // At the end of every host block.
    void latchOvers() { meters.latchOvers(settings.overThreshold); }

    MeterFeeds& meterFeeds() { return meters; }
    const OrvalonSettings& currentSettings() const { return settings; }
    const DynamicsTimes& currentTimes() const { return times; }

    int outputRingSize() const { return outputSize; }
    int detectorRingSize() const { return outputSize / 2; }
    static int outputRingSizeFor(const OrvalonVersion& version, float sampleRate);

    enum class Layout { stereoLinked, stereoUnlinked, oneChannel };
    enum Slot { kFullBand = 3 };
    // Kernel-rate samples in one chunk.
    static constexpr int kMaxKernelChunk = 2 * kMaxChunk;

private:
    template <Layout layout, bool threeBand> friend class OrvalonKernel;

    void perform(uint32_t actions);
    void updateFilters();
    void updateDynamics();
    void retuneVuMeters();
    void clearDelayLines();
    void resetDetectors();
    void resetOversamplers();
    void resetPositions();

    double kernelRate() const;
    void doubleRate(int n);
    void halveRate(int n);

    void passThrough(int n);
    template <Layout layout, bool threeBand> void runKernel(int n);

    const OrvalonVersion& version;
    OrvalonSettings settings;
    DynamicsTimes times;
    BandFilterCoefficients filters;
    float rate = 44100.0f;
    float monoStereo = 1.0f; // compared directly by the kernel dispatch
    float leftRight = 0.0f;

    int outputSize = 512;
    unsigned outputMask = 511;
    unsigned detectorMask = 255;

    AntiDenormal antiDenormal;
    std::array<COversampler, 2> oversamplers;
    std::array<BandSplitter, 2> splitters;

    std::array<std::array<double, kBufferSize>, 2> inputs{};
    std::array<std::array<double, kBufferSize>, 2> outputs{};

    // FAT pre-delay: S - 3 samples at the doubled rate.
    std::array<std::array<double, kMaxOutputRing>, 2> fatDelay{};
    unsigned fatDelayPos = 0;

    // Output delay: dry input and finished wet signal.
    std::array<std::array<double, kMaxOutputRing>, 2> dryRing{};
    std::array<std::array<double, kMaxOutputRing>, 2> wetRing{};
    unsigned outputWritePos = 0;
    unsigned outputReadPos = 0;

    // Detector delay: the tone-shaped signal (or the recombined bands) and the three bands,
    // per channel, waiting for the gain computed from their look-ahead window.
    std::array<std::array<double, kMaxDetectorRing>, 2> toneRing{};
    std::array<std::array<std::array<double, kMaxDetectorRing>, 2>, 3> bandRing{};
    unsigned detectorWritePos = 0;
    unsigned detectorReadPos = 0;
    unsigned finalReadPos = 0;

    // Per channel: low, mid and high band detectors, and the full-band detector that serves
    // the single-band kernels and the final limiter of the three-band kernels.
    std::array<std::array<LevelDetector, 4>, 2> detectors;
    // Their look-ahead windows: g + 2 samples, h + 2 for the final limiter.
    std::array<std::array<WindowMaximum, 4>, 2> windows;

    // The VU filters start at 2 Hz; a GainRed VU reading below 0.01 shows no reduction.
    MeterFeeds meters{{2.0, 0.01}};

    // Room for what the stages of a kernel hand each other within one chunk (the largest
    // kernel's KernelScratch); nothing of it survives the chunk.
    static constexpr std::size_t kScratchBytes =
        sizeof(double) * kMaxKernelChunk * (1 + 2 + 2) +
        sizeof(StereoLanes) * kMaxKernelChunk * (3 + 4 + 4 + 1);
    alignas(StereoLanes) std::array<std::byte, kScratchBytes> scratch{};
};

} // namespace jrq
