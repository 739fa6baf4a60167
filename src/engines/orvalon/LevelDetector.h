// Look-ahead level detection: the maximum over a window of the coming samples, and an
// envelope that rises toward it with the attack coefficient and falls with the release
// coefficient. With Auto on, the release is scaled by how the level moves: two smoothers
// (fast and slow) compare the short-term level with the longer-term one, so transients
// recover quickly and sustained material slowly.
//
// LevelDetector keeps one detector's state between chunks; DetectorLanes runs one or two
// detectors side by side inside a kernel loop. The windows (WindowMaximum) belong to the
// owner, so a detector is small enough to copy into a loop.
#pragma once

#include "dsp/BiquadLanes.h"
#include "dsp/CBiquad.h"
#include "dsp/Lanes.h"
#include "dsp/WindowMaximum.h"

namespace jrq {

// Programme-dependent release: X = a * fast / (slow + 1e-6), release *= (b X / (X + 1) + c) m.
struct AutoReleaseShape {
    double a, b, c, m;
};

class LevelDetector {
public:
    static constexpr double kResetEnvelope = 0.0001;

    LevelDetector(double fastHz, double slowHz)
        : fast(44100.0, fastHz, 0.5), slow(44100.0, slowHz, 0.5)
    {
    }

    // Moves the smoothers to the kernel rate; their states are kept.
    void setSampleRate(double rate)
    {
        fast.setSampleRate(rate);
        slow.setSampleRate(rate);
    }

    void resetEnvelope()
    {
        envelope = kResetEnvelope;
        fast.recompute();
        fast.clear();
        slow.recompute();
        slow.clear();
    }

    double envelope = kResetEnvelope;
    CBiquad fast;
    CBiquad slow;
};

template <typename V> struct AutoReleaseLanes {
    V a, b, c, m;

    static AutoReleaseLanes of(const AutoReleaseShape& first, const AutoReleaseShape& second)
    {
        return {lanesOf<V>(first.a, second.a), lanesOf<V>(first.b, second.b),
                lanesOf<V>(first.c, second.c), lanesOf<V>(first.m, second.m)};
    }
};

template <typename V> class DetectorLanes {
public:
    static constexpr int kLanes = kLaneCount<V>;
    static constexpr double kFloor = 1e-6;

    static DetectorLanes gather(LevelDetector* const* detectors)
    {
        DetectorLanes lanes;
        const CBiquad* fastFilters[2] = {};
        const CBiquad* slowFilters[2] = {};
        for (int lane = 0; lane < kLanes; ++lane) {
            setLane(lanes.envelope, lane, detectors[lane]->envelope);
            fastFilters[lane] = &detectors[lane]->fast;
            slowFilters[lane] = &detectors[lane]->slow;
        }
        lanes.fast = BiquadLanes<V>::gather(fastFilters);
        lanes.slow = BiquadLanes<V>::gather(slowFilters);
        return lanes;
    }

    void scatter(LevelDetector* const* detectors) const
    {
        CBiquad* fastFilters[2] = {};
        CBiquad* slowFilters[2] = {};
        for (int lane = 0; lane < kLanes; ++lane) {
            detectors[lane]->envelope = laneOf(envelope, lane);
            fastFilters[lane] = &detectors[lane]->fast;
            slowFilters[lane] = &detectors[lane]->slow;
        }
        fast.scatter(fastFilters);
        slow.scatter(slowFilters);
    }

    // One sample: each lane's level enters its look-ahead window, whose maximum drives the
    // envelope. Returns the new envelope.
    V step(WindowMaximum* const* windows, V level, double d, V attack, V release, bool autoOn,
           const AutoReleaseLanes<V>& shape)
    {
        V maximum{};
        for (int lane = 0; lane < kLanes; ++lane)
            setLane(maximum, lane, windows[lane]->push(laneOf(level, lane)));
        const V n = maximum + 0.0009766 + d;
        const V fastN = fast.tick(n);
        const V slowN = slow.tick(n);
        V falling = release;
        if (autoOn) {
            // With X = a fast / (slow + 1e-6): b X / (X + 1) = b a fast / (a fast + slow + 1e-6),
            // one division instead of two.
            const V scaledFast = shape.a * fastN;
            const V y = shape.b * scaledFast / (scaledFast + slowN + 1e-6) + shape.c;
            falling = release * y * shape.m;
        }
        // Both directions are computed and one is selected, rather than branched on: the
        // direction changes unpredictably from sample to sample.
        const V coefficient = n > envelope ? attack : falling;
        envelope += (n - envelope) * coefficient;
        return envelope;
    }

    // Detectors that divide by their envelope keep it off zero.
    V applyFloor()
    {
        const V floor = broadcast<V>(kFloor);
        envelope = envelope < floor ? floor : envelope;
        return envelope;
    }

    V envelope{};
    BiquadLanes<V> fast{};
    BiquadLanes<V> slow{};
};

} // namespace jrq
