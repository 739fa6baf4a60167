// The envelope of a look-ahead detector, one step per sample, over a lane type V (one
// detector, or two side by side; Lanes.h):
//
//   q   = P + kDetectorOffset + d     P: the maximum of the look-ahead window,
//                                     d: the anti-denormal offset of this sample
//   c   = attack while q > env, else the release coefficient of this sample
//   env = env + (q - env) c
//
// Both coefficients come from onePoleCoefficient (95 % of the way within the attack
// window or the release time). The release coefficient comes from a policy:
// FixedRelease gives the same one every sample, AutoRelease (AutoRelease.h) scales it by
// how the level moves.
#pragma once

#include "dsp/DetectorConstants.h"
#include "dsp/Lanes.h"

namespace jrq {

template <typename V> struct FixedRelease {
    V coefficient;
    V operator()(V /*q*/) const { return coefficient; }
};

template <typename V> struct LookAheadEnvelope {
    V envelope{};

    template <typename Release> V step(V peak, double d, V attack, Release& release)
    {
        const V q = peak + kDetectorOffset + d;
        const V falling = release(q);
        // Both directions are computed and one is selected, rather than branched on: the
        // direction changes unpredictably from sample to sample.
        const V coefficient = q > envelope ? attack : falling;
        envelope += (q - envelope) * coefficient;
        return envelope;
    }

    // Detectors whose gain divides by the envelope keep it off zero.
    V applyFloor()
    {
        const V floor = broadcast<V>(kEnvelopeFloor);
        envelope = maxLanes(envelope, floor);
        return envelope;
    }
};

} // namespace jrq
