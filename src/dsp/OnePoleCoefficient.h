// The coefficient of a one-pole step toward a target, y += (x - y) c, chosen by how long
// the step takes to cover most of the way to a constant target.
//
// After n samples the distance left is (1 - c)^n of the start. Asking that a fraction
// `remaining` is left after `samples` samples gives
//
//   c = 1 - remaining^(1 / samples)
//
// The detector envelopes leave 5 % (remaining 0.05), the PPM meter ballistics 1 %
// (remaining 0.01). No time at all, or none that makes sense, jumps at once (c = 1).
#pragma once

#include <cmath>

namespace jrq {

inline constexpr double kEnvelopeRemaining = 0.05;
inline constexpr double kMeterRemaining = 0.01;

inline double onePoleCoefficient(double samples, double remaining)
{
    return samples > 0.0 ? 1.0 - std::pow(remaining, 1.0 / samples) : 1.0;
}

} // namespace jrq
