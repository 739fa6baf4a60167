#include "dsp/MeterFeeds.h"

#include "dsp/OnePoleCoefficient.h"

namespace jrq {
namespace {

constexpr double kVuQ = 0.583;

// Far out-of-range preference values must not turn a meter scale into infinity.
constexpr double kLargestScale = 1e18;

} // namespace

MeterFeeds::MeterFeeds(const Policy& policy)
    : sides{{{0.0f, 0, CBiquad(44100.0, policy.initialVuHz, kVuQ)},
             {0.0f, 0, CBiquad(44100.0, policy.initialVuHz, kVuQ)}}},
      quietGain(policy.quietGain)
{
}

void MeterFeeds::prepare(const MeterSettings& s, double rate)
{
    mode = s.mode;
    ppm = s.ppm;
    // sqrt 2 turns a sine's RMS into its peak; with the VU's +0.8 dB (1.096), relative to
    // the reference level.
    vuScale = std::min(1.4142136 * 1.096 * s.vuReferenceInverse, kLargestScale);
    ceilingGain = s.ceilingGain;
    gainReference = s.smallSignalGain > 0.0 ? s.smallSignalGain : 1.0;
    preparePpm(s, rate);
    overThreshold = s.overThreshold;
}

void MeterFeeds::preparePpm(const MeterSettings& s, double rate)
{
    const PpmInputs inputs{rate, s.ppmIntegrationMs, s.ppmReturnMs, s.ppmRatio};
    if (ppmInputs && *ppmInputs == inputs)
        return;
    ppmInputs = inputs;
    const double perMs = rate * 0.001;
    ppmRise = s.ppmIntegrationMs > 0.05
                  ? onePoleCoefficient(perMs * s.ppmIntegrationMs, kMeterRemaining)
                  : 1.0;
    ppmFall = onePoleCoefficient(perMs * s.ppmReturnMs, kMeterRemaining);
    // Longer integration lowers the reading of short peaks; the scale makes up for it.
    const double ratio = s.ppmRatio > 0.0f ? static_cast<double>(s.ppmRatio) : 0.0;
    ppmScale = std::min(std::pow(10.0, 0.19 * std::pow(ratio, 0.6)), kLargestScale);
    overThreshold = s.overThreshold;
}

void MeterFeeds::publish()
{
    for (int side = 0; side < 2; ++side)
        published[side].store(sides[side].meter, std::memory_order_relaxed);
}

void MeterFeeds::latchOvers(double threshold)
{
    for (int side = 0; side < 2; ++side) {
        if (static_cast<double>(sides[side].overCount) >= threshold) {
            overFlags[side].store(1, std::memory_order_relaxed);
            sides[side].overCount = 0;
        }
    }
}

void MeterFeeds::resetMeters(float meterValue)
{
    for (Side& s : sides) {
        s.meter = meterValue;
        s.overCount = 0;
    }
    publish();
}

void MeterFeeds::clearVuFilters()
{
    for (Side& s : sides) {
        s.vu.clear();
        s.vu.recompute();
    }
}

void MeterFeeds::clearOverFlags()
{
    for (auto& flag : overFlags)
        flag.store(0, std::memory_order_relaxed);
}

void MeterFeeds::clearOvers()
{
    for (Side& s : sides)
        s.overCount = 0;
    clearOverFlags();
}

void MeterFeeds::setVuSampleRate(double rate)
{
    for (Side& s : sides)
        s.vu.setSampleRate(rate);
}

void MeterFeeds::setVuIntegration(double vuIntegrationMs)
{
    const double cutoff = vuIntegrationMs > 0.0 ? 700.0 / vuIntegrationMs : 1e9;
    for (Side& s : sides) {
        s.vu.setFrequency(cutoff);
        s.vu.clear();
        s.vu.recompute();
    }
}

} // namespace jrq
