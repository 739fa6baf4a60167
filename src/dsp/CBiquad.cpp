#include "dsp/CBiquad.h"

#include <algorithm>
#include <numbers>

namespace jrq {
namespace {

double usableRate(double rate)
{
    return std::isfinite(rate) && rate > 0.0 ? rate : CBiquad::kFallbackRate;
}

double usableFrequency(double hz)
{
    // Written so that NaN fails the test as well.
    return hz >= CBiquad::kMinimumFrequency ? hz : CBiquad::kMinimumFrequency;
}

double usableQ(double q)
{
    return q >= CBiquad::kMinimumQ ? std::min(q, CBiquad::kMaximumQ) : CBiquad::kMinimumQ;
}

} // namespace

CBiquad::CBiquad(double sampleRate, double frequency, double q)
    : rate(usableRate(sampleRate)), cutoff(usableFrequency(frequency)), quality(usableQ(q))
{
    clear();
    recompute();
}

void CBiquad::setSampleRate(double newRate)
{
    rate = usableRate(newRate);
    const double limitRate = kPlausibleRates.orFallback(rate);
    cutoff = std::min(cutoff, 0.499 * limitRate);
    recompute();
}

void CBiquad::setFrequency(double hz)
{
    cutoff = usableFrequency(hz);
    recompute();
}

void CBiquad::recompute()
{
    if (0.499 * rate < cutoff)
        cutoff = 0.499 * rate;
    history.offset = kDenormalOffset;

    const double w = 2.0 * std::numbers::pi * cutoff / rate;
    const double c = std::cos(w);
    const double s = std::sin(w);
    // p rises steeply towards 1 as the cutoff nears half the rate; dividing by 1 - p widens
    // the bandwidth there, which lowers the effective q where the bilinear warping would
    // otherwise sharpen the resonance.
    const double p = std::pow(cutoff / (0.50001 * rate), 8.0);
    const double alpha = s / (2.0 * quality * (1.0 - p));

    // The bilinear low-pass, normalised by a0 = 1 + alpha.
    const double a0 = 1.0 + alpha;
    coefficients.a1 = -2.0 * c / a0;
    coefficients.a2 = (1.0 - alpha) / a0;
    coefficients.b0 = (1.0 - c) / (2.0 * a0);
    coefficients.b2 = coefficients.b0;
    coefficients.b1 = (1.0 - c) / a0;
}

void CBiquad::clear()
{
    history.x1 = history.x2 = history.y1 = history.y2 = 0.0;
}

} // namespace jrq
