#include "dsp/SaturationCurve.h"

#include "dsp/DetectorConstants.h"

#include <cmath>

namespace jrq {
namespace {

// The region boundary on the knee value: the first quarter of the knob holds the blend
// family, the rest the bent family.
constexpr float kRegionBoundary = 0.25f;

double bendFor(double k)
{
    return 1.4 * std::pow(30.0, 1.0 - std::sqrt(std::sqrt(std::sqrt(k))));
}

} // namespace

SaturationCurve SaturationCurve::fromKnee(float v)
{
    if (!(v >= 0.0f))
        v = 0.0f;
    if (v > 1.0f)
        v = 1.0f;
    SaturationCurve curve;
    if (v < kRegionBoundary) {
        curve.kneeRegion = 0;
        curve.kneeAmount = 4.0 * v;
    } else {
        curve.kneeRegion = 1;
        curve.kneeAmount = (v - 0.25) / 0.75;
    }
    curve.bend = bendFor(curve.kneeAmount);
    return curve;
}

float SaturationCurve::inverse(float x) const
{
    if (std::isnan(x))
        return 1.0f;
    if (x >= 1.0f)
        return x;
    if (kneeRegion == 1) {
        // f = 2S' - S'^2 = x gives S' = 1 - sqrt(1 - x); undoing the bend gives
        // S = S' (U - 1) / (U - S').
        const float bent = static_cast<float>(1.0 - std::sqrt(1.0 - x));
        const float u = static_cast<float>(bend);
        const float uMinusOne = static_cast<float>(bend - 1.0);
        return static_cast<float>(double(bent) * uMinusOne / (double(u) - bent));
    }
    const double k = kneeAmount;
    if (k <= 0.0)
        return x; // the hard clip is the identity below 1
    // f = cS + k(2S - S^2) = x with c = 1 - k is the quadratic k S^2 - (2k + c) S + x = 0;
    // the smaller root is the one below 1.
    const float c = static_cast<float>(1.0 - k);
    const double root = std::sqrt(4.0 * k * c + double(c) * c + 4.0 * k * k - 4.0 * k * x);
    return static_cast<float>((2.0 * k + c - root) / (2.0 * k));
}

float SaturationCurve::smallSignalGain(double ceilingDrive, double driveGain,
                                       double ceilingGain) const
{
    const double b = ceilingDrive * kEnvelopeFloor;
    double value;
    if (kneeRegion == 1) {
        const double bent = bend * b / (b + bend - 1.0);
        value = bent < 1.0 ? (2.0 * bent - bent * bent) / kEnvelopeFloor : 1e6;
    } else {
        const double k = kneeAmount;
        value = b < 1.0 ? (1.0 - k) * b / kEnvelopeFloor + k * (2.0 * b - b * b) / kEnvelopeFloor
                        : (1.0 - k) * 1e6 + k * 1e6;
    }
    return static_cast<float>(value * driveGain * ceilingGain);
}

} // namespace jrq
