// One step of the second-order section that CBiquad and BiquadLanes run, over a lane type
// V (double, or StereoLanes for two filters side by side). Direct form I with coefficients
// normalised by a0:
//
//   y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]
//
// A tiny offset of alternating sign rides on the input and on the stored output, so the
// recursion never decays into denormal numbers when the input falls silent.
#pragma once

namespace jrq {

template <typename V> struct BiquadCoefficients {
    V b0, b1, b2, a1, a2;
};

template <typename V> struct BiquadHistory {
    V x1, x2, y1, y2, offset;
};

template <typename V> inline V biquadStep(const BiquadCoefficients<V>& c, BiquadHistory<V>& h, V x)
{
    h.offset = -h.offset;
    const V xo = x + h.offset;
    const V y = c.b0 * xo + c.b1 * h.x1 + c.b2 * h.x2 - c.a1 * h.y1 - c.a2 * h.y2;
    h.y2 = h.y1;
    h.y1 = y + h.offset;
    h.x2 = h.x1;
    h.x1 = xo;
    return y;
}

} // namespace jrq
