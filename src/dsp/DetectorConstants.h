// The numbers every look-ahead detector of the family shares.
#pragma once

namespace jrq {

// +0.1 dB (10^(0.1 / 20)): a detector sees its signal slightly hot, so that peaks land
// just under the ceiling rather than on it.
inline constexpr double kDetectorBoost = 1.0115795;

// Added to the look-ahead maximum before the envelope follows it (2^-10, -60 dB), so that
// quiet passages do not lift the gain without bound.
inline constexpr double kDetectorOffset = 0.0009766;

// The lowest envelope of a detector whose gain divides by it, and the level at which the
// saturation curve's small-signal gain is taken.
inline constexpr double kEnvelopeFloor = 1e-6;

} // namespace jrq
