/*
 * Turns a sample rate and corner into the header's normalised cookbook coefficients: a fixed 15 Hz
 * DC blocker for direct form I, and q 0.5 high- and low-passes for direct form II.
 */
#include "dsp/DirectFormFilters.h"

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

constexpr double kTwoPi = 6.283185307179586;
// 2 pi times 15 Hz.
constexpr double kDcBlockerOmega = 94.24777960769379;

} // namespace

DirectFormICoefficients DirectFormICoefficients::dcBlocker(double sampleRate)
{
    // The angle per sample: at 44.1 kHz, 94.248 / 44100 gives w of about 0.00214, so c is just
    // below 1 and b0 about 0.9985.
    const double w = kDcBlockerOmega / sampleRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w) / 1.4142;
    const double g = 1.0 / (1.0 + alpha);
    return {(1.0 + c) / 2.0 * g, -(1.0 + c) * g, (1.0 + c) / 2.0 * g, -2.0 * c * g,
            (1.0 - alpha) * g};
}

DirectFormIICoefficients DirectFormIICoefficients::highPass(double sampleRate, double cornerHz)
{
    const double w = kTwoPi * cornerHz / sampleRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w);
    const double g = 1.0 / (1.0 + alpha);
    return {(1.0 + c) / 2.0 * g, -(1.0 + c) * g, -2.0 * c * g, (1.0 - alpha) * g};
}

DirectFormIICoefficients DirectFormIICoefficients::lowPass(double sampleRate, double cornerHz)
{
    // At 44.1 kHz a 30 kHz corner runs as 21.6 kHz (w about 3.08).
    const double w = kTwoPi * std::min(cornerHz, 0.49 * sampleRate) / sampleRate;
    const double c = std::cos(w);
    const double alpha = std::sin(w);
    const double g = 1.0 / (1.0 + alpha);
    return {(1.0 - c) / 2.0 * g, (1.0 - c) * g, -2.0 * c * g, (1.0 - alpha) * g};
}

} // namespace jrq
