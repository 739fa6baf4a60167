#include "dsp/MeterFeeds.h"

#include "dsp/OnePoleCoefficient.h"

#include <limits>

namespace jrq {
namespace {

constexpr double kVuQ = 0.583;

// Far out-of-range preference values must not turn a meter scale into infinity.
constexpr double kLargestScale = 1e18;

using LaneMask = long long __attribute__((vector_size(16)));

// std::abs per lane: the sign bit cleared.
StereoLanes magnitude(StereoLanes x)
{
    constexpr long long kAllButSign = 0x7fffffffffffffffLL;
    return reinterpret_cast<StereoLanes>(reinterpret_cast<LaneMask>(x) &
                                         LaneMask{kAllButSign, kAllButSign});
}

// Each lane rounded to a float and back, as the scalar reading is stored.
StereoLanes throughFloat(StereoLanes x)
{
    using FloatPair = float __attribute__((vector_size(8)));
    return __builtin_convertvector(__builtin_convertvector(x, FloatPair), StereoLanes);
}

// CBiquad::tick per lane: a sample that is not finite counts as silence.
StereoLanes vuTick(BiquadLanes<StereoLanes>& vu, StereoLanes x)
{
    const StereoLanes largest = broadcast<StereoLanes>(std::numeric_limits<double>::max());
    return vu.tick(magnitude(x) <= largest ? x : StereoLanes{});
}

// A quiet lane reads 1 and leaves its filter as it was.
template <typename Mask>
StereoLanes quietVuTick(BiquadLanes<StereoLanes>& vu, StereoLanes x, Mask isQuiet)
{
    const BiquadHistory<StereoLanes> before = vu.history;
    const StereoLanes y = vuTick(vu, x);
    BiquadHistory<StereoLanes>& h = vu.history;
    h.x1 = isQuiet ? before.x1 : h.x1;
    h.x2 = isQuiet ? before.x2 : h.x2;
    h.y1 = isQuiet ? before.y1 : h.y1;
    h.y2 = isQuiet ? before.y2 : h.y2;
    h.offset = isQuiet ? before.offset : h.offset;
    return isQuiet ? broadcast<StereoLanes>(1.0) : y;
}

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

// Both sides run side by side, one per lane, each computing exactly what a scalar step
// would. Their state lives in locals for the loop, so that it stays in registers: the
// ballistics are a chain of dependent steps, and the two sides share one chain.
// reading(lanes, values, offset) advances the lanes and returns both sides' readings.
template <typename Reading>
void MeterFeeds::runReadings(const std::array<const double*, 2>& values, const double* offset,
                             int n, Reading reading)
{
    const CBiquad* filters[2] = {&sides[0].vu, &sides[1].vu};
    ReadingLanes lanes{BiquadLanes<StereoLanes>::gather(filters),
                       StereoLanes{sides[0].meter, sides[1].meter}};
    const double* leftValues = values[0];
    const double* rightValues = values[1];
    for (int i = 0; i < n; ++i)
        lanes.meter = reading(lanes, StereoLanes{leftValues[i], rightValues[i]}, offset[i]);
    CBiquad* targets[2] = {&sides[0].vu, &sides[1].vu};
    lanes.vu.scatter(targets);
    sides[0].meter = static_cast<float>(lanes.meter[0]);
    sides[1].meter = static_cast<float>(lanes.meter[1]);
}

void MeterFeeds::countOvers(const std::array<const double*, 2>& values, int n)
{
    const double threshold = overThreshold;
    for (int side = 0; side < 2; ++side) {
        const double* x = values[side];
        std::int64_t count = sides[side].overCount;
        for (int i = 0; i < n; ++i) {
            if (std::abs(x[i]) >= kFullScale)
                ++count;
            else if (static_cast<double>(count) < threshold)
                count = 0;
        }
        sides[side].overCount = count;
    }
}

void MeterFeeds::feed(const MeterChunk& chunk)
{
    // The mode and ballistics are settled per chunk; each branch runs one kind of step.
    const std::array<const double*, 2>& shown = mode == kPre ? chunk.input : chunk.output;
    const StereoLanes rise = broadcast<StereoLanes>(ppmRise);
    const StereoLanes fall = broadcast<StereoLanes>(ppmFall);
    // PPM: one pole towards the target. A level rises at the rise speed; a reduction grows
    // (the gain falls) at the rise speed. The reading is kept as a float.
    const auto ppmLevel = [rise, fall](StereoLanes m, StereoLanes target, double d) {
        return throughFloat(m + (target - m) * (target > m ? rise : fall) + d);
    };
    const auto ppmReduction = [rise, fall](StereoLanes m, StereoLanes target, double d) {
        return throughFloat(m + (target - m) * (m > target ? rise : fall) + d);
    };

    if (mode != kGainRed) {
        if (ppm) {
            const double scale = ppmScale;
            runReadings(shown, chunk.offset, chunk.n,
                        [=](ReadingLanes& r, StereoLanes x, double d) {
                            return ppmLevel(r.meter, magnitude(x) * scale, d);
                        });
        } else {
            const double scale = vuScale;
            runReadings(shown, chunk.offset, chunk.n, [=](ReadingLanes& r, StereoLanes x, double) {
                return vuTick(r.vu, magnitude(x) * scale);
            });
        }
    } else if (chunk.gain[0] == nullptr) {
        // No gain applied: the reading heads for 1.
        const StereoLanes one = broadcast<StereoLanes>(1.0);
        if (ppm)
            runReadings(chunk.input, chunk.offset, chunk.n,
                        [=](ReadingLanes& r, StereoLanes, double d) {
                            return ppmReduction(r.meter, one, d);
                        });
        else
            runReadings(chunk.input, chunk.offset, chunk.n,
                        [=](ReadingLanes& r, StereoLanes, double) { return vuTick(r.vu, one); });
    } else {
        // The gain up to the ceiling, relative to the small-signal gain.
        const double ceiling = ceilingGain;
        const double reference = gainReference;
        const StereoLanes largest = broadcast<StereoLanes>(kLargestReading);
        if (ppm) {
            runReadings(chunk.gain, chunk.offset, chunk.n,
                        [=](ReadingLanes& r, StereoLanes g, double d) {
                            const StereoLanes relative = magnitude(g) * ceiling / reference;
                            return ppmReduction(r.meter, minLanes(relative, largest), d);
                        });
        } else {
            const StereoLanes quiet = broadcast<StereoLanes>(quietGain);
            runReadings(chunk.gain, chunk.offset, chunk.n,
                        [=](ReadingLanes& r, StereoLanes g, double) {
                            const StereoLanes scaledGain = magnitude(g) * ceiling;
                            const StereoLanes relative = minLanes(scaledGain / reference, largest);
                            const auto isQuiet = scaledGain < quiet;
                            if ((isQuiet[0] | isQuiet[1]) == 0) [[likely]]
                                return vuTick(r.vu, relative);
                            return quietVuTick(r.vu, relative, isQuiet);
                        });
        }
    }
    countOvers(shown, chunk.n);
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
