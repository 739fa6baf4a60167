// The meter feeds and over indicators an editor shows, per side (left, right).
//
// Each side shows the input (Pre), the gain the kernel applies relative to its
// small-signal gain (GainRed) or the output (Post), with VU ballistics (a second-order
// low-pass, q 0.583, that settles on the mean of its input) or PPM ballistics (one-pole
// rise and return at their own speeds, onePoleCoefficient with 1 % left). An over counter
// counts consecutive samples at or above full scale; at the end of a block a count that
// reached the threshold sets the side's over flag.
//
// The ballistics run on the processing thread, only while meteringActive is set; the
// results are published as atomics for the editor, which takes an over flag with one
// exchange, so no over is lost.
#pragma once

#include "dsp/BiquadLanes.h"
#include "dsp/CBiquad.h"
#include "dsp/Lanes.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>

namespace jrq {

// What the meters show and how, as the engine's settings give it.
// One chunk's samples for the meters, per side (0 left, 1 right).
struct MeterChunk {
    std::array<const double*, 2> input;  // the kernel input
    std::array<const double*, 2> output; // the finished output
    std::array<const double*, 2> gain;   // what the kernel applied; null: it applies none
    const double* offset;                // the anti-denormal offset of each sample
    int n;
};

struct MeterSettings {
    int mode = 1;  // MeterFeeds::Mode
    bool ppm = false;
    double vuReferenceInverse = 1.0;
    double ppmIntegrationMs = 10.0;
    double ppmReturnMs = 1000.0;
    float ppmRatio = 0.01f; // integration over return time
    double ceilingGain = 1.0; // the GainRed view measures the gain up to the ceiling
    double smallSignalGain = 1.0;
    double overThreshold = 3.0;
};

class MeterFeeds {
public:
    enum Mode { kPre = 0, kGainRed = 1, kPost = 2 };

    // Where the engines' meters differ.
    struct Policy {
        // The VU filters' cutoff before the engine first tunes them.
        double initialVuHz;
        // A GainRed VU reading whose gain (up to the ceiling) is below this shows no
        // reduction at all; 0 shows every gain as it is.
        double quietGain;
    };

    explicit MeterFeeds(const Policy& policy);

    // Per chunk: the ballistics for the rate the kernel runs at and the current settings.
    void prepare(const MeterSettings& settings, double rate);

    // Per chunk, after the kernel finished its output: the ballistics and over counters of
    // both sides run over the chunk's samples, as if fed one sample after the other. Only
    // GainRed looks at the gains; a kernel that applies no gain (pass-through) shows 1.
    void feed(const MeterChunk& chunk);

    // After each chunk: the editor sees the latest values.
    void publish();
    // At the end of every processing call: a count at or above the threshold sets the flag.
    void latchOvers(double overThreshold);

    // Meter values to meterValue, over counters to 0; the editor sees the new values.
    void resetMeters(float meterValue);
    // VU filter history cleared, coefficients recomputed at the current cutoff.
    void clearVuFilters();
    // The over flags to 0 (counters kept).
    void clearOverFlags();
    // The over flags and counters to 0.
    void clearOvers();
    // Keeps the VU filters' history; the cutoff stays below half the rate.
    void setVuSampleRate(double rate);
    // Cutoff 700 / ms Hz, history cleared. An integration time of no length has no cutoff:
    // CBiquad holds it below half the rate.
    void setVuIntegration(double vuIntegrationMs);

    float meter(int side) const { return published[side].load(std::memory_order_relaxed); }
    // Reads an over flag and clears it in one step.
    bool takeOver(int side) { return overFlags[side].exchange(0) != 0; }
    bool overPending(int side) const
    {
        return overFlags[side].load(std::memory_order_relaxed) != 0;
    }

    std::atomic<int> meteringActive{0};

private:
    struct Side {
        float meter = 0.0f;
        std::int64_t overCount = 0; // length of the current run of full-scale samples
        CBiquad vu;
    };

    // A full-scale sample still counts after the +-1e-16 anti-denormal offset moved it
    // just below 1 (the spacing of doubles there is 1.1e-16).
    static constexpr double kFullScale = 1.0 - 1e-15;
    // Readings far beyond any meter's range (out-of-range preferences, a drive of almost
    // nothing) are held here, so the ballistics stay finite.
    static constexpr double kLargestReading = 1e30;

    // Both sides' ballistics, one per lane (left, right).
    struct ReadingLanes {
        BiquadLanes<StereoLanes> vu;
        StereoLanes meter;
    };

    template <typename Reading>
    void runReadings(const std::array<const double*, 2>& values, const double* offset, int n,
                     Reading reading);
    void countOvers(const std::array<const double*, 2>& values, int n);

    std::array<Side, 2> sides;
    std::array<std::atomic<float>, 2> published{};
    std::array<std::atomic<int>, 2> overFlags{};

    const double quietGain;
    int mode = kGainRed;
    bool ppm = false;
    double vuScale = 1.0;
    double gainReference = 1.0; // the small-signal gain, or 1 where it is 0
    double ceilingGain = 1.0;
    double ppmRise = 1.0;
    double ppmFall = 1.0;
    double ppmScale = 1.0;
    double overThreshold = 3.0;
};

} // namespace jrq
