// One look-ahead level detector: the maximum over a window of the coming samples (kept in a
// WindowMaximum its owner provides, so the detector itself is small enough to copy into a
// hot loop), and an envelope that rises toward it with the attack coefficient and falls with the
// release coefficient. With Auto on, the release is scaled by how the level moves: two smoothers
// (fast and slow) compare the short-term level with the longer-term one, so transients
// recover quickly and sustained material slowly.
#pragma once

#include "dsp/CBiquad.h"
#include "dsp/WindowMaximum.h"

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

    // One sample: level enters the look-ahead window, whose maximum drives the envelope.
    // Returns the new envelope.
    double step(WindowMaximum& window, double level, double d, double attack, double release,
                bool autoOn, const AutoReleaseShape& shape)
    {
        const double n = window.push(level) + 0.0009766 + d;
        const double fastN = fast.tick(n);
        const double slowN = slow.tick(n);
        // Both directions are computed and one is selected, rather than branched on: the
        // direction changes unpredictably from sample to sample.
        double falling = release;
        if (autoOn) {
            // With X = a fast / (slow + 1e-6): b X / (X + 1) = b a fast / (a fast + slow + 1e-6),
            // one division instead of two.
            const double scaledFast = shape.a * fastN;
            const double y = shape.b * scaledFast / (scaledFast + slowN + 1e-6) + shape.c;
            falling = release * y * shape.m;
        }
        const double coefficient = n > envelope ? attack : falling;
        envelope += (n - envelope) * coefficient;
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
    double envelope = kResetEnvelope;
    CBiquad fast;
    CBiquad slow;
};

} // namespace jrq
