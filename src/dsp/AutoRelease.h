// Programme-dependent release for a look-ahead envelope (LookAheadEnvelope.h). Two
// second-order low-passes follow the detector input q, a fast one and a slow one; their
// ratio tells a transient (fast above slow) from sustained material, and scales the
// release coefficient r:
//
//   X = a fast / (slow + 1e-6)
//   r' = r (b X / (X + 1) + c) m
//
// so transients recover quickly and sustained material slowly. The smoothers run whether
// the scaling is on or not, so switching it on finds them settled.
#pragma once

#include "dsp/BiquadLanes.h"
#include "dsp/Lanes.h"

namespace jrq {

struct AutoReleaseShape {
    double a, b, c, m;
};

// A shape per lane.
template <typename V> struct AutoReleaseLanes {
    V a, b, c, m;

    static AutoReleaseLanes of(const AutoReleaseShape& first, const AutoReleaseShape& second)
    {
        return {lanesOf<V>(first.a, second.a), lanesOf<V>(first.b, second.b),
                lanesOf<V>(first.c, second.c), lanesOf<V>(first.m, second.m)};
    }
};

template <typename V, bool on> struct AutoRelease {
    BiquadLanes<V>& fast;
    BiquadLanes<V>& slow;
    const AutoReleaseLanes<V>& shape;
    V release;

    V operator()(V q)
    {
        const V fastQ = fast.tick(q);
        const V slowQ = slow.tick(q);
        if constexpr (!on) {
            (void)fastQ;
            (void)slowQ;
            return release;
        }
        // b X / (X + 1) = b a fast / (a fast + slow + 1e-6): one division instead of two.
        const V scaledFast = shape.a * fastQ;
        const V y = shape.b * scaledFast / (scaledFast + slowQ + 1e-6) + shape.c;
        return release * y * shape.m;
    }
};

} // namespace jrq
