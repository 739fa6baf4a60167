// The soft-saturation curve f(S) that turns a detected level S (drive included) into an
// output level of at most 1, in two families chosen by the knee value:
//
//   region 0:  f = (1 - k) min(S, 1) + k (S < 1 ? 2S - S^2 : 1)
//              a blend of the hard clip (k = 0) and the parabola 2S - S^2 (k = 1), which
//              meets 1 at S = 1 with zero slope;
//   region 1:  S' = U S / (S + U - 1),  f = S' < 1 ? 2S' - S'^2 : 1
//              the parabola applied after a hyperbolic bend with S' = 1 at S = 1; the
//              smaller U, the earlier the bend starts (U = 42 at k = 0, 1.4 at k = 1).
//
// Below S = 1 both families rise monotonically to exactly 1 at S = 1 and stay there.
#pragma once

namespace jrq {

struct SaturationCurve {
    int kneeRegion = 0;    // 0 or 1
    double kneeAmount = 0; // k, 0..1 inside the family
    double bend = 42;      // U = 1.4 * 30^(1 - k^(1/8)), k^(1/8) as three nested square roots

    // v < 0.25: region 0 with k = 4v; otherwise region 1 with k = (v - 0.25) / 0.75.
    // v is taken into 0..1 first (NaN as 0): outside it the curve would turn negative or,
    // with U below 1, get a pole.
    static SaturationCurve fromKnee(float v);

    // f(S) for a level S >= 0; never exceeds 1. V is double, or lanes of doubles (Lanes.h).
    template <typename V> V apply(V s) const
    {
        const V one = V{} + 1.0;
        if (kneeRegion == 0) {
            const double k = kneeAmount;
            return (1.0 - k) * (s < one ? s : one) + k * (s < one ? 2.0 * s - s * s : one);
        }
        const V bent = bend * s / (s + bend - 1.0);
        return bent < one ? 2.0 * bent - bent * bent : one;
    }

    // The level S whose f(S) is x, for 0 <= x < 1; x >= 1 is returned as it is, NaN gives 1.
    // Computed with 32-bit intermediate values, and returned as a 32-bit float.
    float inverse(float x) const;

    // The gain the chain gives a signal at the envelope floor of 1e-6, f(ceilingDrive *
    // 1e-6) / 1e-6, times driveGain and ceilingGain, as a 32-bit float: the reference
    // level of the gain-reduction meter.
    float smallSignalGain(double ceilingDrive, double driveGain, double ceilingGain) const;
};

} // namespace jrq
