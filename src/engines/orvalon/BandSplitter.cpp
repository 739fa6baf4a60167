#include "engines/orvalon/BandSplitter.h"

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Second-order sections with q = 0.5 (alpha = sin w): two coincident real poles, so the
// crossovers never ring.
DirectFormIICoefficients lowPass(double w)
{
    const double c = std::cos(w);
    const double h = 1.0 / (1.0 + std::sin(w));
    return {(1.0 - c) * h / 2.0, (1.0 - c) * h, -2.0 * c * h, (1.0 - std::sin(w)) * h};
}

DirectFormIICoefficients highPass(double w)
{
    const double c = std::cos(w);
    const double h = 1.0 / (1.0 + std::sin(w));
    return {(1.0 + c) * h / 2.0, -(1.0 + c) * h, -2.0 * c * h, (1.0 - std::sin(w)) * h};
}

} // namespace

BandFilterCoefficients BandFilterCoefficients::design(double kernelRate, double lowFreqHz,
                                                      double highFreqHz)
{
    BandFilterCoefficients result;

    // 15 Hz Butterworth-like high-pass (alpha = sin w / 1.4142).
    const double w = 94.24777960769379 / kernelRate;
    const double alpha = std::sin(w) / 1.4142;
    const double h = 1.0 / (1.0 + alpha);
    const double c = std::cos(w);
    result.dcBlocker = {(1.0 + c) * h / 2.0, -(1.0 + c) * h, (1.0 + c) * h / 2.0, -2.0 * c * h,
                        (1.0 - alpha) * h};

    // At low kernel rates the upper crossover (up to 16 kHz) can lie above Nyquist.
    const double highLimit = 0.49 * kernelRate;
    result.highCrossover = lowPass(kTwoPi * std::min(highFreqHz, highLimit) / kernelRate);
    result.lowCrossover = highPass(kTwoPi * lowFreqHz / kernelRate);
    return result;
}

} // namespace jrq
