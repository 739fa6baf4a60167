#include "engines/orvalon/DynamicsTimes.h"

#include "dsp/OnePoleCoefficient.h"

#include <algorithm>
#include <cmath>

namespace jrq {
namespace {

double coefficientFor(double samples)
{
    return onePoleCoefficient(samples, kEnvelopeRemaining);
}

// Held within 0..maxWindow while still a double: a length beyond what an int holds must
// never reach the conversion. NaN counts as 0.
int windowLength(double samples, int maxWindow)
{
    const double whole = std::trunc(samples);
    return whole > 0.0 ? static_cast<int>(std::min(whole, static_cast<double>(maxWindow))) : 0;
}

} // namespace

DynamicsTimes DynamicsTimes::compute(const OrvalonSettings& s, double kernelRate, int maxWindow)
{
    const double speed = s.speed;
    const double release = s.releaseValue;
    const double longOn = s.longOn ? 1.0 : 0.0;
    const double perMs = 0.001 * kernelRate;

    DynamicsTimes t;
    t.autoScale = 0.5 * std::pow(std::pow(16.0, release) * (15.0 * longOn + 1.0), 0.25);

    // 0.075 ms to 1.2 ms, and 0.225 ms to 1.2 ms for the final limiter.
    t.window = windowLength(std::pow(16.0, speed) * 0.075 * perMs, maxWindow);
    t.attackCoef = coefficientFor(t.window);
    t.finalWindow = windowLength((std::pow(14.0, speed) * 0.075 + 0.15) * perMs, maxWindow);
    t.finalAttackCoef = coefficientFor(t.finalWindow);

    // Release falls to 5% within 0.65 B ms; Long multiplies B by 17.
    const double b =
        std::pow(48.0, speed) * s.releaseFactor * (longOn * (15.0 * longOn + 1.0) + 1.0);
    t.releaseCoef = coefficientFor(b * 0.65 * perMs);
    for (int band = 0; band < 3; ++band)
        t.bandReleaseCoef[band] = coefficientFor(s.relFactor[band] * b * 0.65 * perMs);

    const double e = speed * (0.7139 * longOn * s.releaseFactor * speed + 1.0) * (longOn + 1.0);
    t.finalReleaseCoef = coefficientFor((std::pow(24.0, e) * 0.65 + 1.35) * perMs);
    return t;
}

} // namespace jrq
