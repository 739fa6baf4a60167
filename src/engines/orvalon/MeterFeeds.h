// The meter feeds and over indicators the editor shows, per side (left, right).
//
// Each side shows one of three quantities: the input (Pre), the output (Post) or the gain
// the kernel applies relative to its small-signal gain (GainRed), with VU ballistics (a
// second-order low-pass, q 0.583) or PPM ballistics (separate attack and return times).
// An over counter counts consecutive samples at or above full scale; at the end of a
// block a count that reached the threshold latches the side's over flag.
//
// The ballistics run on the processing thread; the results are published as atomics that
// the editor reads, and it takes an over flag with one exchange.
#pragma once

#include "dsp/CBiquad.h"
#include "engines/orvalon/OrvalonSettings.h"

#include <array>
#include <atomic>
#include <cmath>

namespace jrq {

class MeterFeeds {
public:
    MeterFeeds();

    // Per chunk: the ballistics coefficients for the kernel rate and the current settings.
    void prepare(const OrvalonSettings& settings, double kernelRate);

    // Per sample and side. input is the undelayed kernel input, output the kernel output,
    // gain what the kernel applied (only GainRed looks at it).
    void feed(int side, double input, double output, double gain, double d)
    {
        Side& s = sides[side];
        if (meterMode == 1)
            s.meter = static_cast<float>(
                ppm ? ppmGainReduction(s.meter, std::abs(gain) * ceilingGain / smallSignalGain, d)
                    : vuGainReduction(s, std::abs(gain) * ceilingGain));
        else
            s.meter = static_cast<float>(levelMeter(s, meterMode == 0 ? input : output, d));
        countOvers(s, meterMode == 0 ? input : output);
    }

    // The pass-through kernel applies no gain, so its GainRed view shows no reduction.
    void feedWithoutGain(int side, double input, double output, double d)
    {
        Side& s = sides[side];
        if (meterMode == 1)
            s.meter = static_cast<float>(ppm ? ppmGainReduction(s.meter, 1.0, d) : s.vu.tick(1.0));
        else
            s.meter = static_cast<float>(levelMeter(s, meterMode == 0 ? input : output, d));
        countOvers(s, meterMode == 0 ? input : output);
    }

    // After each chunk: the editor sees the latest values.
    void publish();
    // At the end of a block.
    void latchOvers(double overThreshold);

    // Suspend: meters and counters to 0, VU filters cleared at their current cutoff.
    void reset();
    void setVuIntegration(double vuIntegrationMs, double kernelRate);
    void setKernelRate(double kernelRate);
    void clearOverFlags();

    std::atomic<float>& meter(int side) { return published[side]; }
    std::atomic<int>& overFlag(int side) { return overFlags[side]; }
    std::atomic<int> meteringActive{0};

private:
    struct Side {
        float meter = 0.0f;
        int overCount = 0;
        CBiquad vu{44100.0, 2.0, 0.583};
    };

    double levelMeter(Side& s, double x, double d)
    {
        if (!ppm)
            return s.vu.tick(std::abs(x) * vuScale);
        const double target = std::abs(x) * ppmScale;
        return s.meter + (target - s.meter) * (target > s.meter ? ppmAttack : ppmRelease) + d;
    }

    // A falling gain (more reduction) follows with the attack coefficient.
    double ppmGainReduction(double meterValue, double target, double d) const
    {
        return meterValue + (target - meterValue) * (meterValue > target ? ppmAttack : ppmRelease) +
               d;
    }

    double vuGainReduction(Side& s, double scaledGain) const
    {
        if (scaledGain < 0.01)
            return 1.0;
        return s.vu.tick(scaledGain / smallSignalGain);
    }

    // A full-scale sample still counts after the +-1e-16 anti-denormal offset moved it.
    static constexpr double kFullScale = 1.0 - 1e-15;

    void countOvers(Side& s, double x) const
    {
        if (std::abs(x) >= kFullScale)
            ++s.overCount;
        else if (s.overCount < overThreshold)
            s.overCount = 0;
    }

    std::array<Side, 2> sides;
    std::array<std::atomic<float>, 2> published{};
    std::array<std::atomic<int>, 2> overFlags{};

    int meterMode = 0;
    bool ppm = false;
    double vuScale = 1.0;
    double ppmAttack = 1.0;
    double ppmRelease = 1.0;
    double ppmScale = 1.0;
    double ceilingGain = 1.0;
    double smallSignalGain = 1.0;
    double overThreshold = 3.0;
};

} // namespace jrq
