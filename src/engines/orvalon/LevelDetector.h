// Look-ahead level detection: the maximum over a window of the coming samples, and an
// envelope that follows it (LookAheadEnvelope), its release scaled by how the level moves
// while Auto is on (AutoRelease: the fast and slow smoothers each detector keeps).
//
// LevelDetector keeps one detector's state between chunks; DetectorLanes runs one or two
// detectors side by side inside a kernel loop. The windows (WindowMaximum) belong to the
// owner, so a detector is small enough to copy into a loop.
#pragma once

#include "dsp/AutoRelease.h"
#include "dsp/BiquadLanes.h"
#include "dsp/CBiquad.h"
#include "dsp/Lanes.h"
#include "dsp/LookAheadEnvelope.h"
#include "dsp/WindowMaximum.h"

namespace jrq {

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

template <typename V> class DetectorLanes {
public:
    static constexpr int kLanes = kLaneCount<V>;

    static DetectorLanes gather(LevelDetector* const* detectors)
    {
        DetectorLanes lanes;
        const CBiquad* fastFilters[2] = {};
        const CBiquad* slowFilters[2] = {};
        for (int lane = 0; lane < kLanes; ++lane) {
            setLane(lanes.follower.envelope, lane, detectors[lane]->envelope);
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
            detectors[lane]->envelope = laneOf(follower.envelope, lane);
            fastFilters[lane] = &detectors[lane]->fast;
            slowFilters[lane] = &detectors[lane]->slow;
        }
        fast.scatter(fastFilters);
        slow.scatter(slowFilters);
    }

    // One sample: each lane's level enters its look-ahead window, whose maximum drives the
    // envelope. Returns the new envelope.
    template <bool autoOn>
    V step(WindowMaximum* const* windows, V level, double d, V attack, V release,
           const AutoReleaseLanes<V>& shape)
    {
        V maximum{};
        for (int lane = 0; lane < kLanes; ++lane)
            setLane(maximum, lane, windows[lane]->push(laneOf(level, lane)));
        AutoRelease<V, autoOn> falling{fast, slow, shape, release};
        return follower.step(maximum, d, attack, falling);
    }

    V applyFloor() { return follower.applyFloor(); }
    V envelope() const { return follower.envelope; }

    LookAheadEnvelope<V> follower{};
    BiquadLanes<V> fast{};
    BiquadLanes<V> slow{};
};

} // namespace jrq
