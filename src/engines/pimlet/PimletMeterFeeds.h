// The meter feeds and over indicators the Pimlet editor shows, per side (left, right).
//
// Each side shows the input (Pre), the gain relative to the small-signal gain (GainRed) or
// the output (Post), with VU ballistics (a second-order low-pass, q 0.583, that settles on
// the mean of its input) or PPM ballistics (one-pole rise and return at their own speeds).
// An over counter counts consecutive samples at or above full scale; at the end of a block
// a count that reached the threshold sets the side's over flag.
//
// The ballistics run on the processing thread and only while meteringActive is set; the
// results are published as atomics for the editor, which takes an over flag with one
// exchange, so no over is lost.
#pragma once

#include "dsp/CBiquad.h"
#include "engines/pimlet/PimletSettings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>

namespace jrq {

class PimletMeterFeeds {
public:
    enum Mode { kPre = 0, kGainRed = 1, kPost = 2 };

    PimletMeterFeeds();

    // Per chunk: the ballistics for the kernel rate and the current settings. ppm selects
    // the PPM view (MeterScale at or above 0.5).
    void prepare(const PimletSettings& settings, bool ppm, double sampleRate);

    // Per sample and side: input is the kernel input, output the finished output sample,
    // gain what the kernel applied (only GainRed looks at it); d is the anti-denormal offset.
    void feed(int side, double input, double output, double gain, double d)
    {
        Side& s = sides[side];
        if (mode == kGainRed) {
            const double relative = std::abs(gain) / gainReference;
            s.meter = static_cast<float>(reduction(s, std::min(relative, kLargestReading), d));
        } else {
            s.meter = static_cast<float>(level(s, std::abs(mode == kPre ? input : output), d));
        }
        countOvers(s, mode == kPre ? input : output);
    }

    // The pass-through kernel applies no gain: its GainRed view shows 1.
    void feedUnprocessed(int side, double input, double output, double d)
    {
        Side& s = sides[side];
        if (mode == kGainRed)
            s.meter = static_cast<float>(reduction(s, 1.0, d));
        else
            s.meter = static_cast<float>(level(s, std::abs(mode == kPre ? input : output), d));
        countOvers(s, mode == kPre ? input : output);
    }

    // After each chunk: the editor sees the latest values.
    void publish();
    // At the end of every processing call: a count at or above the threshold sets the flag.
    void latchOvers(double overThreshold);

    // Meter values to `meterValue` (1 in the GainRed view, else 0), counters to 0.
    void resetMeters(float meterValue);
    void clearVuFilters();
    // The over flags and counters to 0.
    void clearOvers();
    void setVuSampleRate(double sampleRate);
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
        float overCount = 0.0f; // length of the current run of full-scale samples
        CBiquad vu{44100.0, 3.0, 0.583};
    };

    double level(Side& s, double magnitude, double d) const
    {
        if (!ppm)
            return s.vu.tick(magnitude * vuScale);
        const double target = magnitude * ppmScale;
        const double m = s.meter;
        return m + (target - m) * (target > m ? ppmRise : ppmFall) + d;
    }

    // A falling gain (more reduction) follows at the rise speed, a recovering one returns
    // at the fall speed.
    double reduction(Side& s, double target, double d) const
    {
        if (!ppm)
            return s.vu.tick(target);
        const double m = s.meter;
        return m + (target - m) * (m > target ? ppmRise : ppmFall) + d;
    }

    // A full-scale sample still counts after the +-1e-16 anti-denormal offset moved it
    // just below 1 (the spacing of doubles there is 1.1e-16).
    static constexpr double kFullScale = 1.0 - 1e-15;
    // Readings far beyond any meter's range (out-of-range preferences, a drive of almost
    // nothing) are held here, so the ballistics stay finite.
    static constexpr double kLargestReading = 1e30;

    void countOvers(Side& s, double x) const
    {
        if (std::abs(x) >= kFullScale)
            s.overCount += 1.0f;
        else if (s.overCount < overThreshold)
            s.overCount = 0.0f;
    }

    std::array<Side, 2> sides;
    std::array<std::atomic<float>, 2> published{};
    std::array<std::atomic<int>, 2> overFlags{};

    int mode = kGainRed;
    bool ppm = false;
    double vuScale = 1.0;
    double gainReference = 1.0; // the small-signal gain, or 1 where it is 0
    double ppmRise = 1.0;
    double ppmFall = 1.0;
    double ppmScale = 1.0;
    double overThreshold = 3.0;
};

} // namespace jrq
