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
#include <optional>
#include <type_traits>

namespace jrq {

// What the meters show and how, as the engine's settings give it.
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

    // Both sides' state, one per lane (left, right), taken out for a kernel's output loop so
    // that it stays in registers and its chain of dependent steps runs next to the kernel's
    // own work; given back after the loop.
    struct Lanes {
        BiquadLanes<StereoLanes> vu;
        StereoLanes meter;
        // Run lengths as doubles, exact to 2^53 samples (some 1500 years at 192 kHz), so
        // that both sides count in one branch-free vector step.
        StereoLanes overCount;
    };
    Lanes takeLanes() const
    {
        const CBiquad* filters[2] = {&sides[0].vu, &sides[1].vu};
        return {BiquadLanes<StereoLanes>::gather(filters),
                StereoLanes{sides[0].meter, sides[1].meter},
                StereoLanes{static_cast<double>(sides[0].overCount),
                            static_cast<double>(sides[1].overCount)}};
    }
    void giveBack(const Lanes& lanes)
    {
        CBiquad* filters[2] = {&sides[0].vu, &sides[1].vu};
        lanes.vu.scatter(filters);
        for (int side = 0; side < 2; ++side) {
            sides[side].meter = static_cast<float>(lanes.meter[side]);
            sides[side].overCount = static_cast<std::int64_t>(lanes.overCount[side]);
        }
    }
    // The ballistics a chunk's samples go through, fixed before its loop so that the loop
    // carries no branch on the meter mode: none (metering off), VU or PPM of the shown
    // signal (Pre, Post), of the applied gain (GainRed), or of unity gain (GainRed of a
    // kernel that applies none).
    enum class Ballistics { none, shownVu, shownPpm, gainVu, gainPpm, unityVu, unityPpm };
    template <Ballistics b> using BallisticsConstant = std::integral_constant<Ballistics, b>;

    // Calls loop(BallisticsConstant<b>{}) once, with the ballistics of the current settings;
    // the loop passes the constant on to step.
    template <bool appliesGain = true, typename Loop> void withBallistics(bool metering, Loop&& loop) const
    {
        using enum Ballistics;
        if (!metering)
            loop(BallisticsConstant<none>{});
        else if (mode != kGainRed)
            ppm ? loop(BallisticsConstant<shownPpm>{}) : loop(BallisticsConstant<shownVu>{});
        else if constexpr (appliesGain)
            ppm ? loop(BallisticsConstant<gainPpm>{}) : loop(BallisticsConstant<gainVu>{});
        else
            ppm ? loop(BallisticsConstant<unityPpm>{}) : loop(BallisticsConstant<unityVu>{});
    }

    // One sample of both sides: input is the kernel input, output the finished output
    // sample, gain what the kernel applied (only the gain ballistics look at it); d is the
    // anti-denormal offset. Each lane computes exactly what one side's scalar step would, in
    // the same order.
    template <Ballistics b>
    void step(Lanes& l, StereoLanes input, StereoLanes output, StereoLanes gain, double d) const
    {
        if constexpr (b != Ballistics::none) {
            const StereoLanes shown = mode == kPre ? input : output;
            l.meter = nextReading<b>(l, shown, gain, d);
            countOvers(l, shown);
        }
    }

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

    // std::abs per lane: the sign bit cleared.
    static StereoLanes magnitudeOf(StereoLanes x)
    {
        constexpr long long kAllButSign = 0x7fffffffffffffffLL;
        return reinterpret_cast<StereoLanes>(reinterpret_cast<StereoMask>(x) &
                                             StereoMask{kAllButSign, kAllButSign});
    }
    // Each lane rounded to a float and back, as a side's reading is stored.
    static StereoLanes floatOf(StereoLanes x)
    {
        using FloatPair = float __attribute__((vector_size(8)));
        return __builtin_convertvector(__builtin_convertvector(x, FloatPair), StereoLanes);
    }
    template <Ballistics b>
    StereoLanes nextReading(Lanes& l, StereoLanes shown, StereoLanes gain, double d) const
    {
        using enum Ballistics;
        if constexpr (b == shownPpm) {
            // One pole towards the target; the reading is kept as a float.
            const StereoLanes target = magnitudeOf(shown) * ppmScale;
            return ppmStep(l.meter, target, target > l.meter, d);
        } else if constexpr (b == shownVu) {
            return tickOf(l.vu, magnitudeOf(shown) * vuScale);
        } else if constexpr (b == unityPpm) {
            const StereoLanes one = broadcast<StereoLanes>(1.0);
            return ppmStep(l.meter, one, l.meter > one, d);
        } else if constexpr (b == unityVu) {
            return tickOf(l.vu, broadcast<StereoLanes>(1.0));
        } else if constexpr (b == gainPpm) {
            // A falling gain (more reduction) follows at the rise speed, a recovering one
            // returns at the fall speed.
            const StereoLanes relative = magnitudeOf(gain) * ceilingGain / gainReference;
            const StereoLanes target = minLanes(relative, broadcast<StereoLanes>(kLargestReading));
            return ppmStep(l.meter, target, l.meter > target, d);
        } else {
            static_assert(b == gainVu);
            return gainVuStep(l.vu, gain);
        }
    }
    // One pole from m towards target, at the rise speed in the lanes where rising is set;
    // the reading is kept as a float.
    StereoLanes ppmStep(StereoLanes m, StereoLanes target, StereoMask rising, double d) const
    {
        const StereoLanes rise = broadcast<StereoLanes>(ppmRise);
        const StereoLanes fall = broadcast<StereoLanes>(ppmFall);
        return floatOf(m + (target - m) * (rising ? rise : fall) + d);
    }
    // The GainRed VU: the gain up to the ceiling relative to the small-signal gain. A gain
    // below quietGain shows 1 and leaves its filter as it was.
    StereoLanes gainVuStep(BiquadLanes<StereoLanes>& vu, StereoLanes gain) const
    {
        const StereoLanes scaledGain = magnitudeOf(gain) * ceilingGain;
        const StereoLanes relative =
            minLanes(scaledGain / gainReference, broadcast<StereoLanes>(kLargestReading));
        const auto isQuiet = scaledGain < quietGain;
        if ((isQuiet[0] | isQuiet[1]) == 0) [[likely]]
            return tickOf(vu, relative);
        const BiquadHistory<StereoLanes> before = vu.history;
        const StereoLanes y = tickOf(vu, relative);
        BiquadHistory<StereoLanes>& h = vu.history;
        h.x1 = isQuiet ? before.x1 : h.x1;
        h.x2 = isQuiet ? before.x2 : h.x2;
        h.y1 = isQuiet ? before.y1 : h.y1;
        h.y2 = isQuiet ? before.y2 : h.y2;
        h.offset = isQuiet ? before.offset : h.offset;
        return isQuiet ? broadcast<StereoLanes>(1.0) : y;
    }
    // The length of each side's current run of full-scale samples. A run that ends short of
    // the threshold starts again from 0; one that reached it is kept for the end of the
    // block to latch.
    void countOvers(Lanes& l, StereoLanes shown) const
    {
        const StereoLanes count = l.overCount;
        const StereoLanes kept = count < broadcast<StereoLanes>(overThreshold) ? StereoLanes{} : count;
        l.overCount = magnitudeOf(shown) >= broadcast<StereoLanes>(kFullScale)
                          ? count + broadcast<StereoLanes>(1.0)
                          : kept;
    }
    // CBiquad::tick per lane: a sample that is not finite counts as silence.
    static StereoLanes tickOf(BiquadLanes<StereoLanes>& vu, StereoLanes x)
    {
        const StereoLanes largest = broadcast<StereoLanes>(1.7976931348623157e308);
        return vu.tick(magnitudeOf(x) <= largest ? x : StereoLanes{});
    }

    // The inputs of the PPM ballistics. Their powers are taken again only when one of
    // these changes, not for every chunk.
    struct PpmInputs {
        double rate;
        double integrationMs;
        double returnMs;
        float ratio;
        bool operator==(const PpmInputs&) const = default;
    };
    void preparePpm(const MeterSettings& settings, double rate);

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
    std::optional<PpmInputs> ppmInputs;
    double overThreshold = 3.0;
};

} // namespace jrq
