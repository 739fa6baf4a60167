// One look-ahead level detector: a sliding maximum over the coming samples, and an
// envelope that rises toward it with the attack coefficient and falls with the release
// coefficient. With Auto on, the release is scaled by how the level moves: two smoothers
// (fast and slow) compare the short-term level with the longer-term one, so transients
// recover quickly and sustained material slowly.
#pragma once

#include "dsp/CBiquad.h"
#include "dsp/SlidingMaximum.h"

#include <array>

namespace jrq {

// Programme-dependent release: X = a * fast / (slow + 1e-6), release *= (b X / (X + 1) + c) m.
struct AutoReleaseShape {
    double a, b, c, m;
};

class LevelDetector {
public:
    static constexpr double kResetEnvelope = 0.0001;
    static constexpr double kFloor = 1e-6;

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

    void clearPeaks() { peaks.fill(0.0); }

    // One sample: level enters the window at writePos; the window's maximum, read at
    // readPos, drives the envelope. Returns the new envelope.
    double step(double level, unsigned writePos, unsigned readPos, unsigned mask, double d,
                double attack, double release, bool autoOn, const AutoReleaseShape& shape)
    {
        const double n =
            takeWindowMaximum(peaks.data(), mask, writePos, readPos, level) + 0.0009766 + d;
        const double fastN = fast.tick(n);
        const double slowN = slow.tick(n);
        if (n > envelope) {
            envelope += (n - envelope) * attack;
        } else if (autoOn) {
            const double x = shape.a * fastN / (slowN + 1e-6);
            const double y = shape.b * x / (x + 1.0) + shape.c;
            envelope += (n - envelope) * release * y * shape.m;
        } else {
            envelope += (n - envelope) * release;
        }
        return envelope;
    }

    // Detectors that divide by their envelope keep it off zero.
    double applyFloor()
    {
        if (envelope < kFloor)
            envelope = kFloor;
        return envelope;
    }

    double envelopeValue() const { return envelope; }

private:
    std::array<double, 1024> peaks{};
    double envelope = kResetEnvelope;
    CBiquad fast;
    CBiquad slow;
};

} // namespace jrq
