#include "engines/pimlet/PimletMeterFeeds.h"

#include <algorithm>

namespace jrq {
namespace {

// Coefficient of a one-pole step that covers 99 % of the way in the given number of
// samples; no time at all (or none that makes sense) jumps at once.
double coefficientFor(double samples)
{
    return samples > 0.0 ? 1.0 - std::pow(0.01, 1.0 / samples) : 1.0;
}

// Far out-of-range preference values must not turn a meter scale into infinity.
constexpr double kLargestScale = 1e18;

} // namespace

PimletMeterFeeds::PimletMeterFeeds() = default;

void PimletMeterFeeds::prepare(const PimletSettings& s, bool ppmView, double sampleRate)
{
    mode = s.meterMode;
    ppm = ppmView;
    // Sine peak to RMS (sqrt 2) and the VU's +0.8 dB, relative to the reference level.
    vuScale = std::min(1.4142136 * 1.096 * s.vuReferenceInverse, kLargestScale);
    gainReference = s.smallSignalGain > 0.0 ? s.smallSignalGain : 1.0;
    const double perMs = sampleRate * 0.001;
    ppmRise = s.ppmIntegrationMs <= 0.05 ? 1.0 : coefficientFor(perMs * s.ppmIntegrationMs);
    ppmFall = coefficientFor(perMs * s.ppmReturnMs);
    // Longer integration lowers the reading of short peaks; the scale makes up for it.
    const double ratio = s.ppmRatio > 0.0f ? static_cast<double>(s.ppmRatio) : 0.0;
    ppmScale = std::min(std::pow(10.0, 0.19 * std::pow(ratio, 0.6)), kLargestScale);
    overThreshold = s.overThreshold;
}

void PimletMeterFeeds::publish()
{
    for (int side = 0; side < 2; ++side)
        published[side].store(sides[side].meter, std::memory_order_relaxed);
}

void PimletMeterFeeds::latchOvers(double threshold)
{
    for (std::size_t side = 0; side < 2; ++side) {
        if (sides[side].overCount >= threshold) {
            overFlags[side].store(1, std::memory_order_relaxed);
            sides[side].overCount = 0.0f;
        }
    }
}

void PimletMeterFeeds::resetMeters(float meterValue)
{
    for (Side& s : sides) {
        s.meter = meterValue;
        s.overCount = 0.0f;
    }
    publish();
}

void PimletMeterFeeds::clearVuFilters()
{
    for (Side& s : sides) {
        s.vu.clear();
        s.vu.recompute();
    }
}

void PimletMeterFeeds::clearOvers()
{
    for (std::size_t side = 0; side < 2; ++side) {
        sides[side].overCount = 0.0f;
        overFlags[side].store(0, std::memory_order_relaxed);
    }
}

void PimletMeterFeeds::setVuSampleRate(double sampleRate)
{
    for (Side& s : sides)
        s.vu.setSampleRate(sampleRate);
}

void PimletMeterFeeds::setVuIntegration(double vuIntegrationMs)
{
    // 700 / ms Hz; an integration time of no length has no cutoff: CBiquad holds the
    // cutoff below half the rate.
    const double cutoff = vuIntegrationMs > 0.0 ? 700.0 / vuIntegrationMs : 1e9;
    for (Side& s : sides) {
        s.vu.setFrequency(cutoff);
        s.vu.clear();
        s.vu.recompute();
    }
}

} // namespace jrq
