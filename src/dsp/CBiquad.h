// Second-order low-pass used to smooth detector levels and to give the VU needle its
// ballistics. Direct form I with coefficients normalised by a0:
//
//   y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2]
//
// A tiny offset of alternating sign rides on the input and on the stored output, so the
// recursion never decays into denormal numbers when the input falls silent.
#pragma once

#include "dsp/SampleRates.h"

#include <cmath>

namespace jrq {

class CBiquad {
public:
    CBiquad(double sampleRate, double frequency, double q);

    // Keeps the filter state. The cutoff is limited to 0.499 of the rate; a rate outside
    // 20 kHz..200 kHz limits it as if it were 44.1 kHz.
    void setSampleRate(double rate);
    // Keeps the filter state and q.
    void setFrequency(double hz);
    void recompute();
    void clear();

    double tick(double x)
    {
        // A sample that is not finite would stay in the state for good; it counts as silence.
        if (!std::isfinite(x))
            x = 0.0;
        offset = -offset;
        const double xo = x + offset;
        const double y = b0 * xo + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        y2 = y1;
        y1 = y + offset;
        x2 = x1;
        x1 = xo;
        return y;
    }

    // Coefficients and history, for loops that run several filters side by side
    // (BiquadLanes); restore takes back the history only.
    struct Snapshot {
        double b0, b1, b2, a1, a2;
        double x1, x2, y1, y2, offset;
    };
    Snapshot snapshot() const { return {b0, b1, b2, a1, a2, x1, x2, y1, y2, offset}; }
    void restore(const Snapshot& s)
    {
        x1 = s.x1;
        x2 = s.x2;
        y1 = s.y1;
        y2 = s.y2;
        offset = s.offset;
    }

    double sampleRate() const { return rate; }
    double frequency() const { return cutoff; }
    double q() const { return quality; }

    // Arguments that would leave no usable filter are replaced: a rate that is not a
    // positive finite number by kFallbackRate, a cutoff below kMinimumFrequency (or NaN)
    // by kMinimumFrequency, a q outside kMinimumQ..kMaximumQ (or NaN) by the nearer end.
    static constexpr double kFallbackRate = jrq::kFallbackRate;
    static constexpr double kMinimumFrequency = 0.01;
    static constexpr double kMinimumQ = 0.01;
    static constexpr double kMaximumQ = 100.0;

private:
    static constexpr double kDenormalOffset = 1e-13;

    double rate;
    double cutoff;
    double quality;
    double offset = kDenormalOffset;
    double a0 = 1.0, a1 = 1.0, a2 = 1.0, b0 = 1.0, b1 = 1.0, b2 = 1.0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
};

} // namespace jrq
