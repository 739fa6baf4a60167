// Second-order sections for fixed filters at the head of a signal path, run on one channel
// (V = double) or two side by side (V = StereoLanes, Lanes.h). d is the caller's
// alternating anti-denormal offset (AntiDenormal.h), added inside each recursion.
//
//   direct form I:   y = b0 x + b1 x1 + b2 x2 - a1 y1 - a2 y2 + d
//   direct form II:  u = x - a1 u1 - a2 u2 + d;  y = b0 (u + u2) + b1 u1   (b2 = b0)
//
// The designs are the cookbook forms with w = 2 pi f / rate, c = cos w, s = sin w and
// g = 1 / (1 + alpha), every coefficient normalised by a0 = 1 + alpha.
#pragma once

#include "dsp/Lanes.h"

namespace jrq {

struct DirectFormICoefficients {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    // 15 Hz high-pass with alpha = s / 1.4142 (q about 0.707): removes DC and rumble.
    static DirectFormICoefficients dcBlocker(double sampleRate);
};

// Both designs here have b2 = b0, so it is not stored.
struct DirectFormIICoefficients {
    double b0 = 1, b1 = 0, a1 = 0, a2 = 0;

    // q = 0.5 (alpha = s): two coincident real poles, so neither filter rings.
    static DirectFormIICoefficients highPass(double sampleRate, double cornerHz);
    // The corner is held below 0.49 of the rate: above Nyquist the formula's poles leave
    // the unit circle.
    static DirectFormIICoefficients lowPass(double sampleRate, double cornerHz);
};

template <typename V> struct DirectFormIState {
    V x1{}, x2{}, y1{}, y2{};

    V tick(const DirectFormICoefficients& c, V x, double d)
    {
        const V y = c.b0 * x + c.b1 * x1 + c.b2 * x2 - c.a1 * y1 - c.a2 * y2 + d;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

template <typename V> struct DirectFormIIState {
    V u1{}, u2{};

    V tick(const DirectFormIICoefficients& c, V x, double d)
    {
        const V u = x - c.a1 * u1 - c.a2 * u2 + d;
        const V y = c.b0 * (u + u2) + c.b1 * u1;
        u2 = u1;
        u1 = u;
        return y;
    }
};

} // namespace jrq
