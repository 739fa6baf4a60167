// The Pimlet signal path without any host around it: takes chunks of at most 64 samples
// per channel (as doubles), runs the kernel the parameters select, and writes the output
// chunk and the meter feeds.
//
// Every kernel delays the audio by the same L samples (63, 127 or 255 by rate class). The
// processed kernels write the tone-shaped input at writeIndex and read it back at
// readIndex, attackSamples + 1 samples later, once the look-ahead detector has seen every
// sample that follows it within its window; the finished sample waits in the output ring
// for the remaining L - attackSamples - 1 samples. The pass-through kernel delays the raw
// input by L in a ring of its own, so switching Process does not move the signal in time.
#pragma once

#include "dsp/AntiDenormal.h"
#include "dsp/DirectFormFilters.h"
#include "dsp/MeterFeeds.h"
#include "dsp/WindowMaximum.h"
#include "engines/pimlet/PimletParameterValues.h"
#include "engines/pimlet/PimletSettings.h"

#include <array>

namespace jrq {

class PimletProcessor {
public:
    static constexpr int kMaxChunk = 64;
    static constexpr int kBlockSize = 512;
    static constexpr int kMaxRing = 256;

    PimletProcessor();

    // The latency for a rate: L + 1 is the length of every ring.
    static int latencyFor(float sampleRate);

    // The whole state afresh, as suspend and resume leave it: pending changes taken, the
    // rate for processing (the host's rate, 44.1 kHz outside 22.05..192 kHz), ring
    // positions for its latency, a clean signal path, VU filters cleared and retuned, meter
    // values at rest.
    void reset(PimletParameterValues& values, float sampleRate);

    // Derives what changed since the last chunk and runs the recomputations it calls for.
    void applyChanges(PimletParameterValues& values);

    // Chunk input, filled by the caller before runChunk (n <= kMaxChunk samples).
    double* input(int channel) { return inputs[channel].data(); }
    // Runs one chunk. stereoMono and meterScale are the stored normalised values;
    // secondInput tells whether input(1) holds a channel of its own (its pin connected and
    // a stereo input arrangement) or a copy of the first.
    void runChunk(int n, float stereoMono, float meterScale, bool secondInput);
    const double* output(int channel) const { return outputs[channel].data(); }

    // At the end of every processing call.
    void latchOvers() { meters.latchOvers(settings.overThreshold); }

    MeterFeeds& meterFeeds() { return meters; }
    const PimletSettings& currentSettings() const { return settings; }
    float sampleRate() const { return rate; }
    int latency() const { return static_cast<int>(ringMask); }
    int attackSamples() const { return attack; }
    int readIndex() const { return static_cast<int>(readPos); }
    int writeIndex() const { return static_cast<int>(writePos); }

    enum class Layout { mono, linked, unlinked };

private:
    template <Layout layout> friend class PimletKernel;

    void perform(uint32_t actions);
    void updateFilters();
    void updateDynamics();
    void clearDelayLines();
    void resetDetectors();
    void resetMeterValues();
    void setRate(float sampleRate);

    void passThrough(int n);
    template <Layout layout> void runKernel(int n, bool monoFromBoth);

    PimletSettings settings;
    float rate = 44100.0f;
    unsigned ringMask = 63; // L: rings wrap at L + 1, a power of two
    unsigned writePos = 63;
    unsigned readPos = 0;
    int attack = 1; // attackSamples: the look-ahead window is attack + 2 detector values
    double attackCoef = 1.0;
    double releaseCoef = 1.0;

    AntiDenormal antiDenormal;
    DirectFormICoefficients dcBlocker;
    DirectFormIICoefficients lowCorner;  // high-pass at lowCornerHz
    DirectFormIICoefficients highCorner; // low-pass at highCornerHz
    // Filter states and envelopes of both channels side by side (left in lane 0); the mono
    // kernel and the linked detector use lane 0 only.
    DirectFormIState<StereoLanes> dcState{};
    DirectFormIIState<StereoLanes> lowState{};
    DirectFormIIState<StereoLanes> highState{};
    StereoLanes envelope{};
    // The sliding maximum of each detector's input over the look-ahead window.
    std::array<WindowMaximum, 2> windows;

    std::array<std::array<double, kBlockSize>, 2> inputs{};
    std::array<std::array<double, kBlockSize>, 2> outputs{};
    // Rings of L + 1 positions, both channels of a position side by side.
    std::array<StereoLanes, kMaxRing> inputRing{};
    std::array<StereoLanes, kMaxRing> outputRing{};
    std::array<StereoLanes, kMaxRing> bypassDelay{};

    // The VU filters start at 3 Hz; every GainRed reading is shown as it is.
    MeterFeeds meters{{3.0, 0.0}};
};

} // namespace jrq
